/*
 * Splits a list at blanks and turns each token into numbers, appending a range's members in order;
 * both public readers share one routine and differ only in how they take the last token.
 */
#include "network/SlotLists.h"

#include <string>

#include "text/TextRoutines.h"

namespace {

// A failed parse gives -1, which the First < 0 or Last < First test then rejects.
constexpr int32_t Not_A_Number = -1;

void Append_Token(std::string_view Token, std::vector<int32_t>& Numbers)
{
  int32_t First = 0;
  int32_t Last = 0;
  const size_t Dots = Token.find("..");
  if (Dots != std::string_view::npos) {
    First = Text_To_Int_Def(Trim_Text(Token.substr(0, Dots)), Not_A_Number);
    Last = Text_To_Int_Def(Trim_Text(Token.substr(Dots + 2)), Not_A_Number);
  } else {
    First = Last = Text_To_Int_Def(Token, Not_A_Number);
  }
  // Example: "3..5" adds 3, 4 and 5; "5..3", "-1" and "0..70000" add nothing.
  if (First < 0 || Last < First || Last > Max_Slot_Number) return;
  for (int32_t N = First; N <= Last; ++N) Numbers.push_back(N);
}

std::vector<int32_t> Read_List(std::string_view List, bool Last_Token_From_Whole_Text)
{
  std::vector<int32_t> Numbers;
  std::vector<std::string> Tokens = Split_At_Blanks(List);
  // For a single token this is that token, trimmed.
  if (Last_Token_From_Whole_Text && !Tokens.empty()) Tokens.back() = Trim_Text(List);
  for (const std::string& Token : Tokens) Append_Token(Token, Numbers);
  return Numbers;
}

} // namespace

std::vector<int32_t> Slot_List_Numbers(std::string_view List)
{
  return Read_List(List, false);
}

std::vector<int32_t> Physical_Subslot_Numbers(std::string_view List)
{
  return Read_List(List, true);
}

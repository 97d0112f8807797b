/*
 * Decides from a version server's answer whether an update is published. Judge_Version_Answer
 * separates a failed query from an answer, and Is_Newer_Version drops empty and version-zero
 * answers. Conv_Version then reads both the answer and Program_Version into integers that compare
 * directly.
 */
#include "text/VersionText.h"

#include <algorithm>
#include <array>

#include "base/ShellState.h"
#include "text/TextRoutines.h"

namespace {

constexpr size_t Version_Text_Length = 5; // "1.000"
// The digit before the point and the three after it; the point itself is not looked at.
constexpr std::array<size_t, 4> Version_Digit_Positions{0, 2, 3, 4};
// A server with nothing published answers with version zero.
constexpr std::string_view Nothing_Published = "VER. 0.000";

std::string Upper_Case(std::string Text)
{
  // Only ASCII a to z are raised, so the comparison with Nothing_Published does not depend on any
  // locale.
  std::transform(Text.begin(), Text.end(), Text.begin(),
                 [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; });
  return Text;
}

} // namespace

int Conv_Version(std::string_view Text)
{
  const size_t Blank = Text.find(' ');
  // A text without a blank is read whole, so a bare "1.002" and an answer "VER. 1.002" both reach
  // the same digits.
  const std::string Version = Trim_Text(Blank == std::string_view::npos ? Text : Text.substr(Blank + 1));
  // Characters after the fifth are ignored, so "1.0025" still gives 1002.
  if (Version.size() < Version_Text_Length) return -1;
  int Number = 0;
  for (size_t Position : Version_Digit_Positions) {
    const char Digit = Version[Position];
    if (Digit < '0' || Digit > '9') return -1;
    // Example: "1.002" adds 1, 0, 0 and 2 in turn, giving 1002.
    Number = Number * 10 + (Digit - '0');
  }
  return Number;
}

bool Is_Newer_Version(std::string_view Answer)
{
  const std::string Trimmed = Trim_Text(Answer);
  const std::string Upper = Upper_Case(Trimmed);
  // The upper-cased text is used only here, so "ver. 0.000" also counts as nothing published; the
  // version itself is read from Trimmed.
  if (Upper.empty() || Upper == Nothing_Published) return false;
  const int Mine = Conv_Version(Program_Version);
  const int Theirs = Conv_Version(Trimmed);
  // An unreadable version on either side counts as not newer, so it never offers an update.
  return Mine != -1 && Theirs != -1 && Theirs > Mine;
}

TVersion_Answer Judge_Version_Answer(const std::optional<std::string>& Answer)
{
  if (!Answer) return TVersion_Answer::No_Answer;
  return Is_Newer_Version(*Answer) ? TVersion_Answer::Newer : TVersion_Answer::Not_Newer;
}

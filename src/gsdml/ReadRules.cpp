/*
 * Builds failure reasons and converts attribute text. Fail hands a reason to Record, which keeps
 * only the first one together with the element's name and ID. As the failure passes outward
 * through Read_Item, Add_Item puts each enclosing list item in front. The Convert_Attribute
 * overloads and Attribute_Number turn attribute text into members by their type, and
 * Read_Strict_Attribute rejects text that is not a number.
 */
#include "gsdml/ReadRules.h"

#include <stdexcept>

#include "text/DecimalSeparator.h"
#include "text/TextRoutines.h"

namespace {

// How a failure names an element: its name, and its `ID` when it has one.
std::string Describe(TXmlNode Element)
{
  // For example, a Module element with ID="M1" is described as Module ID="M1".
  std::string Text(Element.Local_Name());
  if (const char* Id = Element.Attribute("ID")) Text.append(" ID=\"").append(Id).append("\"");
  return Text;
}

} // namespace

void TDecodeFailure::Record(TXmlNode Element, std::string_view What)
{
  // The innermost reason wins, and later calls from the enclosing elements change nothing.
  if (!Text.empty()) return;
  Text = Describe(Element);
  Text.append(": ").append(What);
}

void TDecodeFailure::Add_Item(TXmlNode Item)
{
  const std::string Name = Describe(Item);
  // With no reason recorded yet, the item itself becomes the reason. If Record already named this
  // same item, the text starting with its name and a colon, it is not added twice. Otherwise the
  // item goes in front, giving text like: Module ID="M1" > Ref: reason.
  if (Text.empty()) {
    Text = Name + ": not read";
  } else if (!(Text.starts_with(Name) && Text.compare(Name.size(), 1, ":") == 0)) {
    Text = Name + " > " + Text;
  }
}

std::string_view Kept_Text(TXmlNode Element, const char* Text)
{
  TDecodeFailure* const Failure = Element.Failure_Sink();
  // Kept texts live in the decode's item blocks, so they can only be made while a decode with a
  // failure sink is running.
  if (!Failure) throw std::logic_error("a kept text read outside a decode");
  return Failure->Item_Blocks().Keep(Text);
}

bool Fail(TXmlNode Element, std::string_view What)
{
  // Without a sink the failure is only reported through the false result.
  if (TDecodeFailure* F = Element.Failure_Sink()) F->Record(Element, What);
  return false;
}

void Convert_Attribute(const char* Text, int32_t, std::string& Member)
{
  Member = Text;
}

// The default argument matters only to integer reads. Text, truth values and floats ignore it.
void Convert_Attribute(const char* Text, int32_t, bool& Member)
{
  Member = Text_Is_True(Text);
}

void Convert_Attribute(const char* Text, int32_t, float& Member)
{
  // Text that is not a number becomes 0.
  Member = Text_To_Float_Def(Text, 0);
}

// Read_Default is what non-numeric text yields. For example, "x" with default 1 gives 1.
int32_t Attribute_Number(const char* Text, int32_t Read_Default)
{
  return Text_To_Int_Def(Text, Read_Default);
}

bool Read_Strict_Attribute(TXmlNode Element, std::string_view Name, uint16_t& Member)
{
  const char* Text = Element.Attribute(Name);
  if (!Text) return true;
  // Two different defaults tell a number from a text that is none.
  const std::string Trimmed = Trim_Text(Text);
  // tracing "0": both parses give 0, so it passes; tracing "x": the parses give 0 and then 1, so
  // it fails; tracing " 7 ": trimmed to "7", it gives 7.
  const int32_t Value = Text_To_Int_Def(Trimmed, 0);
  if (Value == 0 && Text_To_Int_Def(Trimmed, 1) != 0)
    return Fail(Element, std::string(Name) + " \"" + Text + "\" is not an integer");
  // The cast keeps the low 16 bits, so 70000 is stored as 4464 and -1 as 65535.
  Member = static_cast<uint16_t>(Value);
  return true;
}

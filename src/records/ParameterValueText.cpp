/*
 * Picks the text a parameter value is encoded with, using the default when the value is only
 * blanks, and maps numbered values to item names for display.
 */
#include "records/ParameterValueText.h"

#include <optional>

#include "records/ParameterNumbers.h"
#include "records/ParameterRecords.h"
#include "text/TextRoutines.h"

bool Default_Stands(std::string_view Value)
{
  return Trim_Text(Value).empty();
}

std::string Encoded_Value_Text(std::string_view Value, std::string_view DefaultValue)
{
  return Default_Stands(Value) ? Trim_Text(DefaultValue) : Trim_Text(Value);
}

std::string Shown_Value(const TParam& Param)
{
  const std::string Text = Encoded_Value_Text(Param.Value, Param.DefaultValue);
  if (Param.DiscreteList.empty() || Text.empty()) return Text;
  const std::optional<int32_t> Number = Text_To_Int32(Text);
  if (!Number) return Text;
  // The first item with that number wins, so duplicate numbers show the earlier name.
  for (const TDiscreteItem& Item : Param.DiscreteList)
    if (Item.Value == *Number) return Item.Text;
  return Text;
}

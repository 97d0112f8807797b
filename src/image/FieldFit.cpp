/*
 * Checks a number against the range of its image field before it is stored. A number outside that
 * range throws TCompile_Stop, whose message names the place, the attribute and the limits.
 */
#include "image/FieldFit.h"

#include <string>

#include "image/CompileStop.h"
#include "records/ParameterNumbers.h"

int64_t Fitting(int64_t Value, int64_t Max, const char* What, const TNetwork_Place& Place)
{
  // With Max U16_Field_Max, 65535 passes and 65536 or -1 throws.
  if (Value < 0 || Value > Max) {
    throw TCompile_Stop(Text_Compile_Stopped, Place.Text() + ": \"" + What + "\" is " + std::to_string(Value) +
                                                  ", outside the 0 to " + std::to_string(Max) +
                                                  " its field in the image can hold");
  }
  return Value;
}

int32_t Data_Length_In(const pugi::xml_node& Subslot, const char* Name, const TNetwork_Place& Place)
{
  // Number_In turns a missing or non-numeric length into 0, which passes the check.
  return static_cast<int32_t>(Fitting(Number_In(Subslot, Name), U16_Field_Max, Name, Place));
}

uint32_t Unsigned_Number_Text(std::string_view Text, const char* Name, const TNetwork_Place& Place)
{
  // The text is parsed into 64 bits, so values just above UINT32_MAX are still seen and rejected.
  const std::optional<uint64_t> Pattern = Text_To_Int64(Text);
  if (!Pattern) return 0;
  // A negative number and one beyond 63 bits both read as negative here; neither fits.
  return static_cast<uint32_t>(Fitting(static_cast<int64_t>(*Pattern), UINT32_MAX, Name, Place));
}

#include "image/FieldFit.h"

#include <string>

#include "image/CompileStop.h"

int64_t Fitting(int64_t Value, int64_t Max, const char* What, const TNetwork_Place& Place)
{
  if (Value < 0 || Value > Max) {
    throw TCompile_Stop(Text_Compile_Stopped, Place.Text() + ": \"" + What + "\" is " + std::to_string(Value) +
                                                  ", outside the 0 to " + std::to_string(Max) +
                                                  " its field in the image can hold");
  }
  return Value;
}

int32_t Data_Length_In(const pugi::xml_node& Subslot, const char* Name, const TNetwork_Place& Place)
{
  return static_cast<int32_t>(Fitting(Number_In(Subslot, Name), U16_Field_Max, Name, Place));
}

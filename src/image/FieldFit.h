// Numbers that must fit the field of the image that holds them. Cut to the field's low
// bits, a length of 65536 or -1 would reach the converter as a value nobody configured and
// as a bank its loader rejects, so such a number stops the compile and names its place.
#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>

#include "image/NetworkAttributes.h"

inline constexpr int64_t U16_Field_Max = 0xFFFF;
inline constexpr int64_t I32_Field_Max = INT32_MAX;

// Value when it lies from 0 to Max; otherwise throws TCompile_Stop naming Place and What.
int64_t Fitting(int64_t Value, int64_t Max, const char* What, const TNetwork_Place& Place);

inline uint16_t Fitting_U16(int64_t Value, const char* What, const TNetwork_Place& Place)
{
  return static_cast<uint16_t>(Fitting(Value, U16_Field_Max, What, Place));
}

// "The number in" a data length ("Submodule_LenIN", "Submodule_LenOUT"): 0 to 65535, the
// width of a submodule's data length in the connect request.
int32_t Data_Length_In(const pugi::xml_node& Subslot, const char* Name, const TNetwork_Place& Place);

// "The number in" an unsigned 32-bit field (ident numbers, APIs) from its text: a whole
// number below 0 or above 4294967295 stops the compile, a text that is no number gives 0.
uint32_t Unsigned_Number_Text(std::string_view Text, const char* Name, const TNetwork_Place& Place);
inline uint32_t Unsigned_Number_In(const pugi::xml_node& Element, const char* Name, const TNetwork_Place& Place)
{
  return Unsigned_Number_Text(Element.attribute(Name).value(), Name, Place);
}

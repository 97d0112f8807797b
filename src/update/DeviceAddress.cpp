/*
 * Checks the address text, then accepts only a first part from 1 to 223.
 */
#include "update/DeviceAddress.h"

#include <array>
#include <string>

#include "text/TextRoutines.h"

namespace {

constexpr int32_t First_Device_Part = 1;
constexpr int32_t Last_Device_Part = 223;

} // namespace

bool Can_Be_Device_Address(std::string_view Address)
{
  std::array<std::string, 4> Parts;
  if (!Check_IP_Text(Address, Parts)) return false;
  const int32_t First = Text_To_Int_Def(Parts[0], -1);
  return First >= First_Device_Part && First <= Last_Device_Part;
}

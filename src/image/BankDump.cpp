/*
 * Writes each decoded item's line on its own line and reports success only when the decode counted
 * no problems.
 */
#include "image/BankDump.h"

#include "image/BankItems.h"

namespace {

bool Print(const TBank_Items& Decoded, std::ostream& Out)
{
  for (const TBank_Item& Item : Decoded.Items) Out << Item.Line << "\n";
  return Decoded.Problems == 0;
}

} // namespace

bool Dump_Bank1(std::span<const uint8_t> Image, std::ostream& Out)
{
  return Print(Decode_Bank1(Image), Out);
}

bool Dump_Bank2(std::span<const uint8_t> Image, uint32_t Base, std::ostream& Out)
{
  return Print(Decode_Bank2(Image, Base), Out);
}

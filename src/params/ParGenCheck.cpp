#include "params/ParGenCheck.h"

#include "text/TextRoutines.h"

namespace {

constexpr int Byte_Max = 255;
// An empty or non-numeric byte text fails its rule.
constexpr int Not_A_Number = -1;

// The index of the first byte outside 0..255, or nothing.
std::optional<int> First_Bad_Byte(const TAddress_Texts& Address)
{
  for (int K = 0; K < Address_Byte_Count; ++K) {
    const int32_t Value = Text_To_Int_Def(Address[K], Not_A_Number);
    if (Value < 0 || Value > Byte_Max) return K;
  }
  return std::nullopt;
}

} // namespace

std::optional<int> Check_ParGen(const TParGen_Set& Set)
{
  if (auto K = First_Bad_Byte(Set.PROFINET_Master_IP)) return Text_IP_Byte_Range + *K;
  if (auto K = First_Bad_Byte(Set.PROFINET_Master_SM)) return Text_SM_Byte_Range + *K;
  if (Set.PROFINET_Master_EN_GAT)
    if (auto K = First_Bad_Byte(Set.PROFINET_Master_GAT)) return Text_GAT_Byte_Range + *K;
  if (Set.SERIAL_STOPBITS > 0 && Set.SERIAL_PARITY > 0) return Text_Two_Stop_Bits_Parity;
  return std::nullopt;
}

#include "image/ParameterValue.h"

#include <bit>
#include <string>
#include <vector>

#include "image/CharacterBytes.h"
#include "network/NetworkXmlNames.h"
#include "records/ParameterDataTypes.h"
#include "records/ParameterNumbers.h"
#include "records/ParameterValueText.h"
#include "records/SentValue.h"
#include "text/TextRoutines.h"

namespace {

constexpr int32_t Max_Byte_Value = 255;

// Bytes from Start on, each only when it lies inside the record.
void Put_Clipped(const std::vector<uint8_t>& Bytes, int64_t Start, TByte_Writer& Data)
{
  const auto Length = static_cast<int64_t>(Data.Capacity());
  for (size_t K = 0; K < Bytes.size(); ++K) {
    const int64_t At = Start + static_cast<int64_t>(K);
    if (At < 0 || At >= Length) continue;
    Data.Seek(static_cast<size_t>(At));
    Data.Put_U8(Bytes[K]);
  }
}

bool Fits(int64_t Offset, size_t Size, const TByte_Writer& Data)
{
  return Offset >= 0 && Offset + static_cast<int64_t>(Size) <= static_cast<int64_t>(Data.Capacity());
}

void Put_Big_Endian(uint64_t Value, size_t Size, TByte_Writer& Data)
{
  switch (Size) {
  case 1: Data.Put_U8(static_cast<uint8_t>(Value)); break;
  case 2: Data.Put_U16_BE(static_cast<uint16_t>(Value)); break;
  case 4: Data.Put_U32_BE(static_cast<uint32_t>(Value)); break;
  default: Data.Put_U64_BE(Value); break;
  }
}

// The value is not cut to the field width first: a value wider than the field spills into
// the neighbouring bits of the same byte, so images stay identical to earlier compiles.
void Put_Bits(int32_t Byte_Offset, int32_t Shift, int32_t Width, const std::string& Text, TByte_Writer& Data)
{
  if (!Fits(Byte_Offset, 1, Data)) return;
  const std::optional<uint8_t> Bits = Bit_Field_Byte(Text, Shift);
  if (!Bits) return;
  // A byte inside the record that nothing has written yet reads as 0.
  const std::vector<uint8_t>& Written = Data.Bytes();
  const auto At = static_cast<size_t>(Byte_Offset);
  const uint8_t Old = At < Written.size() ? Written[At] : 0;
  Data.Seek(static_cast<size_t>(Byte_Offset));
  Data.Put_U8(static_cast<uint8_t>((Old & ~Bit_Field_Mask(Shift, Width)) | *Bits));
}

} // namespace

void Put_Byte_List(std::string_view Text, int64_t Start, TByte_Writer& Data)
{
  std::vector<uint8_t> Bytes;
  size_t From = 0;
  while (From <= Text.size()) {
    const size_t Comma = std::min(Text.find(',', From), Text.size());
    const std::optional<int32_t> Value = Text_To_Int32(Trim_Text(Text.substr(From, Comma - From)));
    if (Value && *Value >= 0 && *Value <= Max_Byte_Value) Bytes.push_back(static_cast<uint8_t>(*Value));
    From = Comma + 1;
  }
  Put_Clipped(Bytes, Start, Data);
}

void Put_Encoded_Value(const TData_Type& Rule, const std::string& Text, const TValue_Place& At, TByte_Writer& Data)
{
  switch (Rule.Kind) {
  case TValue_Kind::None: return;
  case TValue_Kind::Bit: Put_Bits(At.Byte_Offset, At.Bit_Offset, 1, Text, Data); return;
  case TValue_Kind::Bit_Area: Put_Bits(At.Byte_Offset, At.Bit_Offset, At.Bit_Length, Text, Data); return;
  case TValue_Kind::String: Put_Clipped(Character_Low_Bytes(Text), At.Byte_Offset, Data); return;
  case TValue_Kind::Byte_List: Put_Byte_List(Text, At.Byte_Offset, Data); return;
  default: break;
  }
  if (!Fits(At.Byte_Offset, Rule.Size, Data)) return;
  std::optional<uint64_t> Bits;
  if (Rule.Kind == TValue_Kind::Whole) {
    Bits = Whole_Bits_Sent(Text, Rule);
  } else if (Rule.Kind == TValue_Kind::Float32) {
    if (const std::optional<float> F = Text_To_Float32(Text)) Bits = std::bit_cast<uint32_t>(*F);
  } else if (const std::optional<double> D = Text_To_Float64(Text)) {
    Bits = std::bit_cast<uint64_t>(*D);
  }
  if (!Bits) return;
  Data.Seek(static_cast<size_t>(At.Byte_Offset));
  Put_Big_Endian(*Bits, Rule.Size, Data);
}

void Put_Parameter_Value(const pugi::xml_node& Param, TByte_Writer& Data, const TNetwork_Place& Place)
{
  const std::string Type = Attribute_Text(Param, Network_Xml::DataType);
  const std::string Text =
      Encoded_Value_Text(Attribute_Text(Param, Network_Xml::Value), Attribute_Text(Param, Network_Xml::DefaultValue));
  if (Type.empty() || Text.empty()) return;
  const TData_Type Rule = Data_Type_Of(Type);
  if (Rule.Kind == TValue_Kind::None) return;

  // The position is read first: a position that is not a number stops the compile even
  // when the value itself would not have been written. Bit positions are read only for the
  // types that have them.
  TValue_Place At;
  At.Byte_Offset = Value_Of(Param, Network_Xml::ByteOffset, Place);
  if (Rule.Kind == TValue_Kind::Bit || Rule.Kind == TValue_Kind::Bit_Area)
    At.Bit_Offset = Value_Of(Param, Network_Xml::BitOffset, Place);
  if (Rule.Kind == TValue_Kind::Bit_Area) At.Bit_Length = Value_Of(Param, Network_Xml::BitLength, Place);
  Put_Encoded_Value(Rule, Text, At, Data);
}

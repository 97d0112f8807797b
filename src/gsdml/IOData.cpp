/*
 * Reads a submodule's cyclic IO data and works out its size in octets. TIOData reads its
 * attributes, then the `Input` and `Output` elements, which hold data items and channels. Only
 * data items count toward a size: an item's `Length` wins, otherwise a fixed table gives the
 * octets of its data type. Get_Input and Get_Output return the per-direction sums.
 */
#include "gsdml/IOData.h"

#include <string_view>
#include <unordered_map>

namespace {

// Octets of the GSDML data types that have a fixed size; string types take their size from
// the item's `Length`.
int32_t Data_Type_Octets(std::string_view DataType)
{
  // Keys are views of string literals, which last for the whole program, so no key dangles. For
  // example, "Float32+Status8" gives 5.
  static const std::unordered_map<std::string_view, int32_t> Octets = {
      {"Integer8", 1},
      {"Unsigned8", 1},
      {"Boolean", 1},
      {"Unsigned8_S", 1},
      {"Integer16", 2},
      {"Unsigned16", 2},
      {"Unsigned8+Unsigned8", 2},
      {"Unsigned16_S", 2},
      {"Integer16_S", 2},
      {"N2", 2},
      {"V2", 2},
      {"L2", 2},
      {"R2", 2},
      {"T2", 2},
      {"D2", 2},
      {"E2", 2},
      {"X2", 2},
      {"Unipolar2.16", 2},
      {"OctetString2+Unsigned8", 3},
      {"Integer32", 4},
      {"Unsigned32", 4},
      {"Float32", 4},
      {"TimeOfDay without date indication", 4},
      {"TimeDifference without date indication", 4},
      {"F_MessageTrailer4Byte", 4},
      {"N4", 4},
      {"T4", 4},
      {"C4", 4},
      {"X4", 4},
      {"Float32+Status8", 5},
      {"Float32+Unsigned8", 5},
      {"F_MessageTrailer5Byte", 5},
      {"TimeOfDay with date indication", 6},
      {"TimeDifference with date indication", 6},
      {"Date", 7},
      {"Integer64", 8},
      {"Unsigned64", 8},
      {"Float64", 8},
      {"NetworkTime", 8},
      {"NetworkTimeDifference", 8},
      {"TimeStampDifferenceShort", 8},
      {"TimeStamp", 12},
      {"TimeStampDifference", 12},
  };
  const auto Found = Octets.find(DataType);
  // Any name missing from the table, string types among them, gives 0. Such an item adds nothing
  // to a sum unless it carries a `Length`.
  return Found == Octets.end() ? 0 : Found->second;
}

int32_t Octets_Of(const TInputOutput* Data)
{
  int32_t Sum = 0;
  if (Data) {
    // Channels are not counted, and a null Data leaves the sum at 0. For example, items
    // "Unsigned16" and "Float32+Status8" without Length give 2 + 5 = 7.
    for (const auto& Item : Data->DataItemList) Sum += Item->GetLenData();
  }
  return Sum;
}

} // namespace

bool TBitDataItem::Read_BitDataItem(TXmlNode Node)
{
  static const TAttributeTable<TBitDataItem> Attributes = {
      {"BitOffset", &TBitDataItem::BitOffset},
      {"TextId", &TBitDataItem::TextId},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TDataItem::Read_DataItem(TXmlNode Node)
{
  static const TAttributeTable<TDataItem> Attributes = {
      {"DataType", &TDataItem::DataType},       {"Length", &TDataItem::Length}, {"UseAsBits", &TDataItem::UseAsBits},
      {"Subordinate", &TDataItem::Subordinate}, {"TextId", &TDataItem::TextId},
  };
  Attributes.Read(Node, *this);
  return Read_Items<&TBitDataItem::Read_BitDataItem>(Node, "BitDataItem", BitDataItemList);
}

int32_t TDataItem::GetLenData() const
{
  // A Length of 0 counts as absent. "Integer32" with Length 0 gives 4, while Length 10 gives 10
  // whatever the type.
  return Length != 0 ? Length : Data_Type_Octets(DataType);
}

bool TData::Read_Data(TXmlNode Node)
{
  static const TAttributeTable<TData> Attributes = {
      {"BitOffset", &TData::BitOffset},
      {"BitLength", &TData::BitLength},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TQuality::Read_Quality(TXmlNode Node)
{
  static const TAttributeTable<TQuality> Attributes = {
      {"BitOffset", &TQuality::BitOffset},
      {"Format", &TQuality::Format},
      {"OppositeDirection", &TQuality::OppositeDirection},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TChannel::Read_Channel(TXmlNode Node)
{
  Read_Attribute(Node, "Number", Number);
  // Data is allocated by its member initializer, so *Data is valid. If this reader fails, the
  // channel fails with Number already set.
  if (!Read_Required<&TData::Read_Data>(Node, "Data", *Data)) return false;
  Read_Ignored<&TQuality::Read_Quality>(Node, "Quality", Quality);
  return true;
}

bool TInputOutput::Read_InputOutput(TXmlNode Node)
{
  Read_Attribute(Node, "Consistency", Consistency);
  return Read_Sorted_Items(Node, Item_Kind<&TDataItem::Read_DataItem>("DataItem", DataItemList),
                           Item_Kind<&TChannel::Read_Channel>("Channel", ChannelList));
}

bool TIOData::Read_IOData(TXmlNode Node)
{
  static const TAttributeTable<TIOData> Attributes = {
      {"F_IO_StructureDescVersion", &TIOData::F_IO_StructureDescVersion},
      {"F_IO_StructureDescCRC", &TIOData::F_IO_StructureDescCRC},
  };
  Attributes.Read(Node, *this);
  // Input is read before Output. If Input's read fails, && skips Output and the whole read answers
  // false.
  return Read_Counts<&TInputOutput::Read_InputOutput>(Node, "Input", Input) &&
         Read_Counts<&TInputOutput::Read_InputOutput>(Node, "Output", Output);
}

int32_t TIOData::Get_Input() const
{
  return Octets_Of(Input.get());
}

int32_t TIOData::Get_Output() const
{
  return Octets_Of(Output.get());
}

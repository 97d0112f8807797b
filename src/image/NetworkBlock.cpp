/*
 * Compiles the network file into the network block and lays that block out as bytes.
 * Build_Network_Block reads the device elements and refuses a file with too many devices. It then
 * decodes each device's GSDML copy and fills the per-device tables in document order.
 * Assign_Addresses gives every list and record an absolute address counted from Base, and the
 * length it returns is checked against bank 2. Write_Network_Block writes the stored addresses
 * without recomputing them, so it must run after Assign_Addresses and emit the sections in the
 * same order Assign_Addresses walked them.
 */
#include "image/NetworkBlock.h"

#include <string>

#include "base/ConfigurationFiles.h"
#include "gsdml/GSDML.h"
#include "gsdml/SharedDocuments.h"
#include "image/CompileStop.h"
#include "image/DeviceBuilders.h"
#include "image/NetworkAttributes.h"
#include "image/XmlInput.h"
#include "network/NetworkXmlNames.h"

namespace {

// Indexes Section_Address; the enum order is the order in which the four section addresses open
// the block.
enum TSection { Section_Rules, Section_Records, Section_Expected, Section_Relations };

// Marked [[noreturn]] so each check can be a one-line if; every unusable copy shares one stop text
// and is prefixed with the device's place.
[[noreturn]] void Stop_Device(const TNetwork_Place& Place, const std::string& Why)
{
  throw TCompile_Stop(Text_Gsdml_Copy_Unusable, Place.Text() + ": " + Why);
}

// Decodes the device's description from the configuration's own copy. A device whose copy
// cannot be used stops the compile: leaving it out would load the converter with fewer
// devices than the network holds while reporting success. Only a plain file name is taken,
// so the compile never reads a file outside the configuration's "GSDML" folder.
std::shared_ptr<const TGSDML> Decode_Description(const pugi::xml_node& Device, const std::filesystem::path& Config_Dir,
                                                 const TNetwork_Place& Place)
{
  const std::string File_Name = Attribute_Text(Device, Network_Xml::GSDML_FileName);
  if (File_Name.empty()) Stop_Device(Place, "no GSDML file is named");
  if (!Is_Plain_File_Name(File_Name)) {
    Stop_Device(Place, "the GSDML file name \"" + File_Name + "\" is not a plain file name inside the folder \"" +
                           Gsdml_Folder_Name + "\"");
  }
  const std::string Copy = std::string(Gsdml_Folder_Name) + "/" + File_Name;
  const std::filesystem::path Folder = Config_Dir / Gsdml_Folder_Name;
  std::error_code Error;
  // The error_code overload returns false instead of throwing when the check itself fails, so that
  // case is reported as a missing copy.
  if (!std::filesystem::exists(Folder / File_Name, Error))
    Stop_Device(Place, "the GSDML file \"" + Copy + "\" is missing");
  TShared_Decode Decoded = Shared_GSDML(Folder, File_Name);
  // Not_Xml separates a file that cannot be read as XML from one that parses but cannot be
  // decoded; both carry the decoder's Reason.
  if (Decoded.Not_Xml) Stop_Device(Place, "the GSDML file \"" + Copy + "\" cannot be read: " + Decoded.Reason);
  if (!Decoded.Document) Stop_Device(Place, "the GSDML file \"" + Copy + "\" cannot be decoded: " + Decoded.Reason);
  return std::move(Decoded.Document);
}

// Position is the zero-based table index; Place.Device is one-based for messages, so the first
// element is reported as device 1.
void Build_Device(const pugi::xml_node& Device, int Position, const std::filesystem::path& Config_Dir,
                  TNetwork_Tables& Tables)
{
  TNetwork_Place Place;
  Place.Device = Position + 1;
  Place.Station = Attribute_Text(Device, Network_Xml::NameOfStation);
  // The copy is checked before the device name, so a device with both problems reports its GSDML
  // copy first.
  const std::shared_ptr<const TGSDML> Description = Decode_Description(Device, Config_Dir, Place);
  // The access point is found by this name: without one the converter would get the device
  // without the expected submodules of its access point.
  if (Attribute_Text(Device, Network_Xml::DeviceName).empty()) {
    throw TCompile_Stop(Text_Compile_Stopped,
                        Place.Text() + ": attribute \"" + Network_Xml::DeviceName + "\" is missing or empty");
  }
  // Each builder writes into the tables at Position; only the expected-submodule builder needs the
  // decoded description.
  Build_Device_Rule(Device, Position, Tables, Place);
  Build_Expected_Submodules(Device, *Description, Position, Tables, Place);
  Build_Communication_Relations(Device, Position, Tables, Place);
  Build_Record_Data(Device, Position, Tables, Place);
}

// Address walk of sections 2 to 4: ten list addresses, then per device its record
// addresses, a zero, and its records.
template <typename TDevices, typename TRecords>
void Assign_Section(TDevices& Devices, TRecords Records_Of, size_t Header, uint64_t& Cursor)
{
  // The walk first skips the section's address table. Example: a device with two records of 3 and
  // 5 data bytes at cursor C, with header H and address size A. The device's list sits at C and
  // takes 3A bytes (two addresses plus the zero). The records start at C+3A and C+3A+H+3, and the
  // cursor ends at C+3A+2H+8.
  Cursor += Nb_Section_Table_Size;
  for (auto& Device : Devices) {
    auto& Records = Records_Of(Device);
    Device.Address = static_cast<uint32_t>(Cursor);
    Cursor += Nb_Address_Size * (Records.size() + 1);
    for (auto& Record : Records) {
      Record.Address = static_cast<uint32_t>(Cursor);
      Cursor += Header + Record.Data.size();
    }
  }
}

template <typename TDevices, typename TRecords, typename TPut_Header>
void Write_Section(const TDevices& Devices, TRecords Records_Of, TPut_Header Put_Header, TByte_Writer& Image)
{
  // Every position of the fixed-size array is written, including unused ones. These byte counts
  // must equal Nb_Section_Table_Size, or every address given out by Assign_Section is off.
  for (const auto& Device : Devices) Image.Put_U32_LE(Device.Address);
  for (const auto& Device : Devices) {
    const auto& Records = Records_Of(Device);
    for (const auto& Record : Records) Image.Put_U32_LE(Record.Address);
    // This zero closes the device's address list and is the extra slot counted by the +1 in
    // Assign_Section. An unused device's list is this zero alone.
    Image.Put_U32_LE(0);
    for (const auto& Record : Records) {
      // The header bytes written here must equal the Header size passed to Assign_Section for the
      // same section, or later records land off their addresses.
      Put_Header(Record);
      Image.Put_Bytes(Record.Data);
    }
  }
}

// Writes each rule as four little-endian 32-bit words and closes the list with one rule-sized run
// of the end marker. That closing run is the +1 counted per list in Assign_Addresses.
void Put_Rules(const std::vector<TPosition_Rule>& Rules, TByte_Writer& Image)
{
  for (const TPosition_Rule& R : Rules) {
    Image.Put_U32_LE(static_cast<uint32_t>(R.Start));
    Image.Put_U32_LE(static_cast<uint32_t>(R.Quantity));
    Image.Put_U32_LE(static_cast<uint32_t>(R.Offset));
    Image.Put_U32_LE(static_cast<uint32_t>(R.Options));
  }
  Image.Put_Fill(Nb_End_Marker_Byte, Nb_Rule_Size);
}

} // namespace

// A missing network file is not an error: no device is built, addresses are still assigned, and
// the result is 0.
int Build_Network_Block(uint32_t Base, const std::filesystem::path& Config_Dir, TNetwork_Tables& Tables)
{
  int Compiled = 0;
  const std::filesystem::path File = Config_Dir / Network_File_Name;
  if (std::filesystem::exists(File)) {
    pugi::xml_document Document;
    Load_Xml_For_Compile(File, Document);
    // A file without the root or without "Network" simply holds no device.
    const pugi::xml_node Network = Document.child(Network_Xml::Root).child(Network_Xml::Network);
    // Devices are counted before any is built, so an oversized file is refused before anything is
    // written into the fixed-size tables.
    size_t Devices = 0;
    For_Each_Element(Network, [&](const pugi::xml_node&, int) { ++Devices; });
    if (Devices > Max_Network_Devices) {
      throw TCompile_Stop(Text_Too_Many_Devices, std::string(Network_File_Name) + " holds " + std::to_string(Devices) +
                                                     " devices; the converter serves at most " +
                                                     std::to_string(Max_Network_Devices));
    }
    // The copies are decoded side by side first; the devices are then built in order.
    std::vector<std::string> Copies;
    // Only plain names are gathered for the shared decode; a bad name is left for
    // Decode_Description to report with its device's place.
    For_Each_Element(Network, [&](const pugi::xml_node& Device, int) {
      const std::string File_Name = Attribute_Text(Device, Network_Xml::GSDML_FileName);
      if (Is_Plain_File_Name(File_Name)) Copies.push_back(File_Name);
    });
    Decode_Shared_GSDML(Config_Dir / Gsdml_Folder_Name, Copies);
    // Any failing device throws, so Compiled counts every device of the file whenever this
    // returns.
    For_Each_Element(Network, [&](const pugi::xml_node& Device, int Position) {
      Build_Device(Device, Position, Config_Dir, Tables);
      ++Compiled;
    });
  }
  const uint64_t Length = Assign_Addresses(Base, Tables);
  // Length is 64-bit, so a block that would pass the 32-bit address range is still measured whole
  // before this check.
  if (Length > Bank2_Room) {
    throw TCompile_Stop(Text_Network_Block_Too_Large, "the network block needs " + std::to_string(Length) +
                                                          " bytes; bank 2 has room for " + std::to_string(Bank2_Room));
  }
  return Compiled;
}

uint64_t Assign_Addresses(uint32_t Base, TNetwork_Tables& Tables)
{
  // The rules section address points at the device entries, while the rule lists themselves start
  // at Nb_Rules_Offset.
  Tables.Section_Address[Section_Rules] = Base + Nb_Device_Entries_Offset;
  uint64_t Cursor = Base + Nb_Rules_Offset;
  for (TPROFINET_Master_Rule& Rule : Tables.Rules) {
    Rule.Pos_Add_In = static_cast<uint32_t>(Cursor);
    // Each device gets an input list and then an output list, each followed by one end rule.
    // Example: two input rules and no output rules at C with rule size R give Pos_Add_In C,
    // Pos_Add_Out C+3R, and next device C+4R.
    Cursor += Nb_Rule_Size * (Rule.Pos_In_Arr.size() + 1);
    Rule.Pos_Add_Out = static_cast<uint32_t>(Cursor);
    Cursor += Nb_Rule_Size * (Rule.Pos_Out_Arr.size() + 1);
  }
  Tables.Section_Address[Section_Records] = static_cast<uint32_t>(Cursor);
  Assign_Section(
      Tables.Records, [](TDevice_wr_Data & D) -> auto& { return D.Device_Data; }, Nb_Prm_Record_Header, Cursor);
  Tables.Section_Address[Section_Expected] = static_cast<uint32_t>(Cursor);
  Assign_Section(
      Tables.Expected, [](TDevice_ESMB & D) -> auto& { return D.Device_ESMB; }, Nb_Esmb_Record_Header, Cursor);
  Tables.Section_Address[Section_Relations] = static_cast<uint32_t>(Cursor);
  Assign_Section(
      Tables.Relations, [](TDevice_IOCR & D) -> auto& { return D.Device_IOCR; }, Nb_Iocr_Record_Header, Cursor);
  // This is a length relative to Base, not an address.
  return Cursor - Base;
}

size_t Write_Network_Block(size_t Start, TByte_Writer& Image, const TNetwork_Tables& Tables)
{
  Image.Seek(Start);
  for (const uint32_t Address : Tables.Section_Address) Image.Put_U32_LE(Address);
  for (const TPROFINET_Master_Rule& Rule : Tables.Rules) {
    // Entries are padded to a fixed stride by the Seek below, so the next entry starts
    // Nb_Device_Entry_Size after this one whatever the fields wrote.
    const size_t Entry = Image.Cursor();
    Image.Put_Bytes(Rule.IP_Address);
    Image.Put_U32_LE(Rule.Pos_Add_In);
    Image.Put_U32_LE(Rule.Pos_Add_Out);
    Image.Put_Bytes(Rule.PROFINET_Device_Name);
    Image.Put_U16_LE(Rule.PROFINET_Len_In);
    Image.Put_U16_LE(Rule.PROFINET_Len_Out);
    Image.Put_U32_LE(Rule.Time_Poll);
    Image.Put_U32_LE(Rule.Options);
    Image.Seek(Entry + Nb_Device_Entry_Size);
  }
  // Rule lists follow all the entries, per device input then output, in the order their addresses
  // were assigned.
  for (const TPROFINET_Master_Rule& Rule : Tables.Rules) {
    Put_Rules(Rule.Pos_In_Arr, Image);
    Put_Rules(Rule.Pos_Out_Arr, Image);
  }
  Write_Section(
      Tables.Records, [](const TDevice_wr_Data& D) -> auto& { return D.Device_Data; },
      [&Image](const TData_Prm_Description& R) {
        Image.Put_U32_LE(R.Len);
        Image.Put_U32_LE(R.API);
        Image.Put_U16_LE(R.Slot);
        Image.Put_U16_LE(R.Subslot);
        Image.Put_U16_LE(R.Index);
      },
      Image);
  Write_Section(
      Tables.Expected, [](const TDevice_ESMB& D) -> auto& { return D.Device_ESMB; },
      [&Image](const TESMB_API_Description& R) {
        Image.Put_U16_LE(R.Len);
        Image.Put_U16_LE(R.NumerofApi);
      },
      Image);
  Write_Section(
      Tables.Relations, [](const TDevice_IOCR& D) -> auto& { return D.Device_IOCR; },
      [&Image](const TIOCR_API_Description& R) {
        // The nine 16-bit fields form the relation header; their byte count must equal
        // Nb_Iocr_Record_Header.
        for (const uint16_t Field : {R.Len, R.IOCR, R.FrameID, R.SendClockFactor, R.ReductionRate, R.WatchDogRatio,
                                     R.DataHoldFactor, R.IOCRTagHeader, R.Num_Api}) {
          Image.Put_U16_LE(Field);
        }
      },
      Image);
  return Image.Cursor();
}

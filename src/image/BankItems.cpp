/*
 * Decodes the two bank images into lists of items, each with a name, a value, the offset where it
 * lies and the line a dump prints for it, and counts the problems found on the way. The parameter
 * block is read field by field at fixed offsets, and its stored checksum is compared with a
 * checksum computed over the image. The network block is walked from start to end by one decoder
 * object: the four header addresses, the fixed device entries, each device's input and output
 * position rules, then three sections of per-device record lists. Every stored address is checked
 * against the base address plus the offset the walk has reached, so the order of the calls must
 * follow the order of the bytes. One byte reader carries the position and a failure flag through
 * all the steps, and the loops test that flag before they go on.
 */
#include "image/BankItems.h"

#include <array>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "image/ByteReader.h"
#include "image/ImageLayout.h"
#include "image/ParameterBlock.h"

namespace {

// Section(K) takes Section_Names[K - 1] and prints its number as K + 1, so these names belong to
// sections 2 to 4. The first header address, that of the device entries, has no name here.
constexpr const char* Section_Names[] = {"parameter records (IODWriteReq)",
                                         "expected submodules (ExpectedSubmoduleBlockReq)",
                                         "IO communication relations (IOCRBlockReq)"};
// Gives the update time as ReductionRatio × SendClockFactor × 31250 ns; for example, ratio 4 and
// factor 32 give 4,000,000 ns, printed as 4 ms.
constexpr uint32_t Send_Clock_Tick_Ns = 31250; // one send clock factor step is 31.25 us
constexpr double Ns_Per_Ms = 1e6;
// IOCRTagHeader keeps the priority in its top three bits and the VLAN ID in its low twelve; for
// example, 0xC000 gives priority 6 and VLAN ID 0.
constexpr int Vlan_Priority_Shift = 13;
constexpr uint16_t Vlan_Id_Mask = 0x0FFF;
// Limits only the printed line; the item value still holds every byte.
constexpr size_t Max_Shown_Data = 64;
constexpr std::string_view Problem_Prefix = "PROBLEM: ";

// Digits is a minimum width, so a wider value is printed in full; for example, Hex(0x1234, 2)
// gives 0x1234 and Hex(5, 4) gives 0x0005.
std::string Hex(uint64_t Value, int Digits)
{
  std::ostringstream S;
  S << "0x" << std::uppercase << std::hex << std::setw(Digits) << std::setfill('0') << Value;
  return S.str();
}

// A line shows at most Max_Shown_Data bytes; the item's value holds them all, so two images
// that differ only further on still differ.
std::string Hex_Bytes(const std::vector<uint8_t>& Bytes, size_t Shown)
{
  std::ostringstream S;
  for (size_t I = 0; I < Bytes.size() && I < Shown; ++I) {
    S << (I ? " " : "") << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(Bytes[I]);
  }
  // std::dec is needed here because the stream is still in hex mode from the bytes; for example,
  // 100 bytes shown 64 at a time end in "... (100 bytes)".
  if (Bytes.size() > Shown) S << " ... (" << std::dec << Bytes.size() << " bytes)";
  return S.str();
}

std::string Dotted(const std::vector<uint8_t>& Bytes)
{
  std::string T;
  for (size_t I = 0; I < Bytes.size(); ++I) T += (I ? "." : "") + std::to_string(Bytes[I]);
  return T;
}

// Up to the first zero byte; bytes outside printable ASCII shown as \xNN.
std::string Stored_Name(const std::vector<uint8_t>& Bytes)
{
  std::string T;
  for (uint8_t B : Bytes) {
    if (B == 0) break;
    if (B >= 0x20 && B < 0x7F)
      T += static_cast<char>(B);
    else
      T += "\\x" + Hex(B, 2).substr(2);
  }
  // With the quotes, an empty name shows as "" and leading or trailing spaces stay visible.
  return "\"" + T + "\"";
}

// Collects the items into Result. Headings and problems are items with an empty name and value
// that only add a printed line; each problem also raises the count that callers test.
class TItem_List {
public:
  void Add(std::string Name, std::string Value, size_t Offset, std::string Line)
  {
    Result.Items.push_back({std::move(Name), std::move(Value), Offset, std::move(Line)});
  }
  // The empty name and value let a comparison of two item lists skip headings.
  void Heading(std::string Line, size_t Offset) { Add({}, {}, Offset, std::move(Line)); }
  void Problem(const std::string& Text, size_t Offset)
  {
    Heading(std::string(Problem_Prefix) + Text, Offset);
    ++Result.Problems;
  }

  TBank_Items Result;
};

// Walks one network block once. Run uses up the reader and moves the result out, so each object
// decodes one image. Device_Entry fills Pos_In and Pos_Out, which Rules then checks, and the
// header loop fills Sections, which Section checks.
class TBank2_Decoder {
public:
  TBank2_Decoder(std::span<const uint8_t> Image, uint32_t Base) : R(Image), Base(Base) {}

  TBank_Items Run();

private:
  // The stored address must name the byte the walk has reached.
  void Check_Address(uint32_t Stored, const std::string& What)
  {
    // Computed in 64 bits so Base plus offset cannot wrap; for example, base 0x20000000 at offset
    // 0x40 expects 0x20000040.
    const uint64_t Expected = uint64_t{Base} + R.Cursor();
    if (Stored != Expected) {
      L.Problem(What + " is stored as " + Hex(Stored, 8) + " but lies at offset " + std::to_string(R.Cursor()) +
                    " (address " + Hex(Expected, 8) + ")",
                R.Cursor());
    }
  }

  void Device_Entry(size_t D);
  void Rules(size_t D, const char* Side, uint32_t Stored_Address);
  void Section(int Index);
  void Parameter_Record(const std::string& Device);
  void Expected_Submodule_Record(const std::string& Device, const std::string& Record);
  void Relation_Record(const std::string& Device);
  void Frame_List(const std::string& Api, const char* Count_Name, const char* Item_Name, TByte_Reader& Data,
                  size_t Data_Start);

  TByte_Reader R;
  uint32_t Base;
  TItem_List L;
  // The four header addresses: element 0 is where the device entries begin, and elements 1 to 3
  // are where sections 2 to 4 begin.
  std::array<uint32_t, 4> Sections = {};
  // Each device's stored address for its input rules, taken from its entry and compared when its
  // rules are reached.
  std::array<uint32_t, Max_Network_Devices> Pos_In = {};
  std::array<uint32_t, Max_Network_Devices> Pos_Out = {};
};

TBank_Items TBank2_Decoder::Run()
{
  const std::string Size = std::to_string(R.Size()) + " bytes, base address " + Hex(Base, 8);
  L.Add("network block", Size, 0, "Network block, " + Size);
  L.Heading("Header", 0);
  for (size_t K = 0; K < Sections.size(); ++K) {
    const size_t At = R.Cursor();
    Sections[K] = R.Get_U32_LE();
    const std::string Name = "section " + std::to_string(K + 1) + " address";
    L.Add(Name, Hex(Sections[K], 8), At, "  " + Name + " " + Hex(Sections[K], 8));
  }
  // Jumps to the fixed start of the device entries, skipping whatever lies after the four
  // addresses, before checking that the first address names that offset.
  R.Seek(Nb_Device_Entries_Offset);
  Check_Address(Sections[0], "section 1 address");
  // Every entry is decoded, used or not, because each one holds its rule addresses and the rules
  // come in device order after all the entries.
  for (size_t D = 0; D < Max_Network_Devices; ++D) Device_Entry(D);
  L.Heading("Position rules", R.Cursor());
  for (size_t D = 0; D < Max_Network_Devices; ++D) {
    // Input rules come before output rules for each device, so the rule lists of device 0 lie
    // before those of device 1.
    Rules(D, "input", Pos_In[D]);
    Rules(D, "output", Pos_Out[D]);
  }
  // Kept in order because each section's stored address is checked against where the previous
  // section ended.
  for (int K = 1; K <= 3; ++K) Section(K);
  // A short read is reported once, at the offset of the item that ran past the end; otherwise any
  // bytes left after the last record are reported.
  if (R.Failed()) {
    L.Problem("the image ends at offset " + std::to_string(R.Size()) + " inside an item that starts at offset " +
                  std::to_string(R.Failure_Offset()),
              R.Failure_Offset());
  } else if (R.Left() > 0) {
    L.Problem(std::to_string(R.Left()) + " bytes after the last record, from offset " + std::to_string(R.Cursor()),
              R.Cursor());
  }
  const int Problems = L.Result.Problems;
  // Read before this heading is added, which itself adds no problem.
  L.Heading(Problems ? std::to_string(Problems) + " problem(s) found" : "All addresses consistent", R.Cursor());
  return std::move(L.Result);
}

void TBank2_Decoder::Device_Entry(size_t D)
{
  // Start gives every field's offset in the problem lines and in the items.
  const size_t Start = R.Cursor();
  const std::vector<uint8_t> Ip = R.Get_Bytes(4);
  Pos_In[D] = R.Get_U32_LE();
  Pos_Out[D] = R.Get_U32_LE();
  const std::vector<uint8_t> Name = R.Get_Bytes(Nb_Device_Name_Size);
  const uint16_t Len_In = R.Get_U16_LE();
  const uint16_t Len_Out = R.Get_U16_LE();
  const uint32_t Time_Poll = R.Get_U32_LE();
  const uint32_t Options = R.Get_U32_LE();
  // Goes to the next entry by the fixed entry size, whatever the fields read so far have covered.
  R.Seek(Start + Nb_Device_Entry_Size);
  // An entry counts as empty when every field except the two rule addresses is zero or the name
  // starts with a zero byte; the rule addresses are still shown, because those rules are checked
  // for empty entries too.
  const bool Empty = Ip == std::vector<uint8_t>(4, 0) && (Name.empty() || Name[0] == 0) && Len_In == 0 &&
                     Len_Out == 0 && Time_Poll == 0 && Options == 0;
  const std::string Device = "device " + std::to_string(D);
  const std::string Heading = "Device " + std::to_string(D) + " (entry at offset " + std::to_string(Start) + ")";
  const std::string Rules_At = "input rules at " + Hex(Pos_In[D], 8) + ", output rules at " + Hex(Pos_Out[D], 8);
  if (Empty) {
    L.Add(Device, "empty; " + Rules_At, Start, Heading + ": empty; " + Rules_At);
    return;
  }
  // Time_Poll packs both factors as ratio × scale + factor, so the quotient is the ratio and the
  // remainder the factor.
  const uint32_t Ratio = Time_Poll / Time_Poll_Ratio_Scale;
  const uint32_t Send_Clock = Time_Poll % Time_Poll_Ratio_Scale;
  std::ostringstream Time;
  // The product is formed in 64 bits before the division, so a large ratio and factor cannot
  // overflow.
  Time << Time_Poll << ": ReductionRatio " << Ratio << ", SendClockFactor " << Send_Clock << " (update time "
       << double(uint64_t{Ratio} * Send_Clock * Send_Clock_Tick_Ns) / Ns_Per_Ms << " ms)";
  const std::string Station = "IP address " + Dotted(Ip) + ", NameOfStation " + Stored_Name(Name);
  const std::string Lengths = "input length " + std::to_string(Len_In) + ", output length " + std::to_string(Len_Out);
  // Only bit 0 of the options is named; the other bits show only in the hex value.
  const std::string Option = Hex(Options, 8) + (Options & 1 ? " (NewSessionSPI)" : "");
  L.Add(Device, "in use", Start, Heading);
  L.Add(Device + " station", Station, Start, "  " + Station);
  L.Add(Device + " rules", Rules_At, Start + 4, "  " + Rules_At);
  L.Add(Device + " lengths", Lengths, Start + 44, "  " + Lengths);
  L.Add(Device + " Time_Poll", Time.str(), Start + 48, "  Time_Poll " + Time.str());
  L.Add(Device + " options", Option, Start + 52, "  options " + Option);
}

void TBank2_Decoder::Rules(size_t D, const char* Side, uint32_t Stored_Address)
{
  const std::string Device = "device " + std::to_string(D) + " " + Side + " rules";
  Check_Address(Stored_Address, Device);
  // A location line is added only when the list holds at least one rule; an empty list still has
  // its address checked above.
  if (!R.Next_Equal(Nb_End_Marker_Byte, Nb_Rule_Size)) {
    const std::string At = "at offset " + std::to_string(R.Cursor());
    L.Add(Device, At, R.Cursor(), "  " + Device + " " + At);
  }
  // Next_Equal looks at the coming bytes without moving the cursor. The failure test stops the
  // loop on a truncated image, where the end marker would never be found.
  for (int K = 0; !R.Failed() && !R.Next_Equal(Nb_End_Marker_Byte, Nb_Rule_Size); ++K) {
    const size_t At = R.Cursor();
    // All four fields are shown as signed values.
    const auto Start = static_cast<int32_t>(R.Get_U32_LE());
    const auto Quantity = static_cast<int32_t>(R.Get_U32_LE());
    const auto Offset = static_cast<int32_t>(R.Get_U32_LE());
    const auto Options = static_cast<int32_t>(R.Get_U32_LE());
    const std::string Rule = "start " + std::to_string(Start) + ", quantity " + std::to_string(Quantity) + ", offset " +
                             std::to_string(Offset) + ", options " + std::to_string(Options) +
                             (Options & 1 ? " (map only data)" : "") + (Options & 2 ? " (different word)" : "");
    L.Add(Device + " " + std::to_string(K), Rule, At, "    " + Rule);
  }
  // Steps over the end marker that stopped the loop.
  R.Get_Bytes(Nb_Rule_Size);
}

// Index 1 to 3 picks the record kind; the printed section number is Index + 1 and the address
// checked is Sections[Index].
void TBank2_Decoder::Section(int Index)
{
  // Section is the name used for Index + 1.
  const std::string Section = "section " + std::to_string(Index + 1);
  const std::string At = "at offset " + std::to_string(R.Cursor());
  L.Add(Section, At, R.Cursor(), "Section " + std::to_string(Index + 1) + ": " + Section_Names[Index - 1] + " " + At);
  Check_Address(Sections[Index], Section + " address");
  std::array<uint32_t, Max_Network_Devices> Lists = {};
  // One list address per device comes first, before any of the lists.
  for (uint32_t& List : Lists) List = R.Get_U32_LE();
  for (size_t D = 0; D < Max_Network_Devices && !R.Failed(); ++D) {
    const std::string Device = "device " + std::to_string(D);
    // Each device's list must start where the walk has reached, directly after the previous
    // device's records.
    Check_Address(Lists[D], Section + " " + Device + " list");
    const size_t List_At = R.Cursor();
    std::vector<uint32_t> Records;
    // A zero word ends a list. The records follow their list directly, so each stored record
    // address is checked as the walk reaches that record.
    for (uint32_t A = R.Get_U32_LE(); A != 0 && !R.Failed(); A = R.Get_U32_LE()) Records.push_back(A);
    if (!Records.empty()) {
      const std::string Count = std::to_string(Records.size()) + " record(s)";
      L.Add(Section + " " + Device + " records", Count, List_At, "  " + Device + ": " + Count);
    }
    for (size_t K = 0; K < Records.size() && !R.Failed(); ++K) {
      const std::string Record = Device + " record " + std::to_string(K);
      const std::string Record_At = "at offset " + std::to_string(R.Cursor());
      L.Add(Section + " " + Record, Record_At, R.Cursor(), "  " + Record + " " + Record_At);
      Check_Address(Records[K], Section + " " + Record);
      // Index 1 holds parameter records, 2 expected submodules and 3 communication relations.
      if (Index == 1)
        Parameter_Record(Device);
      else if (Index == 2)
        Expected_Submodule_Record(Device, Record);
      else
        Relation_Record(Device);
    }
  }
}

// Named by API, slot, subslot and index, so a record keeps its name when records before it
// come or go.
void TBank2_Decoder::Parameter_Record(const std::string& Device)
{
  // The header is little-endian: a 32-bit data length, a 32-bit API, then 16-bit slot, subslot and
  // index.
  const size_t At = R.Cursor();
  const uint32_t Len = R.Get_U32_LE();
  const uint32_t Api = R.Get_U32_LE();
  const uint16_t Slot = R.Get_U16_LE();
  const uint16_t Subslot = R.Get_U16_LE();
  const uint16_t Index = R.Get_U16_LE();
  const std::string Request = "IODWriteReq API " + Hex(Api, 8) + ", SlotNumber " + std::to_string(Slot) +
                              ", SubslotNumber " + Hex(Subslot, 4) + ", Index " + Hex(Index, 4);
  const std::string Length = "RecordDataLength " + std::to_string(Len);
  L.Add(Device + " " + Request, Length, At, "    " + Request + ", " + Length);
  // Reported at the record's start, before the read; the read then cannot supply the bytes and the
  // reader records a failure, which Run reports.
  if (Len > R.Left()) L.Problem("record data length " + std::to_string(Len) + " runs past the end of the image", At);
  const size_t Data_At = R.Cursor();
  const std::vector<uint8_t> Data = R.Get_Bytes(Len);
  // The value keeps every data byte, while the printed line shows at most Max_Shown_Data of them.
  L.Add(Device + " " + Request + " RecordData", Hex_Bytes(Data, Data.size()), Data_At,
        "      RecordData " + Hex_Bytes(Data, Max_Shown_Data));
}

void TBank2_Decoder::Expected_Submodule_Record(const std::string& Device, const std::string& Record)
{
  const size_t At = R.Cursor();
  // A little-endian 16-bit data length and API count, followed by the payload in big-endian order.
  const uint16_t Len = R.Get_U16_LE();
  const uint16_t Apis = R.Get_U16_LE();
  const std::string Head = std::to_string(Len) + " data bytes, NumberOfAPIs " + std::to_string(Apis);
  L.Add("section 3 " + Record + " ExpectedSubmoduleBlockReq", Head, At, "    ExpectedSubmoduleBlockReq, " + Head);
  const size_t Data_Start = R.Cursor();
  const std::vector<uint8_t> Bytes = R.Get_Bytes(Len);
  // The payload gets its own reader over the Len bytes, so a count too large stops at Len rather
  // than reading the next record, and any leftover bytes can be found. Data_Start plus its cursor
  // gives offsets within the image.
  TByte_Reader Data(Bytes);
  for (uint16_t A = 0; A < Apis && !Data.Failed(); ++A) {
    const size_t Api_At = Data_Start + Data.Cursor();
    const uint32_t Api = Data.Get_U32_BE();
    const uint16_t Slot = Data.Get_U16_BE();
    const uint32_t Module = Data.Get_U32_BE();
    const uint16_t Module_Properties = Data.Get_U16_BE();
    const uint16_t Submodules = Data.Get_U16_BE();
    const std::string Place = Device + " expected API " + Hex(Api, 8) + ", SlotNumber " + std::to_string(Slot);
    const std::string Module_Text = "ModuleIdentNumber " + Hex(Module, 8) + ", ModuleProperties " +
                                    Hex(Module_Properties, 4) + ", NumberOfSubmodules " + std::to_string(Submodules);
    L.Add(Place, Module_Text, Api_At,
          "      API " + Hex(Api, 8) + ", SlotNumber " + std::to_string(Slot) + ", " + Module_Text);
    for (uint16_t S = 0; S < Submodules && !Data.Failed(); ++S) {
      const size_t Sub_At = Data_Start + Data.Cursor();
      const uint16_t Subslot = Data.Get_U16_BE();
      const uint32_t Ident = Data.Get_U32_BE();
      const uint16_t Properties = Data.Get_U16_BE();
      // Only the input and output flags are kept; their combination picks the type name from
      // Types.
      const uint16_t Io = Properties & (Submodule_Has_Input | Submodule_Has_Output);
      static constexpr const char* Types[] = {"NO_IO", "INPUT", "OUTPUT", "INPUT_OUTPUT"};
      const std::string Sub_Place = Place + ", SubslotNumber " + Hex(Subslot, 4);
      const std::string Sub_Text = "SubmoduleIdentNumber " + Hex(Ident, 8) + ", SubmoduleProperties " +
                                   Hex(Properties, 4) + " (" + Types[Io] + ")";
      L.Add(Sub_Place, Sub_Text, Sub_At, "        SubslotNumber " + Hex(Subslot, 4) + ", " + Sub_Text);
      // An input description also for a submodule without data, as the connect request needs.
      const bool Has_Input = (Io & Submodule_Has_Input) || Io == 0;
      // Input comes before output, so a submodule with both flags reads two descriptions in that
      // order.
      for (const bool Present : {Has_Input, (Io & Submodule_Has_Output) != 0}) {
        if (!Present) continue;
        const size_t Description_At = Data_Start + Data.Cursor();
        const uint16_t Type = Data.Get_U16_BE();
        const uint16_t Length = Data.Get_U16_BE();
        const uint8_t Iocs = Data.Get_U8();
        const uint8_t Iops = Data.Get_U8();
        // Any type other than the input and output codes is shown as hex.
        const std::string Kind = Type == Data_Description_Input    ? "Input"
                                 : Type == Data_Description_Output ? "Output"
                                                                   : Hex(Type, 4);
        const std::string Lengths = "SubmoduleDataLength " + std::to_string(Length) + ", LengthIOCS " +
                                    std::to_string(Iocs) + ", LengthIOPS " + std::to_string(Iops);
        L.Add(Sub_Place + " DataDescription " + Kind, Lengths, Description_At,
              "          DataDescription " + Kind + ", " + Lengths);
      }
    }
  }
  // The payload must be used exactly: any overrun, or any bytes left when all APIs are read, is a
  // problem.
  if (Data.Failed() || Data.Left() > 0)
    L.Problem("expected-submodule data do not match their length " + std::to_string(Len), At);
}

void TBank2_Decoder::Frame_List(const std::string& Api, const char* Count_Name, const char* Item_Name,
                                TByte_Reader& Data, size_t Data_Start)
{
  // A big-endian count, then that many entries of slot, subslot and frame offset, 16 bits each.
  const uint16_t Count = Data.Get_U16_BE();
  // The count has just been read, so its own offset is two bytes behind the cursor.
  L.Add(Api + " " + Count_Name, std::to_string(Count), Data_Start + Data.Cursor() - 2,
        std::string("        ") + Count_Name + " " + std::to_string(Count));
  for (uint16_t K = 0; K < Count && !Data.Failed(); ++K) {
    const size_t At = Data_Start + Data.Cursor();
    const uint16_t Slot = Data.Get_U16_BE();
    const uint16_t Subslot = Data.Get_U16_BE();
    const uint16_t Offset = Data.Get_U16_BE();
    const std::string Object = "SlotNumber " + std::to_string(Slot) + ", SubslotNumber " + Hex(Subslot, 4) +
                               ", FrameOffset " + std::to_string(Offset);
    L.Add(Api + " " + Item_Name + " " + std::to_string(K), Object, At,
          std::string("          ") + Item_Name + " " + Object);
  }
}

void TBank2_Decoder::Relation_Record(const std::string& Device)
{
  const size_t At = R.Cursor();
  std::array<uint16_t, 9> F = {};
  // Nine little-endian 16-bit header fields, unpacked in the order of the binding below.
  for (uint16_t& V : F) V = R.Get_U16_LE();
  const auto [Len, Type, Frame_Id, Send_Clock, Ratio, Watchdog, Data_Hold, Tag, Apis] = F;
  std::ostringstream Text;
  Text << "FrameID " << Hex(Frame_Id, 4) << ", SendClockFactor " << Send_Clock << ", ReductionRatio " << Ratio
       << ", WatchdogFactor " << Watchdog << ", DataHoldFactor " << Data_Hold << ", IOCRTagHeader " << Hex(Tag, 4)
       << " (IOUserPriority " << (Tag >> Vlan_Priority_Shift) << ", VLAN ID " << (Tag & Vlan_Id_Mask)
       << "), NumberOfAPIs " << Apis << ", " << Len << " data bytes";
  const std::string Relation = "IOCRBlockReq IOCRType " + std::to_string(Type) +
                               (Type == Iocr_Type_Input    ? " (Input)"
                                : Type == Iocr_Type_Output ? " (Output)"
                                                           : "");
  L.Add(Device + " " + Relation, Text.str(), At, "    " + Relation + ", " + Text.str());
  const size_t Data_Start = R.Cursor();
  // The payload length comes from the header's first field; the payload is read as big-endian data
  // through its own reader.
  const std::vector<uint8_t> Bytes = R.Get_Bytes(Len);
  TByte_Reader Data(Bytes);
  // Each API holds an IO data object list followed by an IOCS list.
  for (uint16_t A = 0; A < Apis && !Data.Failed(); ++A) {
    const size_t Api_At = Data_Start + Data.Cursor();
    const std::string Api = Hex(Data.Get_U32_BE(), 8);
    const std::string Place = Device + " " + Relation + " API " + Api;
    L.Add(Place, Api, Api_At, "      API " + Api);
    Frame_List(Place, "NumberOfIODataObjects", "IODataObject", Data, Data_Start);
    Frame_List(Place, "NumberOfIOCS", "IOCS", Data, Data_Start);
  }
  // As for expected submodules, the payload must be used to its exact length.
  if (Data.Failed() || Data.Left() > 0)
    L.Problem("communication relation data do not match their length " + std::to_string(Len), At);
}

} // namespace

TBank_Items Decode_Bank1(std::span<const uint8_t> Image)
{
  TByte_Reader R(Image);
  TItem_List L;
  // The heading has no name, so it counts as neither a field nor a problem.
  L.Heading("Parameter block, " + std::to_string(Image.size()) + " bytes", 0);
  // The fields are still read after a size mismatch; reads past the end fail, and the checksum is
  // then marked as not holding.
  if (Image.size() != Bank1_Block_Size)
    L.Problem("the parameter block has " + std::to_string(Bank1_Block_Size) + " bytes", 0);
  // Fields are named as the dump prints them, by offset and meaning.
  const auto Field = [&](size_t Offset, const std::string& Name, const std::string& Value) {
    const std::string Named = Hex(Offset, 3) + " " + Name;
    L.Add(Named, Value, Offset, "  " + Named + ": " + Value);
  };
  // Every field is read by seeking to its offset first, so each field's value does not depend on
  // the order of the reads.
  const auto U32 = [&](size_t Offset) {
    R.Seek(Offset);
    return R.Get_U32_LE();
  };
  const auto U16 = [&](size_t Offset) {
    R.Seek(Offset);
    return R.Get_U16_LE();
  };
  const auto Bytes = [&](size_t Offset, size_t Count) {
    R.Seek(Offset);
    return R.Get_Bytes(Count);
  };
  const auto Serial_Copy = [&](const char* Copy, size_t Baud, size_t Bits, size_t Parity, size_t Stop) {
    static constexpr const char* Parities[] = {"none", "odd", "even"};
    // Read first because they are needed for the annotations as well as the values.
    const uint16_t P = U16(Parity);
    const uint32_t S = U32(Stop);
    Field(Baud, std::string("serial baud rate, ") + Copy + " copy", std::to_string(U32(Baud)));
    Field(Bits, std::string("serial data bits, ") + Copy + " copy", std::to_string(U16(Bits)));
    Field(Parity, std::string("serial parity, ") + Copy + " copy",
          std::to_string(P) + (P < std::size(Parities) ? std::string(" (") + Parities[P] + ")" : ""));
    Field(Stop, std::string("serial stop bits, ") + Copy + " copy",
          std::to_string(S) + (S == 0                   ? " (one stop bit)"
                               : S == Prm_Two_Stop_Bits ? " (two stop bits)"
                                                        : ""));
  };
  Field(Prm_Fixed_Word, "fixed value", std::to_string(U32(Prm_Fixed_Word)));
  Serial_Copy("first", Prm_Baud_1, Prm_Data_Bits_1, Prm_Parity_1, Prm_Stop_Bits_1);
  Field(Prm_Ip_Address, "IP address", Dotted(Bytes(Prm_Ip_Address, 4)));
  Field(Prm_Subnet_Mask, "subnet mask", Dotted(Bytes(Prm_Subnet_Mask, 4)));
  const std::vector<uint8_t> Gateway = Bytes(Prm_Gateway, 4);
  Field(Prm_Gateway, "default gateway",
        Dotted(Gateway) + (Gateway == std::vector<uint8_t>(4, 0xFF) ? " (no gateway)" : ""));
  Field(Prm_Fixed_Half_1, "fixed value", std::to_string(U16(Prm_Fixed_Half_1)));
  Field(Prm_Fixed_Half_2, "fixed value", std::to_string(U16(Prm_Fixed_Half_2)));
  Field(Prm_Fixed_Half_3, "fixed value", std::to_string(U16(Prm_Fixed_Half_3)));
  Serial_Copy("second", Prm_Baud_2, Prm_Data_Bits_2, Prm_Parity_2, Prm_Stop_Bits_2);
  Field(Prm_Name_Of_Station, "name of station", Stored_Name(Bytes(Prm_Name_Of_Station, Prm_Name_Of_Station_Size)));
  R.Seek(Prm_Serial_Type);
  const uint8_t Serial = R.Get_U8();
  // Any value other than the RS232 code is shown as RS485.
  Field(Prm_Serial_Type, "serial port type",
        std::to_string(Serial) + (Serial == Prm_Serial_RS232 ? " (RS232)" : " (RS485)"));
  Field(Prm_Device_Count, "network devices", std::to_string(U32(Prm_Device_Count)));
  Field(Prm_Network_Address, "network block address", Hex(U32(Prm_Network_Address), 8));
  const uint32_t Stored = U32(Prm_Checksum);
  const uint32_t Sum = Parameter_Block_Checksum(Image);
  // A failed read anywhere makes the checksum fail even when the stored value happens to match.
  const bool Holds = !R.Failed() && Stored == Sum;
  Field(Prm_Checksum, "checksum",
        Hex(Stored, 8) + (Holds ? " (holds)" : " (does not hold: the byte sum is " + Hex(Sum, 8) + ")"));
  // The checksum line is printed first, then the problem.
  if (!Holds) L.Problem("checksum", Prm_Checksum);
  return std::move(L.Result);
}

TBank_Items Decode_Bank2(std::span<const uint8_t> Image, uint32_t Base)
{
  return TBank2_Decoder(Image, Base).Run();
}

// Decides by size alone: an image of exactly the parameter block size is bank 1, and any other
// size, empty included, is bank 2.
int Bank_Of_Image(std::span<const uint8_t> Image)
{
  return Image.size() == Bank1_Block_Size ? 1 : 2;
}

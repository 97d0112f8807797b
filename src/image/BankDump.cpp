#include "image/BankDump.h"

#include <array>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "image/ByteReader.h"
#include "image/ImageLayout.h"
#include "image/ParameterBlock.h"

namespace {

constexpr const char* Section_Names[] = {"parameter records (IODWriteReq)",
                                         "expected submodules (ExpectedSubmoduleBlockReq)",
                                         "IO communication relations (IOCRBlockReq)"};
constexpr uint32_t Send_Clock_Tick_Ns = 31250; // one send clock factor step is 31.25 us
constexpr double Ns_Per_Ms = 1e6;
constexpr int Vlan_Priority_Shift = 13;
constexpr uint16_t Vlan_Id_Mask = 0x0FFF;
constexpr size_t Max_Shown_Data = 64;

std::string Hex(uint64_t Value, int Digits)
{
  std::ostringstream S;
  S << "0x" << std::uppercase << std::hex << std::setw(Digits) << std::setfill('0') << Value;
  return S.str();
}

std::string Hex_Bytes(const std::vector<uint8_t>& Bytes)
{
  std::ostringstream S;
  for (size_t I = 0; I < Bytes.size() && I < Max_Shown_Data; ++I) {
    S << (I ? " " : "") << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(Bytes[I]);
  }
  if (Bytes.size() > Max_Shown_Data) S << " ... (" << std::dec << Bytes.size() << " bytes)";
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
  return "\"" + T + "\"";
}

class TBank2_Dump {
public:
  TBank2_Dump(std::span<const uint8_t> Image, uint32_t Base, std::ostream& Out) : R(Image), Base(Base), Out(Out) {}

  bool Run();

private:
  void Problem(const std::string& Text)
  {
    Out << "PROBLEM: " << Text << "\n";
    ++Problems;
  }
  // The stored address must name the byte the walk has reached.
  void Check_Address(uint32_t Stored, const std::string& What)
  {
    const uint64_t Expected = uint64_t{Base} + R.Cursor();
    if (Stored != Expected) {
      Problem(What + " is stored as " + Hex(Stored, 8) + " but lies at offset " + std::to_string(R.Cursor()) +
              " (address " + Hex(Expected, 8) + ")");
    }
  }

  void Device_Entry(size_t D);
  void Rules(size_t D, const char* Side, uint32_t Stored_Address);
  void Section(int Index);
  void Parameter_Record();
  void Expected_Submodule_Record();
  void Relation_Record();
  void Frame_List(const char* Count_Name, const char* Item_Name, TByte_Reader& Data);

  TByte_Reader R;
  uint32_t Base;
  std::ostream& Out;
  int Problems = 0;
  std::array<uint32_t, 4> Sections = {};
  std::array<uint32_t, Max_Network_Devices> Pos_In = {};
  std::array<uint32_t, Max_Network_Devices> Pos_Out = {};
};

bool TBank2_Dump::Run()
{
  Out << "Network block, " << R.Size() << " bytes, base address " << Hex(Base, 8) << "\n";
  Out << "Header\n";
  for (size_t K = 0; K < Sections.size(); ++K) {
    Sections[K] = R.Get_U32_LE();
    Out << "  section " << K + 1 << " address " << Hex(Sections[K], 8) << "\n";
  }
  R.Seek(Nb_Device_Entries_Offset);
  Check_Address(Sections[0], "section 1 address");
  for (size_t D = 0; D < Max_Network_Devices; ++D) Device_Entry(D);
  Out << "Position rules\n";
  for (size_t D = 0; D < Max_Network_Devices; ++D) {
    Rules(D, "input", Pos_In[D]);
    Rules(D, "output", Pos_Out[D]);
  }
  for (int K = 1; K <= 3; ++K) Section(K);
  if (R.Failed()) {
    Problem("the image ends at offset " + std::to_string(R.Size()) + " inside an item that starts at offset " +
            std::to_string(R.Failure_Offset()));
  } else if (R.Left() > 0) {
    Problem(std::to_string(R.Left()) + " bytes after the last record, from offset " + std::to_string(R.Cursor()));
  }
  Out << (Problems ? std::to_string(Problems) + " problem(s) found\n" : "All addresses consistent\n");
  return Problems == 0;
}

void TBank2_Dump::Device_Entry(size_t D)
{
  const size_t Start = R.Cursor();
  const std::vector<uint8_t> Ip = R.Get_Bytes(4);
  Pos_In[D] = R.Get_U32_LE();
  Pos_Out[D] = R.Get_U32_LE();
  const std::vector<uint8_t> Name = R.Get_Bytes(Nb_Device_Name_Size);
  const uint16_t Len_In = R.Get_U16_LE();
  const uint16_t Len_Out = R.Get_U16_LE();
  const uint32_t Time_Poll = R.Get_U32_LE();
  const uint32_t Options = R.Get_U32_LE();
  R.Seek(Start + Nb_Device_Entry_Size);
  const bool Empty = Ip == std::vector<uint8_t>(4, 0) && (Name.empty() || Name[0] == 0) && Len_In == 0 &&
                     Len_Out == 0 && Time_Poll == 0 && Options == 0;
  if (Empty) {
    Out << "Device " << D << " (entry at offset " << Start << "): empty; input rules at " << Hex(Pos_In[D], 8)
        << ", output rules at " << Hex(Pos_Out[D], 8) << "\n";
    return;
  }
  const uint32_t Ratio = Time_Poll / Time_Poll_Ratio_Scale;
  const uint32_t Send_Clock = Time_Poll % Time_Poll_Ratio_Scale;
  Out << "Device " << D << " (entry at offset " << Start << ")\n"
      << "  IP address " << Dotted(Ip) << ", NameOfStation " << Stored_Name(Name) << "\n"
      << "  input rules at " << Hex(Pos_In[D], 8) << ", output rules at " << Hex(Pos_Out[D], 8) << "\n"
      << "  input length " << Len_In << ", output length " << Len_Out << "\n"
      << "  Time_Poll " << Time_Poll << ": ReductionRatio " << Ratio << ", SendClockFactor " << Send_Clock
      << " (update time " << double(uint64_t{Ratio} * Send_Clock * Send_Clock_Tick_Ns) / Ns_Per_Ms << " ms)\n"
      << "  options " << Hex(Options, 8) << (Options & 1 ? " (NewSessionSPI)" : "") << "\n";
}

void TBank2_Dump::Rules(size_t D, const char* Side, uint32_t Stored_Address)
{
  Check_Address(Stored_Address, "device " + std::to_string(D) + " " + Side + " rules");
  if (!R.Next_Equal(Nb_End_Marker_Byte, Nb_Rule_Size)) {
    Out << "  device " << D << " " << Side << " rules at offset " << R.Cursor() << "\n";
  }
  while (!R.Failed() && !R.Next_Equal(Nb_End_Marker_Byte, Nb_Rule_Size)) {
    const auto Start = static_cast<int32_t>(R.Get_U32_LE());
    const auto Quantity = static_cast<int32_t>(R.Get_U32_LE());
    const auto Offset = static_cast<int32_t>(R.Get_U32_LE());
    const auto Options = static_cast<int32_t>(R.Get_U32_LE());
    Out << "    start " << Start << ", quantity " << Quantity << ", offset " << Offset << ", options " << Options
        << (Options & 1 ? " (map only data)" : "") << (Options & 2 ? " (different word)" : "") << "\n";
  }
  R.Get_Bytes(Nb_Rule_Size);
}

void TBank2_Dump::Section(int Index)
{
  Out << "Section " << Index + 1 << ": " << Section_Names[Index - 1] << " at offset " << R.Cursor() << "\n";
  Check_Address(Sections[Index], "section " + std::to_string(Index + 1) + " address");
  std::array<uint32_t, Max_Network_Devices> Lists = {};
  for (uint32_t& L : Lists) L = R.Get_U32_LE();
  for (size_t D = 0; D < Max_Network_Devices && !R.Failed(); ++D) {
    Check_Address(Lists[D], "section " + std::to_string(Index + 1) + " device " + std::to_string(D) + " list");
    std::vector<uint32_t> Records;
    for (uint32_t A = R.Get_U32_LE(); A != 0 && !R.Failed(); A = R.Get_U32_LE()) Records.push_back(A);
    if (!Records.empty()) Out << "  device " << D << ": " << Records.size() << " record(s)\n";
    for (size_t K = 0; K < Records.size() && !R.Failed(); ++K) {
      Out << "  device " << D << " record " << K << " at offset " << R.Cursor() << "\n";
      Check_Address(Records[K], "section " + std::to_string(Index + 1) + " device " + std::to_string(D) + " record " +
                                    std::to_string(K));
      if (Index == 1)
        Parameter_Record();
      else if (Index == 2)
        Expected_Submodule_Record();
      else
        Relation_Record();
    }
  }
}

void TBank2_Dump::Parameter_Record()
{
  const uint32_t Len = R.Get_U32_LE();
  const uint32_t Api = R.Get_U32_LE();
  const uint16_t Slot = R.Get_U16_LE();
  const uint16_t Subslot = R.Get_U16_LE();
  const uint16_t Index = R.Get_U16_LE();
  Out << "    IODWriteReq API " << Hex(Api, 8) << ", SlotNumber " << Slot << ", SubslotNumber " << Hex(Subslot, 4)
      << ", Index " << Hex(Index, 4) << ", RecordDataLength " << Len << "\n";
  if (Len > R.Left()) Problem("record data length " + std::to_string(Len) + " runs past the end of the image");
  Out << "      RecordData " << Hex_Bytes(R.Get_Bytes(Len)) << "\n";
}

void TBank2_Dump::Expected_Submodule_Record()
{
  const uint16_t Len = R.Get_U16_LE();
  const uint16_t Apis = R.Get_U16_LE();
  Out << "    ExpectedSubmoduleBlockReq, " << Len << " data bytes, NumberOfAPIs " << Apis << "\n";
  const std::vector<uint8_t> Bytes = R.Get_Bytes(Len);
  TByte_Reader Data(Bytes);
  for (uint16_t A = 0; A < Apis && !Data.Failed(); ++A) {
    const uint32_t Api = Data.Get_U32_BE();
    const uint16_t Slot = Data.Get_U16_BE();
    const uint32_t Module = Data.Get_U32_BE();
    const uint16_t Module_Properties = Data.Get_U16_BE();
    const uint16_t Submodules = Data.Get_U16_BE();
    Out << "      API " << Hex(Api, 8) << ", SlotNumber " << Slot << ", ModuleIdentNumber " << Hex(Module, 8)
        << ", ModuleProperties " << Hex(Module_Properties, 4) << ", NumberOfSubmodules " << Submodules << "\n";
    for (uint16_t S = 0; S < Submodules && !Data.Failed(); ++S) {
      const uint16_t Subslot = Data.Get_U16_BE();
      const uint32_t Ident = Data.Get_U32_BE();
      const uint16_t Properties = Data.Get_U16_BE();
      const uint16_t Io = Properties & (Submodule_Has_Input | Submodule_Has_Output);
      static constexpr const char* Types[] = {"NO_IO", "INPUT", "OUTPUT", "INPUT_OUTPUT"};
      Out << "        SubslotNumber " << Hex(Subslot, 4) << ", SubmoduleIdentNumber " << Hex(Ident, 8)
          << ", SubmoduleProperties " << Hex(Properties, 4) << " (" << Types[Io] << ")\n";
      // An input description also for a submodule without data, as the connect request needs.
      const bool Has_Input = (Io & Submodule_Has_Input) || Io == 0;
      for (const bool Present : {Has_Input, (Io & Submodule_Has_Output) != 0}) {
        if (!Present) continue;
        const uint16_t Type = Data.Get_U16_BE();
        const uint16_t Length = Data.Get_U16_BE();
        const uint8_t Iocs = Data.Get_U8();
        const uint8_t Iops = Data.Get_U8();
        Out << "          DataDescription "
            << (Type == Data_Description_Input    ? "Input"
                : Type == Data_Description_Output ? "Output"
                                                  : Hex(Type, 4))
            << ", SubmoduleDataLength " << Length << ", LengthIOCS " << int(Iocs) << ", LengthIOPS " << int(Iops)
            << "\n";
      }
    }
  }
  if (Data.Failed() || Data.Left() > 0)
    Problem("expected-submodule data do not match their length " + std::to_string(Len));
}

void TBank2_Dump::Frame_List(const char* Count_Name, const char* Item_Name, TByte_Reader& Data)
{
  const uint16_t Count = Data.Get_U16_BE();
  Out << "        " << Count_Name << " " << Count << "\n";
  for (uint16_t K = 0; K < Count && !Data.Failed(); ++K) {
    const uint16_t Slot = Data.Get_U16_BE();
    const uint16_t Subslot = Data.Get_U16_BE();
    const uint16_t Offset = Data.Get_U16_BE();
    Out << "          " << Item_Name << " SlotNumber " << Slot << ", SubslotNumber " << Hex(Subslot, 4)
        << ", FrameOffset " << Offset << "\n";
  }
}

void TBank2_Dump::Relation_Record()
{
  std::array<uint16_t, 9> F = {};
  for (uint16_t& V : F) V = R.Get_U16_LE();
  const auto [Len, Type, Frame_Id, Send_Clock, Ratio, Watchdog, Data_Hold, Tag, Apis] = F;
  Out << "    IOCRBlockReq IOCRType " << Type
      << (Type == Iocr_Type_Input    ? " (Input)"
          : Type == Iocr_Type_Output ? " (Output)"
                                     : "")
      << ", FrameID " << Hex(Frame_Id, 4) << ", SendClockFactor " << Send_Clock << ", ReductionRatio " << Ratio
      << ", WatchdogFactor " << Watchdog << ", DataHoldFactor " << Data_Hold << ", IOCRTagHeader " << Hex(Tag, 4)
      << " (IOUserPriority " << (Tag >> Vlan_Priority_Shift) << ", VLAN ID " << (Tag & Vlan_Id_Mask)
      << "), NumberOfAPIs " << Apis << ", " << Len << " data bytes\n";
  const std::vector<uint8_t> Bytes = R.Get_Bytes(Len);
  TByte_Reader Data(Bytes);
  for (uint16_t A = 0; A < Apis && !Data.Failed(); ++A) {
    Out << "      API " << Hex(Data.Get_U32_BE(), 8) << "\n";
    Frame_List("NumberOfIODataObjects", "IODataObject", Data);
    Frame_List("NumberOfIOCS", "IOCS", Data);
  }
  if (Data.Failed() || Data.Left() > 0)
    Problem("communication relation data do not match their length " + std::to_string(Len));
}

} // namespace

bool Dump_Bank1(std::span<const uint8_t> Image, std::ostream& Out)
{
  TByte_Reader R(Image);
  int Problems = 0;
  Out << "Parameter block, " << Image.size() << " bytes\n";
  if (Image.size() != Bank1_Block_Size) {
    Out << "PROBLEM: the parameter block has " << Bank1_Block_Size << " bytes\n";
    ++Problems;
  }
  const auto Field = [&](size_t Offset, const std::string& Name, const std::string& Value) {
    Out << "  " << Hex(Offset, 3) << " " << Name << ": " << Value << "\n";
  };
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
  Field(Prm_Serial_Type, "serial port type",
        std::to_string(Serial) + (Serial == Prm_Serial_RS232 ? " (RS232)" : " (RS485)"));
  Field(Prm_Device_Count, "network devices", std::to_string(U32(Prm_Device_Count)));
  Field(Prm_Network_Address, "network block address", Hex(U32(Prm_Network_Address), 8));
  const uint32_t Stored = U32(Prm_Checksum);
  const uint32_t Sum = Parameter_Block_Checksum(Image);
  const bool Holds = !R.Failed() && Stored == Sum;
  Field(Prm_Checksum, "checksum",
        Hex(Stored, 8) + (Holds ? " (holds)" : " (does not hold: the byte sum is " + Hex(Sum, 8) + ")"));
  if (!Holds) {
    Out << "PROBLEM: checksum\n";
    ++Problems;
  }
  return Problems == 0;
}

bool Dump_Bank2(std::span<const uint8_t> Image, uint32_t Base, std::ostream& Out)
{
  return TBank2_Dump(Image, Base, Out).Run();
}

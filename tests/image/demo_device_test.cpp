// The demo device shipped as the catalog of a fresh start: the catalog shows it, the network
// editor builds it, and a configuration with it compiles into banks that vorlix-cli dump
// reads back as the device description says.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "cli/RunCli.h"
#include "gsdml/GSDML.h"
#include "image/ImageTestSupport.h"
#include "network/NetworkFile.h"

namespace {

// The shipped resources folder serves both as the catalog the CLI lists and as the folder the demo
// description is decoded from.
const std::filesystem::path Demo_Catalog = std::filesystem::path(VORLIX_RESOURCES_DIR) / "PROFINET_Catalog";
const std::string Demo_File = "GSDML-V2.4-Vorlix-DemoIO-20250101.xml";

// Wraps the path in single quotes, so that a path with blanks stays one argument if the command
// line is split by a shell.
std::string Quoted(const std::filesystem::path& P)
{
  return "'" + P.string() + "'";
}

// The demo head with the two modules the description places (digital inputs in slot 1,
// outputs in slot 2) and the analog input and counter added in slots 3 and 4, the analog
// input's measuring range and filter time set.
std::unique_ptr<TPROFINET_Device> Demo_Device(const std::filesystem::path& Gsdml_Folder)
{
  auto Document = std::make_unique<TGSDML>();
  // On a failed decode the failure reason is printed, and the device is still built from the
  // document so the calling test can report its own checks.
  EXPECT_TRUE(Document->Decode_GSDML(Gsdml_Folder / Demo_File)) << Document->Failure_Reason();
  auto Device = std::make_unique<TPROFINET_Device>();
  Device->DeviceName = "Demo IO Block";
  Device->DeviceCategoryRef = "Demo heads";
  Device->SetGSDML(std::move(Document));
  // Reading the description fills the slot list, places the modules the description assigns to
  // slots 1 and 2, and sets the default NameOfStation that the editor test checks.
  Device->ReadInfoFromGSDML(".");
  Device->IPAddress = "192.168.0.20";
  // Modules are chosen by display name. GetIndexModule gives a negative index when the slot does
  // not offer that name, so the failure is recorded and the selection skipped instead of indexing
  // ModulesList with -1.
  for (const auto& [Slot, Module] : {std::pair<size_t, const char*>{3, "AI 2 x U/I"}, {4, "Counter 1 x 100 kHz"}}) {
    TPROFINET_Slot& S = *Device->SlotList.at(Slot);
    const int32_t Index = S.GetIndexModule(Module);
    EXPECT_GE(Index, 0) << Module;
    if (Index >= 0) S.Select_Module(S.ModulesList[static_cast<size_t>(Index)]);
  }
  // The first parameter group of slot 3's first subslot, in which parameter 0 is the measuring
  // range and parameter 1 the filter time. These values appear in the compiled record as 02 and 00
  // 32 (0x32 is 50).
  TParametersGroup& Analog = Device->SlotList.at(3)->SubSlotList.at(0).ParametersList.at(0);
  Analog.Parameters_List.at(0).Value = "2";  // -10 to +10 V
  Analog.Parameters_List.at(1).Value = "50"; // ms
  return Device;
}

} // namespace

TEST(DemoDevice, IsTheWholeCatalogOfAFreshStart)
{
  // The catalog prints a tree, indented two more spaces per level, and the demo description is its
  // only entry.
  const TCli_Result R = Run_Cli("catalog " + Quoted(Demo_Catalog));
  EXPECT_EQ(R.Status, 0) << R.Output;
  EXPECT_EQ(R.Output, "I/O\n"
                      "  Vorlix Demo\n"
                      "    Demo IO Block\n"
                      "      Demo heads\n"
                      "        Demo IO Block (" +
                          Demo_File + ")\n");
}

TEST(DemoDevice, ItsEditorDeviceOffersFourSlotsWithTheDescribedModules)
{
  const std::unique_ptr<TPROFINET_Device> Device = Demo_Device(Demo_Catalog);
  EXPECT_EQ(Device->NameOfStation, "vorlix-demo-io");
  // Five entries: index 0 is the access point, and slots 1 to 4 hold modules, so the loop below
  // starts at 1.
  ASSERT_EQ(Device->SlotList.size(), 5u);
  const std::vector<std::string> Modules = {"DI 8 x 24 V DC", "DQ 16 x 24 V DC / 0.5 A", "AI 2 x U/I",
                                            "Counter 1 x 100 kHz"};
  const char* Placed[] = {"MOD_DI8", "MOD_DO16", "MOD_AI2", "MOD_CNT"};
  // Every module slot offers the same four modules in description order. Placed maps slot N to the
  // module ID at Placed[N-1], covering both those placed by the description and those selected in
  // Demo_Device.
  for (size_t Slot = 1; Slot <= 4; ++Slot) {
    const TPROFINET_Slot& S = *Device->SlotList[Slot];
    ASSERT_NE(S.Selected_Module, nullptr) << Slot;
    EXPECT_EQ(S.Selected_Module->ID, Placed[Slot - 1]);
    std::vector<std::string> Offered;
    for (const TPROFINET_Module* M : S.ModulesList) Offered.push_back(M->Name);
    EXPECT_EQ(Offered, Modules) << "slot " << Slot;
  }
  const TParametersGroup& Analog = Device->SlotList[3]->SubSlotList.at(0).ParametersList.at(0);
  EXPECT_EQ(Analog.GroupName, "Analog settings");
  ASSERT_EQ(Analog.Parameters_List.size(), 2u);
  const TParam& Range = Analog.Parameters_List[0];
  EXPECT_EQ(Range.Name, "Measuring range");
  ASSERT_EQ(Range.DiscreteList.size(), 3u);
  EXPECT_EQ(Range.DiscreteList[2].Text, "-10 to +10 V");
  // The allowed range stays as the text of the description, "1..1000", which the filter time of 50
  // lies within.
  EXPECT_EQ(Analog.Parameters_List[1].AllowedValues, "1..1000");
}

TEST(DemoDevice, CompilesIntoBanksTheDumpReadsBack)
{
  TScratch_Config Config;
  // The description must sit in the configuration's own GSDML folder, since the compile looks it
  // up there by the file name the saved network records.
  std::filesystem::copy_file(Demo_Catalog / Demo_File, Config.Dir / "GSDML" / Demo_File);
  TDevice_List List;
  List.push_back(Demo_Device(Config.Dir / "GSDML"));
  ASSERT_TRUE(Save_PROFINET_Netword_Project(List, Config.Dir));

  const TCli_Result Compiled = Run_Cli("compile " + Quoted(Config.Dir));
  ASSERT_EQ(Compiled.Status, 0) << Compiled.Output;
  // The compile output reports the device count and bank1's size, which is 2048 bytes for this
  // configuration.
  EXPECT_NE(Compiled.Output.find("1 device(s) compiled\nbank1.bin: 2048 bytes\n"), std::string::npos)
      << Compiled.Output;

  const TCli_Result Bank1 = Run_Cli("dump " + Quoted(Config.Dir / "bin" / "bank1.bin"));
  EXPECT_EQ(Bank1.Status, 0) << Bank1.Output;
  // Bank1's dump shows the device count at offset 0x280.
  EXPECT_NE(Bank1.Output.find("0x280 network devices: 1\n"), std::string::npos) << Bank1.Output;

  const TCli_Result Bank2 = Run_Cli("dump " + Quoted(Config.Dir / "bin" / "bank2.bin"));
  EXPECT_EQ(Bank2.Status, 0) << Bank2.Output;
  // Each line must appear somewhere in bank2's dump. The counter in slot 4 is INPUT_OUTPUT
  // (properties 0x0003), so it carries two DataDescriptions, with 4 input bytes and 2 output
  // bytes.
  for (const char* Line :
       {"IP address 192.168.0.20, NameOfStation \"vorlix-demo-io\"\n",
        // The analog input's record: range 2, the reserved byte, filter time 50 big-endian.
        "IODWriteReq API 0x00000000, SlotNumber 3, SubslotNumber 0x0001, Index 0x0080, RecordDataLength 4\n"
        "      RecordData 02 00 00 32\n",
        // One expected submodule per module, with the data lengths of the description.
        "API 0x00000000, SlotNumber 1, ModuleIdentNumber 0x00000010, ModuleProperties 0x0000, NumberOfSubmodules 1\n"
        "        SubslotNumber 0x0001, SubmoduleIdentNumber 0x00000011, SubmoduleProperties 0x0001 (INPUT)\n"
        "          DataDescription Input, SubmoduleDataLength 1, LengthIOCS 1, LengthIOPS 1\n",
        "API 0x00000000, SlotNumber 2, ModuleIdentNumber 0x00000020, ModuleProperties 0x0000, NumberOfSubmodules 1\n"
        "        SubslotNumber 0x0001, SubmoduleIdentNumber 0x00000021, SubmoduleProperties 0x0002 (OUTPUT)\n"
        "          DataDescription Output, SubmoduleDataLength 2, LengthIOCS 1, LengthIOPS 1\n",
        "API 0x00000000, SlotNumber 3, ModuleIdentNumber 0x00000030, ModuleProperties 0x0000, NumberOfSubmodules 1\n"
        "        SubslotNumber 0x0001, SubmoduleIdentNumber 0x00000031, SubmoduleProperties 0x0001 (INPUT)\n"
        "          DataDescription Input, SubmoduleDataLength 4, LengthIOCS 1, LengthIOPS 1\n",
        "API 0x00000000, SlotNumber 4, ModuleIdentNumber 0x00000040, ModuleProperties 0x0000, NumberOfSubmodules 1\n"
        "        SubslotNumber 0x0001, SubmoduleIdentNumber 0x00000041, SubmoduleProperties 0x0003 (INPUT_OUTPUT)\n"
        "          DataDescription Input, SubmoduleDataLength 4, LengthIOCS 1, LengthIOPS 1\n"
        "          DataDescription Output, SubmoduleDataLength 2, LengthIOCS 1, LengthIOPS 1\n",
        "All addresses consistent\n"})
    EXPECT_NE(Bank2.Output.find(Line), std::string::npos) << Line << "\n" << Bank2.Output;
}

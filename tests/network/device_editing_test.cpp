// The editor's rules for one device, and a new device taken from a catalog file: the copy
// in the configuration and the name of station, address and update time it starts with.
#include <gtest/gtest.h>

#include "GsdmlFixture.h"
#include "network/DeviceEditing.h"
#include "network/DeviceFromCatalog.h"
#include "network/NetworkFile.h"
#include "network/NewDeviceStation.h"
#include "network/StationNameCheck.h"
#include "params/ParGenFile.h"
#include "text/TextRoutines.h"

namespace {

namespace fs = std::filesystem;

// Builds fixture parts for a device with no physical slots, the given MinDeviceInterval and one
// interface submodule holding a TimingProperties element. Timing is pasted in as it stands, so it
// must be complete attribute text.
TGsdml_Parts Parts_With_Timing(const std::string& Min_Interval, const std::string& Timing)
{
  TGsdml_Parts Parts;
  Parts.Dap_Attributes = R"(PhysicalSlots="0" FixedInSlots="0" MinDeviceInterval=")" + Min_Interval + "\"";
  Parts.Dap_Children = R"(<SystemDefinedSubmoduleList><InterfaceSubmoduleItem ID="IF" SubslotNumber="32768">
      <ApplicationRelations><TimingProperties )" +
                       Timing + R"(/></ApplicationRelations></InterfaceSubmoduleItem></SystemDefinedSubmoduleList>)";
  return Parts;
}

// Name_Of_Station_Fits allows up to 31 characters, counted as UTF-8 characters. 31 two-byte
// characters (62 bytes) fit. 30 letters plus two three-byte signs make 32 characters, which do not
// fit.
TEST(DeviceEditing, NameOfStationLengthCountsCharactersNotBytes)
{
  const struct {
    std::string Name;
    bool Fits;
  } Cases[] = {
      {"", true},
      {std::string(31, 'a'), true},
      {std::string(32, 'a'), false},
      {[] {
         std::string Name;
         for (int K = 0; K < 31; ++K) Name += "\xC3\xA4"; // a-umlaut, two bytes each
         return Name;
       }(),
       true},
      {std::string(30, 'a') + "\xE2\x82\xAC\xE2\x82\xAC", false}, // two euro signs make 32
  };
  for (const auto& Case : Cases) EXPECT_EQ(Name_Of_Station_Fits(Case.Name), Case.Fits) << Case.Name;
}

TEST(DeviceEditing, UpdateAndAnswerTimesKeepTheStoredChoiceWhenRefused)
{
  // Send clock 32 with ratios 1, 2, 4, 8, 16, 32: 1 to 32 ms; the device needs at least 2 ms.
  const auto Device = Build_Device(Parts_With_Timing("64", R"(SendClock="32" ReductionRatio="1 2 4 8 16 32")"));
  // Milliseconds are send clock x 0.03125 x ratio. MinDeviceInterval 64 gives 64 x 0.03125 = 2 ms,
  // and positions 0 to 5 at send clock 32 stand for 1, 2, 4, 8, 16 and 32 ms.
  EXPECT_EQ(Min_Update_Time_Ms(*Device), 2);
  long double Answer_Ms = -1;
  // Position 0 (1 ms) is refused, and none of the stored fields move: the device keeps the
  // position, send clock and ratio it was built with.
  EXPECT_EQ(Change_Update_Time(*Device, 0, Answer_Ms), TUpdate_Time_Change::Below_Minimum);
  EXPECT_EQ(Device->UpdateTime, 0);
  EXPECT_EQ(Device->SendClock, 32);
  EXPECT_EQ(Device->ReductionRadio, 2);

  ASSERT_EQ(Change_Update_Time(*Device, 4, Answer_Ms), TUpdate_Time_Change::Accepted); // 16 ms
  // The answer time is the update time times the stored answer index plus three; index 0 gives 3 x
  // 16 = 48 ms.
  EXPECT_EQ(Answer_Ms, 48);                                                            // factor 3
  EXPECT_TRUE(Change_Answer_Time(*Device, 117, Answer_Ms));                            // factor 120
  EXPECT_EQ(Answer_Ms, 1920);
  // Index 118 gives 121 x 16 = 1936 ms, past the 1920 ms bound. The computed time is still
  // reported, but the stored index is left alone.
  EXPECT_FALSE(Change_Answer_Time(*Device, 118, Answer_Ms)); // factor 121
  EXPECT_EQ(Answer_Ms, 1936);
  EXPECT_EQ(Device->AnswerTime, 117);

  // 32 ms keeps factor 120 stored although it now means 3840 ms.
  EXPECT_EQ(Change_Update_Time(*Device, 5, Answer_Ms), TUpdate_Time_Change::Answer_Too_Long);
  EXPECT_EQ(Answer_Ms, 3840);
  // An update time that makes the stored answer time too long is still taken: position and ratio
  // are stored, the answer index is kept and only the result reports the overrun.
  EXPECT_EQ(Device->UpdateTime, 5);
  EXPECT_EQ(Device->ReductionRadio, 32);
  EXPECT_EQ(Device->AnswerTime, 117);
}

TEST(DeviceEditing, AnEmptyAddressIsAcceptedAndOnlyAddressesOtherwise)
{
  // Blanks around the parts and leading zeros are accepted; a blank-only text, three parts, a part
  // above 255 or letters are not.
  for (const char* Text : {"", "192.168.001.010", " 192 . 168 . 1 . 10 "}) EXPECT_TRUE(IP_Address_Valid(Text)) << Text;
  for (const char* Text : {" ", "192.168.1", "192.168.1.300", "a.b.c.d"}) EXPECT_FALSE(IP_Address_Valid(Text)) << Text;
}

// Send clock 32 with ratio 2 (2 ms) is what most devices run at; otherwise the converter's
// send clock, otherwise whatever the device accepts first.
TEST(DeviceEditing, ANewDeviceStartsAtTheUsualUpdateTimeWhenItAcceptsIt)
{
  // Positions run send clock by send clock, ratio by ratio. In the third case the minimum 256 is 8
  // ms: send clock 64 fills positions 0 to 4 (2 to 32 ms) and 32 fills 5 to 9 (1 to 16 ms). 64 x 4
  // at position 2 is already 8 ms, yet 32 x 8 at position 8 is chosen. In the fourth case 16 x 4
  // at position 2 is the first to reach 64.
  const struct {
    std::string Min_Interval;
    std::string Timing;
    int32_t Update_Time;
    int32_t Send_Clock;
    int32_t Ratio;
  } Cases[] = {
      {"32", R"(SendClock="32" ReductionRatio="1 2 4")", 1, 32, 2},
      {"32", R"(SendClock="8 16 32" ReductionRatio="1 2")", 5, 32, 2},
      // 2 ms is too fast: the first accepted at send clock 32, not the earlier 64 x 4.
      {"256", R"(SendClock="64 32" ReductionRatio="1 2 4 8 16")", 8, 32, 8},
      // No send clock 32: the first accepted.
      {"64", R"(SendClock="16 64" ReductionRatio="1 2 4")", 2, 16, 4},
      // None is accepted: the build's values stay.
      {"9999", R"(SendClock="32" ReductionRatio="1 2")", 0, 32, 2},
  };
  for (const auto& Case : Cases) {
    const auto Device = Build_Device(Parts_With_Timing(Case.Min_Interval, Case.Timing));
    Take_Starting_Update_Time(*Device);
    EXPECT_EQ(Device->UpdateTime, Case.Update_Time) << Case.Timing;
    EXPECT_EQ(Device->SendClock, Case.Send_Clock) << Case.Timing;
    EXPECT_EQ(Device->ReductionRadio, Case.Ratio) << Case.Timing;
  }
}

// The cases show that letters are lowered and each character outside the allowed set becomes one
// "-". Empty parts between dots are dropped, "-" at either end of a part is removed, and the
// result is cut to 31 characters. A name that ends up empty or reads like a port or an address
// becomes "device".
TEST(NewDeviceStation, TheImplementationTypeIsMadeAValidName)
{
  const struct {
    std::string Implementation_Type;
    std::string Name;
  } Cases[] = {
      {"ERTEC200", "ertec200"},
      {"netX 100_RE/PNS", "netx-100-re-pns"},
      {"--Bus Coupler--", "bus-coupler"},
      {"a..b.-c-.", "a.b.c"},
      {"Gr\xC3\xB6\xC3\x9F"
       "e",
       "gr--e"}, // one "-" per character, not per byte
      {std::string(70, 'X') + ".y", std::string(31, 'x')},
      {std::string(30, 'a') + " b", std::string(30, 'a')}, // no "-" left at the end of a cut
      {"", "device"},
      {"***", "device"},
      {"Port-001", "device"}, // a name that reads like a port
      {"10.0.0.1", "device"}, // or like an address
  };
  for (const auto& Case : Cases) {
    const std::string Name = Valid_Name_Of_Station(Case.Implementation_Type);
    EXPECT_EQ(Name, Case.Name) << Case.Implementation_Type;
    // Each produced name is also run through the validator, which must find nothing.
    EXPECT_TRUE(Name_Of_Station_Problems(Name).empty()) << Name;
  }
}

TDevice_List Stations(const std::vector<std::pair<std::string, std::string>>& Names_And_Addresses)
{
  TDevice_List Network;
  for (const auto& [Name, Address] : Names_And_Addresses) {
    Network.push_back(std::make_unique<TPROFINET_Device>());
    Network.back()->NameOfStation = Name;
    Network.back()->IPAddress = Address;
  }
  return Network;
}

TEST(NewDeviceStation, TheNameIsUniqueInTheNetworkAndKeepsToTheLength)
{
  EXPECT_EQ(Unique_Name_Of_Station("ertec200", Stations({})), "ertec200");
  // A taken name gets the lowest free suffix from 2 up. A free base name is kept even when a
  // suffixed name is taken.
  EXPECT_EQ(Unique_Name_Of_Station("ertec200", Stations({{"ertec200", ""}})), "ertec200-2");
  EXPECT_EQ(Unique_Name_Of_Station("ertec200", Stations({{"ertec200-2", ""}, {"ertec200", ""}})), "ertec200-3");
  EXPECT_EQ(Unique_Name_Of_Station("ertec200", Stations({{"ertec200-2", ""}})), "ertec200");
  const std::string Long = std::string(28, 'a') + "-bc";
  // Long is 31 characters, and adding "-2" would make 33. The base is shortened and the "-" left
  // at the cut is dropped, giving 28 letters plus "-2", 30 characters.
  EXPECT_EQ(Unique_Name_Of_Station(Long, Stations({{Long, ""}})), std::string(28, 'a') + "-2");
}

TEST(NewDeviceStation, TheAddressIsTheNextFreeOneInTheConvertersSubnet)
{
  TParGen_Set Converter; // 192.168.0.10, mask 255.255.255.0
  const struct {
    const char* What;
    TAddress_Texts Address;
    TAddress_Texts Mask;
    std::vector<std::pair<std::string, std::string>> Network;
    std::string Expected;
  } Cases[] = {
      {"an empty network", {"192", "168", "0", "10"}, {"255", "255", "255", "0"}, {}, "192.168.0.11"},
      {"used addresses are skipped, whatever their form",
       {"192", "168", "0", "10"},
       {"255", "255", "255", "0"},
       {{"a", "192.168.0.11"}, {"b", "192.168.000.012"}, {"c", ""}, {"d", "nonsense"}},
       "192.168.0.13"},
      {"after the last host the count goes round, past the subnet's own address",
       {"10", "1", "2", "254"},
       {"255", "255", "255", "0"},
       {},
       "10.1.2.1"},
      {"blanks and leading zeros in the parameter file",
       {" 172", "016", "5 ", "9"},
       {"255", "255", "0", "0"},
       {},
       "172.16.5.10"},
      {"a subnet of two hosts", {"10", "0", "0", "1"}, {"255", "255", "255", "252"}, {}, "10.0.0.2"},
      {"no free address left", {"10", "0", "0", "1"}, {"255", "255", "255", "252"}, {{"a", "10.0.0.2"}}, ""},
      {"a converter address out of range", {"10", "0", "0", "256"}, {"255", "255", "255", "0"}, {}, ""},
  };
  for (const auto& Case : Cases) {
    Converter.PROFINET_Master_IP = Case.Address;
    Converter.PROFINET_Master_SM = Case.Mask;
    EXPECT_EQ(Next_Free_IP_Address(Converter, Stations(Case.Network)), Case.Expected) << Case.What;
  }
}

// The catalog file is copied into the project's GSDML folder, replacing an older copy of that
// name, and the device refers to the copy. MinDeviceInterval 256 is 8 ms, so of positions 0 to 3
// (1, 2, 4, 8 ms) the first accepted is 3, with ratio 8.
TEST(DeviceFromCatalog, BuildsFromTheConfigurationsOwnCopy)
{
  TTempFolder Catalog;
  TTempFolder Project;
  const std::string Text = Gsdml_Text(Parts_With_Timing("256", R"(SendClock="32" ReductionRatio="1 2 4 8")"));
  const fs::path Catalog_File = Catalog.Write("GSDML-V2.4-Test-20240101.xml", Text);
  Project.Write("GSDML/GSDML-V2.4-Test-20240101.xml", "an older copy");

  const auto Device = Device_From_Catalog(Catalog_File, Project.Path, Fixture_Dap_Name, "", {}, ".");
  ASSERT_TRUE(Device);
  EXPECT_EQ(Read_File(Project.Path / "GSDML" / "GSDML-V2.4-Test-20240101.xml"), Text);
  EXPECT_EQ(Device->GSDML->GSDML_Path() / Device->GSDML->GSDML_FileName(),
            Project.Path / "GSDML" / "GSDML-V2.4-Test-20240101.xml");
  EXPECT_EQ(Device->DeviceName, Fixture_Dap_Name);
  EXPECT_EQ(Device->NameOfStation, "impl");
  EXPECT_EQ(Device->IPAddress, "192.168.0.11"); // no parameter file: after the default 192.168.0.10
  EXPECT_EQ(Device->UpdateTime, 3);
  EXPECT_EQ(Device->ReductionRadio, 8);
  // Nothing but the copy: no temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Project.Path / "GSDML"), fs::directory_iterator()), 1);
}

// Two devices of one type: the second gets the next name and the next address, after the
// converter's own address from the configuration's parameter file.
TEST(DeviceFromCatalog, ASecondDeviceOfTheSameTypeGetsTheNextNameAndAddress)
{
  TTempFolder Catalog;
  TTempFolder Project;
  const fs::path Catalog_File =
      Catalog.Write("GSDML-V2.4-Test-20240101.xml", Gsdml_Text(Parts_With_Timing("32", R"(SendClock="32")")));
  TParGen_Set Converter;
  Converter.PROFINET_Master_IP = {"10", "20", "30", "40"};
  Converter.PROFINET_Master_SM = {"255", "255", "0", "0"};
  ASSERT_TRUE(Save_ParGen(Project.Path / "ParGen.xml", Converter));

  TDevice_List Network;
  for (const char* Expected : {"impl", "impl-2"}) {
    // Each call is given the devices made so far, which is how the second sees the first name and
    // address as taken.
    auto Device = Device_From_Catalog(Catalog_File, Project.Path, Fixture_Dap_Name, "", Network, ".");
    ASSERT_TRUE(Device);
    EXPECT_EQ(Device->NameOfStation, Expected);
    Network.push_back(std::move(Device));
  }
  EXPECT_EQ(Network[0]->IPAddress, "10.20.30.41");
  EXPECT_EQ(Network[1]->IPAddress, "10.20.30.42");
}

TEST(DeviceFromCatalog, NoDeviceFromAFileThatCannotBeCopiedOrDecoded)
{
  TTempFolder Catalog;
  TTempFolder Project;
  // A missing catalog file gives no device and leaves no copy in the project; text that is not
  // complete XML, or a profile with only a header, gives no device either.
  EXPECT_FALSE(Device_From_Catalog(Catalog.Path / "GSDML-missing.xml", Project.Path, Fixture_Dap_Name, "", {}, "."));
  EXPECT_FALSE(fs::exists(Project.Path / "GSDML" / "GSDML-missing.xml"));

  const fs::path Broken = Catalog.Write("GSDML-broken.xml", "<ISO15745Profile>");
  EXPECT_FALSE(Device_From_Catalog(Broken, Project.Path, Fixture_Dap_Name, "", {}, "."));
  const fs::path Incomplete =
      Catalog.Write("GSDML-incomplete.xml", "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");
  EXPECT_FALSE(Device_From_Catalog(Incomplete, Project.Path, Fixture_Dap_Name, "", {}, "."));
}

} // namespace

// Real access points: the name of station from the implementation type, the addresses after
// the converter's default 192.168.0.10 and the update time each starts at.
TEST(DeviceFromCatalog, RealAccessPointsStartValidAndUnique)
{
  const fs::path Shared_Dir(VORLIX_SHARED_GSDML_DIR);
  // The cases need the shared GSDML folder named at build time; without it the test is skipped
  // rather than failed.
  if (!fs::is_directory(Shared_Dir)) GTEST_SKIP() << "no shared GSDML folder";
  const struct {
    std::string File;
    size_t Access_Point;
    std::string Name;
    std::string Update_Time;
  } Cases[] = {
      {"GSDML-V2.25-Siemens-ET200S-20191007.xml", 2, "ertec200", "2"},
      {"GSDML-V2.31-ABB-FENA-20140901.xml", 0, "adi-blackfin", "2"},
      {"gsdml-v2.41-festo-cmmt-as-20230601.xml", 0, "festo-librte", "2"},
      {"GSDML-V2.42-LEUZE-RSL400P CU 4M12-20230816.xml", 0, "netx51", "2"},
      {"gsdml-v2.31-cognex-dataman-20170215.xml", 0, "device", "8"},
      {"GSDML-V2.43-RT-Labs-P-Net-Sample-App-20230117.xml", 0, "device", "2"},
  };
  for (const auto& Case : Cases) {
    TGSDML Document;
    // The file is decoded here only to find the display name of the chosen access point, which is
    // passed on as the device name.
    ASSERT_TRUE(Document.Decode_GSDML(Shared_Dir / Case.File)) << Case.File;
    const auto& Access_Point =
        *Document.ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList.at(Case.Access_Point);
    const std::string DeviceName = Document.GetString_ExternalTextList(Access_Point.ModuleInfo->Name);
    // A fresh project folder and network for each file keep copies, names and addresses from
    // mixing between cases.
    TTempFolder Project;
    TDevice_List Network;
    for (int K = 0; K < 2; ++K) {
      auto Device = Device_From_Catalog(Shared_Dir / Case.File, Project.Path, DeviceName, "", Network, ".");
      ASSERT_TRUE(Device) << Case.File;
      Network.push_back(std::move(Device));
    }
    EXPECT_EQ(Network[0]->NameOfStation, Case.Name) << Case.File;
    EXPECT_EQ(Network[1]->NameOfStation, Case.Name + "-2") << Case.File;
    EXPECT_EQ(Network[0]->IPAddress, "192.168.0.11") << Case.File;
    EXPECT_EQ(Network[1]->IPAddress, "192.168.0.12") << Case.File;
    // UpdateTimeVal holds one text per position, so the starting position is read back as its
    // milliseconds text.
    EXPECT_EQ(Network[0]->UpdateTimeVal.at(static_cast<size_t>(Network[0]->UpdateTime)), Case.Update_Time) << Case.File;
  }
}

// The editor's rules for one device, and a new device taken from a catalog file: the copy
// in the configuration and the update time it starts with.
#include <gtest/gtest.h>

#include "GsdmlFixture.h"
#include "network/DeviceEditing.h"
#include "network/DeviceFromCatalog.h"
#include "network/NetworkFile.h"

namespace {

namespace fs = std::filesystem;

TGsdml_Parts Parts_With_Timing(const std::string& Min_Interval, const std::string& Timing)
{
  TGsdml_Parts Parts;
  Parts.Dap_Attributes = R"(PhysicalSlots="0" FixedInSlots="0" MinDeviceInterval=")" + Min_Interval + "\"";
  Parts.Dap_Children = R"(<SystemDefinedSubmoduleList><InterfaceSubmoduleItem ID="IF" SubslotNumber="32768">
      <ApplicationRelations><TimingProperties )" +
                       Timing + R"(/></ApplicationRelations></InterfaceSubmoduleItem></SystemDefinedSubmoduleList>)";
  return Parts;
}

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
  EXPECT_EQ(Min_Update_Time_Ms(*Device), 2);
  long double Answer_Ms = -1;
  EXPECT_EQ(Change_Update_Time(*Device, 0, Answer_Ms), TUpdate_Time_Change::Below_Minimum);
  EXPECT_EQ(Device->UpdateTime, 0);
  EXPECT_EQ(Device->SendClock, 32);
  EXPECT_EQ(Device->ReductionRadio, 2);

  ASSERT_EQ(Change_Update_Time(*Device, 4, Answer_Ms), TUpdate_Time_Change::Accepted); // 16 ms
  EXPECT_EQ(Answer_Ms, 48);                                                            // factor 3
  EXPECT_TRUE(Change_Answer_Time(*Device, 117, Answer_Ms));                            // factor 120
  EXPECT_EQ(Answer_Ms, 1920);
  EXPECT_FALSE(Change_Answer_Time(*Device, 118, Answer_Ms)); // factor 121
  EXPECT_EQ(Answer_Ms, 1936);
  EXPECT_EQ(Device->AnswerTime, 117);

  // 32 ms keeps factor 120 stored although it now means 3840 ms.
  EXPECT_EQ(Change_Update_Time(*Device, 5, Answer_Ms), TUpdate_Time_Change::Answer_Too_Long);
  EXPECT_EQ(Answer_Ms, 3840);
  EXPECT_EQ(Device->UpdateTime, 5);
  EXPECT_EQ(Device->ReductionRadio, 32);
  EXPECT_EQ(Device->AnswerTime, 117);
}

TEST(DeviceEditing, ANewDeviceStartsAtTheFirstUpdateTimeItAccepts)
{
  const struct {
    std::string Min_Interval;
    std::string Timing;
    int32_t Update_Time;
    int32_t Send_Clock;
    int32_t Ratio;
  } Cases[] = {
      {"256", R"(SendClock="32 64" ReductionRatio="1 2 4 8 16")", 3, 32, 8},
      {"32", R"(SendClock="32" ReductionRatio="1 2 4")", 0, 32, 1},
      {"32", R"(SendClock="8 16 32" ReductionRatio="1 2")", 3, 16, 2},
      // None is accepted: the build's values stay.
      {"9999", R"(SendClock="32" ReductionRatio="1 2")", 0, 32, 2},
  };
  for (const auto& Case : Cases) {
    const auto Device = Build_Device(Parts_With_Timing(Case.Min_Interval, Case.Timing));
    Take_First_Accepted_Update_Time(*Device);
    EXPECT_EQ(Device->UpdateTime, Case.Update_Time) << Case.Timing;
    EXPECT_EQ(Device->SendClock, Case.Send_Clock) << Case.Timing;
    EXPECT_EQ(Device->ReductionRadio, Case.Ratio) << Case.Timing;
  }
}

TEST(DeviceFromCatalog, BuildsFromTheConfigurationsOwnCopy)
{
  TTempFolder Catalog;
  TTempFolder Project;
  const std::string Text = Gsdml_Text(Parts_With_Timing("256", R"(SendClock="32" ReductionRatio="1 2 4 8")"));
  const fs::path Catalog_File = Catalog.Write("GSDML-V2.4-Test-20240101.xml", Text);
  Project.Write("GSDML/GSDML-V2.4-Test-20240101.xml", "an older copy");

  const auto Device = Device_From_Catalog(Catalog_File, Project.Path, Fixture_Dap_Name, "", ".");
  ASSERT_TRUE(Device);
  EXPECT_EQ(Read_File(Project.Path / "GSDML" / "GSDML-V2.4-Test-20240101.xml"), Text);
  EXPECT_EQ(Device->GSDML->GSDML_Path() / Device->GSDML->GSDML_FileName(),
            Project.Path / "GSDML" / "GSDML-V2.4-Test-20240101.xml");
  EXPECT_EQ(Device->DeviceName, Fixture_Dap_Name);
  EXPECT_EQ(Device->NameOfStation, "Impl");
  EXPECT_EQ(Device->UpdateTime, 3);
  EXPECT_EQ(Device->ReductionRadio, 8);
  // Nothing but the copy: no temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Project.Path / "GSDML"), fs::directory_iterator()), 1);
}

TEST(DeviceFromCatalog, NoDeviceFromAFileThatCannotBeCopiedOrDecoded)
{
  TTempFolder Catalog;
  TTempFolder Project;
  EXPECT_FALSE(Device_From_Catalog(Catalog.Path / "GSDML-missing.xml", Project.Path, Fixture_Dap_Name, "", "."));
  EXPECT_FALSE(fs::exists(Project.Path / "GSDML" / "GSDML-missing.xml"));

  const fs::path Broken = Catalog.Write("GSDML-broken.xml", "<ISO15745Profile>");
  EXPECT_FALSE(Device_From_Catalog(Broken, Project.Path, Fixture_Dap_Name, "", "."));
  const fs::path Incomplete =
      Catalog.Write("GSDML-incomplete.xml", "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");
  EXPECT_FALSE(Device_From_Catalog(Incomplete, Project.Path, Fixture_Dap_Name, "", "."));
}

} // namespace

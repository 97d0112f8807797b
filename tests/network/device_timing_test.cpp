// Cycle timing of a configured device: the update-time texts, which update times the device
// accepts, and the answer time-out bound of the converter.
#include <gtest/gtest.h>

#include "GsdmlFixture.h"
#include "network/DeviceTiming.h"

namespace {

using TTexts = std::vector<std::string>;

// Without timing text the access point gets no interface submodule at all, so the device's
// defaults apply.
std::unique_ptr<TPROFINET_Device> Device_With_Timing(const std::string& Timing_Attributes)
{
  TGsdml_Parts Parts;
  Parts.Dap_Attributes = R"(PhysicalSlots="0" FixedInSlots="0")";
  if (!Timing_Attributes.empty()) {
    Parts.Dap_Children = R"(<SystemDefinedSubmoduleList><InterfaceSubmoduleItem ID="IF" SubslotNumber="32768">
      <ApplicationRelations><TimingProperties )" +
                         Timing_Attributes + R"(/></ApplicationRelations></InterfaceSubmoduleItem>
      </SystemDefinedSubmoduleList>)";
  }
  return Build_Device(Parts);
}

// Send clocks run in order, each paired with every ratio, and equal times stay as separate
// entries. For example, 8 x 0.03125 = 0.25 ms times 1, 2 and 4, then 32 x 0.03125 = 1 ms times 1,
// 2 and 4. Unreadable send clocks with an empty ratio list fall back to the default 2 ms.
TEST(DeviceTiming, UpdateTimesPairEverySendClockWithEveryRatio)
{
  const struct {
    std::string Timing;
    TTexts Expected;
  } Cases[] = {
      {"", {"2"}}, // 32 x 0.03125 x 2
      {R"(SendClock="8 32" ReductionRatio="1 2 4")", {"0.25", "0.5", "1", "1", "2", "4"}},
      {R"(SendClock="32" ReductionRatio="16")", {"16"}},
      {R"(SendClock="x -4" ReductionRatio="")", {"2"}},
      {R"(SendClock="1" ReductionRatio="3")", {"0.09375"}},
      {R"(SendClock="7" ReductionRatio="1")", {"0.21875"}},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Device_With_Timing(Case.Timing)->UpdateTimeVal, Case.Expected) << Case.Timing;
}

// Time_Text rounds to twelve decimals, drops trailing zeros and writes the caller's separator in
// place of the point.
TEST(DeviceTiming, TimeTextsUseTheCallersDecimalSeparator)
{
  const struct {
    long double Milliseconds;
    const char* Separator;
    const char* Expected;
  } Cases[] = {
      {0.5L, ".", "0.5"},         {0.5L, ",", "0,5"}, {1920, ",", "1920"}, {2.0L / 3, ".", "0.666666666667"},
      {0.03125L, ",", "0,03125"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Time_Text(Case.Milliseconds, Case.Separator), Case.Expected);
}

TEST(DeviceTiming, AnUpdateTimePositionStandsForOneSendClockAndRatio)
{
  const auto Device = Build_Device(Decode_Fixture(), Fixture_Dap_1);
  ASSERT_EQ(Device->Values_SendClock, (std::vector<int32_t>{8, 32}));
  ASSERT_EQ(Device->Values_ReductionRadio, (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(Device->UpdateTimeVal.at(4), "2");
  ASSERT_TRUE(Device->CheckUpdateTime(4));
  EXPECT_EQ(Device->SendClock, 32);
  EXPECT_EQ(Device->ReductionRadio, 2);

  // The fastest pair (8 x 1) is exactly the device's minimum interval of 8.
  ASSERT_TRUE(Device->CheckUpdateTime(0));
  EXPECT_EQ(Device->SendClock, 8);
  // With the minimum raised to 9, position 0 (8 < 9) is refused, and -1 and 6 lie outside the six
  // positions. A refusal leaves send clock and ratio as they were.
  Device->MinDevInterval = 9;
  for (const int32_t Refused : {0, -1, 6}) {
    EXPECT_FALSE(Device->CheckUpdateTime(Refused)) << Refused;
    EXPECT_EQ(Device->SendClock, 8);
    EXPECT_EQ(Device->ReductionRadio, 1);
  }
}

// Milliseconds are the update time times the index plus three, and a result is refused above 1920
// ms or once the factor passes 255. Plain (2 ms) accepts 252 (510 ms) but not 253 (512 ms), and
// index -1 gives factor 2 (4 ms), refused.
TEST(DeviceTiming, AnswerTimesAreBoundAt1920Milliseconds)
{
  const auto Plain = Device_With_Timing("");
  const auto Slow = Device_With_Timing(R"(SendClock="32" ReductionRatio="16")");
  const struct {
    const TPROFINET_Device* Device;
    int32_t Index;
    long double Expected_Ms;
    bool Accepted;
  } Cases[] = {
      {Plain.get(), 0, 6, true},   {Plain.get(), 252, 510, true}, {Plain.get(), 253, 512, false},
      {Plain.get(), -1, 4, false}, {Slow.get(), 117, 1920, true}, {Slow.get(), 118, 1936, false},
  };
  for (const auto& Case : Cases) {
    long double Milliseconds = -1;
    EXPECT_EQ(Case.Device->CheckAnswerTime(Case.Index, Milliseconds), Case.Accepted) << Case.Index;
    EXPECT_EQ(Milliseconds, Case.Expected_Ms) << Case.Index;
  }

  // An update-time position the device does not offer has no answer time.
  Plain->UpdateTime = 1;
  long double Milliseconds = -1;
  EXPECT_FALSE(Plain->CheckAnswerTime(0, Milliseconds));
  EXPECT_EQ(Milliseconds, 0);
}

} // namespace

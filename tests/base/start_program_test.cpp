#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "base/StartProgram.h"

namespace {

using Clock = std::chrono::steady_clock;

class StartProgramTest : public testing::Test {
protected:
  void SetUp() override { Set_Start_Program_Limit(std::chrono::milliseconds(300)); }
  void TearDown() override { Set_Start_Program_Limit(Default_Start_Program_Limit); }
};

} // namespace

TEST_F(StartProgramTest, WaitsForAShortProgram)
{
  TTempFolder Dir;
  const auto Marker = Dir.Path / "done";
  const auto Start = Clock::now();
  EXPECT_TRUE(Start_Program("/bin/sh", "-c \"sleep 0.1; touch '" + Marker.string() + "'\"", true));
  EXPECT_TRUE(std::filesystem::exists(Marker)); // returned only after the program ended
  EXPECT_LT(Clock::now() - Start, std::chrono::milliseconds(300));
}

TEST_F(StartProgramTest, ReturnsAfterTheLimitAndLeavesTheProgramRunning)
{
  TTempFolder Dir;
  const auto Pid_File = Dir.Path / "pid";
  Start_Program("/bin/sh", "-c \"echo $$ > '" + Pid_File.string() + "'; exec sleep 30\"", false);
  const pid_t Pid = std::stoi(Read_File(Pid_File));
  EXPECT_EQ(kill(Pid, 0), 0) << "the program was stopped";
  kill(Pid, SIGKILL);
}

TEST_F(StartProgramTest, AProgramThatCannotStartReturnsAtOnce)
{
  const auto Start = Clock::now();
  EXPECT_FALSE(Start_Program("/no/such/program", "", false));
  EXPECT_LT(Clock::now() - Start, std::chrono::milliseconds(300));
}

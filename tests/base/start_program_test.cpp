/*
 * Checks Start_Program against a 300 ms limit that SetUp sets and TearDown restores. A program
 * that ends within the limit returns Ended, and only after it has finished. One still running at
 * the limit returns Left_Running, stays alive, and is reaped once it ends, so no zombie is left.
 * One that cannot start returns Not_Started without waiting for the limit.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "base/StartProgram.h"

namespace {

using Clock = std::chrono::steady_clock;

class StartProgramTest : public testing::Test {
protected:
  // 300 ms keeps the tests quick: the short program sleeps 0.1 s, well inside the limit, while the
  // 30 s sleep is far past it.
  void SetUp() override { Set_Start_Program_Limit(std::chrono::milliseconds(300)); }
  void TearDown() override { Set_Start_Program_Limit(Default_Start_Program_Limit); }
};

} // namespace

TEST_F(StartProgramTest, WaitsForAShortProgram)
{
  TTempFolder Dir;
  const auto Marker = Dir.Path / "done";
  const auto Start = Clock::now();
  EXPECT_EQ(Start_Program("/bin/sh", "-c \"sleep 0.1; touch '" + Marker.string() + "'\"", true), TProgram_Start::Ended);
  EXPECT_TRUE(std::filesystem::exists(Marker)); // returned only after the program ended
  EXPECT_LT(Clock::now() - Start, std::chrono::milliseconds(300));
}

TEST_F(StartProgramTest, AProgramPastTheLimitIsLeftRunningAndReapedWhenItEnds)
{
  TTempFolder Dir;
  const auto Pid_File = Dir.Path / "pid";
  EXPECT_FALSE(Program_Left_Running());
  EXPECT_EQ(Start_Program("/bin/sh", "-c \"echo $$ > '" + Pid_File.string() + "'; exec sleep 30\"", false),
            TProgram_Start::Left_Running);
  // The shell writes its own pid ($$) and then execs sleep, which keeps that pid, so the pid read
  // back is the sleeping program's.
  const pid_t Pid = std::stoi(Read_File(Pid_File));
  EXPECT_EQ(kill(Pid, 0), 0) << "the program was stopped";
  EXPECT_TRUE(Program_Left_Running());

  kill(Pid, SIGKILL);
  const auto Deadline = Clock::now() + std::chrono::seconds(10);
  while (Program_Left_Running() && Clock::now() < Deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(Program_Left_Running());
  // A zombie would still answer; a reaped program is gone.
  const int Answer = kill(Pid, 0);
  // errno is saved at once, because the EXPECT macros that follow may change it.
  const int Error = errno;
  EXPECT_EQ(Answer, -1);
  EXPECT_EQ(Error, ESRCH) << "the ended program was not reaped";
}

TEST_F(StartProgramTest, AProgramThatCannotStartReturnsAtOnce)
{
  const auto Start = Clock::now();
  EXPECT_EQ(Start_Program("/no/such/program", "", false), TProgram_Start::Not_Started);
  EXPECT_LT(Clock::now() - Start, std::chrono::milliseconds(300));
}

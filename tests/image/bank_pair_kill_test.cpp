// vorlix-cli compile killed at random moments: "bin" always holds the old bank pair or the new
// one, each bank passing the dump, and the next compile leaves nothing of the killed ones.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "image/ImageTestSupport.h"

extern char** environ;

namespace {

const char* Gsdml_File = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";
constexpr int Runs = 200;

// The environment of a child that may be killed at any instant, also while the sanitizer
// build's leak check runs at its exit: that check is turned off, since a half-stopped check of
// a killed process reports a failure of its own, not of the program.
std::vector<std::string> Child_Environment()
{
  std::vector<std::string> Entries;
  bool Has_Asan_Options = false;
  for (char** Entry = environ; *Entry; ++Entry) {
    std::string Text = *Entry;
    if (Text.starts_with("ASAN_OPTIONS=")) {
      Text += ":detect_leaks=0";
      Has_Asan_Options = true;
    }
    Entries.push_back(std::move(Text));
  }
  if (!Has_Asan_Options) Entries.push_back("ASAN_OPTIONS=detect_leaks=0");
  return Entries;
}

// Starts vorlix-cli with Arguments, its output thrown away.
pid_t Start_Cli(const std::vector<std::string>& Arguments)
{
  std::vector<std::string> Environment = Child_Environment();
  std::vector<char*> Envp;
  for (std::string& Entry : Environment) Envp.push_back(Entry.data());
  Envp.push_back(nullptr);
  std::vector<std::string> Words = {VORLIX_CLI_PATH};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words) Argv.push_back(Word.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t Child = -1;
  if (posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), Envp.data()) != 0) Child = -1;
  posix_spawn_file_actions_destroy(&Actions);
  return Child;
}

// The exit code, or -1 when the process did not end by itself.
int Wait_For(pid_t Child)
{
  int Status = 0;
  if (Child < 0 || waitpid(Child, &Status, 0) != Child) return -1;
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

int Run_Cli(const std::vector<std::string>& Arguments)
{
  return Wait_For(Start_Cli(Arguments));
}

struct TPair {
  TBytes Bank1;
  TBytes Bank2;
  bool operator==(const TPair&) const = default;
};

class BankPairKill : public testing::Test {
protected:
  std::filesystem::path Bin() const { return Config.Dir / "bin"; }
  TPair Pair() const { return {Read_Bytes(Bin() / "bank1.bin"), Read_Bytes(Bin() / "bank2.bin")}; }
  int Compile() const { return Run_Cli({"compile", Config.Dir.string()}); }
  bool Dump_Passes(int Bank) const
  {
    const std::string N = std::to_string(Bank);
    return Run_Cli({"dump", (Bin() / ("bank" + N + ".bin")).string(), "--bank", N}) == 0;
  }
  void Put_Old_Pair(const TPair& Old) const
  {
    std::filesystem::remove(Bin() / "bank1.bin");
    std::filesystem::remove(Bin() / "bank2.bin");
    Config.Write("bin/bank1.bin", std::string(Old.Bank1.begin(), Old.Bank1.end()));
    Config.Write("bin/bank2.bin", std::string(Old.Bank2.begin(), Old.Bank2.end()));
  }

  TScratch_Config Config;
};

} // namespace

TEST_F(BankPairKill, EveryKillLeavesTheOldPairOrTheNewOne)
{
  // The old pair: no network. The new one: two devices.
  ASSERT_EQ(Compile(), 0);
  const TPair Old = Pair();
  Config.Copy_Fixture("two_devices/PROFINET_Master_Network.xml", "PROFINET_Master_Network.xml");
  Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
  Config.Write("bin/notes.txt", "kept by the user");

  // The kills are spread over the time a whole compile takes here, start included.
  std::chrono::steady_clock::duration Whole{};
  for (int I = 0; I < 3; ++I) {
    const auto Start = std::chrono::steady_clock::now();
    ASSERT_EQ(Compile(), 0);
    Whole = std::max(Whole, std::chrono::steady_clock::now() - Start);
  }
  const TPair New = Pair();
  ASSERT_FALSE(Old == New);
  const long long Span_Us = std::chrono::duration_cast<std::chrono::microseconds>(Whole).count() * 11 / 10 + 1;

  const char* Given_Seed = std::getenv("VORLIX_KILL_SEED");
  const unsigned Seed =
      Given_Seed ? static_cast<unsigned>(std::strtoul(Given_Seed, nullptr, 10)) : std::random_device{}();
  std::cout << "kill seed " << Seed << " (VORLIX_KILL_SEED repeats it), spread over " << Span_Us << " us\n";
  std::mt19937 Random(Seed);
  std::uniform_int_distribution<long long> Delay_Us(0, Span_Us);

  int New_Pairs = 0;
  for (int Run = 0; Run < Runs; ++Run) {
    const std::string What = "run " + std::to_string(Run) + ", seed " + std::to_string(Seed);
    Put_Old_Pair(Old);
    const long long Delay = Delay_Us(Random);
    const pid_t Child = Start_Cli({"compile", Config.Dir.string()});
    ASSERT_GT(Child, 0) << What;
    std::this_thread::sleep_for(std::chrono::microseconds(Delay));
    kill(Child, SIGKILL);
    Wait_For(Child);

    const TPair Found = Pair();
    ASSERT_TRUE(Found == Old || Found == New) << What << ", killed after " << Delay << " us";
    New_Pairs += Found == New;
    EXPECT_EQ(Read_Bytes(Bin() / "notes.txt").size(), 16u) << What;
    EXPECT_TRUE(Dump_Passes(1)) << What;
    EXPECT_TRUE(Dump_Passes(2)) << What;
  }
  std::cout << New_Pairs << " of " << Runs << " kills came after the new pair stood\n";

  ASSERT_EQ(Compile(), 0);
  EXPECT_TRUE(Pair() == New);
  std::set<std::string> In_Bin;
  for (const auto& Entry : std::filesystem::directory_iterator(Bin())) In_Bin.insert(Entry.path().filename().string());
  EXPECT_EQ(In_Bin, (std::set<std::string>{"bank1.bin", "bank2.bin", "notes.txt"}));
  for (const auto& Entry : std::filesystem::directory_iterator(Config.Dir))
    EXPECT_FALSE(Entry.path().filename().string().starts_with(".bin.new-")) << Entry.path();
}

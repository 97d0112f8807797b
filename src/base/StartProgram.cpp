#include "base/StartProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds Poll_Interval{10};

// Programs left running whose end has not yet been reaped.
std::atomic<int> Left_Running{0};

std::chrono::milliseconds& Limit()
{
  static std::chrono::milliseconds Value = Default_Start_Program_Limit;
  return Value;
}

std::vector<std::string> Split_Parameter(const std::string& Parameter)
{
  std::vector<std::string> Args;
  std::string Current;
  bool In_Quotes = false;
  bool Has_Arg = false;
  for (char C : Parameter) {
    if (C == '"') {
      In_Quotes = !In_Quotes;
      Has_Arg = true;
    } else if (C == ' ' && !In_Quotes) {
      if (Has_Arg) Args.push_back(Current);
      Current.clear();
      Has_Arg = false;
    } else {
      Current += C;
      Has_Arg = true;
    }
  }
  if (Has_Arg) Args.push_back(Current);
  return Args;
}

// Waits for Pid on a thread of its own, which ends with the program: nothing polls for it,
// and whichever window asks later learns whether it still runs.
void Await_Left_Program(pid_t Pid)
{
  ++Left_Running;
  std::thread([Pid] {
    while (waitpid(Pid, nullptr, 0) == -1 && errno == EINTR) {
    }
    --Left_Running;
  }).detach();
}

} // namespace

void Set_Start_Program_Limit(std::chrono::milliseconds Value)
{
  Limit() = Value;
}

std::chrono::milliseconds Start_Program_Limit()
{
  return Limit();
}

TProgram_Start Start_Program(const std::string& NomeSW, const std::string& Parameter, bool /*tipo*/)
{
  std::vector<std::string> Args = Split_Parameter(Parameter);
  Args.insert(Args.begin(), NomeSW);
  std::vector<char*> Argv;
  for (std::string& A : Args) Argv.push_back(A.data());
  Argv.push_back(nullptr);

  pid_t Pid = 0;
  if (posix_spawn(&Pid, NomeSW.c_str(), nullptr, nullptr, Argv.data(), environ) != 0)
    return TProgram_Start::Not_Started;

  const auto Start = std::chrono::steady_clock::now();
  while (true) {
    int Status = 0;
    const pid_t Done = waitpid(Pid, &Status, WNOHANG);
    if (Done != 0) return TProgram_Start::Ended; // ended (or no longer ours to wait for)
    if (std::chrono::steady_clock::now() - Start > Limit()) {
      Await_Left_Program(Pid);
      return TProgram_Start::Left_Running;
    }
    std::this_thread::sleep_for(Poll_Interval);
  }
}

bool Program_Left_Running()
{
  return Left_Running > 0;
}

// Runs vorlix-cli with the given arguments (shell-quoted by the caller) and collects its
// standard output and exit status.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

struct TRun_Result {
  int Status = -1;
  std::string Output;
};

inline TRun_Result Run_Cli(const std::string& Arguments)
{
  const std::string Command = std::string("'") + VORLIX_CLI_PATH + "' " + Arguments + " 2>/dev/null";
  TRun_Result Result;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (!Pipe) return Result;
  char Buffer[4096];
  for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Result.Output.append(Buffer, N);
  const int Status = pclose(Pipe);
  Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Result;
}

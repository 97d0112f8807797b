// Runs vorlix-cli with arguments (already quoted for the shell) and collects what it prints on
// standard output and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct TCli_Result {
  int Status = -1;
  std::string Output;
};

inline TCli_Result Run_Cli(const std::string& Arguments)
{
  const std::string Command = std::string("'") + VORLIX_CLI_PATH + "' " + Arguments + " 2>/dev/null";
  TCli_Result Result;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (!Pipe) return Result;
  char Buffer[4096];
  for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Result.Output.append(Buffer, N);
  const int Status = pclose(Pipe);
  Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Result;
}

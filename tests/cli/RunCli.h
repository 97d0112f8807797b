// Runs vorlix-cli with arguments (already quoted for the shell) and collects what it prints on
// standard output and standard error and its exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

struct TCli_Result {
  int Status = -1; // -1 when the program did not exit by itself (an abort, a crash)
  std::string Output;
  std::string Error;
};

inline TCli_Result Run_Cli(const std::string& Arguments)
{
  char Error_File[] = "/tmp/vorlix-cli-stderr-XXXXXX";
  const int Fd = mkstemp(Error_File);
  if (Fd >= 0) close(Fd);
  const std::string Command = std::string("'") + VORLIX_CLI_PATH + "' " + Arguments + " 2>'" + Error_File + "'";
  TCli_Result Result;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (Pipe) {
    char Buffer[4096];
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Result.Output.append(Buffer, N);
    const int Status = pclose(Pipe);
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  }
  std::ifstream In(Error_File, std::ios::binary);
  Result.Error.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
  std::remove(Error_File);
  return Result;
}

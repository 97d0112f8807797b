// The subcommands of vorlix-cli, one file each. Every command takes the arguments after
// its name and returns the process exit status.
#pragma once

#include <string>
#include <vector>

using TCliArgs = std::vector<std::string>;

struct TCliCommand {
  const char* Name;
  const char* Synopsis; // one line for --help
  int (*Run)(const TCliArgs& Args);
};

// Exit statuses shared by the commands.
inline constexpr int Exit_Ok = 0;
inline constexpr int Exit_Failed = 1;
inline constexpr int Exit_Usage = 2;
inline constexpr int Exit_Unreadable = 2; // the input file is missing, unreadable or malformed

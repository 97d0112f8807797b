// vorlix-cli: the configurator's headless companion for scripts and CI.
#include <iostream>
#include <string>
#include <vector>

#include "shell/ShellState.h"

namespace {

constexpr int Exit_Ok = 0;
constexpr int Exit_Usage = 2;

const char* const Usage =
    "Usage: vorlix-cli <command> [arguments]\n"
    "\n"
    "Commands:\n"
    "  --version    print the configurator's version\n"
    "  --help       print this help\n";

} // namespace

int main(int argc, char* argv[])
{
  const std::vector<std::string> Args(argv + 1, argv + argc);
  if (Args.empty() || Args[0] == "--help" || Args[0] == "-h") {
    std::cout << Usage;
    return Args.empty() ? Exit_Usage : Exit_Ok;
  }
  if (Args[0] == "--version") {
    std::cout << "vorlix-cli " << Program_Version << " (" << SW_Code << ", " << SW_Desc << ")\n";
    return Exit_Ok;
  }
  std::cerr << "vorlix-cli: unknown command '" << Args[0] << "'\n\n" << Usage;
  return Exit_Usage;
}

// vorlix-cli: the configurator's headless companion for scripts and CI.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "base/ShellState.h"
#include "cli/CatalogCommand.h"
#include "cli/Commands.h"
#include "cli/CompileCommand.h"
#include "cli/DeviceCommand.h"
#include "cli/DiffCommand.h"
#include "cli/DriftCommand.h"
#include "cli/DumpCommand.h"
#include "cli/GsdmlCommand.h"
#include "cli/LngCheckCommand.h"
#include "cli/UpdateFileCommand.h"

namespace {

// Each command lives in its own file; add it here to make it reachable.
const TCliCommand Command_Table[] = {
    {"--version", "print the configurator's version", nullptr},
    {"gsdml", "FILE [--json]: decode a GSDML file and summarise it", Run_Gsdml_Command},
    {"compile", "CONFIG_DIR: compile the configuration into its bin/bank1.bin and bin/bank2.bin", Run_Compile_Command},
    {"dump", "FILE [--bank 1|2]: decode a bank image and check its checksum or addresses", Run_Dump_Command},
    {"diff", "A B [--json]: what differs between two configuration folders (edits and bank items) or two bank files",
     Run_Diff_Command},
    {"device", "GSDML_FILE --dap NAME [--category CAT] [--json]: the device the editor builds", Run_Device_Command},
    {"catalog",
     "DIR [--json] [--no-index]: the device tree of a catalog folder and its refused files (--no-index reads every "
     "file)",
     Run_Catalog_Command},
    {"drift",
     "CONFIG_DIR [CATALOG_DIR] [--json]: the devices whose GSDML copy differs from the catalog's, and what a "
     "refresh would change",
     Run_Drift_Command},
    {"lng-check", "FILE: the lines of a language file that are skipped and why, and the texts it lacks",
     Run_Lng_Check_Command},
    {"update-file",
     "CONFIG_DIR --ip A.B.C.D --option 0|1|2 [--read-back] [--out PATH]: the updater's Ethernet_Update.xml",
     Run_Update_File_Command},
};

// --help is written here by hand because it has no entry in Command_Table, while --version is
// listed from the table.
void Print_Usage(std::ostream& Out)
{
  Out << "Usage: vorlix-cli <command> [arguments]\n\nCommands:\n";
  Out << "  --help\n      print this help\n";
  for (const TCliCommand& C : Command_Table) Out << "  " << C.Name << "\n      " << C.Synopsis << "\n";
}

// A fault no command foresaw (memory exhausted, a library's own error) still ends with a line
// on standard error and a failure status, never with an abort that a script cannot tell
// from a crash.
int Run_Guarded(const TCliCommand& Command, const TCliArgs& Args)
{
  try {
    return Command.Run(Args);
  } catch (const std::exception& Error) {
    std::cerr << "vorlix-cli " << Command.Name << ": " << Error.what() << "\n";
  } catch (...) {
    std::cerr << "vorlix-cli " << Command.Name << ": stopped by an unexpected error\n";
  }
  // Reached only after one of the catches; a command's own return value passes through unchanged.
  return Exit_Failed;
}

} // namespace

int main(int argc, char* argv[])
{
  // Drops the program name, so Args[0] is the command.
  const TCliArgs Args(argv + 1, argv + argc);
  if (Args.empty() || Args[0] == "--help" || Args[0] == "-h") {
    Print_Usage(std::cout);
    // Help that was asked for succeeds, while no arguments at all count as a usage error.
    return Args.empty() ? Exit_Usage : Exit_Ok;
  }
  if (Args[0] == "--version") {
    std::cout << "vorlix-cli " << Program_Version << " (" << SW_Code << ", " << SW_Desc << ")\n";
    return Exit_Ok;
  }
  for (const TCliCommand& C : Command_Table) {
    // Entries with a null Run, such as --version, are skipped here and can only be handled above.
    // The command name is removed before the call, so each command sees only its own arguments.
    if (C.Run && Args[0] == C.Name) return Run_Guarded(C, TCliArgs(Args.begin() + 1, Args.end()));
  }
  // The full usage goes to standard error, so nothing is written to standard output on an unknown
  // command.
  std::cerr << "vorlix-cli: unknown command '" << Args[0] << "'\n\n";
  Print_Usage(std::cerr);
  return Exit_Usage;
}

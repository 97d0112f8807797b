/*
 * Parses FILE and an optional --bank, reads the whole file into a byte image and decodes it as
 * bank 1 or bank 2 into a text buffer. Without --bank, Bank_Of_Image picks the bank from the
 * image. The whole dump goes to standard output, and each line that starts with the problem prefix
 * is also copied to standard error. The exit status follows the decoder's verdict.
 */
#include "cli/DumpCommand.h"

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileContent.h"
#include "image/BankDump.h"
#include "image/BankItems.h"
#include "image/ImageLayout.h"

namespace {

// How the dump starts each line about a fault of the image.
constexpr std::string_view Problem_Prefix = "PROBLEM";

int Usage()
{
  std::cerr << "Usage: vorlix-cli dump FILE [--bank 1|2]\n";
  return Exit_Usage;
}

} // namespace

int Run_Dump_Command(const TCliArgs& Args)
{
  std::string File;
  int Bank = 0; // chosen by size, see Bank_Of_Image
  for (size_t I = 0; I < Args.size(); ++I) {
    if (Args[I] == "--bank") {
      // A missing value, or any value other than "1" or "2", is a usage error, so Bank ends as 0
      // (not chosen), 1 or 2.
      if (I + 1 >= Args.size() || (Args[I + 1] != "1" && Args[I + 1] != "2")) return Usage();
      Bank = Args[++I] == "1" ? 1 : 2;
    } else if (File.empty()) {
      File = Args[I];
    } else {
      return Usage();
    }
  }
  if (File.empty()) return Usage();
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(File, Content, Error)) {
    std::cerr << "vorlix-cli dump: cannot read " << File << ": " << Error << "\n";
    return Exit_Failed;
  }
  const std::vector<uint8_t> Image(Content.begin(), Content.end());
  if (Bank == 0) Bank = Bank_Of_Image(Image);
  std::ostringstream Dump;
  const bool Ok = Bank == 1 ? Dump_Bank1(Image, Dump) : Dump_Bank2(Image, Network_Block_Base, Dump);
  std::cout << Dump.str();
  // A script that keeps only standard error still learns what is wrong with the image.
  std::istringstream Lines(Dump.str());
  bool Told = false;
  for (std::string Line; std::getline(Lines, Line);) {
    if (!Line.starts_with(Problem_Prefix)) continue;
    std::cerr << "vorlix-cli dump: " << Line << "\n";
    Told = true;
  }
  // The generic line appears only when the decoder failed without writing any PROBLEM line, so a
  // failure is never silent and never reported twice.
  if (!Ok && !Told) std::cerr << "vorlix-cli dump: " << File << " does not pass the checks of bank " << Bank << "\n";
  return Ok ? Exit_Ok : Exit_Failed;
}

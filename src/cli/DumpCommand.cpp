#include "cli/DumpCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "image/BankDump.h"
#include "image/ImageLayout.h"

namespace {

int Usage()
{
  std::cerr << "Usage: vorlix-cli dump FILE [--bank 1|2]\n";
  return Exit_Usage;
}

} // namespace

int Run_Dump_Command(const TCliArgs& Args)
{
  std::string File;
  int Bank = 0; // chosen by size: only the parameter block has 2048 bytes
  for (size_t I = 0; I < Args.size(); ++I) {
    if (Args[I] == "--bank") {
      if (I + 1 >= Args.size() || (Args[I + 1] != "1" && Args[I + 1] != "2")) return Usage();
      Bank = Args[++I] == "1" ? 1 : 2;
    } else if (File.empty()) {
      File = Args[I];
    } else {
      return Usage();
    }
  }
  if (File.empty()) return Usage();
  std::ifstream In(File, std::ios::binary);
  if (!In) {
    std::cerr << "vorlix-cli dump: cannot read " << File << "\n";
    return Exit_Failed;
  }
  const std::vector<uint8_t> Image((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  if (Bank == 0) Bank = Image.size() == Bank1_Block_Size ? 1 : 2;
  const bool Ok = Bank == 1 ? Dump_Bank1(Image, std::cout) : Dump_Bank2(Image, Network_Block_Base, std::cout);
  return Ok ? Exit_Ok : Exit_Failed;
}

// The image compile of a whole configuration folder. The input is cut at each line "%%" into
// the network file, "ParGen.xml" and a second GSDML copy "GSDML/fuzz.xml" beside one real
// description. A compile that succeeds must write bank files that the bank dump finds
// complete and consistent to the last stored address.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "base/ConfigurationFiles.h"
#include "image/BankDump.h"
#include "image/ImageCompiler.h"
#include "image/ImageLayout.h"

namespace {

const char* const Description = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";
constexpr std::string_view Part_Separator = "\n%%\n";

std::vector<std::string_view> Parts_Of(std::string_view Input)
{
  std::vector<std::string_view> Parts;
  for (size_t Cut; (Cut = Input.find(Part_Separator)) != std::string_view::npos;) {
    Parts.push_back(Input.substr(0, Cut));
    Input.remove_prefix(Cut + Part_Separator.size());
  }
  Parts.push_back(Input);
  return Parts;
}

std::vector<uint8_t> Written(const std::filesystem::path& Config_Dir, const char* Bank_Name)
{
  std::ifstream File(Config_Dir / Bin_Folder_Name / Bank_Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

struct TConfiguration {
  TConfiguration() { Folder.Copy_Test_Data(std::string("image/") + Description, std::string("GSDML/") + Description); }
  // A file for each part the input has, none for the others.
  void Write(const std::vector<std::string_view>& Parts, size_t Index, const std::string& Name) const
  {
    std::error_code Error;
    if (Index < Parts.size()) {
      Folder.Write(Name, Parts[Index]);
    } else {
      std::filesystem::remove(Folder.Path / Name, Error);
    }
  }
  TFuzz_Folder Folder;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  static const TConfiguration Configuration;
  const std::vector<std::string_view> Parts = Parts_Of(Bytes_Of(Data, Size));
  Configuration.Write(Parts, 0, Network_File_Name);
  Configuration.Write(Parts, 1, ParGen_File_Name);
  Configuration.Write(Parts, 2, std::string(Gsdml_Folder_Name) + "/fuzz.xml");
  TConfiguration_Image Image;
  if (!Compile_Image(Configuration.Folder.Path, Image).Ok) return 0;
  // What the updater would send is the files, so the files are what the dump must accept.
  std::error_code Error;
  std::filesystem::create_directories(Configuration.Folder.Path / Bin_Folder_Name, Error);
  Fuzz_Check(Write_Image_Files(Configuration.Folder.Path, Image).Ok);
  const std::vector<uint8_t> Bank1 = Written(Configuration.Folder.Path, Bank1_File_Name);
  const std::vector<uint8_t> Bank2 = Written(Configuration.Folder.Path, Bank2_File_Name);
  std::ostringstream Dump;
  Fuzz_Check(Bank1 == Image.Bank1 && Bank2 == Image.Bank2);
  Fuzz_Check(Bank1.size() == Bank1_Block_Size && Dump_Bank1(Bank1, Dump));
  Fuzz_Check(Bank2.size() <= Bank2_Room && Dump_Bank2(Bank2, Network_Block_Base, Dump));
  return 0;
}

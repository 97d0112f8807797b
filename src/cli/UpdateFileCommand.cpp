#include "cli/UpdateFileCommand.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "text/TextRoutines.h"
#include "update/DeviceAddress.h"
#include "update/UpdateParameterFile.h"

namespace {

constexpr const char* Master_Folder_Name = "MASTER";

int Usage()
{
  std::cerr << "Usage: vorlix-cli update-file CONFIG_DIR --ip A.B.C.D --option 0|1|2 [--read-back] [--out PATH]\n";
  return Exit_Usage;
}

std::optional<int> Option_Of(const std::string& Text)
{
  for (int Option = 0; Option < Update_Option_Count; ++Option)
    if (Text == std::to_string(Option)) return Option;
  return std::nullopt;
}

// The folder of this program: the updater, its parameter file and the MASTER folder with
// the firmware image live beside it, as they do beside the configurator.
std::filesystem::path Program_Folder()
{
  std::error_code Error;
  const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
  return Error ? std::filesystem::current_path() : Program.parent_path();
}

} // namespace

int Run_Update_File_Command(const TCliArgs& Args)
{
  std::filesystem::path Config_Dir;
  std::filesystem::path Out;
  std::string Address;
  std::optional<int> Option;
  bool Read_Back = false;
  for (size_t I = 0; I < Args.size(); ++I) {
    const bool Has_Value = I + 1 < Args.size();
    if (Args[I] == "--ip" && Has_Value) {
      Address = Args[++I];
    } else if (Args[I] == "--option" && Has_Value) {
      if (!(Option = Option_Of(Args[++I]))) return Usage();
    } else if (Args[I] == "--out" && Has_Value) {
      Out = Args[++I];
    } else if (Args[I] == "--read-back") {
      Read_Back = true;
    } else if (Config_Dir.empty() && !Args[I].starts_with("--")) {
      Config_Dir = Args[I];
    } else {
      return Usage();
    }
  }
  if (Config_Dir.empty() || Address.empty() || !Option) return Usage();

  // The updater would send to it: an address no device can have is refused as the update
  // window refuses it.
  if (!Can_Be_Device_Address(Address)) {
    std::cerr << "vorlix-cli update-file: " << Address << " is not an IPv4 address of a device\n";
    return Exit_Usage;
  }
  if (!std::filesystem::is_directory(Config_Dir)) {
    std::cerr << "vorlix-cli update-file: " << Config_Dir.string() << " is not a folder\n";
    return Exit_Failed;
  }
  // The updater may run from anywhere: every file it is told about has a full path.
  const std::filesystem::path Program_Dir = Program_Folder();
  const TUpdate_Request Request{.IP_Address_Dev = IP_Text_Without_Blanks(Address),
                                .Option = *Option,
                                .Read_Back = Read_Back,
                                .Dir_Master = Program_Dir / Master_Folder_Name,
                                .Dir_Project = std::filesystem::absolute(Config_Dir).lexically_normal()};
  if (Out.empty()) Out = Program_Dir / Update_Parameter_File_Name;

  // A missing image is worth a word, yet the file is still written: the image may be put in
  // place before the updater runs.
  for (const std::filesystem::path& File : Update_Files(Request))
    if (!std::filesystem::exists(File))
      std::cerr << "vorlix-cli update-file: warning: " << File.string() << " does not exist\n";

  if (const TWrite_Result Written = Write_Update_Parameter_File(Out, Request); !Written) {
    std::cerr << "vorlix-cli update-file: cannot write " << With_Reason(Out.string(), Written) << "\n";
    return Exit_Failed;
  }
  std::cout << Out.string() << "\n";
  return Exit_Ok;
}

#include "cli/CompileCommand.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/ConfigurationFiles.h"
#include "cli/StationWarnings.h"
#include "image/ImageCompiler.h"

int Run_Compile_Command(const TCliArgs& Args)
{
  if (Args.size() != 1) {
    std::cerr << "Usage: vorlix-cli compile CONFIG_DIR\n";
    return Exit_Usage;
  }
  const std::filesystem::path Dir = Args[0];
  if (!std::filesystem::is_directory(Dir)) {
    std::cerr << "vorlix-cli compile: " << Dir.string() << " is not a folder\n";
    return Exit_Failed;
  }
  Print_Station_Warnings(Dir, "vorlix-cli compile: ", std::cerr);
  TConfiguration_Image Image;
  TImage_Result Result = Compile_Image(Dir, Image);
  if (!Result.Ok) {
    std::cerr << "vorlix-cli compile: compile stopped, no bank file written: " << Result.Message << "\n";
    return Exit_Failed;
  }
  // Such values are compiled as typed, as the window compiles them after its question.
  for (const TParameter_Value_Warning& Warning : Image.Tables.Value_Warnings) {
    std::cerr << "vorlix-cli compile: warning: " << Warning.Text() << "\n";
  }
  std::error_code Error;
  std::filesystem::create_directories(Dir / Bin_Folder_Name, Error);
  Result = Write_Image_Files(Dir, Image);
  if (!Result.Ok) {
    std::cerr << "vorlix-cli compile: cannot write " << Result.Message << "\n";
    return Exit_Failed;
  }
  std::cout << Image.Devices_Compiled << " device(s) compiled\n"
            << "bank1.bin: " << Image.Bank1.size() << " bytes\n"
            << "bank2.bin: " << Image.Bank2.size() << " bytes\n";
  return Exit_Ok;
}

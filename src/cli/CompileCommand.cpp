#include "cli/CompileCommand.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/ConfigurationFiles.h"
#include "image/ConfigurationProblems.h"
#include "image/ImageCompiler.h"
#include "text/LangTexts.h"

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
  // A refused network (eleven devices or ten thousand) is said first and alone: its
  // warnings would bury the one line that matters.
  TConfiguration_Image Image;
  TImage_Result Result = Compile_Image(Dir, Image);
  if (!Result.Ok) {
    std::cerr << "vorlix-cli compile: compile stopped, no bank file written: " << Result.Message << "\n";
    return Exit_Failed;
  }
  // The banks are still written: the converter gets what each line says, as after "Compile
  // Anyway" in Step 4.
  for (const TNetwork_Problem& Problem : Configuration_Problems(Dir, Built_In_Texts()))
    std::cerr << "vorlix-cli compile: warning: " << Problem.Line << "\n";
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

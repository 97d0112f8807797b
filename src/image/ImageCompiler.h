// Compiling a configuration folder into the two bank images and writing them to its "bin"
// folder, as Step 4 does before the update window opens. A compile that stops leaves the
// images empty, and Write_Image_Files then writes nothing, so an updater is never started
// on stale or half-built images.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "image/NetworkTables.h"
#include "image/ParameterBlock.h"

// Outcome of a compile or a write; the window shows Text_Index with Message as detail.
struct TImage_Result {
  bool Ok = true;
  int Text_Index = 0;
  std::string Message; // names the file, device and attribute at fault
};

// Working buffers of one compile.
struct TConfiguration_Image {
  TParameter_Block Block;
  TNetwork_Tables Tables;
  std::vector<uint8_t> Bank1; // always 2048 bytes after a successful compile
  std::vector<uint8_t> Bank2;
  int Devices_Compiled = 0;
};

// Rebuilds everything from Config_Dir's "ParGen.xml", "PROFINET_Master_Network.xml" and
// "GSDML" folder; nothing of an earlier compile is kept.
TImage_Result Compile_Image(const std::filesystem::path& Config_Dir, TConfiguration_Image& Image);

// Writes "bin/bank1.bin" and "bin/bank2.bin" of Config_Dir as one: after a failure, a kill
// or a power loss at any instant "bin" holds both old files or both new ones, and whatever
// else the user keeps there. The "bin" folder belongs to the configuration and is not
// created here.
TImage_Result Write_Image_Files(const std::filesystem::path& Config_Dir, const TConfiguration_Image& Image);

// The image of the active configuration (Dir_Project), as Step 4 compiles and writes it.
extern TConfiguration_Image Configuration_Image;
TImage_Result Compile_Image();
TImage_Result Write_Image_Files();

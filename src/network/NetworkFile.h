// The network file of a configuration, "PROFINET_Master_Network.xml": for every configured
// device the GSDML copy it was built from, its access point, station settings and timing,
// and per slot and subslot the chosen module and submodule with the user's mapping
// settings, mnemonics and parameter values. The image compiler reads the same file; the
// attributes the loader does not read back are there for it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/AtomicWrite.h"
#include "base/ConfigurationFiles.h"
#include "network/ProfinetDevice.h"

using TDevice_List = std::vector<std::unique_ptr<TPROFINET_Device>>;

// The bytes Save_PROFINET_Netword_Project writes for the list. The network editor compares
// them with those of the network as it was opened to tell whether anything would be lost.
std::string Network_File_Text(const TDevice_List& List_PROFINET_Device);

// The slots as the network file writes them for a device holding SlotList: the module
// editor compares its working copy with the device's own slots this way.
std::string Slots_File_Text(const TSlot_List& SlotList);

// One device element as the network file writes it.
std::string Device_File_Text(const TPROFINET_Device& Device);

// Takes the station settings, timing and slot choices of a device element written by
// Device_File_Text into Device, built from the same description, as loading the network
// file would: a copy made this way compiles exactly as its source does.
void Restore_Device_File_Text(std::string_view Text, TPROFINET_Device& Device);

// Writes the whole list to the network file in Project_Folder, replacing it. Fails when the
// file could not be written (the old file then stays as it was).
TWrite_Result Save_PROFINET_Netword_Project(const TDevice_List& List_PROFINET_Device,
                                            const std::filesystem::path& Project_Folder);

// A device of the file that was not built: its GSDML copy is missing, does not decode, or is
// named with a folder part, or it comes after the devices the converter serves.
struct TLeft_Out_Device {
  std::string NameOfStation;
  std::string DeviceName;
  std::string GSDML_FileName;
  std::string Reason; // why it was left out
};

struct TNetwork_Load_Result {
  // Empty when the file was read (or does not exist); otherwise why it cannot be, naming the
  // element, and nothing was loaded.
  std::string Error;
  // Devices of the file left out of the list; a save would drop them.
  std::vector<TLeft_Out_Device> Left_Out;

  bool Ok() const { return Error.empty(); }
};

// Appends one device per usable device element of the network file in Project_Folder,
// building each from its GSDML copy and restoring the stored choices wherever the counts
// still match. Update-time texts use the given decimal separator.
TNetwork_Load_Result Load_PROFINET_Network_Project(const std::filesystem::path& Project_Folder,
                                                   TDevice_List& List_PROFINET_Device,
                                                   std::string_view Decimal_Separator = ".");

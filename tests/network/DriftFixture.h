// A configuration whose one device was built from the test device's 2024 description, and
// a catalog folder holding that file and a 2025 revision of it in which the input module is
// renamed and the output module's mode takes fewer values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "network/DeviceFromCatalog.h"
#include "network/NetworkFile.h"

namespace drift_test {

namespace fs = std::filesystem;

inline const fs::path Fixture =
    fs::path(VORLIX_TEST_DATA_DIR) / "network" / "GSDML-V2.4-Vorlix-TestDevice-20240101.xml";

inline std::string Read(const fs::path& File)
{
  std::ifstream In(File, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

inline std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
  for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
    Text.replace(At, From.size(), To);
  return Text;
}

inline TPROFINET_Slot& Slot_Numbered(TPROFINET_Device& Device, int32_t Number)
{
  for (auto& Slot : Device.SlotList)
    if (Slot->SlotNum == Number) return *Slot;
  throw std::runtime_error("no slot " + std::to_string(Number));
}

inline const TPROFINET_Module* Candidate(TPROFINET_Slot& Slot, const std::string& ID)
{
  for (const TPROFINET_Module* Module : Slot.ModulesList)
    if (Module->ID == ID) return Module;
  return nullptr;
}

// The device has an input module in slot 1 and the output module in slot 2 holding a mode
// value of 2.
struct TFixtureNetwork {
  TFixtureNetwork()
  {
    Catalog_Folder = Temp.Path / "catalog";
    Config = Temp.Path / "config";
    fs::create_directories(Config);
    fs::create_directories(Catalog_Folder);
    fs::copy_file(Fixture, Catalog_Folder / Fixture.filename());
    TDevice_List Devices;
    Devices.push_back(
        Device_From_Catalog(Catalog_Folder / Fixture.filename(), Config, "Test Head 1", "Heads", Devices, "."));
    TPROFINET_Device& Device = *Devices[0];
    Device.NameOfStation = "press-7";
    Device.IPAddress = "192.168.0.77";
    TPROFINET_Slot& Out = Slot_Numbered(Device, 2);
    Out.Select_Module(Candidate(Out, "MOD_OUT"));
    Out.SubSlotList[0].Mnemonic = "Press_Out";
    Out.SubSlotList[0].ParametersList[0].Parameters_List[0].Value = "2";
    EXPECT_TRUE(Save_PROFINET_Netword_Project(Devices, Config));
    // The newer revision: the input module is renamed and the mode takes fewer values.
    std::string Newer = Replaced(Read(Fixture), "\"MOD_IN\"", "\"MOD_IN_V2\"");
    Newer = Replaced(Newer, "AllowedValues=\"0..2\" ValueItemTarget", "AllowedValues=\"0..1\" ValueItemTarget");
    Temp.Write("catalog/GSDML-V2.4-Vorlix-TestDevice-20250101.xml", Newer);
  }

  TDevice_List Loaded()
  {
    TDevice_List Devices;
    EXPECT_TRUE(Load_PROFINET_Network_Project(Config, Devices).Ok());
    return Devices;
  }

  TTempFolder Temp;
  fs::path Catalog_Folder, Config;
};

} // namespace drift_test

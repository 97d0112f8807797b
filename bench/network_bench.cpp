// Cost of building configured devices: the network editor rebuilds every device of the
// configuration from its GSDML copy each time it opens, so building must stay well below
// the decode it follows. Build/<file> rebuilds the last access point of a file (usually the
// one with the most modules); Load/ten_devices reads a network file of ten such devices,
// decodes included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "gsdml/GSDML.h"
#include "network/NetworkFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path Shared = VORLIX_SHARED_GSDML_DIR;

std::unique_ptr<TPROFINET_Device> Device_Of(const fs::path& Folder, const std::string& Name)
{
  auto Document = std::make_unique<TGSDML>();
  if (!Document->Decode_GSDML((Folder / "").string(), Name)) return nullptr;
  const auto& Daps = Document->ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList;
  auto Device = std::make_unique<TPROFINET_Device>();
  Device->DeviceName = Document->GetString_ExternalTextList(Daps.back()->ModuleInfo->Name);
  Device->DeviceCategoryRef = Document->GetString_ExternalTextList(Daps.back()->ModuleInfo->CategoryRef);
  Device->SetGSDML(std::move(Document));
  Device->ReadInfoFromGSDML(".");
  return Device;
}

void Build(benchmark::State& State, const std::string& Name)
{
  const auto Device = Device_Of(Shared, Name);
  if (!Device) {
    State.SkipWithError("decode gave false");
    return;
  }
  for (auto _ : State) Device->ReadInfoFromGSDML(".");
  State.counters["slots"] = static_cast<double>(Device->SlotList.size());
  State.counters["modules"] = static_cast<double>(Device->Candidates->ModulesList.size());
}

void Load_Ten_Devices(benchmark::State& State)
{
  const fs::path Project = fs::temp_directory_path() / "vorlix-network-bench";
  fs::create_directories(Project / Gsdml_Folder_Name);
  const std::string Name = "GSDML-V2.43-LEUZE-FBPS648i-20240514.xml";
  fs::copy_file(Shared / Name, Project / Gsdml_Folder_Name / Name, fs::copy_options::overwrite_existing);
  TDevice_List List;
  for (int I = 0; I < 10; ++I) List.push_back(Device_Of(Project / Gsdml_Folder_Name, Name));
  Save_PROFINET_Netword_Project(List, Project);
  for (auto _ : State) {
    TDevice_List Loaded;
    benchmark::DoNotOptimize(Load_PROFINET_Network_Project(Project, Loaded));
  }
  fs::remove_all(Project);
}

const bool Registered = [] {
  std::error_code Error;
  for (const auto& Entry : fs::directory_iterator(Shared, Error)) {
    if (Entry.path().extension() != ".xml") continue;
    const std::string Name = Entry.path().filename().string();
    benchmark::RegisterBenchmark(("Build/" + Name).c_str(), Build, Name)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("Load/ten_devices", Load_Ten_Devices)->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace

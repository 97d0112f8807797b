/*
 * Finds configured devices whose description copy differs from the catalog. It loads the network
 * project of a configuration folder and the catalog, either the one given or the one next to the
 * PROJECTS folder. For each device Find_Description_Drift reports, Refresh_Device runs against the
 * catalog file's description, and its changes are rendered as report lines. The result prints as
 * text or JSON. The exit status is 0 when no device differs, 1 when any does, and 2 for a missing
 * folder or a project that cannot be loaded.
 */
#include "cli/DriftCommand.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "base/PathText.h"
#include "base/Workspace.h"
#include "catalog/LoadCatalog.h"
#include "network/DescriptionDrift.h"
#include "network/DescriptionRefresh.h"
#include "network/NetworkFile.h"
#include "text/LangTexts.h"

namespace {

constexpr int Json_Indent = 2;

// Fixed snake_case names for the JSON "kind" field, with "" for a value outside the listed kinds.
const char* Kind_Name(TRefresh_Change_Kind Kind)
{
  switch (Kind) {
  case TRefresh_Change_Kind::Update_Time_Not_Offered: return "update_time_not_offered";
  case TRefresh_Change_Kind::Answer_Time_Refused: return "answer_time_refused";
  case TRefresh_Change_Kind::Module_Gone: return "module_gone";
  case TRefresh_Change_Kind::Submodule_Gone: return "submodule_gone";
  case TRefresh_Change_Kind::Parameter_Changed: return "parameter_changed";
  case TRefresh_Change_Kind::Value_Does_Not_Fit: return "value_does_not_fit";
  case TRefresh_Change_Kind::Module_Offered: return "module_offered";
  }
  return "";
}

// Print_Json reads Lines[C] for each change C, so Lines must hold at least as many entries as
// Changes.
struct TDrifted {
  // The device's zero-based index in the loaded device list.
  size_t Position;
  const TPROFINET_Device* Device;
  TDescription_Drift Drift;
  std::vector<TRefresh_Change> Changes;
  std::vector<std::string> Lines;
};

// The catalog folder of the program that keeps the configuration folder in its PROJECTS folder.
std::filesystem::path Default_Catalog(const std::filesystem::path& Config)
{
  std::error_code Error;
  const std::filesystem::path Full = std::filesystem::absolute(Config, Error);
  // Example: "/w/PROJECTS/Plant" becomes "/w", then the fourth name in Workspace_Folder_Names is
  // appended. absolute() failing falls back to the path as given.
  return (Error ? Config : Full).lexically_normal().parent_path().parent_path() / Workspace_Folder_Names[3];
}

void Print_Text(const std::vector<TDrifted>& Drifted, const std::vector<std::string>& Texts)
{
  for (const TDrifted& D : Drifted) {
    std::cout << "Device " << D.Position << " \"" << D.Device->NameOfStation << "\" ("
              << Path_Text(D.Drift.Copy.filename()) << "): " << Drift_Mark_Text(D.Drift, Texts) << "\n";
    for (const std::string& Line : D.Lines) std::cout << "  " << Line << "\n";
  }
  // Printed only when no device differs, so text output is never empty.
  if (Drifted.empty()) std::cout << "no device description differs from the catalog\n";
}

void Print_Json(const std::vector<TDrifted>& Drifted)
{
  nlohmann::ordered_json Devices = nlohmann::ordered_json::array();
  for (const TDrifted& D : Drifted) {
    nlohmann::ordered_json Changes = nlohmann::ordered_json::array();
    for (size_t C = 0; C < D.Changes.size(); ++C) {
      const TRefresh_Change& Change = D.Changes[C];
      Changes.push_back({{"kind", Kind_Name(Change.Kind)},
                         {"slot", Change.SlotNum},
                         {"subslot", Change.SubslotNum},
                         {"name", Change.Name},
                         {"detail", Change.Detail},
                         {"text", D.Lines[C]}});
    }
    Devices.push_back({{"device", D.Position},
                       {"name_of_station", D.Device->NameOfStation},
                       {"copy", Path_Text(D.Drift.Copy.filename())},
                       {"catalog_file", Path_Text(D.Drift.Catalog_File)},
                       {"changes", std::move(Changes)}});
  }
  // "differing" repeats the device count ahead of the list.
  const nlohmann::ordered_json Document{{"differing", Devices.size()}, {"devices", std::move(Devices)}};
  std::cout << Document.dump(Json_Indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

} // namespace

int Run_Drift_Command(const TCliArgs& Args)
{
  TCliArgs Positional;
  bool Json = false;
  for (const std::string& Arg : Args) {
    if (Arg == "--json") {
      Json = true;
    } else {
      Positional.push_back(Arg);
    }
  }
  // One or two positional arguments are accepted, and --json may appear anywhere.
  if (Positional.empty() || Positional.size() > 2) {
    std::cerr << "Usage: vorlix-cli drift CONFIG_DIR [CATALOG_DIR] [--json]\n";
    return Exit_Usage;
  }
  const std::filesystem::path Config(Positional[0]);
  const std::filesystem::path Catalog_Folder =
      Positional.size() == 2 ? std::filesystem::path(Positional[1]) : Default_Catalog(Config);
  // Both folders are checked in order, and the first one missing is reported with Exit_Unreadable.
  for (const std::filesystem::path& Folder : {Config, Catalog_Folder}) {
    if (!std::filesystem::is_directory(Folder)) {
      std::cerr << "vorlix-cli drift: '" << Path_Text(Folder) << "' is not a folder\n";
      return Exit_Unreadable;
    }
  }
  TDevice_List Devices;
  const TNetwork_Load_Result Loaded = Load_PROFINET_Network_Project(Config, Devices);
  if (!Loaded.Ok()) {
    std::cerr << "vorlix-cli drift: " << Loaded.Error << "\n";
    return Exit_Unreadable;
  }
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Catalog_Folder);
  const std::vector<std::string>& Texts = Built_In_Texts();
  std::vector<TDrifted> Drifted;
  for (size_t P = 0; P < Devices.size(); ++P) {
    // Devices with no drift are skipped, so Position values in the output can have gaps.
    const std::optional<TDescription_Drift> Drift = Find_Description_Drift(*Devices[P], Catalog);
    if (!Drift) continue;
    TRefresh_Result Refresh = Refresh_Device(*Devices[P], Decode_Description(Drift->Catalog_File), Texts);
    std::vector<std::string> Lines = Refresh_Report_Lines(Refresh.Changes, Texts);
    // Device points into Devices, which outlives Drifted until the function returns.
    Drifted.push_back({P, Devices[P].get(), *Drift, std::move(Refresh.Changes), std::move(Lines)});
  }
  if (Json) {
    Print_Json(Drifted);
  } else {
    Print_Text(Drifted, Texts);
  }
  // Any differing device gives Exit_Failed, so a script can check a project against its catalog.
  return Drifted.empty() ? Exit_Ok : Exit_Failed;
}

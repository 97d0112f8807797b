// What the engineer waits for when a window opens, set against the bare parse (pugixml
// load_file, one thread) of the same files in the same run:
//   - the network editor's opening with ten devices of the largest shared file, before (every
//     device decodes its copy afresh, one after another) and after (copies decoded side by
//     side into the shared documents; a second opening reuses them);
//   - the module editor's opening on the largest device;
//   - the catalog load at 100, 1,000 and 3,000 generated files, cold (no index) and warm;
//   - the compile of ten devices of the largest file.
// Every figure is the best of a few runs, in milliseconds.
//
//   bench_opening [RUNS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "CatalogGenerator.h"
#include "base/ConfigurationFiles.h"
#include "catalog/CatalogIndex.h"
#include "catalog/LoadCatalog.h"
#include "gsdml/GSDML.h"
#include "gsdml/SharedDocuments.h"
#include "image/ImageCompiler.h"
#include "network/ModulesDefTables.h"
#include "network/NetworkFile.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t Devices = 10;
constexpr size_t Catalog_Counts[] = {100, 1000, 3000};

int Runs = 3;

double Best_Ms(const std::function<void()>& Work, const std::function<void()>& Before_Each = {})
{
  double Best = 1e300;
  for (int Run = 0; Run < Runs; ++Run) {
    if (Before_Each) Before_Each();
    const auto Start = std::chrono::steady_clock::now();
    Work();
    Best = std::min(Best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
  }
  return Best;
}

void Bare_Parse(const std::vector<fs::path>& Files)
{
  for (const fs::path& File : Files) {
    pugi::xml_document Document;
    if (!Document.load_file(File.c_str())) std::fprintf(stderr, "parse failed: %s\n", File.c_str());
  }
}

void Row(const char* What, double Ms, double Bare_Ms)
{
  std::printf("%-52s %10.1f %8.2fx\n", What, Ms, Ms / Bare_Ms);
}

struct TWork_Folder {
  TWork_Folder() : Path(fs::temp_directory_path() / ("vorlix-opening-bench-" + std::to_string(getpid())))
  {
    fs::create_directories(Path);
  }
  ~TWork_Folder()
  {
    std::error_code Error;
    fs::remove_all(Path, Error);
  }
  const fs::path Path;
};

fs::path Largest_File(const fs::path& Folder)
{
  fs::path Largest;
  uintmax_t Size = 0;
  for (const fs::path& File : Catalog_Source_Files(Folder)) {
    if (fs::file_size(File) > Size) {
      Size = fs::file_size(File);
      Largest = File;
    }
  }
  return Largest;
}

// A configuration of ten devices built from one copy of Source, with the access point that has
// the most modules (the last one); the devices are what the network editor would save.
void Make_Configuration(const fs::path& Project, const fs::path& Source)
{
  const fs::path Gsdml = Project / Gsdml_Folder_Name;
  fs::create_directories(Gsdml);
  fs::copy_file(Source, Gsdml / Source.filename(), fs::copy_options::overwrite_existing);
  TDevice_List List;
  for (size_t I = 0; I < Devices; ++I) {
    auto Document = std::make_unique<TGSDML>();
    Document->Decode_GSDML((Gsdml / "").string(), Source.filename().string());
    const auto& Dap = *Document->ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList.back();
    auto Device = std::make_unique<TPROFINET_Device>();
    Device->DeviceName = Document->GetString_ExternalTextList(Dap.ModuleInfo->Name);
    Device->DeviceCategoryRef = Document->GetString_ExternalTextList(Dap.ModuleInfo->CategoryRef);
    Device->SetGSDML(std::move(Document));
    Device->ReadInfoFromGSDML(".");
    Device->NameOfStation = "device-" + std::to_string(I);
    Device->IPAddress = "192.168.0." + std::to_string(10 + I);
    List.push_back(std::move(Device));
  }
  Save_PROFINET_Netword_Project(List, Project);
}

// The opening as it was: every device decodes its copy afresh, one after another.
void Load_Decoding_Each_Device(const fs::path& Project)
{
  TDevice_List List;
  const fs::path Gsdml = Project / Gsdml_Folder_Name;
  pugi::xml_document Network;
  Network.load_file((Project / Network_File_Name).c_str());
  for (pugi::xml_node Element : Network.first_child().child("Network").children("Device")) {
    auto Document = std::make_unique<TGSDML>();
    Document->Decode_GSDML((Gsdml / "").string(), Element.attribute("GSDML_FileName").value());
    auto Device = std::make_unique<TPROFINET_Device>();
    Device->DeviceName = Element.attribute("DeviceName").value();
    Device->DeviceCategoryRef = Element.attribute("DeviceCategoryRef").value();
    Device->SetGSDML(std::move(Document));
    Device->ReadInfoFromGSDML(".");
    List.push_back(std::move(Device));
  }
}

void Load_Network(const fs::path& Project)
{
  TDevice_List List;
  Load_PROFINET_Network_Project(Project, List);
  if (List.size() != Devices) std::fprintf(stderr, "network load gave %zu devices\n", List.size());
}

void Network_Rows(const fs::path& Work, const fs::path& Largest)
{
  const fs::path Project = Work / "project";
  Make_Configuration(Project, Largest);
  const std::vector<fs::path> Copies(Devices, Project / Gsdml_Folder_Name / Largest.filename());
  const double Bare = Best_Ms([&] { Bare_Parse(Copies); });
  const double Decode = Best_Ms([&] {
    for (const fs::path& Copy : Copies) {
      TGSDML Document;
      Document.Decode_GSDML(Copy);
    }
  });
  std::printf("\nTen devices of %s (%.1f MB)\n", Largest.filename().c_str(), fs::file_size(Largest) / 1e6);
  std::printf("%-52s %10s %9s\n", "", "ms", "/ parse");
  Row("bare parse of the ten copies (one thread)", Bare, Bare);
  Row("decode of the ten copies (one thread)", Decode, Bare);
  Row("network opening, before (a decode per device)", Best_Ms([&] { Load_Decoding_Each_Device(Project); }), Bare);
  Row("network opening, first", Best_Ms([&] { Load_Network(Project); }, Forget_Shared_GSDML), Bare);
  Load_Network(Project);
  Row("network opening, second (documents reused)", Best_Ms([&] { Load_Network(Project); }), Bare);

  TDevice_List List;
  Load_PROFINET_Network_Project(Project, List);
  TModules_Def_Tables Tables;
  Tables.Device = List.front().get();
  const double Modules = Best_Ms([&] {
    Tables.Prepare_Temp_Data();
    Tables.Compile_Def_Val_Table();
  });
  Row("module editor opening, largest device", Modules, Bare / Devices);

  TConfiguration_Image Image;
  // A compile that stops early would time nothing worth reporting.
  if (const TImage_Result Compiled = Compile_Image(Project, Image); !Compiled.Ok) {
    std::printf("compile stopped, no figure: %s\n", Compiled.Message.c_str());
    return;
  }
  const double Compile_Cold = Best_Ms([&] { Compile_Image(Project, Image); }, Forget_Shared_GSDML);
  const double Compile_Warm = Best_Ms([&] { Compile_Image(Project, Image); });
  Row("compile, documents decoded now", Compile_Cold, Bare);
  Row("compile, documents reused", Compile_Warm, Bare);
  std::printf("%-52s %10.2fx\n", "compile (decoded now) / decode of the ten copies", Compile_Cold / Decode);
}

void Catalog_Rows(const fs::path& Work)
{
  std::printf("\nCatalog load (every core; index in the work folder)\n");
  std::printf("%-10s %12s %12s %9s %12s %9s\n", "files", "parse ms", "cold ms", "/ parse", "warm ms", "/ parse");
  for (const size_t Count : Catalog_Counts) {
    const fs::path Folder = Work / ("catalog-" + std::to_string(Count));
    const TGeneratedCatalog Catalog = Generate_Catalog(VORLIX_SHARED_GSDML_DIR, Folder, Count);
    const fs::path Index = Work / ("index-" + std::to_string(Count) + ".json");
    const std::atomic<bool> Never{false};
    const double Bare = Best_Ms([&] { Bare_Parse(Catalog.Files); });
    const double Cold = Best_Ms(
        [&] {
          TPROFINET_Catalog Loaded;
          Load_Catalog(Loaded, Folder, Never, 0, {}, Index);
        },
        [&] { fs::remove(Index); });
    const double Warm = Best_Ms([&] {
      TPROFINET_Catalog Loaded;
      Load_Catalog(Loaded, Folder, Never, 0, {}, Index);
    });
    std::printf("%-10zu %12.1f %12.1f %8.2fx %12.1f %8.3fx\n", Count, Bare, Cold, Cold / Bare, Warm, Warm / Bare);
    fs::remove_all(Folder);
  }
}

} // namespace

int main(int Argc, char** Argv)
{
  if (Argc > 1) Runs = std::max(1, std::atoi(Argv[1]));
  const fs::path Shared = VORLIX_SHARED_GSDML_DIR;
  const fs::path Largest = Largest_File(Shared);
  if (Largest.empty()) {
    std::fprintf(stderr, "no GSDML files in %s\n", Shared.c_str());
    return 1;
  }
  const TWork_Folder Work;
  std::printf("best of %d runs, %u cores\n", Runs, std::thread::hardware_concurrency());
  Network_Rows(Work.Path, Largest);
  Catalog_Rows(Work.Path);
  return 0;
}

// What the engineer waits for when a window opens, set against the bare parse (pugixml
// load_file, one thread) of the same files in the same run, for each network of
// BenchNetworks.h (ten devices of the largest shared file; two of each of the five largest):
//   - the network's loading as the network editor opens: with a decode and a build per device
//     (as before the decoded documents were shared), the first opening and a second one that
//     reuses what the first decoded and built;
//   - the memory the first opening adds at its peak, measured in a process of its own, against
//     the bytes of the copies;
//   - the module editor's tables on the first device;
//   - the compile of the network, with the documents decoded now and reused;
// and the catalog load at 100, 1,000 and 3,000 generated files, cold (no index) and warm.
// Every time is the best of a few runs, in milliseconds. bench_windows times the windows.
//
//   bench_opening [RUNS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BenchNetworks.h"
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

void Row(const char* What, double Ms, double Bare_Ms)
{
  std::printf("%-52s %10.1f %8.2fx\n", What, Ms, Ms / Bare_Ms);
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

long Status_Kb(const char* Field)
{
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line))
    if (Line.starts_with(Field)) return std::atol(Line.c_str() + std::strlen(Field));
  return 0;
}

// Run in a process of its own: what the first opening adds to the resident memory at its peak,
// in kB.
int Print_Opening_Memory(const fs::path& Project)
{
  const long Before = Status_Kb("VmRSS:");
  TDevice_List List;
  Load_PROFINET_Network_Project(Project, List);
  std::printf("%ld\n", Status_Kb("VmHWM:") - Before);
  return 0;
}

double Opening_Memory_Mb(const fs::path& Project)
{
  const std::string Command =
      "'" + fs::read_symlink("/proc/self/exe").string() + "' --opening-memory '" + Project.string() + "'";
  FILE* Child = popen(Command.c_str(), "r");
  long Kb = 0;
  if (!Child || std::fscanf(Child, "%ld", &Kb) != 1) std::fprintf(stderr, "no memory figure\n");
  if (Child) pclose(Child);
  return Kb / 1024.0;
}

void Network_Rows(const fs::path& Work, const TBench_Network& Network)
{
  const fs::path Project = Work / "project";
  fs::remove_all(Project);
  Make_Configuration(Project, Network.Sources);
  const std::vector<fs::path> Copies = Device_Copies(Project, Network.Sources);
  const double Bare = Best_Ms([&] { Bare_Parse_Ms(Copies); });
  const double Decode = Best_Ms([&] {
    for (const fs::path& Copy : Copies) {
      TGSDML Document;
      Document.Decode_GSDML(Copy);
    }
  });
  const double Copies_Mb = Copy_Bytes(Project, Network.Sources) / 1048576.0;
  double Ten_Copies_Mb = 0;
  for (const fs::path& Copy : Copies) Ten_Copies_Mb += fs::file_size(Copy) / 1048576.0;
  std::printf("\n%s (%.1f MB in its copies, %.1f MB in one copy per device)\n", Network.Title.c_str(), Copies_Mb,
              Ten_Copies_Mb);
  std::printf("%-52s %10s %9s\n", "", "ms", "/ parse");
  Row("bare parse of the ten copies (one thread)", Bare, Bare);
  Row("decode of the ten copies (one thread)", Decode, Bare);
  Row("network opening, a decode per device", Best_Ms([&] { Load_Decoding_Each_Device(Project); }), Bare);
  Row("network opening, first", Best_Ms([&] { Load_Network(Project); }, Forget_Shared_GSDML), Bare);
  Load_Network(Project);
  Row("network opening, second (documents reused)", Best_Ms([&] { Load_Network(Project); }), Bare);
  Forget_Shared_GSDML();
  const double Memory_Mb = Opening_Memory_Mb(Project);
  std::printf("%-52s %8.1f MB\n", "memory the first opening adds at its peak", Memory_Mb);
  std::printf("%-52s %10.2fx\n", "  / bytes of the copies", Memory_Mb / Copies_Mb);
  std::printf("%-52s %10.2fx\n", "  / bytes of one copy per device", Memory_Mb / Ten_Copies_Mb);

  TDevice_List List;
  Load_PROFINET_Network_Project(Project, List);
  TModules_Def_Tables Tables;
  Tables.Device = List.front().get();
  const double Modules = Best_Ms([&] {
    Tables.Prepare_Temp_Data();
    Tables.Compile_Def_Val_Table();
  });
  Row("module editor tables, first device", Modules, Bare);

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
    const double Bare = Best_Ms([&] { Bare_Parse_Ms(Catalog.Files); });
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
  if (Argc == 3 && std::string(Argv[1]) == "--opening-memory") return Print_Opening_Memory(Argv[2]);
  if (Argc > 1) Runs = std::max(1, std::atoi(Argv[1]));
  const std::vector<TBench_Network> Networks = Bench_Networks(VORLIX_SHARED_GSDML_DIR);
  if (Networks.empty()) {
    std::fprintf(stderr, "too few GSDML files in %s\n", VORLIX_SHARED_GSDML_DIR);
    return 1;
  }
  const TWork_Folder Work("vorlix-opening-bench-");
  std::printf("best of %d runs, %u cores\n", Runs, std::thread::hardware_concurrency());
  for (const TBench_Network& Network : Networks) Network_Rows(Work.Path, Network);
  Catalog_Rows(Work.Path);
  return 0;
}

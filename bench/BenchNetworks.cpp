/*
 * Builds the two benchmark networks from the shared device descriptions and writes each one as a
 * configuration folder. Bench_Networks ranks the catalog files by size and picks which files each
 * network uses. Make_Configuration copies every source into the project's GSDML folder, decodes
 * the copy, builds a device from its last access point and saves one network file for the whole
 * list. Device_Copies and Copy_Bytes then read from those copies, so they must run after
 * Make_Configuration. TWork_Folder gives each process a temporary folder that is removed with its
 * contents, and Bare_Parse_Ms times plain pugixml loads as the baseline.
 */
#include "BenchNetworks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <pugixml.hpp>
#include <set>
#include <unistd.h>

#include "CatalogGenerator.h"
#include "base/ConfigurationFiles.h"
#include "gsdml/GSDML.h"
#include "network/NetworkFile.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t Devices = 10;
constexpr size_t Files_Of_The_Mixed_Network = 5;

} // namespace

std::vector<TBench_Network> Bench_Networks(const fs::path& Shared_Folder)
{
  std::vector<fs::path> Files = Catalog_Source_Files(Shared_Folder);
  // Both networks need at least five files, so a smaller folder yields no networks at all rather
  // than one.
  if (Files.size() < Files_Of_The_Mixed_Network) return {};
  // Largest first, so Files[0] is the biggest file and Files[0..4] are the five largest.
  std::sort(Files.begin(), Files.end(),
            [](const fs::path& A, const fs::path& B) { return fs::file_size(A) > fs::file_size(B); });
  // Ten entries naming the same path; Make_Configuration copies that file once and builds ten
  // devices from it.
  TBench_Network Largest{"ten devices of " + Files[0].filename().string(), std::vector<fs::path>(Devices, Files[0])};
  TBench_Network Mixed{"two devices of each of the five largest files", {}};
  // Each file is pushed twice in a row, giving the order A, A, B, B and so on over ten sources.
  for (size_t F = 0; F < Files_Of_The_Mixed_Network; ++F) {
    Mixed.Sources.push_back(Files[F]);
    Mixed.Sources.push_back(Files[F]);
  }
  return {Largest, Mixed};
}

void Make_Configuration(const fs::path& Project, const std::vector<fs::path>& Sources)
{
  const fs::path Gsdml = Project / Gsdml_Folder_Name;
  fs::create_directories(Gsdml);
  TDevice_List List;
  for (const fs::path& Source : Sources) {
    // Overwriting lets a file named twice, or one left by an earlier run, be copied again without
    // copy_file throwing.
    fs::copy_file(Source, Gsdml / Source.filename(), fs::copy_options::overwrite_existing);
    auto Document = std::make_unique<TGSDML>();
    // Appending an empty path gives the folder a trailing separator, and the file name is passed
    // separately.
    Document->Decode_GSDML((Gsdml / "").string(), Source.filename().string());
    const auto& Dap = *Document->ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList.back();
    auto Device = std::make_unique<TPROFINET_Device>();
    Device->DeviceName = Document->GetString_ExternalTextList(Dap.ModuleInfo->Name);
    Device->DeviceCategoryRef = Document->GetString_ExternalTextList(Dap.ModuleInfo->CategoryRef);
    Device->SetGSDML(std::move(Document));
    Device->ReadInfoFromGSDML(".");
    // List.size() before the push is this device's index, so station names and address endings
    // never repeat within one network.
    Device->NameOfStation = "device-" + std::to_string(List.size());
    Device->IPAddress = "192.168.0." + std::to_string(10 + List.size());
    List.push_back(std::move(Device));
  }
  // The network file is written once, after every device has been built.
  Save_PROFINET_Netword_Project(List, Project);
}

std::vector<fs::path> Device_Copies(const fs::path& Project, const std::vector<fs::path>& Sources)
{
  std::vector<fs::path> Copies;
  for (const fs::path& Source : Sources) Copies.push_back(Project / Gsdml_Folder_Name / Source.filename());
  return Copies;
}

std::uintmax_t Copy_Bytes(const fs::path& Project, const std::vector<fs::path>& Sources)
{
  std::uintmax_t Bytes = 0;
  // The set drops repeated sources: the mixed network names ten sources but sums only five files.
  for (const fs::path& Copy : std::set<fs::path>(Sources.begin(), Sources.end()))
    Bytes += fs::file_size(Project / Gsdml_Folder_Name / Copy.filename());
  return Bytes;
}

TWork_Folder::TWork_Folder(const std::string& Prefix)
    : Path(fs::temp_directory_path() / (Prefix + std::to_string(getpid())))
{
  fs::create_directories(Path);
}

TWork_Folder::~TWork_Folder()
{
  // The error_code overload keeps the destructor from throwing.
  std::error_code Error;
  fs::remove_all(Path, Error);
}

double Bare_Parse_Ms(const std::vector<fs::path>& Files)
{
  const auto Start = std::chrono::steady_clock::now();
  for (const fs::path& File : Files) {
    pugi::xml_document Document;
    // A failed load is reported but still counted in the elapsed time.
    if (!Document.load_file(File.c_str())) std::fprintf(stderr, "parse failed: %s\n", File.c_str());
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

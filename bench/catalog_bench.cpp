// Loading a catalog folder of real GSDML files, as the loader does at every program start:
// files and bytes per second, decoding on one thread and on every core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "catalog/LoadCatalog.h"

namespace {

// The shared GSDML files are read-only, which the loader passes over: it reads writable copies.
class TBenchCatalog {
public:
  TBenchCatalog()
  {
    std::random_device Seed;
    Folder = std::filesystem::temp_directory_path() / ("vorlix-bench-catalog-" + std::to_string(Seed()));
    std::filesystem::create_directories(Folder);
    std::error_code Error;
    for (const auto& Entry : std::filesystem::directory_iterator(VORLIX_SHARED_GSDML_DIR, Error)) {
      if (!Entry.is_regular_file() || !Is_Catalog_File_Name(Entry.path().filename().string())) continue;
      const std::filesystem::path Copy = Folder / Entry.path().filename();
      std::filesystem::copy_file(Entry.path(), Copy);
      std::filesystem::permissions(Copy, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
      ++Files;
      Bytes += static_cast<int64_t>(Entry.file_size());
    }
  }
  ~TBenchCatalog()
  {
    std::error_code Error;
    std::filesystem::remove_all(Folder, Error);
  }

  std::filesystem::path Folder;
  int64_t Files = 0;
  int64_t Bytes = 0;
};

const TBenchCatalog& Bench_Catalog()
{
  static const TBenchCatalog Catalog;
  return Catalog;
}

// Argument: decoding threads, 0 for every core.
void BM_Load_Catalog(benchmark::State& State)
{
  const TBenchCatalog& Source = Bench_Catalog();
  if (Source.Files == 0) {
    State.SkipWithError("no shared GSDML folder");
    return;
  }
  const std::atomic<bool> Never{false};
  for (auto _ : State) {
    TPROFINET_Catalog Catalog;
    Load_Catalog(Catalog, Source.Folder, Never, static_cast<unsigned>(State.range(0)));
    benchmark::DoNotOptimize(Catalog.MainFamily_list.data());
  }
  State.SetBytesProcessed(State.iterations() * Source.Bytes);
  State.counters["files/s"] =
      benchmark::Counter(static_cast<double>(Source.Files), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_Load_Catalog)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

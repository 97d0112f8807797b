// Cost of decoding a GSDML file against the cost of parsing it alone: the catalog loader
// decodes every file of the catalog folder at start, so decoding must add little to the
// parse. One pair of benchmarks per file of the shared set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "gsdml/GSDML.h"

namespace {

void Parse_Only(benchmark::State& State, const std::filesystem::path& File)
{
  for (auto _ : State) {
    pugi::xml_document Document;
    benchmark::DoNotOptimize(Document.load_file(File.c_str()));
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(std::filesystem::file_size(File)));
}

void Decode(benchmark::State& State, const std::filesystem::path& File)
{
  for (auto _ : State) {
    TGSDML GSDML;
    if (!GSDML.Decode_GSDML(File)) State.SkipWithError("decode gave false");
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(std::filesystem::file_size(File)));
}

// Registers the pairs before the benchmark library's main runs.
const bool Registered = [] {
  const std::filesystem::path Folder = VORLIX_SHARED_GSDML_DIR;
  std::error_code Error;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error)) {
    if (Entry.path().extension() != ".xml") continue;
    const std::string Name = Entry.path().filename().string();
    benchmark::RegisterBenchmark(("Parse/" + Name).c_str(), Parse_Only, Entry.path())->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Decode/" + Name).c_str(), Decode, Entry.path())->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

} // namespace

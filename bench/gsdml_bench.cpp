// Cost of decoding a GSDML file against the cost of parsing it alone: the catalog loader
// decodes every file of the catalog folder at start, so decoding must add little to the
// parse. Per file of the shared set: the parse alone (with the release of the parsed
// document), the parse followed by one walk that touches every element and attribute once
// (the least any reader of the whole document costs through the library's interface), and
// Decode_GSDML without the release of the tree it builds.
// Times are the thread's CPU time, so that other work on a busy machine does not count.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "gsdml/GSDML.h"

namespace {

// The catalog decodes file after file on threads that keep the memory they were given. By
// default the C library hands a large block (a big file's text, the parsed document) back to
// the system when it is freed, so every run would also time the kernel clearing fresh pages,
// for the parse and the decode alike, and how much of that a run pays changes with what ran
// before it. Keeping freed memory measures the steady state the catalog runs in.
constexpr int Largest_Heap_Block = 32 << 20;
constexpr int Never_Trim = 1 << 30;

const bool Kept_Freed_Memory = [] {
  mallopt(M_MMAP_THRESHOLD, Largest_Heap_Block);
  mallopt(M_TRIM_THRESHOLD, Never_Trim);
  return true;
}();

double Thread_Seconds()
{
  timespec Now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

void Parse_Only(benchmark::State& State, const std::filesystem::path& File)
{
  for (auto _ : State) {
    const double Start = Thread_Seconds();
    {
      pugi::xml_document Document;
      benchmark::DoNotOptimize(Document.load_file(File.c_str()));
    }
    State.SetIterationTime(Thread_Seconds() - Start);
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(std::filesystem::file_size(File)));
}

// Touches the name of every element and the name and text of every attribute below Node.
size_t Walk(pugi::xml_node Node)
{
  size_t Touched = 0;
  for (pugi::xml_attribute A = Node.first_attribute(); A; A = A.next_attribute())
    Touched += static_cast<size_t>(*A.name()) + static_cast<size_t>(*A.value());
  for (pugi::xml_node Child = Node.first_child(); Child; Child = Child.next_sibling()) {
    if (Child.type() == pugi::node_element) Touched += Walk(Child) + static_cast<size_t>(*Child.name());
  }
  return Touched;
}

void Parse_And_Walk(benchmark::State& State, const std::filesystem::path& File)
{
  for (auto _ : State) {
    const double Start = Thread_Seconds();
    {
      pugi::xml_document Document;
      Document.load_file(File.c_str());
      benchmark::DoNotOptimize(Walk(Document));
    }
    State.SetIterationTime(Thread_Seconds() - Start);
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(std::filesystem::file_size(File)));
}

void Decode(benchmark::State& State, const std::filesystem::path& File)
{
  for (auto _ : State) {
    auto GSDML = std::make_unique<TGSDML>();
    const double Start = Thread_Seconds();
    const bool Decoded = GSDML->Decode_GSDML(File);
    State.SetIterationTime(Thread_Seconds() - Start);
    if (!Decoded) State.SkipWithError("decode gave false");
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(std::filesystem::file_size(File)));
}

// What the network editor does for every module an access point accepts: find the module by
// its ID and show its name. Linear in the number of references, however many modules and
// texts the file has.
void Resolve_Useable_Modules(benchmark::State& State, const std::filesystem::path& File)
{
  TGSDML GSDML;
  if (!GSDML.Decode_GSDML(File)) {
    State.SkipWithError("decode gave false");
    return;
  }
  const TApplicationProcess& Process = *GSDML.ProfileBody->ApplicationProcess;
  int64_t References = 0;
  for (auto _ : State) {
    const double Start = Thread_Seconds();
    References = 0;
    for (const auto& Access_Point : Process.DeviceAccessPointList->DevAccPointItemList) {
      if (!Access_Point->UseableModules || !Process.ModuleList) continue;
      for (const auto& Reference : Access_Point->UseableModules->ModuleItemRefList) {
        const TModuleItem* Module = Process.ModuleList->Get_ModuleItem(Reference->ModuleItemTarget);
        if (Module) benchmark::DoNotOptimize(GSDML.GetString_ExternalTextList(Module->ModuleInfo->Name));
        ++References;
      }
    }
    State.SetIterationTime(Thread_Seconds() - Start);
  }
  State.counters["references"] = static_cast<double>(References);
}

// Registers the benchmarks of every file before the benchmark library's main runs.
const bool Registered = [] {
  const std::filesystem::path Folder = VORLIX_SHARED_GSDML_DIR;
  std::error_code Error;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error)) {
    if (Entry.path().extension() != ".xml") continue;
    const std::string Name = Entry.path().filename().string();
    const auto Register = [&](const std::string& Kind, void (*Run)(benchmark::State&, const std::filesystem::path&)) {
      benchmark::RegisterBenchmark((Kind + "/" + Name).c_str(), Run, Entry.path())
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    };
    Register("Parse", Parse_Only);
    Register("Walk", Parse_And_Walk);
    Register("Decode", Decode);
    Register("Resolve", Resolve_Useable_Modules);
  }
  return true;
}();

} // namespace

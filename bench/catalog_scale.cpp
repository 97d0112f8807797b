// Catalog loading at scale. For synthetic catalogs of N files it sets the time one thread needs
// only to parse the files against the wall time and peak memory of `vorlix-cli catalog` loading
// them, which decodes on every core and keeps what it decodes.
//
//   bench_catalog_scale VORLIX_CLI [N ...]        prints one table row per N
//   bench_catalog_scale --generate N FOLDER       writes a synthetic catalog and keeps it
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "CatalogGenerator.h"

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace {

// Used only when no count is given after the program path.
constexpr std::size_t Default_Counts[] = {100, 1000, 3000};
constexpr int Catalog_Runs = 3;
constexpr double Bytes_Per_MiB = 1024.0 * 1024.0;
// Linux counts ru_maxrss in KiB.
constexpr double Bytes_Per_Rss_Unit = 1024.0;
constexpr double Nanoseconds_Per_Second = 1e9;
constexpr double Microseconds_Per_Second = 1e6;
// 64 KiB per read while warming the cache.
constexpr std::size_t Warm_Buffer_Bytes = 1 << 16;
constexpr std::string_view Generate_Option = "--generate";

using std::filesystem::path;

// Removes the work folder when the program ends, normally or by an error.
class TWorkFolder {
public:
  // The process id in the name keeps concurrent benchmark runs from sharing one work folder.
  TWorkFolder() : Path(std::filesystem::temp_directory_path() / ("vorlix-catalog-scale-" + std::to_string(getpid())))
  {
    std::filesystem::create_directories(Path);
  }
  ~TWorkFolder()
  {
    std::error_code Error;
    // The error_code overload keeps the destructor from throwing, including while an exception is
    // unwinding out of main.
    std::filesystem::remove_all(Path, Error);
  }
  TWorkFolder(const TWorkFolder&) = delete;
  TWorkFolder& operator=(const TWorkFolder&) = delete;

  const path Path;
};

// Measurements of one child run; Measure reuses it to hold the best values across runs.
struct TChildRun {
  double Wall_Seconds = 0;
  double Cpu_Seconds = 0;
  // In the kernel's ru_maxrss unit, which Bytes_Per_Rss_Unit converts to bytes.
  long Max_Rss = 0;
  // -1 when the child did not exit normally, for example when a signal killed it.
  int Exit_Code = 0;
};

double Seconds(const timeval& Time)
{
  return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) / Microseconds_Per_Second;
}

double Thread_Cpu_Seconds()
{
  timespec Now{};
  // The per-thread CPU clock leaves out other threads and time spent blocked, so only parsing work
  // counts.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) / Nanoseconds_Per_Second;
}

// Reads every file once and discards the data, so the first parse and the first child run both
// find the files in the page cache.
void Warm_Page_Cache(const std::vector<path>& Files)
{
  std::vector<char> Buffer(Warm_Buffer_Bytes);
  for (const path& File : Files) {
    std::ifstream In(File, std::ios::binary);
    // The empty body is intended: reading continues until a short read or end of file stops the
    // loop.
    while (In.read(Buffer.data(), static_cast<std::streamsize>(Buffer.size()))) {
    }
  }
}

// CPU time of this one thread parsing every file with pugixml's defaults, documents freed included.
double Parse_Seconds(const std::vector<path>& Files)
{
  const double Start = Thread_Cpu_Seconds();
  for (const path& File : Files) {
    pugi::xml_document Document;
    const pugi::xml_parse_result Result = Document.load_file(File.c_str());
    // One failed parse aborts the whole measurement; main catches it and exits with 1.
    if (!Result) throw std::runtime_error(File.string() + ": " + Result.description());
  }
  return Thread_Cpu_Seconds() - Start;
}

TChildRun Run_Catalog(const std::string& Cli, const path& Folder)
{
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  // Child output goes to /dev/null so it does not mix into the table; its stderr still reaches the
  // terminal.
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The argument vector needs writable char pointers, so the strings are copied into locals that
  // live through the spawn.
  std::string Program = Cli, Command = "catalog", Folder_Text = Folder.string();
  char* Arguments[] = {Program.data(), Command.data(), Folder_Text.data(), nullptr};

  // The clock starts before the spawn, so wall time includes starting the process.
  const auto Start = std::chrono::steady_clock::now();
  pid_t Child = 0;
  // posix_spawn returns its error number instead of setting errno, hence strerror(Error).
  const int Error = posix_spawn(&Child, Cli.c_str(), &Actions, nullptr, Arguments, environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Error != 0) throw std::runtime_error("cannot start " + Cli + ": " + std::strerror(Error));
  int Status = 0;
  rusage Usage{};
  // wait4 reaps the child and also fills in that child's own resource usage.
  if (wait4(Child, &Status, 0, &Usage) != Child) throw std::runtime_error("lost the child " + Cli);
  const std::chrono::duration<double> Wall = std::chrono::steady_clock::now() - Start;
  // User plus system time covers every thread of the child.
  return {Wall.count(), Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime), Usage.ru_maxrss,
          WIFEXITED(Status) ? WEXITSTATUS(Status) : -1};
}

void Print_Header()
{
  // hardware_concurrency can report 0 when the core count is unknown.
  std::printf("cores: %u (the catalog decodes on each)\n", std::thread::hardware_concurrency());
  std::printf("parse-sum: CPU time of one thread parsing every file with pugixml (load_file, default options),\n"
              "least of %d passes, one before each catalog run\n",
              Catalog_Runs);
  std::printf("catalog wall: best of %d runs of `vorlix-cli catalog`; catalog CPU: user+system time, least of those\n"
              "runs, a check on a busy machine; peak RSS: largest of those runs\n\n",
              Catalog_Runs);
  // The column widths match the row format printed in Measure.
  std::printf("%7s %10s %12s %15s %11s %14s %13s %15s\n", "files", "file MiB", "parse-sum s", "catalog wall s",
              "wall/parse", "catalog CPU s", "peak RSS MiB", "RSS/file bytes");
}

void Measure(const std::string& Cli, const path& Work, std::size_t Count)
{
  // Each count gets its own subfolder under the work folder.
  const path Folder = Work / ("catalog-" + std::to_string(Count));
  const TGeneratedCatalog Catalog = Generate_Catalog(VORLIX_SHARED_GSDML_DIR, Folder, Count);
  Warm_Page_Cache(Catalog.Files);

  // A busy machine only ever makes a run slower, so both sides take their best run; taking
  // them in turn lets a change in the machine's speed touch both alike.
  double Parse = 0;
  TChildRun Best;
  for (int Run = 0; Run < Catalog_Runs; ++Run) {
    const double This_Parse = Parse_Seconds(Catalog.Files);
    // Run 0 seeds the minimum; later passes can only lower it.
    if (Run == 0 || This_Parse < Parse) Parse = This_Parse;
    const TChildRun This = Run_Catalog(Cli, Folder);
    // A nonzero exit is reported, but the run still counts toward the best values.
    if (This.Exit_Code != 0)
      std::cerr << "vorlix-cli catalog exited with " << This.Exit_Code << " on " << Count
                << " files (refused files?)\n";
    if (Run == 0 || This.Wall_Seconds < Best.Wall_Seconds) Best.Wall_Seconds = This.Wall_Seconds;
    if (Run == 0 || This.Cpu_Seconds < Best.Cpu_Seconds) Best.Cpu_Seconds = This.Cpu_Seconds;
    // Best.Max_Rss starts at 0, so this keeps the largest peak of all runs, not the best one.
    Best.Max_Rss = std::max(Best.Max_Rss, This.Max_Rss);
  }
  // Frees the disk space before the next, usually larger, count is generated.
  std::filesystem::remove_all(Folder);

  const double Bytes = static_cast<double>(Catalog.Bytes);
  // KiB to bytes: 51200 KiB becomes 52428800 bytes, which prints as 50.0 MiB.
  const double Rss_Bytes = static_cast<double>(Best.Max_Rss) * Bytes_Per_Rss_Unit;
  std::printf("%7zu %10.1f %12.3f %15.3f %11.2f %14.3f %13.1f %15.2f\n", Catalog.Files.size(), Bytes / Bytes_Per_MiB,
              Parse, Best.Wall_Seconds, Best.Wall_Seconds / Parse, Best.Cpu_Seconds, Rss_Bytes / Bytes_Per_MiB,
              Rss_Bytes / Bytes);
  // Flushing after each row shows results while larger counts are still running, even when stdout
  // is a pipe.
  std::fflush(stdout);
}

std::size_t Count_Argument(const char* Text)
{
  std::size_t Used = 0;
  // stoul throws invalid_argument when there are no digits, which leads to the usage text. For a
  // value too large it throws out_of_range, which main reports as an error with exit code 1.
  const unsigned long Count = std::stoul(Text, &Used);
  // Requiring every character to be used rejects "12x", and a count of zero is refused as well.
  if (Used != std::strlen(Text) || Count == 0) throw std::invalid_argument(Text);
  return Count;
}

int Usage()
{
  std::cerr << "Usage: bench_catalog_scale VORLIX_CLI [N ...]\n"
               "       bench_catalog_scale --generate N FOLDER\n";
  // Exit code 2 marks a usage error, apart from the 1 used for runtime failures.
  return 2;
}

} // namespace

int main(int Argc, char** Argv)
{
  if (Argc < 2) return Usage();
  try {
    if (Argv[1] == Generate_Option) {
      if (Argc != 4) return Usage();
      // The folder named on the command line is kept; no work folder is involved.
      const TGeneratedCatalog Catalog = Generate_Catalog(VORLIX_SHARED_GSDML_DIR, Argv[3], Count_Argument(Argv[2]));
      std::cout << Catalog.Files.size() << " files, " << Catalog.Bytes << " bytes in " << Argv[3] << "\n";
      return 0;
    }
    std::vector<std::size_t> Counts(std::begin(Default_Counts), std::end(Default_Counts));
    // Any count given on the command line replaces all the defaults.
    if (Argc > 2) Counts.clear();
    for (int I = 2; I < Argc; ++I) Counts.push_back(Count_Argument(Argv[I]));

    // Declared inside try, so its destructor removes the folder before a catch handler runs.
    const TWorkFolder Work;
    Print_Header();
    for (const std::size_t Count : Counts) Measure(Argv[1], Work.Path, Count);
  } catch (const std::invalid_argument&) {
    return Usage();
  } catch (const std::exception& Error) {
    std::cerr << "bench_catalog_scale: " << Error.what() << "\n";
    return 1;
  }
  return 0;
}

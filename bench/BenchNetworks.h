// The networks the opening benchmarks measure, built from the shared device descriptions: ten
// devices of the largest file, and two devices of each of the five largest files (the two
// rack descriptions and three others). Each device takes the access point with the most
// modules, the last one of its file, as the network editor would save it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TBench_Network {
  std::string Title;
  // The description of each device, in network order; a file named twice is copied once.
  std::vector<std::filesystem::path> Sources;
};

// Empty when the folder holds fewer than five description files.
std::vector<TBench_Network> Bench_Networks(const std::filesystem::path& Shared_Folder);

// Writes the configuration folder Project: the copies in its GSDML folder and the network file.
void Make_Configuration(const std::filesystem::path& Project, const std::vector<std::filesystem::path>& Sources);

// The configuration's copies, one per device (the same copy for devices of one file): what the
// bare parse of "the ten copies" reads.
std::vector<std::filesystem::path> Device_Copies(const std::filesystem::path& Project,
                                                 const std::vector<std::filesystem::path>& Sources);

// The bytes of the distinct copies, what a decoded network holds in memory at least once.
std::uintmax_t Copy_Bytes(const std::filesystem::path& Project, const std::vector<std::filesystem::path>& Sources);

// A folder of its own under the temporary folder, removed with everything in it at the end.
struct TWork_Folder {
  explicit TWork_Folder(const std::string& Prefix);
  ~TWork_Folder();
  TWork_Folder(const TWork_Folder&) = delete;
  TWork_Folder& operator=(const TWork_Folder&) = delete;
  const std::filesystem::path Path;
};

// Milliseconds of pugixml's load_file of each file in turn, on one thread: the bare parse.
double Bare_Parse_Ms(const std::vector<std::filesystem::path>& Files);

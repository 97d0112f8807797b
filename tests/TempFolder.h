// A folder of its own for one test, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TTempFolder {
public:
  TTempFolder()
  {
    std::random_device Seed;
    Path = std::filesystem::temp_directory_path() / ("vorlix-test-" + std::to_string(Seed()) + std::to_string(Seed()));
    std::filesystem::create_directories(Path);
  }
  ~TTempFolder()
  {
    std::error_code Ec;
    std::filesystem::remove_all(Path, Ec);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // Writes Content (bytes as given) to Name inside the folder and returns its path.
  std::filesystem::path Write(const std::string& Name, const std::string& Content) const
  {
    const std::filesystem::path File = Path / Name;
    std::filesystem::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Content;
    return File;
  }

  std::filesystem::path Path;
};

inline std::string Read_File(const std::filesystem::path& File)
{
  std::ifstream In(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

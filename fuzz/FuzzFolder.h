// A scratch folder for one fuzzing process: the readers under test take paths, so each input
// is written to a file first. The folder lies in /dev/shm when there is one, where the syncs
// of the atomic writes cost nothing, and goes when the process ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class TFuzz_Folder {
public:
  TFuzz_Folder()
  {
    std::error_code Error;
    const std::filesystem::path Shared_Memory = "/dev/shm";
    const std::filesystem::path Parent =
        std::filesystem::is_directory(Shared_Memory, Error) ? Shared_Memory : std::filesystem::temp_directory_path();
    std::string Pattern = (Parent / "vorlix-fuzz-XXXXXX").string();
    if (!mkdtemp(Pattern.data())) std::abort();
    Path = Pattern;
  }
  ~TFuzz_Folder()
  {
    std::error_code Error;
    std::filesystem::remove_all(Path, Error);
  }
  TFuzz_Folder(const TFuzz_Folder&) = delete;
  TFuzz_Folder& operator=(const TFuzz_Folder&) = delete;

  // Replaces Name (a path inside the folder) with Bytes and returns its full path.
  std::filesystem::path Write(const std::string& Name, std::string_view Bytes) const
  {
    const std::filesystem::path File = Path / Name;
    std::filesystem::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary | std::ios::trunc)
        .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return File;
  }
  // Copies a file of the test data into the folder under Name.
  void Copy_Test_Data(const std::string& Relative, const std::string& Name) const
  {
    std::filesystem::create_directories((Path / Name).parent_path());
    std::filesystem::copy_file(std::filesystem::path(VORLIX_TEST_DATA_DIR) / Relative, Path / Name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path Path;
};

inline std::string_view Bytes_Of(const uint8_t* Data, size_t Size)
{
  return {reinterpret_cast<const char*>(Data), Size};
}

// A broken promise of the code under test: libFuzzer keeps the input that caused it.
inline void Fuzz_Check(bool Holds)
{
  if (!Holds) std::abort();
}

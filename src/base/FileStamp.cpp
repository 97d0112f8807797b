/*
 * Reads a file's size, times, inode and device through stat into one stamp.
 */
#include "base/FileStamp.h"

#include <sys/stat.h>

namespace {

int64_t Nanoseconds(const timespec& Time)
{
  // Joins seconds and nanoseconds into one count: 2 s and 5 ns give 2000000005.
  return int64_t(Time.tv_sec) * 1'000'000'000 + Time.tv_nsec;
}

} // namespace

std::optional<TFile_Stamp> File_Stamp(const std::filesystem::path& File)
{
  struct stat Status {};
  if (::stat(File.c_str(), &Status) != 0) return std::nullopt;
  return TFile_Stamp{uintmax_t(Status.st_size), Nanoseconds(Status.st_mtim), Nanoseconds(Status.st_ctim),
                     uintmax_t(Status.st_ino), uintmax_t(Status.st_dev)};
}

// What tells one state of a file from another without reading it: a file replaced, rewritten
// or touched gets another stamp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct TFile_Stamp {
  uintmax_t Size = 0;
  int64_t Modified_Ns = 0;
  int64_t Changed_Ns = 0; // changes with every write, even one that puts the modification time back
  uintmax_t Inode = 0;
  uintmax_t Device = 0;

  bool operator==(const TFile_Stamp&) const = default;
};

// The stamp of File, following links; none when it cannot be read.
std::optional<TFile_Stamp> File_Stamp(const std::filesystem::path& File);

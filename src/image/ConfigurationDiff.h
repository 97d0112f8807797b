// What differs between two configurations, or two bank files: the edits an engineer made
// (converter parameters, devices, slots, subslots, records and values, read from the files)
// and what the converter will see of them (the bank items of both compiles that differ, named
// as the dump names them). Nothing is written: both configurations are compiled in memory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "image/BankItems.h"

struct TDiff_Line {
  std::string Part;               // "ParGen.xml", "network", "bank1" or "bank2"
  std::string Name;               // what differs, e.g. device "io1" slot 3 subslot 1 record 128 "Gain" Value
  std::optional<std::string> Old; // absent when the item was added
  std::optional<std::string> New; // absent when the item was removed
};

struct TDiff_Result {
  bool Ok = true;
  std::string Error; // which input could not be read or compiled, and why
  std::vector<TDiff_Line> Lines;
};

// Items paired by name (the k-th item of a name with the k-th of the same name in the other
// list), in B's order, then the items only A has.
std::vector<TDiff_Line> Diff_Bank_Items(const TBank_Items& A, const TBank_Items& B, const std::string& Part);

TDiff_Result Diff_Configurations(const std::filesystem::path& A, const std::filesystem::path& B);

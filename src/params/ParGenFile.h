// "ParGen.xml", the communication parameters of one configuration. The file holds the root
// element Par_Gen with its 18 elements in a fixed order, followed at top level by the comment
// "SW_VERSION = 1.000"; the window and the image compiler both read it.
#pragma once

#include <filesystem>
#include <string>

#include "base/AtomicWrite.h"
#include "params/ParGenSet.h"

enum class TParGen_File_State { Missing, Loaded, Unreadable };

struct TParGen_Load_Result {
  TParGen_File_State State = TParGen_File_State::Missing;
  std::string Reason; // why an unreadable file was refused
};

// Fills Set from the file, read as the image compiler reads it (ParGenDocument.h). Every
// value the file lacks keeps its default; a missing or unreadable file gives all defaults,
// and an unreadable one (not well-formed, or without any element) says why.
TParGen_Load_Result Load_ParGen(const std::filesystem::path& File, TParGen_Set& Set);

// Replaces the file with the 18 values of Set. An existing file that is not well-formed is
// first copied beside it with Unreadable_Suffix. Fails, leaving the file as it was, when the
// copy or the write fails.
TWrite_Result Save_ParGen(const std::filesystem::path& File, const TParGen_Set& Set);

// Reading a whole file into memory. The standard streams throw from deep inside when the
// operating system refuses a read (a folder opened as a file, an I/O error), and a FIFO
// blocks its reader; this reader refuses everything but a regular file and reports any
// failure as a result instead.
#pragma once

#include <filesystem>
#include <string>

// Why a folder, a device or a FIFO is not read.
inline constexpr const char* Not_Regular_File_Text = "not a regular file";

// Reads File into Content. False, with Error saying why, when File is not a regular file or
// cannot be read to its end; Content is then empty.
bool Read_Whole_File(const std::filesystem::path& File, std::string& Content, std::string& Error);

// True when both files can be read and hold the same bytes. Files of different sizes are not
// read; the answer for a pair is kept while neither file's stamp (FileStamp.h) changes, once
// both files have stood unchanged for a moment.
bool Same_File_Content(const std::filesystem::path& A, const std::filesystem::path& B);

// Every file this program writes goes through here: the content lands in a temporary file
// in the target's folder, which is then renamed over the target, so a crash or a full disk
// never leaves a truncated configuration behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

// The outcome of a write. A failed one carries the reason the system gave for it, such as
// "No space left on device", for the message that names the file.
struct TWrite_Result {
  bool Ok = true;
  std::string Reason;
  explicit operator bool() const { return Ok; }
};

// Detail, the file a message names, followed by the reason Failed gives.
std::string With_Reason(const std::string& Detail, const TWrite_Result& Failed);

// A temporary a killed write left beside the target is removed at the next write of it.
// Fails when the file could not be written; the old file is then left as it was.
TWrite_Result Write_File_Atomically(const std::filesystem::path& Target, std::string_view Content);

// Files that belong together: every content is written and synced before any target is
// replaced, and when a replacement or the sync of the folder fails, the targets already
// replaced get their old files back. After a failure all of the old files are in
// place; after a success all of the new files are, synced to the disk with their folder.
struct TFile_Content {
  std::filesystem::path Target;
  std::string_view Content;
  // Configuration files are ordinary user files; a copy of a file the user gave keeps its mode.
  std::filesystem::perms Mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                std::filesystem::perms::group_read | std::filesystem::perms::others_read;
};
TWrite_Result Write_Files_Atomically(const std::vector<TFile_Content>& Files);

// The operating-system calls an atomic write makes, one member each. Tests replace a member
// to make one step fail and check that the files before stay as they were.
struct TAtomic_Write_Calls {
  std::function<ssize_t(int Fd, const void* Data, size_t Size)> Write;
  // A written temporary file, and each target folder once its files are renamed.
  std::function<int(int Fd)> Sync;
  std::function<int(const char* From, const char* To)> Rename;
  // Keeps an old file under a second name until the new one stands; where the file system
  // has no hard links, a copy is written instead.
  std::function<int(const char* Existing, const char* New_Name)> Link;
  // The steps of a folder written whole (FolderSwap.h): the new folder made from an mkdtemp
  // template, the two folders exchanged in one step, and a folder removed with its content.
  std::function<char*(char* Template)> Make_Folder;
  std::function<int(const char* From, const char* To)> Exchange;
  std::function<int(const char* Folder)> Remove_Folder;
};
// The calls every atomic write uses; they start as the system's own.
TAtomic_Write_Calls& Atomic_Write_Calls();
TAtomic_Write_Calls System_Atomic_Write_Calls();

// Writes all of Content to Fd and syncs it, through the calls above.
TWrite_Result Write_And_Sync(int Fd, std::string_view Content);

// The reason the system gave for the failed call that set Error.
TWrite_Result Write_Failure(int Error);

// A file that could not be read is kept under this extra extension before a save replaces it.
inline constexpr const char* Unreadable_Suffix = ".unreadable";

// Keeps a copy of File beside it as File + Unreadable_Suffix, written like every other file, so a
// save after a failed load does not lose what the user had. Fails when File is not a regular
// file or the copy could not be written.
TWrite_Result Keep_Unreadable_File(const std::filesystem::path& File);

// Saves an XML document as this program writes all its XML files: UTF-8, no declaration,
// one element a line indented by two blanks.
TWrite_Result Save_Xml_Atomically(const pugi::xml_document& Document, const std::filesystem::path& Target);
// The bytes Save_Xml_Atomically writes for Document.
std::string Xml_File_Text(const pugi::xml_document& Document);

#include "base/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "base/FileContent.h"

TAtomic_Write_Calls System_Atomic_Write_Calls()
{
  return {::write, ::fsync, ::rename, ::link};
}

TAtomic_Write_Calls& Atomic_Write_Calls()
{
  static TAtomic_Write_Calls Calls = System_Atomic_Write_Calls();
  return Calls;
}

namespace {

// Where a target's old file waits, while the new files are put in place, until all of them
// stand. A name left by an interrupted write is simply reused.
std::filesystem::path Previous_Path(const std::filesystem::path& Target)
{
  return Target.parent_path() / ("." + Target.filename().string() + ".previous");
}

// Writes Content to a new temporary file beside Target with the given mode and returns its
// path, or an empty path when it could not be written completely.
std::string Write_Temporary(const std::filesystem::path& Target, std::string_view Content, std::filesystem::perms Mode)
{
  std::string Temp = (Target.parent_path() / ("." + Target.filename().string() + ".XXXXXX")).string();
  const int Fd = mkstemp(Temp.data());
  if (Fd < 0) return {};
  // mkstemp creates 0600; the descriptor stays writable whatever mode the file gets.
  fchmod(Fd, static_cast<mode_t>(Mode));
  const char* Data = Content.data();
  size_t Left = Content.size();
  bool Ok = true;
  while (Left > 0) {
    const ssize_t Written = Atomic_Write_Calls().Write(Fd, Data, Left);
    if (Written < 0) {
      if (errno == EINTR) continue;
      Ok = false;
      break;
    }
    Data += Written;
    Left -= static_cast<size_t>(Written);
  }
  if (Ok && Atomic_Write_Calls().Sync(Fd) != 0) Ok = false;
  if (close(Fd) != 0) Ok = false;
  if (!Ok) {
    std::remove(Temp.c_str());
    return {};
  }
  return Temp;
}

// Keeps the file at Target, if there is one, under its previous name: a second hard link, or
// on a file system without them a copy written like any other file. False when a file is
// there and cannot be kept.
bool Keep_Previous(const std::filesystem::path& Target, bool& Existed)
{
  struct stat Status {};
  Existed = lstat(Target.c_str(), &Status) == 0;
  if (!Existed) return errno == ENOENT;
  const std::filesystem::path Previous = Previous_Path(Target);
  std::remove(Previous.c_str());
  if (Atomic_Write_Calls().Link(Target.c_str(), Previous.c_str()) == 0) return true;
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(Target, Content, Error)) return false;
  const std::string Temp = Write_Temporary(
      Previous, Content, static_cast<std::filesystem::perms>(Status.st_mode) & std::filesystem::perms::mask);
  if (Temp.empty()) return false;
  if (Atomic_Write_Calls().Rename(Temp.c_str(), Previous.c_str()) == 0) return true;
  std::remove(Temp.c_str());
  return false;
}

// Puts back what stood at Target before the write: its kept file, or nothing.
void Put_Back(const std::filesystem::path& Target, bool Existed)
{
  if (Existed) {
    Atomic_Write_Calls().Rename(Previous_Path(Target).c_str(), Target.c_str());
  } else {
    std::remove(Target.c_str());
  }
}

// A rename is on the disk only once its folder is synced. A file system that cannot sync a
// folder (EINVAL) keeps its renames as it can, which is no failure of the write.
bool Sync_Folders(const std::vector<TFile_Content>& Files)
{
  std::set<std::filesystem::path> Folders;
  for (const TFile_Content& File : Files) Folders.insert(File.Target.parent_path());
  bool Ok = true;
  for (const std::filesystem::path& Folder : Folders) {
    const int Fd = open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) {
      Ok = false;
      continue;
    }
    if (Atomic_Write_Calls().Sync(Fd) != 0 && errno != EINVAL) Ok = false;
    close(Fd);
  }
  return Ok;
}

} // namespace

bool Write_File_Atomically(const std::filesystem::path& Target, std::string_view Content)
{
  return Write_Files_Atomically({{Target, Content}});
}

bool Write_Files_Atomically(const std::vector<TFile_Content>& Files)
{
  const size_t Count = Files.size();
  std::vector<std::string> Temps;
  const auto Remove_Temps = [&Temps] {
    for (const std::string& Temp : Temps) {
      if (!Temp.empty()) std::remove(Temp.c_str());
    }
  };
  for (const TFile_Content& File : Files) {
    std::string Temp = Write_Temporary(File.Target, File.Content, File.Mode);
    if (Temp.empty()) {
      Remove_Temps();
      return false;
    }
    Temps.push_back(std::move(Temp));
  }

  // The old files stay reachable until every new one stands, so any failure below can put
  // all of them back.
  std::vector<char> Existed(Count, 0);
  size_t Kept = 0;
  bool Ok = true;
  for (; Ok && Kept < Count; ++Kept) {
    bool Was_There = false;
    Ok = Keep_Previous(Files[Kept].Target, Was_There);
    Existed[Kept] = Was_There;
  }
  size_t Renamed = 0;
  for (; Ok && Renamed < Count; ++Renamed) {
    if (Atomic_Write_Calls().Rename(Temps[Renamed].c_str(), Files[Renamed].Target.c_str()) != 0) {
      Ok = false;
      break;
    }
    Temps[Renamed].clear();
  }
  if (Ok) Ok = Sync_Folders(Files);
  if (!Ok) {
    for (size_t I = Renamed; I-- > 0;) Put_Back(Files[I].Target, Existed[I]);
    if (Renamed > 0) Sync_Folders(Files);
  }
  Remove_Temps();
  for (size_t I = 0; I < Kept; ++I) {
    if (Existed[I]) std::remove(Previous_Path(Files[I].Target).c_str());
  }
  return Ok;
}

std::string Xml_File_Text(const pugi::xml_document& Document)
{
  std::ostringstream Out;
  Document.save(Out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return Out.str();
}

bool Save_Xml_Atomically(const pugi::xml_document& Document, const std::filesystem::path& Target)
{
  return Write_File_Atomically(Target, Xml_File_Text(Document));
}

bool Keep_Unreadable_File(const std::filesystem::path& File)
{
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(File, Content, Error)) return false;
  std::filesystem::path Kept = File;
  Kept += Unreadable_Suffix;
  return Write_File_Atomically(Kept, Content);
}

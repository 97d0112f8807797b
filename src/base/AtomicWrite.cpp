#include "base/AtomicWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "base/FileContent.h"
#include "base/TemporaryFiles.h"

namespace {

int Exchange_Paths(const char* From, const char* To)
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 28)
  return renameat2(AT_FDCWD, From, AT_FDCWD, To, RENAME_EXCHANGE);
#else
  // Older C libraries lack the wrapper; the kernel call is the same.
  constexpr unsigned Rename_Exchange = 1U << 1;
  return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, From, AT_FDCWD, To, Rename_Exchange));
#endif
}

int Remove_Whole_Folder(const char* Folder)
{
  std::error_code Error;
  std::filesystem::remove_all(Folder, Error);
  if (!Error) return 0;
  errno = Error.value();
  return -1;
}

} // namespace

TAtomic_Write_Calls System_Atomic_Write_Calls()
{
  return {::write, ::fsync, ::rename, ::link, ::mkdtemp, Exchange_Paths, Remove_Whole_Folder};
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

// A temporary file beside its target, open and locked until it is renamed or removed, so no
// other write takes it for one a killed write left behind.
struct TTemporary {
  std::string Path;
  int Fd = -1;
};

void Close(TTemporary& Temp)
{
  if (Temp.Fd >= 0) close(Temp.Fd);
  Temp.Fd = -1;
}

void Discard(TTemporary& Temp)
{
  if (!Temp.Path.empty()) std::remove(Temp.Path.c_str());
  Temp.Path.clear();
  Close(Temp);
}

// Writes Content to a new temporary file beside Target with the given mode. On a failure the
// temporary is gone again and Temp is empty.
TWrite_Result Write_Temporary(const std::filesystem::path& Target, std::string_view Content,
                              std::filesystem::perms Mode, TTemporary& Temp)
{
  // Another write's clean-up may remove the temporary between its creation and its lock: a
  // removed one has no link left, and a new one is made.
  struct stat Status {};
  do {
    Close(Temp);
    Temp.Path = Temporary_Template(Target);
    Temp.Fd = mkstemp(Temp.Path.data());
    if (Temp.Fd < 0) {
      const int Error = errno;
      Temp.Path.clear();
      return Write_Failure(Error);
    }
    flock(Temp.Fd, LOCK_EX);
  } while (fstat(Temp.Fd, &Status) == 0 && Status.st_nlink == 0);
  // mkstemp creates 0600; the descriptor stays writable whatever mode the file gets.
  fchmod(Temp.Fd, static_cast<mode_t>(Mode));
  const TWrite_Result Written = Write_And_Sync(Temp.Fd, Content);
  if (Written) return {};
  Discard(Temp);
  return Written;
}

// Keeps the file at Target, if there is one, under its previous name: a second hard link, or
// on a file system without them a copy written like any other file. A failure when a file is
// there and cannot be kept.
TWrite_Result Keep_Previous(const std::filesystem::path& Target, bool& Existed)
{
  struct stat Status {};
  Existed = lstat(Target.c_str(), &Status) == 0;
  if (!Existed) return errno == ENOENT ? TWrite_Result{} : Write_Failure(errno);
  const std::filesystem::path Previous = Previous_Path(Target);
  std::remove(Previous.c_str());
  if (Atomic_Write_Calls().Link(Target.c_str(), Previous.c_str()) == 0) return {};
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(Target, Content, Error)) return {false, Error};
  TTemporary Temp;
  const TWrite_Result Written = Write_Temporary(
      Previous, Content, static_cast<std::filesystem::perms>(Status.st_mode) & std::filesystem::perms::mask, Temp);
  if (!Written) return Written;
  const int Renamed = Atomic_Write_Calls().Rename(Temp.Path.c_str(), Previous.c_str());
  const int Rename_Error = errno;
  if (Renamed == 0) {
    Close(Temp);
    return {};
  }
  Discard(Temp);
  return Write_Failure(Rename_Error);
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
TWrite_Result Sync_Folders(const std::vector<TFile_Content>& Files)
{
  std::set<std::filesystem::path> Folders;
  for (const TFile_Content& File : Files) Folders.insert(File.Target.parent_path());
  TWrite_Result Result;
  for (const std::filesystem::path& Folder : Folders) {
    const int Fd = open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) {
      if (Result) Result = Write_Failure(errno);
      continue;
    }
    if (Atomic_Write_Calls().Sync(Fd) != 0 && errno != EINVAL && Result) Result = Write_Failure(errno);
    close(Fd);
  }
  return Result;
}

} // namespace

TWrite_Result Write_File_Atomically(const std::filesystem::path& Target, std::string_view Content)
{
  return Write_Files_Atomically({{Target, Content}});
}

TWrite_Result Write_Files_Atomically(const std::vector<TFile_Content>& Files)
{
  for (const TFile_Content& File : Files) {
    Remove_Stale_Temporaries(File.Target);
    Remove_Stale_Temporaries(Previous_Path(File.Target));
  }
  const size_t Count = Files.size();
  std::vector<TTemporary> Temps(Count);
  const auto Remove_Temps = [&Temps] {
    for (TTemporary& Temp : Temps) Discard(Temp);
  };
  for (size_t I = 0; I < Count; ++I) {
    const TWrite_Result Written = Write_Temporary(Files[I].Target, Files[I].Content, Files[I].Mode, Temps[I]);
    if (!Written) {
      Remove_Temps();
      return Written;
    }
  }

  // The old files stay reachable until every new one stands, so any failure below can put
  // all of them back.
  std::vector<char> Existed(Count, 0);
  size_t Kept = 0;
  TWrite_Result Result;
  for (; Result && Kept < Count; ++Kept) {
    bool Was_There = false;
    Result = Keep_Previous(Files[Kept].Target, Was_There);
    Existed[Kept] = Was_There;
  }
  size_t Renamed = 0;
  for (; Result && Renamed < Count; ++Renamed) {
    if (Atomic_Write_Calls().Rename(Temps[Renamed].Path.c_str(), Files[Renamed].Target.c_str()) != 0) {
      Result = Write_Failure(errno);
      break;
    }
    Temps[Renamed].Path.clear();
  }
  if (Result) Result = Sync_Folders(Files);
  if (!Result) {
    for (size_t I = Renamed; I-- > 0;) Put_Back(Files[I].Target, Existed[I]);
    if (Renamed > 0) Sync_Folders(Files);
  }
  Remove_Temps();
  for (size_t I = 0; I < Kept; ++I) {
    if (Existed[I]) std::remove(Previous_Path(Files[I].Target).c_str());
  }
  return Result;
}

TWrite_Result Write_Failure(int Error)
{
  return {false, std::strerror(Error)};
}

TWrite_Result Write_And_Sync(int Fd, std::string_view Content)
{
  const char* Data = Content.data();
  size_t Left = Content.size();
  while (Left > 0) {
    const ssize_t Written = Atomic_Write_Calls().Write(Fd, Data, Left);
    if (Written < 0) {
      if (errno == EINTR) continue;
      return Write_Failure(errno);
    }
    Data += Written;
    Left -= static_cast<size_t>(Written);
  }
  if (Atomic_Write_Calls().Sync(Fd) != 0) return Write_Failure(errno);
  return {};
}

std::string With_Reason(const std::string& Detail, const TWrite_Result& Failed)
{
  return Detail + ": " + Failed.Reason;
}

std::string Xml_File_Text(const pugi::xml_document& Document)
{
  std::ostringstream Out;
  Document.save(Out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return Out.str();
}

TWrite_Result Save_Xml_Atomically(const pugi::xml_document& Document, const std::filesystem::path& Target)
{
  return Write_File_Atomically(Target, Xml_File_Text(Document));
}

TWrite_Result Keep_Unreadable_File(const std::filesystem::path& File)
{
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(File, Content, Error)) return {false, Error};
  std::filesystem::path Kept = File;
  Kept += Unreadable_Suffix;
  return Write_File_Atomically(Kept, Content);
}

#include "base/FolderSwap.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "base/FileContent.h"
#include "base/TemporaryFiles.h"

namespace {

// An open descriptor, closed when it goes.
struct TDescriptor {
  int Fd = -1;
  explicit TDescriptor(int Fd) : Fd(Fd) {}
  ~TDescriptor()
  {
    if (Fd >= 0) close(Fd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
};

int Open_Folder(const std::filesystem::path& Folder)
{
  return open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A file system that cannot sync a folder (EINVAL) keeps its entries as it can, which is no
// failure of the write.
TWrite_Result Sync_Folder(int Fd)
{
  if (Atomic_Write_Calls().Sync(Fd) != 0 && errno != EINVAL) return Write_Failure(errno);
  return {};
}

TWrite_Result Write_New_File(const std::filesystem::path& File, std::string_view Content, std::filesystem::perms Mode)
{
  const TDescriptor Out(open(File.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (Out.Fd < 0) return Write_Failure(errno);
  // The mode is set after creation so the umask does not narrow the one asked for.
  fchmod(Out.Fd, static_cast<mode_t>(Mode));
  return Write_And_Sync(Out.Fd, Content);
}

std::filesystem::perms Mode_Of(const struct stat& Status)
{
  return static_cast<std::filesystem::perms>(Status.st_mode) & std::filesystem::perms::mask;
}

TWrite_Result Carry_Over(const std::filesystem::path& From, const std::filesystem::path& To);

TWrite_Result Carry_Folder(const std::filesystem::path& From, const std::filesystem::path& To, mode_t Mode)
{
  if (mkdir(To.c_str(), 0700) != 0) return Write_Failure(errno);
  std::error_code Error;
  for (std::filesystem::directory_iterator It(From, Error), End; !Error && It != End; It.increment(Error)) {
    const TWrite_Result Carried = Carry_Over(It->path(), To / It->path().filename());
    if (!Carried) return Carried;
  }
  if (Error) return {false, Error.message()};
  const TDescriptor Folder(Open_Folder(To));
  if (Folder.Fd < 0) return Write_Failure(errno);
  fchmod(Folder.Fd, Mode & 07777);
  return Sync_Folder(Folder.Fd);
}

// Puts the entry From under To in the new folder: a hard link shares the user's file as it is;
// a file system without them gets a copy, written and synced like the banks.
TWrite_Result Carry_Over(const std::filesystem::path& From, const std::filesystem::path& To)
{
  struct stat Status {};
  if (lstat(From.c_str(), &Status) != 0) return Write_Failure(errno);
  if (S_ISDIR(Status.st_mode)) return Carry_Folder(From, To, Status.st_mode);
  if (Atomic_Write_Calls().Link(From.c_str(), To.c_str()) == 0) return {};
  const int Link_Error = errno;
  if (S_ISREG(Status.st_mode)) {
    std::string Content;
    std::string Error;
    if (!Read_Whole_File(From, Content, Error)) return {false, Error};
    return Write_New_File(To, Content, Mode_Of(Status));
  }
  if (S_ISLNK(Status.st_mode)) {
    std::error_code Error;
    const std::filesystem::path Link_Target = std::filesystem::read_symlink(From, Error);
    if (!Error) std::filesystem::create_symlink(Link_Target, To, Error);
    if (Error) return {false, Error.message()};
    return {};
  }
  return Write_Failure(Link_Error);
}

bool Is_Written_Here(const std::vector<TFile_Content>& Files, const std::string& Name)
{
  for (const TFile_Content& File : Files) {
    if (File.Target.filename() == Name || Is_Temporary_Of(File.Target, Name)) return true;
  }
  return false;
}

// The whole content of the new folder, synced: the new files and everything else Folder holds.
TWrite_Result Fill_New_Folder(const std::filesystem::path& Folder, const std::filesystem::path& New_Folder, mode_t Mode,
                              const std::vector<TFile_Content>& Files)
{
  const TDescriptor New(Open_Folder(New_Folder));
  if (New.Fd < 0) return Write_Failure(errno);
  fchmod(New.Fd, Mode & 07777);
  for (const TFile_Content& File : Files) {
    // A folder in a file's place holds what the user put there; a rename would refuse to
    // replace it, and so does this write.
    struct stat Status {};
    if (lstat(File.Target.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode)) return Write_Failure(EISDIR);
    const TWrite_Result Written = Write_New_File(New_Folder / File.Target.filename(), File.Content, File.Mode);
    if (!Written) return Written;
  }
  std::error_code Error;
  for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error)) {
    const std::string Name = It->path().filename().string();
    if (Is_Written_Here(Files, Name)) continue;
    const TWrite_Result Carried = Carry_Over(It->path(), New_Folder / Name);
    if (!Carried) return Carried;
  }
  if (Error) return {false, Error.message()};
  return Sync_Folder(New.Fd);
}

// Only called under the lock of the parent folder, so no other write is building the folders
// it finds: each was left by a write that was killed.
void Remove_Leftover_Folders(const std::filesystem::path& Folder)
{
  std::error_code Error;
  const std::filesystem::path Parent = Folder.parent_path().empty() ? "." : Folder.parent_path();
  for (std::filesystem::directory_iterator It(Parent, Error), End; !Error && It != End; It.increment(Error)) {
    if (!Is_Staging_Folder_Of(Folder, It->path().filename().string())) continue;
    if (It->is_symlink(Error) || !It->is_directory(Error)) continue;
    Atomic_Write_Calls().Remove_Folder(It->path().c_str());
  }
}

// Exchange fails this way where the file system or the kernel has no such step, or where
// the two folders lie on different file systems.
bool No_Exchange_Here(int Error)
{
  return Error == ENOSYS || Error == EINVAL || Error == EXDEV;
}

} // namespace

TWrite_Result Write_Folder_Files_Atomically(const std::filesystem::path& Folder,
                                            const std::vector<TFile_Content>& Files)
{
  struct stat Status {};
  if (lstat(Folder.c_str(), &Status) != 0 || !S_ISDIR(Status.st_mode)) return Write_Files_Atomically(Files);
  const TDescriptor Parent(Open_Folder(Folder.parent_path()));
  if (Parent.Fd < 0) return Write_Failure(errno);
  // The lock goes with the process that holds it, so a killed write never blocks the next.
  if (flock(Parent.Fd, LOCK_EX) == 0) Remove_Leftover_Folders(Folder);
  for (const TFile_Content& File : Files) Remove_Stale_Temporaries(File.Target);

  std::string New_Folder = Staging_Folder_Template(Folder);
  if (Atomic_Write_Calls().Make_Folder(New_Folder.data()) == nullptr) return Write_Failure(errno);
  const TWrite_Result Filled = Fill_New_Folder(Folder, New_Folder, Status.st_mode, Files);
  if (!Filled) {
    Atomic_Write_Calls().Remove_Folder(New_Folder.c_str());
    return Filled;
  }
  if (Atomic_Write_Calls().Exchange(New_Folder.c_str(), Folder.c_str()) != 0) {
    const int Error = errno;
    Atomic_Write_Calls().Remove_Folder(New_Folder.c_str());
    // Without an exchange step the best that remains is the pair write, whose renames a
    // crash can still split.
    if (No_Exchange_Here(Error)) return Write_Files_Atomically(Files);
    return Write_Failure(Error);
  }
  // Until the parent is synced the exchange may not be on the disk; when that fails the old
  // folder comes back, so a failed write leaves the old files in place.
  TWrite_Result Result = Sync_Folder(Parent.Fd);
  if (!Result) {
    Atomic_Write_Calls().Exchange(New_Folder.c_str(), Folder.c_str());
    Sync_Folder(Parent.Fd);
  }
  // The folder now beside Folder is no longer needed; one that cannot be removed now is
  // removed at the next write.
  Atomic_Write_Calls().Remove_Folder(New_Folder.c_str());
  return Result;
}

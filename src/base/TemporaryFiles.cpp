/*
 * Builds the mkstemp and mkdtemp templates for an atomic write's temporary file and for a folder's
 * replacement, recognises names made from them, and deletes stale temporaries. A temporary is
 * judged stale when its exclusive lock can be taken.
 */
#include "base/TemporaryFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view Random_Part = "XXXXXX";

std::string Temporary_Prefix(const std::filesystem::path& Target)
{
  return "." + Target.filename().string() + ".";
}

std::string Staging_Prefix(const std::filesystem::path& Folder)
{
  return "." + Folder.filename().string() + ".new-";
}

// mkstemp fills its six characters from letters and digits only.
bool Is_Random_Part(std::string_view Text)
{
  if (Text.size() != Random_Part.size()) return false;
  for (const char C : Text) {
    const bool Letter = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
    if (!Letter && !(C >= '0' && C <= '9')) return false;
  }
  return true;
}

bool Has_Random_Tail(const std::string& Name, const std::string& Prefix)
{
  // For Target "/w/Vorlix.xml" the prefix is ".Vorlix.xml.", so ".Vorlix.xml.a1B2c3" matches,
  // while ".Vorlix.xml.a1B2c" and ".Vorlix.xml.a1B2c3d" do not, nor does the target itself.
  return Name.size() == Prefix.size() + Random_Part.size() && Name.starts_with(Prefix) &&
         Is_Random_Part(std::string_view(Name).substr(Prefix.size()));
}

// True when no write holds the file: its exclusive lock is free.
bool Is_Abandoned(const std::filesystem::path& File)
{
  const int Fd = open(File.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // A file that cannot be opened, a symbolic link among them because of O_NOFOLLOW, counts as held
  // and is kept.
  if (Fd < 0) return false;
  const bool Free = flock(Fd, LOCK_EX | LOCK_NB) == 0;
  // Closing the descriptor drops the lock just taken.
  close(Fd);
  return Free;
}

} // namespace

std::string Temporary_Template(const std::filesystem::path& Target)
{
  return (Target.parent_path() / (Temporary_Prefix(Target) + std::string(Random_Part))).string();
}

bool Is_Temporary_Of(const std::filesystem::path& Target, const std::string& Name)
{
  return Has_Random_Tail(Name, Temporary_Prefix(Target));
}

std::string Staging_Folder_Template(const std::filesystem::path& Folder)
{
  return (Folder.parent_path() / (Staging_Prefix(Folder) + std::string(Random_Part))).string();
}

bool Is_Staging_Folder_Of(const std::filesystem::path& Folder, const std::string& Name)
{
  return Has_Random_Tail(Name, Staging_Prefix(Folder));
}

void Remove_Stale_Temporaries(const std::filesystem::path& Target)
{
  // A bare file name has an empty parent, so the current folder is scanned.
  const std::filesystem::path Folder = Target.parent_path().empty() ? "." : Target.parent_path();
  std::error_code Error;
  // Any listing error ends the scan quietly, leaving the remaining temporaries in place.
  for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error)) {
    const std::filesystem::path& File = It->path();
    if (!Is_Temporary_Of(Target, File.filename().string())) continue;
    if (!It->is_regular_file(Error) || It->is_symlink(Error)) continue;
    if (Is_Abandoned(File)) std::remove(File.c_str());
  }
}

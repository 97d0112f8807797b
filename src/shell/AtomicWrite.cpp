/*
 * Replaces a file by writing the content to a hidden temporary file beside it, syncing it to disk
 * and renaming it over the target. Readers see either the old file or the new one. On any failure
 * the temporary file is removed and the target is left as it was.
 */
#include "shell/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <string>

bool Write_File_Atomically(const std::filesystem::path& Target, std::string_view Content)
{
  // The temporary file is in the target's folder so the rename stays on one file system.
  std::string Temp = (Target.parent_path() / ("." + Target.filename().string() + ".XXXXXX")).string();
  const int Fd = mkstemp(Temp.data());
  if (Fd < 0) return false;
  // mkstemp creates 0600; configuration files are ordinary user files.
  fchmod(Fd, 0644);
  const char* Data = Content.data();
  size_t Left = Content.size();
  bool Ok = true;
  // Loops because write may take fewer bytes than asked, or be interrupted by a signal before
  // writing.
  while (Left > 0) {
    const ssize_t Written = write(Fd, Data, Left);
    if (Written < 0) {
      if (errno == EINTR) continue;
      Ok = false;
      break;
    }
    Data += Written;
    Left -= static_cast<size_t>(Written);
  }
  if (Ok && fsync(Fd) != 0) Ok = false;
  if (close(Fd) != 0) Ok = false;
  if (Ok && std::rename(Temp.c_str(), Target.c_str()) != 0) Ok = false;
  if (!Ok) std::remove(Temp.c_str());
  return Ok;
}

bool Save_Xml_Atomically(const pugi::xml_document& Document, const std::filesystem::path& Target)
{
  std::ostringstream Out;
  Document.save(Out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return Write_File_Atomically(Target, Out.str());
}

#include "base/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace {

// Writes Content to a new temporary file beside Target and returns its path, or an empty
// path when it could not be written completely.
std::string Write_Temporary(const std::filesystem::path& Target, std::string_view Content)
{
  std::string Temp = (Target.parent_path() / ("." + Target.filename().string() + ".XXXXXX")).string();
  const int Fd = mkstemp(Temp.data());
  if (Fd < 0) return {};
  // mkstemp creates 0600; configuration files are ordinary user files.
  fchmod(Fd, 0644);
  const char* Data = Content.data();
  size_t Left = Content.size();
  bool Ok = true;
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
  if (!Ok) {
    std::remove(Temp.c_str());
    return {};
  }
  return Temp;
}

} // namespace

bool Write_File_Atomically(const std::filesystem::path& Target, std::string_view Content)
{
  return Write_Files_Atomically({{Target, Content}});
}

bool Write_Files_Atomically(const std::vector<TFile_Content>& Files)
{
  std::vector<std::string> Temps;
  for (const TFile_Content& File : Files) {
    std::string Temp = Write_Temporary(File.Target, File.Content);
    if (Temp.empty()) {
      for (const std::string& Written : Temps) std::remove(Written.c_str());
      return false;
    }
    Temps.push_back(std::move(Temp));
  }
  bool Ok = true;
  for (size_t I = 0; I < Files.size(); ++I) {
    if (Ok && std::rename(Temps[I].c_str(), Files[I].Target.c_str()) != 0) Ok = false;
    if (!Ok) std::remove(Temps[I].c_str());
  }
  return Ok;
}

bool Save_Xml_Atomically(const pugi::xml_document& Document, const std::filesystem::path& Target)
{
  std::ostringstream Out;
  Document.save(Out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return Write_File_Atomically(Target, Out.str());
}

bool Keep_Unreadable_File(const std::filesystem::path& File)
{
  std::error_code Error;
  if (!std::filesystem::is_regular_file(File, Error)) return false;
  std::ifstream In(File, std::ios::binary);
  if (!In) return false;
  const std::string Content{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  if (In.bad()) return false;
  std::filesystem::path Kept = File;
  Kept += Unreadable_Suffix;
  return Write_File_Atomically(Kept, Content);
}

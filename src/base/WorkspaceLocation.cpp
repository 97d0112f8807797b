/*
 * Works out where this run keeps its workspace: the per-user data or cache folder from the XDG and
 * HOME values, a write probe of the program folder, and the choice between the two together with
 * the shipped folder.
 */
#include "base/WorkspaceLocation.h"

#include <random>
#include <string>

namespace {

const char* const Program_Data_Name = "vorlix";
const char* const Default_Data_Home = ".local/share";
const char* const Default_Cache_Home = ".cache";

std::filesystem::path Xdg_Folder(const char* Xdg_Home, const char* Home, const char* Default_Home)
{
  // An empty or relative value is not absolute and falls through; with Xdg_Home null and Home
  // "/home/u" the result is "/home/u/.local/share/vorlix".
  if (Xdg_Home && std::filesystem::path(Xdg_Home).is_absolute())
    return std::filesystem::path(Xdg_Home) / Program_Data_Name;
  if (Home && std::filesystem::path(Home).is_absolute())
    return std::filesystem::path(Home) / Default_Home / Program_Data_Name;
  return {};
}

} // namespace

std::filesystem::path User_Data_Folder(const char* Xdg_Data_Home, const char* Home)
{
  return Xdg_Folder(Xdg_Data_Home, Home, Default_Data_Home);
}

std::filesystem::path User_Cache_Folder(const char* Xdg_Cache_Home, const char* Home)
{
  return Xdg_Folder(Xdg_Cache_Home, Home, Default_Cache_Home);
}

bool Is_Writable_Folder(const std::filesystem::path& Folder)
{
  // Trying is the one answer that covers permissions, read-only mounts and the super-user
  // alike. The probe's name is new each time, so no file of the folder is ever touched.
  std::random_device Seed;
  const std::filesystem::path Probe =
      Folder / (".vorlix-write-probe-" + std::to_string(Seed()) + std::to_string(Seed()));
  std::error_code Error;
  if (!std::filesystem::is_directory(Folder, Error)) return false;
  // create_directory also fails when the probe name already exists, which then counts as not
  // writable.
  if (!std::filesystem::create_directory(Probe, Error) || Error) return false;
  std::filesystem::remove(Probe, Error);
  return true;
}

TWorkspace_Location Locate_Workspace(const std::filesystem::path& Program_Folder,
                                     const std::filesystem::path& User_Data,
                                     const std::filesystem::path& Shipped_Relative)
{
  TWorkspace_Location Location;
  // || binds before ?:, and when User_Data is empty the probe is skipped.
  Location.Folder = User_Data.empty() || Is_Writable_Folder(Program_Folder) ? Program_Folder : User_Data;
  std::error_code Error;
  const std::filesystem::path Shipped = (Program_Folder / Shipped_Relative).lexically_normal();
  // Without the empty check, an empty Shipped_Relative would name the program folder itself.
  if (!Shipped_Relative.empty() && std::filesystem::is_directory(Shipped, Error)) Location.Shipped = Shipped;
  return Location;
}

/*
 * Picks where the external updater starts from: the workspace copy, then the program folder's
 * copy, and otherwise the workspace path.
 */
#include "update/UpdaterLocation.h"

#include <system_error>

std::filesystem::path Updater_File(const std::filesystem::path& Workspace, const std::filesystem::path& Program_Folder,
                                   const char* Name)
{
  const std::filesystem::path In_Workspace = Workspace / Name;
  std::error_code Error;
  // An empty program folder leaves only the workspace to try.
  if (std::filesystem::is_regular_file(In_Workspace, Error) || Program_Folder.empty()) return In_Workspace;
  const std::filesystem::path Beside_Program = Program_Folder / Name;
  return std::filesystem::is_regular_file(Beside_Program, Error) ? Beside_Program : In_Workspace;
}

/*
 * Sets up the workspace folders, fills newly made ones from the shipped files, and chooses the
 * active configuration. Init_Workspace must run before Restore_Last_Configuration, which checks
 * Project_Name against Dir_Projects. Restore sets only the name and folder, while
 * Open_Configuration also recomputes the file paths.
 */
#include "base/Workspace.h"

#include <iterator>

#include "base/ConfigurationFolders.h"
#include "base/ShellState.h"

void Init_Workspace(const std::filesystem::path& Workspace_Folder)
{
  Dir_Exe = Workspace_Folder;
  std::filesystem::path* Folders[] = {&Dir_Master, &Dir_Projects, &Dir_Language, &Dir_Catalog};
  for (size_t I = 0; I < std::size(Folders); ++I) {
    *Folders[I] = Dir_Exe / Workspace_Folder_Names[I];
    std::error_code Ec;
    std::filesystem::create_directory(*Folders[I], Ec);
  }
}

void Fill_New_Workspace_Folders(const std::filesystem::path& Workspace_Folder,
                                const std::filesystem::path& Shipped_Folder)
{
  std::error_code Ec;
  std::filesystem::create_directories(Workspace_Folder, Ec);
  for (const char* Name : Workspace_Folder_Names) {
    // create_directory is true only when it made the folder now, so existing or failed folders get
    // no copies.
    if (!std::filesystem::create_directory(Workspace_Folder / Name, Ec) || Shipped_Folder.empty()) continue;
    for (std::filesystem::directory_iterator It(Shipped_Folder / Name, Ec), End; !Ec && It != End; It.increment(Ec)) {
      std::error_code Copy_Error;
      if (It->is_regular_file(Copy_Error))
        std::filesystem::copy_file(It->path(), Workspace_Folder / Name / It->path().filename(), Copy_Error);
    }
    Ec.clear();
  }
}

void Restore_Last_Configuration()
{
  // The settings file is text anyone can edit: a name that could not have been typed into
  // the new-configuration dialog ("..", "/etc", "../PROJECTS/P1") would make the steps write
  // outside the PROJECTS folder.
  std::error_code Ec;
  if (!Project_Name.empty() && Is_Storable_Configuration_Name(Project_Name) &&
      std::filesystem::is_directory(Dir_Projects / Project_Name, Ec)) {
    Dir_Project = Dir_Projects / Project_Name;
  } else {
    Project_Name.clear();
    Dir_Project.clear();
  }
}

void Open_Configuration(const std::string& Name)
{
  Project_Name = Name;
  Dir_Project = Name.empty() ? std::filesystem::path() : Dir_Projects / Name;
  Set_Files();
}

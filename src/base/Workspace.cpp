#include "base/Workspace.h"

#include "base/ConfigurationFolders.h"
#include "base/ShellState.h"

void Init_Workspace(const std::filesystem::path& Exe_Folder)
{
  Dir_Exe = Exe_Folder;
  Dir_Master = Dir_Exe / "MASTER";
  Dir_Projects = Dir_Exe / "PROJECTS";
  Dir_Language = Dir_Exe / "LANGUAGE";
  Dir_Catalog = Dir_Exe / "PROFINET_Catalog";
  for (const std::filesystem::path* Folder : {&Dir_Master, &Dir_Projects, &Dir_Language, &Dir_Catalog}) {
    std::error_code Ec;
    std::filesystem::create_directory(*Folder, Ec);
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

#include "base/Workspace.h"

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
  std::error_code Ec;
  if (!Project_Name.empty() && std::filesystem::is_directory(Dir_Projects / Project_Name, Ec)) {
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

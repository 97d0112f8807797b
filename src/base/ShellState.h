// Program-wide state of the configurator: the workspace folders beside the program, the
// active configuration and the user's settings. Owned by the shell, read by every window.
#pragma once

#include <filesystem>
#include <string>

inline const std::string Default_IP_Address = "192.168.2.205";
inline const std::string Default_Language = "English";
inline const std::string Program_Version = "1.000";

// The workspace: the program's folder, or for an installed copy the user's data folder. It
// holds "Vorlix.xml", the updater's parameter file, usually the updater, and the four
// folders below.
extern std::filesystem::path Dir_Exe;
extern std::filesystem::path Dir_Master;
extern std::filesystem::path Dir_Projects;
extern std::filesystem::path Dir_Language;
extern std::filesystem::path Dir_Catalog;
// The folder of the program file itself; for an installed copy not the workspace.
extern std::filesystem::path Dir_Program;

// Both empty exactly when no configuration is open.
extern std::string Project_Name;
extern std::filesystem::path Dir_Project;

extern std::string Language_Name;
extern std::string Last_IP_Address;
extern int Last_Update_Option;
extern bool Last_Read_Back;
extern bool Opt_Enable_Internet;
extern bool Opt_Check_Update;
extern bool Opt_Jump_Field_Tables;
extern bool Opt_Auto_Size_Columns;

extern std::string SW_Title;
extern std::string SW_Code;
extern std::string SW_Desc;

// Files of the active configuration, derived by Set_Files.
extern std::filesystem::path File_ParGen;
extern std::filesystem::path File_Network;
extern std::filesystem::path File_Bank1;
extern std::filesystem::path File_Bank2;

// Recomputes the configuration's file paths from Dir_Project.
void Set_Files();

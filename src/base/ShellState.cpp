/*
 * Defines the program-wide state with its starting values: no configuration open, the default
 * language and device address, read-back on and every option off. Set_Files derives the active
 * configuration's four file paths from Dir_Project, so Dir_Project must be set before it is
 * called.
 */
#include "base/ShellState.h"

#include "base/ConfigurationFiles.h"

std::filesystem::path Dir_Exe;
std::filesystem::path Dir_Master;
std::filesystem::path Dir_Projects;
std::filesystem::path Dir_Language;
std::filesystem::path Dir_Catalog;
std::filesystem::path Dir_Program;

std::string Project_Name;
std::filesystem::path Dir_Project;

std::string Language_Name = Default_Language;
std::string Last_IP_Address = Default_IP_Address;
int Last_Update_Option = 0;
bool Last_Read_Back = true;
bool Opt_Enable_Internet = false;
bool Opt_Check_Update = false;
bool Opt_Jump_Field_Tables = false;
bool Opt_Auto_Size_Columns = false;

std::string SW_Title = "Kelvane - Configurator SWKX301 - PROFINET Master / Serial ";
std::string SW_Code = "SWKX301";
std::string SW_Desc = "PROFINET Master / Serial - Converter";

std::filesystem::path File_ParGen;
std::filesystem::path File_Network;
std::filesystem::path File_Bank1;
std::filesystem::path File_Bank2;

void Set_Files()
{
  // With Dir_Project empty, as when no configuration is open, each path becomes a bare relative
  // name.
  File_ParGen = Dir_Project / ParGen_File_Name;
  File_Network = Dir_Project / Network_File_Name;
  File_Bank1 = Dir_Project / Bin_Folder_Name / Bank1_File_Name;
  File_Bank2 = Dir_Project / Bin_Folder_Name / Bank2_File_Name;
}

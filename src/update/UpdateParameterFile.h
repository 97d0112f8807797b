// "Ethernet_Update.xml", the parameter file the external updater reads: the converter's
// address and ports, and one operation per image to send (firmware image, bank 1, bank 2)
// with the file to send and its load address. It is rebuilt from scratch before every start
// of the updater.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/AtomicWrite.h"

inline constexpr const char* Update_Parameter_File_Name = "Ethernet_Update.xml";
inline constexpr const char* Firmware_Image_Name = "SimKX301.sim";
#ifdef _WIN32
inline constexpr const char* Updater_Program_Name = "Ethernet_Update.exe";
#else
inline constexpr const char* Updater_Program_Name = "Ethernet_Update";
#endif

// The update options, in the order of the window's list.
enum TUpdate_Option : int { Update_Firmware_Configuration = 0, Update_Firmware = 1, Update_Configuration = 2 };
inline constexpr int Update_Option_Count = 3;

// Whether the option sends the firmware image, and whether it sends the two bank files.
bool Sends_Firmware(int Option);
bool Sends_Configuration(int Option);

struct TUpdate_Request {
  std::string IP_Address_Dev; // written as given
  int Option = Update_Firmware_Configuration;
  bool Read_Back = false;
  std::filesystem::path Dir_Master;  // holds the firmware image
  std::filesystem::path Dir_Project; // the configuration whose bank files are sent
};

// The firmware image and the two bank files, with the system's own separators.
std::filesystem::path Firmware_Image_File(const std::filesystem::path& Dir_Master);
std::filesystem::path Bank_File(const std::filesystem::path& Dir_Project, int Bank);

// The files the parameter file tells the updater to send, in the order it sends them.
std::vector<std::filesystem::path> Update_Files(const TUpdate_Request& Request);

// The file's text: no XML declaration, one element a line.
std::string Compile_XML_Parameter_New_Boot(const TUpdate_Request& Request);

// Replaces File with the parameter file of Request, atomically. Fails when it could not be
// written; the old file is then left as it was.
TWrite_Result Write_Update_Parameter_File(const std::filesystem::path& File, const TUpdate_Request& Request);

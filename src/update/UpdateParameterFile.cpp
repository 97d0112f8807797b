/*
 * Builds the XML parameter file the updater reads and writes it atomically. Operations_Of turns
 * the request's Option into an ordered list of transfers: the firmware image first, then banks 1
 * and 2. Update_Files reports the file names from that list, and Compile_XML_Parameter_New_Boot
 * writes one Operation element per transfer under fixed device settings. Both take the list from
 * the same function, so the files named and the files sent agree.
 */
#include "update/UpdateParameterFile.h"

#include <pugixml.hpp>

#include <sstream>

#include "base/AtomicWrite.h"
#include "base/ConfigurationFiles.h"

namespace {

// Values the updater and the converter's boot loader agree on.
constexpr const char* File_Version = "1000";
constexpr const char* File_Title = "Kelvane - SWKX301 Ethernet Update";
constexpr const char* Application_Port = "5000";
constexpr const char* Boot_Port = "2008";
constexpr const char* Boot_Port_Sec = "2007";
constexpr const char* Address_Protection = "0x07800";
constexpr const char* Protection = "0x237";
constexpr const char* Address_CSS = "0x07A00";
constexpr const char* Command_CSS = "0x02";
constexpr const char* WID_Address = "0x07810";
constexpr const char* WID_Command = "0x02";
constexpr const char* WID_Data = "0x00, 0x00, 0x00, 0x01";
constexpr const char* Memory_Type = "0";

// Where each image goes in the converter and which bank it is.
constexpr const char* Firmware_Start_Address = "0x8000";
constexpr const char* Bank1_Start_Address = "0x07000";
constexpr const char* Bank2_Start_Address = "0x60000";
constexpr const char* Firmware_Bank_Type = "1";
constexpr const char* Configuration_Bank_Type = "2";

// Bank numbers 1 and 2 index this table as 0 and 1 in Bank_File.
constexpr const char* Bank_File_Names[] = {Bank1_File_Name, Bank2_File_Name};

// The file spells flags as "1" and "0".
const char* Flag(bool Value)
{
  return Value ? "1" : "0";
}

// One transfer of the file.
struct TOperation {
  std::filesystem::path FileName;
  const char* Start_Address;
  const char* Bank_Type;
  // True only for the firmware image in Operations_Of.
  bool Write_CSS;
};

void Add_Text(pugi::xml_node Parent, const char* Name, const char* Text)
{
  Parent.append_child(Name).text().set(Text);
}

void Add_Operation(pugi::xml_node Operations, const TOperation& Operation, bool Read_Back, bool Last)
{
  pugi::xml_node Node = Operations.append_child("Operation");
  // Ope_Protection_Enabled and Ope_IP_Address are written as empty elements.
  Node.append_child("Ope_Protection_Enabled");
  Add_Text(Node, "Ope_GoToBoot_Before", "0");
  Add_Text(Node, "Ope_GoToApp_Before", "0");
  Node.append_child("Ope_IP_Address");
  Add_Text(Node, "Ope_Port", Boot_Port);
  Add_Text(Node, "Ope_Port_Sec", Boot_Port_Sec);
  Add_Text(Node, "Ope_Erase_Memory", "0");
  Add_Text(Node, "Ope_FileName", Operation.FileName.string().c_str());
  Add_Text(Node, "Ope_Start_Address", Operation.Start_Address);
  Add_Text(Node, "Ope_Memory_Type", Memory_Type);
  Add_Text(Node, "Ope_Bank_Type", Operation.Bank_Type);
  Add_Text(Node, "Ope_Read_Back", Flag(Read_Back));
  Add_Text(Node, "Ope_Write_CSS", Flag(Operation.Write_CSS));
  Add_Text(Node, "Ope_Address_CSS", Address_CSS);
  Add_Text(Node, "Ope_Command_CSS", Command_CSS);
  Add_Text(Node, "Ope_Write_Internal_Data", "0");
  Add_Text(Node, "Ope_WID_Address", WID_Address);
  Add_Text(Node, "Ope_WID_Command", WID_Command);
  Add_Text(Node, "Ope_WID_Data", WID_Data);
  // Only after the last image may the converter leave its boot loader.
  Add_Text(Node, "Ope_GoToApp_After", Flag(Last));
}

std::vector<TOperation> Operations_Of(const TUpdate_Request& Request)
{
  std::vector<TOperation> Operations;
  // Order matters: the last entry is the one that gets Ope_GoToApp_After set. An Option that sends
  // neither gives an empty list and an empty Operations element.
  if (Sends_Firmware(Request.Option))
    Operations.push_back({Firmware_Image_File(Request.Dir_Master), Firmware_Start_Address, Firmware_Bank_Type, true});
  if (Sends_Configuration(Request.Option)) {
    Operations.push_back({Bank_File(Request.Dir_Project, 1), Bank1_Start_Address, Configuration_Bank_Type, false});
    Operations.push_back({Bank_File(Request.Dir_Project, 2), Bank2_Start_Address, Configuration_Bank_Type, false});
  }
  return Operations;
}

} // namespace

bool Sends_Firmware(int Option)
{
  // Update_Firmware_Configuration selects both the firmware and the banks. Any value other than
  // the three named selects neither.
  return Option == Update_Firmware_Configuration || Option == Update_Firmware;
}

bool Sends_Configuration(int Option)
{
  return Option == Update_Firmware_Configuration || Option == Update_Configuration;
}

std::filesystem::path Firmware_Image_File(const std::filesystem::path& Dir_Master)
{
  // make_preferred turns the separators into the platform's own, so the path written into the file
  // is native.
  return (Dir_Master / Firmware_Image_Name).make_preferred();
}

std::filesystem::path Bank_File(const std::filesystem::path& Dir_Project, int Bank)
{
  // Bank must be 1 or 2. For example, bank 2 gives the project's binary folder joined with
  // Bank2_File_Name.
  return (Dir_Project / Bin_Folder_Name / Bank_File_Names[Bank - 1]).make_preferred();
}

std::vector<std::filesystem::path> Update_Files(const TUpdate_Request& Request)
{
  std::vector<std::filesystem::path> Files;
  for (const TOperation& Operation : Operations_Of(Request)) Files.push_back(Operation.FileName);
  return Files;
}

std::string Compile_XML_Parameter_New_Boot(const TUpdate_Request& Request)
{
  pugi::xml_document Document;
  pugi::xml_node Root = Document.append_child("Ethernet_Update");
  Add_Text(Root, "Version", File_Version);
  Add_Text(Root, "Title", File_Title);
  Add_Text(Root, "IP_Address_Dev", Request.IP_Address_Dev.c_str());
  Add_Text(Root, "Application_Port", Application_Port);
  Add_Text(Root, "Boot_Port", Boot_Port);
  Add_Text(Root, "Boot_Port_Sec", Boot_Port_Sec);
  Add_Text(Root, "Address_Protection", Address_Protection);
  Add_Text(Root.append_child("Protections"), "Protection", Protection);
  pugi::xml_node Operations = Root.append_child("Operations");
  const std::vector<TOperation> List = Operations_Of(Request);
  // I + 1 == List.size() marks only the final transfer. For example, with all three images only
  // the third gets Ope_GoToApp_After set to 1.
  for (size_t I = 0; I < List.size(); ++I) Add_Operation(Operations, List[I], Request.Read_Back, I + 1 == List.size());

  std::ostringstream Out;
  // Two-space indents, no XML declaration line, UTF-8 text.
  Document.save(Out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return Out.str();
}

TWrite_Result Write_Update_Parameter_File(const std::filesystem::path& File, const TUpdate_Request& Request)
{
  // The text is built completely before Write_File_Atomically is called, and its result is passed
  // back unchanged.
  return Write_File_Atomically(File, Compile_XML_Parameter_New_Boot(Request));
}

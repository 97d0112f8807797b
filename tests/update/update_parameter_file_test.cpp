// "Ethernet_Update.xml" for every update option, with read-back ticked and not, against the
// file written out by hand.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "update/UpdateParameterFile.h"

namespace {

// Fixed paths that are never touched on disk; the compiled text only joins them with file names.
const std::string Master = "/opt/vorlix/MASTER";
const std::string Project = "/opt/vorlix/PROJECTS/Plant";

// The preamble is the same for every request except the device address, which is spliced in
// unchanged.
std::string Header(const std::string& Address)
{
  return "<Ethernet_Update>\n"
         "  <Version>1000</Version>\n"
         "  <Title>Kelvane - SWKX301 Ethernet Update</Title>\n"
         "  <IP_Address_Dev>" +
         Address +
         "</IP_Address_Dev>\n"
         "  <Application_Port>5000</Application_Port>\n"
         "  <Boot_Port>2008</Boot_Port>\n"
         "  <Boot_Port_Sec>2007</Boot_Port_Sec>\n"
         "  <Address_Protection>0x07800</Address_Protection>\n"
         "  <Protections>\n"
         "    <Protection>0x237</Protection>\n"
         "  </Protections>\n"
         "  <Operations>\n";
}

// Closes the Operations list and the root element opened by Header.
const std::string Footer = "  </Operations>\n"
                           "</Ethernet_Update>\n";

// One operation; the columns of the three transfers differ only in these values.
std::string Operation(const std::string& File, const char* Start, const char* Bank, const char* Write_CSS,
                      bool Read_Back, bool GoToApp_After)
{
  // Read_Back and GoToApp_After are written as 1 or 0; every other value is either fixed or passed
  // in as text.
  return std::string("    <Operation>\n"
                     "      <Ope_Protection_Enabled />\n"
                     "      <Ope_GoToBoot_Before>0</Ope_GoToBoot_Before>\n"
                     "      <Ope_GoToApp_Before>0</Ope_GoToApp_Before>\n"
                     "      <Ope_IP_Address />\n"
                     "      <Ope_Port>2008</Ope_Port>\n"
                     "      <Ope_Port_Sec>2007</Ope_Port_Sec>\n"
                     "      <Ope_Erase_Memory>0</Ope_Erase_Memory>\n"
                     "      <Ope_FileName>") +
         File + "</Ope_FileName>\n      <Ope_Start_Address>" + Start +
         "</Ope_Start_Address>\n"
         "      <Ope_Memory_Type>0</Ope_Memory_Type>\n"
         "      <Ope_Bank_Type>" +
         Bank + "</Ope_Bank_Type>\n      <Ope_Read_Back>" + (Read_Back ? "1" : "0") +
         "</Ope_Read_Back>\n      <Ope_Write_CSS>" + Write_CSS +
         "</Ope_Write_CSS>\n"
         "      <Ope_Address_CSS>0x07A00</Ope_Address_CSS>\n"
         "      <Ope_Command_CSS>0x02</Ope_Command_CSS>\n"
         "      <Ope_Write_Internal_Data>0</Ope_Write_Internal_Data>\n"
         "      <Ope_WID_Address>0x07810</Ope_WID_Address>\n"
         "      <Ope_WID_Command>0x02</Ope_WID_Command>\n"
         "      <Ope_WID_Data>0x00, 0x00, 0x00, 0x01</Ope_WID_Data>\n"
         "      <Ope_GoToApp_After>" +
         (GoToApp_After ? "1" : "0") +
         "</Ope_GoToApp_After>\n"
         "    </Operation>\n";
}

// The firmware transfer takes the simulation file from the master folder at 0x8000 with bank type
// 1 and Write_CSS 1, and it jumps to the application afterwards only when it is the last
// operation, as with firmware only.
std::string Firmware(bool Read_Back, bool Last)
{
  return Operation(Master + "/SimKX301.sim", "0x8000", "1", "1", Read_Back, Last);
}

// Bank 1 goes to 0x07000 and is always followed by bank 2, so it never jumps to the application.
std::string Bank1(bool Read_Back)
{
  return Operation(Project + "/bin/bank1.bin", "0x07000", "2", "0", Read_Back, false);
}

// Bank 2 goes to 0x60000 and always ends the sequence, so it jumps to the application.
std::string Bank2(bool Read_Back)
{
  return Operation(Project + "/bin/bank2.bin", "0x60000", "2", "0", Read_Back, true);
}

// The address defaults to one fixed device, so most tests vary only the option and the read-back
// flag.
TUpdate_Request Request(int Option, bool Read_Back, const std::string& Address = "192.168.2.205")
{
  return {.IP_Address_Dev = Address,
          .Option = Option,
          .Read_Back = Read_Back,
          .Dir_Master = Master,
          .Dir_Project = Project};
}

} // namespace

TEST(UpdateParameterFile, EveryOptionWithAndWithoutReadBack)
{
  for (bool Read_Back : {true, false}) {
    // Indexed by option number: 0 is firmware plus configuration, 1 is firmware only, and 2 is
    // configuration only.
    const std::string Operations[] = {
        Firmware(Read_Back, false) + Bank1(Read_Back) + Bank2(Read_Back), // firmware + configuration
        Firmware(Read_Back, true),                                        // firmware only
        Bank1(Read_Back) + Bank2(Read_Back),                              // configuration only
    };
    for (int Option = 0; Option < Update_Option_Count; ++Option) {
      // Compares the whole text, so any change in order, indentation or line ends shows up here.
      EXPECT_EQ(Compile_XML_Parameter_New_Boot(Request(Option, Read_Back)),
                Header("192.168.2.205") + Operations[Option] + Footer)
          << "option " << Option << ", read-back " << Read_Back;
    }
  }
}

// The leading zero in "07" stays as typed, and "<" becomes "&lt;".
TEST(UpdateParameterFile, TheAddressIsWrittenAsTyped)
{
  // The probe is the only check: whatever answered is handed on unchanged, markup escaped.
  EXPECT_EQ(Compile_XML_Parameter_New_Boot(Request(Update_Firmware, false, "10.0.0.07<")),
            Header("10.0.0.07&lt;") + Firmware(false, true) + Footer);
}

TEST(UpdateParameterFile, WrittenFileReplacesTheOldOneWhole)
{
  TTempFolder Dir;
  // A 100000-byte old file makes any leftover tail visible if the new, shorter text did not
  // replace the file whole.
  const auto File = Dir.Write("Ethernet_Update.xml", std::string(100000, 'x'));
  ASSERT_TRUE(Write_Update_Parameter_File(File, Request(Update_Configuration, true)));
  EXPECT_EQ(Read_File(File), Header("192.168.2.205") + Bank1(true) + Bank2(true) + Footer);
}

TEST(UpdateParameterFile, AFileThatCannotBeWrittenIsReported)
{
  TTempFolder Dir;
  // The parent folder is missing, so the write must return false instead of creating the folder.
  EXPECT_FALSE(
      Write_Update_Parameter_File(Dir.Path / "missing" / "Ethernet_Update.xml", Request(Update_Firmware, false)));
}

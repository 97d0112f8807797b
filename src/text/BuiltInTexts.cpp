#include "text/LangTexts.h"

#include <utility>

namespace {

// The English wording of every entry a window of this converter model shows, by index.
const std::pair<int, const char*> English_Texts[] = {
    {0, "Begin"}, // main window `L_Begin`
    {1, "Step 1"}, // main window step labels
    {2, "Step 2"}, // main window step labels
    {3, "Step 3"}, // main window step labels
    {4, "Step 4"}, // main window step labels
    {9, "None Configuration Opened "}, // main window, no configuration open (first line)
    {10, "Use Step1 to open or create new configuration"}, // main window, no configuration open (second line)
    {11, "Opened Configuration of the Converter : "}, // main window, configuration open (first line; the second line is the name)
    {12, "Information"}, // hint of `Btn_Info`
    {13, "Options"}, // hint of `Btn_Opz`
    {14, "Close Configurator"}, // hint of `Btn_Close`
    {15, "New Configuration"}, // `Btn_New`
    {16, "Open Configuration"}, // `Btn_Open`
    {17, "Update Device UDP"}, // `Btn_CreateBin`
    {18, "Error! Project not Valid"}, // message: step needs an open configuration
    {19, "New Version Available. Click Here for more Details"}, // main window new-version link
    {20, "Set Communication"}, // `Btn_Prm_Gen`
    {21, "PROFINET Access"}, // `Btn_PROFINET_Master_Access`
    {22, "Create a new configuration for the device"}, // hint of `Btn_New`
    {23, "Open an exists configuration"}, // hint of `Btn_Open`
    {24, "Set the main parameters of Protocols"}, // hint of `Btn_Prm_Gen`
    {25, "Set the List of PROFINET Slaves"}, // hint of `Btn_PROFINET_Master_Access`
    {26, "Update the actual Firmware and/or Configuration in the device"}, // hint of `Btn_CreateBin`
    {27, "Wait Until the Catalog is Loaded"}, // message: Step 3 while the catalog loads
    {100, "Create New Configuration"}, // new configuration dialog caption
    {101, "Create New Configuration"}, // its `L_SW_Desc`
    {102, "Name of the new Configuration"}, // its `Label1`
    {103, "OK"}, // its `Btn_OK`
    {104, "Cancel"}, // its `Btn_Cancel`
    {105, "Error! Name project is not valid"}, // message: the folder cannot be created
    {106, "Error! Name project is not valid because directory already exists"}, // message: the folder exists
    {107, "Error! Name Project is not valid"}, // message: empty name
    {108, "Insert here the name of new configuration"}, // hint of `E_New_Proj`
    {109, "Confirm the Name of new Configuration"}, // hint of `Btn_OK`
    {110, "Cancel the New Configuration"}, // hint of `Btn_Cancel`
    {200, "Open Configuration"}, // open configuration dialog caption
    {201, "Open an Existing Configuration"}, // its `L_SW_Desc`
    {202, "List of Avaliable Configurations"}, // its `Label1`
    {203, "OK"}, // its `Btn_OK`
    {204, "Cancel"}, // its `Btn_Cancel`
    {205, "Select from this list the configuration to open"}, // hint of `ListBox1`
    {206, "Open the Selected Configuration"}, // hint of `Btn_OK`
    {207, "Cancel open of Configuration"}, // hint of `Btn_Cancel`
    {300, "Software Options"}, // options dialog caption
    {301, "Software Options"}, // its `L_SW_Desc`
    {302, "Language"}, // tab `TS_Language`
    {303, "Connection Options"}, // tab `TS_Con_Options`
    {304, "Selected Language : "}, // `L_Sel_Lang`, followed by the language name
    {305, "Page "}, // `L_Page_Lang`, before the page number
    {306, " / "}, // `L_Page_Lang`, between page number and page count
    {307, "Previous"}, // `Btn_Prev`
    {308, "Next"}, // `Btn_Next`
    {309, "Enable Internet Connection"}, // `CB_En_Con`
    {310, "Check Software Update at Start of Program"}, // `CB_Update`
    {311, "Check Available Update"}, // `Btn_Check_Update`
    {312, "OK"}, // `Btn_OK`
    {313, "Cancel"}, // `Btn_Cancel`
    {314, "New Version Available. Click Here for more Details"}, // options dialog new-version link
    {315, "No Update Available"}, // options dialog, no newer version
    {316, "Do you want to change the Language from "}, // language question, before the current language
    {317, " to "}, // language question, between the two languages
    {318, "?"}, // language question, at the end
    {319, "Software Settings"}, // tab `TS_Soft_Settings`
    {320, "Jump into next field in the tables by pressing the Enter Key"}, // `CB_Soft_Set_Jump_Table`
    {321, "Enable Auto Size of Table Columns by Double Click"}, // `CB_DoubleClick_Auto_Size`
    {1002, "Update Device by Ethernet (UDP)"}, // update window caption
    {1003, "Update Device Using the Ethernet Port"}, // its `L_SW_Desc`
    {1006, "Insert the IP Address of Device"}, // `L_IP_Address`
    {1014, "Select Update Options"}, // `L_Update_Option`
    {1015, "Firmware + Configuration"}, // update option 0
    {1016, "Firmware"}, // update option 1
    {1017, "Configuration"}, // update option 2
    {1018, "Read Back"}, // `CB_Update_Option_Read_Back`
    {1019, "Cancel"}, // `Btn_Cancel`
    {1020, "Execute Update Firmware"}, // `Btn_Update`
    {1021, "Insert first byte of IP Address"}, // hint of `E_IP1`
    {1022, "Insert second byte of IP Address"}, // hint of `E_IP2`
    {1023, "Insert third byte of IP Address"}, // hint of `E_IP3`
    {1024, "Insert fourth byte of IP Address"}, // hint of `E_IP4`
    {1032, "Select the operation to do in update"}, // hint of `CB_Update_Options`
    {1033, "Enable or disable the possibility to read back the Firmware/Configuration"}, // hint of `CB_Update_Option_Read_Back`
    {1034, "Exit without to do the Update"}, // hint of `Btn_Cancel`
    {1035, "Start the update of Device"}, // hint of `Btn_Update`
    {1036, "Device Not Found!"}, // message: the device does not answer
    {1037, "Error!!! Check the Ip Address"}, // message: the address cannot be probed
    {2660, "GSDML files not loaded: "}, // catalog window, before the number of refused files
    {2661, "Refused Files"}, // catalog window `Btn_Refused`
    {2662, "List the GSDML files the catalog could not load, with the reason"}, // hint of `Btn_Refused`
    {2663, "GSDML Files Refused by the Catalog"}, // refused files window caption
    {2664, "File"}, // refused files window, first column
    {2665, "Reason"}, // refused files window, second column
    {2666, "The GSDML file cannot be added to the catalog:"}, // message: Add Device refused a file (the reason follows)
    {2667, "This device is already in the catalog: the new file is shown after the next start of the configurator"}, // message: Add Device of a device already filed
    {2668, "Search by name, vendor, vendor or device ID, order number"}, // catalog window search field
    {2669, "File already present in Catalog. Do you wanto to overwrite?"}, // message: Add Device over a file of the catalog folder
};

} // namespace

const std::vector<std::string>& Built_In_Texts()
{
  static const std::vector<std::string> Table = [] {
    std::vector<std::string> T(Built_In_Text_Count, " ");
    for (const auto& [Index, Text] : English_Texts) T[static_cast<size_t>(Index)] = Text;
    return T;
  }();
  return Table;
}

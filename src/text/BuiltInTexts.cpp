// The built-in English texts of the windows and messages this converter model shows,
// by index. Language files override any subset of them; every index not listed here
// holds a single blank. Texts added beyond the original table take indexes 2650 to 2699
// and are named in text/ProjectTexts.h.
#include "text/LangTexts.h"

#include <utility>

namespace {

// clang-format off
constexpr std::pair<int, const char*> English_Texts[] = {
    {0, "Begin"}, // main window `L_Begin`
    {1, "Step 1"}, // main window `L_Step_1`
    {2, "Step 2"}, // main window `L_Step_2`
    {3, "Step 3"}, // main window `L_Step_3`
    {4, "Step 4"}, // main window `L_Step_4`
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
    {101, "Create New Configuration"}, // new configuration dialog `L_SW_Desc`
    {102, "Name of the new Configuration"}, // new configuration dialog `Label1`
    {103, "OK"}, // new configuration dialog `Btn_OK`
    {104, "Cancel"}, // new configuration dialog `Btn_Cancel`
    {105, "Error! Name project is not valid"}, // message: the folder cannot be created
    {106, "Error! Name project is not valid because directory already exists"}, // message: the folder exists
    {107, "Error! Name Project is not valid"}, // message: empty name
    {108, "Insert here the name of new configuration"}, // hint of `E_New_Proj`
    {109, "Confirm the Name of new Configuration"}, // new configuration dialog, hint of `Btn_OK`
    {110, "Cancel the New Configuration"}, // new configuration dialog, hint of `Btn_Cancel`
    {200, "Open Configuration"}, // open configuration dialog caption
    {201, "Open an Existing Configuration"}, // open configuration dialog `L_SW_Desc`
    {202, "List of Avaliable Configurations"}, // open configuration dialog `Label1`
    {203, "OK"}, // open configuration dialog `Btn_OK`
    {204, "Cancel"}, // open configuration dialog `Btn_Cancel`
    {205, "Select from this list the configuration to open"}, // hint of `ListBox1`
    {206, "Open the Selected Configuration"}, // open configuration dialog, hint of `Btn_OK`
    {207, "Cancel open of Configuration"}, // open configuration dialog, hint of `Btn_Cancel`
    {300, "Software Options"}, // options dialog caption
    {301, "Software Options"}, // options dialog `L_SW_Desc`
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
    {312, "OK"}, // options dialog `Btn_OK`
    {313, "Cancel"}, // options dialog `Btn_Cancel`
    {314, "New Version Available. Click Here for more Details"}, // options dialog new-version link
    {315, "No Update Available"}, // options dialog, no newer version
    {316, "Do you want to change the Language from "}, // language question, before the current language
    {317, " to "}, // language question, between the two languages
    {318, "?"}, // language question, at the end
    {319, "Software Settings"}, // tab `TS_Soft_Settings`
    {320, "Jump into next field in the tables by pressing the Enter Key"}, // `CB_Soft_Set_Jump_Table`
    {321, "Enable Auto Size of Table Columns by Double Click"}, // `CB_DoubleClick_Auto_Size`
    {400, "Set Communication"}, // parameter window caption
    {401, "Set Communication Setting"}, // parameter window `L_SW_Desc`
    {402, "OK"}, // parameter window `Btn_OK`
    {403, "Cancel"}, // parameter window `Btn_Cancel`
    {404, "Confirm and Save the current configuration"}, // parameter window, hint of `Btn_OK`
    {405, "Exit and Discard the current configuration"}, // parameter window, hint of `Btn_Cancel`
    {406, "PROFINET Master"}, // caption of `CP_PROFINET_Master`, after "1. "
    {407, "Insert First byte of IP Address"}, // hint of `E_PROFINET_Master_IP1`
    {408, "Insert Second byte of IP Address"}, // hint of `E_PROFINET_Master_IP2`
    {409, "Insert Third byte of IP Address"}, // hint of `E_PROFINET_Master_IP3`
    {410, "Insert Fourth byte of IP Address"}, // hint of `E_PROFINET_Master_IP4`
    {411, "IP Address"}, // `L_PROFINET_Master_IP`
    {412, "Insert First byte of SubNet Mask"}, // hint of `E_PROFINET_Master_SM1`
    {413, "Insert Second byte of SubNet Mask"}, // hint of `E_PROFINET_Master_SM2`
    {414, "Insert Third byte of SubNet Mask"}, // hint of `E_PROFINET_Master_SM3`
    {415, "Insert Fourth byte of SubNet Mask"}, // hint of `E_PROFINET_Master_SM4`
    {416, "SubNet Mask"}, // `L_PROFINET_Master_SM`
    {417, "Gateway"}, // `CB_PROFINET_Master_GAT`
    {418, "Enable/disable the Default Gateway"}, // hint of `CB_PROFINET_Master_GAT`
    {419, "Insert First byte of Default Gateway"}, // hint of `E_PROFINET_Master_GAT1`
    {420, "Insert Second byte of Default Gateway"}, // hint of `E_PROFINET_Master_GAT2`
    {421, "Insert Third byte of Default Gateway"}, // hint of `E_PROFINET_Master_GAT3`
    {422, "Insert Fourth byte of Default Gateway"}, // hint of `E_PROFINET_Master_GAT4`
    {423, "Name of Station"}, // `L_PROFINET_Master_NameStation`
    {424, "Insert the Name of Station for PROFINET Master"}, // hint of `E_PROFINET_Master_NameStation`
    {444, "Error PROFINET Master!! IP Address 1 must be between 0 and 255"}, // message: `E_PROFINET_Master_IP1` out of range
    {445, "Error PROFINET Master!! IP Address 2 must be between 0 and 255"}, // message: `E_PROFINET_Master_IP2` out of range
    {446, "Error PROFINET Master!! IP Address 3 must be between 0 and 255"}, // message: `E_PROFINET_Master_IP3` out of range
    {447, "Error PROFINET Master!! IP Address 4 must be between 0 and 255"}, // message: `E_PROFINET_Master_IP4` out of range
    {448, "Error PROFINET Master!! SubNet Mask 1 must be between 0 and 255"}, // message: `E_PROFINET_Master_SM1` out of range
    {449, "Error PROFINET Master!! SubNet Mask 2 must be between 0 and 255"}, // message: `E_PROFINET_Master_SM2` out of range
    {450, "Error PROFINET Master!! SubNet Mask 3 must be between 0 and 255"}, // message: `E_PROFINET_Master_SM3` out of range
    {451, "Error PROFINET Master!! SubNet Mask 4 must be between 0 and 255"}, // message: `E_PROFINET_Master_SM4` out of range
    {452, "Error PROFINET Master!! Gateway IP 1 must be between 0 and 255"}, // message: `E_PROFINET_Master_GAT1` out of range
    {453, "Error PROFINET Master!! Gateway IP 2 must be between 0 and 255"}, // message: `E_PROFINET_Master_GAT2` out of range
    {454, "Error PROFINET Master!! Gateway IP 3 must be between 0 and 255"}, // message: `E_PROFINET_Master_GAT3` out of range
    {455, "Error PROFINET Master!! Gateway IP 4 must be between 0 and 255"}, // message: `E_PROFINET_Master_GAT4` out of range
    {469, "Do you want to exit without saving changes?"}, // question: cancel the parameter window with changes
    {1002, "Update Device by Ethernet (UDP)"}, // update window caption
    {1003, "Update Device Using the Ethernet Port"}, // update window `L_SW_Desc`
    {1006, "Insert the IP Address of Device"}, // `L_IP_Address`
    {1014, "Select Update Options"}, // `L_Update_Option`
    {1015, "Firmware + Configuration"}, // update option 0
    {1016, "Firmware"}, // update option 1
    {1017, "Configuration"}, // update option 2
    {1018, "Read Back"}, // `CB_Update_Option_Read_Back`
    {1019, "Cancel"}, // update window `Btn_Cancel`
    {1020, "Execute Update Firmware"}, // `Btn_Update`
    {1021, "Insert first byte of IP Address"}, // hint of `E_IP1`
    {1022, "Insert second byte of IP Address"}, // hint of `E_IP2`
    {1023, "Insert third byte of IP Address"}, // hint of `E_IP3`
    {1024, "Insert fourth byte of IP Address"}, // hint of `E_IP4`
    {1032, "Select the operation to do in update"}, // hint of `CB_Update_Options`
    {1033, "Enable or disable the possibility to read back the Firmware/Configuration"}, // hint of `CB_Update_Option_Read_Back`
    {1034, "Exit without to do the Update"}, // update window, hint of `Btn_Cancel`
    {1035, "Start the update of Device"}, // hint of `Btn_Update`
    {1036, "Device Not Found!"}, // message: the device does not answer
    {1037, "Error!!! Check the Ip Address"}, // message: the address cannot be probed
    {1038, "The update program is still running. The window waits no longer for it; a new update can start once it has ended."}, // message: the updater outlived the wait
    {1039, "The update program is still running."}, // update window, status while an updater left running has not ended
    {1050, "The catalog holds a newer description: %1"}, // network editor: drift mark of a device
    {1051, "Refresh description"}, // network editor: refresh button caption
    {1052, "Rebuild the selected device from the catalog's newer description, keeping its settings"}, // refresh button hint
    {1053, "Refreshing %1 from %2 changes:"}, // refresh report: first line
    {1054, "Everything else is kept."}, // refresh report: nothing else changes
    {1055, "Slot %1: module \"%2\" is no longer offered; the slot is left empty"}, // refresh report
    {1056, "Slot %1, subslot %2: submodule \"%3\" is no longer offered; the subslot is left empty"}, // refresh report
    {1057, "Slot %1, subslot %2: parameter \"%3\" changed: %4"}, // refresh report
    {1058, "type %1 becomes %2"}, // refresh report: part of 1057
    {1059, "allowed values %1 become %2"}, // refresh report: part of 1057
    {1060, "default %1 becomes %2"}, // refresh report: part of 1057
    {1061, "Slot %1, subslot %2: value \"%3\" of parameter \"%4\" no longer fits; it is kept as typed"}, // refresh report
    {1062, "New module offered: \"%1\""}, // refresh report
    {1063, "Update time %1 ms is no longer offered; %2 ms is taken"}, // refresh report
    {1064, "The description of the selected device is the catalog's newest"}, // refresh: nothing to refresh
    {1065, "Error!! Select a Device before Refresh Description"}, // refresh: no device selected
    {1066, "The catalog's description cannot be used: %1"}, // refresh: the catalog file cannot be read or copied
    {1067, "(older revision)"}, // catalog tree: a file of which the catalog holds a newer revision
    {1068, "Answer time-out factor %1 is too long at the new update time; %2 is taken"}, // refresh report
    {1069, "Refresh the description? Cancel of the network editor still undoes it."}, // refresh: question after the report
    {1070, "Undo"}, // undo button, followed by the step
    {1071, "Redo"}, // redo button, followed by the step
    {1072, "add Device #%1"}, // undo step name
    {1073, "delete Device #%1"}, // undo step name
    {1074, "duplicate Device #%1"}, // undo step name
    {1075, "set name of station of Device #%1"}, // undo step name
    {1076, "set IP address of Device #%1"}, // undo step name
    {1077, "set automatic new session of Device #%1"}, // undo step name
    {1078, "set update time of Device #%1"}, // undo step name
    {1079, "set answer time-out of Device #%1"}, // undo step name
    {1080, "change modules of Device #%1"}, // undo step name
    {1081, "choose module of slot %1"}, // undo step name
    {1082, "choose submodule of slot %1, subslot %2"}, // undo step name
    {1083, "set Map Only Data of slot %1, subslot %2"}, // undo step name
    {1084, "set Different Word of slot %1, subslot %2"}, // undo step name
    {1085, "set mnemonic of slot %1, subslot %2"}, // undo step name
    {1086, "set value of parameter \"%1\""}, // undo step name
    {1087, "set mnemonic of parameter \"%1\""}, // undo step name
    {1088, "Duplicate Device"}, // network editor, duplicate button caption
    {1089, "Copy the Selected Device with its Modules and Parameters"}, // network editor, duplicate button hint
    {1100, "PROFINET Network Access"}, // network editor caption
    {1101, "Definition of PROFINET Devices Present in Network"}, // network editor `L_SW_Desc`
    {1102, "Device #"}, // `ACG_ListDevice` header, column 0
    {1103, "Vendor"}, // `ACG_ListDevice` header, column 1
    {1104, "Product Family"}, // `ACG_ListDevice` header, column 2
    {1105, "Name"}, // `ACG_ListDevice` header, column 3
    {1106, "Name of GSDML"}, // `ACG_ListDevice` header, column 4
    {1107, "Mnemonic"}, // `ACG_ListDevice` header, column 5
    {1108, "Add From Catalog"}, // `Btn_Add_Catalog`
    {1109, "Add a Device in PROFINET Network from Catalog"}, // hint of `Btn_Add_Catalog`
    {1110, "Delete Device"}, // `Btn_Delete_Device`
    {1111, "Delete the Selected Device from the PROFINET Network"}, // hint of `Btn_Delete_Device`
    {1112, "Modules"}, // `Btn_Modules`
    {1113, "Select the Modules for the Slot"}, // hint of `Btn_Modules`
    {1114, "Device Properties"}, // `L_Dev_DevProp`
    {1115, "Name of Station"}, // `L_Dev_DevProp_NameStation`
    {1116, "Insert the Name of Station for PROFINET Device"}, // hint of `E_Dev_DevProp_NameStation`
    {1117, "IP Address"}, // `L_Dev_DevProp_IPAddress`
    {1118, "Insert the IP Address for PROFINET Device"}, // hint of `E_Dev_DevProp_IPAddress`
    {1119, "Cyclic I/O Timing"}, // `L_Dev_CycTime`
    {1120, "Update Time [ms]"}, // `L_Dev_CycTime_Update`
    {1121, "Select the Update Time from the Available"}, // hint of `CB_Dev_CycTime_Update`
    {1122, "Answer TimeOut"}, // `L_Dev_CycTime_Answer`
    {1123, "Select the Moltiplicator Factor of Update Time for Answer Timeout"}, // hint of `CB_Dev_CycTime_Answer`
    {1124, "OK"}, // network editor `Btn_OK`
    {1125, "Confirm and Save the current configuration"}, // network editor, hint of `Btn_OK`
    {1126, "Cancel"}, // network editor `Btn_Cancel`
    {1127, "Exit and Discard the current configuration"}, // network editor, hint of `Btn_Cancel`
    {1128, "Error!! Select a Device before Delete"}, // message: delete with no row selected
    {1129, "Error!! Maximun number devices are already present"}, // message: ten devices present
    {1130, "Error!! Select a Device before Managed Modules"}, // message: modules with no device selected
    {1131, "PROFINET Name of Station must have 31 characters or less"}, // message: name of station too long
    {1132, "IP Address must be Valid (Ex. 192.168.1.112)"}, // message: device address refused
    {1133, "Update Time must be major or equal to "}, // message: update time too short, followed by the minimum in ms
    {1134, "Answer Time must be lower or equal to 1920"}, // message: new update time makes the answer time too long
    {1135, "Answer Time must be lower or equal to 1920"}, // message: answer factor too large
    {1136, "Automatic new session when StationProblemIndicator is active"}, // `CB_Dev_DevProp_New_Session_SPI`
    {1137, "Automatic new session when StationProblemIndicator is active"}, // hint of `CB_Dev_DevProp_New_Session_SPI`
    {1140, "Discard the changes made to the PROFINET network?"}, // question: cancel the network editor with changes
    {1141, "Discard the changes made to the modules of this device?"}, // question: cancel the module editor with changes
    {1142, "Delete this device together with the modules chosen for it?"}, // question: delete a device with modules
    {1160, "Problems of the network"}, // Step 4 window caption; name of the problem lists
    {1161, "The network has problems. The converter gets what each line says. Go back to correct them, or compile anyway?"}, // Step 4 question over the problem list
    {1162, "Go Back"}, // Step 4 problem list: default button, writes nothing
    {1163, "Compile Anyway"}, // Step 4 problem list: writes the banks
    {1164, "The IP address is empty: the converter gets 0.0.0.0"}, // problem: empty device address
    {1165, "The IP address \"%1\" is not valid: the converter gets %2"}, // problem: invalid device address (%1 as typed, %2 as sent)
    {1166, "slot %1, subslot %2, record index %3, parameter \"%4\": value \"%5\""}, // problem: where a parameter value is, followed by what is wrong
    {1167, " is not a number of type %1"}, // problem: value not a number (%1 data type)
    {1168, " lies outside the range of %1 (%2)"}, // problem: value outside its data type
    {1169, " does not fit the bits of the %1 (%2)"}, // problem: value wider than its bit field
    {1170, " lies outside the allowed values %1"}, // problem: value outside the allowed values
    {1171, "; nothing is written: the record keeps its constant bytes (or zero) there"}, // problem: what is sent for a value that writes nothing
    {1172, "; the converter gets %1"}, // problem: the number sent
    {1173, "; byte %1 of the record gets the bits %2 OR-ed in (the field is %3)"}, // problem: the bits sent for a bit field
    {1180, "Default value: nothing is chosen here, so the converter gets the device's default"}, // module editor, tooltip of a value cell showing the default
    {1200, "PROFINET Modules/Submodules Definition"}, // module editor caption
    {1201, "Definition Module and/or Submodules of PROFINET Device"}, // module editor `L_SW_Desc`
    {1202, "OK"}, // module editor `Btn_OK`
    {1203, "Confirm and Save the current configuration"}, // module editor, hint of `Btn_OK`
    {1204, "Cancel"}, // module editor `Btn_Cancel`
    {1205, "Exit and Discard the current configuration"}, // module editor, hint of `Btn_Cancel`
    {1206, "Slot"}, // `ASG_SlotModule` header, column 0
    {1207, "Subslot"}, // `ASG_SlotModule` header, column 1
    {1208, "Module"}, // `ASG_SlotModule` header, column 2
    {1209, "Module Desc"}, // `ASG_SlotModule` header, column 3
    {1210, "Submodule"}, // `ASG_SlotModule` header, column 4
    {1211, "Submodule Desc"}, // `ASG_SlotModule` header, column 5
    {1212, "Address In"}, // `ASG_SlotModule` header, column 6 (hidden)
    {1213, "Quantity In"}, // `ASG_SlotModule` header, column 7 (hidden)
    {1214, "Address Out"}, // `ASG_SlotModule` header, column 8 (hidden)
    {1215, "Quantity Out"}, // `ASG_SlotModule` header, column 9 (hidden)
    {1216, "Mnemonic"}, // `ASG_SlotModule` header, column 14
    {1217, "Parameter Name"}, // `ASG_ModProp` header, column 0
    {1218, "Value"}, // `ASG_ModProp` header, column 1
    {1219, "Allow Values"}, // `ASG_ModProp` header, column 2
    {1220, "Default Value"}, // `ASG_ModProp` header, column 3
    {1221, "Mnemonic"}, // `ASG_ModProp` header, column 4
    {1222, "Input"}, // `ASG_SlotModule` header, column 12
    {1223, "Output"}, // `ASG_SlotModule` header, column 13
    {1224, "Map Only Data"}, // `ASG_SlotModule` header, column 10
    {1225, "Different Word"}, // `ASG_SlotModule` header, column 11
    {1250, "Record Bytes"}, // module editor, label of the record bytes panel
    {1251, "Record index %1, %2 bytes, as the converter gets them:"}, // module editor, first line of the record bytes
    {1252, "Selected parameter: bytes %1 to %2 (in brackets)"}, // module editor, record bytes of the selected parameter
    {1253, "Selected parameter: bits %1 to %2 of byte %3 (in brackets): %4"}, // module editor, record bits of the selected parameter
    {1254, "The record length %1 is outside 0 to %2: the configuration image cannot be compiled"}, // module editor, record bytes of a record with an invalid length
    {1255, "Click a parameter to see the bytes of its record"}, // module editor, record bytes when no record is selected
    {1300, "PROFINET Devices Catalog"}, // catalog window caption
    {1301, "PROFINET Devices Catalog"}, // catalog window `L_SW_Desc`
    {1302, "OK"}, // catalog window `Btn_OK`
    {1303, "Insert the current PROFINET Device in the Network"}, // catalog window, hint of `Btn_OK`
    {1304, "Cancel"}, // catalog window `Btn_Cancel`
    {1305, "Exit without insert PROFINET Device"}, // catalog window, hint of `Btn_Cancel`
    {1306, "Add Device"}, // `Btn_AddDevice`
    {1307, "Insert a PROFINET Device in Catalog"}, // hint of `Btn_AddDevice`
    {1798, "Serial"}, // caption of `CP_Serial`, after "2. "
    {1799, "Serial"}, // `L_Serial_Serial`
    {1800, "Select the Serial to use (RS232 or RS485)"}, // hint of `CB_Serial_Serial`
    {1801, "Baudrate"}, // `L_Serial_Baudrate`
    {1802, "Select Baudrate to use in serial"}, // hint of `CB_Serial_Baudrate`
    {1803, "Parity"}, // `L_Serial_Parity`
    {1804, "Select Parity to use in serial"}, // hint of `Cb_Serial_Parity`
    {1805, "Stop Bits"}, // `L_Serial_StopBits`
    {1806, "Select Stop Bits to use in serial, the two stop bits can used only with None Parity"}, // hint of `CB_Serial_StopBits`
    {1807, "Error Serial!! Two Stop Bits can be selected only with None Parity"}, // message: two stop bits with a parity
    {2650, "Error! The parameter file cannot be read: the default values are shown. OK keeps the old file beside it as ParGen.xml.unreadable"}, // message: "ParGen.xml" not well-formed
    {2651, "Error! The parameter file cannot be saved"}, // message: "ParGen.xml" could not be written
    {2659, " of "}, // main window catalog loading indicator: files read " of " files in the folder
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
    {2670, "Devices left out of the network: their GSDML copy is missing or cannot be read, or the converter takes no more devices. OK saves the network without them."}, // message: the network loader left devices out (one line per device follows)
    {2671, "Error! The network file cannot be read: an empty network is shown. OK keeps the old file beside it as PROFINET_Master_Network.xml.unreadable"}, // message: the network file was refused (the reason follows)
    {2672, "Error! The network file cannot be saved"}, // message: the network file could not be written
    {2673, "Another device has the same name of station"}, // network editor warning in the device list
    {2674, "Another device has the same IP address"}, // network editor warning in the device list
    {2675, "The name of station may hold only lower-case letters, digits, \"-\" and \".\""}, // network editor warning in the device list
    {2676, "Each part of the name of station between dots must have 1 to 63 characters"}, // network editor warning in the device list
    {2677, "A part of the name of station must not start or end with \"-\""}, // network editor warning in the device list
    {2678, "The name of station must not have the form port-xyz or port-xyz-abcde"}, // network editor warning in the device list
    {2679, "The name of station must not have the form of an IP address"}, // network editor warning in the device list
    {2680, "The configuration image could not be compiled. No bank file was written."}, // message: the compile stopped
    {2681, "The network holds more than 10 devices. The configuration image was not compiled."}, // message: more than 10 devices
    {2682, "The network block does not fit the converter's 262144 bytes. The configuration image was not compiled."}, // message: bank 2 too large
    {2683, "A parameter record has an invalid length. The configuration image was not compiled."}, // message: record length out of range
    {2684, "The bank files could not be written. The update cannot start."}, // message: bank files not written
    {2686, "Allowed values: "}, // module editor, tooltip of a marked parameter value
    {2687, "Default value: "}, // module editor, tooltip of a marked parameter value
    {2688, "Slots, modules and submodules"}, // module editor, name of `ASG_SlotModule`
    {2689, "Parameters of the selected submodule"}, // module editor, name of `ASG_ModProp`
    {2690, "The update program cannot be started:"}, // message: the updater is missing or not executable (its path follows)
    {2691, "The firmware image is missing. Start the update anyway?"}, // message: firmware option without SimKX301.sim (its path follows)
    {2692, "The update parameter file cannot be written. The update program was not started."}, // message: Ethernet_Update.xml not written (its path follows)
    {2693, "The update program is running. Wait until it ends."}, // wait window while the updater runs
    {2694, "Seconds since the start:"}, // wait window, before the elapsed seconds
    {2695, "The update server did not answer. Check the internet connection and try again later."}, // options dialog, version check without an answer
    {2696, "Checking for a newer version..."}, // options dialog, while the version check waits for the server
    {2697, "The GSDML file of a device is missing or cannot be read. The configuration image was not compiled."}, // message: Step 4 stopped at a device's GSDML copy (the device and the file follow)
};
// clang-format on

// One entry per index, in index order, inside the table: a duplicate or a typo in an
// index would otherwise silently overwrite another window's text.
constexpr bool Indexes_Ascending_In_Range()
{
  int Previous = -1;
  for (const auto& Entry : English_Texts) {
    if (Entry.first <= Previous || Entry.first >= Built_In_Text_Count) return false;
    Previous = Entry.first;
  }
  return true;
}
static_assert(Indexes_Ascending_In_Range());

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

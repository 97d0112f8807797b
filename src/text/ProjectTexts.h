// Texts this program shows beyond the original numbered table. They take indexes that no
// window of the original table uses (2650 to 2699, then the blocks below), in
// order of addition, so language files written for the original table stay valid and can add
// translations.
//
// Reserved blocks:
//   1038 to 1049  device update window: an updater still running after the wait
//   1050 to 1069  a device description that changed: drift mark, refresh and its report
//   1070 to 1089  network and module editors: undo and redo steps, duplicate device
//   1140 to 1159  network and module editors: discard and delete questions
//   1160 to 1179  problem list of a network (Step 4, network editor)
//   1180 to 1189  module editor: what a parameter's value cell shows
//   1250 to 1269  module editor: the selected record's bytes
//   2650 to 2659  communication parameters window
//   2660 to 2669  device catalog
//   2670 to 2679  PROFINET network editors
//   2680 to 2689  image compiler and Step 4 (device update)
//   2690 to 2694  device update window
//   2695 to 2699  software options dialog; 2697 the image compiler's, whose block was full
//
// Each added text gets a named constant here, in its block, and its English wording as
// an entry of the built-in table in text/BuiltInTexts.cpp; the shipped language files in
// resources/LANGUAGE then need a line for it (a test checks that they cover the table).
#pragma once

// Network and module editors: questions before changes are dropped.
inline constexpr int Text_Discard_Network_Changes = 1140;
inline constexpr int Text_Discard_Module_Changes = 1141;
inline constexpr int Text_Delete_Device_With_Modules = 1142;

// Network and module editors: undo and redo buttons (followed by the step's name), the
// names of the steps, and the duplicate button.
inline constexpr int Text_Undo = 1070;
inline constexpr int Text_Redo = 1071;
inline constexpr int Text_Step_Add_Device = 1072;
inline constexpr int Text_Step_Delete_Device = 1073;
inline constexpr int Text_Step_Duplicate_Device = 1074;
inline constexpr int Text_Step_Name_Of_Station = 1075;
inline constexpr int Text_Step_IP_Address = 1076;
inline constexpr int Text_Step_New_Session = 1077;
inline constexpr int Text_Step_Update_Time = 1078;
inline constexpr int Text_Step_Answer_Time = 1079;
inline constexpr int Text_Step_Modules = 1080;
inline constexpr int Text_Step_Module = 1081;
inline constexpr int Text_Step_Submodule = 1082;
inline constexpr int Text_Step_Map_Only_Data = 1083;
inline constexpr int Text_Step_Different_Word = 1084;
inline constexpr int Text_Step_Subslot_Mnemonic = 1085;
inline constexpr int Text_Step_Param_Value = 1086;
inline constexpr int Text_Step_Param_Mnemonic = 1087;
inline constexpr int Text_Duplicate_Button = 1088;
inline constexpr int Text_Duplicate_Hint = 1089;

// Communication parameters window.
inline constexpr int Text_ParGen_Unreadable = 2650; // "ParGen.xml" is not well-formed
inline constexpr int Text_ParGen_Not_Saved = 2651;  // "ParGen.xml" could not be written

// Device catalog: refused files, search field and Add Device.
inline constexpr int Text_Catalog_Refused_Count = 2660;
inline constexpr int Text_Catalog_Refused_Button = 2661;
inline constexpr int Text_Catalog_Refused_Hint = 2662;
inline constexpr int Text_Catalog_Refused_Caption = 2663;
inline constexpr int Text_Catalog_Refused_File = 2664;
inline constexpr int Text_Catalog_Refused_Reason = 2665;
inline constexpr int Text_Catalog_Cannot_Add = 2666;
inline constexpr int Text_Catalog_Kept_Earlier = 2667;
inline constexpr int Text_Catalog_Search_Hint = 2668;
inline constexpr int Text_Catalog_Overwrite = 2669;

// Main window's catalog loading indicator, between the files read and the file count. The
// catalog block above is full, so it takes the last index of the parameters block.
inline constexpr int Text_Catalog_Loading_Of = 2659;

// Image compiler and Step 4.
inline constexpr int Text_Compile_Stopped = 2680;
inline constexpr int Text_Too_Many_Devices = 2681;
inline constexpr int Text_Network_Block_Too_Large = 2682;
inline constexpr int Text_Record_Length_Invalid = 2683;
inline constexpr int Text_Bank_Files_Not_Written = 2684;
// A device's GSDML copy is missing, outside the "GSDML" folder or does not decode. The block
// above is full, so it takes the first free index after it.
inline constexpr int Text_Gsdml_Copy_Unusable = 2697;

// Problem list of a network: what the converter gets where the network breaks a rule.
inline constexpr int Text_Problems_Caption = 1160; // also the name of the problem lists
inline constexpr int Text_Problems_Question = 1161;
inline constexpr int Text_Problems_Back = 1162;
inline constexpr int Text_Problems_Compile_Anyway = 1163;
inline constexpr int Text_Problem_Address_Empty = 1164;
inline constexpr int Text_Problem_Address_Invalid = 1165;
inline constexpr int Text_Problem_Value_Place = 1166;
inline constexpr int Text_Problem_Not_A_Number = 1167;
inline constexpr int Text_Problem_Outside_Type = 1168;
inline constexpr int Text_Problem_Outside_Bits = 1169;
inline constexpr int Text_Problem_Outside_Allowed = 1170;
inline constexpr int Text_Problem_Nothing_Written = 1171;
inline constexpr int Text_Problem_Number_Sent = 1172;
inline constexpr int Text_Problem_Bits_Sent = 1173;

// Module editor: the tooltip and accessible description of a value cell showing the default.
inline constexpr int Text_Param_Default_Shown = 1180;

// Device update window: the updater outlived the wait and is left running until it ends.
inline constexpr int Text_Updater_Still_Running = 1038;  // message when the wait runs out
inline constexpr int Text_Updater_Status_Running = 1039; // window status until it has ended

// Module editor: the selected record's bytes as the converter gets them.
inline constexpr int Text_Record_Bytes_Label = 1250;
inline constexpr int Text_Record_Bytes_Header = 1251;
inline constexpr int Text_Record_Bytes_Selected = 1252;
inline constexpr int Text_Record_Bytes_Bits = 1253;
inline constexpr int Text_Record_Bytes_Bad_Length = 1254;
inline constexpr int Text_Record_Bytes_None = 1255;

// Software options dialog: the version check.
inline constexpr int Text_Version_No_Answer = 2695;
inline constexpr int Text_Version_Checking = 2696;

// A device description that changed: the network editor's mark and "Refresh description",
// the report of a refresh (also printed by vorlix-cli drift), and the catalog tree's mark.
inline constexpr int Text_Drift_Newer_In_Catalog = 1050;
inline constexpr int Text_Refresh_Button = 1051;
inline constexpr int Text_Refresh_Hint = 1052;
inline constexpr int Text_Refresh_Report_Caption = 1053;
inline constexpr int Text_Refresh_Nothing_Else = 1054;
inline constexpr int Text_Refresh_Module_Gone = 1055;
inline constexpr int Text_Refresh_Submodule_Gone = 1056;
inline constexpr int Text_Refresh_Parameter_Changed = 1057;
inline constexpr int Text_Refresh_Type_Changed = 1058;
inline constexpr int Text_Refresh_Allowed_Changed = 1059;
inline constexpr int Text_Refresh_Default_Changed = 1060;
inline constexpr int Text_Refresh_Value_Does_Not_Fit = 1061;
inline constexpr int Text_Refresh_Module_Offered = 1062;
inline constexpr int Text_Refresh_Update_Time = 1063;
inline constexpr int Text_Refresh_Up_To_Date = 1064;
inline constexpr int Text_Refresh_Select_Device = 1065;
inline constexpr int Text_Refresh_Unusable = 1066;
inline constexpr int Text_Catalog_Older_Revision = 1067;
inline constexpr int Text_Refresh_Answer_Time = 1068;
inline constexpr int Text_Refresh_Question = 1069;

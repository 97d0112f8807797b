// Text-table indexes of the catalog windows: the original entries, and the entries added
// for the search field and the refused files (block 2660 to 2669 of the added texts).
#pragma once

inline constexpr int Text_Catalog_Caption = 1300;
inline constexpr int Text_Catalog_Desc = 1301;
inline constexpr int Text_Catalog_OK = 1302;
inline constexpr int Text_Catalog_OK_Hint = 1303;
inline constexpr int Text_Catalog_Cancel = 1304;
inline constexpr int Text_Catalog_Cancel_Hint = 1305;
inline constexpr int Text_Catalog_Add_Device = 1306;
inline constexpr int Text_Catalog_Add_Device_Hint = 1307;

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

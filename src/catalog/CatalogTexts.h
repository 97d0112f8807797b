// Text-table indexes of the catalog windows: the original entries, and the entries added
// for the search field and the refused files (block 2660 to 2669 of the added texts).
#pragma once

#include "text/ProjectTexts.h"

inline constexpr int Text_Catalog_Caption = 1300;
inline constexpr int Text_Catalog_Desc = 1301;
inline constexpr int Text_Catalog_OK = 1302;
inline constexpr int Text_Catalog_OK_Hint = 1303;
inline constexpr int Text_Catalog_Cancel = 1304;
inline constexpr int Text_Catalog_Cancel_Hint = 1305;
inline constexpr int Text_Catalog_Add_Device = 1306;
inline constexpr int Text_Catalog_Add_Device_Hint = 1307;

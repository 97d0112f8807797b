// The maker's web addresses, all in one place: its home page, the download page of this
// converter's software and the server that names the latest published version.
#pragma once

// Shown as the link text of the home page.
inline constexpr const char* Maker_Site_Caption = "www.kelvane.com";
inline constexpr const char* Maker_Home_Page = "https://www.kelvane.com/HOME/default.asp?frompg=SWKX301";
inline constexpr const char* Maker_Download_Page = "https://www.kelvane.com/Home/download/download.asp#HDKX301";
// Answers "VER. " and the latest version of the software named by the query key "nomesw".
inline constexpr const char* Maker_Version_Server =
    "https://www.kelvane.com/home/download/GetversionSW.asp?nomesw=SWKX301";

// Cycle timing of a configured device. PROFINET counts time in send clock units of
// 31.25 microseconds: the update time is send clock factor x reduction ratio units, and the
// converter declares a device lost after "answer factor" update times without data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr double Time_Base_Ms = 0.03125;
inline constexpr int32_t Default_Send_Clock = 32;
inline constexpr int32_t Default_Reduction_Ratio = 2;
// Answer factors 3 to 255 are offered at positions 0 to 252.
inline constexpr int32_t Min_Answer_Factor = 3;
inline constexpr int32_t Max_Answer_Factor = 255;
inline constexpr long double Max_Answer_Time_Ms = 1920;

// A time in milliseconds as the user reads it: general format, up to 12 significant digits,
// with the given decimal separator ("." in files and scripts, the locale's in the windows).
std::string Time_Text(long double Milliseconds, std::string_view Decimal_Separator);

// Number texts of parameter values, beyond the 32-bit integers every reader uses: 64-bit
// integers for the 64-bit data types, and decimal fractions written with the process-wide
// decimal separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number as a 64-bit pattern: the forms Text_To_Int_Def accepts, 64 bits wide,
// plus unsigned decimals up to 18446744073709551615. Nothing when it is not one.
std::optional<uint64_t> Text_To_Int64(std::string_view Text);

// A whole number in the forms Text_To_Int_Def accepts; nothing when it is not one.
std::optional<int32_t> Text_To_Int32(std::string_view Text);

// A decimal number written with the process-wide Decimal_Separator() (sign, fraction and exponent allowed);
// nothing when it is not one or does not fit the type.
std::optional<float> Text_To_Float32(std::string_view Text);
std::optional<double> Text_To_Float64(std::string_view Text);

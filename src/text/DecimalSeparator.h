// The process-wide decimal separator for numbers with a fraction read from device files.
// It is "." until the program sets it (the GUI takes it from the user's locale at start);
// readers on any thread only read it.
#pragma once

#include <string_view>

char Decimal_Separator();
void Set_Decimal_Separator(char Separator);

// The text as a decimal number written with the current separator (blanks around it
// allowed, an optional exponent); Default when it is not such a number.
float Text_To_Float_Def(std::string_view Text, float Default);

// Texts of the text table with their pieces filled in. A text names its pieces "%1", "%2" ...
// so a language may put them in the order its sentence needs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Texts[Index], or an empty text when the table has no such entry.
std::string Text_At(const std::vector<std::string>& Texts, int Index);

// Text with "%1", "%2" ... replaced by the arguments in turn.
std::string Filled_Text(std::string Text, std::initializer_list<std::string> Arguments);

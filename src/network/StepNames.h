// Names of undo steps, from the text table: Text with "%1", "%2" ... replaced by Arguments,
// so a language may order them freely.
#pragma once

#include <initializer_list>
#include <string>

std::string Step_Name(int Text, std::initializer_list<std::string> Arguments);

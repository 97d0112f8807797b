// Which value of a parameter the converter gets, and the text the module editor shows for it,
// so that the editor shows exactly what the compile encodes. A value of blanks counts as no
// value: the default then stands, and the compile encodes the default value.
#pragma once

#include <string>
#include <string_view>

class TParam;

// True while no value is typed or picked, so the default value is what is encoded.
bool Default_Stands(std::string_view Value);

// The value text the compile encodes: the value without the blanks around it, or, while the
// default stands, the default value the same way; empty when neither holds anything.
std::string Encoded_Value_Text(std::string_view Value, std::string_view DefaultValue);

// What the parameter's value cell shows: the encoded value text; for a parameter with named
// values, the name of the item with that number, or the number itself when no item has it
// (the converter still gets that number).
std::string Shown_Value(const TParam& Param);

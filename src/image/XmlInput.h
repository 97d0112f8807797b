// Loading of the configuration's XML files for the image compiler. A file that is not
// well-formed stops the compile: an image built from part of a file would hand the
// converter a configuration nobody wrote.
#pragma once

#include <filesystem>
#include <pugixml.hpp>

// Loads File into Document, comments included (a reader that takes the first top-level
// node must see a leading comment). Throws TCompile_Stop naming the file and the line.
void Load_Xml_For_Compile(const std::filesystem::path& File, pugi::xml_document& Document);

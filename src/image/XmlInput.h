// Loading of the configuration's XML files for the image compiler. A file that is not
// well-formed stops the compile: an image built from part of a file would hand the
// converter a configuration nobody wrote.
#pragma once

#include <filesystem>
#include <pugixml.hpp>

// Loads File into Document with the parser Options of the file's own readers. Throws
// TCompile_Stop naming the file, the line and the column.
void Load_Xml_For_Compile(const std::filesystem::path& File, pugi::xml_document& Document,
                          unsigned Options = pugi::parse_default | pugi::parse_comments);

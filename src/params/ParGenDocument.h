// The one reading of "ParGen.xml" that the parameter window and the image compiler share, so
// the values the engineer sees are the values the converter gets: how the file is parsed
// and which node is its root.
#pragma once

#include <pugixml.hpp>

// Every top-level node is kept, and a value of blanks only is read as written.
inline constexpr unsigned ParGen_Parse_Options = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration |
                                                 pugi::parse_pi | pugi::parse_doctype | pugi::parse_ws_pcdata_single;

// The root of a parsed "ParGen.xml": its first element, whatever declaration, DOCTYPE,
// comments or processing instructions stand before it; its name is not compared. A parsed
// document always has one, since the parser refuses a document without an element.
pugi::xml_node ParGen_Root(const pugi::xml_document& Document);

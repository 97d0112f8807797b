// How this program reads its own XML files and reports the ones it cannot: the root is the
// first element, and a load error names the line and column an editor shows, not the
// parser's byte offset.
#pragma once

#include <cstddef>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// The first element among the children of Document: declarations, DOCTYPEs, comments and
// processing instructions that a hand-edited file carries before it are passed over. Null
// when there is none.
pugi::xml_node First_Element(const pugi::xml_node& Document);

// Line and column from 1, the column counted in characters, as editors count them.
struct TText_Position {
  size_t Line = 1;
  size_t Column = 1;

  bool operator==(const TText_Position&) const = default;
};

// Where Offset lies in Content. The parser counts its offset in bytes of the content as
// converted to UTF-8 (a byte-order mark included), so Content is walked in the encoding the
// parser detected.
TText_Position Text_Position(std::string_view Content, pugi::xml_encoding Encoding, ptrdiff_t Offset);

// Where the parser stopped in File.
TText_Position Xml_Error_Position(const std::filesystem::path& File, const pugi::xml_parse_result& Result);

// Parses File with Options when it is a regular file. A folder reports a size the parser
// would try to allocate and a FIFO blocks its reader, so anything else fails with
// pugi::status_io_error before the parser sees it.
pugi::xml_parse_result Load_Xml_File(pugi::xml_document& Document, const std::filesystem::path& File,
                                     unsigned Options = pugi::parse_default);

// Why File could not be loaded: the parser's own description, followed by
// " at line L, column C" when the content is at fault rather than the file system; "not a
// regular file" for a folder or a device.
std::string Xml_Load_Error_Text(const std::filesystem::path& File, const pugi::xml_parse_result& Result);

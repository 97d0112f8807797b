/*
 * Turns the parser's byte offset of a load error into the line and column an editor shows, and
 * loads and describes this program's XML files. Text_Position walks the raw file in the encoding
 * the parser detected. It decodes one code point at a time with Next_Code_Point and adds the bytes
 * that point takes in UTF-8, until the parser's offset is reached. Load_Xml_File refuses anything
 * but a regular file, and Xml_Load_Error_Text adds the position only for content errors.
 */
#include "base/XmlReading.h"

#include <algorithm>
#include <string>

#include "base/FileContent.h"

namespace {

constexpr char32_t Byte_Order_Mark = 0xFEFF;
constexpr char32_t Line_Feed = U'\n';

// Highest code points that fit in one, two and three UTF-8 bytes.
constexpr char32_t Last_One_Byte = 0x7F;
constexpr char32_t Last_Two_Bytes = 0x7FF;
constexpr char32_t Last_Three_Bytes = 0xFFFF;

constexpr char32_t First_High_Surrogate = 0xD800;
constexpr char32_t First_Low_Surrogate = 0xDC00;
constexpr char32_t Last_Low_Surrogate = 0xDFFF;
constexpr char32_t First_Supplementary = 0x10000;
constexpr int Surrogate_Bits = 10;

constexpr char32_t First_Two_Byte_Lead = 0xC0;
constexpr char32_t First_Three_Byte_Lead = 0xE0;
constexpr char32_t First_Four_Byte_Lead = 0xF0;
constexpr char32_t Lead_Payload_Mask = 0x7F;
constexpr char32_t Continuation_Mask = 0xC0;
constexpr char32_t Continuation_Tag = 0x80;
constexpr char32_t Continuation_Payload = 0x3F;
constexpr int Continuation_Bits = 6;

size_t Utf8_Length(char32_t Point)
{
  // U+00E9 takes 2 bytes, U+20AC takes 3 and U+1F600 takes 4.
  return Point <= Last_One_Byte ? 1 : Point <= Last_Two_Bytes ? 2 : Point <= Last_Three_Bytes ? 3 : 4;
}

// Reads the code point at At and moves At past it. Utf8_Bytes: how many bytes the parser's
// UTF-8 copy gives it. A UTF-8 file is not converted, so each of its bytes counts once and a
// broken sequence still moves the offset by its length.
char32_t Next_Code_Point(std::string_view Bytes, pugi::xml_encoding Encoding, size_t& At, size_t& Utf8_Bytes)
{
  const auto Byte = [&](size_t K) -> char32_t { return static_cast<unsigned char>(Bytes[K]); };
  const auto Unit16 = [&](size_t K) -> char32_t {
    return Encoding == pugi::encoding_utf16_le ? Byte(K) | Byte(K + 1) << 8 : Byte(K) << 8 | Byte(K + 1);
  };
  switch (Encoding) {
  case pugi::encoding_latin1: {
    // Each Latin-1 byte is one character, but one of 0x80 or more becomes two UTF-8 bytes.
    const char32_t Point = Byte(At++);
    Utf8_Bytes = Utf8_Length(Point);
    return Point;
  }
  case pugi::encoding_utf16_le:
  case pugi::encoding_utf16_be: {
    // A lone last byte ends the walk and adds nothing.
    if (At + 1 >= Bytes.size()) {
      At = Bytes.size();
      Utf8_Bytes = 0;
      return 0;
    }
    char32_t Point = Unit16(At);
    At += 2;
    if (Point >= First_High_Surrogate && Point < First_Low_Surrogate && At + 1 < Bytes.size()) {
      const char32_t Low = Unit16(At);
      if (Low >= First_Low_Surrogate && Low <= Last_Low_Surrogate) {
        // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes 4 UTF-8 bytes; a
        // high surrogate without a low one stays as it is.
        Point = First_Supplementary + ((Point - First_High_Surrogate) << Surrogate_Bits) + (Low - First_Low_Surrogate);
        At += 2;
      }
    }
    Utf8_Bytes = Utf8_Length(Point);
    return Point;
  }
  case pugi::encoding_utf32_le:
  case pugi::encoding_utf32_be: {
    if (At + 3 >= Bytes.size()) {
      At = Bytes.size();
      Utf8_Bytes = 0;
      return 0;
    }
    const char32_t Point = Encoding == pugi::encoding_utf32_le
                               ? Byte(At) | Byte(At + 1) << 8 | Byte(At + 2) << 16 | Byte(At + 3) << 24
                               : Byte(At) << 24 | Byte(At + 1) << 16 | Byte(At + 2) << 8 | Byte(At + 3);
    At += 4;
    Utf8_Bytes = Utf8_Length(Point);
    return Point;
  }
  default: {
    const size_t Start = At;
    const char32_t Lead = Byte(At++);
    const size_t Length = Lead >= First_Four_Byte_Lead    ? 4
                          : Lead >= First_Three_Byte_Lead ? 3
                          : Lead >= First_Two_Byte_Lead   ? 2
                                                          : 1;
    // Lead_Payload_Mask >> Length keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For C3 A9:
    // (0x03 << 6) | 0x29 = 0xE9.
    char32_t Point = Length == 1 ? Lead : Lead & (Lead_Payload_Mask >> Length);
    // Stops at the first byte not of the form 10xxxxxx, so a truncated sequence advances only past
    // the bytes it has.
    while (At < Bytes.size() && At - Start < Length && (Byte(At) & Continuation_Mask) == Continuation_Tag)
      Point = Point << Continuation_Bits | (Byte(At++) & Continuation_Payload);
    Utf8_Bytes = At - Start;
    return Point;
  }
  }
}

bool Is_File_System_Error(pugi::xml_parse_status Status)
{
  // These statuses concern reading the file, not its content, so the offset points nowhere in it.
  return Status == pugi::status_file_not_found || Status == pugi::status_io_error ||
         Status == pugi::status_out_of_memory || Status == pugi::status_internal_error;
}

} // namespace

pugi::xml_node First_Element(const pugi::xml_node& Document)
{
  for (pugi::xml_node Node = Document.first_child(); Node; Node = Node.next_sibling())
    if (Node.type() == pugi::node_element) return Node;
  return {};
}

TText_Position Text_Position(std::string_view Content, pugi::xml_encoding Encoding, ptrdiff_t Offset)
{
  TText_Position Position;
  size_t At = 0;
  size_t Counted = 0;
  bool First = true;
  while (At < Content.size() && Counted < static_cast<size_t>(std::max<ptrdiff_t>(Offset, 0))) {
    size_t Utf8_Bytes = 0;
    const char32_t Point = Next_Code_Point(Content, Encoding, At, Utf8_Bytes);
    Counted += Utf8_Bytes;
    if (Point == Line_Feed) {
      ++Position.Line;
      Position.Column = 1;
    } else if (!(First && Point == Byte_Order_Mark)) {
      ++Position.Column;
    }
    First = false;
  }
  return Position;
}

TText_Position Xml_Error_Position(const std::filesystem::path& File, const pugi::xml_parse_result& Result)
{
  // A file that cannot be read again gives the start, not an exception.
  std::string Content;
  std::string Error;
  Read_Whole_File(File, Content, Error);
  return Text_Position(Content, Result.encoding, Result.offset);
}

pugi::xml_parse_result Load_Xml_File(pugi::xml_document& Document, const std::filesystem::path& File, unsigned Options)
{
  std::error_code Error;
  if (std::filesystem::is_regular_file(File, Error)) return Document.load_file(File.c_str(), Options);
  // Reset so that Document keeps nothing from an earlier load.
  Document.reset();
  pugi::xml_parse_result Refused;
  Refused.status = pugi::status_io_error;
  return Refused;
}

std::string Xml_Load_Error_Text(const std::filesystem::path& File, const pugi::xml_parse_result& Result)
{
  std::error_code Error;
  // A missing file also fails with status_io_error but does not exist, so it gets the parser's
  // description without a position.
  if (Result.status == pugi::status_io_error && std::filesystem::exists(File, Error) &&
      !std::filesystem::is_regular_file(File, Error))
    return Not_Regular_File_Text;
  std::string Text = Result.description();
  if (Is_File_System_Error(Result.status)) return Text;
  const TText_Position Position = Xml_Error_Position(File, Result);
  return Text + " at line " + std::to_string(Position.Line) + ", column " + std::to_string(Position.Column);
}

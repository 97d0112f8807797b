// Language files come from text editors on desktop systems: UTF-8 or UTF-16 with a
// byte-order mark, UTF-8 or the Windows ANSI code page without one, and any line ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/ShellState.h"
#include "text/LangTexts.h"
#include "text/TextDecoding.h"

namespace {

namespace fs = std::filesystem;

std::string Utf16_Bytes(std::u16string_view Text, bool Big_Endian)
{
  std::string Bytes = Big_Endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t U : Text) {
    const char High = static_cast<char>(U >> 8);
    const char Low = static_cast<char>(U & 0xFF);
    Bytes += Big_Endian ? High : Low;
    Bytes += Big_Endian ? Low : High;
  }
  return Bytes;
}

// The same three lines in every encoding, ended by CR LF, LF and CR: an accented letter,
// blanks kept by pilcrows around letters outside ASCII, and the euro sign, which
// Windows-1252 keeps at 0x80.
const std::u16string Lines16 = u"STR12 = Perch\u00E9\r\nSTR13 = \u00B6 Gr\u00F6\u00DFe \u00B6\nSTR14 = \u20ACuro\r";
const char Lines8[] = "STR12 = Perch\xC3\xA9\r\nSTR13 = \xC2\xB6 Gr\xC3\xB6\xC3\x9F"
                      "e \xC2\xB6\nSTR14 = \xE2\x82\xACuro\r";
const char Lines1252[] = "STR12 = Perch\xE9\r\nSTR13 = \xB6 Gr\xF6\xDF"
                         "e \xB6\nSTR14 = \x80uro\r";

TEST(TextDecoding, EncodingsOfALanguageFile)
{
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  const Case Cases[] = {
      {"UTF-8 with BOM", std::string("\xEF\xBB\xBF") + Lines8},
      {"UTF-8 without BOM", Lines8},
      {"UTF-16LE", Utf16_Bytes(Lines16, false)},
      {"UTF-16BE", Utf16_Bytes(Lines16, true)},
      {"Windows-1252", Lines1252},
  };
  const fs::path Dir = fs::temp_directory_path() / ("vorlix_enc_" + std::to_string(std::random_device{}()));
  fs::create_directories(Dir);
  for (const Case& C : Cases) {
    std::ofstream(Dir / "Test.lng", std::ios::binary) << C.Bytes;
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Load_Language_File(Dir / "Test.lng");
    EXPECT_EQ(Lang_Texts[12], "Perch\xC3\xA9") << C.Name;
    EXPECT_EQ(Lang_Texts[13], " Gr\xC3\xB6\xC3\x9F"
                              "e ")
        << C.Name;
    EXPECT_EQ(Lang_Texts[14], "\xE2\x82\xACuro") << C.Name;
  }
  fs::remove_all(Dir);
}

TEST(TextDecoding, ByteOrderMarkDecides)
{
  struct Case {
    std::string Bytes;
    std::string Text;
  };
  const Case Cases[] = {
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF"
       "abc",
       "abc"},
      {std::string("\xFF\xFE\x41\x00\x3D\xD8\x00\xDE", 8), "A\xF0\x9F\x98\x80"}, // surrogate pair
      {std::string("\xFE\xFF\x00\x41\xD8\x3D\xDE\x00", 8), "A\xF0\x9F\x98\x80"},
      {std::string("\xFF\xFE\x00\xD8\x41\x00", 6), "\xEF\xBF\xBD"
                                                   "A"},                    // lone high surrogate
      {std::string("\xFF\xFE\x00\xDC", 4), "\xEF\xBF\xBD"},                 // lone low surrogate
      {std::string("\xFF\xFE\x41\x00\x42", 5), "A"},                        // odd last byte dropped
      {"\x81\x8D\x9F\xA0\xFF", "\xC2\x81\xC2\x8D\xC5\xB8\xC2\xA0\xC3\xBF"}, // Windows-1252 upper half
  };
  for (const Case& C : Cases) EXPECT_EQ(Decode_Text_File(C.Bytes), C.Text);
}

TEST(TextDecoding, ValidUtf8)
{
  struct Case {
    const char* Bytes;
    bool Valid;
  };
  const Case Cases[] = {
      {"plain ASCII", true},
      {"\xC3\xA9", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
      {"\xE9", false},             // a Latin-1 letter on its own
      {"\xC3", false},             // cut short at the end
      {"\xC3\x28", false},         // no continuation byte
      {"\x80", false},             // continuation byte first
      {"\xC0\xAF", false},         // overlong
      {"\xE0\x80\xAF", false},     // overlong
      {"\xED\xA0\x80", false},     // surrogate
      {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},
  };
  for (const Case& C : Cases) EXPECT_EQ(Is_Valid_Utf8(C.Bytes), C.Valid) << C.Bytes;
}

TEST(TextDecoding, LineEnds)
{
  struct Case {
    const char* Text;
    std::vector<std::string> Lines;
  };
  const Case Cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}}, // mixed, last line without an end
      {"a\n\r\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}}, // LF then CR is two ends
      {"", {}},
      {"\r\n", {""}},
  };
  for (const Case& C : Cases) EXPECT_EQ(Split_Lines(C.Text), C.Lines) << C.Text;
}

} // namespace

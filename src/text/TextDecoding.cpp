/*
 * Turns the bytes of a hand-written text file into UTF-8 and splits the result into lines.
 * Decode_Text_File picks the decoder from a byte-order mark, or else from whether the whole input
 * is valid UTF-8. Utf8_Sequence_Length is the single validity test, used both for that choice and
 * for repairing UTF-8 after a mark, and every decoder emits through Append_Utf8.
 */
#include "text/TextDecoding.h"

#include <array>
#include <cstdint>

namespace {

// Emits one to four bytes depending on the range of Cp. Callers only pass values up to 0x10FFFF,
// so the four-byte lead byte stays within its bits.
void Append_Utf8(std::string& Out, uint32_t Cp)
{
  if (Cp < 0x80) {
    Out += static_cast<char>(Cp);
  } else if (Cp < 0x800) {
    Out += static_cast<char>(0xC0 | (Cp >> 6));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  } else if (Cp < 0x10000) {
    Out += static_cast<char>(0xE0 | (Cp >> 12));
    Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Cp >> 18));
    Out += static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  }
}

constexpr uint32_t Replacement_Char = 0xFFFD;

std::string Decode_Utf16(std::string_view Bytes, bool Big_Endian)
{
  std::string Out;
  Out.reserve(Bytes.size());
  auto Unit = [&](size_t I) -> uint32_t {
    const auto B0 = static_cast<uint8_t>(Bytes[I]);
    const auto B1 = static_cast<uint8_t>(Bytes[I + 1]);
    return Big_Endian ? (B0 << 8 | B1) : (B1 << 8 | B0);
  };
  // A trailing odd byte has no partner and is dropped.
  for (size_t I = 0; I + 1 < Bytes.size(); I += 2) {
    uint32_t U = Unit(I);
    // A high surrogate joins the next unit when that unit is a low surrogate: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Otherwise it becomes U+FFFD and the next unit is
    // read on its own. A lone low surrogate, or a high one at the end, also becomes U+FFFD.
    if (U >= 0xD800 && U <= 0xDBFF && I + 3 < Bytes.size()) {
      const uint32_t Low = Unit(I + 2);
      if (Low >= 0xDC00 && Low <= 0xDFFF) {
        U = 0x10000 + ((U - 0xD800) << 10) + (Low - 0xDC00);
        I += 2;
      } else {
        U = Replacement_Char;
      }
    } else if (U >= 0xD800 && U <= 0xDFFF) {
      U = Replacement_Char;
    }
    Append_Utf8(Out, U);
  }
  return Out;
}

// Windows-1252 for 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<uint16_t, 32> Cp1252_High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string Decode_Cp1252(std::string_view Bytes)
{
  std::string Out;
  Out.reserve(Bytes.size() * 2);
  for (char C : Bytes) {
    const auto B = static_cast<uint8_t>(C);
    // Bytes 0x80 to 0x9F are looked up in the table; every other byte is its own code point.
    Append_Utf8(Out, B >= 0x80 && B < 0xA0 ? Cp1252_High[B - 0x80] : B);
  }
  return Out;
}

} // namespace

namespace {

// Length of the UTF-8 sequence at I, or 0 when the bytes there are not one.
size_t Utf8_Sequence_Length(std::string_view Bytes, size_t I)
{
  const auto B = static_cast<uint8_t>(Bytes[I]);
  size_t Len = 0;
  uint32_t Cp = 0;
  if (B < 0x80) return 1;
  if ((B & 0xE0) == 0xC0) {
    Len = 2;
    Cp = B & 0x1F;
  } else if ((B & 0xF0) == 0xE0) {
    Len = 3;
    Cp = B & 0x0F;
  } else if ((B & 0xF8) == 0xF0) {
    Len = 4;
    Cp = B & 0x07;
  } else
    return 0;
  // A sequence cut off by the end of the input is not valid.
  if (I + Len > Bytes.size()) return 0;
  for (size_t K = 1; K < Len; ++K) {
    const auto Cont = static_cast<uint8_t>(Bytes[I + K]);
    if ((Cont & 0xC0) != 0x80) return 0;
    Cp = Cp << 6 | (Cont & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
  static constexpr uint32_t Min_For_Len[] = {0, 0, 0x80, 0x800, 0x10000};
  // Min_For_Len is indexed by length: C0 80 decodes to 0, which is below 0x80 for two bytes, so it
  // is refused.
  if (Cp < Min_For_Len[Len] || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF)) return 0;
  return Len;
}

// UTF-8 as it stands, each byte that is not part of a valid sequence replaced by U+FFFD.
std::string Repair_Utf8(std::string_view Bytes)
{
  std::string Out;
  Out.reserve(Bytes.size());
  for (size_t I = 0; I < Bytes.size();) {
    const size_t Len = Utf8_Sequence_Length(Bytes, I);
    // Each bad byte gets its own U+FFFD and scanning resumes at the next byte, so a three-byte
    // sequence cut after two bytes yields two replacements.
    if (Len == 0) {
      Append_Utf8(Out, Replacement_Char);
      ++I;
    } else {
      Out.append(Bytes.substr(I, Len));
      I += Len;
    }
  }
  return Out;
}

} // namespace

bool Is_Valid_Utf8(std::string_view Bytes)
{
  for (size_t I = 0; I < Bytes.size();) {
    const size_t Len = Utf8_Sequence_Length(Bytes, I);
    if (Len == 0) return false;
    I += Len;
  }
  return true;
}

std::string Decode_Text_File(std::string_view Bytes)
{
  if (Bytes.starts_with("\xEF\xBB\xBF")) return Repair_Utf8(Bytes.substr(3));
  if (Bytes.starts_with("\xFF\xFE")) return Decode_Utf16(Bytes.substr(2), false);
  if (Bytes.starts_with("\xFE\xFF")) return Decode_Utf16(Bytes.substr(2), true);
  // A single invalid byte anywhere sends the whole file to Windows-1252.
  if (Is_Valid_Utf8(Bytes)) return std::string(Bytes);
  return Decode_Cp1252(Bytes);
}

std::vector<std::string> Split_Lines(std::string_view Text)
{
  std::vector<std::string> Lines;
  size_t Start = 0;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] != '\r' && Text[I] != '\n') continue;
    Lines.emplace_back(Text.substr(Start, I - Start));
    // CR LF ends one line, not two. A final line ending adds no empty line, so "a\r\n\nb\n" gives
    // "a", "" and "b".
    if (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
    Start = I + 1;
  }
  if (Start < Text.size()) Lines.emplace_back(Text.substr(Start));
  return Lines;
}

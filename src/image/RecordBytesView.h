// The bytes of one parameter record as the compile writes them into bank 2, for the module
// editor: the record encoded from the values being edited through the compiler's own
// encoder, laid out as hex lines, with the selected parameter's bytes (and bits) marked and,
// when its value does not fit, the line the compile's problem list gives for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TParametersGroup;

inline constexpr size_t Record_Bytes_Per_Line = 16;

struct TRecord_Bytes_View {
  int32_t Index = 0;
  int32_t Length = 0;
  std::vector<uint8_t> Bytes;
  // The selected parameter's part of the record: Count bytes from First (Count 0 when no
  // parameter is selected or its position lies outside the record); for "Bit" and
  // "BitArea" also the bits of that byte, Bit_Length 0 otherwise.
  size_t First = 0;
  size_t Count = 0;
  int32_t Bit_Offset = 0;
  int32_t Bit_Length = 0;
  std::string Problem; // why the value does not fit, or why the record cannot be compiled
  std::string Text;    // what the window shows, worded from the text table
};

// Where the record lies, for the wording of a value problem.
struct TRecord_Place {
  int32_t Slot = 0;
  int32_t Subslot = 0;
};

// The record's data as the compile builds it: Length zero bytes, the constant data, then each
// parameter's value (or default). Empty when the length is outside what the compile accepts.
std::vector<uint8_t> Encode_Record(const TParametersGroup& Record);

// Selected is the position of a parameter in the record, -1 for none.
TRecord_Bytes_View Record_Bytes_View(const TParametersGroup& Record, int Selected, const TRecord_Place& Place,
                                     const std::vector<std::string>& Texts);

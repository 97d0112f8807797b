/*
 * Shows a parameter record's bytes for the module editor, encoding them through the same value
 * encoders the compile uses. Encode_Record zero-fills the record, writes the constant bytes, then
 * each parameter in list order, so a later parameter overwrites an earlier one where they overlap.
 * Record_Bytes_View adds a header, hex lines with the selected parameter's bytes bracketed, a bit
 * pattern for bit fields, and any value problem line. A length outside 0 to Bank2_Room gives no
 * bytes and a length problem instead of a selection.
 */
#include "image/RecordBytesView.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>
#include <iomanip>
#include <sstream>

#include "image/CharacterBytes.h"
#include "image/ImageLayout.h"
#include "image/ParameterValue.h"
#include "network/ProblemLines.h"
#include "records/ParameterRecords.h"
#include "records/ParameterValueText.h"
#include "text/FilledText.h"
#include "text/ProjectTexts.h"
#include "text/TextRoutines.h"

namespace {

constexpr int Bits_Per_Byte = 8;

bool Valid_Length(int32_t Length)
{
  // Uses the same ceiling as the compile's record writer, which has room for bank 2.
  return Length >= 0 && static_cast<size_t>(Length) <= Bank2_Room;
}

TValue_Place Place_Of(const TParam& Param)
{
  return {Param.ByteOffset, Param.BitOffset, Param.BitLength};
}

// The bytes a parameter occupies: its type's size, a string's characters, a byte list's
// entries; a bit field its one byte.
size_t Parameter_Size(const TParam& Param)
{
  const TData_Type Rule = Data_Type_Of(Param.DataType);
  switch (Rule.Kind) {
  case TValue_Kind::Bit:
  case TValue_Kind::Bit_Area: return 1;
  case TValue_Kind::String:
  case TValue_Kind::Byte_List: {
    // An explicit Length wins. Otherwise the size comes from the value text; for a byte list,
    // "1,2,3" counts 3 and empty text counts 0.
    if (Param.Length > 0) return static_cast<size_t>(Param.Length);
    const std::string Text = Encoded_Value_Text(Param.Value, Param.DefaultValue);
    if (Rule.Kind == TValue_Kind::String) return Character_Low_Bytes(Text).size();
    return static_cast<size_t>(std::count(Text.begin(), Text.end(), ',') + (Text.empty() ? 0 : 1));
  }
  default: return Rule.Size;
  }
}

void Mark_Selection(TRecord_Bytes_View& View, const TParam& Param)
{
  const TData_Type Rule = Data_Type_Of(Param.DataType);
  // A selection exists only when the parameter starts inside the record. Count is clipped to what
  // remains: a 4-byte value at offset 6 of an 8-byte record gives Count 2.
  if (Param.ByteOffset < 0 || static_cast<size_t>(Param.ByteOffset) >= View.Bytes.size()) return;
  View.First = static_cast<size_t>(Param.ByteOffset);
  View.Count = std::min(Parameter_Size(Param), View.Bytes.size() - View.First);
  if (Rule.Kind == TValue_Kind::Bit || Rule.Kind == TValue_Kind::Bit_Area) {
    View.Bit_Offset = Param.BitOffset;
    // Selection_Line picks the bit form when Bit_Length is positive; it is set here only for the
    // bit kinds.
    View.Bit_Length = Rule.Kind == TValue_Kind::Bit ? 1 : Param.BitLength;
  }
}

std::string Hex_Byte(uint8_t Byte)
{
  std::ostringstream S;
  S << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(Byte);
  return S.str();
}

// Offset, then the line's bytes; the selected ones in brackets, on each line they reach.
std::string Hex_Lines(const TRecord_Bytes_View& View)
{
  std::ostringstream Out;
  const size_t End = View.First + View.Count;
  for (size_t Line = 0; Line < View.Bytes.size(); Line += Record_Bytes_Per_Line) {
    Out << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << Line << " ";
    const size_t Line_End = std::min(Line + Record_Bytes_Per_Line, View.Bytes.size());
    for (size_t K = Line; K < Line_End; ++K) {
      const bool In = View.Count > 0 && K >= View.First && K < End;
      // The K > Line guard treats the first byte of every line as not continuing a selection. A
      // selection crossing a line break is therefore closed at the end of one line and reopened at
      // the start of the next.
      const bool Was_In = View.Count > 0 && K > Line && K - 1 >= View.First && K - 1 < End;
      // The bracket takes the place of the separator space before the byte: '[' before the first
      // selected byte, ']' before the first byte after the selection.
      Out << (In && !Was_In ? '[' : !In && Was_In ? ']' : ' ') << Hex_Byte(View.Bytes[K]);
    }
    // Closes a selection that runs to the end of the line, since no following byte on that line
    // would print ']'.
    if (View.Count > 0 && Line_End - 1 >= View.First && Line_End - 1 < End) Out << ']';
    Out << "\n";
  }
  return Out.str();
}

// The byte in binary, bit 7 first, with the field's bits in brackets.
std::string Bit_Pattern(uint8_t Byte, int32_t Shift, int32_t Width)
{
  const std::string Bits = std::bitset<Bits_Per_Byte>(Byte).to_string();
  const int32_t Low = std::clamp(Shift, 0, Bits_Per_Byte);
  const int32_t High = std::clamp(Shift + Width, Low, Bits_Per_Byte);
  // The bitset string puts bit 7 first, so bits Low to High-1 sit at indices 8-High to 8-Low-1.
  // Example: Shift 2, Width 3 gives Low 2, High 5, Open 3, Close 6, shown as "xxx[xxx]xx". The
  // clamps keep substr in range for shifts past the byte.
  const auto Open = static_cast<size_t>(Bits_Per_Byte - High);
  const auto Close = static_cast<size_t>(Bits_Per_Byte - Low);
  return Bits.substr(0, Open) + "[" + Bits.substr(Open, Close - Open) + "]" + Bits.substr(Close);
}

std::string Selection_Line(const TRecord_Bytes_View& View, const std::vector<std::string>& Texts)
{
  if (View.Count == 0) return {};
  if (View.Bit_Length > 0) {
    return Filled_Text(Text_At(Texts, Text_Record_Bytes_Bits),
                       {std::to_string(View.Bit_Offset), std::to_string(View.Bit_Offset + View.Bit_Length - 1),
                        std::to_string(View.First),
                        Bit_Pattern(View.Bytes[View.First], View.Bit_Offset, View.Bit_Length)});
  }
  return Filled_Text(Text_At(Texts, Text_Record_Bytes_Selected),
                     {std::to_string(View.First), std::to_string(View.First + View.Count - 1)});
}

} // namespace

std::vector<uint8_t> Encode_Record(const TParametersGroup& Record)
{
  // An invalid length yields no bytes; Record_Bytes_View reports the length instead.
  if (!Valid_Length(Record.Length)) return {};
  const auto Length = static_cast<size_t>(Record.Length);
  TByte_Writer Data(Length);
  // Zero-filled so bytes no value reaches read 0 and Take returns the full record length.
  Data.Put_Fill(0, Length);
  const std::string Constant = Trim_Text(Record.DataConst);
  // The constant goes first so that parameter values overwrite it where they overlap.
  if (!Constant.empty()) Put_Byte_List(Constant, Record.DataByteOffset, Data);
  for (const TParam& Param : Record.Parameters_List) {
    const std::string Text = Encoded_Value_Text(Param.Value, Param.DefaultValue);
    // Positions here come from the parsed parameter fields, so unlike the compile no position text
    // can stop this.
    if (Param.DataType.empty() || Text.empty()) continue;
    Put_Encoded_Value(Data_Type_Of(Param.DataType), Text, Place_Of(Param), Data);
  }
  return Data.Take();
}

TRecord_Bytes_View Record_Bytes_View(const TParametersGroup& Record, int Selected, const TRecord_Place& Place,
                                     const std::vector<std::string>& Texts)
{
  TRecord_Bytes_View View;
  View.Index = Record.Ind;
  View.Length = Record.Length;
  // Bytes are empty for an invalid length, so only the header and the problem are shown.
  View.Bytes = Encode_Record(Record);
  std::string Text = Filled_Text(Text_At(Texts, Text_Record_Bytes_Header),
                                 {std::to_string(Record.Ind), std::to_string(Record.Length)}) +
                     "\n";
  if (!Valid_Length(Record.Length)) {
    View.Problem = Filled_Text(Text_At(Texts, Text_Record_Bytes_Bad_Length),
                               {std::to_string(Record.Length), std::to_string(Bank2_Room)});
  } else if (Selected >= 0 && static_cast<size_t>(Selected) < Record.Parameters_List.size()) {
    const TParam& Param = Record.Parameters_List[static_cast<size_t>(Selected)];
    Mark_Selection(View, Param);
    // Only the entered Value is checked, not the default it may fall back to; the place fields are
    // filled only when a fault is found.
    TValue_Problem Problem = Value_Problem(Param.Value, Param.DataType, Param.BitLength, Param.AllowedValues);
    if (Problem.Fault != TValue_Fault::None) {
      Problem.Slot = Place.Slot;
      Problem.Subslot = Place.Subslot;
      Problem.Record_Index = Record.Ind;
      Problem.Parameter = Param.Name;
      Problem.Byte_Offset = Param.ByteOffset;
      Problem.Bit_Offset = Param.BitOffset;
      View.Problem = Value_Line(Problem, Texts);
    }
  }
  Text += Hex_Lines(View);
  if (const std::string Line = Selection_Line(View, Texts); !Line.empty()) Text += Line + "\n";
  if (!View.Problem.empty()) Text += View.Problem + "\n";
  View.Text = std::move(Text);
  return View;
}

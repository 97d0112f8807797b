/*
 * Reads and writes ParGen.xml as a TParGen_Set. The row constants index Element_Names, and each
 * value is tied to its element by that position. Load_ParGen resets the set to defaults and
 * returns Missing when the file is absent. Otherwise it parses with the options shared with the
 * image compiler and copies in only the elements present. Save_ParGen first sets aside an existing
 * file that does not parse. It then writes all 18 texts in the fixed order, plus the version
 * comment, atomically through Save_Xml_Atomically.
 */
#include "params/ParGenFile.h"

#include <array>
#include <optional>
#include <pugixml.hpp>
#include <system_error>

#include "base/AtomicWrite.h"
#include "base/XmlReading.h"
#include "params/ParGenDocument.h"
#include "text/TextRoutines.h"

namespace {

constexpr const char* Root_Name = "Par_Gen";
constexpr const char* Version_Comment = "SW_VERSION = 1.000";

constexpr int Element_Count = 18;
// Order of the elements in the file.
constexpr std::array<const char*, Element_Count> Element_Names = {
    "PROFINET_Master_IP1",    "PROFINET_Master_IP2",      "PROFINET_Master_IP3",  "PROFINET_Master_IP4",
    "PROFINET_Master_SM1",    "PROFINET_Master_SM2",      "PROFINET_Master_SM3",  "PROFINET_Master_SM4",
    "PROFINET_Master_GAT1",   "PROFINET_Master_GAT2",     "PROFINET_Master_GAT3", "PROFINET_Master_GAT4",
    "PROFINET_Master_EN_GAT", "PROFINET_Master_NAME_STA", "SERIAL_SERIAL",        "SERIAL_BAUDRATE",
    "SERIAL_PARITY",          "SERIAL_STOPBITS"};
// Each row constant must equal the name's position in Element_Names; for example, First_SM 4 makes
// elements 4 to 7 the mask bytes SM1 to SM4, and Row_EN_GAT 12 is PROFINET_Master_EN_GAT.
constexpr int First_IP = 0;
constexpr int First_SM = 4;
constexpr int First_GAT = 8;
constexpr int Row_EN_GAT = 12;
constexpr int Row_NAME_STA = 13;
constexpr int Row_SERIAL = 14;
constexpr int Row_BAUDRATE = 15;
constexpr int Row_PARITY = 16;
constexpr int Row_STOPBITS = 17;

// On reading, only the exact text "1" enables the gateway; "true", " 1" or an empty element all
// read as disabled.
constexpr std::string_view Flag_True = "1";
constexpr std::string_view Flag_False = "0";

// An element that is present but empty gives an empty string, which still replaces the default;
// only a missing element gives nothing.
std::optional<std::string> Element_Text(const pugi::xml_node& Root, int Row)
{
  const pugi::xml_node Element = Root.child(Element_Names[Row]);
  if (!Element) return std::nullopt;
  return std::string(Element.text().get());
}

// A byte whose element is missing keeps the default that Load_ParGen put there; the text is taken
// unchecked, and its range is left to Check_ParGen.
void Read_Address(const pugi::xml_node& Root, int First_Row, TAddress_Texts& Address)
{
  for (int K = 0; K < Address_Byte_Count; ++K)
    if (auto Text = Element_Text(Root, First_Row + K)) Address[K] = *Text;
}

// A position outside the list keeps the default, so the list always shows a valid item.
void Read_List_Index(const pugi::xml_node& Root, int Row, size_t Item_Count, int& Index)
{
  const auto Text = Element_Text(Root, Row);
  if (!Text) return;
  // The current index is passed as the fallback, and a value out of range is dropped: for example,
  // "8" for the eight baud rates fails 8 < 8, so the default 7 stays.
  const int32_t Value = Text_To_Int_Def(*Text, Index);
  if (Value >= 0 && static_cast<size_t>(Value) < Item_Count) Index = Value;
}

// Uses the same options as loading, so a file Save_ParGen keeps aside is one that Load_ParGen
// would also refuse.
bool Is_Well_Formed(const std::filesystem::path& File)
{
  pugi::xml_document Document;
  return Load_Xml_File(Document, File, ParGen_Parse_Options);
}

} // namespace

TParGen_Load_Result Load_ParGen(const std::filesystem::path& File, TParGen_Set& Set)
{
  // The set is reset first, so that a Missing or Unreadable result leaves the defaults rather than
  // the caller's previous values.
  Set = TParGen_Set{};
  std::error_code Error;
  // If the existence check itself fails, the error_code overload returns false, and the file is
  // treated as missing.
  if (!std::filesystem::exists(File, Error)) return {};

  pugi::xml_document Document;
  const pugi::xml_parse_result Parsed = Load_Xml_File(Document, File, ParGen_Parse_Options);
  if (!Parsed) return {TParGen_File_State::Unreadable, Xml_Load_Error_Text(File, Parsed)};

  // The root's name is not compared, so a file whose first element has another name still loads,
  // but only its children with the expected names count.
  const pugi::xml_node Root = ParGen_Root(Document);
  Read_Address(Root, First_IP, Set.PROFINET_Master_IP);
  Read_Address(Root, First_SM, Set.PROFINET_Master_SM);
  Read_Address(Root, First_GAT, Set.PROFINET_Master_GAT);
  if (auto Text = Element_Text(Root, Row_EN_GAT)) Set.PROFINET_Master_EN_GAT = *Text == Flag_True;
  if (auto Text = Element_Text(Root, Row_NAME_STA)) Set.PROFINET_Master_NAME_STA = *Text;
  Read_List_Index(Root, Row_SERIAL, Serial_Serial_Items.size(), Set.SERIAL_SERIAL);
  Read_List_Index(Root, Row_BAUDRATE, Serial_Baudrate_Items.size(), Set.SERIAL_BAUDRATE);
  Read_List_Index(Root, Row_PARITY, Serial_Parity_Items.size(), Set.SERIAL_PARITY);
  Read_List_Index(Root, Row_STOPBITS, Serial_StopBits_Items.size(), Set.SERIAL_STOPBITS);
  return {TParGen_File_State::Loaded, {}};
}

TWrite_Result Save_ParGen(const std::filesystem::path& File, const TParGen_Set& Set)
{
  std::error_code Error;
  // Only a file that exists and fails to parse is copied aside; a missing file or a readable one
  // is simply replaced. If keeping the copy fails, nothing is written.
  if (std::filesystem::exists(File, Error) && !Is_Well_Formed(File)) {
    TWrite_Result Kept = Keep_Unreadable_File(File);
    if (!Kept) return Kept;
  }

  // The texts are gathered by row so that the loop below writes them in Element_Names order.
  std::array<std::string, Element_Count> Texts;
  for (int K = 0; K < Address_Byte_Count; ++K) {
    Texts[First_IP + K] = Set.PROFINET_Master_IP[K];
    Texts[First_SM + K] = Set.PROFINET_Master_SM[K];
    Texts[First_GAT + K] = Set.PROFINET_Master_GAT[K];
  }
  Texts[Row_EN_GAT] = std::string(Set.PROFINET_Master_EN_GAT ? Flag_True : Flag_False);
  Texts[Row_NAME_STA] = Set.PROFINET_Master_NAME_STA;
  // List positions are written as decimal numbers, the form that Read_List_Index reads back.
  Texts[Row_SERIAL] = std::to_string(Set.SERIAL_SERIAL);
  Texts[Row_BAUDRATE] = std::to_string(Set.SERIAL_BAUDRATE);
  Texts[Row_PARITY] = std::to_string(Set.SERIAL_PARITY);
  Texts[Row_STOPBITS] = std::to_string(Set.SERIAL_STOPBITS);

  pugi::xml_document Document;
  pugi::xml_node Root = Document.append_child(Root_Name);
  // The version comment is appended to the document after Par_Gen, so it stands at top level
  // rather than inside the root, and ParGen_Root skips it on reading.
  Document.append_child(pugi::node_comment).set_value(Version_Comment);
  for (int Row = 0; Row < Element_Count; ++Row) Root.append_child(Element_Names[Row]).text().set(Texts[Row].c_str());
  return Save_Xml_Atomically(Document, File);
}

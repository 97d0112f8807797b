/*
 * Loads and decodes a GSDML file into the header and body trees, keeping the file name, folder and
 * any failure reason. It also answers text-identifier and value-list queries over the decoded
 * tree.
 */
#include "gsdml/GSDML.h"

#include <system_error>

#include "gsdml/XmlNode.h"
#include "text/TextRoutines.h"

namespace {

// Value of a token that is not a number; dropped like every negative number.
constexpr int32_t Not_A_Value = -1;

} // namespace

TGSDML::TGSDML() : ProfileHeader(std::make_unique<TProfileHeader>()), ProfileBody(std::make_unique<TProfileBody>()) {}

bool TGSDML::Decode_GSDML(const std::filesystem::path& GSDML_Path, const std::string& GSDML_FileName)
{
  // The strings are joined with no separator added: folder "dev/" with "a.xml" gives "dev/a.xml",
  // but folder "dev" gives "deva.xml".
  return Decode_GSDML(std::filesystem::path(GSDML_Path.string() + GSDML_FileName));
}

bool TGSDML::Decode_GSDML(const std::filesystem::path& File)
{
  std::error_code Error;
  // The error_code overload keeps exists from throwing.
  if (!std::filesystem::exists(File, Error)) return false;
  File_Name = File.filename();
  Folder = File.parent_path();
  Reason.clear();

  TDecodeFailure Failure(Item_Blocks);
  TXmlDocument Document;
  Document.Load_File(File);
  // Failure is handed to the top-element lookup and read back at the end to fill Reason.
  const TXmlNode Profile = Document.Top_Element("ISO15745Profile", &Failure);
  if (!Profile) {
    Reason = "ISO15745Profile missing";
    return false;
  }
  // The header must read before the body; a failed header skips the body.
  const bool Result = Read_Required<&TProfileHeader::Read_ProfileHeader>(Profile, "ProfileHeader", *ProfileHeader) &&
                      Read_Required<&TProfileBody::Read_ProfileBody>(Profile, "ProfileBody", *ProfileBody);
  if (!Result) Reason = Failure.Reason().empty() ? "document not read" : Failure.Reason();
  return Result;
}

std::string TGSDML::GetString_ExternalTextList(std::string_view Str) const
{
  const TExternalTextList* Texts = ProfileBody->ApplicationProcess->ExternalTextList.get();
  const TTextItem* Item = Texts ? Texts->Find_Primary_Text(Str) : nullptr;
  // Example: an identifier found in the primary language gives its Value, while "Pump" with no
  // such identifier, or with no text list at all, comes back as "Pump".
  return std::string(Item ? Item->Value : Str);
}

bool TGSDML::GetValuesFromValueList(std::string_view ValueList)
{
  ArrValueList = Values_From_ValueList(ValueList);
  return true;
}

std::vector<int32_t> TGSDML::Values_From_ValueList(std::string_view ValueList)
{
  std::vector<int32_t> Values;
  for (const std::string& Token : Split_At_Blanks(ValueList)) {
    const int32_t Value = Text_To_Int_Def(Token, Not_A_Value);
    // Example: "1 x 3 -2" gives {1, 3}: "x" becomes -1 and is dropped like -2.
    if (Value >= 0) Values.push_back(Value);
  }
  return Values;
}

// The document root: loading, structure rules, attribute conversion, display texts and the
// value list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GsdmlTestFiles.h"
#include "gsdml/GsdmlLoadError.h"

using namespace gsdml_test;

// After a successful decode, Failure_Reason is empty, GSDML_FileName is the bare file name without
// its folder, and list attributes such as IASInterfaceType are split into entries. The fixture
// carries 7 primary texts and one other language, "de".
TEST(GsdmlDocument, ReadsHeaderIdentityAndTexts)
{
  TGSDML GSDML;
  ASSERT_TRUE(GSDML.Decode_GSDML(Data_Dir + "TestDevice.xml")) << GSDML.Failure_Reason();
  EXPECT_EQ(GSDML.Failure_Reason(), "");
  EXPECT_EQ(GSDML.GSDML_FileName(), "TestDevice.xml");
  EXPECT_EQ(GSDML.ProfileHeader->ProfileSource, "Test bench");
  EXPECT_EQ(GSDML.ProfileHeader->ISO15745Reference->ISO15745Technology, "GSDML");
  EXPECT_EQ(GSDML.ProfileHeader->IASInterfaceType, (std::vector<std::string>{"first", "second"}));
  const TDeviceIdentity& Identity = *GSDML.ProfileBody->DeviceIdentity;
  EXPECT_EQ(Identity.VendorID, 42);
  EXPECT_EQ(Identity.DeviceID, 0x105);
  EXPECT_EQ(Identity.InfoText, "T_Device_Info");
  EXPECT_EQ(Identity.VendorName, "Bench Instruments");
  EXPECT_EQ(GSDML.ProfileBody->DeviceFunction->Family->ProductFamily, "Bench Boxes");

  const TExternalTextList& Texts = *Process(GSDML).ExternalTextList;
  EXPECT_EQ(Texts.PrimaryLanguage->TextList.size(), 7u);
  ASSERT_EQ(Texts.LanguageList.size(), 1u);
  EXPECT_EQ(Texts.LanguageList[0]->Lang, "de");
  EXPECT_EQ(Texts.LanguageList[0]->TextList[0]->Value, "Prüfkasten");
}

// Only the primary language is searched and matching is case-sensitive. An unknown identifier
// comes back as itself, while the empty identifier gives an empty text. The last line uses a
// document that was never decoded.
TEST(GsdmlDocument, TextLookUp)
{
  TGSDML GSDML;
  ASSERT_TRUE(GSDML.Decode_GSDML(Data_Dir + "TestDevice.xml"));
  EXPECT_EQ(GSDML.GetString_ExternalTextList("T_Box"), "Bench Box");             // first of two
  EXPECT_EQ(GSDML.GetString_ExternalTextList("T_German_Only"), "T_German_Only"); // other languages unused
  EXPECT_EQ(GSDML.GetString_ExternalTextList("t_box"), "t_box");                 // case-sensitive
  EXPECT_EQ(GSDML.GetString_ExternalTextList(""), "");
  EXPECT_EQ(TGSDML().GetString_ExternalTextList("T_Box"), "T_Box"); // no text list at all
}

// Thousands of texts, as large device descriptions carry: every identifier finds its own
// text, a late duplicate loses to the first, and texts read early stay where they were.
TEST(GsdmlDocument, TextLookUpInALargeTextList)
{
  // There are 5000 numbered texts plus a duplicate of T_17 and T_Dap, the text the plain access
  // point names. The list keeps all 5002 in file order.
  constexpr int Text_Count = 5000;
  std::string Texts;
  for (int I = 0; I < Text_Count; ++I)
    Texts += "<Text TextId=\"T_" + std::to_string(I) + "\" Value=\"Text " + std::to_string(I) + "\"/>";
  Texts += R"(<Text TextId="T_17" Value="late duplicate"/><Text TextId="T_Dap" Value="Box"/>)";
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, "", Texts))) << GSDML.Failure_Reason();

  const TTextList& List = Process(GSDML).ExternalTextList->PrimaryLanguage->TextList;
  ASSERT_EQ(List.size(), static_cast<size_t>(Text_Count + 2));
  EXPECT_EQ(List[0]->TextId, "T_0");
  EXPECT_EQ(List[0]->Value, "Text 0");
  // Counting mismatches keeps a failure to one line instead of thousands.
  int Wrong = 0;
  for (int I = 0; I < Text_Count; ++I)
    Wrong += GSDML.GetString_ExternalTextList("T_" + std::to_string(I)) != "Text " + std::to_string(I);
  EXPECT_EQ(Wrong, 0);
  // The duplicate stays in the list, but the lookup still returns the first text with that
  // identifier.
  EXPECT_EQ(GSDML.GetString_ExternalTextList("T_17"), "Text 17");
  EXPECT_EQ(GSDML.GetString_ExternalTextList("T_Dap"), "Box");
  // T_5000 is past the last number used (4999), so it is unknown and comes back as itself.
  EXPECT_EQ(GSDML.GetString_ExternalTextList("T_5000"), "T_5000");
}

// A "0x" or "$" prefix reads hex, otherwise the value is decimal. A leading blank is accepted but
// a trailing one is not. Only the low 16 bits are kept, so 0x12345 gives 0x2345, 65536 gives 0 and
// -1 gives 0xFFFF. An absent or unreadable DeviceID gives 1, and an unreadable VendorID gives 0.
TEST(GsdmlDocument, AttributeConversion)
{
  struct Case {
    const char* Attributes;
    uint16_t VendorID;
    uint16_t DeviceID;
  };
  const Case Cases[] = {
      {R"(VendorID="0x002A")", 42, 1},
      {R"(VendorID="42 " DeviceID="7")", 0, 7},             // trailing blank: the read default
      {R"(VendorID="$2A" DeviceID="0x12345")", 42, 0x2345}, // low 16 bits kept
      {R"(VendorID=" 17" DeviceID="x")", 17, 1},
      {R"(VendorID="-1" DeviceID="65536")", 0xFFFF, 0},
  };
  for (const Case& C : Cases) {
    TGSDML GSDML;
    ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, "", "", C.Attributes))) << C.Attributes;
    EXPECT_EQ(GSDML.ProfileBody->DeviceIdentity->VendorID, C.VendorID) << C.Attributes;
    EXPECT_EQ(GSDML.ProfileBody->DeviceIdentity->DeviceID, C.DeviceID) << C.Attributes;
  }
}

// Only the word "true" counts as true, in any letter case and with surrounding blanks trimmed.
// "1", "yes", the empty string and "truex" all read as false.
TEST(GsdmlDocument, BooleanWords)
{
  struct Case {
    const char* Text;
    bool Expected;
  };
  const Case Cases[] = {{"true", true}, {" true ", true}, {"TRUE", true}, {"True", true},
                        {"1", false},   {"yes", false},   {"", false},    {"truex", false}};
  for (const Case& C : Cases) {
    // The access point has an IOConfigData with no attributes, enough to pass the structure rules,
    // so only the boolean attribute varies between cases.
    const std::string Access_Point = std::string(R"(
        <DeviceAccessPointItem ID="D" MultipleWriteSupported=")") +
                                     C.Text + R"(">
          <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo><IOConfigData/>
        </DeviceAccessPointItem>)";
    TGSDML GSDML;
    ASSERT_TRUE(Decode_Xml(GSDML, Document(Access_Point)));
    EXPECT_EQ(Process(GSDML).DeviceAccessPointList->DevAccPointItemList[0]->MultipleWriteSupported, C.Expected)
        << '"' << C.Text << '"';
  }
}

// Blank-separated items are read as decimal or "0x" hex numbers, and runs of blanks are treated as
// one separator. Items that do not read, including "-8" and "x", are dropped. The call returns
// true even when no number is found.
TEST(GsdmlDocument, GetValuesFromValueList)
{
  struct Case {
    const char* Text;
    std::vector<int32_t> Expected;
  };
  const Case Cases[] = {
      {"1 2  4 -8 x 0x10", {1, 2, 4, 16}}, {"", {}}, {"32", {32}}, {" 8 8 ", {8, 8}}, {"abc", {}},
  };
  TGSDML GSDML;
  for (const Case& C : Cases) {
    // Presetting 99 shows that each call replaces the list instead of appending to it.
    GSDML.ArrValueList = {99};
    EXPECT_TRUE(GSDML.GetValuesFromValueList(C.Text));
    EXPECT_EQ(GSDML.ArrValueList, C.Expected) << '"' << C.Text << '"';
  }
}

TEST(GsdmlDocument, ValueListSkipsCommentsAndKeepsEmptyItems)
{
  TGSDML GSDML;
  ASSERT_TRUE(GSDML.Decode_GSDML(Data_Dir + "TestDevice.xml"));
  const TValueList& Values = *Process(GSDML).ValueList;
  // A value item with no assignments is kept in the list and can be found by its ID. An unknown ID
  // gives nullptr.
  ASSERT_EQ(Values.ValueItemList.size(), 2u);
  const TValueItem& Mode = *Values.ValueItemList[0];
  EXPECT_EQ(Mode.Help, "T_Mode_Help");
  ASSERT_EQ(Mode.AssignmentsList.size(), 2u);
  EXPECT_EQ(Mode.AssignmentsList[1]->Content, "1");
  EXPECT_EQ(Mode.AssignmentsList[1]->TextId, "T_On");
  EXPECT_TRUE(Values.ValueItemList[1]->AssignmentsList.empty());
  EXPECT_EQ(Values.Get_ValueItem("V_Empty"), Values.ValueItemList[1].get());
  EXPECT_EQ(Values.Get_ValueItem("V_None"), nullptr);
}

// Each case removes one element from the valid document, and the reason names the parent and the
// missing child. An item with an ID shows it, and nested parents are joined with " > ".
TEST(GsdmlDocument, StructureFailures)
{
  const std::string Valid = Document();
  struct Case {
    const char* Cut; // element removed from the valid document
    const char* Reason;
  };
  const Case Cases[] = {
      {"<ProfileHeader><ProfileName>Test</ProfileName></ProfileHeader>", "ISO15745Profile: ProfileHeader missing"},
      {"<DeviceFunction><Family MainFamily=\"I/O\" ProductFamily=\"Test\"/></DeviceFunction>",
       "ProfileBody: DeviceFunction missing"},
      {"<Family MainFamily=\"I/O\" ProductFamily=\"Test\"/>", "DeviceFunction: Family missing"},
      {"<ExternalTextList><PrimaryLanguage></PrimaryLanguage></ExternalTextList>",
       "ApplicationProcess: ExternalTextList missing"},
      {"<ModuleInfo><Name TextId=\"T_Dap\"/><InfoText TextId=\"T_Dap\"/></ModuleInfo>",
       "DeviceAccessPointItem ID=\"DAP_1\": ModuleInfo missing"},
      {"<InfoText TextId=\"T_Dap\"/>", "DeviceAccessPointItem ID=\"DAP_1\" > ModuleInfo: InfoText missing"},
      {"<IOConfigData MaxInputLength=\"8\" MaxOutputLength=\"8\"/>",
       "DeviceAccessPointItem ID=\"DAP_1\": IOConfigData missing"},
  };
  for (const Case& C : Cases) {
    std::string Xml = Valid;
    const size_t At = Xml.find(C.Cut);
    ASSERT_NE(At, std::string::npos) << C.Cut;
    // Only the first occurrence is erased; for the InfoText case that is the one inside the access
    // point.
    Xml.erase(At, std::string(C.Cut).size());
    TGSDML GSDML;
    EXPECT_FALSE(Decode_Xml(GSDML, Xml)) << C.Cut;
    EXPECT_EQ(GSDML.Failure_Reason(), C.Reason);
  }
  // A well-formed document with another root element makes the decode return false with a reason,
  // rather than throw.
  TGSDML Other_Root;
  EXPECT_FALSE(Decode_Xml(Other_Root, "<Profile/>"));
  EXPECT_EQ(Other_Root.Failure_Reason(), "ISO15745Profile missing");
}

// A failed decode returns false and leaves the file name empty.
TEST(GsdmlDocument, MissingFileLeavesTheDocumentUntouched)
{
  TGSDML GSDML;
  EXPECT_FALSE(GSDML.Decode_GSDML(Data_Dir + "NoSuchFile.xml"));
  EXPECT_TRUE(GSDML.GSDML_FileName().empty());
  // Folder and name are joined as they are: without a separator the names run together.
  const std::string Folder = Data_Dir.substr(0, Data_Dir.size() - 1);
  EXPECT_FALSE(GSDML.Decode_GSDML(Folder, "TestDevice.xml"));
  EXPECT_TRUE(GSDML.Decode_GSDML(Data_Dir, "TestDevice.xml"));
  // GSDML_Path is stored without the trailing separator, even though it was passed with one.
  EXPECT_EQ(GSDML.GSDML_Path(), Folder);
}

// Text that is not well-formed, including empty input, throws EGSDML_Load_Error. Structure
// failures, by contrast, return false.
TEST(GsdmlDocument, NotWellFormedRaisesTheLoadError)
{
  TGSDML GSDML;
  EXPECT_THROW(Decode_Xml(GSDML, "<ISO15745Profile><ProfileHeader></ISO15745Profile>"), EGSDML_Load_Error);
  EXPECT_THROW(Decode_Xml(GSDML, ""), EGSDML_Load_Error);
}

// ADD_FAILURE catches a folder that decodes without throwing. An exception of any other type
// escapes the catch and also fails the test.
TEST(GsdmlDocument, AFolderIsRefusedBeforeTheParserSeesIt)
{
  TGSDML GSDML;
  // A folder opened as a file has no size the parser can trust; it must never ask for one.
  try {
    GSDML.Decode_GSDML(Data_Dir.substr(0, Data_Dir.size() - 1));
    ADD_FAILURE() << "a folder decoded";
  } catch (const EGSDML_Load_Error& Error) {
    EXPECT_NE(std::string(Error.what()).find("not a regular file"), std::string::npos) << Error.what();
  }
}

// Prefixes every element with "g:" and turns the default namespace into xmlns:g, so elements must
// be matched by local name within their namespace. A French Language element is added after the
// primary one, and the primary text still wins the lookup.
TEST(GsdmlDocument, PrefixedElementsAndXmlLang)
{
  std::string Xml = Document(Plain_Access_Point, "", R"(<Text TextId="T_Dap" Value="Prefixed"/>)");
  // Every element of the document under a namespace prefix.
  for (size_t At = Xml.find('<'); At != std::string::npos; At = Xml.find('<', At + 1)) {
    // For a closing tag the name starts after "</". The "<?" of the XML declaration is left alone.
    const size_t Name = Xml[At + 1] == '/' ? At + 2 : At + 1;
    if (Xml[Name] != '?') Xml.insert(Name, "g:");
  }
  // 6 is the length of "xmlns=".
  Xml.replace(Xml.find("xmlns="), 6, "xmlns:g=");
  const size_t Primary_End = Xml.find("</g:PrimaryLanguage>") + std::string("</g:PrimaryLanguage>").size();
  Xml.insert(Primary_End, R"(<g:Language xml:lang="fr"><g:Text TextId="T_Dap" Value="Préfixé"/></g:Language>)");
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Xml)) << GSDML.Failure_Reason();
  EXPECT_EQ(GSDML.GetString_ExternalTextList("T_Dap"), "Prefixed");
  EXPECT_EQ(Process(GSDML).ExternalTextList->LanguageList.at(0)->Lang, "fr");
}

TEST(GsdmlDocument, EncodingsFromByteOrderMarkOrDeclaration)
{
  // ISO-8859-1 declared: the e acute is one byte in the file and two in the text read.
  std::string Latin = Document(Plain_Access_Point, "", "<Text TextId=\"T_Dap\" Value=\"caf\xE9\"/>");
  // 5 is the length of "utf-8". The single byte 0xE9, read as ISO-8859-1, is stored as the two
  // UTF-8 bytes C3 A9.
  Latin.replace(Latin.find("utf-8"), 5, "iso-8859-1");
  TGSDML From_Latin;
  ASSERT_TRUE(Decode_Xml(From_Latin, Latin));
  EXPECT_EQ(From_Latin.GetString_ExternalTextList("T_Dap"), "caf\xC3\xA9");

  // UTF-16 little-endian with its byte-order mark.
  std::string Utf8 = Document(Plain_Access_Point, "", "<Text TextId=\"T_Dap\" Value=\"Box\"/>");
  Utf8.replace(Utf8.find("utf-8"), 5, "utf-16");
  // The FF FE byte-order mark, followed by each ASCII byte with a zero byte after it, is the
  // UTF-16 little-endian form of this all-ASCII text.
  std::string Utf16 = "\xFF\xFE";
  for (char C : Utf8) {
    Utf16.push_back(C);
    Utf16.push_back('\0');
  }
  TGSDML From_Utf16;
  ASSERT_TRUE(Decode_Xml(From_Utf16, Utf16));
  EXPECT_EQ(From_Utf16.GetString_ExternalTextList("T_Dap"), "Box");
  // An attribute value outside the text list also reads correctly from the UTF-16 file.
  EXPECT_EQ(From_Utf16.ProfileBody->DeviceIdentity->VendorName, "Bench");
}

/*
 * Tests reading and writing the parameter file. Load_ParGen first resets the given set to its
 * defaults and then overrides only the fields whose elements it finds, reporting Missing, Loaded
 * or Unreadable, with a reason in the last case. The first element counts as the root whatever its
 * name and whatever stands before it. Save_ParGen writes the eighteen elements in a fixed order
 * and then a version comment. When it saves over an unreadable file, the old content is kept
 * beside as ParGen.xml.unreadable, and a save that cannot finish leaves the old file as it was.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "params/ParGenFile.h"

namespace {

// The file as the configurator writes it for the default set with the gateway enabled.
const char* const Default_File_With_Gateway = "<Par_Gen>\n"
                                              "  <PROFINET_Master_IP1>192</PROFINET_Master_IP1>\n"
                                              "  <PROFINET_Master_IP2>168</PROFINET_Master_IP2>\n"
                                              "  <PROFINET_Master_IP3>0</PROFINET_Master_IP3>\n"
                                              "  <PROFINET_Master_IP4>10</PROFINET_Master_IP4>\n"
                                              "  <PROFINET_Master_SM1>255</PROFINET_Master_SM1>\n"
                                              "  <PROFINET_Master_SM2>255</PROFINET_Master_SM2>\n"
                                              "  <PROFINET_Master_SM3>255</PROFINET_Master_SM3>\n"
                                              "  <PROFINET_Master_SM4>0</PROFINET_Master_SM4>\n"
                                              "  <PROFINET_Master_GAT1>192</PROFINET_Master_GAT1>\n"
                                              "  <PROFINET_Master_GAT2>168</PROFINET_Master_GAT2>\n"
                                              "  <PROFINET_Master_GAT3>0</PROFINET_Master_GAT3>\n"
                                              "  <PROFINET_Master_GAT4>1</PROFINET_Master_GAT4>\n"
                                              "  <PROFINET_Master_EN_GAT>1</PROFINET_Master_EN_GAT>\n"
                                              "  <PROFINET_Master_NAME_STA>devicename1</PROFINET_Master_NAME_STA>\n"
                                              "  <SERIAL_SERIAL>0</SERIAL_SERIAL>\n"
                                              "  <SERIAL_BAUDRATE>7</SERIAL_BAUDRATE>\n"
                                              "  <SERIAL_PARITY>0</SERIAL_PARITY>\n"
                                              "  <SERIAL_STOPBITS>0</SERIAL_STOPBITS>\n"
                                              "</Par_Gen>\n"
                                              "<!--SW_VERSION = 1.000-->\n";

// Writes Content to a fresh temporary folder and loads it into a set whose name of station is
// "left over", so a case can tell whether loading reset that field or read it from the file; the
// load state is checked against Expected_State, which is Loaded unless given.
TParGen_Set Load_Text(const std::string& Content, TParGen_File_State Expected_State = TParGen_File_State::Loaded)
{
  TTempFolder Dir;
  TParGen_Set Set;
  Set.PROFINET_Master_NAME_STA = "left over";
  const TParGen_Load_Result Result = Load_ParGen(Dir.Write("ParGen.xml", Content), Set);
  EXPECT_EQ(Result.State, Expected_State) << Content;
  return Set;
}

} // namespace

TEST(ParGenFile, AMissingFileGivesTheDefaults)
{
  TTempFolder Dir;
  TParGen_Set Set;
  Set.SERIAL_PARITY = 2;
  // Parity was set to 2 beforehand, yet a missing file still leaves every field at its default, so
  // loading resets the set and does not merely skip it.
  EXPECT_EQ(Load_ParGen(Dir.Path / "ParGen.xml", Set).State, TParGen_File_State::Missing);
  const TAddress_Texts IP{"192", "168", "0", "10"}, SM{"255", "255", "255", "0"}, GAT{"192", "168", "0", "1"};
  EXPECT_EQ(Set.PROFINET_Master_IP, IP);
  EXPECT_EQ(Set.PROFINET_Master_SM, SM);
  EXPECT_EQ(Set.PROFINET_Master_GAT, GAT);
  EXPECT_FALSE(Set.PROFINET_Master_EN_GAT);
  EXPECT_EQ(Set.PROFINET_Master_NAME_STA, "devicename1");
  // The serial fields hold list positions, so they are checked through the item tables by the text
  // the user sees.
  EXPECT_EQ(Serial_Serial_Items[Set.SERIAL_SERIAL], "RS232");
  EXPECT_EQ(Serial_Baudrate_Items[Set.SERIAL_BAUDRATE], "115200");
  EXPECT_EQ(Serial_Parity_Items[Set.SERIAL_PARITY], "NONE");
  EXPECT_EQ(Serial_StopBits_Items[Set.SERIAL_STOPBITS], "1 Stop Bits");
}

TEST(ParGenFile, WritesTheEighteenElementsAndTheVersionComment)
{
  TTempFolder Dir;
  TParGen_Set Set;
  // Only the gateway flag differs from the defaults. The output must match the constant byte for
  // byte, including the two-space indent, the newline after each line and the version comment
  // after the root.
  Set.PROFINET_Master_EN_GAT = true;
  ASSERT_TRUE(Save_ParGen(Dir.Path / "ParGen.xml", Set));
  EXPECT_EQ(Read_File(Dir.Path / "ParGen.xml"), Default_File_With_Gateway);
}

TEST(ParGenFile, WritesValuesAsTyped)
{
  TTempFolder Dir;
  TParGen_Set Set;
  // Letters, a lone blank and a leading blank are saved as they are typed; the "<" in "1<2" is
  // escaped as &lt; in the file.
  Set.PROFINET_Master_GAT = {"abc", " ", " 7", "1<2"};
  Set.PROFINET_Master_SM[0] = "";
  Set.PROFINET_Master_NAME_STA = "plc-1.line";
  Set.SERIAL_SERIAL = 1;
  Set.SERIAL_BAUDRATE = 3;
  Set.SERIAL_PARITY = 2;
  Set.SERIAL_STOPBITS = 1;
  ASSERT_TRUE(Save_ParGen(Dir.Path / "ParGen.xml", Set));
  const std::string File = Read_File(Dir.Path / "ParGen.xml");
  for (const char* Line :
       {"  <PROFINET_Master_GAT1>abc</PROFINET_Master_GAT1>\n", "  <PROFINET_Master_GAT3> 7</PROFINET_Master_GAT3>\n",
        "  <PROFINET_Master_GAT4>1&lt;2</PROFINET_Master_GAT4>\n",
        "  <PROFINET_Master_EN_GAT>0</PROFINET_Master_EN_GAT>\n",
        "  <PROFINET_Master_NAME_STA>plc-1.line</PROFINET_Master_NAME_STA>\n", "  <SERIAL_SERIAL>1</SERIAL_SERIAL>\n",
        "  <SERIAL_BAUDRATE>3</SERIAL_BAUDRATE>\n", "  <SERIAL_PARITY>2</SERIAL_PARITY>\n",
        "  <SERIAL_STOPBITS>1</SERIAL_STOPBITS>\n"})
    EXPECT_NE(File.find(Line), std::string::npos) << Line;

  // The set read back equals the saved one, so the blanks, the empty mask byte and the escaped
  // character all survive the round trip.
  TParGen_Set Read;
  Load_ParGen(Dir.Path / "ParGen.xml", Read);
  EXPECT_EQ(Read, Set);
}

TEST(ParGenFile, ReadsEachElementOnItsOwn)
{
  struct Case {
    const char* Elements; // children of the root
    // Expect gets the loaded set and checks only the fields that its case's elements touch.
    void (*Expect)(const TParGen_Set&);
  };
  const Case Cases[] = {
      {"<PROFINET_Master_EN_GAT>1</PROFINET_Master_EN_GAT>",
       [](const TParGen_Set& S) { EXPECT_TRUE(S.PROFINET_Master_EN_GAT); }},
      {"<PROFINET_Master_EN_GAT>true</PROFINET_Master_EN_GAT>",
       [](const TParGen_Set& S) { EXPECT_FALSE(S.PROFINET_Master_EN_GAT); }},
      {"<PROFINET_Master_EN_GAT>01</PROFINET_Master_EN_GAT>",
       [](const TParGen_Set& S) { EXPECT_FALSE(S.PROFINET_Master_EN_GAT); }},
      // Edits take the text as it stands, blanks and letters included.
      {"<PROFINET_Master_IP2> 12 </PROFINET_Master_IP2><PROFINET_Master_SM4>x</PROFINET_Master_SM4>"
       "<PROFINET_Master_NAME_STA></PROFINET_Master_NAME_STA>",
       [](const TParGen_Set& S) {
         EXPECT_EQ(S.PROFINET_Master_IP[1], " 12 ");
         EXPECT_EQ(S.PROFINET_Master_IP[0], "192");
         EXPECT_EQ(S.PROFINET_Master_SM[3], "x");
         EXPECT_EQ(S.PROFINET_Master_NAME_STA, "");
       }},
      // A list position that is not a number or lies outside its list keeps the default.
      {"<SERIAL_SERIAL>1</SERIAL_SERIAL><SERIAL_BAUDRATE>8</SERIAL_BAUDRATE>"
       "<SERIAL_PARITY>-1</SERIAL_PARITY><SERIAL_STOPBITS>two</SERIAL_STOPBITS>",
       [](const TParGen_Set& S) {
         EXPECT_EQ(S.SERIAL_SERIAL, 1);
         EXPECT_EQ(S.SERIAL_BAUDRATE, 7);
         EXPECT_EQ(S.SERIAL_PARITY, 0);
         EXPECT_EQ(S.SERIAL_STOPBITS, 0);
       }},
      {"<SERIAL_BAUDRATE>2</SERIAL_BAUDRATE><SERIAL_PARITY>2</SERIAL_PARITY>",
       [](const TParGen_Set& S) {
         EXPECT_EQ(S.SERIAL_BAUDRATE, 2);
         EXPECT_EQ(S.SERIAL_PARITY, 2);
       }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Elements);
    // The root is named Other_Root, so the reader does not need the name Par_Gen to find the
    // children.
    C.Expect(Load_Text(std::string("<Other_Root>") + C.Elements + "</Other_Root>"));
  }
}

TEST(ParGenFile, TheRootIsTheFirstElementWhateverStandsBeforeIt)
{
  const std::string Body = "<Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1></Par_Gen>";
  // XML declaration, doctype, processing instruction, comment, and all of them together with an
  // internal subset: none of them stops IP1 from being read as 10.
  const std::string Leads[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
      "<!DOCTYPE Par_Gen>\n",
      "<?editor saved-by=\"hand\"?>\n",
      "<!-- saved by hand -->",
      "<?xml version=\"1.0\"?><!DOCTYPE Par_Gen [<!ELEMENT Par_Gen ANY>]><?editor x?><!--c-->\n",
  };
  for (const std::string& Lead : Leads) {
    SCOPED_TRACE(Lead);
    EXPECT_EQ(Load_Text(Lead + Body).PROFINET_Master_IP[0], "10");
  }
  // A comment after the root, as the writer itself puts there, is accepted as well.
  EXPECT_EQ(Load_Text(Body + "<!--SW_VERSION = 1.000-->").PROFINET_Master_IP[0], "10");
}

TEST(ParGenFile, AFileThatIsNotWellFormedGivesTheDefaultsAndAReason)
{
  // A file without any element has no root to read values from.
  for (const char* Content : {"<Par_Gen><PROFINET_Master_IP1>10</Par_Gen>", "", "<!-- only a comment -->",
                              "<?xml version=\"1.0\"?>\n<!DOCTYPE Par_Gen>\n<?editor x?>"}) {
    // Each of these gives Unreadable, a non-empty reason, and a set equal to the defaults, even
    // though parity was set to 1 beforehand: an unclosed child, an empty file, a comment alone,
    // and a prolog without an element.
    TTempFolder Dir;
    TParGen_Set Set;
    Set.SERIAL_PARITY = 1;
    const TParGen_Load_Result Result = Load_ParGen(Dir.Write("ParGen.xml", Content), Set);
    EXPECT_EQ(Result.State, TParGen_File_State::Unreadable) << Content;
    EXPECT_FALSE(Result.Reason.empty()) << Content;
    EXPECT_EQ(Set, TParGen_Set{}) << Content;
  }
  TTempFolder Dir;
  TParGen_Set Set;
  const auto File = Dir.Write("ParGen.xml", "<Par_Gen>\n  <PROFINET_Master_IP1>10</Par_Gen>");
  EXPECT_EQ(Load_ParGen(File, Set).Reason, "Start-end tags mismatch at line 2, column 28");
}

TEST(ParGenFile, SavingOverAnUnreadableFileKeepsItBeside)
{
  TTempFolder Dir;
  const std::string Broken = "<Par_Gen><PROFINET_Master_IP1>10</Par_Gen";
  const auto File = Dir.Write("ParGen.xml", Broken);
  // Saving over the broken file succeeds. Its exact content moves to ParGen.xml.unreadable, and
  // the new file loads as Loaded.
  ASSERT_TRUE(Save_ParGen(File, TParGen_Set{}));
  EXPECT_EQ(Read_File(Dir.Path / "ParGen.xml.unreadable"), Broken);
  TParGen_Set Read;
  EXPECT_EQ(Load_ParGen(File, Read).State, TParGen_File_State::Loaded);

  // A readable file is simply replaced.
  std::filesystem::remove(Dir.Path / "ParGen.xml.unreadable");
  ASSERT_TRUE(Save_ParGen(File, TParGen_Set{}));
  EXPECT_FALSE(std::filesystem::exists(Dir.Path / "ParGen.xml.unreadable"));
}

TEST(ParGenFile, AFailedSaveLeavesTheFileAsItWas)
{
  TTempFolder Dir;
  // The unreadable file cannot be kept: a folder stands where the copy would go.
  const std::string Broken = "not xml";
  const auto File = Dir.Write("ParGen.xml", Broken);
  // A folder at the path of the copy means the broken content cannot be kept, so the save returns
  // false and the file still holds "not xml".
  std::filesystem::create_directory(Dir.Path / "ParGen.xml.unreadable");
  EXPECT_FALSE(Save_ParGen(File, TParGen_Set{}));
  EXPECT_EQ(Read_File(File), Broken);

  // A target folder that does not exist also makes the save return false.
  EXPECT_FALSE(Save_ParGen(Dir.Path / "no such folder" / "ParGen.xml", TParGen_Set{}));
}

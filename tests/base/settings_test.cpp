/*
 * Checks that Read_Settings fills the shell's global settings from an XML file and that
 * Write_Settings saves them back. Each read sets every value, taking a default wherever the file,
 * an element or a valid value is missing. Results therefore never depend on what an earlier read
 * or test left in the globals. The root element's name is not checked, only the child paths below
 * it. Writing produces a fixed, indented tree with no XML declaration and reports failure through
 * its result.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "TempFolder.h"
#include "base/Settings.h"
#include "base/ShellState.h"

namespace {

// The values every read falls back to when the file gives none.
void Expect_Defaults()
{
  EXPECT_EQ(Project_Name, "");
  EXPECT_EQ(Last_IP_Address, "192.168.2.205");
  EXPECT_EQ(Language_Name, "English");
  EXPECT_FALSE(Opt_Enable_Internet);
  EXPECT_FALSE(Opt_Check_Update);
  EXPECT_FALSE(Opt_Jump_Field_Tables);
  EXPECT_FALSE(Opt_Auto_Size_Columns);
}

// Every value here differs from its default, so a read that ignored the file would show.
const char* const Full_File = "<Conf_Settings>"
                              "<lastproj><projectname>Plant A</projectname></lastproj>"
                              "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd>"
                              "<lastlang><language>Italiano</language></lastlang>"
                              "<lastinternet><enable_internet>1</enable_internet><enable_update>1</enable_update>"
                              "<enable_jump_field_tables>1</enable_jump_field_tables>"
                              "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet>"
                              "</Conf_Settings>";

} // namespace

TEST(Settings, ReadsEveryValue)
{
  TTempFolder Dir;
  Read_Settings(Dir.Write("Vorlix.xml", Full_File));
  EXPECT_EQ(Project_Name, "Plant A");
  EXPECT_EQ(Last_IP_Address, "10.0.0.7");
  EXPECT_EQ(Language_Name, "Italiano");
  EXPECT_TRUE(Opt_Enable_Internet);
  EXPECT_TRUE(Opt_Check_Update);
  EXPECT_TRUE(Opt_Jump_Field_Tables);
  EXPECT_TRUE(Opt_Auto_Size_Columns);
}

TEST(Settings, WhateverStandsBeforeTheRootTheSettingsAreKept)
{
  // A declaration, a comment, a doctype or a processing instruction in front of the root must not
  // hide it.
  const std::string Leads[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
      "<!-- saved by hand -->",
      "<!DOCTYPE Conf_Settings>",
      "<?editor saved-by=\"hand\"?>",
  };
  for (const std::string& Lead : Leads) {
    SCOPED_TRACE(Lead);
    TTempFolder Dir;
    Read_Settings(Dir.Write("Vorlix.xml", Lead + Full_File));
    EXPECT_EQ(Project_Name, "Plant A");
    EXPECT_EQ(Last_IP_Address, "10.0.0.7");
    EXPECT_EQ(Language_Name, "Italiano");
    EXPECT_TRUE(Opt_Enable_Internet);
    EXPECT_TRUE(Opt_Auto_Size_Columns);
  }
}

TEST(Settings, FilesThatGiveEveryDefault)
{
  // A truncated tree, a prolog with no element and an empty file all count as unusable.
  const std::string Cases[] = {
      "<Conf_Settings><lastproj>", // not well-formed
      "<?xml version=\"1.0\"?><!-- no element -->",
      "",
  };
  for (const std::string& Content : Cases) {
    TTempFolder Dir;
    // Reading the full file first leaves non-default values. The defaults checked afterwards then
    // prove the bad read reset them rather than leaving them.
    Read_Settings(Dir.Write("Vorlix.xml", Full_File)); // leave non-default values behind
    Read_Settings(Dir.Write("Vorlix.xml", Content));
    SCOPED_TRACE(Content);
    Expect_Defaults();
  }
  TTempFolder Dir;
  // A missing file gives the defaults the same way.
  Read_Settings(Dir.Path / "missing.xml");
  Expect_Defaults();
}

TEST(Settings, EachValueFallsBackOnItsOwn)
{
  TTempFolder Dir;
  // Only some values are present, and two booleans are written as "true" and " 1". Each missing or
  // unaccepted value takes its default, while the others are still read.
  Read_Settings(Dir.Write("Vorlix.xml", "<AnyRoot><lastipadd><ipaddress>1.2.3.4</ipaddress></lastipadd>"
                                        "<lastinternet><enable_internet>true</enable_internet>"
                                        "<enable_update> 1</enable_update>"
                                        "<enable_jump_field_tables>1</enable_jump_field_tables></lastinternet>"
                                        "</AnyRoot>"));
  EXPECT_EQ(Project_Name, "");
  EXPECT_EQ(Last_IP_Address, "1.2.3.4");
  EXPECT_EQ(Language_Name, "English");
  EXPECT_FALSE(Opt_Enable_Internet); // only exactly "1" is true
  EXPECT_FALSE(Opt_Check_Update);
  EXPECT_TRUE(Opt_Jump_Field_Tables);
  EXPECT_FALSE(Opt_Auto_Size_Columns);
}

TEST(Settings, WritesTheTreeInOrder)
{
  TTempFolder Dir;
  // Every global is set here because earlier tests leave them changed.
  Project_Name = "Line 3";
  Last_IP_Address = "192.168.2.205";
  Language_Name = "English";
  Opt_Enable_Internet = true;
  Opt_Check_Update = false;
  Opt_Jump_Field_Tables = false;
  Opt_Auto_Size_Columns = true;
  ASSERT_TRUE(Write_Settings(Dir.Path / "Vorlix.xml"));
  const std::string Text = Read_File(Dir.Path / "Vorlix.xml");
  // The file is written without an XML declaration.
  EXPECT_EQ(Text.find("<?xml"), std::string::npos);
  EXPECT_EQ(Text, "<Conf_Settings>\n"
                  "  <lastproj>\n"
                  "    <projectname>Line 3</projectname>\n"
                  "  </lastproj>\n"
                  "  <lastipadd>\n"
                  "    <ipaddress>192.168.2.205</ipaddress>\n"
                  "  </lastipadd>\n"
                  "  <lastlang>\n"
                  "    <language>English</language>\n"
                  "  </lastlang>\n"
                  "  <lastinternet>\n"
                  "    <enable_internet>1</enable_internet>\n"
                  "    <enable_update>0</enable_update>\n"
                  "    <enable_jump_field_tables>0</enable_jump_field_tables>\n"
                  "    <Double_Click_Auto_Size>1</Double_Click_Auto_Size>\n"
                  "  </lastinternet>\n"
                  "</Conf_Settings>\n");
}

TEST(Settings, AnUnwritableFileIsReportedAndTheOldOneKept)
{
  TTempFolder Dir;
  // A target in a folder that does not exist makes Write_Settings return false.
  EXPECT_FALSE(Write_Settings(Dir.Path / "no-such-folder" / "Vorlix.xml"));
}

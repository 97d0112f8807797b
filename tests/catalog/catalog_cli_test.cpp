/*
 * Runs the catalog command on temporary catalog folders and checks its exit status and output. It
 * gives 0 with the fixture tree when every file loads, and 1 when a file is refused or the folder
 * is missing. It gives 2 for wrong arguments. With --json the same content comes as nested
 * text/children nodes plus refused entries carrying file, path and reason.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CatalogFixtures.h"
#include "cli/RunCli.h"

namespace {

// A small catalog folder: one good file and one that is not XML.
void Make_Small_Catalog(const TTempFolder& Dir)
{
  Copy_Writable(Tree_Fixture_Dir / "GSDML-V2.4-Zeta-Gateway-20240101.xml",
                Dir.Path / "GSDML-V2.4-Zeta-Gateway-20240101.xml");
  Dir.Write("GSDML-Broken.xml", Unparsable_GSDML);
}

} // namespace

TEST(CatalogCli, PrintsTheTreeAndTheRefusedFiles)
{
  TTempFolder Dir;
  Make_Small_Catalog(Dir);
  // The path is single-quoted so that Run_Cli takes it as one argument.
  const TCli_Result Run = Run_Cli("catalog '" + Dir.Path.string() + "'");
  // The status is 1 because one file was refused, even though the tree still prints in full above
  // the Refused files section.
  EXPECT_EQ(Run.Status, 1);
  const std::string Tree = "Gateway\n"
                           "  Zeta Systems\n"
                           "    Links\n"
                           "      ZS Link (GSDML-V2.4-Zeta-Gateway-20240101.xml)\n"
                           "\n"
                           "Refused files:\n"
                           "  GSDML-Broken.xml: Start-end tags mismatch at line 1, column 32\n";
  EXPECT_EQ(Run.Output, Tree);

  // Adding every fixture and removing the broken file gives status 0 and output that is only the
  // tree, with no refused section.
  Copy_Tree_Fixtures(Dir.Path);
  std::filesystem::remove(Dir.Path / "GSDML-Broken.xml");
  const TCli_Result Full = Run_Cli("catalog '" + Dir.Path.string() + "'");
  EXPECT_EQ(Full.Status, 0);
  EXPECT_EQ(Full.Output, Fixture_Tree_Text);
}

TEST(CatalogCli, JsonGivesNestedNodesAndRefusedFiles)
{
  TTempFolder Dir;
  Make_Small_Catalog(Dir);
  const TCli_Result Run = Run_Cli("catalog '" + Dir.Path.string() + "' --json");
  EXPECT_EQ(Run.Status, 1);
  nlohmann::json Output = nlohmann::json::parse(Run.Output);
  ASSERT_EQ(Output["refused"].size(), 1u);
  EXPECT_EQ(Output["refused"][0]["file"], "GSDML-Broken.xml");
  EXPECT_EQ(Output["refused"][0]["path"], (Dir.Path / "GSDML-Broken.xml").string());
  EXPECT_EQ(Output["refused"][0]["reason"], "Start-end tags mismatch at line 1, column 32");
  EXPECT_EQ(Output["tree"], nlohmann::json::parse(R"json([
    {"text": "Gateway", "children": [
      {"text": "Zeta Systems", "children": [
        {"text": "Links", "children": [
          {"text": "ZS Link (GSDML-V2.4-Zeta-Gateway-20240101.xml)", "children": []}]}]}]}])json"));
}

TEST(CatalogCli, WrongArguments)
{
  TTempFolder Dir;
  EXPECT_EQ(Run_Cli("catalog").Status, 2);
  EXPECT_EQ(Run_Cli("catalog '" + Dir.Path.string() + "' --xml").Status, 2);
  // A missing folder gives status 1, a load failure, not the argument error 2.
  EXPECT_EQ(Run_Cli("catalog '" + (Dir.Path / "missing").string() + "'").Status, 1);
}

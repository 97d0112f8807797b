/*
 * Checks Shown_For_Search, which picks from a built catalog tree the nodes to keep visible for a
 * search text: each matching device leaf and every ancestor of it. The result is rendered in the
 * tree text's format, so it can be compared with Fixture_Tree_Text or with hand-written extracts.
 */
#include <gtest/gtest.h>

#include "CatalogFixtures.h"
#include "catalog/CatalogSearch.h"
#include "catalog/LoadCatalog.h"

namespace {

// The shown nodes as the tree text would print them.
std::string Shown_Text(const TCatalogTreeNode& Node, const std::unordered_set<const TCatalogTreeNode*>& Shown,
                       size_t Level = 0)
{
  std::string Text;
  // A node not in the set hides its whole subtree here, so a shown node under a hidden parent
  // would not appear. Two blanks per level match the tree text's indent.
  if (!Shown.contains(&Node)) return Text;
  Text.append(Level * 2, ' ').append(Node.Text).append("\n");
  for (const auto& Child : Node.Children) Text += Shown_Text(*Child, Shown, Level + 1);
  return Text;
}

} // namespace

TEST(CatalogSearch, KeepsMatchingLeavesAndThePathToEach)
{
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Tree_Fixture_Dir);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  // Runs one search and renders every top-level item through the returned set.
  const auto Shown = [&](const char* Search) {
    const auto Nodes = Shown_For_Search(Tree, Search);
    std::string Text;
    for (const auto& Item : Tree.Items()) Text += Shown_Text(*Item, Nodes);
    return Text;
  };

  // An empty or blank search keeps every node.
  EXPECT_EQ(Shown(""), Fixture_Tree_Text);
  EXPECT_EQ(Shown("  "), Fixture_Tree_Text);
  EXPECT_EQ(Shown("no such device"), "");
  // Part of the display text, letter case ignored; a sub-category path stays whole.
  EXPECT_EQ(Shown("iob 16d"), "I/O\n"
                              "  Acme\n"
                              "    Blocks\n"
                              "      Digital I/O\n"
                              "        24 V DC\n"
                              "          IOB 16DI (GSDML-V2.4-Acme-IOBlock-20240101.xml)\n"
                              "        IOB 16DO (GSDML-V2.4-Acme-IOBlock-20240101.xml)\n");
  const char* const OEM = "I/O\n  Aardvark OEM\n    Blocks\n      OEM Block (GSDML-V2.4-OEM-IOBlock-20240101.xml)\n";
  const char* const Link = "Gateway\n  Zeta Systems\n    Links\n      ZS Link (GSDML-V2.4-Zeta-Gateway-20240101.xml)\n";
  struct Case {
    const char* Search;
    const char* Shown;
  };
  for (const Case& C : {Case{"aardvark", OEM}, // vendor name
                        Case{"0x00F1", OEM},   // vendor ID as written in the file
                        Case{"0x1234", Link},  // vendor ID
                        Case{"0x42", Link},    // device ID without leading zeros
                        Case{"zs-lnk", Link},  // order number
                        Case{"Drive S1", "Drives\n  Acme\n    Servo\n      Servo Drive S1 "
                                         "(gsdml-v2.4-acme-drive-20240101.xml)\n"}})
    EXPECT_EQ(Shown(C.Search), C.Shown) << C.Search;
}

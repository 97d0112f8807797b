// A text with an empty identifier in a device's text list: an element that names no text
// (no category, no info text, no subslot name) shows an empty text everywhere the device's
// texts are shown, never that text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "catalog/CatalogTree.h"
#include "cli/RunCli.h"
#include "gsdml/GSDML.h"

namespace {

// The trailing slash matters because Decode_GSDML(Folder, Name) joins the two without adding a
// separator.
const std::string Folder = std::string(VORLIX_TEST_DATA_DIR) + "/gsdml/";
const std::string File_Name = "GSDML-V2.4-Vorlix-EmptyTextId-20240101.xml";

// On a nonzero status the failure is recorded and a null JSON value comes back, instead of parsing
// output that may not be JSON.
nlohmann::json Cli_Json(const std::string& Arguments)
{
  const TCli_Result Run = Run_Cli(Arguments);
  EXPECT_EQ(Run.Status, 0) << Arguments;
  return Run.Status == 0 ? nlohmann::json::parse(Run.Output) : nlohmann::json();
}

// The catalog's leaf of an access point, with the texts of the nodes above it.
struct TLeaf {
  // Category is the leaf's CategoryRef as the selection reports it; Parent_Text is the text of the
  // tree node the leaf hangs under.
  std::string Category;
  std::string Parent_Text;
};

// Builds a catalog holding only this file, builds its tree, and searches it depth-first for the
// first device node whose text is Module_Name followed by " (".
TLeaf Catalog_Leaf(const std::string& Module_Name)
{
  TPROFINET_Catalog Catalog;
  auto Document = std::make_unique<TGSDML>();
  EXPECT_TRUE(Document->Decode_GSDML(Folder, File_Name));
  Catalog.Insert_in_Catalog(std::move(Document));
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  // The lambda takes itself as a parameter because a lambda cannot name itself for recursion.
  // Children are searched in order and the first match is returned.
  const auto Visit = [&](const auto& Self, const TCatalogTreeNode& Node) -> std::optional<TLeaf> {
    // Matching on the name plus " (" keeps "Plain Head" from matching a node text that merely
    // starts with those words, such as "Plain Headline".
    if (Node.ImageIndex == Image_Device && Node.Text.starts_with(Module_Name + " (")) {
      const std::optional<TCatalogSelection> Selected = Select_Catalog_Leaf(Catalog, &Node);
      // "(not selectable)" and "(no leaf)" below are deliberately non-empty, so a failed search
      // cannot pass a case that expects an empty category.
      return TLeaf{Selected ? Selected->CategoryRef : "(not selectable)", Node.Parent->Text};
    }
    for (const auto& Child : Node.Children)
      if (auto Found = Self(Self, *Child)) return Found;
    return std::nullopt;
  };
  return Visit(Visit, Tree.Root).value_or(TLeaf{"(no leaf)", ""});
}

} // namespace

TEST(EmptyTextIdentifier, NamesNoTextWhereverTextsAreShown)
{
  TGSDML Document;
  // The document is decoded directly so the lookup of "" can be checked alongside what the CLI and
  // the catalog show.
  ASSERT_TRUE(Document.Decode_GSDML(Folder, File_Name));
  nlohmann::json Summary = Cli_Json("gsdml '" + Folder + File_Name + "' --json");
  nlohmann::json Device = Cli_Json("device '" + Folder + File_Name + "' --dap 'Plain Head' --json");
  // "Sorted Head" is the access point that does name a category, used by the cases that expect
  // "Heads".
  nlohmann::json Sorted_Device = Cli_Json("device '" + Folder + File_Name + "' --dap 'Sorted Head' --json");
  const TLeaf Plain_Leaf = Catalog_Leaf("Plain Head");
  const TLeaf Sorted_Leaf = Catalog_Leaf("Sorted Head");

  const struct {
    const char* What;
    std::string Shown;
    std::string Expected;
  } Cases[] = {
      {"look-up of the empty identifier", Document.GetString_ExternalTextList(""), ""},
      {"catalog leaf without a category", Plain_Leaf.Category, ""},
      {"that leaf hangs under its product family", Plain_Leaf.Parent_Text, "Plain Family"},
      {"gsdml --json: access point without a category", Summary["access_points"][0]["category"], ""},
      {"gsdml --json: module without a category", Summary["modules"][0]["category"], ""},
      {"device --json: access point without a category", Device["category"], ""},
      {"device --json: module without an info text", Device["modules"][0]["info"], ""},
      {"device --json: module subslot without a name", Device["modules"][0]["template_subslots"][0]["name"], ""},
      // A named text is still found.
      {"catalog leaf with a category", Sorted_Leaf.Category, "Heads"},
      {"the category node above it", Sorted_Leaf.Parent_Text, "Heads"},
      {"gsdml --json: access point with a category", Summary["access_points"][1]["category"], "Heads"},
      {"device --json: access point with a category", Sorted_Device["category"], "Heads"},
      {"device --json: module name", Device["modules"][0]["name"], "Plain module"},
  };
  // Every case is checked, and its label is printed on failure, so one wrong place does not hide
  // the others.
  for (const auto& Case : Cases) EXPECT_EQ(Case.Shown, Case.Expected) << Case.What;
}

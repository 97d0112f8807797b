// The catalog keeps a summary of each file, not its document: a device picked in the catalog
// must still be the device the whole document gives for that access point.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "catalog/CatalogTree.h"
#include "catalog/LoadCatalog.h"
#include "cli/RunCli.h"
#include "gsdml/GSDML.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"

namespace {

std::string Quoted(const std::string& Text)
{
  std::string Result = "'";
  for (const char C : Text) Result += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Result + "'";
}

TCli_Result Device_Json(const std::filesystem::path& File, const std::string& Dap, const std::string& Category)
{
  return Run_Cli("device " + Quoted(File.string()) + " --dap " + Quoted(Dap) + " --category " + Quoted(Category) +
                 " --json");
}

std::vector<const TCatalogTreeNode*> Device_Leaves(const TCatalogTree& Tree)
{
  std::vector<const TCatalogTreeNode*> Leaves;
  std::function<void(const TCatalogTreeNode&)> Collect = [&](const TCatalogTreeNode& Node) {
    if (Node.ImageIndex == Image_Device) Leaves.push_back(&Node);
    for (const auto& Child : Node.Children) Collect(*Child);
  };
  Collect(Tree.Root);
  return Leaves;
}

} // namespace

// Every access point of the real files: the catalog's leaf names the file, the access point
// and its category so that vorlix-cli builds the same device as from the whole document's
// own texts.
TEST(CatalogDevice, EveryLeafBuildsTheDeviceOfTheWholeDocument)
{
  const std::filesystem::path Shared(VORLIX_SHARED_GSDML_DIR);
  if (!std::filesystem::is_directory(Shared)) GTEST_SKIP() << "no shared GSDML folder";
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Shared);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);

  size_t Compared = 0;
  for (const TCatalogTreeNode* Node : Device_Leaves(Tree)) {
    const auto Leaf = Select_Catalog_Leaf(Catalog, Node);
    ASSERT_TRUE(Leaf) << Node->Text;
    TGSDML Document;
    ASSERT_TRUE(Document.Decode_GSDML(Shared / Leaf->GSDML->File_Name()));
    const auto& Access_Points = Document.ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList;
    // A file whose newer revision the catalog also holds carries a mark after its name.
    std::string Leaf_Text = Node->Text;
    const std::string Older_Mark = std::string(" ") + Built_In_Texts()[Text_Catalog_Older_Revision];
    if (Leaf_Text.ends_with(Older_Mark)) Leaf_Text.resize(Leaf_Text.size() - Older_Mark.size());
    const auto Same_Leaf = std::find_if(Access_Points.begin(), Access_Points.end(), [&](const auto& Access_Point) {
      return Access_Point->ModuleInfo && Document.GetString_ExternalTextList(Access_Point->ModuleInfo->Name) + " (" +
                                                 Leaf->GSDML->File_Name() + ")" ==
                                             Leaf_Text;
    });
    ASSERT_NE(Same_Leaf, Access_Points.end()) << Node->Text;
    const TModuleInfo& Info = *(*Same_Leaf)->ModuleInfo;

    const TCli_Result From_Catalog = Device_Json(Leaf->GSDML->File_Path(), Leaf->ModuleName, Leaf->CategoryRef);
    const TCli_Result From_Document =
        Device_Json(Shared / Leaf->GSDML->File_Name(), Document.GetString_ExternalTextList(Info.Name),
                    Document.GetString_ExternalTextList(Info.CategoryRef));
    EXPECT_EQ(From_Catalog.Status, 0) << Node->Text;
    EXPECT_EQ(From_Catalog.Output, From_Document.Output) << Node->Text;
    EXPECT_NE(From_Catalog.Output.find("\"slots\""), std::string::npos) << Node->Text;
    ++Compared;
  }
  EXPECT_GT(Compared, 0u);
}

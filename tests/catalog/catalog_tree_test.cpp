/*
 * Tests how TPROFINET_Catalog files decoded GSDML documents under four keys (main family, vendor,
 * product family and file name) and how Build_Catalog_Tree turns the catalog into a tree of group
 * and device nodes. Filing compares keys exactly and appends each new member at its level, so list
 * order is insertion order. The tree tests also check the per-file view objects that each build
 * fills and replaces: devices without a category, categories and sub-categories. They also check
 * which nodes Select_Catalog_Leaf accepts.
 */
#include <gtest/gtest.h>

#include "CatalogFixtures.h"
#include "catalog/CatalogTree.h"
#include "catalog/LoadCatalog.h"

namespace {

std::unique_ptr<TGSDML> Decode_Fixture(const std::string& Name)
{
  auto Document = std::make_unique<TGSDML>();
  // The empty path element gives the folder a trailing separator. A failed decode is reported, but
  // the document is still returned.
  EXPECT_TRUE(Document->Decode_GSDML(Tree_Fixture_Dir / "", Name)) << Name;
  return Document;
}

// A decoded fixture filed under other keys.
std::unique_ptr<TGSDML> With_Keys(std::unique_ptr<TGSDML> Document, const std::string& Main, const std::string& Vendor,
                                  const std::string& Product)
{
  // Changes three of the four keys; the file name stays the fixture's, so whether an insert is
  // filed depends on these three alone.
  Document->ProfileBody->DeviceFunction->Family->MainFamily = Main;
  Document->ProfileBody->DeviceIdentity->VendorName = Vendor;
  Document->ProfileBody->DeviceFunction->Family->ProductFamily = Product;
  return Document;
}

size_t File_Count(const TPROFINET_Catalog& Catalog)
{
  size_t Count = 0;
  // Sums the documents at the product-family level across every main family and vendor.
  for (const auto& Main : Catalog.MainFamily_list)
    for (const auto& Vendor : Main->Vendor_List)
      for (const auto& Product : Vendor->ProductFamily_List) Count += Product->GSDML_List.size();
  return Count;
}

const TCatalogTreeNode* Find_Node(const TCatalogTreeNode& Node, const std::string& Text)
{
  // Depth-first with the parent before its children, so the first node with the text wins; nullptr
  // when none has it.
  if (Node.Text == Text) return &Node;
  for (const auto& Child : Node.Children)
    if (const TCatalogTreeNode* Found = Find_Node(*Child, Text)) return Found;
  return nullptr;
}

const char* const Block_File = "GSDML-V2.4-Acme-IOBlock-20240101.xml";
const char* const Block2_File = "GSDML-V2.4-Acme-IOBlock2-20240101.xml";

} // namespace

TEST(CatalogKeys, AnEntryWithTheSameFourKeysIsNotFiledTwice)
{
  TPROFINET_Catalog Catalog;
  auto First = Decode_Fixture(Block_File);
  EXPECT_FALSE(Catalog.Present_in_Catalog(*First));
  EXPECT_TRUE(Catalog.Insert_in_Catalog(std::move(First)));
  // Kept lets the test prove that the second insert leaves the first document in place rather than
  // replacing it.
  const TCat_GSDML* Kept = Catalog.MainFamily_list[0]->Vendor_List[0]->ProductFamily_List[0]->GSDML_List[0].get();

  auto Again = Decode_Fixture(Block_File);
  EXPECT_TRUE(Catalog.Present_in_Catalog(*Again));
  // The rejected document is moved in and not filed, so the count stays one.
  EXPECT_FALSE(Catalog.Insert_in_Catalog(std::move(Again)));
  ASSERT_EQ(File_Count(Catalog), 1u);
  EXPECT_EQ(Catalog.MainFamily_list[0]->Vendor_List[0]->ProductFamily_List[0]->GSDML_List[0].get(), Kept);
}

TEST(CatalogKeys, KeysCompareExactlyAndNewMembersAreAppended)
{
  TPROFINET_Catalog Catalog;
  struct Case {
    const char* Main;
    const char* Vendor;
    const char* Product;
    bool Filed;
  };
  // Trace: the inserts give true, false, true, true, true, true. I/O gets the vendors Acme and
  // then acme, Acme gets Blocks, "Blocks " and Analog, and Drives becomes the second main family.
  const Case Cases[] = {
      {"I/O", "Acme", "Blocks", true},    {"I/O", "Acme", "Blocks", false}, // same four keys
      {"I/O", "acme", "Blocks", true},                                      // vendor differs in letter case
      {"I/O", "Acme", "Blocks ", true},                                     // product family with a trailing blank
      {"Drives", "Acme", "Blocks", true},                                   // same file name under another main family
      {"I/O", "Acme", "Analog", true},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(Catalog.Insert_in_Catalog(With_Keys(Decode_Fixture(Block_File), C.Main, C.Vendor, C.Product)), C.Filed)
        << C.Main << "/" << C.Vendor << "/" << C.Product;

  ASSERT_EQ(Catalog.MainFamily_list.size(), 2u);
  EXPECT_EQ(Catalog.MainFamily_list[0]->MainFamily, "I/O");
  EXPECT_EQ(Catalog.MainFamily_list[1]->MainFamily, "Drives");
  const TCat_MainFamily& IO = *Catalog.SearchMainFamily("I/O");
  ASSERT_EQ(IO.Vendor_List.size(), 2u);
  EXPECT_EQ(IO.Vendor_List[1]->Vendor, "acme");
  const TCat_Vendor& Acme = *IO.SearchVendor("Acme");
  ASSERT_EQ(Acme.ProductFamily_List.size(), 3u);
  EXPECT_EQ(Acme.ProductFamily_List[0]->ProductFamily, "Blocks");
  EXPECT_EQ(Acme.ProductFamily_List[1]->ProductFamily, "Blocks ");
  EXPECT_EQ(Acme.ProductFamily_List[2]->ProductFamily, "Analog");
  EXPECT_NE(Acme.ProductFamily_List[0]->SearchGSDML(Block_File), nullptr);
  // File names also compare exactly: the lower-case name finds nothing, and neither does i/o as a
  // main family.
  EXPECT_EQ(Acme.ProductFamily_List[0]->SearchGSDML("gsdml-v2.4-acme-ioblock-20240101.xml"), nullptr);
  EXPECT_EQ(Catalog.SearchMainFamily("i/o"), nullptr);
}

TEST(CatalogTree, LevelsInAppendOrderAndCategoriesPerFile)
{
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Tree_Fixture_Dir);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  EXPECT_EQ(Catalog_Tree_Text(Tree), Fixture_Tree_Text);

  // Category and vendor nodes are groups; only a module name followed by its file in parentheses
  // is a device.
  EXPECT_EQ(Find_Node(Tree.Root, "Digital I/O")->ImageIndex, Image_Group);
  EXPECT_EQ(Find_Node(Tree.Root, "Acme")->ImageIndex, Image_Group);
  EXPECT_EQ(Find_Node(Tree.Root, std::string("IOB Bus (") + Block_File + ")")->ImageIndex, Image_Device);

  // The view objects of the file with categories.
  const TCat_GSDML& Block =
      *Catalog.SearchMainFamily("I/O")->SearchVendor("Acme")->SearchProductFamily("Blocks")->SearchGSDML(Block_File);
  // IOB Bus has no category, so it sits directly under the file with an empty CategoryRef.
  ASSERT_EQ(Block.List_Node_Device.size(), 1u);
  EXPECT_EQ(Block.List_Node_Device[0]->ModuleName, "IOB Bus");
  EXPECT_EQ(Block.List_Node_Device[0]->CategoryRef, "");
  ASSERT_EQ(Block.CategoryRefList.size(), 2u);
  const TCat_CategoryRef& Digital = *Block.CategoryRefList[0];
  EXPECT_EQ(Digital.CategoryRef, "Digital I/O");
  ASSERT_EQ(Digital.List_Node_Device.size(), 1u);
  EXPECT_EQ(Digital.List_Node_Device[0]->ModuleName, "IOB 16DO");
  ASSERT_EQ(Digital.SubCategory1RefList.size(), 1u);
  EXPECT_EQ(Digital.SubCategory1RefList[0]->SubCategory1Ref, "24 V DC");
  ASSERT_EQ(Digital.SubCategory1RefList[0]->List_Node_Device.size(), 1u);
  // A device under a sub-category keeps the name of its top category, not of the sub-category.
  EXPECT_EQ(Digital.SubCategory1RefList[0]->List_Node_Device[0]->CategoryRef, "Digital I/O");
  EXPECT_EQ(Block.CategoryRefList[1]->CategoryRef, "CAT_UNKNOWN");
}

TEST(CatalogTree, RebuildingReplacesTheViewObjects)
{
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Tree_Fixture_Dir);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  // A second build on the same catalog and tree.
  Build_Catalog_Tree(Catalog, Tree);
  EXPECT_EQ(Catalog_Tree_Text(Tree), Fixture_Tree_Text);
  const TCat_GSDML& Block =
      *Catalog.SearchMainFamily("I/O")->SearchVendor("Acme")->SearchProductFamily("Blocks")->SearchGSDML(Block_File);
  // The counts are the same as after one build: the view objects are replaced, not added to.
  EXPECT_EQ(Block.CategoryRefList.size(), 2u);
  EXPECT_EQ(Block.List_Node_Device.size(), 1u);
  // The device's view now points at the node of the latest build.
  EXPECT_EQ(Block.List_Node_Device[0]->Node, Find_Node(Tree.Root, std::string("IOB Bus (") + Block_File + ")"));
}

TEST(CatalogTree, OnlyADeviceLeafSelects)
{
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Tree_Fixture_Dir);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);

  // A leaf directly under the Digital I/O category.
  const auto Leaf = Select_Catalog_Leaf(Catalog, Find_Node(Tree.Root, std::string("IOB 32DI (") + Block2_File + ")"));
  ASSERT_TRUE(Leaf);
  EXPECT_EQ(Leaf->GSDML->File_Name(), Block2_File);
  EXPECT_EQ(Leaf->ModuleName, "IOB 32DI");
  EXPECT_EQ(Leaf->CategoryRef, "Digital I/O");

  const auto Sub = Select_Catalog_Leaf(Catalog, Find_Node(Tree.Root, std::string("IOB 16DI (") + Block_File + ")"));
  ASSERT_TRUE(Sub);
  // A leaf under the 24 V DC sub-category still reports its top category.
  EXPECT_EQ(Sub->CategoryRef, "Digital I/O");

  // A group node and a null node both give an empty result.
  EXPECT_FALSE(Select_Catalog_Leaf(Catalog, Find_Node(Tree.Root, "Digital I/O")));
  EXPECT_FALSE(Select_Catalog_Leaf(Catalog, nullptr));
}

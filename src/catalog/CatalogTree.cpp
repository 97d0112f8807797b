/*
 * Builds the shown catalog tree from the catalog and maps its leaves back to catalog files.
 * Building clears the tree and frees every file's old view objects. It then adds main family,
 * vendor and product family nodes, and for each product family it adds each file's access points
 * in revision order, marking those that have a newer revision. Each leaf is recorded in the file's
 * own list or in a category's or sub-category's list, and Select_Catalog_Leaf searches those lists
 * by node address.
 */
#include "catalog/CatalogTree.h"

#include <algorithm>
#include <cstdio>

#include "catalog/CatalogRevisions.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"

namespace {

// The forms an engineer may type a 16-bit identifier in: "0x002A", "0x2A" and "42".
void Add_Identifier_Texts(uint16_t Id, std::vector<std::string>& Texts)
{
  char Text[16];
  // For Id 42 this gives "0x002A", "0x2A" and "42"; the longest forms, "0xFFFF" and "65535", fit
  // the 16-byte buffer.
  for (const char* Format : {"0x%04X", "0x%X", "%u"}) {
    std::snprintf(Text, sizeof Text, Format, static_cast<unsigned>(Id));
    Texts.emplace_back(Text);
  }
}

std::vector<std::string> Leaf_Search_Texts(const TCatalogSummary& File, const TCatalogAccessPoint& Access_Point)
{
  // The file's vendor name always comes first, even when it is empty.
  std::vector<std::string> Texts{File.VendorName};
  if (!Access_Point.VendorName.empty()) Texts.push_back(Access_Point.VendorName);
  Add_Identifier_Texts(File.VendorID, Texts);
  Add_Identifier_Texts(File.DeviceID, Texts);
  if (!Access_Point.OrderNumber.empty()) Texts.push_back(Access_Point.OrderNumber);
  return Texts;
}

template <class T>
T* Find_By_Text(const std::vector<std::unique_ptr<T>>& List, std::string T::*Key, const std::string& Text)
{
  for (const auto& Member : List)
    if ((*Member).*Key == Text) return Member.get();
  return nullptr;
}

void Free_View_Objects(TCat_GSDML& Entry)
{
  // These objects point into the old tree, so they are dropped before the tree is rebuilt.
  Entry.List_Node_Device.clear();
  Entry.CategoryRefList.clear();
}

// Files one access point of Entry under its product family node, inside its category and
// sub-category nodes when it names them.
void Add_Access_Point(TCat_GSDML& Entry, const TCatalogAccessPoint& Access_Point, TCatalogTreeNode* Product_Node,
                      const std::string& Mark)
{
  auto Leaf = std::make_unique<TCat_Node>();
  Leaf->ModuleName = Access_Point.Name;
  Leaf->CategoryRef = Access_Point.CategoryRef;

  TCatalogTreeNode* Parent = Product_Node;
  std::vector<std::unique_ptr<TCat_Node>>* Leaves = &Entry.List_Node_Device;
  // Nesting follows the Has_ flags, not the texts, so a category with empty text still gets its
  // own node with empty text; a sub-category is used only inside a category.
  if (Access_Point.Has_CategoryRef) {
    // Categories are keyed by display text within this file only, so two identifiers with the same
    // text share one node.
    TCat_CategoryRef* Category = Find_By_Text(Entry.CategoryRefList, &TCat_CategoryRef::CategoryRef, Leaf->CategoryRef);
    if (!Category) {
      Category = Entry.CategoryRefList.emplace_back(std::make_unique<TCat_CategoryRef>()).get();
      Category->CategoryRef = Leaf->CategoryRef;
      Category->Node = Product_Node->Add_Child(Leaf->CategoryRef, Image_Group);
    }
    Parent = Category->Node;
    // Leaves is kept in step with Parent, so Leaf_Of_File later finds the leaf in the list that
    // matches its node.
    Leaves = &Category->List_Node_Device;
    if (Access_Point.Has_SubCategory1Ref) {
      const std::string& Sub_Text = Access_Point.SubCategory1Ref;
      TCat_SubCategory1Ref* Sub =
          Find_By_Text(Category->SubCategory1RefList, &TCat_SubCategory1Ref::SubCategory1Ref, Sub_Text);
      if (!Sub) {
        Sub = Category->SubCategory1RefList.emplace_back(std::make_unique<TCat_SubCategory1Ref>()).get();
        Sub->SubCategory1Ref = Sub_Text;
        Sub->Node = Category->Node->Add_Child(Sub_Text, Image_Group);
      }
      Parent = Sub->Node;
      Leaves = &Sub->List_Node_Device;
    }
  }
  // A leaf reads, for example, "Head (device.xml)", followed by the mark when there is one.
  Leaf->Node = Parent->Add_Child(Leaf->ModuleName + " (" + Entry.File_Name() + ")" + Mark, Image_Device);
  // These texts let the search match a leaf by vendor, identifier or order number that its label
  // does not show.
  Leaf->Node->Search_Texts = Leaf_Search_Texts(Entry.Summary, Access_Point);
  Leaves->push_back(std::move(Leaf));
}

// The mark of a file whose newer revision the catalog also holds; vorlix-cli reads the
// built-in table, windows the language's.
std::string Older_Revision_Mark()
{
  // The built-in table is used when no language texts are loaded.
  return " " +
         (Lang_Texts.empty() ? Built_In_Texts()[Text_Catalog_Older_Revision] : Lang_Text(Text_Catalog_Older_Revision));
}

void Add_File(TCat_GSDML& Entry, TCatalogTreeNode* Product_Node, const TRevision_Groups& Groups)
{
  for (const TCatalogAccessPoint& Access_Point : Entry.Summary.Access_Points)
    Add_Access_Point(Entry, Access_Point, Product_Node,
                     Has_Newer_Revision(Groups, Entry, Access_Point) ? Older_Revision_Mark() : std::string());
}

bool Revisions_Of_One_Device(const TCat_GSDML& A, const TCat_GSDML& B)
{
  // True when any access point of A matches an access point of B with the same ID under
  // Same_Device.
  for (const TCatalogAccessPoint& Point : A.Summary.Access_Points) {
    const TCatalogAccessPoint* Other = Access_Point_With_ID(B.Summary, Point.ID);
    if (Other && Same_Device(A.Summary, Point, B.Summary, *Other)) return true;
  }
  return false;
}

// The files of a product family as the tree shows them: revisions of one device together,
// the newest first, where the earliest of them stands; every other file keeps its place.
std::vector<TCat_GSDML*> Shown_Order(const TCat_ProductFamily& Product)
{
  std::vector<TCat_GSDML*> Order;
  std::vector<bool> Placed(Product.GSDML_List.size(), false);
  for (size_t I = 0; I < Product.GSDML_List.size(); ++I) {
    if (Placed[I]) continue;
    // Files are grouped only by matching file I, not transitively, so a file that matches only a
    // later member of this group starts its own group later.
    std::vector<TCat_GSDML*> Revisions{Product.GSDML_List[I].get()};
    for (size_t J = I + 1; J < Product.GSDML_List.size(); ++J) {
      if (Placed[J] || !Revisions_Of_One_Device(*Product.GSDML_List[I], *Product.GSDML_List[J])) continue;
      Revisions.push_back(Product.GSDML_List[J].get());
      Placed[J] = true;
    }
    // Newest first, with stable_sort keeping list order among ties. For files [A dated 20230101,
    // X, B dated 20240101] where A and B are revisions, the order is [B, A, X].
    std::stable_sort(Revisions.begin(), Revisions.end(), [](const TCat_GSDML* A, const TCat_GSDML* B) {
      return Compare_Revisions(A->File_Path(), B->File_Path()) > 0;
    });
    Order.insert(Order.end(), Revisions.begin(), Revisions.end());
  }
  return Order;
}

// Calls Visit(entry) for every file entry of the catalog, in list order, until it returns true.
template <class TVisit> bool Any_File(const TPROFINET_Catalog& Catalog, TVisit Visit)
{
  for (const auto& Main : Catalog.MainFamily_list)
    for (const auto& Vendor : Main->Vendor_List)
      for (const auto& Product : Vendor->ProductFamily_List)
        for (const auto& Entry : Product->GSDML_List)
          if (Visit(*Entry)) return true;
  return false;
}

const TCat_Node* Leaf_With_Node(const std::vector<std::unique_ptr<TCat_Node>>& Leaves, const TCatalogTreeNode* Node)
{
  for (const auto& Leaf : Leaves)
    if (Leaf->Node == Node) return Leaf.get();
  return nullptr;
}

// First the file's own leaves, then per category its leaves and its sub-categories' leaves.
const TCat_Node* Leaf_Of_File(const TCat_GSDML& Entry, const TCatalogTreeNode* Node)
{
  if (const TCat_Node* Leaf = Leaf_With_Node(Entry.List_Node_Device, Node)) return Leaf;
  for (const auto& Category : Entry.CategoryRefList) {
    if (const TCat_Node* Leaf = Leaf_With_Node(Category->List_Node_Device, Node)) return Leaf;
    for (const auto& Sub : Category->SubCategory1RefList)
      if (const TCat_Node* Leaf = Leaf_With_Node(Sub->List_Node_Device, Node)) return Leaf;
  }
  return nullptr;
}

constexpr size_t Text_Indent_Per_Level = 2;

void Append_Text(const TCatalogTreeNode& Node, size_t Level, std::string& Text)
{
  Text.append(Level * Text_Indent_Per_Level, ' ').append(Node.Text).append("\n");
  for (const auto& Child : Node.Children) Append_Text(*Child, Level + 1, Text);
}

} // namespace

TCatalogTreeNode* TCatalogTreeNode::Add_Child(std::string Child_Text, int Child_Image)
{
  auto Child = std::make_unique<TCatalogTreeNode>();
  Child->Text = std::move(Child_Text);
  Child->ImageIndex = Child_Image;
  Child->Parent = this;
  // Children owns the node, and its address stays valid when the vector grows.
  return Children.emplace_back(std::move(Child)).get();
}

void Build_Catalog_Tree(TPROFINET_Catalog& Catalog, TCatalogTree& Tree)
{
  // The catalog's Node pointers dangle from here until they are reset below.
  Tree.Clear();
  Any_File(Catalog, [](TCat_GSDML& Entry) {
    Free_View_Objects(Entry);
    return false;
  });
  // The groups are computed once for the whole build.
  const TRevision_Groups Groups = Revision_Groups(Catalog);
  for (const auto& Main : Catalog.MainFamily_list) {
    Main->Node = Tree.Root.Add_Child(Main->MainFamily, Image_Group);
    for (const auto& Vendor : Main->Vendor_List) {
      Vendor->Node = Main->Node->Add_Child(Vendor->Vendor, Image_Group);
      for (const auto& Product : Vendor->ProductFamily_List) {
        Product->Node = Vendor->Node->Add_Child(Product->ProductFamily, Image_Group);
        // Shown_Order and the marks read file times from disk for each comparison.
        for (TCat_GSDML* Entry : Shown_Order(*Product)) Add_File(*Entry, Product->Node, Groups);
      }
    }
  }
}

std::optional<TCatalogSelection> Select_Catalog_Leaf(const TPROFINET_Catalog& Catalog, const TCatalogTreeNode* Node)
{
  // Only device leaves can be selected; group nodes and null give nullopt.
  if (!Node || Node->ImageIndex != Image_Device) return std::nullopt;
  std::optional<TCatalogSelection> Selection;
  // Linear search over every file that stops at the first file owning the node.
  Any_File(Catalog, [&](const TCat_GSDML& Entry) {
    const TCat_Node* Leaf = Leaf_Of_File(Entry, Node);
    if (Leaf) Selection = TCatalogSelection{&Entry, Leaf->ModuleName, Leaf->CategoryRef};
    return Leaf != nullptr;
  });
  return Selection;
}

std::string Catalog_Tree_Text(const TCatalogTree& Tree)
{
  std::string Text;
  // Items start at level 0, and each level below is indented by two more spaces.
  for (const auto& Item : Tree.Items()) Append_Text(*Item, 0, Text);
  return Text;
}

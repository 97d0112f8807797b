// The catalog as the user sees it: main family, vendor, product family, then per file the
// optional category and sub-category nodes, then one leaf per device access point. Built
// from the stored catalog every time the catalog is shown; the window and vorlix-cli draw it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/Catalog.h"

// Pictures of the two node kinds.
inline constexpr int Image_Group = 0;
inline constexpr int Image_Device = 1;

class TCatalogTreeNode {
public:
  TCatalogTreeNode* Add_Child(std::string Child_Text, int Child_Image);

  std::string Text;
  int ImageIndex = Image_Group;
  TCatalogTreeNode* Parent = nullptr;
  std::vector<std::unique_ptr<TCatalogTreeNode>> Children;
  // Leaves only: further texts a search may match (vendor, identifiers, order number).
  std::vector<std::string> Search_Texts;
};

class TCatalogTree {
public:
  void Clear() { Root.Children.clear(); }
  const std::vector<std::unique_ptr<TCatalogTreeNode>>& Items() const { return Root.Children; }

  // Holds the top-level nodes; it is not shown itself.
  TCatalogTreeNode Root;
};

// Throws away the tree and every file entry's category and leaf objects, then rebuilds both
// from the catalog in list order.
void Build_Catalog_Tree(TPROFINET_Catalog& Catalog, TCatalogTree& Tree);

// The tree as text, one node a line, indented by two blanks a level.
std::string Catalog_Tree_Text(const TCatalogTree& Tree);

// What a click on a device leaf selects.
struct TCatalogSelection {
  const TCat_GSDML* GSDML;
  std::string ModuleName;
  std::string CategoryRef;
};

// The leaf whose node is Node, searched in catalog order; none for a group node.
std::optional<TCatalogSelection> Select_Catalog_Leaf(const TPROFINET_Catalog& Catalog, const TCatalogTreeNode* Node);

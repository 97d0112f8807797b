/*
 * Decides which tree nodes stay visible for a search text. The text is trimmed and upper-cased
 * once, each device leaf is matched against its display text and search texts, and every ancestor
 * of a match is kept.
 */
#include "catalog/CatalogSearch.h"

#include <algorithm>

#include "catalog/AsciiCase.h"
#include "text/TextRoutines.h"

namespace {

bool Leaf_Matches(const TCatalogTreeNode& Leaf, const std::string& Search)
{
  if (Ascii_Upper(Leaf.Text).find(Search) != std::string::npos) return true;
  return std::any_of(Leaf.Search_Texts.begin(), Leaf.Search_Texts.end(),
                     [&](const std::string& Text) { return Ascii_Upper(Text).find(Search) != std::string::npos; });
}

// Adds Node to Shown when it, or anything below it, is shown; returns whether it is.
bool Collect(const TCatalogTreeNode& Node, const std::string& Search,
             std::unordered_set<const TCatalogTreeNode*>& Shown)
{
  bool Any = Node.ImageIndex == Image_Device && (Search.empty() || Leaf_Matches(Node, Search));
  // Collect is called first so every child is visited even after a match; writing Any || Collect
  // would skip the rest.
  for (const auto& Child : Node.Children) Any = Collect(*Child, Search, Shown) || Any;
  // With a blank search every node is kept, although Any stays false for group nodes that have no
  // leaves below them.
  if (Any || Search.empty()) Shown.insert(&Node);
  return Any;
}

} // namespace

std::unordered_set<const TCatalogTreeNode*> Shown_For_Search(const TCatalogTree& Tree, std::string_view Search)
{
  const std::string Wanted = Ascii_Upper(Trim_Text(Search));
  std::unordered_set<const TCatalogTreeNode*> Shown;
  for (const auto& Item : Tree.Items()) Collect(*Item, Wanted, Shown);
  return Shown;
}

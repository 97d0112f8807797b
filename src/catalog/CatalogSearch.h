// The search field of the catalog window: which nodes stay shown for a search text. A leaf
// matches when any part of its display text, vendor name, vendor or device ID, or order
// number contains the text, letter case ignored; the path above each match stays shown.
#pragma once

#include <string_view>
#include <unordered_set>

#include "catalog/CatalogTree.h"

// Every node when the search text is blank.
std::unordered_set<const TCatalogTreeNode*> Shown_For_Search(const TCatalogTree& Tree, std::string_view Search);

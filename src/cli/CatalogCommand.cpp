/*
 * Runs the catalog subcommand. It checks the arguments, then loads the folder into a
 * TPROFINET_Catalog, using the folder's index file unless --no-index is given. It builds the same
 * TCatalogTree the catalog window shows and prints it, as indented text or as JSON, together with
 * the refused files. The exit status depends only on whether the refused list is empty.
 */
#include "cli/CatalogCommand.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "catalog/CatalogIndex.h"
#include "catalog/CatalogTree.h"
#include "catalog/LoadCatalog.h"

namespace {

constexpr int Json_Indent = 2;

// Recurses through the node's children. "children" is an array even for a leaf, and only each
// node's text is written.
nlohmann::ordered_json Node_Json(const TCatalogTreeNode& Node)
{
  nlohmann::ordered_json Children = nlohmann::ordered_json::array();
  for (const auto& Child : Node.Children) Children.push_back(Node_Json(*Child));
  return {{"text", Node.Text}, {"children", std::move(Children)}};
}

void Print_Json(std::ostream& Out, const TCatalogTree& Tree, const TPROFINET_Catalog& Catalog)
{
  // ordered_json keeps "tree" before "refused" in the output, in insertion order.
  nlohmann::ordered_json Document{{"tree", nlohmann::ordered_json::array()},
                                  {"refused", nlohmann::ordered_json::array()}};
  for (const auto& Item : Tree.Items()) Document["tree"].push_back(Node_Json(*Item));
  for (const TCat_Refused& R : Catalog.Refused_List)
    Document["refused"].push_back({{"file", R.File_Name}, {"path", R.Path}, {"reason", R.Reason}});
  // File names and texts of foreign files need not be valid UTF-8.
  Out << Document.dump(Json_Indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

void Print_Text(std::ostream& Out, const TCatalogTree& Tree, const TPROFINET_Catalog& Catalog)
{
  Out << Catalog_Tree_Text(Tree);
  if (Catalog.Refused_List.empty()) return;
  Out << "\nRefused files:\n";
  for (const TCat_Refused& R : Catalog.Refused_List) Out << "  " << R.File_Name << ": " << R.Reason << "\n";
}

} // namespace

int Run_Catalog_Command(const TCliArgs& Args)
{
  bool Json = false;
  bool No_Index = false;
  // With no arguments Known is false. Any argument after the first other than the two flags also
  // makes it false. The first argument is always taken as DIR, so "catalog --json" ends at the
  // folder check with Exit_Failed.
  bool Known = !Args.empty();
  for (size_t I = 1; I < Args.size(); ++I) {
    if (Args[I] == "--json") {
      Json = true;
    } else if (Args[I] == "--no-index") {
      No_Index = true;
    } else {
      Known = false;
    }
  }
  if (!Known) {
    std::cerr << "Usage: vorlix-cli catalog DIR [--json] [--no-index]\n";
    return Exit_Usage;
  }
  const std::filesystem::path Folder(Args[0]);
  if (!std::filesystem::is_directory(Folder)) {
    std::cerr << "vorlix-cli catalog: '" << Args[0] << "' is not a folder\n";
    return Exit_Failed;
  }
  // Refused files carry the full path in the JSON output, whatever form the folder was given in.
  std::error_code Error;
  // The error_code overload does not throw. When absolute() fails, the folder is read in the form
  // it was given.
  const std::filesystem::path Full_Folder = std::filesystem::absolute(Folder, Error);
  TPROFINET_Catalog Catalog;
  const std::filesystem::path Read_Folder = Error ? Folder : Full_Folder;
  // With --no-index an empty path goes in place of the index file.
  Load_Catalog(Catalog, Read_Folder, No_Index ? std::filesystem::path() : Catalog_Index_File(Read_Folder));
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  if (Json) {
    Print_Json(std::cout, Tree, Catalog);
  } else {
    Print_Text(std::cout, Tree, Catalog);
  }
  return Catalog.Refused_List.empty() ? Exit_Ok : Exit_Failed;
}

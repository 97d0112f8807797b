/*
 * Reads and writes the catalog index as one JSON document. It holds a header with the format
 * number, program version and normalized folder text, then one entry per file with its stamp and
 * either a summary or a refusal reason. Stamps and summaries are stored as positional arrays, so
 * Stamp_Json and Summary_Json must write the same order that Stamp_Of and Summary_Of read. Any
 * mismatch or malformed content on reading counts as an empty index. The index file's name comes
 * from a hash of the folder's absolute path.
 */
#include "catalog/CatalogIndex.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/AtomicWrite.h"
#include "base/FileContent.h"
#include "base/PathText.h"
#include "base/ShellState.h"
#include "base/WorkspaceLocation.h"

namespace {

using json = nlohmann::json;

// Raised whenever what the index keeps of a file changes shape.
constexpr int Index_Format = 1;

json Stamp_Json(const TFile_Stamp& Stamp)
{
  // Order is size, modification time, change time, inode, device, and Stamp_Of reads the same
  // positions.
  return json::array({Stamp.Size, Stamp.Modified_Ns, Stamp.Changed_Ns, Stamp.Inode, Stamp.Device});
}

TFile_Stamp Stamp_Of(const json& Value)
{
  return {Value.at(0).get<uintmax_t>(), Value.at(1).get<int64_t>(), Value.at(2).get<int64_t>(),
          Value.at(3).get<uintmax_t>(), Value.at(4).get<uintmax_t>()};
}

json Summary_Json(const TCatalogSummary& Summary)
{
  json Points = json::array();
  for (const TCatalogAccessPoint& Point : Summary.Access_Points)
    Points.push_back(json::array({Point.ID, Point.Name, Point.CategoryRef, Point.SubCategory1Ref, Point.Has_CategoryRef,
                                  Point.Has_SubCategory1Ref, Point.VendorName, Point.OrderNumber}));
  // The folder is not stored with each summary; Summary_Of takes it from the folder the index is
  // read for.
  return json::array({Summary.File_Name, Summary.MainFamily, Summary.VendorName, Summary.ProductFamily,
                      Summary.VendorID, Summary.DeviceID, std::move(Points)});
}

TCatalogSummary Summary_Of(const json& Value, const std::filesystem::path& Folder)
{
  TCatalogSummary Summary;
  Summary.Folder = Folder;
  Summary.File_Name = Value.at(0).get<std::string>();
  Summary.MainFamily = Value.at(1).get<std::string>();
  Summary.VendorName = Value.at(2).get<std::string>();
  Summary.ProductFamily = Value.at(3).get<std::string>();
  Summary.VendorID = Value.at(4).get<uint16_t>();
  Summary.DeviceID = Value.at(5).get<uint16_t>();
  for (const json& Point : Value.at(6)) {
    // Eight fields in the order Summary_Json writes them; an array that is too short or has a
    // wrong type throws, and the whole index is dropped.
    Summary.Access_Points.push_back({Point.at(0).get<std::string>(), Point.at(1).get<std::string>(),
                                     Point.at(2).get<std::string>(), Point.at(3).get<std::string>(),
                                     Point.at(4).get<bool>(), Point.at(5).get<bool>(), Point.at(6).get<std::string>(),
                                     Point.at(7).get<std::string>()});
  }
  return Summary;
}

// Texts of foreign files need not be valid UTF-8; the index keeps their bytes.
std::string Folder_Text(const std::filesystem::path& Folder)
{
  // Normalizing makes "cat/./files" and "cat/files" give the same text, so the folder check on
  // reading does not fail on spelling alone.
  return Path_Text(Folder.lexically_normal());
}

} // namespace

TCatalog_Index Read_Catalog_Index(const std::filesystem::path& Index_File, const std::filesystem::path& Folder)
{
  std::string Content;
  std::string Error;
  // A missing or unreadable index is the normal case on a first start and yields an empty index.
  if (Index_File.empty() || !Read_Whole_File(Index_File, Content, Error)) return {};
  TCatalog_Index Index;
  try {
    const json Document = json::parse(Content);
    // A mismatch in any header field discards every entry, because stamps alone cannot show a
    // change of format, version or folder.
    if (Document.at("format").get<int>() != Index_Format ||
        Document.at("program_version").get<std::string>() != Program_Version ||
        Document.at("folder").get<std::string>() != Folder_Text(Folder))
      return {};
    for (const json& Entry : Document.at("files")) {
      TIndexed_File File;
      File.Stamp = Stamp_Of(Entry.at("stamp"));
      // An entry without "summary" must carry "refused"; otherwise at() throws and the whole index
      // is dropped.
      if (Entry.contains("summary")) {
        File.Decoded.Summary = Summary_Of(Entry.at("summary"), Folder);
      } else {
        File.Decoded.Reason = Entry.at("refused").get<std::string>();
      }
      // When a name is listed twice, its last entry is kept.
      Index.insert_or_assign(Entry.at("name").get<std::string>(), std::move(File));
    }
  } catch (const json::exception&) {
    return {};
  }
  return Index;
}

std::string Catalog_Index_Text(const TCatalog_Index& Index, const std::filesystem::path& Folder)
{
  json Document{{"format", Index_Format},
                {"program_version", Program_Version},
                {"folder", Folder_Text(Folder)},
                {"files", json::array()}};
  for (const auto& [Name, File] : Index) {
    json Entry{{"name", Name}, {"stamp", Stamp_Json(File.Stamp)}};
    if (File.Decoded.Summary) {
      Entry["summary"] = Summary_Json(*File.Decoded.Summary);
    } else {
      Entry["refused"] = File.Decoded.Reason;
    }
    Document["files"].push_back(std::move(Entry));
  }
  try {
    // The default dump throws type_error on any string that is not valid UTF-8.
    return Document.dump();
  } catch (const json::type_error&) {
    // Some text is not valid UTF-8 and could not come back as it is: such a file is left out
    // and decoded at every load, so the tree stays the same with the index as without it.
    json Kept = json::array();
    // Each entry is dumped on its own to find the ones that fail, and the rest are kept unchanged.
    for (json& Entry : Document["files"]) {
      try {
        (void)Entry.dump();
        Kept.push_back(std::move(Entry));
      } catch (const json::type_error&) {
      }
    }
    Document["files"] = std::move(Kept);
    // Only the header can still hold invalid bytes here. The ignore handler drops them, so a
    // folder text that loses bytes no longer matches on reading and that index counts as empty.
    return Document.dump(-1, ' ', false, json::error_handler_t::ignore);
  }
}

void Write_Catalog_Index(const std::filesystem::path& Index_File, const TCatalog_Index& Index,
                         const std::filesystem::path& Folder)
{
  if (Index_File.empty()) return;
  std::error_code Error;
  // A failure to create the folder is ignored; the write then fails too, and the next load decodes
  // the files again.
  std::filesystem::create_directories(Index_File.parent_path(), Error);
  Write_File_Atomically(Index_File, Catalog_Index_Text(Index, Folder));
}

std::filesystem::path Catalog_Index_File(const std::filesystem::path& Folder)
{
  const std::filesystem::path Cache = User_Cache_Folder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
  if (Cache.empty()) return {};
  // A name made from the folder's path, so every folder has its own; the index itself names
  // the folder it describes, so two folders that meet on one name only cost a decode.
  const std::string Text = Folder_Text(std::filesystem::absolute(Folder));
  // Each byte is XORed into the 64-bit value, which is then multiplied by a fixed constant with
  // wrap-around; the result prints as exactly 16 hex digits.
  uint64_t Hash = 14695981039346656037ull;
  for (const unsigned char C : Text) Hash = (Hash ^ C) * 1099511628211ull;
  char Name[40];
  // "catalog-index-" plus 16 digits plus ".json" is 35 characters, which leaves room in the
  // 40-byte buffer.
  std::snprintf(Name, sizeof Name, "catalog-index-%016llx.json", static_cast<unsigned long long>(Hash));
  return Cache / Name;
}

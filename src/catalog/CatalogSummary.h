// What the catalog keeps of one GSDML file once it is decoded: what its tree, its search and
// its selection need, and no more. A whole decoded document is many times the size of its
// file, and engineers keep thousands of files in the catalog folder; a device is built from
// the configuration's own copy of the file, decoded again at that moment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TGSDML;

// One device access point that has a ModuleInfo. Texts are display texts: the document's
// primary text of each identifier, or the identifier itself when it has none.
struct TCatalogAccessPoint {
  std::string ID;
  std::string Name;
  std::string CategoryRef;     // empty when the access point has none, or its text is empty
  std::string SubCategory1Ref; // likewise
  bool Has_CategoryRef = false;
  bool Has_SubCategory1Ref = false;
  std::string VendorName; // the ModuleInfo's own; often empty
  std::string OrderNumber;
};

struct TCatalogSummary {
  std::filesystem::path Folder; // where the file was decoded
  std::string File_Name;        // without the folder
  std::string MainFamily;
  std::string VendorName;
  std::string ProductFamily;
  uint16_t VendorID = 0;
  uint16_t DeviceID = 0;
  std::vector<TCatalogAccessPoint> Access_Points; // in the file's order
};

// The summary of a decoded document.
TCatalogSummary Summarize_GSDML(const TGSDML& Document);

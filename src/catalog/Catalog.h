// The device catalog: every GSDML file of the catalog folder, decoded once and filed in four
// levels (main family, vendor, product family, file) by its summary. Members are appended and
// never sorted; keys compare exactly, letter case included, and the first match wins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogSummary.h"
#include "gsdml/GSDML.h"

class TCatalogTreeNode;

// One device access point leaf of the shown tree.
class TCat_Node {
public:
  std::string ModuleName;  // display text of the access point's name
  std::string CategoryRef; // display text of its category; empty when it has none
  TCatalogTreeNode* Node = nullptr;
};

class TCat_SubCategory1Ref {
public:
  std::string SubCategory1Ref; // display text
  TCatalogTreeNode* Node = nullptr;
  std::vector<std::unique_ptr<TCat_Node>> List_Node_Device;
};

// One category of one file: two files of one product family never share a category node.
class TCat_CategoryRef {
public:
  std::string CategoryRef; // display text, not the identifier
  std::vector<std::unique_ptr<TCat_SubCategory1Ref>> SubCategory1RefList;
  std::vector<std::unique_ptr<TCat_Node>> List_Node_Device;
  TCatalogTreeNode* Node = nullptr;
};

// One decoded file, kept as its summary. Its category and leaf objects belong to the shown
// tree and are rebuilt with it.
class TCat_GSDML {
public:
  explicit TCat_GSDML(TCatalogSummary File_Summary) : Summary(std::move(File_Summary)) {}

  // The key: the file name without its folder.
  const std::string& File_Name() const { return Summary.File_Name; }
  // The file that was decoded, folder included.
  std::filesystem::path File_Path() const { return Summary.Folder / Summary.File_Name; }

  TCatalogSummary Summary;
  std::vector<std::unique_ptr<TCat_CategoryRef>> CategoryRefList;
  std::vector<std::unique_ptr<TCat_Node>> List_Node_Device;
};

class TCat_ProductFamily {
public:
  TCat_GSDML* SearchGSDML(const std::string& Name) const;

  std::string ProductFamily;
  std::vector<std::unique_ptr<TCat_GSDML>> GSDML_List;
  TCatalogTreeNode* Node = nullptr;
};

class TCat_Vendor {
public:
  TCat_ProductFamily* SearchProductFamily(const std::string& Name) const;

  std::string Vendor;
  std::vector<std::unique_ptr<TCat_ProductFamily>> ProductFamily_List;
  TCatalogTreeNode* Node = nullptr;
};

class TCat_MainFamily {
public:
  TCat_Vendor* SearchVendor(const std::string& Name) const;

  std::string MainFamily;
  std::vector<std::unique_ptr<TCat_Vendor>> Vendor_List;
  TCatalogTreeNode* Node = nullptr;
};

// A file the catalog could not take, and why, so the engineer can mend it.
struct TCat_Refused {
  std::string File_Name; // as the catalog folder lists it
  std::string Path;      // the file that was read, folder included
  std::string Reason;    // names the line and column, never the path
};

class TPROFINET_Catalog {
public:
  TCat_MainFamily* SearchMainFamily(const std::string& Name) const;

  // True when main family, vendor, product family and file name are all found on one path.
  bool Present_in_Catalog(const TCatalogSummary& Summary) const;
  bool Present_in_Catalog(const TGSDML& Document) const;

  // Files the summary. False, and the catalog is unchanged, when an entry with the same four
  // keys is there already.
  bool Insert_in_Catalog(TCatalogSummary Summary);
  // Files the document's summary; the document itself is not kept.
  bool Insert_in_Catalog(std::unique_ptr<TGSDML> Document);

  // Remembers why File was not taken, under its file name; a later refusal of the same name
  // replaces it.
  void Refuse(const std::filesystem::path& File, const std::string& Reason);
  // Forgets the refusal of a file that has now been taken.
  void Forget_Refusal(const std::string& File_Name);

  std::vector<std::unique_ptr<TCat_MainFamily>> MainFamily_list;
  std::vector<TCat_Refused> Refused_List;
};

// The catalog of the run: created empty by the main window, filled by the loader thread,
// then read and extended on the main thread only.
extern std::unique_ptr<TPROFINET_Catalog> PN_Catalog;

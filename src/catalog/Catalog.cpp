/*
 * Files decoded GSDML summaries into the four-level catalog and keeps a list of refused files.
 * Each level is a vector of owned members that is searched linearly by exact key. Inserting walks
 * main family, vendor and product family, creates any level that is missing, and appends the file
 * last. Presence checks walk the same path without changing anything, and both document overloads
 * first reduce the document to its summary.
 */
#include "catalog/Catalog.h"

#include <algorithm>

#include "base/PathText.h"

std::unique_ptr<TPROFINET_Catalog> PN_Catalog;

namespace {

// First member of List whose key equals Name, or null.
template <class T, class TKey>
T* First_With_Key(const std::vector<std::unique_ptr<T>>& List, TKey Key_Of, const std::string& Name)
{
  // Linear scan in list order, so when keys are duplicated the earliest member is returned.
  const auto Found =
      std::find_if(List.begin(), List.end(), [&](const auto& Member) { return Key_Of(*Member) == Name; });
  return Found == List.end() ? nullptr : Found->get();
}

template <class T> T* Append(std::vector<std::unique_ptr<T>>& List)
{
  // The list owns the new member, and the raw pointer stays valid when the vector grows because
  // only the unique_ptr moves.
  return List.emplace_back(std::make_unique<T>()).get();
}

} // namespace

TCat_GSDML* TCat_ProductFamily::SearchGSDML(const std::string& Name) const
{
  return First_With_Key(
      GSDML_List, [](const TCat_GSDML& Entry) { return Entry.File_Name(); }, Name);
}

TCat_ProductFamily* TCat_Vendor::SearchProductFamily(const std::string& Name) const
{
  return First_With_Key(
      ProductFamily_List, [](const TCat_ProductFamily& P) { return P.ProductFamily; }, Name);
}

TCat_Vendor* TCat_MainFamily::SearchVendor(const std::string& Name) const
{
  return First_With_Key(
      Vendor_List, [](const TCat_Vendor& V) { return V.Vendor; }, Name);
}

TCat_MainFamily* TPROFINET_Catalog::SearchMainFamily(const std::string& Name) const
{
  return First_With_Key(
      MainFamily_list, [](const TCat_MainFamily& M) { return M.MainFamily; }, Name);
}

bool TPROFINET_Catalog::Present_in_Catalog(const TCatalogSummary& Summary) const
{
  const TCat_MainFamily* Main = SearchMainFamily(Summary.MainFamily);
  // Each level is searched only when the level above it was found, so a missing main family ends
  // the walk with false.
  const TCat_Vendor* Vendor = Main ? Main->SearchVendor(Summary.VendorName) : nullptr;
  const TCat_ProductFamily* Product = Vendor ? Vendor->SearchProductFamily(Summary.ProductFamily) : nullptr;
  return Product && Product->SearchGSDML(Summary.File_Name);
}

bool TPROFINET_Catalog::Present_in_Catalog(const TGSDML& Document) const
{
  return Present_in_Catalog(Summarize_GSDML(Document));
}

bool TPROFINET_Catalog::Insert_in_Catalog(TCatalogSummary Summary)
{
  TCat_MainFamily* Main = SearchMainFamily(Summary.MainFamily);
  if (!Main) {
    Main = Append(MainFamily_list);
    Main->MainFamily = Summary.MainFamily;
  }
  TCat_Vendor* Vendor = Main->SearchVendor(Summary.VendorName);
  if (!Vendor) {
    Vendor = Append(Main->Vendor_List);
    Vendor->Vendor = Summary.VendorName;
  }
  TCat_ProductFamily* Product = Vendor->SearchProductFamily(Summary.ProductFamily);
  if (!Product) {
    Product = Append(Vendor->ProductFamily_List);
    Product->ProductFamily = Summary.ProductFamily;
  } else if (Product->SearchGSDML(Summary.File_Name)) {
    return false;
  }
  Product->GSDML_List.push_back(std::make_unique<TCat_GSDML>(std::move(Summary)));
  return true;
}

bool TPROFINET_Catalog::Insert_in_Catalog(std::unique_ptr<TGSDML> Document)
{
  // The document is destroyed on return and only its summary stays in the catalog.
  return Insert_in_Catalog(Summarize_GSDML(*Document));
}

void TPROFINET_Catalog::Refuse(const std::filesystem::path& File, const std::string& Reason)
{
  const std::string File_Name = Path_Text(File.filename());
  // Any earlier refusal under the same file name is removed first, so each name has at most one
  // entry.
  Forget_Refusal(File_Name);
  Refused_List.push_back({File_Name, Path_Text(File), Reason});
}

void TPROFINET_Catalog::Forget_Refusal(const std::string& File_Name)
{
  std::erase_if(Refused_List, [&](const TCat_Refused& R) { return R.File_Name == File_Name; });
}

/*
 * Builds the catalog summary of a decoded document. File location, families, vendor and
 * identifiers come from the profile body, and each device access point that has a ModuleInfo adds
 * one entry.
 */
#include "catalog/CatalogSummary.h"

#include "base/PathText.h"
#include "gsdml/GSDML.h"

namespace {

TCatalogAccessPoint Summarize_Access_Point(const TGSDML& Document, const TDeviceAccessPointItem& Access_Point)
{
  const TModuleInfo& Info = *Access_Point.ModuleInfo;
  TCatalogAccessPoint Summary;
  Summary.ID = Access_Point.ID;
  Summary.Name = Document.GetString_ExternalTextList(Info.Name);
  Summary.CategoryRef = Document.GetString_ExternalTextList(Info.CategoryRef);
  // The flag follows the identifier, not its text, so a category whose text is empty still counts
  // as present.
  Summary.Has_CategoryRef = !Info.CategoryRef.empty();
  Summary.SubCategory1Ref = Document.GetString_ExternalTextList(Info.SubCategory1Ref);
  Summary.Has_SubCategory1Ref = !Info.SubCategory1Ref.empty();
  Summary.VendorName = Info.VendorName;
  Summary.OrderNumber = Info.OrderNumber;
  return Summary;
}

} // namespace

TCatalogSummary Summarize_GSDML(const TGSDML& Document)
{
  // Device function, family and identity are used without null checks, so the decoded document
  // must have them.
  const TProfileBody& Body = *Document.ProfileBody;
  TCatalogSummary Summary;
  Summary.Folder = Document.GSDML_Path();
  Summary.File_Name = Path_Text(Document.GSDML_FileName());
  Summary.MainFamily = Body.DeviceFunction->Family->MainFamily;
  Summary.VendorName = Body.DeviceIdentity->VendorName;
  Summary.ProductFamily = Body.DeviceFunction->Family->ProductFamily;
  Summary.VendorID = Body.DeviceIdentity->VendorID;
  Summary.DeviceID = Body.DeviceIdentity->DeviceID;
  // A document without an access point list gives an empty list.
  if (const TDeviceAccessPointList* List = Body.ApplicationProcess->DeviceAccessPointList.get()) {
    for (const auto& Access_Point : List->DevAccPointItemList)
      if (Access_Point->ModuleInfo) Summary.Access_Points.push_back(Summarize_Access_Point(Document, *Access_Point));
  }
  // Spare capacity is released because thousands of summaries stay in memory.
  Summary.Access_Points.shrink_to_fit();
  return Summary;
}

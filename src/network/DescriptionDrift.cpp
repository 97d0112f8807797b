#include "network/DescriptionDrift.h"

#include "base/FileContent.h"
#include "catalog/CatalogRevisions.h"
#include "gsdml/GSDML.h"

std::optional<TDescription_Drift> Find_Description_Drift(const TPROFINET_Device& Device,
                                                         const TPROFINET_Catalog& Catalog)
{
  if (!Device.GSDML || !Device.Candidates->AccessPointModule) return std::nullopt;
  const TCatalogSummary Own = Summarize_GSDML(*Device.GSDML);
  const TCatalogAccessPoint* Point = Access_Point_With_ID(Own, Device.Candidates->AccessPointModule->ID);
  if (!Point) return std::nullopt;
  const TCat_GSDML* Newest = Newest_Catalog_File(Catalog, Own, *Point);
  if (!Newest) return std::nullopt;
  const std::filesystem::path Copy = Device.GSDML->GSDML_Path() / Device.GSDML->GSDML_FileName();
  // A copy newer than anything in the catalog (taken from another catalog) is kept; the copy's
  // own modification time is when it was copied, so only the dates in the names compare.
  if (Date_In_Name(Newest->File_Path()) < Date_In_Name(Copy)) return std::nullopt;
  if (Same_File_Content(Copy, Newest->File_Path())) return std::nullopt;
  return TDescription_Drift{Copy, Newest->File_Path()};
}

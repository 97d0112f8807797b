/*
 * Decides which catalog files are revisions of one device and which of them is newest. Files are
 * first grouped by vendor and device identifiers. Within a group, Same_Device matches access
 * points by ID and then by order number or name. Compare_Revisions orders files by the date in the
 * name, then by modification time, which is read from disk at every comparison.
 */
#include "catalog/CatalogRevisions.h"

#include <regex>

#include "base/PathText.h"

std::string Date_In_Name(const std::filesystem::path& File)
{
  static const std::regex Dated(R"(-(\d{8})(-(\d{6}))?\.xml$)", std::regex::icase);
  std::smatch Match;
  const std::string Name = Path_Text(File.filename());
  if (!std::regex_search(Name, Match, Dated)) return {};
  // "-20230311-013349.xml" gives "20230311013349" and "-20240101.xml" gives "20240101000000", so
  // both compare as 14 digits; icase lets ".XML" match as well.
  return Match[1].str() + (Match[3].matched ? Match[3].str() : std::string("000000"));
}

namespace {

std::filesystem::file_time_type Modified(const std::filesystem::path& File)
{
  std::error_code Error;
  const auto Time = std::filesystem::last_write_time(File, Error);
  // A time that cannot be read counts as the oldest possible.
  return Error ? std::filesystem::file_time_type::min() : Time;
}

} // namespace

const TCatalogAccessPoint* Access_Point_With_ID(const TCatalogSummary& File, const std::string& ID)
{
  for (const TCatalogAccessPoint& Point : File.Access_Points)
    if (Point.ID == ID) return &Point;
  return nullptr;
}

int Compare_Revisions(const std::filesystem::path& A, const std::filesystem::path& B)
{
  // Digit strings of equal length compare in date order, and a name without a date gives an empty
  // string that sorts before any dated one.
  const int By_Name = Date_In_Name(A).compare(Date_In_Name(B));
  if (By_Name != 0) return By_Name < 0 ? -1 : 1;
  const auto Time_A = Modified(A), Time_B = Modified(B);
  return Time_A < Time_B ? -1 : Time_B < Time_A ? 1 : 0;
}

bool Same_Device(const TCatalogSummary& File, const TCatalogAccessPoint& Access_Point, const TCatalogSummary& Other,
                 const TCatalogAccessPoint& Other_Point)
{
  if (File.VendorID != Other.VendorID || File.DeviceID != Other.DeviceID || Access_Point.ID != Other_Point.ID)
    return false;
  // Order numbers decide only when both sides have one; otherwise the access point names must
  // match.
  if (!Access_Point.OrderNumber.empty() && !Other_Point.OrderNumber.empty())
    return Access_Point.OrderNumber == Other_Point.OrderNumber;
  return Access_Point.Name == Other_Point.Name;
}

namespace {

template <class TEntries>
const TCat_GSDML* Newest_Among(const TEntries& Entries, const TCatalogSummary& File,
                               const TCatalogAccessPoint& Access_Point)
{
  const TCat_GSDML* Newest = nullptr;
  for (const TCat_GSDML* Entry : Entries) {
    const TCatalogAccessPoint* Point = Access_Point_With_ID(Entry->Summary, Access_Point.ID);
    if (!Point || !Same_Device(File, Access_Point, Entry->Summary, *Point)) continue;
    // The strict comparison keeps the earlier entry on ties, so of two equal revisions the first
    // in group order counts as newest.
    if (!Newest || Compare_Revisions(Newest->File_Path(), Entry->File_Path()) < 0) Newest = Entry;
  }
  return Newest;
}

} // namespace

TRevision_Groups Revision_Groups(const TPROFINET_Catalog& Catalog)
{
  TRevision_Groups Groups;
  for (const auto& Main : Catalog.MainFamily_list)
    for (const auto& Vendor : Main->Vendor_List)
      for (const auto& Product : Vendor->ProductFamily_List)
        for (const auto& Entry : Product->GSDML_List)
          Groups[{Entry->Summary.VendorID, Entry->Summary.DeviceID}].push_back(Entry.get());
  return Groups;
}

const TCat_GSDML* Newest_Catalog_File(const TPROFINET_Catalog& Catalog, const TCatalogSummary& File,
                                      const TCatalogAccessPoint& Access_Point)
{
  const TRevision_Groups Groups = Revision_Groups(Catalog);
  const auto Group = Groups.find({File.VendorID, File.DeviceID});
  return Group == Groups.end() ? nullptr : Newest_Among(Group->second, File, Access_Point);
}

bool Has_Newer_Revision(const TRevision_Groups& Groups, const TCat_GSDML& Entry,
                        const TCatalogAccessPoint& Access_Point)
{
  const auto Group = Groups.find({Entry.Summary.VendorID, Entry.Summary.DeviceID});
  // Compares addresses, so Entry must come from the catalog the groups were built from; the result
  // is also true when Entry ties with an earlier file of its group.
  return Group != Groups.end() && Newest_Among(Group->second, Entry.Summary, Access_Point) != &Entry;
}

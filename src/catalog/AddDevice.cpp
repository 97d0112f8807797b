#include "catalog/AddDevice.h"

#include "base/AtomicWrite.h"
#include "base/FileContent.h"
#include "catalog/LoadCatalog.h"

namespace {

TAddDeviceOutcome Refuse(TPROFINET_Catalog& Catalog, const std::string& Name, const std::string& Reason)
{
  Catalog.Refuse(Name, Reason);
  return {TAddDeviceResult::Refused, Reason};
}

// Copies Chosen over Target, which the loader must be able to take at the next start: the
// copy is written like every file of this program, so a failure half-way leaves the earlier
// file whole, and it is writable even when the original is read-only. Empty when done,
// otherwise why not.
std::string Copy_Into_Catalog(const std::filesystem::path& Chosen, const std::filesystem::path& Target)
{
  std::error_code Error;
  if (std::filesystem::equivalent(Chosen, Target, Error)) {
    std::filesystem::permissions(Target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 Error);
    return Error ? Error.message() : std::string();
  }
  std::string Content;
  std::string Why;
  if (!Read_Whole_File(Chosen, Content, Why)) return Why;
  if (!Write_File_Atomically(Target, Content)) return "the file cannot be written";
  return {};
}

} // namespace

TAddDeviceOutcome Add_Device_To_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Chosen,
                                        const std::filesystem::path& Catalog_Folder,
                                        const std::function<bool()>& Confirm_Overwrite)
{
  const std::string Name = Path_Text(Chosen.filename());
  const TDecodedFile Check = Decode_Catalog_File(Chosen.parent_path(), Name);
  if (!Check.Document) return Refuse(Catalog, Name, Check.Reason);

  const std::filesystem::path Target = Catalog_Folder / Chosen.filename();
  if (std::filesystem::exists(Target) && !Confirm_Overwrite()) return {TAddDeviceResult::Not_Overwritten, {}};
  if (const std::string Error = Copy_Into_Catalog(Chosen, Target); !Error.empty())
    return Refuse(Catalog, Name, "cannot be copied into the catalog folder: " + Error);

  TDecodedFile Copy = Decode_Catalog_File(Catalog_Folder, Name);
  if (!Copy.Document) return Refuse(Catalog, Name, Copy.Reason);
  if (!Catalog.Insert_in_Catalog(std::move(Copy.Document))) return {TAddDeviceResult::Kept_Earlier, {}};
  Catalog.Forget_Refusal(Name);
  return {TAddDeviceResult::Added, {}};
}

#include "catalog/AddDevice.h"

#include "base/AtomicWrite.h"
#include "base/FileContent.h"
#include "base/PathText.h"
#include "catalog/LoadCatalog.h"

namespace {

TAddDeviceOutcome Refuse(TPROFINET_Catalog& Catalog, const std::filesystem::path& File, const std::string& Reason)
{
  Catalog.Refuse(File, Reason);
  return {TAddDeviceResult::Refused, Reason};
}

// Copies Chosen over Target through the atomic write, so a failure half-way leaves the earlier
// file whole. The copy keeps the mode of the file the user gave, and a file picked inside the
// catalog folder is left as it is: its mode is the user's to set. Empty when done, otherwise why
// not.
std::string Copy_Into_Catalog(const std::filesystem::path& Chosen, const std::filesystem::path& Target)
{
  std::error_code Error;
  if (std::filesystem::equivalent(Chosen, Target, Error)) return {};
  std::string Content;
  std::string Why;
  if (!Read_Whole_File(Chosen, Content, Why)) return Why;
  const std::filesystem::perms Mode = std::filesystem::status(Chosen, Error).permissions();
  if (Error) return Error.message();
  if (const TWrite_Result Written = Write_Files_Atomically({{Target, Content, Mode}}); !Written)
    return With_Reason("the file cannot be written", Written);
  return {};
}

} // namespace

TAddDeviceOutcome Add_Device_To_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Chosen,
                                        const std::filesystem::path& Catalog_Folder,
                                        const std::function<bool()>& Confirm_Overwrite)
{
  const std::string Name = Path_Text(Chosen.filename());
  const TDecodedFile Check = Decode_Catalog_File(Chosen.parent_path(), Name);
  if (!Check.Summary) return Refuse(Catalog, Chosen, Check.Reason);

  const std::filesystem::path Target = Catalog_Folder / Chosen.filename();
  if (std::filesystem::exists(Target) && !Confirm_Overwrite()) return {TAddDeviceResult::Not_Overwritten, {}};
  if (const std::string Error = Copy_Into_Catalog(Chosen, Target); !Error.empty())
    return Refuse(Catalog, Target, "cannot be copied into the catalog folder: " + Error);

  TDecodedFile Copy = Decode_Catalog_File(Catalog_Folder, Name);
  if (!Copy.Summary) return Refuse(Catalog, Target, Copy.Reason);
  if (!Catalog.Insert_in_Catalog(std::move(*Copy.Summary))) return {TAddDeviceResult::Kept_Earlier, {}};
  Catalog.Forget_Refusal(Name);
  return {TAddDeviceResult::Added, {}};
}

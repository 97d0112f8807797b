/*
 * Adds a catalog device to a project. The description is first copied into the project's GSDML
 * folder; only if that succeeds is the copy decoded, so the device never rests on the catalog
 * file. The device is then built from its access point. It gets its starting update time, a unique
 * valid name of station and the next free address from the project's converter parameters.
 */
#include "network/DeviceFromCatalog.h"

#include <string>

#include "base/AtomicWrite.h"
#include "base/ConfigurationFiles.h"
#include "base/FileContent.h"

#include "gsdml/GSDML.h"
#include "gsdml/SharedDocuments.h"
#include "network/NewDeviceStation.h"
#include "params/ParGenFile.h"

bool Copy_Description(const std::filesystem::path& Catalog_File, const std::filesystem::path& Project_Folder)
{
  const std::filesystem::path Folder = Project_Folder / Gsdml_Folder_Name;
  std::error_code Error;
  // The error code keeps create_directories from throwing; a folder that cannot be made shows up
  // as a failed write.
  std::filesystem::create_directories(Folder, Error);
  std::string Content, Reason;
  // The copy keeps the catalog file's name, which Device_From_Catalog then uses to find it; Reason
  // is discarded.
  return Read_Whole_File(Catalog_File, Content, Reason) &&
         Write_File_Atomically(Folder / Catalog_File.filename(), Content);
}

std::unique_ptr<TPROFINET_Device> Device_From_Catalog(const std::filesystem::path& Catalog_File,
                                                      const std::filesystem::path& Project_Folder,
                                                      const std::string& DeviceName,
                                                      const std::string& DeviceCategoryRef, const TDevice_List& Network,
                                                      std::string_view Decimal_Separator)
{
  const std::filesystem::path Gsdml_Folder = Project_Folder / Gsdml_Folder_Name;
  const std::filesystem::path File_Name = Catalog_File.filename();
  if (!Copy_Description(Catalog_File, Project_Folder)) return nullptr;

  std::shared_ptr<const TGSDML> Document = Shared_GSDML(Gsdml_Folder, File_Name.string()).Document;
  if (!Document) return nullptr;
  auto Device = std::make_unique<TPROFINET_Device>();
  Device->DeviceName = DeviceName;
  Device->DeviceCategoryRef = DeviceCategoryRef;
  // SetGSDML comes first: it sets NameOfStation from the matching access point's implementation
  // type, which is validated below, and ReadInfoFromGSDML builds nothing without a document.
  Device->SetGSDML(std::move(Document));
  Device->ReadInfoFromGSDML(Decimal_Separator);
  Take_Starting_Update_Time(*Device);
  Device->NameOfStation = Unique_Name_Of_Station(Valid_Name_Of_Station(Device->NameOfStation), Network);
  TParGen_Set Converter;
  // The result is not checked, so without a readable parameter file Converter keeps its defaults.
  Load_ParGen(Project_Folder / ParGen_File_Name, Converter);
  Device->IPAddress = Next_Free_IP_Address(Converter, Network);
  return Device;
}

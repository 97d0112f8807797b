#include "network/DeviceDuplicate.h"

#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"
#include "network/NewDeviceStation.h"

namespace {

std::unique_ptr<TGSDML> Decode_Again(const TGSDML& Document)
{
  auto Copy = std::make_unique<TGSDML>();
  try {
    if (!Copy->Decode_GSDML(Document.GSDML_Path() / Document.GSDML_FileName())) return nullptr;
  } catch (const EGSDML_Load_Error&) {
    return nullptr;
  }
  return Copy;
}

} // namespace

std::unique_ptr<TPROFINET_Device> Duplicate_Device(const TPROFINET_Device& Original, const TParGen_Set& Converter,
                                                   const TDevice_List& Network, std::string_view Decimal_Separator)
{
  if (!Original.GSDML) return nullptr;
  std::unique_ptr<TGSDML> Document = Decode_Again(*Original.GSDML);
  if (!Document) return nullptr;
  auto Copy = std::make_unique<TPROFINET_Device>();
  Copy->DeviceName = Original.DeviceName;
  Copy->DeviceCategoryRef = Original.DeviceCategoryRef;
  Copy->SetGSDML(std::move(Document));
  Copy->ReadInfoFromGSDML(Decimal_Separator);
  // Through the network file's own form, so the copy holds exactly what a save and a new
  // opening would give the original.
  Restore_Device_File_Text(Device_File_Text(Original), *Copy);
  Copy->NameOfStation = Unique_Name_Of_Station(Valid_Name_Of_Station(Original.NameOfStation), Network);
  Copy->IPAddress = Next_Free_IP_Address(Converter, Network);
  return Copy;
}

#include "network/DeviceDuplicate.h"

#include "network/NewDeviceStation.h"

std::unique_ptr<TPROFINET_Device> Duplicate_Device(const TPROFINET_Device& Original, const TParGen_Set& Converter,
                                                   const TDevice_List& Network, std::string_view Decimal_Separator)
{
  if (!Original.GSDML) return nullptr;
  auto Copy = std::make_unique<TPROFINET_Device>();
  Copy->DeviceName = Original.DeviceName;
  Copy->DeviceCategoryRef = Original.DeviceCategoryRef;
  // The decoded document is only read: the copy shares it and its candidates.
  Copy->SetGSDML(Original.GSDML);
  Copy->ReadInfoFromGSDML(Decimal_Separator);
  // Through the network file's own form, so the copy holds exactly what a save and a new
  // opening would give the original.
  Restore_Device_File_Text(Device_File_Text(Original), *Copy);
  Copy->NameOfStation = Unique_Name_Of_Station(Valid_Name_Of_Station(Original.NameOfStation), Network);
  Copy->IPAddress = Next_Free_IP_Address(Converter, Network);
  return Copy;
}

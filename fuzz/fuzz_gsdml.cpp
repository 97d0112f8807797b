// The GSDML reader followed by the device build of the network editor: any bytes as a GSDML
// file, and when they decode, the device built for one of its access points.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzFolder.h"
#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"
#include "network/ProfinetDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  static const TFuzz_Folder Folder;
  const std::filesystem::path File = Folder.Write("GSDML-fuzz.xml", Bytes_Of(Data, Size));
  auto Document = std::make_unique<TGSDML>();
  try {
    if (!Document->Decode_GSDML(File)) return 0;
  } catch (const EGSDML_Load_Error&) {
    return 0;
  }
  const TDeviceAccessPointList* Access_Points = Document->ProfileBody->ApplicationProcess->DeviceAccessPointList.get();
  if (!Access_Points || Access_Points->DevAccPointItemList.empty()) return 0;
  // The input's size picks the access point, so every one of them gets its turn.
  const auto& Item = *Access_Points->DevAccPointItemList[Size % Access_Points->DevAccPointItemList.size()];
  TPROFINET_Device Device;
  Device.DeviceName = Document->GetString_ExternalTextList(Item.ModuleInfo->Name);
  Device.DeviceCategoryRef = Document->GetString_ExternalTextList(Item.ModuleInfo->CategoryRef);
  Device.SetGSDML(std::move(Document));
  Device.ReadInfoFromGSDML(".");
  return 0;
}

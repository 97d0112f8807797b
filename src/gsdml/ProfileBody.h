// The `ProfileBody` of a GSDML file and its `ApplicationProcess`, which holds every list of
// the device description.
#pragma once

#include <memory>

#include "gsdml/AccessPoints.h"
#include "gsdml/ChannelDiagnosis.h"
#include "gsdml/DeviceIdentity.h"
#include "gsdml/ExternalTexts.h"
#include "gsdml/GraphicsCategories.h"
#include "gsdml/LogBook.h"
#include "gsdml/Modules.h"
#include "gsdml/ProcessAlarms.h"
#include "gsdml/ReadRules.h"
#include "gsdml/Submodules.h"
#include "gsdml/UnitDiagnosis.h"
#include "gsdml/ValueList.h"

// Owns the lists of the device description as default-constructed unique_ptr members, so the class
// can be moved but not copied.
class TApplicationProcess {
public:
  bool Read_ApplicationProcess(TXmlNode Node);

  // Each list exists only when the file has it.
  std::unique_ptr<TDeviceAccessPointList> DeviceAccessPointList;
  // Until the read fills a list it is null and owns nothing, so any user must check for null
  // before walking a list.
  std::unique_ptr<TModuleList> ModuleList;
  std::unique_ptr<TSubmoduleList> SubmoduleList;
  std::unique_ptr<TValueList> ValueList;
  std::unique_ptr<TChannelDiagList> ChannelDiagList;
  std::unique_ptr<TChannelProcessAlarmList> ChannelProcessAlarmList;
  std::unique_ptr<TUnitDiagTypeList> UnitDiagTypeList;
  std::unique_ptr<TLogBookEntryList> LogBookEntryList;
  std::unique_ptr<TGraphicsList> GraphicsList;
  std::unique_ptr<TCategoryList> CategoryList;
  std::unique_ptr<TExternalTextList> ExternalTextList;
};

// Unlike TApplicationProcess, its three parts are created with the object, so they are non-null
// even before Read_ProfileBody runs, while the lists inside ApplicationProcess still start null.
class TProfileBody {
public:
  bool Read_ProfileBody(TXmlNode Node);

  // Made at construction so a reader can fill the object through the pointer without creating it
  // first.
  std::unique_ptr<TDeviceIdentity> DeviceIdentity = std::make_unique<TDeviceIdentity>();
  std::unique_ptr<TDeviceFunction> DeviceFunction = std::make_unique<TDeviceFunction>();
  std::unique_ptr<TApplicationProcess> ApplicationProcess = std::make_unique<TApplicationProcess>();
};

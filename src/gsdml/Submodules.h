// Submodules: the application-wide `SubmoduleList` (plug-in submodules and port
// submodules), and the fixed `VirtualSubmoduleItem`s of access points and modules. Each
// carries its IO data and parameter records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gsdml/FirstMatchIndex.h"
#include "gsdml/GraphicsCategories.h"
#include "gsdml/IOData.h"
#include "gsdml/ModuleInfo.h"
#include "gsdml/ReadRules.h"
#include "gsdml/RecordDataItems.h"
#include "gsdml/SubmoduleFeatures.h"
#include "gsdml/SystemSubmodules.h"

class TSubmoduleItemBase {
public:
  virtual ~TSubmoduleItemBase() = default;

  // The attributes and children common to both kinds of submodule.
  bool Read_SubmoduleItemBase(TXmlNode Node);

  std::string ID;
  uint32_t SubmoduleIdentNumber = 0;
  uint32_t API = 0;
  bool PROFIsafeSupported = false;
  std::string Writeable_IM_Records;
  bool IM5_Supported = false;
  uint32_t Max_iParameterSize = 0;
  uint16_t SubsysModuleDirIndex = 0;
  std::string SupportedSubstitutionModes;
  bool MayIssueProcessAlarm = false;
  std::unique_ptr<TIOData> IOData = std::make_unique<TIOData>();
  std::unique_ptr<TRecordDataList> RecordDataList;
  std::unique_ptr<TModuleInfo> ModuleInfo;
  std::unique_ptr<TGraphics> Graphics;
  std::unique_ptr<TIsochroneMode> IsochroneMode;
  std::unique_ptr<TSlotCluster> SlotCluster;
  std::unique_ptr<TPROFIenergy> PROFIenergy;
  std::unique_ptr<TReportingSystemEvents> ReportingSystemEvents;
};

class TSubmoduleItem : public TSubmoduleItemBase {
public:
  bool Read_SubmoduleItem(TXmlNode Node);

  std::string RequiredSchemaVersion;
};

class TVirtualSubmoduleItem : public TSubmoduleItemBase {
public:
  bool Read_VirtualSubmoduleItem(TXmlNode Node);

  std::string FixedInSubslots = "1";
};

class TVirtualSubmoduleList {
public:
  bool Read_VirtualSubmoduleList(TXmlNode Node);

  TOwnedList<TVirtualSubmoduleItem> VirtualSubmoduleItelList;
};

// One entry of the application-wide list: exactly one of the two members is set.
struct TSubmoduleListEntry {
  TItemOwner<TSubmoduleItem> SubmoduleItem;         // a `SubmoduleItem` element
  TItemOwner<TPortSubmoduleItem> PortSubmoduleItem; // a `PortSubmoduleItem` element

  bool Is_Port() const { return PortSubmoduleItem != nullptr; }
  // What both kinds have.
  const std::string& ID() const;
  uint32_t SubmoduleIdentNumber() const;
  const TRecordDataList* RecordDataList() const;
};

class TSubmoduleList {
public:
  bool Read_SubmoduleList(TXmlNode Node);

  // First entry, of either kind, whose `ID` equals Submodule_ID; null when none.
  const TSubmoduleListEntry* Get_SubmoduleItem(std::string_view Submodule_ID) const;

  TOwnedList<TSubmoduleListEntry> SubmoduleList;

private:
  TFirstMatchIndex<TSubmoduleListEntry> Index;
};

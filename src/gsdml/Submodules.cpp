#include "gsdml/Submodules.h"

bool TSubmoduleItemBase::Read_SubmoduleItemBase(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "SubmoduleIdentNumber", SubmoduleIdentNumber);
  Read_Attribute(Node, "API", API);
  Read_Attribute(Node, "PROFIsafeSupported", PROFIsafeSupported);
  Read_Attribute(Node, "Writeable_IM_Records", Writeable_IM_Records);
  Read_Attribute(Node, "IM5_Supported", IM5_Supported);
  Read_Attribute(Node, "Max_iParameterSize", Max_iParameterSize);
  Read_Attribute(Node, "SubsysModuleDirIndex", SubsysModuleDirIndex);
  Read_Attribute(Node, "SupportedSubstitutionModes", SupportedSubstitutionModes);
  Read_Attribute(Node, "MayIssueProcessAlarm", MayIssueProcessAlarm);
  return Read_Required<&TIOData::Read_IOData>(Node, "IOData", *IOData) &&
         Read_Counts<&TRecordDataList::Read_RecordDataList>(Node, "RecordDataList", RecordDataList) &&
         Read_Counts<&TModuleInfo::Read_ModuleInfo>(Node, "ModuleInfo", ModuleInfo) &&
         Read_Counts<&TGraphics::Read_Graphics>(Node, "Graphics", Graphics) &&
         Read_Counts<&TIsochroneMode::Read_IsochroneMode>(Node, "IsochroneMode", IsochroneMode) &&
         Read_Counts<&TSlotCluster::Read_SlotCluster>(Node, "SlotCluster", SlotCluster) &&
         Read_Counts<&TPROFIenergy::Read_PROFIenergy>(Node, "PROFIenergy", PROFIenergy) &&
         Read_Counts<&TReportingSystemEvents::Read_ReportingSystemEvents>(Node, "ReportingSystemEvents",
                                                                          ReportingSystemEvents);
}

bool TSubmoduleItem::Read_SubmoduleItem(TXmlNode Node)
{
  if (!Read_SubmoduleItemBase(Node)) return false;
  Read_Attribute(Node, "RequiredSchemaVersion", RequiredSchemaVersion);
  return true;
}

bool TVirtualSubmoduleItem::Read_VirtualSubmoduleItem(TXmlNode Node)
{
  if (!Read_SubmoduleItemBase(Node)) return false;
  Read_Attribute(Node, "FixedInSubslots", FixedInSubslots);
  return true;
}

bool TVirtualSubmoduleList::Read_VirtualSubmoduleList(TXmlNode Node)
{
  return Read_Items<&TVirtualSubmoduleItem::Read_VirtualSubmoduleItem>(Node, "VirtualSubmoduleItem",
                                                                       VirtualSubmoduleItelList);
}

const std::string& TSubmoduleListEntry::ID() const
{
  return PortSubmoduleItem ? PortSubmoduleItem->ID : SubmoduleItem->ID;
}

uint32_t TSubmoduleListEntry::SubmoduleIdentNumber() const
{
  return PortSubmoduleItem ? PortSubmoduleItem->SubmoduleIdentNumber : SubmoduleItem->SubmoduleIdentNumber;
}

const TRecordDataList* TSubmoduleListEntry::RecordDataList() const
{
  return PortSubmoduleItem ? PortSubmoduleItem->RecordDataList.get() : SubmoduleItem->RecordDataList.get();
}

namespace {

// Reads one item of either kind into a new entry; a failing item is discarded.
template <auto Read, class T>
bool Read_Entry(TXmlNode Item, std::unique_ptr<T> TSubmoduleListEntry::*Member, TOwnedList<TSubmoduleListEntry>& List)
{
  auto Entry = std::make_unique<TSubmoduleListEntry>();
  TOwnedList<T> Read_Object;
  if (!Read_Item<Read>(Item, Read_Object)) return false;
  (*Entry).*Member = std::move(Read_Object.front());
  List.push_back(std::move(Entry));
  return true;
}

} // namespace

bool TSubmoduleList::Read_SubmoduleList(TXmlNode Node)
{
  for (TXmlNode Child : Node.Elements()) {
    if (Child.Has_Name("SubmoduleItem")) {
      if (!Read_Entry<&TSubmoduleItem::Read_SubmoduleItem>(Child, &TSubmoduleListEntry::SubmoduleItem, SubmoduleList))
        return false;
    } else if (Child.Has_Name("PortSubmoduleItem")) {
      if (!Read_Entry<&TPortSubmoduleItem::Read_PortSubmoduleItem>(Child, &TSubmoduleListEntry::PortSubmoduleItem,
                                                                   SubmoduleList))
        return false;
    }
  }
  return true;
}

const TSubmoduleListEntry* TSubmoduleList::Get_SubmoduleItem(std::string_view Submodule_ID) const
{
  return Index.Find(Submodule_ID, SubmoduleList, &TSubmoduleListEntry::ID);
}

/*
 * Reads submodule items of both kinds and resolves entries of the application-wide submodule list.
 * A shared base reader fills the common attributes and then the child elements. TSubmoduleItem and
 * TVirtualSubmoduleItem each run that base reader first and add one attribute of their own. The
 * list reader wraps each SubmoduleItem or PortSubmoduleItem child in an entry with one member set.
 * The entry accessors forward to whichever member is present, which lets the index find either
 * kind by ID.
 */
#include "gsdml/Submodules.h"

bool TSubmoduleItemBase::Read_SubmoduleItemBase(TXmlNode Node)
{
  static const TAttributeTable<TSubmoduleItemBase> Attributes = {
      {"ID", &TSubmoduleItemBase::ID},
      {"SubmoduleIdentNumber", &TSubmoduleItemBase::SubmoduleIdentNumber},
      {"API", &TSubmoduleItemBase::API},
      {"PROFIsafeSupported", &TSubmoduleItemBase::PROFIsafeSupported},
      {"Writeable_IM_Records", &TSubmoduleItemBase::Writeable_IM_Records},
      {"IM5_Supported", &TSubmoduleItemBase::IM5_Supported},
      {"Max_iParameterSize", &TSubmoduleItemBase::Max_iParameterSize},
      {"SubsysModuleDirIndex", &TSubmoduleItemBase::SubsysModuleDirIndex},
      {"SupportedSubstitutionModes", &TSubmoduleItemBase::SupportedSubstitutionModes},
      {"MayIssueProcessAlarm", &TSubmoduleItemBase::MayIssueProcessAlarm},
  };
  Attributes.Read(Node, *this);
  // Children is built once and shared by all the reads below. The && chain stops at the first
  // failing child and leaves later members unread, so problems are found in the order written
  // here.
  const TXmlChildren Children(Node);
  // IOData is dereferenced unchecked because the member initialiser creates it; the optional
  // members are passed as owning pointers.
  return Read_Required<&TIOData::Read_IOData>(Children, "IOData", *IOData) &&
         Read_Counts<&TRecordDataList::Read_RecordDataList>(Children, "RecordDataList", RecordDataList) &&
         Read_Counts<&TModuleInfo::Read_ModuleInfo>(Children, "ModuleInfo", ModuleInfo) &&
         Read_Counts<&TGraphics::Read_Graphics>(Children, "Graphics", Graphics) &&
         Read_Counts<&TIsochroneMode::Read_IsochroneMode>(Children, "IsochroneMode", IsochroneMode) &&
         Read_Counts<&TSlotCluster::Read_SlotCluster>(Children, "SlotCluster", SlotCluster) &&
         Read_Counts<&TPROFIenergy::Read_PROFIenergy>(Children, "PROFIenergy", PROFIenergy) &&
         Read_Counts<&TReportingSystemEvents::Read_ReportingSystemEvents>(Children, "ReportingSystemEvents",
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
  // Needs one of the two members set: a port item is used when present, otherwise SubmoduleItem is
  // used as it is.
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
bool Read_Entry(TXmlNode Item, TItemOwner<T> TSubmoduleListEntry::*Member, TOwnedList<TSubmoduleListEntry>& List)
{
  auto Entry = New_Item<TSubmoduleListEntry>(Item);
  TOwnedList<T> Read_Object;
  // The item is read into a scratch list so Read_Item can be used as for any list, and front()
  // relies on it adding one item on success. The failure return comes before push_back, so only
  // items that read correctly reach the list.
  if (!Read_Item<Read>(Item, Read_Object)) return false;
  (*Entry).*Member = std::move(Read_Object.front());
  List.push_back(std::move(Entry));
  return true;
}

} // namespace

bool TSubmoduleList::Read_SubmoduleList(TXmlNode Node)
{
  // Children of other names are skipped, and the first failing item returns false, keeping the
  // entries already added. Example: children SubmoduleItem, Foo, PortSubmoduleItem give two
  // entries, with the port second.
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

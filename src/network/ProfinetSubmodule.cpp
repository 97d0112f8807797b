/*
 * Fills a submodule from one of the description's item kinds. Plug-in and virtual items go through
 * Read_SubmoduleItem, while interface and port items share Read_System_Item, which takes the API
 * from the caller. Each reader ends by reading the item's parameter records when it has a record
 * list and returns that result, or true when there is no list.
 */
#include "network/ProfinetSubmodule.h"

#include "gsdml/GSDML.h"

namespace {

// Interface and port submodules: named by their own text identifier, no info text and no
// cyclic data.
template <class TItem>
bool Read_System_Item(TPROFINET_Submodule& Submodule, const TGSDML& GSDML, const TItem& Item, uint32_t Api)
{
  Submodule.ID = Item.ID;
  Submodule.Name = GSDML.GetString_ExternalTextList(Item.TextId);
  Submodule.IdentNumber = Item.SubmoduleIdentNumber;
  Submodule.API = Api;
  Submodule.ParameterizationDisallowed = Item.ParameterizationDisallowed;
  if (Item.RecordDataList) return Submodule.Get_ParametersGroup(GSDML, *Item.RecordDataList);
  return true;
}

} // namespace

bool TPROFINET_Submodule::Read_SubmoduleItem(const TGSDML& GSDML, const TSubmoduleItemBase& SubmoduleItem)
{
  ID = SubmoduleItem.ID;
  if (SubmoduleItem.ModuleInfo) {
    Name = GSDML.GetString_ExternalTextList(SubmoduleItem.ModuleInfo->Name);
    Info = GSDML.GetString_ExternalTextList(SubmoduleItem.ModuleInfo->InfoText);
  } else {
    // Without a name the submodule could not be picked in the editor; its ID stands in.
    Name = SubmoduleItem.ID;
  }
  IdentNumber = SubmoduleItem.SubmoduleIdentNumber;
  API = SubmoduleItem.API;
  if (SubmoduleItem.IOData) {
    // Without IOData both lengths stay at their initial 0.
    DataLenIn = SubmoduleItem.IOData->Get_Input();
    DataLenOut = SubmoduleItem.IOData->Get_Output();
  }
  if (SubmoduleItem.RecordDataList) return Get_ParametersGroup(GSDML, *SubmoduleItem.RecordDataList);
  return true;
}

bool TPROFINET_Submodule::Read_InterfaceSubmoduleItem(const TGSDML& GSDML, const TInterfaceSubmoduleItem& Item,
                                                      uint32_t Api)
{
  return Read_System_Item(*this, GSDML, Item, Api);
}

bool TPROFINET_Submodule::Read_PortSubmoduleItem(const TGSDML& GSDML, const TPortSubmoduleItem& Item, uint32_t Api)
{
  return Read_System_Item(*this, GSDML, Item, Api);
}

bool TPROFINET_Submodule::Get_ParametersGroup(const TGSDML& GSDML, const TRecordDataList& RecordDataList)
{
  return Append_Parameter_Records(GSDML, RecordDataList, ParametersList);
}

void TPROFINET_Submodule::CopySubmoduleParamGroupList(const TParamGroupList& PGL)
{
  Copy_Parameter_Records(ParametersList, PGL);
}

void TPROFINET_Submodule::Clear_SubmoduleParamGroup_List()
{
  ParametersList.clear();
}

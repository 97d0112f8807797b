/*
 * Lets a subslot find a candidate by name and select one. Selecting replaces the subslot's
 * parameter records with a copy of the chosen submodule's described records, or clears them when
 * the submodule is null.
 */
#include "network/ProfinetSubslot.h"

#include "network/ProfinetSubmodule.h"

int32_t TPROFINET_Subslot::GetIndexSubmodule(std::string_view NameSubmodule) const
{
  for (size_t I = 0; I < SubmodulesList.size(); ++I) {
    // The first exact name match wins; the result is -1 when there is none.
    if (SubmodulesList[I]->Name == NameSubmodule) return static_cast<int32_t>(I);
  }
  return -1;
}

void TPROFINET_Subslot::Clear_SubmoduleParamGroup_List()
{
  ParametersList.clear();
}

void TPROFINET_Subslot::CopySubmoduleParamGroupList(const TParamGroupList& PGL)
{
  Copy_Parameter_Records(ParametersList, PGL);
}

void TPROFINET_Subslot::Select_SubModule(const TPROFINET_Submodule* Submodule)
{
  Selected_SubModule = Submodule;
  if (Submodule) {
    CopySubmoduleParamGroupList(Submodule->ParametersList);
  } else {
    Clear_SubmoduleParamGroup_List();
  }
}

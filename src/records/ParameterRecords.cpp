/*
 * Builds parameter records from the parsed device description and copies them between owners.
 * Append_Parameter_Records makes one TParametersGroup per record item, and Get_Parameters fills it
 * with one TParam per data reference. Read_Discrete_Values attaches to each TParam the named
 * values of the value item its reference names. DiscreteList and DiscreteSL are kept in step: each
 * named value is pushed to both, and Copy_Parameter_Records rebuilds DiscreteSL from DiscreteList
 * after copying.
 */
#include "records/ParameterRecords.h"

#include "gsdml/GSDML.h"
#include "text/TextRoutines.h"

namespace {

// The named values of a parameter come from the value item its reference names.
void Read_Discrete_Values(const TGSDML& GSDML, std::string_view ValueItemTarget, TParam& Param)
{
  // A reference without a target, a description without a value list, or a target naming no item
  // leaves the parameter with no named values, and nothing is reported.
  if (ValueItemTarget.empty()) return;
  const TValueList* Values = GSDML.ProfileBody->ApplicationProcess->ValueList.get();
  if (!Values) return;
  const TValueItem* Item = Values->Get_ValueItem(ValueItemTarget);
  if (!Item) return;
  for (const auto& Assign : Item->AssignmentsList) {
    TDiscreteItem Discrete;
    // Content that is not a whole number is read as 0.
    Discrete.Value = Text_To_Int_Def(Assign->Content, 0);
    Discrete.Text = GSDML.GetString_ExternalTextList(Assign->TextId);
    Param.DiscreteSL.push_back(Discrete.Text);
    Param.DiscreteList.push_back(std::move(Discrete));
  }
}

} // namespace

std::string TParam::GetDiscreteByValue(int32_t Wanted) const
{
  // A linear scan returning the first match, so when two items share a number, the earlier text
  // wins.
  for (const TDiscreteItem& Item : DiscreteList) {
    if (Item.Value == Wanted) return Item.Text;
  }
  return {};
}

int32_t TParam::GetValueByDiscrete(std::string_view Discrete) const
{
  for (const TDiscreteItem& Item : DiscreteList) {
    if (Item.Text == Discrete) return Item.Value;
  }
  return -1;
}

void TParam::Clear_DiscreteList()
{
  DiscreteList.clear();
  DiscreteSL.clear();
}

bool TParametersGroup::Get_Parameters(const TGSDML& GSDML, const TParameterRecordDataItem& ParamRecDataItem)
{
  // Only the first ParameterRecordDataItem field is translated through the text list. The other
  // record fields are copied as the description gives them.
  GroupName = GSDML.GetString_ExternalTextList(ParamRecDataItem.Name);
  Ind = ParamRecDataItem.Index_;
  DataConst = ParamRecDataItem.ConstData;
  DataByteOffset = ParamRecDataItem.ByteOffset;
  Length = ParamRecDataItem.Length;
  for (const auto& Ref : ParamRecDataItem.RecordDataReferenceList) {
    TParam Param;
    Param.ByteOffset = static_cast<int32_t>(Ref->ByteOffset);
    Param.BitOffset = Ref->BitOffset;
    Param.BitLength = Ref->BitLength;
    Param.Name = GSDML.GetString_ExternalTextList(Ref->TextId);
    Param.Length = Ref->Length;
    Param.DataType = Ref->DataType;
    Param.DefaultValue = Ref->DefaultValue;
    Param.AllowedValues = Ref->AllowedValues;
    Read_Discrete_Values(GSDML, Ref->ValueItemTarget, Param);
    Parameters_List.push_back(std::move(Param));
  }
  return true;
}

void TParametersGroup::Clear_Parameters_List()
{
  Parameters_List.clear();
}

bool Append_Parameter_Records(const TGSDML& GSDML, const TRecordDataList& RecordDataList, TParamGroupList& Target)
{
  bool Ok = true;
  for (const auto& Item : RecordDataList.ParameterRecordDataItemList) {
    TParametersGroup Group;
    // The call comes before the && so every record is filled and appended, even after an earlier
    // one returned false.
    Ok = Group.Get_Parameters(GSDML, *Item) && Ok;
    Target.push_back(std::move(Group));
  }
  return Ok;
}

void Copy_Parameter_Records(TParamGroupList& Target, const TParamGroupList& Source)
{
  // The assignment copies every group and parameter by value, so Target shares no storage with
  // Source.
  Target = Source;
  // The name list always mirrors the copied items, whatever the source's list held.
  for (TParametersGroup& Group : Target) {
    for (TParam& Param : Group.Parameters_List) {
      Param.DiscreteSL.clear();
      for (const TDiscreteItem& Item : Param.DiscreteList) Param.DiscreteSL.push_back(Item.Text);
    }
  }
}

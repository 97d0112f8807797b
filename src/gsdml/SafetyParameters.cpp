/*
 * Reads the safety record: its attribute table first, then the F_ parameter children in a fixed
 * order. Nine children are required and three are optional with their failures ignored. Every F_
 * reader returns true, so only a missing required child makes this fail. Even then the enclosing
 * TRecordDataList ignores the failure.
 */
#include "gsdml/SafetyParameters.h"

bool TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem(TXmlNode Node)
{
  static const TAttributeTable<TF_ParameterRecordDataItem> Attributes = {
      {"F_ParamDescCRC", &TF_ParameterRecordDataItem::F_ParamDescCRC},
      {"F_SupportedParameters", &TF_ParameterRecordDataItem::F_SupportedParameters},
      {"Index", &TF_ParameterRecordDataItem::Index},
      {"TransferSequence", &TF_ParameterRecordDataItem::TransferSequence},
      {"ChangeableWithBump", &TF_ParameterRecordDataItem::ChangeableWithBump},
  };
  Attributes.Read(Node, *this);
  // The children are gathered once and reused for every look-up below.
  const TXmlChildren Children(Node);
  // The || chain stops at the first missing child. Later children stay unread, and the reason
  // names only that one, for example "F_SIL missing".
  if (!Read_Required<&TF_Check_iPar::Read_F_Check_iPar>(Children, "F_Check_iPar", *F_Check_iPar) ||
      !Read_Required<&TF_SIL::Read_F_SIL>(Children, "F_SIL", *F_SIL) ||
      !Read_Required<&TF_CRC_Length::Read_F_CRC_Length>(Children, "F_CRC_Length", *F_CRC_Length))
    return false;
  // Created only when present. A failure inside leaves the record's result unchanged.
  Read_Ignored<&TF_CRC_Seed::Read_F_CRC_Seed>(Children, "F_CRC_Seed", F_CRC_Seed);
  Read_Ignored<&TF_Passivation::Read_F_Passivation>(Children, "F_Passivation", F_Passivation);
  if (!Read_Required<&TF_Block_ID::Read_F_Block_ID>(Children, "F_Block_ID", *F_Block_ID) ||
      !Read_Required<&TF_Par_Version::Read_F_Par_Version>(Children, "F_Par_Version", *F_Par_Version) ||
      !Read_Required<&TF_Source_Add::Read_F_Source_Add>(Children, "F_Source_Add", *F_Source_Add) ||
      !Read_Required<&TF_Dest_Add::Read_F_Dest_Add>(Children, "F_Dest_Add", *F_Dest_Add) ||
      !Read_Required<&TF_WD_Time::Read_F_WD_Time>(Children, "F_WD_Time", *F_WD_Time) ||
      !Read_Required<&TF_Par_CRC::Read_F_Par_CRC>(Children, "F_Par_CRC", *F_Par_CRC))
    return false;
  Read_Ignored<&TF_iPar_CRC::Read_F_iPar_CRC>(Children, "F_iPar_CRC", F_iPar_CRC);
  return true;
}

#include "gsdml/SafetyParameters.h"

bool TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem(TXmlNode Node)
{
  Read_Attribute(Node, "F_ParamDescCRC", F_ParamDescCRC);
  Read_Attribute(Node, "F_SupportedParameters", F_SupportedParameters);
  Read_Attribute(Node, "Index", Index);
  Read_Attribute(Node, "TransferSequence", TransferSequence);
  Read_Attribute(Node, "ChangeableWithBump", ChangeableWithBump);
  if (!Read_Required<&TF_Check_iPar::Read_F_Check_iPar>(Node, "F_Check_iPar", *F_Check_iPar) ||
      !Read_Required<&TF_SIL::Read_F_SIL>(Node, "F_SIL", *F_SIL) ||
      !Read_Required<&TF_CRC_Length::Read_F_CRC_Length>(Node, "F_CRC_Length", *F_CRC_Length))
    return false;
  Read_Ignored<&TF_CRC_Seed::Read_F_CRC_Seed>(Node, "F_CRC_Seed", F_CRC_Seed);
  Read_Ignored<&TF_Passivation::Read_F_Passivation>(Node, "F_Passivation", F_Passivation);
  if (!Read_Required<&TF_Block_ID::Read_F_Block_ID>(Node, "F_Block_ID", *F_Block_ID) ||
      !Read_Required<&TF_Par_Version::Read_F_Par_Version>(Node, "F_Par_Version", *F_Par_Version) ||
      !Read_Required<&TF_Source_Add::Read_F_Source_Add>(Node, "F_Source_Add", *F_Source_Add) ||
      !Read_Required<&TF_Dest_Add::Read_F_Dest_Add>(Node, "F_Dest_Add", *F_Dest_Add) ||
      !Read_Required<&TF_WD_Time::Read_F_WD_Time>(Node, "F_WD_Time", *F_WD_Time) ||
      !Read_Required<&TF_Par_CRC::Read_F_Par_CRC>(Node, "F_Par_CRC", *F_Par_CRC))
    return false;
  Read_Ignored<&TF_iPar_CRC::Read_F_iPar_CRC>(Node, "F_iPar_CRC", F_iPar_CRC);
  return true;
}

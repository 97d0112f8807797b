// Parameter records and the safety record of a submodule.
#include <gtest/gtest.h>

#include <string>

#include "GsdmlTestFiles.h"

using namespace gsdml_test;

// Reads the parameter record of the first module submodule of TestDevice.xml, then its two field
// references.
TEST(GsdmlRecords, RecordsAndTheirFields)
{
  TGSDML GSDML;
  ASSERT_TRUE(GSDML.Decode_GSDML(Data_Dir + "TestDevice.xml"));
  const TRecordDataList& Records = *First_Module_Submodule(GSDML).RecordDataList;
  // This submodule has no safety record, so the pointer is null while the plain record list holds
  // one entry.
  EXPECT_EQ(Records.F_ParameterRecordDataItem, nullptr);
  ASSERT_EQ(Records.ParameterRecordDataItemList.size(), 1u);
  const TParameterRecordDataItem& Record = *Records.ParameterRecordDataItemList[0];
  // The plain record names its number Index_, while the safety record below uses Index.
  EXPECT_EQ(Record.Index_, 100);
  EXPECT_EQ(Record.Length, 8);
  EXPECT_EQ(Record.TransferSequence, 1);
  EXPECT_EQ(Record.Name, "T_Record");
  EXPECT_EQ(Record.ConstData, "0x01,0x02"); // the first Const only
  EXPECT_EQ(Record.ByteOffset, 2);

  // The references are checked in document order: index 0 is P_Mode, index 1 the limit field.
  ASSERT_EQ(Record.RecordDataReferenceList.size(), 2u);
  const TRecordDataReference& Mode = *Record.RecordDataReferenceList[0];
  EXPECT_EQ(Mode.ID, "P_Mode");
  EXPECT_EQ(Mode.ValueItemTarget, "V_Mode");
  EXPECT_EQ(Mode.BitOffset, 3);
  EXPECT_EQ(Mode.BitLength, 2);
  EXPECT_EQ(Mode.DataType, "BitArea");
  EXPECT_EQ(Mode.AllowedValues, "0..3");
  // P_Mode reads Changeable false and Visible true; the limit field below reads Changeable true.
  EXPECT_FALSE(Mode.Changeable);
  EXPECT_TRUE(Mode.Visible);
  const TRecordDataReference& Limit = *Record.RecordDataReferenceList[1];
  // ByteOffset of a field reference is unsigned, hence the 0u.
  EXPECT_EQ(Limit.ByteOffset, 0u);
  EXPECT_EQ(Limit.DefaultValue, "100");
  EXPECT_TRUE(Limit.Changeable);
}

// Names of the same length (TextId and Length, BitOffset and BitLength, ByteOffset and
// Changeable) go to their own members; unknown and prefixed names are skipped; an attribute
// written twice counts the first time.
TEST(GsdmlRecords, FieldAttributesMatchedByTheirWholeName)
{
  const std::string Lists = Module_List(R"(
              <IOData/>
              <RecordDataList>
                <ParameterRecordDataItem Index="2" Length="4">
                  <Ref Reserved="9" BitLength="5" Length="3" Changeable="false" TextId="T_F" BitOffset="1"
                       ByteOffset="2" x:ID="P_Other" ID="P_F" ValueItemTargetOfAnotherKind="V_X" DataType="Unsigned8"
                       DataType="Integer8" Visible="tRuE"/>
                </ParameterRecordDataItem>
              </RecordDataList>)");
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists))) << GSDML.Failure_Reason();
  const TRecordDataReference& Field =
      *First_Module_Submodule(GSDML).RecordDataList->ParameterRecordDataItemList.at(0)->RecordDataReferenceList.at(0);
  EXPECT_EQ(Field.ID, "P_F");
  EXPECT_EQ(Field.TextId, "T_F");
  EXPECT_EQ(Field.Length, 3);
  EXPECT_EQ(Field.BitOffset, 1);
  EXPECT_EQ(Field.BitLength, 5);
  EXPECT_EQ(Field.ByteOffset, 2u);
  EXPECT_FALSE(Field.Changeable);
  // Visible="tRuE" reads as true, so boolean text is compared without regard to case.
  EXPECT_TRUE(Field.Visible);
  // The longer ValueItemTargetOfAnotherKind does not fill ValueItemTarget, so names are not
  // matched by their start.
  EXPECT_EQ(Field.ValueItemTarget, "");
  EXPECT_EQ(Field.DataType, "Unsigned8");
}

// The safety record sits in the first submodule of the second module; its parameters are
// separately owned objects, some of them optional.
TEST(GsdmlRecords, SafetyRecord)
{
  TGSDML GSDML;
  ASSERT_TRUE(GSDML.Decode_GSDML(Data_Dir + "TestDevice.xml"));
  const TModuleItem& Out = *Process(GSDML).ModuleList->ModuleItemList.at(1);
  const TF_ParameterRecordDataItem& Safety =
      *Out.VirtualSubmoduleList->VirtualSubmoduleItelList.at(0)->RecordDataList->F_ParameterRecordDataItem;
  // F_ParamDescCRC and Index are attributes of the record itself; the later checks read
  // DefaultValue, Changeable and Visible of its child elements.
  EXPECT_EQ(Safety.F_ParamDescCRC, 0x1234);
  EXPECT_EQ(Safety.Index, 0x1000);
  // F_SIL's DefaultValue stays text ("SIL2"), whereas F_Dest_Add and F_Par_CRC read as numbers.
  EXPECT_EQ(Safety.F_SIL->DefaultValue, "SIL2");
  EXPECT_TRUE(Safety.F_SIL->Changeable);
  EXPECT_FALSE(Safety.F_Check_iPar->Visible);
  EXPECT_EQ(Safety.F_Dest_Add->DefaultValue, 2);
  EXPECT_EQ(Safety.F_Par_CRC->DefaultValue, 0xABCD);
  // F_CRC_Seed is not in the file and stays null; F_iPar_CRC is present, and the non-null check
  // guards the dereference below.
  EXPECT_EQ(Safety.F_CRC_Seed, nullptr);
  ASSERT_NE(Safety.F_iPar_CRC, nullptr);
  EXPECT_EQ(Safety.F_iPar_CRC->DefaultValue, 0xFFFFFFFFu); // all 32 bits
}

// F_SIL is left out between F_Check_iPar and F_CRC_Length; reading of the safety record stops
// there, yet the document decodes and the later record is still read.
TEST(GsdmlRecords, SafetyRecordStopsAtAMissingRequiredParameter)
{
  const std::string Lists = Module_List(R"(
              <IOData/>
              <RecordDataList>
                <F_ParameterRecordDataItem Index="0x1000">
                  <F_Check_iPar DefaultValue="NoCheck"/>
                  <F_CRC_Length DefaultValue="4-Byte-CRC"/>
                  <F_Block_ID DefaultValue="1"/>
                  <F_WD_Time DefaultValue="100"/>
                </F_ParameterRecordDataItem>
                <ParameterRecordDataItem Index="2" Length="1"/>
              </RecordDataList>)");
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists))) << GSDML.Failure_Reason();
  const TRecordDataList& Records = *First_Module_Submodule(GSDML).RecordDataList;
  // The safety parameter objects exist even where they were not read, so they can be dereferenced
  // and simply hold empty or zero values.
  const TF_ParameterRecordDataItem& Safety = *Records.F_ParameterRecordDataItem;
  EXPECT_EQ(Safety.F_Check_iPar->DefaultValue, "NoCheck");
  EXPECT_EQ(Safety.F_CRC_Length->DefaultValue, ""); // after the missing F_SIL: not read
  // F_WD_Time is written as 100 but comes after the missing F_SIL, so its DefaultValue stays 0.
  EXPECT_EQ(Safety.F_WD_Time->DefaultValue, 0);
  // The ParameterRecordDataItem after the safety record is still read, so the stop affects the
  // safety record only.
  EXPECT_EQ(Records.ParameterRecordDataItemList.size(), 1u);
}

// Index reads hex and wraps to 16 bits, Length is signed, and ByteOffset comes from a Const child,
// defaulting to 0.
TEST(GsdmlRecords, RecordNumbersAndOffsets)
{
  struct Case {
    const char* Record;
    uint16_t Index;
    int32_t Length;
    int32_t Byte_Offset;
  };
  // "0x64" is 100; "x" gives 0 and Length "-3" stays negative; "70000" wraps to 70000 - 65536 =
  // 4464, a missing Length gives 0, and ByteOffset="0x10" gives 16 while a Const without
  // ByteOffset leaves 0.
  const Case Cases[] = {
      {R"(<ParameterRecordDataItem Index="0x64" Length="8"/>)", 100, 8, 0},
      {R"(<ParameterRecordDataItem Index="x" Length="-3"><Const Data="0x01"/></ParameterRecordDataItem>)", 0, -3, 0},
      {R"(<ParameterRecordDataItem Index="70000"><Const Data="1" ByteOffset="0x10"/></ParameterRecordDataItem>)",
       70000 & 0xFFFF, 0, 16},
  };
  for (const Case& C : Cases) {
    TGSDML GSDML;
    ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Module_List(std::string("<IOData/><RecordDataList>") +
                                                                           C.Record + "</RecordDataList>"))))
        << C.Record;
    const TParameterRecordDataItem& Record =
        *First_Module_Submodule(GSDML).RecordDataList->ParameterRecordDataItemList.at(0);
    EXPECT_EQ(Record.Index_, C.Index) << C.Record;
    EXPECT_EQ(Record.Length, C.Length) << C.Record;
    EXPECT_EQ(Record.ByteOffset, C.Byte_Offset) << C.Record;
  }
}

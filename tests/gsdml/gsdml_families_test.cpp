// Diagnosis and alarm texts, unit diagnosis, logbook, graphics and categories, and the
// access point, interface and submodule details read alongside them.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "GsdmlTestFiles.h"
#include "text/DecimalSeparator.h"

using namespace gsdml_test;

// Three sibling kinds of channel diagnosis item land in three separate lists of the one
// ChannelDiagList, and the extended items nested in a system-defined item keep their document
// order as variant entries.
TEST(GsdmlFamilies, ChannelDiagListSortsItemsInOnePass)
{
  const std::string Lists = R"(
      <ChannelDiagList>
        <ProfileChannelDiagItem API="0x3A00" ErrorType="0x100"><Name TextId="T_P"/></ProfileChannelDiagItem>
        <ChannelDiagItem ErrorType="16" MaintenanceAlarmState="MR">
          <Name TextId="T_Short"/><Help TextId="T_Short_Help"/>
          <ExtChannelDiagList/>
        </ChannelDiagItem>
        <SystemDefinedChannelDiagItem ErrorType="17">
          <ExtChannelDiagList>
            <ProfileExtChannelDiagItem ErrorType="2" API="5"/>
            <ExtChannelDiagItem ErrorType="1"><Name TextId="T_E"/>
              <ExtChannelAddValue><DataItem Id="3" DataType="Unsigned16"/></ExtChannelAddValue>
            </ExtChannelDiagItem>
          </ExtChannelDiagList>
        </SystemDefinedChannelDiagItem>
      </ChannelDiagList>)";
  TGSDML GSDML;
  // The streamed failure reason is printed only when decoding fails, so a broken fixture shows why
  // instead of a bare false.
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists))) << GSDML.Failure_Reason();
  // Process gives the application process of the decoded document; dereferencing ChannelDiagList
  // relies on the list element being present, which the three size checks below then confirm.
  const TChannelDiagList& List = *Process(GSDML).ChannelDiagList;
  ASSERT_EQ(List.ChannelDiagItemList.size(), 1u);
  ASSERT_EQ(List.SystemDefinedChannelDiagItemList.size(), 1u);
  ASSERT_EQ(List.ProfileChannelDiagItemList.size(), 1u);

  const TChannelDiagItem& Item = *List.ChannelDiagItemList[0];
  // ErrorType is written in decimal ("16") while the profile item writes API in hex ("0x3A00");
  // both forms read to the numbers expected here.
  EXPECT_EQ(Item.ErrorType, 16);
  EXPECT_EQ(Item.MaintenanceAlarmState, "MR");
  EXPECT_EQ(Item.Name, "T_Short");
  EXPECT_EQ(Item.Help, "T_Short_Help");
  // An empty ExtChannelDiagList element yields an empty list, not a failure.
  EXPECT_TRUE(Item.ExtChannelDiagList.empty());
  EXPECT_EQ(List.ProfileChannelDiagItemList[0]->API, 0x3A00u);

  // Both kinds of extended item, in document order.
  const auto& Entries = List.SystemDefinedChannelDiagItemList[0]->ExtChannelDiagList;
  // The ProfileExtChannelDiagItem carries no Name yet is accepted, and so is the
  // SystemDefinedChannelDiagItem itself, unlike the ExtChannelDiagItem cases in
  // TextItemsWithoutNameFailTheDocument.
  ASSERT_EQ(Entries.size(), 2u);
  // std::get throws std::bad_variant_access if the entry holds the other alternative, so a swapped
  // order ends the test with an exception rather than a value mismatch.
  const auto& Profile = std::get<TItemOwner<TProfileExtChannelDiagItem>>(Entries[0]);
  EXPECT_EQ(Profile->ErrorType, 2);
  EXPECT_EQ(Profile->API, 5u);
  const auto& Extended = std::get<TItemOwner<TExtChannelDiagItem>>(Entries[1]);
  EXPECT_EQ(Extended->Name, "T_E");
  // The DataItem inside ExtChannelAddValue becomes one entry of ExtChannelAddValueList, with Id
  // read as a number and DataType kept as text.
  ASSERT_EQ(Extended->ExtChannelAddValueList.size(), 1u);
  EXPECT_EQ(Extended->ExtChannelAddValueList[0]->Id, 3);
  EXPECT_EQ(Extended->ExtChannelAddValueList[0]->DataType, "Unsigned16");
}

// Process alarms, unit diagnosis types, logbook entries, graphics and categories are all read from
// one document that places the five lists after the plain access point.
TEST(GsdmlFamilies, AlarmsUnitDiagnosisAndLogbook)
{
  const std::string Lists = R"(
      <ChannelProcessAlarmList>
        <ChannelProcessAlarmItem Reason="1"><Name TextId="T_A"/>
          <ExtChannelProcessAlarmList>
            <ExtChannelProcessAlarmItem Reason="2"><Name TextId="T_B"/>
              <ProcessAlarmReasonAddValue><DataItem Id="1" DataType="Unsigned8"/></ProcessAlarmReasonAddValue>
            </ExtChannelProcessAlarmItem>
          </ExtChannelProcessAlarmList>
        </ChannelProcessAlarmItem>
        <SystemDefinedChannelProcessAlarmItem Reason="3">
          <ExtChannelProcessAlarmList>
            <ExtChannelProcessAlarmItem Reason="4"><Name TextId="T_C"/></ExtChannelProcessAlarmItem>
            <ProfileExtChannelProcessAlarmItem Reason="5" API="6"/>
          </ExtChannelProcessAlarmList>
        </SystemDefinedChannelProcessAlarmItem>
        <ProfileChannelProcessAlarmItem API="7" Reason="8"><Name TextId="T_D"/></ProfileChannelProcessAlarmItem>
      </ChannelProcessAlarmList>
      <UnitDiagTypeList>
        <ProfileUnitDiagTypeItem UserStructureIdentifier="0x1000" API="9"/>
        <UnitDiagTypeItem UserStructureIdentifier="0x20"><Name TextId="T_U"/>
          <Ref ValueItemTarget="V" ByteOffset="2" BitOffset="1" BitLength="3" DataType="Unsigned8" DefaultValue="1"/>
        </UnitDiagTypeItem>
      </UnitDiagTypeList>
      <LogBookEntryList>
        <LogBookEntryItem Status="0x80000001">
          <ErrorCode2Value><Name TextId="T_L"/></ErrorCode2Value>
          <ErrorCode2List><ErrorCode2Item ErrorCode2="5"><Name TextId="T_M"/><Help TextId="T_H"/></ErrorCode2Item></ErrorCode2List>
        </LogBookEntryItem>
      </LogBookEntryList>
      <GraphicsList><GraphicItem ID="G1" GraphicFile="GSDML-0042-Bench"/></GraphicsList>
      <CategoryList><CategoryItem ID="C1" TextId="T_Cat" InfoText="T_Cat_Info"/></CategoryList>)";
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists))) << GSDML.Failure_Reason();
  const TApplicationProcess& P = Process(GSDML);

  const TChannelProcessAlarmList& Alarms = *P.ChannelProcessAlarmList;
  ASSERT_EQ(Alarms.ChannelProcessAlarmItem.size(), 1u);
  // The DataItem of ProcessAlarmReasonAddValue becomes the single entry of
  // ProcessAlarmReasonAddValueList of the nested extended alarm item.
  EXPECT_EQ(Alarms.ChannelProcessAlarmItem[0]->ExtChannelProcessAlarmList.at(0)->ProcessAlarmReasonAddValueList.size(),
            1u);
  // As with channel diagnosis, the system-defined item holds a variant list: entry 0 is the
  // extended item with Reason 4, entry 1 the profile item with API 6, matching document order.
  const auto& System = Alarms.SystemDefinedChannelProcessAlarmItem.at(0)->ExtChannelProcessAlarmList;
  ASSERT_EQ(System.size(), 2u);
  EXPECT_EQ(std::get<TItemOwner<TExtChannelProcessAlarmItem>>(System[0])->Reason, 4);
  EXPECT_EQ(std::get<TItemOwner<TProfileExtChannelProcessAlarmItem>>(System[1])->API, 6u);
  EXPECT_EQ(Alarms.ProfileChannelProcessAlarmItem.at(0)->Name, "T_D");

  // Both unit diagnosis kinds share one list of base pointers in document order; the profile kind
  // is told apart only by its dynamic type.
  const auto& Units = P.UnitDiagTypeList->UnitDiagTypeList;
  ASSERT_EQ(Units.size(), 2u);
  const auto* Profile_Unit = dynamic_cast<const TProfileUnitDiagTypeItem*>(Units[0].get());
  ASSERT_NE(Profile_Unit, nullptr);
  EXPECT_EQ(Profile_Unit->API, 9u);
  EXPECT_EQ(Profile_Unit->Name, ""); // name and help are optional here
  // The plain UnitDiagTypeItem at index 1 must not cast to the profile type, which shows the list
  // keeps the two kinds distinct.
  EXPECT_EQ(dynamic_cast<const TProfileUnitDiagTypeItem*>(Units[1].get()), nullptr);
  // The Ref element becomes a TValueItemReference; its offsets and bit length read as unsigned
  // numbers and DefaultValue stays the text "1".
  const TValueItemReference& Field = *Units[1]->ValueItemReferenceList.at(0);
  EXPECT_EQ(Field.ByteOffset, 2u);
  EXPECT_EQ(Field.BitLength, 3u);
  EXPECT_EQ(Field.DefaultValue, "1");

  const TLogBookEntryItem& Entry = *P.LogBookEntryList->LogBookEntryList.at(0);
  // 0x80000001 is 2147483649, above the signed 32-bit range, so the member is compared as unsigned
  // and the hex text must read without turning negative.
  EXPECT_EQ(Entry.Status, 0x80000001u);
  // ErrorCode2Value is one owned object reached directly, while ErrorCode2 items form a list.
  EXPECT_EQ(Entry.ErrorCode2Value->Name, "T_L");
  EXPECT_EQ(Entry.ErrorCode2List.at(0)->Help, "T_H");
  // GraphicFile keeps the attribute text exactly as written.
  EXPECT_EQ(P.GraphicsList->GraphicsList.at(0)->GraphicFile, "GSDML-0042-Bench");
  // InfoText holds the text ID from the attribute, not a looked-up text.
  EXPECT_EQ(P.CategoryList->CategoryList.at(0)->InfoText, "T_Cat_Info");
}

// Each case leaves out the Name of one item that requires it; decoding fails and the reason names
// the path from the outer item to the failing one, joined by " > ".
TEST(GsdmlFamilies, TextItemsWithoutNameFailTheDocument)
{
  struct Case {
    const char* Lists;
    const char* Reason;
  };
  // The second case shows that ProfileChannelDiagItem needs a Name even though
  // ProfileExtChannelDiagItem, ProfileUnitDiagTypeItem and SystemDefinedChannelDiagItem are
  // accepted without one elsewhere in this file.
  const Case Cases[] = {
      {"<ChannelDiagList><ChannelDiagItem ErrorType=\"1\"/></ChannelDiagList>", "ChannelDiagItem: Name missing"},
      {"<ChannelDiagList><ProfileChannelDiagItem/></ChannelDiagList>", "ProfileChannelDiagItem: Name missing"},
      {"<ChannelDiagList><ChannelDiagItem><Name TextId=\"N\"/><ExtChannelDiagList><ExtChannelDiagItem/>"
       "</ExtChannelDiagList></ChannelDiagItem></ChannelDiagList>",
       "ChannelDiagItem > ExtChannelDiagItem: Name missing"},
      {"<ChannelDiagList><SystemDefinedChannelDiagItem><ExtChannelDiagList><ExtChannelDiagItem/>"
       "</ExtChannelDiagList></SystemDefinedChannelDiagItem></ChannelDiagList>",
       "SystemDefinedChannelDiagItem > ExtChannelDiagItem: Name missing"},
      {"<ChannelProcessAlarmList><ChannelProcessAlarmItem/></ChannelProcessAlarmList>",
       "ChannelProcessAlarmItem: Name missing"},
      {"<ChannelProcessAlarmList><ProfileChannelProcessAlarmItem/></ChannelProcessAlarmList>",
       "ProfileChannelProcessAlarmItem: Name missing"},
      {"<ChannelProcessAlarmList><SystemDefinedChannelProcessAlarmItem><ExtChannelProcessAlarmList>"
       "<ExtChannelProcessAlarmItem/></ExtChannelProcessAlarmList></SystemDefinedChannelProcessAlarmItem>"
       "</ChannelProcessAlarmList>",
       "SystemDefinedChannelProcessAlarmItem > ExtChannelProcessAlarmItem: Name missing"},
      {"<LogBookEntryList><LogBookEntryItem><ErrorCode2Value/></LogBookEntryItem></LogBookEntryList>",
       "LogBookEntryItem > ErrorCode2Value: Name missing"},
      {"<LogBookEntryList><LogBookEntryItem><ErrorCode2List><ErrorCode2Item/></ErrorCode2List></LogBookEntryItem>"
       "</LogBookEntryList>",
       "LogBookEntryItem > ErrorCode2Item: Name missing"},
  };
  for (const Case& C : Cases) {
    // A fresh TGSDML per case keeps one case's failure reason from showing up in the next.
    TGSDML GSDML;
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the streamed
    // list text identifies the case.
    EXPECT_FALSE(Decode_Xml(GSDML, Document(Plain_Access_Point, C.Lists))) << C.Lists;
    EXPECT_EQ(GSDML.Failure_Reason(), C.Reason);
  }
}

// A MeasurementItem whose Number is not a number stops the measurement list but not the document:
// decoding succeeds with an empty failure reason.
TEST(GsdmlFamilies, MeasurementNumberFailsOnlyInsidePROFIenergy)
{
  const std::string Lists = Module_List(R"(
              <IOData/>
              <PROFIenergy ProfileVersion="V1.2" DynamicTimeAndEnergyValues="true">
                <EnergySavingModeList>
                  <EnergySavingModeItem ID="1" TimeToPause="100" PowerConsumption="1.5"/>
                </EnergySavingModeList>
                <MeasurementList>
                  <MeasurementItem Number="1"><MeasurementValue ID="34" AccuracyDomain="1" AccuracyClass="4"/></MeasurementItem>
                  <MeasurementItem Number="two"/>
                  <MeasurementItem Number="3"/>
                </MeasurementList>
              </PROFIenergy>)");
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists))) << GSDML.Failure_Reason();
  // The failure inside PROFIenergy leaves no reason behind, unlike the failures in
  // TextItemsWithoutNameFailTheDocument.
  EXPECT_EQ(GSDML.Failure_Reason(), "");
  const TPROFIenergy& Energy = *First_Module_Submodule(GSDML).PROFIenergy;
  EXPECT_TRUE(Energy.DynamicTimeAndEnergyValues);
  EXPECT_EQ(Energy.EnergySavingModeList->EnergySavingModeItemList.at(0)->TimeToPause, 100u);
  // The list keeps the items before the failing one.
  ASSERT_EQ(Energy.MeasurementList->MeasurementItemList.size(), 1u);
  // Only the item with Number 1 remains; the item with Number "3" after the failing one is absent
  // too, so reading stops at the failure instead of skipping past it.
  EXPECT_EQ(Energy.MeasurementList->MeasurementItemList[0]->MeasurementValueList.at(0)->ID, 34);
}

// Float attributes follow the process-wide decimal separator: with '.', "1.5" gives 1.5 and "2,25"
// gives 0; with ',', "1.5" gives 0 and "2,25" gives 2.25, and neither setting fails the decode.
TEST(GsdmlFamilies, FloatsFollowTheDecimalSeparator)
{
  const std::string Lists = Module_List(R"(
              <IOData/>
              <PROFIenergy>
                <EnergySavingModeList>
                  <EnergySavingModeItem ID="1" PowerConsumption="1.5" EnergyConsumptionToDestination="2,25"/>
                </EnergySavingModeList>
              </PROFIenergy>)");
  // The separator is global state shared with other tests, so it is saved here and put back after
  // the loop.
  const char Previous = Decimal_Separator();
  struct Case {
    char Separator;
    float Power;
    float Energy;
  };
  // Each case decodes the same document afresh, so only the separator differs between them.
  for (const Case C : {Case{'.', 1.5f, 0.0f}, Case{',', 0.0f, 2.25f}}) {
    Set_Decimal_Separator(C.Separator);
    TGSDML GSDML;
    ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists)));
    const TEnergySavingModeItem& Mode =
        *First_Module_Submodule(GSDML).PROFIenergy->EnergySavingModeList->EnergySavingModeItemList.at(0);
    // Exact float equality holds because 1.5, 2.25 and 0 are exactly representable.
    EXPECT_EQ(Mode.PowerConsumption, C.Power) << C.Separator;
    EXPECT_EQ(Mode.EnergyConsumptionToDestination, C.Energy) << C.Separator;
  }
  Set_Decimal_Separator(Previous);
}

// The access point reads a wide set of child elements, from certification data to slot groups;
// elements present without attributes keep the values their constructors set.
TEST(GsdmlFamilies, AccessPointDetailsAndTheirConstructorValues)
{
  const std::string Access_Point = R"(
        <DeviceAccessPointItem ID="DAP_1">
          <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo>
          <CertificationInfo ConformanceClass="B" NetloadClass="II"/>
          <IOConfigData MaxInputLength="1440" ApplicationLengthIncludesIOxS="true"/>
          <ARVendorBlock><Request API="0x5000" APStructureIdentifier="2"/></ARVendorBlock>
          <SystemDefinedSubmoduleList>
            <InterfaceSubmoduleItem ID="IS" SubslotNumber="32768">
              <General><DCP_FlashOnceSignalUnit TextId="T_Flash"/></General>
              <RT_Class3Properties MaxBridgeDelay="2000" MinYellowTime="9600" ForwardingMode="Absolute"/>
              <SynchronisationMode SupportedRole="SyncSlave" T_PLL_MAX="1000"/>
              <MediaRedundancy SupportedRole="Client"><Interconnection MaxMRP_InterconnInstances="2"/></MediaRedundancy>
            </InterfaceSubmoduleItem>
            <PortSubmoduleItem ID="P1">
              <MAUTypeList ExtensionSupported="true"><MAUTypeItem Value="16" AdjustSupported="true"/></MAUTypeList>
            </PortSubmoduleItem>
          </SystemDefinedSubmoduleList>
          <Graphics><GraphicItemRef Type="DeviceSymbol" GraphicItemTarget="G1"/></Graphics>
          <SystemRedundancy/>
          <SlotList><SlotItem SlotNumber="1" TextId="T_Slot"/></SlotList>
          <SlotGroups><SlotGroup SlotList="1..4" Name="T_G" InfoText="T_GI"/></SlotGroups>
          <FieldbusIntegrationSlots Range="2..9"/>
        </DeviceAccessPointItem>)";
  TGSDML GSDML;
  // The access point text is the only argument to Document here, with no extra lists.
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Access_Point))) << GSDML.Failure_Reason();
  const TDeviceAccessPointItem& Dap = *Process(GSDML).DeviceAccessPointList->DevAccPointItemList.at(0);
  EXPECT_EQ(Dap.CertificationInfo->NetloadClass, "II");
  EXPECT_EQ(Dap.IOConfigData->MaxInputLength, 1440);
  EXPECT_TRUE(Dap.IOConfigData->ApplicationLengthIncludesIOxS);
  // API="0x5000" in the vendor block request reads as hex, 20480.
  EXPECT_EQ(Dap.ARVendorBlock->RequestList.at(0)->API, 0x5000u);
  // InterfaceSubmoduleItem is a single member of the system-defined list, while ports form a list.
  const TInterfaceSubmoduleItem& Interface = *Dap.SystemDefinedSubmoduleList->InterfaceSubmoduleItem;
  EXPECT_EQ(Interface.General->DCP_FlashOnceSignalUnit, "T_Flash");
  // Only MinYellowTime and T_PLL_MAX are checked; MaxBridgeDelay, ForwardingMode and SupportedRole
  // are written but not asserted.
  EXPECT_EQ(Interface.RT_Class3Properties->MinYellowTime, 9600u);
  EXPECT_EQ(Interface.SynchronisationMode->T_PLL_MAX, 1000);
  EXPECT_EQ(Interface.MediaRedundancy->Interconnection->MaxMRP_InterconnInstances, 2);
  const TMAUTypeList& Mau = *Dap.SystemDefinedSubmoduleList->PortSubmoduleItemList.at(0)->MAUTypeList;
  EXPECT_TRUE(Mau.ExtensionSupported);
  EXPECT_TRUE(Mau.MAUTypeItemList.at(0)->AdjustSupported);
  // The Type attribute is stored in the member TypeGraph.
  EXPECT_EQ(Dap.Graphics->GraphicItemRefList.at(0)->TypeGraph, "DeviceSymbol");
  EXPECT_EQ(Dap.SlotList->SlotItemList.at(0)->TextId, "T_Slot");
  // The SlotList attribute of a slot group is kept as the text "1..4".
  EXPECT_EQ(Dap.SlotGroups->SlotGroupList.at(0)->SlotList, "1..4");

  // Elements without the attributes keep their constructor values.
  const TSystemRedundancy& Redundancy = *Dap.SystemRedundancy;
  // <SystemRedundancy/> has no attributes, so each checked member keeps its constructor value: 1
  // for the five numbers, false for the flag and empty for DeviceType.
  EXPECT_EQ(Redundancy.MaxSwitchOverTime, 1);
  EXPECT_EQ(Redundancy.NumberOfAR_Sets, 1);
  EXPECT_EQ(Redundancy.MinRDHT, 1);
  EXPECT_EQ(Redundancy.S2MaxInputOnBackupDelay, 1);
  EXPECT_EQ(Redundancy.R2MaxInputOnBackupDelay, 1);
  EXPECT_FALSE(Redundancy.PrimaryAR_OnBothNAPsSupported);
  EXPECT_EQ(Redundancy.DeviceType, "");
  // MaxSupported is not written and stays 1, while Range, which is written, reads as "2..9".
  EXPECT_EQ(Dap.FieldbusIntegrationSlots->MaxSupported, 1);
  EXPECT_EQ(Dap.FieldbusIntegrationSlots->Range, "2..9");
}

// Unreadable numbers in SystemRedundancy and FieldbusIntegrationSlots do not fail the decode; such
// a member keeps its constructor value of 1 while a readable neighbour, NumberOfAR_Sets="2", is
// still taken.
TEST(GsdmlFamilies, UnreadableOnesReadAsOne)
{
  const std::string Access_Point = R"(
        <DeviceAccessPointItem ID="DAP_1">
          <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo><IOConfigData/>
          <SystemRedundancy MaxSwitchOverTime="x" NumberOfAR_Sets="2"/>
          <FieldbusIntegrationSlots MaxSupported="many"/>
        </DeviceAccessPointItem>)";
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Access_Point)));
  const TDeviceAccessPointItem& Dap = *Process(GSDML).DeviceAccessPointList->DevAccPointItemList.at(0);
  // "x" cannot be read, so MaxSwitchOverTime stays at 1.
  EXPECT_EQ(Dap.SystemRedundancy->MaxSwitchOverTime, 1);
  EXPECT_EQ(Dap.SystemRedundancy->NumberOfAR_Sets, 2);
  // "many" likewise leaves MaxSupported at 1; port delays behave differently, where an unreadable
  // value fails the item.
  EXPECT_EQ(Dap.FieldbusIntegrationSlots->MaxSupported, 1);
}

// Isochrone mode, slot cluster and system event reporting are read from the children of a module's
// submodule.
TEST(GsdmlFamilies, SubmoduleFeatures)
{
  const std::string Children = R"(<IOData/>
              <IsochroneMode T_DC_Base="8" T_IO_Base="0x10000" IsochroneModeRequired="true"/>
              <SlotCluster Count="2"/>
              <ReportingSystemEvents><Observer Type="Pull"/></ReportingSystemEvents>)";
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Plain_Access_Point, Module_List(Children)))) << GSDML.Failure_Reason();
  const TVirtualSubmoduleItem& Submodule = First_Module_Submodule(GSDML);
  EXPECT_EQ(Submodule.IsochroneMode->T_DC_Base, 8);
  // 0x10000 is 65536, one past the 16-bit range, and is kept whole.
  EXPECT_EQ(Submodule.IsochroneMode->T_IO_Base, 0x10000u);
  EXPECT_TRUE(Submodule.IsochroneMode->IsochroneModeRequired);
  EXPECT_EQ(Submodule.SlotCluster->Count, 2);
  // The Observer's Type attribute is stored as TypeObserver.
  EXPECT_EQ(Submodule.ReportingSystemEvents->ObserverList.at(0)->TypeObserver, "Pull");
}

// What the module editor shows of a parameter is what the converter gets: for every
// parameter of every module of real device descriptions, left at its default, the record
// bytes the compile encodes equal the bytes of the value the cell shows, chosen explicitly.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <vector>

#include "GsdmlFixture.h"
#include "image/ParameterValue.h"
#include "network/NetworkXmlNames.h"
#include "records/ParameterValueText.h"

namespace {

namespace fs = std::filesystem;

// Record bytes from one parameter with Value, on a record of zeros long enough to hold it.
std::vector<uint8_t> Encoded(const TParam& Param, const std::string& Value)
{
  pugi::xml_document Document;
  pugi::xml_node Node = Document.append_child(Network_Xml::Param);
  Node.append_attribute(Network_Xml::DataType) = Param.DataType.c_str();
  Node.append_attribute(Network_Xml::Value) = Value.c_str();
  Node.append_attribute(Network_Xml::DefaultValue) = Param.DefaultValue.c_str();
  Node.append_attribute(Network_Xml::ByteOffset) = Param.ByteOffset;
  Node.append_attribute(Network_Xml::BitOffset) = Param.BitOffset;
  Node.append_attribute(Network_Xml::BitLength) = Param.BitLength;
  constexpr size_t Room = 256;
  const size_t Length = static_cast<size_t>(std::max(Param.ByteOffset, 0)) + Room;
  TByte_Writer Data(Length);
  Data.Put_Fill(0, Length);
  Put_Parameter_Value(Node, Data, TNetwork_Place());
  return Data.Bytes();
}

// The value a user picks or types to get what the cell shows.
std::string Chosen_As_Shown(const TParam& Param)
{
  const std::string Shown = Shown_Value(Param);
  if (Param.DiscreteList.empty()) return Shown;
  const int32_t Number = Param.GetValueByDiscrete(Shown);
  return Number < 0 && Param.GetDiscreteByValue(Number).empty() ? Shown : std::to_string(Number);
}

struct TCounts {
  int Named = 0;          // parameters with named values
  int Named_Off_Zero = 0; // ... whose default is not the entry numbered 0
  int Ranged = 0;
};

void Check_Records(const TParamGroupList& Records, const std::string& Where, TCounts& Counts)
{
  for (const TParametersGroup& Record : Records) {
    for (const TParam& Param : Record.Parameters_List) {
      ASSERT_TRUE(Default_Stands(Param.Value));
      SCOPED_TRACE(Where + ", record " + std::to_string(Record.Ind) + ", \"" + Param.Name + "\" shown \"" +
                   Shown_Value(Param) + "\"");
      EXPECT_EQ(Encoded(Param, ""), Encoded(Param, Chosen_As_Shown(Param)));
      if (Param.DiscreteList.empty()) {
        ++Counts.Ranged;
        continue;
      }
      ++Counts.Named;
      if (Shown_Value(Param) != Param.GetDiscreteByValue(0)) ++Counts.Named_Off_Zero;
    }
  }
}

} // namespace

TEST(ShownValue, EveryDefaultShownIsTheValueTheCompileEncodes)
{
  const struct {
    const char* File;
    const char* Dap;
    int Least_Off_Zero; // named values whose default is not entry 0, at least
  } Cases[] = {
      {"GSDML-V2.25-Siemens-ET200S-20191007.xml", "IM151-3 PN HF V7.0", 11},
      {"gsdml-v2.41-festo-cmmt-as-20230601.xml", "CMMT-AS V1", 0},
      {"GSDML-V2.43-RT-Labs-P-Net-Sample-App-20230117.xml", "P-Net multi-module sample app", 0},
  };
  for (const auto& Case : Cases) {
    const fs::path File = fs::path(VORLIX_SHARED_GSDML_DIR) / Case.File;
    if (!fs::exists(File)) continue;
    SCOPED_TRACE(Case.File);
    auto Document = std::make_unique<TGSDML>();
    ASSERT_TRUE(Document->Decode_GSDML(File)) << Document->Failure_Reason();
    const std::unique_ptr<TPROFINET_Device> Device = Build_Device(std::move(Document), Case.Dap);
    TCounts Counts;
    std::vector<const TPROFINET_Module*> Modules = {Device->Candidates->AccessPointModule.get()};
    for (const auto& Module : Device->Candidates->ModulesList) Modules.push_back(Module.get());
    for (const TPROFINET_Module* Module : Modules)
      for (const TPROFINET_Subslot& Subslot : Module->SubslotsList)
        for (const TPROFINET_Submodule* Candidate : Subslot.SubmodulesList)
          Check_Records(Candidate->ParametersList, Module->Name + " / " + Candidate->Name, Counts);
    for (const auto& Submodule : Device->Candidates->SubmoduleList)
      Check_Records(Submodule->ParametersList, Submodule->Name, Counts);
    EXPECT_GT(Counts.Named + Counts.Ranged, 0);
    EXPECT_GE(Counts.Named_Off_Zero, Case.Least_Off_Zero);
  }
}

TEST(ShownValue, ANamedValueShowsItsItemOrItsNumber)
{
  TParam Param;
  Param.DataType = "Unsigned8";
  Param.DefaultValue = " 2 ";
  Param.DiscreteList = {{0, "Off"}, {1, "On"}, {2, "Auto"}};
  const struct {
    const char* Value;
    const char* Shown;
  } Cases[] = {
      {"", "Auto"},    // the default stands
      {"   ", "Auto"}, // blanks are no value
      {"1", "On"},     // a pick
      {"0x1", "On"},   // a number in any form the compile reads
      {"7", "7"},      // no item has it: the converter still gets 7
      {"abc", "abc"},  // no number: shown as it stands
  };
  for (const auto& Case : Cases) {
    Param.Value = Case.Value;
    EXPECT_EQ(Shown_Value(Param), Case.Shown) << '"' << Case.Value << '"';
  }
  Param.Value.clear();
  Param.DefaultValue.clear();
  EXPECT_EQ(Shown_Value(Param), "") << "without a default, nothing is encoded and nothing shown";
}

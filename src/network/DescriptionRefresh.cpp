/*
 * Builds a fresh device from a newer decoded description and carries the old device's choices into
 * it through TCarry, which records as a TRefresh_Change each thing it cannot carry. Refresh_Device
 * finds the old access point in the new description by ID and reads the new device from it. It
 * copies the station name and address, then runs Timing, Slots and Offered_Modules in that order.
 * Slots descends through slots, subslots, records and parameters, matching them by slot number and
 * fixed flag, subslot number, submodule ID, record index and parameter name. The report functions
 * word the collected changes through the text table.
 */
#include "network/DescriptionRefresh.h"

#include <initializer_list>

#include "base/ConfigurationFiles.h"
#include "base/FileContent.h"
#include "catalog/CatalogRevisions.h"
#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"
#include "network/NewDeviceStation.h"
#include "records/ParameterValueCheck.h"
#include "text/FilledText.h"
#include "text/ProjectTexts.h"

namespace {

// Holds references to both devices, the text table and the change list. It must not outlive them,
// and changes are appended in the order they are found.
class TCarry {
public:
  TCarry(const TPROFINET_Device& Old, TPROFINET_Device& New, const std::vector<std::string>& Texts,
         std::vector<TRefresh_Change>& Changes)
      : Old(Old), New(New), Texts(Texts), Changes(Changes)
  {
  }

  void Timing();
  void Slots();
  void Offered_Modules();

private:
  void Slot(const TPROFINET_Slot& From, TPROFINET_Slot& To);
  void Subslots(int32_t SlotNum, const std::vector<TPROFINET_Subslot>& From, std::vector<TPROFINET_Subslot>& To);
  void Subslot(int32_t SlotNum, const TPROFINET_Subslot& From, TPROFINET_Subslot& To);
  void Records(int32_t SlotNum, int32_t SubslotNum, const TParamGroupList& From, TParamGroupList& To);
  void Parameter(int32_t SlotNum, int32_t SubslotNum, const TParam& From, TParam& To);
  void Add(TRefresh_Change_Kind Kind, int32_t SlotNum, int32_t SubslotNum, std::string Name, std::string Detail = {})
  {
    Changes.push_back({Kind, SlotNum, SubslotNum, std::move(Name), std::move(Detail)});
  }

  const TPROFINET_Device& Old;
  TPROFINET_Device& New;
  const std::vector<std::string>& Texts;
  std::vector<TRefresh_Change>& Changes;
};

std::string Update_Time_Text(const TPROFINET_Device& Device)
{
  // UpdateTime is an index into UpdateTimeVal. A negative or out-of-range index gives an empty
  // text.
  const auto Position = static_cast<size_t>(Device.UpdateTime);
  return Device.UpdateTime >= 0 && Position < Device.UpdateTimeVal.size() ? Device.UpdateTimeVal[Position]
                                                                          : std::string();
}

void TCarry::Timing()
{
  New.NewSessionSPI = Old.NewSessionSPI;
  const std::string Old_Time = Update_Time_Text(Old);
  bool Kept = false;
  // Update times are compared by their text, because the lists of two revisions can differ. The
  // first position with the same text that New.CheckUpdateTime accepts is kept.
  for (size_t P = 0; P < New.UpdateTimeVal.size() && !Kept; ++P) {
    if (New.UpdateTimeVal[P] != Old_Time || !New.CheckUpdateTime(static_cast<int32_t>(P))) continue;
    New.UpdateTime = static_cast<int32_t>(P);
    Kept = true;
  }
  if (!Kept) {
    // When no position matches, the new device's starting update time is taken, and the change
    // holds the old and the taken text.
    Take_Starting_Update_Time(New);
    Add(TRefresh_Change_Kind::Update_Time_Not_Offered, 0, 0, Old_Time, Update_Time_Text(New));
  }
  long double Answer = 0;
  // On refusal, New keeps the answer time it read from its description. Both values in the change
  // are shown with Min_Answer_Factor added.
  if (New.CheckAnswerTime(Old.AnswerTime, Answer)) {
    New.AnswerTime = Old.AnswerTime;
  } else {
    Add(TRefresh_Change_Kind::Answer_Time_Refused, 0, 0, std::to_string(Old.AnswerTime + Min_Answer_Factor),
        std::to_string(New.AnswerTime + Min_Answer_Factor));
  }
}

void TCarry::Slots()
{
  for (const auto& From : Old.SlotList) {
    TPROFINET_Slot* To = nullptr;
    for (const auto& Slot : New.SlotList)
      if (!To && Slot->SlotNum == From->SlotNum && Slot->Fixed == From->Fixed) To = Slot.get();
    if (!To) {
      // A missing slot is reported only when it held a module.
      if (From->Selected_Module) Add(TRefresh_Change_Kind::Module_Gone, From->SlotNum, 0, From->Selected_Module->Name);
    } else if (From->Fixed) {
      // A fixed slot has no module to choose, so only its subslots are carried.
      Subslots(From->SlotNum, From->SubSlotList, To->SubSlotList);
    } else {
      Slot(*From, *To);
    }
  }
}

void TCarry::Subslots(int32_t SlotNum, const std::vector<TPROFINET_Subslot>& From, std::vector<TPROFINET_Subslot>& To)
{
  // Every pair of old and new subslots with equal numbers is carried.
  for (const TPROFINET_Subslot& Old_Sub : From)
    for (TPROFINET_Subslot& New_Sub : To)
      if (New_Sub.SubslotNum == Old_Sub.SubslotNum) Subslot(SlotNum, Old_Sub, New_Sub);
}

void TCarry::Slot(const TPROFINET_Slot& From, TPROFINET_Slot& To)
{
  if (!From.Selected_Module) {
    To.Select_Module(nullptr);
    return;
  }
  const TPROFINET_Module* Same = nullptr;
  for (const TPROFINET_Module* Candidate : To.ModulesList)
    if (!Same && Candidate->ID == From.Selected_Module->ID) Same = Candidate;
  // The module is selected before the subslots are carried, so Subslots matches against
  // To.SubSlotList as it stands after Select_Module.
  To.Select_Module(Same);
  if (!Same) {
    Add(TRefresh_Change_Kind::Module_Gone, From.SlotNum, 0, From.Selected_Module->Name);
    return;
  }
  Subslots(From.SlotNum, From.SubSlotList, To.SubSlotList);
}

void TCarry::Subslot(int32_t SlotNum, const TPROFINET_Subslot& From, TPROFINET_Subslot& To)
{
  if (!From.Selected_SubModule) {
    // A fixed subslot keeps its own submodule even when the old one was empty.
    if (!To.Fixed) To.Select_SubModule(nullptr);
    return;
  }
  const TPROFINET_Submodule* Same = nullptr;
  // The current selection is tried before the candidates, so a fixed subslot's submodule is found
  // even when SubmodulesList does not hold it.
  if (To.Selected_SubModule && To.Selected_SubModule->ID == From.Selected_SubModule->ID) Same = To.Selected_SubModule;
  for (const TPROFINET_Submodule* Candidate : To.SubmodulesList)
    if (!Same && Candidate->ID == From.Selected_SubModule->ID) Same = Candidate;
  if (!Same) {
    if (!To.Fixed) To.Select_SubModule(nullptr);
    Add(TRefresh_Change_Kind::Submodule_Gone, SlotNum, From.SubslotNum, From.Selected_SubModule->Name);
    return;
  }
  // The submodule is selected again only when it differs, so a matching selection is left as it
  // is.
  if (Same != To.Selected_SubModule) To.Select_SubModule(Same);
  // Addresses, quantities, status, word position and mnemonic are carried only once a submodule is
  // kept.
  To.StartAddIn = From.StartAddIn;
  To.QuantityIn = From.QuantityIn;
  To.StartAddOut = From.StartAddOut;
  To.QuantityOut = From.QuantityOut;
  To.Status = From.Status;
  To.Word_Pos = From.Word_Pos;
  To.Mnemonic = From.Mnemonic;
  Records(SlotNum, From.SubslotNum, From.ParametersList, To.ParametersList);
}

void TCarry::Records(int32_t SlotNum, int32_t SubslotNum, const TParamGroupList& From, TParamGroupList& To)
{
  for (const TParametersGroup& Old_Record : From)
    for (TParametersGroup& New_Record : To) {
      // Records are matched by Ind and parameters by Name. The value and mnemonic are copied even
      // when the type changed, and the change is reported below.
      if (New_Record.Ind != Old_Record.Ind) continue;
      for (const TParam& Old_Param : Old_Record.Parameters_List)
        for (TParam& New_Param : New_Record.Parameters_List)
          if (New_Param.Name == Old_Param.Name) Parameter(SlotNum, SubslotNum, Old_Param, New_Param);
    }
}

void TCarry::Parameter(int32_t SlotNum, int32_t SubslotNum, const TParam& From, TParam& To)
{
  To.Value = From.Value;
  To.Mnemonic = From.Mnemonic;
  std::string Aspects;
  // Each changed aspect is worded from the text table and joined with "; ". If both the type and
  // the default changed, Detail reads "type text; default text".
  const auto Aspect = [&](int Index, const std::string& Was, const std::string& Is) {
    if (Was == Is) return;
    Aspects += (Aspects.empty() ? "" : "; ") + Filled_Text(Text_At(Texts, Index), {Was, Is});
  };
  Aspect(Text_Refresh_Type_Changed, From.DataType, To.DataType);
  Aspect(Text_Refresh_Allowed_Changed, From.AllowedValues, To.AllowedValues);
  Aspect(Text_Refresh_Default_Changed, From.DefaultValue, To.DefaultValue);
  if (!Aspects.empty()) Add(TRefresh_Change_Kind::Parameter_Changed, SlotNum, SubslotNum, To.Name, Aspects);
  // The carried value is checked against the new type, bit length and allowed values. It is kept
  // as typed even when it does not fit.
  if (Check_Parameter_Value(To.Value, To.DataType, To.BitLength, To.AllowedValues) != TValue_Fault::None)
    Add(TRefresh_Change_Kind::Value_Does_Not_Fit, SlotNum, SubslotNum, To.Name, To.Value);
}

void TCarry::Offered_Modules()
{
  // Each new module whose ID no old candidate has is reported as offered.
  for (const auto& Module : New.Candidates->ModulesList) {
    bool Known = false;
    for (const auto& Old_Module : Old.Candidates->ModulesList) Known = Known || Old_Module->ID == Module->ID;
    if (!Known) Add(TRefresh_Change_Kind::Module_Offered, 0, 0, Module->Name);
  }
}

} // namespace

// Both a false result and EGSDML_Load_Error give null. Other exceptions reach the caller.
std::unique_ptr<TGSDML> Decode_Description(const std::filesystem::path& File)
{
  auto Document = std::make_unique<TGSDML>();
  try {
    if (!Document->Decode_GSDML(File)) return nullptr;
  } catch (const EGSDML_Load_Error&) {
    return nullptr;
  }
  return Document;
}

TRefresh_Result Refresh_Device(const TPROFINET_Device& Old, std::unique_ptr<TGSDML> Document,
                               const std::vector<std::string>& Texts, std::string_view Decimal_Separator)
{
  TRefresh_Result Result;
  // Without a document or an old access point, the result holds a null device and no changes.
  if (!Document || !Old.Candidates->AccessPointModule) return Result;
  // The access point is the same one by its ID; its name or category may read differently.
  const TCatalogSummary Summary = Summarize_GSDML(*Document);
  const TCatalogAccessPoint* Point = Access_Point_With_ID(Summary, Old.Candidates->AccessPointModule->ID);
  if (!Point) return Result;
  auto Device = std::make_unique<TPROFINET_Device>();
  Device->DeviceName = Point->Name;
  Device->DeviceCategoryRef = Point->CategoryRef;
  Device->SetGSDML(std::move(Document));
  // The access point's name and category and the description are all set before ReadInfoFromGSDML
  // runs. The station name and address are copied after it.
  Device->ReadInfoFromGSDML(Decimal_Separator);
  Device->NameOfStation = Old.NameOfStation;
  Device->IPAddress = Old.IPAddress;
  // Carry appends to Result.Changes. The device goes into the result only after all three passes.
  TCarry Carry(Old, *Device, Texts, Result.Changes);
  Carry.Timing();
  Carry.Slots();
  Carry.Offered_Modules();
  Result.Device = std::move(Device);
  return Result;
}

std::string Drift_Mark_Text(const TDescription_Drift& Drift, const std::vector<std::string>& Texts)
{
  return Filled_Text(Text_At(Texts, Text_Drift_Newer_In_Catalog), {Drift.Catalog_File.filename().string()});
}

std::vector<std::string> Refresh_Report_Lines(const std::vector<TRefresh_Change>& Changes,
                                              const std::vector<std::string>& Texts)
{
  std::vector<std::string> Lines;
  for (const TRefresh_Change& C : Changes) {
    // Slot and subslot texts are made for every change, even for kinds that do not use them.
    const std::string Slot = std::to_string(C.SlotNum), Subslot = std::to_string(C.SubslotNum);
    switch (C.Kind) {
    case TRefresh_Change_Kind::Update_Time_Not_Offered:
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Update_Time), {C.Name, C.Detail}));
      break;
    case TRefresh_Change_Kind::Answer_Time_Refused:
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Answer_Time), {C.Name, C.Detail}));
      break;
    case TRefresh_Change_Kind::Module_Gone:
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Module_Gone), {Slot, C.Name}));
      break;
    case TRefresh_Change_Kind::Submodule_Gone:
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Submodule_Gone), {Slot, Subslot, C.Name}));
      break;
    case TRefresh_Change_Kind::Parameter_Changed:
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Parameter_Changed), {Slot, Subslot, C.Name, C.Detail}));
      break;
    case TRefresh_Change_Kind::Value_Does_Not_Fit:
      // This text takes the value before the parameter name.
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Value_Does_Not_Fit), {Slot, Subslot, C.Detail, C.Name}));
      break;
    case TRefresh_Change_Kind::Module_Offered:
      Lines.push_back(Filled_Text(Text_At(Texts, Text_Refresh_Module_Offered), {C.Name}));
      break;
    }
  }
  return Lines;
}

std::string Refresh_Report_Text(const TPROFINET_Device& Old, const TDescription_Drift& Drift,
                                const std::vector<TRefresh_Change>& Changes, const std::vector<std::string>& Texts)
{
  // The report is the caption, then one line per change, then the closing line.
  std::string Text = Filled_Text(Text_At(Texts, Text_Refresh_Report_Caption),
                                 {Old.NameOfStation, Drift.Catalog_File.filename().string()});
  for (const std::string& Line : Refresh_Report_Lines(Changes, Texts)) Text += "\n" + Line;
  return Text + "\n" + Text_At(Texts, Text_Refresh_Nothing_Else);
}

TCopy_Moment Copy_Moment(const std::filesystem::path& Catalog_File, const std::filesystem::path& Project_Folder)
{
  // The target is the catalog file's name inside the project's GSDML folder. An error from the
  // exists check counts as absent and gives Now.
  const std::filesystem::path Target = Project_Folder / Gsdml_Folder_Name / Catalog_File.filename();
  std::error_code Error;
  if (!std::filesystem::exists(Target, Error)) return TCopy_Moment::Now;
  return Same_File_Content(Catalog_File, Target) ? TCopy_Moment::Not_Needed : TCopy_Moment::At_Save;
}

/*
 * Decodes one GSDML file into a TGSDML, turns what was read into one ordered JSON document and
 * prints either that document or a text summary drawn from it. Control runs from Decode to
 * Document_Json, which calls the builders for access points, modules, submodules and text list
 * counts, and then to output. The document is built and printed whatever the decode outcome, and
 * the exit status is chosen only afterwards. That status tells apart a file that never loaded
 * (Exit_Unreadable), a file that loaded but does not decode (Exit_Failed) and success.
 */
#include "cli/GsdmlCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "gsdml/DocumentCounts.h"
#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"

namespace {

// Keys keep the order in which they are written here.
using json = nlohmann::ordered_json;

constexpr int Json_Indent = 2;

// Decoded and Loaded are separate. A file can load yet fail to decode, which leaves Loaded true,
// Decoded false and Error taken from Failure_Reason. A missing file or a load exception leaves
// Loaded false. Error reaches the JSON document only when Decoded is false.
struct TDecodeOutcome {
  bool Decoded = false;
  bool Loaded = true; // false when the file is missing, unreadable or not well-formed
  std::string Error;
};

// The existence check uses the error_code overload, so a filesystem error counts as a missing file
// instead of throwing. Only EGSDML_Load_Error is caught here; other exceptions leave this
// function. Failure_Reason is stored even after a successful decode, and Document_Json blanks it
// in that case.
TDecodeOutcome Decode(TGSDML& GSDML, const std::filesystem::path& File)
{
  TDecodeOutcome Outcome;
  std::error_code Code;
  if (!std::filesystem::exists(File, Code)) {
    Outcome.Loaded = false;
    Outcome.Error = File.string() + ": file not found";
    return Outcome;
  }
  try {
    Outcome.Decoded = GSDML.Decode_GSDML(File);
    Outcome.Error = GSDML.Failure_Reason();
  } catch (const EGSDML_Load_Error& E) {
    Outcome.Loaded = false;
    Outcome.Error = File.string() + ": " + E.what();
  }
  return Outcome;
}

// One object per virtual submodule. The two lengths are whatever the item's IOData reports through
// Get_Input and Get_Output.
json Submodule_Json(const TVirtualSubmoduleItem& Item)
{
  return {{"id", Item.ID},
          {"ident", Item.SubmoduleIdentNumber},
          {"api", Item.API},
          {"fixed_in_subslots", Item.FixedInSubslots},
          {"input_length", Item.IOData->Get_Input()},
          {"output_length", Item.IOData->Get_Output()}};
}

// A null list gives an empty array rather than null, so "virtual_submodules" is always an array.
json Virtual_Submodules_Json(const TVirtualSubmoduleList* List)
{
  json Items = json::array();
  if (List) {
    for (const auto& Item : List->VirtualSubmoduleItelList) Items.push_back(Submodule_Json(*Item));
  }
  return Items;
}

// Shared by access points and modules. It gives 0 when the element has no UseableSubmodules list,
// so the count key is always a number.
size_t Count_Of(const TUseableSubmodules* Useable)
{
  return Useable ? Useable->SubmoduleItemRefList.size() : 0;
}

// Unlike the ports, a missing SystemDefinedSubmoduleList yields JSON null for "interface". Send
// clock and reduction ratio become empty strings when the interface has no application relations,
// or when these have no timing properties.
json Interface_Json(const TSystemDefinedSubmoduleList* List)
{
  if (!List) return nullptr;
  const TInterfaceSubmoduleItem& Interface = *List->InterfaceSubmoduleItem;
  const TApplicationRelationsIntSubItem* Relations = Interface.ApplicationRelationsIntSubItem.get();
  const TTimingProperties* Timing = Relations ? Relations->TimingProperties.get() : nullptr;
  return {{"id", Interface.ID},
          {"subslot", Interface.SubslotNumber},
          {"ident", Interface.SubmoduleIdentNumber},
          {"send_clock", Timing ? Timing->SendClock : std::string()},
          {"reduction_ratio", Timing ? Timing->ReductionRatio : std::string()}};
}

// An access point without system-defined submodules gets an empty array. Each port keeps only its
// ID, subslot and ident number.
json Ports_Json(const TSystemDefinedSubmoduleList* List)
{
  json Ports = json::array();
  if (List) {
    for (const auto& Port : List->PortSubmoduleItemList)
      Ports.push_back({{"id", Port->ID}, {"subslot", Port->SubslotNumber}, {"ident", Port->SubmoduleIdentNumber}});
  }
  return Ports;
}

// Name and category are looked up through GetString_ExternalTextList, so they hold the texts the
// list gives rather than the references stored in ModuleInfo. useable_modules counts module
// references inline, while useable_submodules uses Count_Of. Both are 0 when their list is absent.
json Access_Points_Json(const TGSDML& GSDML)
{
  json Items = json::array();
  const TDeviceAccessPointList* List = GSDML.ProfileBody->ApplicationProcess->DeviceAccessPointList.get();
  if (!List) return Items;
  for (const auto& Item : List->DevAccPointItemList) {
    Items.push_back({{"id", Item->ID},
                     {"name", GSDML.GetString_ExternalTextList(Item->ModuleInfo->Name)},
                     {"category", GSDML.GetString_ExternalTextList(Item->ModuleInfo->CategoryRef)},
                     {"module_ident_number", Item->ModuleIdentNumber},
                     {"fixed_in_slots", Item->FixedInSlots},
                     {"physical_slots", Item->PhysicalSlots},
                     {"min_device_interval", Item->MinDeviceInterval},
                     {"virtual_submodules", Virtual_Submodules_Json(Item->VirtualSubmoduleList.get())},
                     {"interface", Interface_Json(Item->SystemDefinedSubmoduleList.get())},
                     {"ports", Ports_Json(Item->SystemDefinedSubmoduleList.get())},
                     {"useable_modules", Item->UseableModules ? Item->UseableModules->ModuleItemRefList.size() : 0},
                     {"useable_submodules", Count_Of(Item->UseableSubmodules.get())}});
  }
  return Items;
}

// Built the same way as the access points but without slots, interface or ports. A document
// without a module list yields an empty array.
json Modules_Json(const TGSDML& GSDML)
{
  json Items = json::array();
  const TModuleList* List = GSDML.ProfileBody->ApplicationProcess->ModuleList.get();
  if (!List) return Items;
  for (const auto& Item : List->ModuleItemList) {
    Items.push_back({{"id", Item->ID},
                     {"name", GSDML.GetString_ExternalTextList(Item->ModuleInfo->Name)},
                     {"category", GSDML.GetString_ExternalTextList(Item->ModuleInfo->CategoryRef)},
                     {"ident", Item->ModuleIdentNumber},
                     {"virtual_submodules", Virtual_Submodules_Json(Item->VirtualSubmoduleList.get())},
                     {"useable_submodules", Count_Of(Item->UseableSubmodules.get())}});
  }
  return Items;
}

// api and both lengths start at 0 and are overwritten only when the entry has a SubmoduleItem, so
// every entry carries the same keys. "records" counts the parameter records of the entry's
// RecordDataList, or 0 without one.
json Entry_Json(const TSubmoduleListEntry& Entry)
{
  const TRecordDataList* Records = Entry.RecordDataList();
  json Item = {{"id", Entry.ID()},
               {"kind", Entry.Is_Port() ? "port" : "submodule"},
               {"ident", Entry.SubmoduleIdentNumber()},
               {"api", 0},
               {"input_length", 0},
               {"output_length", 0},
               {"records", Records ? Records->ParameterRecordDataItemList.size() : 0}};
  if (const TSubmoduleItem* Submodule = Entry.SubmoduleItem.get()) {
    Item["api"] = Submodule->API;
    Item["input_length"] = Submodule->IOData->Get_Input();
    Item["output_length"] = Submodule->IOData->Get_Output();
  }
  return Item;
}

json Submodules_Json(const TGSDML& GSDML)
{
  json Items = json::array();
  const TSubmoduleList* List = GSDML.ProfileBody->ApplicationProcess->SubmoduleList.get();
  if (!List) return Items;
  for (const auto& Entry : List->SubmoduleList) Items.push_back(Entry_Json(*Entry));
  return Items;
}

// Items read into the lists of diagnosis texts, alarms, logbook entries, pictures and categories.
json Text_List_Counts(const TApplicationProcess& Process, json Document)
{
  const TChannelDiagList* Diagnosis = Process.ChannelDiagList.get();
  const TChannelProcessAlarmList* Alarms = Process.ChannelProcessAlarmList.get();
  // Each of the two alarm and diagnosis counts is the sum of the plain, system-defined and profile
  // lists. A missing parent list counts as 0, so all six keys are always numbers.
  Document["channel_diag_items"] = Diagnosis ? Diagnosis->ChannelDiagItemList.size() +
                                                   Diagnosis->SystemDefinedChannelDiagItemList.size() +
                                                   Diagnosis->ProfileChannelDiagItemList.size()
                                             : 0;
  Document["channel_process_alarm_items"] = Alarms ? Alarms->ChannelProcessAlarmItem.size() +
                                                         Alarms->SystemDefinedChannelProcessAlarmItem.size() +
                                                         Alarms->ProfileChannelProcessAlarmItem.size()
                                                   : 0;
  Document["unit_diag_types"] = Process.UnitDiagTypeList ? Process.UnitDiagTypeList->UnitDiagTypeList.size() : 0;
  Document["logbook_entries"] = Process.LogBookEntryList ? Process.LogBookEntryList->LogBookEntryList.size() : 0;
  Document["graphics"] = Process.GraphicsList ? Process.GraphicsList->GraphicsList.size() : 0;
  Document["categories"] = Process.CategoryList ? Process.CategoryList->CategoryList.size() : 0;
  // Document is taken by value, so the caller's const object is extended in a copy that is
  // returned.
  return Document;
}

// ordered_json keeps the keys in the order listed here, followed by the six counts that
// Text_List_Counts appends. The "error" value is empty whenever decoding succeeded, even if
// Failure_Reason had text.
json Document_Json(const std::filesystem::path& File, const TDecodeOutcome& Outcome, const TGSDML& GSDML)
{
  const TProfileBody& Body = *GSDML.ProfileBody;
  const json Document = {{"file", File.string()},
                         {"decoded", Outcome.Decoded},
                         {"error", Outcome.Decoded ? std::string() : Outcome.Error},
                         {"vendor_id", Body.DeviceIdentity->VendorID},
                         {"device_id", Body.DeviceIdentity->DeviceID},
                         {"vendor_name", Body.DeviceIdentity->VendorName},
                         {"main_family", Body.DeviceFunction->Family->MainFamily},
                         {"product_family", Body.DeviceFunction->Family->ProductFamily},
                         {"access_points", Access_Points_Json(GSDML)},
                         {"modules", Modules_Json(GSDML)},
                         {"submodules", Submodules_Json(GSDML)},
                         {"parameter_records", Count_Parameter_Records(GSDML)}};
  return Text_List_Counts(*Body.ApplicationProcess, Document);
}

// Upper-case hex with a 0x prefix; for example, 42 becomes "0x2A". The longest 32-bit value,
// 0xFFFFFFFF, needs 10 characters plus the terminator, so 16 bytes are enough.
std::string Hex(uint32_t Value)
{
  char Text[16];
  std::snprintf(Text, sizeof Text, "0x%X", Value);
  return Text;
}

// Reads back only keys that Document_Json sets. The module and submodule counts are the sizes of
// their arrays, and the Reason line appears only when decoding failed.
void Print_Summary(const json& Document, std::ostream& Out)
{
  Out << "File:              " << Document["file"].get<std::string>() << "\n";
  Out << "Decoded:           " << (Document["decoded"].get<bool>() ? "yes" : "no") << "\n";
  if (!Document["decoded"].get<bool>()) Out << "Reason:            " << Document["error"].get<std::string>() << "\n";
  Out << "Vendor:            " << Document["vendor_name"].get<std::string>() << " ("
      << Hex(Document["vendor_id"].get<uint32_t>()) << "), device " << Hex(Document["device_id"].get<uint32_t>())
      << "\n";
  Out << "Family:            " << Document["main_family"].get<std::string>() << " / "
      << Document["product_family"].get<std::string>() << "\n";
  Out << "Access points:     " << Document["access_points"].size() << "\n";
  // The interface and ports of each access point are in the JSON but not in this summary.
  for (const json& Item : Document["access_points"]) {
    Out << "  " << Item["id"].get<std::string>() << ": " << Item["name"].get<std::string>() << " ["
        << Item["category"].get<std::string>() << "], ident " << Hex(Item["module_ident_number"].get<uint32_t>())
        << ", slot " << Item["fixed_in_slots"].get<std::string>() << ", " << Item["virtual_submodules"].size()
        << " fixed submodules, " << Item["useable_modules"].get<size_t>() << " useable modules\n";
  }
  Out << "Modules:           " << Document["modules"].size() << "\n";
  Out << "Submodules:        " << Document["submodules"].size() << "\n";
  Out << "Parameter records: " << Document["parameter_records"].get<size_t>() << "\n";
  Out << "Diagnosis texts:   " << Document["channel_diag_items"].get<size_t>() << " channel, "
      << Document["unit_diag_types"].get<size_t>() << " unit; " << Document["channel_process_alarm_items"].get<size_t>()
      << " process alarms, " << Document["logbook_entries"].get<size_t>() << " logbook entries\n";
  Out << "Graphics:          " << Document["graphics"].get<size_t>() << ", categories "
      << Document["categories"].get<size_t>() << "\n";
}

} // namespace

int Run_Gsdml_Command(const TCliArgs& Args)
{
  std::string File;
  bool As_Json = false;
  // --json may come before or after FILE. A second positional argument clears File and stops the
  // loop, which leads to the usage message below.
  for (const std::string& Arg : Args) {
    if (Arg == "--json") {
      As_Json = true;
    } else if (File.empty()) {
      File = Arg;
    } else {
      File.clear();
      break;
    }
  }
  if (File.empty()) {
    std::cerr << "Usage: vorlix-cli gsdml FILE [--json]\n";
    return Exit_Usage;
  }
  TGSDML GSDML;
  // Decode fills GSDML in place, and Document_Json reads it whether or not decoding succeeded.
  const TDecodeOutcome Outcome = Decode(GSDML, File);
  const json Document = Document_Json(File, Outcome, GSDML);
  if (As_Json) {
    // Texts and file names of foreign files need not be valid UTF-8.
    std::cout << Document.dump(Json_Indent, ' ', false, json::error_handler_t::replace) << "\n";
  } else {
    Print_Summary(Document, std::cout);
  }
  // Loaded is checked first, so a file that never loaded gets its own message and Exit_Unreadable.
  // The decode message is only for files that loaded.
  if (!Outcome.Loaded) {
    std::cerr << "vorlix-cli gsdml: " << Outcome.Error << "\n";
    return Exit_Unreadable;
  }
  if (!Outcome.Decoded) {
    std::cerr << "vorlix-cli gsdml: " << File << " does not decode: " << Outcome.Error << "\n";
    return Exit_Failed;
  }
  return Exit_Ok;
}

// vorlix-cli device GSDML_FILE --dap NAME [--category CAT] [--json]
// Shows what the network editor would offer for one access point of a device description:
// the timing choices, every slot with its candidate modules and working subslots, and every
// module with its template subslots, down to the parameters of each record.
#include "cli/DeviceCommand.h"

#include <iostream>
#include <memory>
#include <string>

#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"
#include "network/DeviceJson.h"
#include "network/ProfinetDevice.h"

namespace {

constexpr int Json_Indent = 2;

const char* const Usage = "Usage: vorlix-cli device GSDML_FILE --dap NAME [--category CAT] [--json]\n";

// Has_Dap is kept apart from Dap because "--dap" followed by an empty argument still counts as
// given.
struct TDevice_Options {
  std::string File;
  std::string Dap;
  std::string Category;
  bool Json = false;
  bool Has_Dap = false;
};

// Options may come in any order around the single file argument, and a repeated --dap or
// --category keeps the last value. A value option in last place, or any unknown "--" option,
// fails. Example: "a.xml --json --dap X" gives File "a.xml", Dap "X", Json true, and the result
// true.
bool Parse_Options(const TCliArgs& Args, TDevice_Options& Options)
{
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string& Arg = Args[I];
    if (Arg == "--json") {
      Options.Json = true;
    } else if ((Arg == "--dap" || Arg == "--category") && I + 1 < Args.size()) {
      (Arg == "--dap" ? Options.Dap : Options.Category) = Args[++I];
      // Once set, Has_Dap stays true when a later --category arrives.
      Options.Has_Dap = Options.Has_Dap || Arg == "--dap";
    } else if (Arg.starts_with("--") || !Options.File.empty()) {
      return false;
    } else {
      Options.File = Arg;
    }
  }
  return !Options.File.empty() && Options.Has_Dap;
}

// Joins items that convert to std::string_view with ", " between them. {"1", "2", "4"} gives "1,
// 2, 4"; an empty vector gives "".
template <class TText> std::string Joined(const std::vector<TText>& Texts)
{
  std::string Text;
  for (const std::string_view Item : Texts) (Text += Text.empty() ? "" : ", ") += Item;
  return Text;
}

void Print_Subslots(std::ostream& Out, const std::vector<TPROFINET_Subslot>& Subslots, const std::string& Indent)
{
  for (const TPROFINET_Subslot& Subslot : Subslots) {
    // "(empty)" marks a subslot with no submodule selected. The bracketed list that follows holds
    // the names of its candidate submodules.
    Out << Indent << "subslot " << Subslot.SubslotNum << " \"" << Subslot.SubSlotName << "\""
        << (Subslot.Fixed ? " fixed" : "") << ": "
        << (Subslot.Selected_SubModule ? Subslot.Selected_SubModule->ID : std::string("(empty)"));
    if (!Subslot.SubModNameList.empty()) Out << " [" << Joined(Subslot.SubModNameList) << "]";
    Out << "\n";
    for (const TParametersGroup& Group : Subslot.ParametersList) {
      Out << Indent << "  record " << Group.Ind << " \"" << Group.GroupName << "\" length " << Group.Length << ", "
          << Group.Parameters_List.size() << " parameters\n";
    }
  }
}

void Print_Device(std::ostream& Out, const TPROFINET_Device& Device)
{
  Out << "name of station: " << Device.NameOfStation << "\n";
  Out << "access point slot: " << Device.FixedInSlots << "\n";
  Out << "min device interval: " << Device.MinDevInterval << "\n";
  Out << "update times [ms]: " << Joined(Device.UpdateTimeVal) << "\n";
  for (const auto& Slot : Device.SlotList) {
    Out << "slot " << Slot->SlotNum << (Slot->Fixed ? " fixed" : "") << ": "
        << (Slot->Selected_Module ? Slot->Selected_Module->ID : std::string("(empty)"));
    if (!Slot->ModNameList.empty()) Out << " [" << Joined(Slot->ModNameList) << "]";
    Out << "\n";
    Print_Subslots(Out, Slot->SubSlotList, "  ");
  }
  // After the slots, each candidate module is listed with the template subslots it would bring.
  for (const auto& Module : Device.Candidates->ModulesList) {
    Out << "module " << Module->ID << " \"" << Module->Name << "\" ident " << Module->ModuleIdentNumber << "\n";
    Print_Subslots(Out, Module->SubslotsList, "  ");
  }
}

} // namespace

int Run_Device_Command(const TCliArgs& Args)
{
  TDevice_Options Options;
  if (!Parse_Options(Args, Options)) {
    std::cerr << Usage;
    return Exit_Usage;
  }
  // Held by unique_ptr because ownership moves into Device at SetGSDML.
  auto Document = std::make_unique<TGSDML>();
  try {
    // A file can fail in two ways: Decode_GSDML returns false, possibly with a reason, or it
    // throws EGSDML_Load_Error. Both end in Exit_Failed.
    if (!Document->Decode_GSDML(Options.File)) {
      std::cerr << "vorlix-cli device: " << Options.File << " is not a readable GSDML file";
      if (!Document->Failure_Reason().empty()) std::cerr << ": " << Document->Failure_Reason();
      std::cerr << "\n";
      return Exit_Failed;
    }
  } catch (const EGSDML_Load_Error& Error) {
    std::cerr << "vorlix-cli device: " << Options.File << ": " << Error.what() << "\n";
    return Exit_Failed;
  }
  const TDeviceAccessPointList* AccessPoints = Document->ProfileBody->ApplicationProcess->DeviceAccessPointList.get();
  // The access point is looked up by its name and the optional category. A missing list and a name
  // that matches nothing both end in the same message.
  const TDeviceAccessPointItem* AccessPoint =
      AccessPoints ? AccessPoints->Get_DeviceAccessPointItem(Options.Dap, Options.Category, *Document) : nullptr;
  if (!AccessPoint) {
    std::cerr << "vorlix-cli device: no access point named \"" << Options.Dap << "\"";
    if (!Options.Category.empty()) std::cerr << " in category \"" << Options.Category << "\"";
    std::cerr << " in " << Options.File << "\n";
    return Exit_Failed;
  }
  // Must run before Document is moved into Device on the next lines, since Document is empty
  // afterwards.
  const std::string Category = Document->GetString_ExternalTextList(AccessPoint->ModuleInfo->CategoryRef);
  TPROFINET_Device Device;
  Device.DeviceName = Options.Dap;
  Device.DeviceCategoryRef = Options.Category;
  Device.SetGSDML(std::move(Document));
  Device.ReadInfoFromGSDML(".");
  if (Options.Json) {
    // Display texts of foreign files need not be valid UTF-8.
    std::cout << Device_Json(Device, Category).dump(Json_Indent, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
  } else {
    Print_Device(std::cout, Device);
  }
  // Exit_Ok whenever the access point was found, whatever the device holds.
  return Exit_Ok;
}

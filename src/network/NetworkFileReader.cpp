// Reading the network file back. Everything derivable is rebuilt from the configuration's
// GSDML copy; the stored choices are matched to the rebuilt device by position and by
// count at every level, so a changed description never lands values on the wrong field.
// A file the loader cannot trust (not well-formed, no "Network", a timing or mapping number
// that is missing or not whole) loads nothing, so a later save cannot overwrite it unnoticed.
#include <map>
#include <pugixml.hpp>

#include "base/ConfigurationFiles.h"
#include "base/XmlReading.h"
#include "gsdml/GSDML.h"
#include "gsdml/SharedDocuments.h"
#include "network/DeviceCandidates.h"
#include "network/NetworkFile.h"
#include "network/NetworkLimits.h"
#include "network/NetworkXmlNames.h"
#include "text/TextRoutines.h"

namespace {

// The device attributes that must be whole numbers before anything loads; Restore_Device reads the
// same four.
const char* const Device_Numbers[] = {Network_Xml::UpdateTime, Network_Xml::SendClock, Network_Xml::ReductionRadio,
                                      Network_Xml::AnswerTime};
// The subslot mapping attributes checked the same way; Restore_Subslot reads them.
const char* const Subslot_Numbers[] = {Network_Xml::StartAddIn, Network_Xml::QuantityIn, Network_Xml::StartAddOut,
                                       Network_Xml::QuantityOut};

std::vector<pugi::xml_node> Elements_Of(pugi::xml_node Parent)
{
  // Only element children count, so text and comments never shift the positions that choices are
  // matched by. A null Parent gives an empty list.
  std::vector<pugi::xml_node> Elements;
  for (pugi::xml_node Child : Parent.children()) {
    if (Child.type() == pugi::node_element) Elements.push_back(Child);
  }
  return Elements;
}

// A whole number in any form the program's number reader accepts.
bool Whole_Number(pugi::xml_node Element, const char* Name, int32_t& Value)
{
  const pugi::xml_attribute Attribute = Element.attribute(Name);
  // A missing attribute fails the check.
  if (!Attribute) return false;
  Value = Text_To_Int_Def(Attribute.value(), 0);
  // Parses twice with different defaults. A valid number gives the same result both times, while
  // text that fails gives the two defaults. "12" gives 12 and 12; "x" gives 0 and 1. On failure
  // Value keeps 0.
  return Value == Text_To_Int_Def(Attribute.value(), 1);
}

// 0 when the attribute is missing or not whole. Callers that ran Check_Numbers first get the
// stored value.
int32_t Number(pugi::xml_node Element, const char* Name)
{
  int32_t Value = 0;
  Whole_Number(Element, Name, Value);
  return Value;
}

std::string Text(pugi::xml_node Element, const char* Name)
{
  // A missing attribute reads as the empty string.
  return Element.attribute(Name).value();
}

std::string Number_Error(const std::string& Where, const char* Name)
{
  // Example: Where "\"Device\" 2" gives "\"Device\" 2: \"<Name>\" is missing or not a whole
  // number".
  return Where + ": \"" + Name + "\" is missing or not a whole number";
}

// The first number the loader cannot trust, named with where it is; empty when all are fine.
std::string Check_Numbers(pugi::xml_node Network)
{
  // Positions count from 1 and cover every element child of Network, whatever its tag. Only the
  // first bad number is reported.
  size_t Device_Position = 0;
  for (pugi::xml_node Device : Elements_Of(Network)) {
    const std::string Device_Where = "\"Device\" " + std::to_string(++Device_Position);
    int32_t Value = 0;
    for (const char* Name : Device_Numbers) {
      if (!Whole_Number(Device, Name, Value)) return Number_Error(Device_Where, Name);
    }
    size_t Slot_Position = 0;
    // A device without a slots element has no slots to check.
    for (pugi::xml_node Slot : Elements_Of(Device.child(Network_Xml::Slots))) {
      const std::string Slot_Where = "\"Slot\" " + std::to_string(++Slot_Position) + " of " + Device_Where;
      size_t Subslot_Position = 0;
      for (pugi::xml_node Subslot : Elements_Of(Slot.child(Network_Xml::Subslots))) {
        const std::string Where = "\"Subslot\" " + std::to_string(++Subslot_Position) + " of " + Slot_Where;
        for (const char* Name : Subslot_Numbers) {
          if (!Whole_Number(Subslot, Name, Value)) return Number_Error(Where, Name);
        }
      }
    }
  }
  return {};
}

// The decoded copy, or null with Reason saying why the device cannot be built from it.
std::shared_ptr<const TGSDML> Decode_Copy(const std::filesystem::path& Gsdml_Folder, const std::string& File_Name,
                                          std::string& Reason)
{
  // Used only in messages.
  const std::string Copy = std::string(Gsdml_Folder_Name) + "/" + File_Name;
  if (File_Name.empty()) {
    Reason = "no GSDML file is named";
    return nullptr;
  }
  // Only a name that stays inside the configuration's GSDML folder; dots within it are fine.
  if (!Is_Plain_File_Name(File_Name)) {
    Reason = "the GSDML file name \"" + File_Name + "\" has a folder part";
    return nullptr;
  }
  // The error_code overload makes a filesystem failure count as a missing copy instead of
  // throwing.
  std::error_code Error;
  if (!std::filesystem::is_regular_file(Gsdml_Folder / File_Name, Error)) {
    Reason = Copy + " is missing";
    return nullptr;
  }
  TShared_Decode Decoded = Shared_GSDML(Gsdml_Folder, File_Name);
  if (!Decoded.Document)
    Reason = Copy + (Decoded.Not_Xml ? " cannot be read: " : " cannot be decoded: ") + Decoded.Reason;
  // Null together with Reason whenever decoding failed.
  return std::move(Decoded.Document);
}

// Builds, ahead of the device, the candidates of the access point named Name_And_Category.
void Prepare_Candidates(const std::shared_ptr<const TGSDML>& Document,
                        const std::pair<std::string, std::string>& Name_And_Category)
{
  const TDeviceAccessPointList* List = Document->ProfileBody->ApplicationProcess->DeviceAccessPointList.get();
  // A missing list or an unknown access point gives no Point, and then nothing is prepared.
  const TDeviceAccessPointItem* Point =
      List ? List->Get_DeviceAccessPointItem(Name_And_Category.first, Name_And_Category.second, *Document) : nullptr;
  if (Point) Shared_Candidates(Document, *Point);
}

void Restore_Records(pugi::xml_node Subslot_Element, TPROFINET_Subslot& Subslot)
{
  const std::vector<pugi::xml_node> Groups = Elements_Of(Subslot_Element.child(Network_Xml::Parameters));
  // A different number of records leaves every parameter as built.
  if (Groups.size() != Subslot.ParametersList.size()) return;
  for (size_t R = 0; R < Groups.size(); ++R) {
    std::vector<TParam>& Params = Subslot.ParametersList[R].Parameters_List;
    const std::vector<pugi::xml_node> Param_Elements = Elements_Of(Groups[R]);
    // Only this record is skipped when its parameter count differs; the other records are still
    // restored.
    if (Param_Elements.size() != Params.size()) continue;
    for (size_t P = 0; P < Params.size(); ++P) {
      // Values and mnemonics are matched by position within the record, not by name.
      Params[P].Value = Text(Param_Elements[P], Network_Xml::Value);
      Params[P].Mnemonic = Text(Param_Elements[P], Network_Xml::Mnemonic);
    }
  }
}

void Restore_Subslot(pugi::xml_node Element, TPROFINET_Subslot& Subslot)
{
  const std::string Submodule_ID = Text(Element, Network_Xml::Submodule_ID);
  if (!Submodule_ID.empty()) {
    // Select_SubModule is called only when a candidate's ID matches; an empty or unknown ID leaves
    // the subslot as built.
    for (const TPROFINET_Submodule* Candidate : Subslot.SubmodulesList) {
      if (Candidate->ID == Submodule_ID) {
        Subslot.Select_SubModule(Candidate);
        break;
      }
    }
  }
  // The mapping, flags, mnemonic and parameters are restored only when the subslot ends up with a
  // submodule.
  if (!Subslot.Selected_SubModule) return;
  Subslot.StartAddIn = Number(Element, Network_Xml::StartAddIn);
  Subslot.QuantityIn = Number(Element, Network_Xml::QuantityIn);
  Subslot.StartAddOut = Number(Element, Network_Xml::StartAddOut);
  Subslot.QuantityOut = Number(Element, Network_Xml::QuantityOut);
  // A flag is set only when the attribute equals Mapping_Flag_Set exactly; anything else,
  // including a missing attribute, clears it.
  Subslot.Status = Text(Element, Network_Xml::Status) == Network_Xml::Mapping_Flag_Set;
  Subslot.Word_Pos = Text(Element, Network_Xml::Word_Pos) == Network_Xml::Mapping_Flag_Set;
  Subslot.Mnemonic = Text(Element, Network_Xml::Mnemonic);
  Restore_Records(Element, Subslot);
}

void Restore_Slot(pugi::xml_node Element, TPROFINET_Slot& Slot)
{
  const std::string Module_ID = Text(Element, Network_Xml::Module_ID);
  // An empty ID means the slot was stored empty, so its module is cleared.
  if (Module_ID.empty()) {
    Slot.Select_Module(nullptr);
    return;
  }
  for (const TPROFINET_Module* Candidate : Slot.ModulesList) {
    if (Candidate->ID == Module_ID) {
      Slot.Select_Module(Candidate);
      break;
    }
  }
  if (!Slot.Selected_Module) return;
  const std::vector<pugi::xml_node> Subslots = Elements_Of(Element.child(Network_Xml::Subslots));
  // Subslots are matched by position, and only when the counts agree; otherwise they stay as
  // built.
  if (Subslots.size() != Slot.SubSlotList.size()) return;
  for (size_t M = 0; M < Subslots.size(); ++M) Restore_Subslot(Subslots[M], Slot.SubSlotList[M]);
}

void Restore_Device(pugi::xml_node Element, TPROFINET_Device& Device)
{
  // Station settings and timing are always taken.
  Device.NameOfStation = Text(Element, Network_Xml::NameOfStation);
  Device.DeviceName = Text(Element, Network_Xml::DeviceName);
  Device.IPAddress = Text(Element, Network_Xml::IPAddress);
  Device.NewSessionSPI = Text(Element, Network_Xml::NewSessionSPI) == Network_Xml::Device_Flag_Set;
  Device.UpdateTime = Number(Element, Network_Xml::UpdateTime);
  Device.SendClock = Number(Element, Network_Xml::SendClock);
  Device.ReductionRadio = Number(Element, Network_Xml::ReductionRadio);
  Device.AnswerTime = Number(Element, Network_Xml::AnswerTime);
  const pugi::xml_node Slots_Element = Element.child(Network_Xml::Slots);
  if (!Slots_Element) return;
  const std::vector<pugi::xml_node> Slots = Elements_Of(Slots_Element);
  // The slots are restored only when the element exists and the slot counts agree.
  if (Slots.size() != Device.SlotList.size()) return;
  for (size_t K = 0; K < Slots.size(); ++K) Restore_Slot(Slots[K], *Device.SlotList[K]);
}

} // namespace

void Restore_Device_File_Text(std::string_view Text, TPROFINET_Device& Device)
{
  pugi::xml_document Document;
  // Text that does not parse leaves Device unchanged.
  if (!Document.load_buffer(Text.data(), Text.size())) return;
  Restore_Device(Document.child(Network_Xml::Device), Device);
}

TNetwork_Load_Result Load_PROFINET_Network_Project(const std::filesystem::path& Project_Folder,
                                                   TDevice_List& List_PROFINET_Device,
                                                   std::string_view Decimal_Separator)
{
  TNetwork_Load_Result Result;
  const std::filesystem::path File = Project_Folder / Network_File_Name;
  std::error_code Error;
  // A missing file, or one that cannot be checked, gives an empty result that is Ok and appends
  // nothing.
  if (!std::filesystem::exists(File, Error)) return Result;

  pugi::xml_document Document;
  const pugi::xml_parse_result Parsed = Load_Xml_File(Document, File);
  if (!Parsed) {
    Result.Error =
        std::string(Network_File_Name) + " is not well-formed XML (" + Xml_Load_Error_Text(File, Parsed) + ")";
    return Result;
  }
  const pugi::xml_node Network = Document.child(Network_Xml::Root).child(Network_Xml::Network);
  if (!Network) {
    Result.Error = std::string(Network_File_Name) + " has no \"Network\" element";
    return Result;
  }
  // Checked before any device is built, so a bad number loads no device at all.
  Result.Error = Check_Numbers(Network);
  if (!Result.Ok()) return Result;

  const std::filesystem::path Gsdml_Folder = Project_Folder / Gsdml_Folder_Name;
  // The copies the devices name are decoded side by side first, each with the candidates of
  // the access points its devices use; the devices are then built in file order from them.
  std::vector<std::string> Copies;
  // A multimap because several devices can share one copy while naming different access points.
  std::multimap<std::string, std::pair<std::string, std::string>> Access_Points;
  for (pugi::xml_node Element : Elements_Of(Network)) {
    // Collects no more names than the devices that will be built.
    if (Copies.size() == Max_Network_Devices) break;
    const std::string File_Name = Text(Element, Network_Xml::GSDML_FileName);
    // Names with a folder part are not decoded here; Decode_Copy reports them in the build loop.
    if (!Is_Plain_File_Name(File_Name)) continue;
    Copies.push_back(File_Name);
    Access_Points.emplace(
        File_Name, std::pair(Text(Element, Network_Xml::DeviceName), Text(Element, Network_Xml::DeviceCategoryRef)));
  }
  Decode_Shared_GSDML(Gsdml_Folder, Copies,
                      [&](const std::string& File_Name, const std::shared_ptr<const TGSDML>& Document) {
                        // An undecodable copy prepares nothing here; the build loop reports it
                        // through Decode_Copy.
                        if (!Document) return;
                        const auto [First, Last] = Access_Points.equal_range(File_Name);
                        for (auto It = First; It != Last; ++It) Prepare_Candidates(Document, It->second);
                      });
  size_t Position = 0;
  for (pugi::xml_node Element : Elements_Of(Network)) {
    // Devices after the ones the converter serves are reported, not built: a file holding
    // thousands of them would otherwise take minutes and gigabytes to open.
    if (++Position > Max_Network_Devices) {
      Result.Left_Out.push_back({Text(Element, Network_Xml::NameOfStation), Text(Element, Network_Xml::DeviceName),
                                 Text(Element, Network_Xml::GSDML_FileName),
                                 "the converter serves at most " + std::to_string(Max_Network_Devices) + " devices"});
      continue;
    }
    const std::string File_Name = Text(Element, Network_Xml::GSDML_FileName);
    std::string Reason;
    // On failure the device is reported with the reason and skipped, and later devices are still
    // built.
    std::shared_ptr<const TGSDML> Document_Copy = Decode_Copy(Gsdml_Folder, File_Name, Reason);
    if (!Document_Copy) {
      Result.Left_Out.push_back(
          {Text(Element, Network_Xml::NameOfStation), Text(Element, Network_Xml::DeviceName), File_Name, Reason});
      continue;
    }
    auto Device = std::make_unique<TPROFINET_Device>();
    // Name and category are set before ReadInfoFromGSDML builds the device. Restore_Device then
    // lays the stored choices over that build, since it matches them against the built slots.
    Device->DeviceName = Text(Element, Network_Xml::DeviceName);
    Device->DeviceCategoryRef = Text(Element, Network_Xml::DeviceCategoryRef);
    Device->SetGSDML(std::move(Document_Copy));
    Device->ReadInfoFromGSDML(Decimal_Separator);
    Restore_Device(Element, *Device);
    // Appended: devices already in the list are kept.
    List_PROFINET_Device.push_back(std::move(Device));
  }
  return Result;
}

/*
 * Turns a built device into JSON by walking slots, their subslots, each subslot's records and each
 * record's parameters. Slots and subslots name their candidate and selected modules and submodules
 * only by ID. The full module entries are listed once, from the device's shared candidates, with
 * their template subslots written the same way as working ones.
 */
#include "network/DeviceJson.h"

#include "network/ProfinetDevice.h"

using nlohmann::json;

namespace {

// Works on any range of pointers to objects with an ID, so one module offered by many slots is
// written once under "modules" and elsewhere only by ID.
json Ids_Of(const auto& References)
{
  json Ids = json::array();
  for (const auto* Object : References) Ids.push_back(Object->ID);
  return Ids;
}

json Record_Json(const TParametersGroup& Group)
{
  json Params = json::array();
  for (const TParam& Param : Group.Parameters_List) {
    json Discrete = json::array();
    // Each discrete item keeps its value together with the text shown for it.
    for (const TDiscreteItem& Item : Param.DiscreteList) Discrete.push_back({Item.Value, Item.Text});
    Params.push_back({{"name", Param.Name},
                      {"type", Param.DataType},
                      {"byte_offset", Param.ByteOffset},
                      {"bit_offset", Param.BitOffset},
                      {"bit_length", Param.BitLength},
                      {"length", Param.Length},
                      {"default", Param.DefaultValue},
                      {"allowed", Param.AllowedValues},
                      {"discrete", Discrete}});
  }
  // The record's Ind becomes "index"; its parameters follow in Parameters_List order.
  return {{"name", Group.GroupName},
          {"index", Group.Ind},
          {"length", Group.Length},
          {"const", Group.DataConst},
          {"const_offset", Group.DataByteOffset},
          {"params", Params}};
}

json Subslot_Json(const TPROFINET_Subslot& Subslot)
{
  json Records = json::array();
  for (const TParametersGroup& Group : Subslot.ParametersList) Records.push_back(Record_Json(Group));
  // A subslot with no submodule chosen writes null for selected_submodule rather than leaving the
  // key out.
  return {{"subslot", Subslot.SubslotNum},
          {"name", Subslot.SubSlotName},
          {"fixed", Subslot.Fixed},
          {"selected_submodule", Subslot.Selected_SubModule ? json(Subslot.Selected_SubModule->ID) : json(nullptr)},
          {"candidates", Ids_Of(Subslot.SubmodulesList)},
          {"submodule_names", Subslot.SubModNameList},
          {"records", Records}};
}

json Subslots_Json(const std::vector<TPROFINET_Subslot>& Subslots)
{
  json List = json::array();
  for (const TPROFINET_Subslot& Subslot : Subslots) List.push_back(Subslot_Json(Subslot));
  return List;
}

} // namespace

json Device_Json(const TPROFINET_Device& Device, const std::string& Category)
{
  json Slots = json::array();
  for (const auto& Slot : Device.SlotList) {
    // Slots follow SlotList order, which after a build puts the access point slot first, then
    // physical slots, then slots that placement rules added.
    Slots.push_back({{"slot", Slot->SlotNum},
                     {"fixed", Slot->Fixed},
                     {"selected_module", Slot->Selected_Module ? json(Slot->Selected_Module->ID) : json(nullptr)},
                     {"candidates", Ids_Of(Slot->ModulesList)},
                     {"module_names", Slot->ModNameList},
                     {"subslots", Subslots_Json(Slot->SubSlotList)}});
  }
  json Modules = json::array();
  // Only ModulesList is listed: the access point module is not one of them, so the access point
  // slot's selected_module ID has no entry here.
  for (const auto& Module : Device.Candidates->ModulesList) {
    Modules.push_back({{"id", Module->ID},
                       {"name", Module->Name},
                       {"info", Module->Info},
                       {"ident", Module->ModuleIdentNumber},
                       {"template_subslots", Subslots_Json(Module->SubslotsList)}});
  }
  // update_times are texts already formatted at build time with the decimal separator passed then.
  return {{"name_of_station", Device.NameOfStation},
          {"category", Category},
          {"fixed_in_slots", Device.FixedInSlots},
          {"min_device_interval", Device.MinDevInterval},
          {"send_clocks", Device.Values_SendClock},
          {"reduction_ratios", Device.Values_ReductionRadio},
          {"update_times", Device.UpdateTimeVal},
          {"slots", Slots},
          {"modules", Modules}};
}

// Every change the network editor makes to its device list, each one a named step that undo
// takes back and redo does again. The editor calls these instead of changing the devices
// itself, so every change it shows can be undone, and the steps are the same with or without
// a window. A step that leaves the network file as it was is no step.
//
// Undo restores the network exactly as the step found it: the devices in their order with
// their station settings, timing and slot choices. Devices a step took out of the list are
// kept here while a redo or undo may bring them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "network/DeviceEditing.h"
#include "network/EditHistory.h"
#include "network/NetworkFile.h"
#include "network/SlotChoices.h"
#include "params/ParGenSet.h"

class TNetwork_Edits {
public:
  explicit TNetwork_Edits(TDevice_List& Devices);
  ~TNetwork_Edits();
  TNetwork_Edits(const TNetwork_Edits&) = delete;
  TNetwork_Edits& operator=(const TNetwork_Edits&) = delete;

  // The list as it stands (just loaded) is the start and the clean point; no steps.
  void Start();

  // Appends Device; its position.
  size_t Add_Device(std::unique_ptr<TPROFINET_Device> Device);
  void Delete_Device(size_t Index);
  // Appends a copy of device Index (DeviceDuplicate.h); its position, or -1 when the network
  // is full or the device's GSDML copy no longer decodes.
  int Duplicate_Device(size_t Index, const TParGen_Set& Converter, std::string_view Decimal_Separator);
  // The caller has checked the text (DeviceEditing.h).
  void Set_Name_Of_Station(size_t Index, const std::string& Name);
  void Set_IP_Address(size_t Index, const std::string& Address);
  void Set_New_Session(size_t Index, bool On);
  TUpdate_Time_Change Change_Update_Time(size_t Index, int32_t Position, long double& Answer_Ms);
  bool Change_Answer_Time(size_t Index, int32_t Position, long double& Answer_Ms);
  // The module editor's accepted working slots (WorkingSlots.h).
  void Take_Modules(size_t Index, const TSlot_List& Working);
  // A device rebuilt from a newer description takes the place of device Index. The old
  // description's copy is replaced on saving, so no step may bring the old device back: the
  // steps start again from here, and the network no longer matches what is saved.
  void Replace_Device(size_t Index, std::unique_ptr<TPROFINET_Device> Device);

  bool Can_Undo() const { return History.Can_Undo(); }
  bool Can_Redo() const { return History.Can_Redo(); }
  std::string Undo_Name() const { return History.Undo_Name(); }
  std::string Redo_Name() const { return History.Redo_Name(); }
  void Undo();
  void Redo();
  // True when the network stands as it was opened (or last saved).
  bool Is_Clean() const { return History.Is_Clean(Network_File_Text(Devices)); }

private:
  struct TDevice_State {
    TPROFINET_Device* Device = nullptr;
    std::string NameOfStation;
    std::string IPAddress;
    bool NewSessionSPI = false;
    int32_t UpdateTime = 0;
    int32_t AnswerTime = 0;
    int32_t SendClock = 0;
    int32_t ReductionRadio = 0;
    TSlot_Choices Slots;
  };
  using TNetwork_State = std::vector<TDevice_State>;

  TNetwork_State State_Now() const;
  void Restore(const TNetwork_State& State);
  // Records the list as it now stands as the step named by text Text for device Index.
  void Record(int Text, size_t Index);

  TDevice_List& Devices;
  // Devices out of the list that a step refers to.
  TDevice_List Kept;
  TEdit_History<TNetwork_State> History;
};

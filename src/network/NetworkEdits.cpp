/*
 * Keeps every change to the referenced device list undoable. Each setter changes one device, then
 * Record pushes a snapshot from State_Now together with the network file text. Undo and Redo hand
 * a snapshot to Restore, which rebuilds the list in the snapshot's order, identifying devices by
 * address. A device a step removes goes to Kept instead of being destroyed, so the addresses held
 * by snapshots still name living devices. Start and Replace_Device restart the history and empty
 * Kept together.
 */
#include "network/NetworkEdits.h"

#include <algorithm>

#include "network/DeviceDuplicate.h"
#include "network/NetworkLimits.h"
#include "network/StepNames.h"
#include "text/ProjectTexts.h"

TNetwork_Edits::TNetwork_Edits(TDevice_List& Devices) : Devices(Devices) {}

TNetwork_Edits::~TNetwork_Edits() = default;

void TNetwork_Edits::Start()
{
  // The history starts over here, so nothing earlier can ask for the kept devices.
  Kept.clear();
  History.Start(State_Now(), Network_File_Text(Devices));
}

TNetwork_Edits::TNetwork_State TNetwork_Edits::State_Now() const
{
  TNetwork_State State;
  State.reserve(Devices.size());
  for (const auto& Device : Devices) {
    // One entry per device in list order, identified by its address; the slots are kept as their
    // choices only.
    State.push_back({Device.get(), Device->NameOfStation, Device->IPAddress, Device->NewSessionSPI, Device->UpdateTime,
                     Device->AnswerTime, Device->SendClock, Device->ReductionRadio, Slot_Choices_Of(Device->SlotList)});
  }
  return State;
}

void TNetwork_Edits::Restore(const TNetwork_State& State)
{
  // Every device is parked in Kept first, so each one the snapshot names can be found there
  // whatever its position now.
  for (auto& Device : Devices) Kept.push_back(std::move(Device));
  Devices.clear();
  for (const TDevice_State& Entry : State) {
    // Example: the list is A, B and the snapshot says B, A. The loop finds B first and then A,
    // giving the list B, A.
    const auto Owned = std::ranges::find_if(Kept, [&](const auto& Device) { return Device.get() == Entry.Device; });
    // Devices the snapshot does not name stay in Kept. After undoing an add, the added device
    // waits there for the redo.
    if (Owned == Kept.end()) continue;
    TPROFINET_Device& Device = **Owned;
    Device.NameOfStation = Entry.NameOfStation;
    Device.IPAddress = Entry.IPAddress;
    Device.NewSessionSPI = Entry.NewSessionSPI;
    Device.UpdateTime = Entry.UpdateTime;
    Device.AnswerTime = Entry.AnswerTime;
    Device.SendClock = Entry.SendClock;
    Device.ReductionRadio = Entry.ReductionRadio;
    Restore_Slot_Choices(Device.SlotList, Entry.Slots);
    Devices.push_back(std::move(*Owned));
    // The moved-from, now empty pointer is erased so that later searches do not see it.
    Kept.erase(Owned);
  }
}

void TNetwork_Edits::Record(int Text, size_t Index)
{
  // The device index becomes the step name's argument.
  History.Push(Step_Name(Text, {std::to_string(Index)}), State_Now(), Network_File_Text(Devices));
}

size_t TNetwork_Edits::Add_Device(std::unique_ptr<TPROFINET_Device> Device)
{
  Devices.push_back(std::move(Device));
  const size_t Index = Devices.size() - 1;
  Record(Text_Step_Add_Device, Index);
  return Index;
}

void TNetwork_Edits::Delete_Device(size_t Index)
{
  if (Index >= Devices.size()) return;
  // Parked rather than destroyed, because earlier snapshots still name it.
  Kept.push_back(std::move(Devices[Index]));
  Devices.erase(Devices.begin() + static_cast<std::ptrdiff_t>(Index));
  Record(Text_Step_Delete_Device, Index);
}

int TNetwork_Edits::Duplicate_Device(size_t Index, const TParGen_Set& Converter, std::string_view Decimal_Separator)
{
  // Refused when the index is out of range or the list already holds Max_Network_Devices.
  if (Index >= Devices.size() || Devices.size() >= Max_Network_Devices) return -1;
  // Calls the free function of DeviceDuplicate.h, not this member.
  std::unique_ptr<TPROFINET_Device> Copy = ::Duplicate_Device(*Devices[Index], Converter, Devices, Decimal_Separator);
  if (!Copy) return -1;
  Devices.push_back(std::move(Copy));
  // The step is named after the source device, not the copy.
  Record(Text_Step_Duplicate_Device, Index);
  return static_cast<int>(Devices.size() - 1);
}

void TNetwork_Edits::Set_Name_Of_Station(size_t Index, const std::string& Name)
{
  if (Index >= Devices.size()) return;
  Devices[Index]->NameOfStation = Name;
  Record(Text_Step_Name_Of_Station, Index);
}

void TNetwork_Edits::Set_IP_Address(size_t Index, const std::string& Address)
{
  if (Index >= Devices.size()) return;
  Devices[Index]->IPAddress = Address;
  Record(Text_Step_IP_Address, Index);
}

void TNetwork_Edits::Set_New_Session(size_t Index, bool On)
{
  if (Index >= Devices.size()) return;
  Devices[Index]->NewSessionSPI = On;
  Record(Text_Step_New_Session, Index);
}

TUpdate_Time_Change TNetwork_Edits::Change_Update_Time(size_t Index, int32_t Position, long double& Answer_Ms)
{
  // Cleared first, so an out-of-range index leaves 0 and records no step.
  Answer_Ms = 0;
  if (Index >= Devices.size()) return TUpdate_Time_Change::Below_Minimum;
  const TUpdate_Time_Change Change = ::Change_Update_Time(*Devices[Index], Position, Answer_Ms);
  // Recorded whatever Change reports.
  Record(Text_Step_Update_Time, Index);
  return Change;
}

bool TNetwork_Edits::Change_Answer_Time(size_t Index, int32_t Position, long double& Answer_Ms)
{
  Answer_Ms = 0;
  if (Index >= Devices.size()) return false;
  const bool Accepted = ::Change_Answer_Time(*Devices[Index], Position, Answer_Ms);
  Record(Text_Step_Answer_Time, Index);
  return Accepted;
}

void TNetwork_Edits::Take_Modules(size_t Index, const TSlot_List& Working)
{
  if (Index >= Devices.size()) return;
  Devices[Index]->Take_Working_Slots(Working);
  Record(Text_Step_Modules, Index);
}

void TNetwork_Edits::Replace_Device(size_t Index, std::unique_ptr<TPROFINET_Device> Device)
{
  if (Index >= Devices.size()) return;
  // Assigning to the owning pointer destroys the old device.
  Devices[Index] = std::move(Device);
  // Kept is emptied and the history restarted, so no snapshot can still reach the old device.
  Kept.clear();
  History.Start(State_Now(), Network_File_Text(Devices));
  History.Lose_Clean();
}

void TNetwork_Edits::Undo()
{
  // Does nothing at the oldest step.
  if (Can_Undo()) Restore(History.Undo());
}

void TNetwork_Edits::Redo()
{
  if (Can_Redo()) Restore(History.Redo());
}

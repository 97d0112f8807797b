// Rebuilding a configured device from a newer revision of its description while keeping
// what the engineer chose: name of station, address, timing while the new revision still
// offers it, and every module, submodule, parameter value and mnemonic whose identifier
// still exists where it was. What cannot be kept is reported, never dropped silently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "network/DescriptionDrift.h"
#include "network/ProfinetDevice.h"

class TGSDML;

enum class TRefresh_Change_Kind {
  Update_Time_Not_Offered, // Name: the old update time; Detail: the one taken
  Answer_Time_Refused,     // Name: the old factor; Detail: the one taken
  Module_Gone,             // the slot is left empty
  Submodule_Gone,          // the subslot is left empty
  Parameter_Changed,       // Detail: the changed aspects, already worded
  Value_Does_Not_Fit,      // Detail: the value, kept as typed
  Module_Offered,
};

struct TRefresh_Change {
  TRefresh_Change_Kind Kind;
  int32_t SlotNum = 0;
  int32_t SubslotNum = 0;
  std::string Name; // module, submodule or parameter display name, or the timing value
  std::string Detail;
};

struct TRefresh_Result {
  std::unique_ptr<TPROFINET_Device> Device; // null when the description lacks the access point
  std::vector<TRefresh_Change> Changes;
};

// Decodes a description file; null when it cannot be read or decoded.
std::unique_ptr<TGSDML> Decode_Description(const std::filesystem::path& File);

// The device Old becomes when built from Document, with the changes a user must hear of.
// Change details are worded with the text table Texts.
TRefresh_Result Refresh_Device(const TPROFINET_Device& Old, std::unique_ptr<TGSDML> Document,
                               const std::vector<std::string>& Texts, std::string_view Decimal_Separator = ".");

// The mark of a device whose description changed: "The catalog holds a newer description: "
// and the catalog file's name.
std::string Drift_Mark_Text(const TDescription_Drift& Drift, const std::vector<std::string>& Texts);

// One line per change, worded with the text table Texts.
std::vector<std::string> Refresh_Report_Lines(const std::vector<TRefresh_Change>& Changes,
                                              const std::vector<std::string>& Texts);

// The whole report for the user: which device is refreshed from which file, one line per
// change, and that everything else is kept.
std::string Refresh_Report_Text(const TPROFINET_Device& Old, const TDescription_Drift& Drift,
                                const std::vector<TRefresh_Change>& Changes, const std::vector<std::string>& Texts);

// When the catalog's file may be copied into the configuration's GSDML folder: at once while
// no file of its name is there, only when the network is saved while a different file of
// that name is there (the saved network may still use it), never when the same file is.
enum class TCopy_Moment { Not_Needed, Now, At_Save };
TCopy_Moment Copy_Moment(const std::filesystem::path& Catalog_File, const std::filesystem::path& Project_Folder);

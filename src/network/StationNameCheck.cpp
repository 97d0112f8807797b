/*
 * Checks names of station against the naming rules and finds names and addresses shared between
 * stations. Name_Of_Station_Problems splits a name into labels once and runs each rule over them.
 * Station_Problems first builds comparison keys for all names and addresses, then gives each
 * station its name's own problems followed by the shared-value problems. Station_Problem_Text maps
 * each problem to its text-table index.
 */
#include "network/StationNameCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/TextRoutines.h"

namespace {

constexpr std::string_view Port_Prefix = "port-";
constexpr size_t Port_Digits = 3;
constexpr size_t Port_Extension_Digits = 5;
constexpr size_t Address_Parts = 4;
constexpr size_t Max_Address_Part_Digits = 3;

// Text-table indexes of the warnings.
constexpr int Txt_Same_Name = 2673;
constexpr int Txt_Same_Address = 2674;
constexpr int Txt_Name_Characters = 2675;
constexpr int Txt_Name_Label_Length = 2676;
constexpr int Txt_Name_Hyphen = 2677;
constexpr int Txt_Name_Port_Form = 2678;
constexpr int Txt_Name_Address_Form = 2679;

bool Is_Digit(char C)
{
  return C >= '0' && C <= '9';
}

bool Allowed_Character(char C)
{
  return (C >= 'a' && C <= 'z') || Is_Digit(C) || C == '-' || C == '.';
}

// Counts are inclusive; with a Min_Count of 1 or more, an empty text fails.
bool All_Digits(std::string_view Text, size_t Min_Count, size_t Max_Count)
{
  return Text.size() >= Min_Count && Text.size() <= Max_Count && std::ranges::all_of(Text, Is_Digit);
}

// There is always at least one label: "" gives one empty label, "a..b" gives "a", "" and "b", and
// a trailing dot gives an empty last label.
std::vector<std::string_view> Labels_Of(std::string_view Name)
{
  std::vector<std::string_view> Labels;
  size_t Start = 0;
  while (true) {
    const size_t Dot = Name.find('.', Start);
    Labels.push_back(Name.substr(Start, Dot == std::string_view::npos ? std::string_view::npos : Dot - Start));
    if (Dot == std::string_view::npos) return Labels;
    Start = Dot + 1;
  }
}

// "port-xyz" or "port-xyz-abcde", every letter after "port-" a digit.
bool Port_Form(std::string_view Label)
{
  if (!Label.starts_with(Port_Prefix)) return false;
  const std::string_view Rest = Label.substr(Port_Prefix.size());
  // "port-001" matches here; "port-001-00002" has nine characters after the prefix and matches
  // below; "port-1" matches neither.
  if (All_Digits(Rest, Port_Digits, Port_Digits)) return true;
  return Rest.size() == Port_Digits + 1 + Port_Extension_Digits && Rest[Port_Digits] == '-' &&
         All_Digits(Rest.substr(0, Port_Digits), Port_Digits, Port_Digits) &&
         All_Digits(Rest.substr(Port_Digits + 1), Port_Extension_Digits, Port_Extension_Digits);
}

bool Address_Form(const std::vector<std::string_view>& Labels)
{
  return Labels.size() == Address_Parts && std::ranges::all_of(Labels, [](std::string_view Label) {
           return All_Digits(Label, 1, Max_Address_Part_Digits);
         });
}

// The address as one number when the text is a valid address, else the text itself.
std::string Address_Key(const std::string& Text)
{
  std::array<uint8_t, 4> Bytes{};
  // An empty text stays empty, so Shared never reports it as a duplicate.
  if (Text.empty() || IP_Text_To_Bytes(Text, Bytes)) return Text;
  // The leading zero character keeps converted keys apart from texts kept as typed.
  return std::string(1, '\0') + std::string(Bytes.begin(), Bytes.end());
}

bool Shared(const std::vector<std::string>& Keys, size_t Position)
{
  // Stations without a name or address never count as sharing one.
  if (Keys[Position].empty()) return false;
  // The count includes the station itself, so more than one means another station has it; with
  // three stations named "plc", each of them gets Same_Name.
  return std::ranges::count(Keys, Keys[Position]) > 1;
}

} // namespace

std::vector<TStation_Problem> Name_Of_Station_Problems(std::string_view Name)
{
  std::vector<TStation_Problem> Problems;
  // Labels is never empty, so Labels.front() below is always valid.
  const std::vector<std::string_view> Labels = Labels_Of(Name);
  if (!std::ranges::all_of(Name, Allowed_Character)) Problems.push_back(TStation_Problem::Name_Characters);
  if (std::ranges::any_of(Labels, [](std::string_view L) { return L.empty() || L.size() > Max_Name_Label_Length; }))
    Problems.push_back(TStation_Problem::Name_Label_Length);
  if (std::ranges::any_of(Labels, [](std::string_view L) { return L.starts_with('-') || L.ends_with('-'); }))
    Problems.push_back(TStation_Problem::Name_Hyphen);
  if (Port_Form(Labels.front())) Problems.push_back(TStation_Problem::Name_Port_Form);
  if (Address_Form(Labels)) Problems.push_back(TStation_Problem::Name_Address_Form);
  return Problems;
}

std::vector<std::vector<TStation_Problem>> Station_Problems(const std::vector<TStation>& Stations)
{
  std::vector<std::string> Names;
  std::vector<std::string> Addresses;
  for (const TStation& Station : Stations) {
    // Names are compared exactly as typed, so "PLC" and "plc" differ; addresses are compared
    // through Address_Key.
    Names.push_back(Station.NameOfStation);
    Addresses.push_back(Address_Key(Station.IPAddress));
  }
  std::vector<std::vector<TStation_Problem>> Problems;
  for (size_t K = 0; K < Stations.size(); ++K) {
    Problems.push_back(Name_Of_Station_Problems(Stations[K].NameOfStation));
    if (Shared(Names, K)) Problems.back().push_back(TStation_Problem::Same_Name);
    if (Shared(Addresses, K)) Problems.back().push_back(TStation_Problem::Same_Address);
  }
  return Problems;
}

int Station_Problem_Text(TStation_Problem Problem)
{
  switch (Problem) {
  case TStation_Problem::Same_Name: return Txt_Same_Name;
  case TStation_Problem::Same_Address: return Txt_Same_Address;
  case TStation_Problem::Name_Characters: return Txt_Name_Characters;
  case TStation_Problem::Name_Label_Length: return Txt_Name_Label_Length;
  case TStation_Problem::Name_Hyphen: return Txt_Name_Hyphen;
  case TStation_Problem::Name_Port_Form: return Txt_Name_Port_Form;
  case TStation_Problem::Name_Address_Form: return Txt_Name_Address_Form;
  }
  // Reached only by a value outside the listed enumerators.
  return Txt_Name_Characters;
}

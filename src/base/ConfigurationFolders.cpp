/*
 * Checks and makes configuration folders, and finds them by name. Names are compared after
 * decoding to code points and folding to lower case, so the search for an existing configuration
 * matches what a case-blind file system would see. Create_Configuration runs the name checks and
 * that search before it touches the disk.
 */
#include "base/ConfigurationFolders.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view Refused_Characters = "/\\<>:\"|?*";
constexpr unsigned char Last_Control = 0x1F;
constexpr unsigned char Delete_Character = 0x7F;

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string Code_Points(std::string_view Text)
{
  std::u32string Result;
  size_t I = 0;
  while (I < Text.size()) {
    const auto Lead = static_cast<unsigned char>(Text[I]);
    // The length comes from the lead byte's high bits and is 0 for a byte that starts no sequence;
    // for "é", C3 A9, 0xC3 >> 5 is 6, so two bytes, and the point becomes (0x03 << 6) | 0x29 =
    // 0xE9.
    const int Length = Lead < 0x80 ? 1 : (Lead >> 5) == 0x6 ? 2 : (Lead >> 4) == 0xE ? 3 : (Lead >> 3) == 0x1E ? 4 : 0;
    bool Valid = Length > 0 && I + static_cast<size_t>(Length) <= Text.size();
    char32_t Point = Length == 1 ? Lead : Length == 2 ? (Lead & 0x1F) : Length == 3 ? (Lead & 0x0F) : (Lead & 0x07);
    for (int K = 1; Valid && K < Length; ++K) {
      const auto Next = static_cast<unsigned char>(Text[I + static_cast<size_t>(K)]);
      Valid = (Next & 0xC0) == 0x80;
      Point = (Point << 6) | (Next & 0x3F);
    }
    // A cut or broken sequence yields only its lead byte, and decoding resumes at the next byte; a
    // stray 0x85 thus becomes U+0085, a C1 control, and a name holding it is refused.
    if (!Valid) {
      Result += Lead;
      ++I;
      continue;
    }
    Result += Point;
    I += static_cast<size_t>(Length);
  }
  return Result;
}

// Lower case by the Unicode tables of the C library, independent of the user's locale.
std::u32string Folded(std::string_view Text)
{
  // Made once. When the C.UTF-8 locale is missing, only ASCII letters are folded, so "Ä" and "ä"
  // then count as different names.
  static const locale_t Unicode_Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  std::u32string Points = Code_Points(Text);
  for (char32_t& Point : Points) {
    if (Unicode_Locale)
      Point = static_cast<char32_t>(towlower_l(static_cast<wint_t>(Point), Unicode_Locale));
    else if (Point >= U'A' && Point <= U'Z')
      Point += U'a' - U'A';
  }
  return Points;
}

// Names Windows keeps for devices, with or without an extension, in any letter case: a
// folder of such a name cannot be made or copied there.
bool Is_Reserved_Device_Name(std::string_view Name)
{
  static constexpr std::string_view Device_Names[] = {"CON", "PRN", "AUX", "NUL"};
  static constexpr std::string_view Numbered_Device_Names[] = {"COM", "LPT"};
  // Only the part before the first dot counts: "com3.txt" gives "COM3", which matches, while
  // "COM0" and "COM10" fail the digit or length test below.
  std::string_view Base = Name.substr(0, Name.find('.'));
  // Windows also drops blanks at the end of the part before the extension ("CON .txt").
  Base = Base.substr(0, Base.find_last_not_of(' ') + 1);
  std::string Upper(Base);
  for (char& C : Upper)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  for (std::string_view Device : Device_Names)
    if (Upper == Device) return true;
  constexpr size_t Numbered_Length = 4;
  if (Upper.size() != Numbered_Length || Upper.back() < '1' || Upper.back() > '9') return false;
  for (std::string_view Device : Numbered_Device_Names)
    if (Upper.starts_with(Device)) return true;
  return false;
}

bool Is_Control_Character(char32_t Point)
{
  constexpr char32_t First_C1 = 0x80;
  constexpr char32_t Last_C1 = 0x9F;
  return Point <= Last_Control || Point == Delete_Character || (Point >= First_C1 && Point <= Last_C1);
}

} // namespace

// An empty name passes every test here, so callers must refuse it first, as Create_Configuration
// does.
bool Is_Storable_Configuration_Name(const std::string& Name)
{
  if (Name == "." || Name == "..") return false;
  if (Name.find_first_of(Refused_Characters) != std::string::npos) return false;
  // Windows drops a trailing dot or blank, so the copied folder would get another name.
  if (!Name.empty() && (Name.back() == '.' || Name.back() == ' ')) return false;
  if (Is_Reserved_Device_Name(Name)) return false;
  const std::u32string Points = Code_Points(Name);
  return std::none_of(Points.begin(), Points.end(), Is_Control_Character);
}

std::optional<int> Create_Configuration(const std::filesystem::path& Projects, const std::string& Name)
{
  if (Name.empty()) return Text_Name_Empty;
  if (!Is_Storable_Configuration_Name(Name)) return Text_Name_Not_Valid;
  // The search ignores letter case, so "Line1" is refused when "LINE1" exists, even on a
  // case-sensitive disk.
  if (Search_Open_Conf(Load_Existing_Configuration(Projects), Name) >= 0) return Text_Name_Exists;

  const std::filesystem::path Folder = Projects / Name;
  std::error_code Error;
  // False without an error means a folder of that name appeared after the search, so it counts as
  // existing; any system error is reported as a name that is not valid.
  if (!std::filesystem::create_directory(Folder, Error)) return Error ? Text_Name_Not_Valid : Text_Name_Exists;
  std::filesystem::create_directories(Folder / Bin_Folder_Name, Error);
  return std::nullopt;
}

std::vector<std::string> Load_Existing_Configuration(const std::filesystem::path& Projects)
{
  std::vector<std::string> SL;
  std::error_code Error;
  std::filesystem::directory_iterator Entry(Projects, Error);
  if (Error) return SL;
  for (const std::filesystem::directory_iterator End; Entry != End; Entry.increment(Error)) {
    if (Error) break;
    std::error_code Kind_Error;
    // is_directory follows links, so a link to a folder is listed; an entry whose kind cannot be
    // read is skipped.
    if (Entry->is_directory(Kind_Error)) SL.push_back(Entry->path().filename().string());
  }
  return SL;
}

std::string Active_Configuration_Name(const std::filesystem::path& Projects, const std::filesystem::path& Project)
{
  if (Project.empty()) return {};
  // Appending an empty part adds a trailing separator, so "/p/PROJECTS/Line1" yields "Line1" and
  // "/p/PROJECTS/A/B" yields "A/B"; a path outside Projects gives only its last part.
  const std::string Base = (Projects / "").string();
  const std::string Full = Project.string();
  if (Full.size() > Base.size() && Full.starts_with(Base)) return Full.substr(Base.size());
  return Project.filename().string();
}

int Search_Open_Conf(const std::vector<std::string>& SL, const std::string& Name)
{
  // Name is folded once, each listed name is folded as it is compared, and the first match wins.
  const std::u32string Wanted = Folded(Name);
  for (size_t K = 0; K < SL.size(); ++K)
    if (Folded(SL[K]) == Wanted) return static_cast<int>(K);
  return -1;
}

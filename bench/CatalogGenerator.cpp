/*
 * Writes synthetic catalog folders by copying real GSDML files many times over.
 * Catalog_Source_Files picks the candidate files, Generate_Catalog reads each one once and uses
 * Vendor_Value_End to find the closing quote of its vendor name. Each copy is then written with a
 * short group suffix inserted just before that quote and a numbered name in front of the source
 * name, cycling through the sources until Count copies exist. The result lists the written paths
 * and their total size.
 */
#include "CatalogGenerator.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view Name_Prefix = "GSDML";
constexpr std::string_view Name_Suffix = ".XML";
constexpr std::string_view Identity_Tag = "<DeviceIdentity";
constexpr std::string_view Vendor_Tag = "<VendorName";
// Copy name: prefix, copy number of this many digits, dash, source name.
constexpr std::string_view Copy_Prefix = "GSDML-";
// setw sets a minimum width, so indexes up to 99999 are zero-padded to five digits and larger ones
// simply grow longer.
constexpr int Copy_Number_Digits = 5;
// Copies of one source fall into this many vendors, so a dozen source vendors make a few dozen.
constexpr std::size_t Vendor_Groups = 3;

// The name is taken by value so it can be upper-cased in place, making the match case-insensitive:
// "gsdml-x.xml" passes.
bool Is_Catalog_Name(std::string Name)
{
  // The unsigned char parameter keeps toupper defined for bytes above 127.
  std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char C) { return std::toupper(C); });
  return Name.size() >= Name_Prefix.size() + Name_Suffix.size() && Name.starts_with(Name_Prefix) &&
         Name.ends_with(Name_Suffix);
}

std::string Read_File(const std::filesystem::path& File)
{
  std::ifstream In(File, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  // A file that cannot be opened leaves In failed, which is caught here after the copy attempt.
  if (!In) throw std::runtime_error("cannot read " + File.string());
  return std::move(Text).str();
}

// A source read once, with the place where a copy's vendor suffix goes.
struct TSource {
  std::filesystem::path Path;
  std::string Text;
  // Stays npos when no vendor value is found, and Generate_Catalog then writes that copy
  // unchanged.
  std::size_t Vendor_End = std::string::npos;
};

std::string Copy_Name(std::size_t Index, const std::filesystem::path& Source)
{
  std::ostringstream Name;
  // For Index 7 and source "GSDML-A.xml" this gives "GSDML-00007-GSDML-A.xml".
  Name << Copy_Prefix << std::setw(Copy_Number_Digits) << std::setfill('0') << Index << '-'
       << Source.filename().string();
  return Name.str();
}

} // namespace

std::vector<std::filesystem::path> Catalog_Source_Files(const std::filesystem::path& Source)
{
  std::vector<std::filesystem::path> Files;
  // Only entries directly in the folder are listed; subfolders are not searched.
  for (const auto& Entry : std::filesystem::directory_iterator(Source)) {
    if (Entry.is_regular_file() && Is_Catalog_Name(Entry.path().filename().string())) Files.push_back(Entry.path());
  }
  // Sorting makes the cycling order, and so each copy's source, the same on every run.
  std::sort(Files.begin(), Files.end());
  return Files;
}

std::size_t Vendor_Value_End(const std::string& Text)
{
  // Searching only after the DeviceIdentity start tag skips any VendorName text earlier in the
  // file.
  const std::size_t Identity = Text.find(Identity_Tag);
  if (Identity == std::string::npos) return std::string::npos;
  // If VendorName is missing, Vendor is npos and find('>', npos) also gives npos, so the next
  // check covers both cases.
  const std::size_t Vendor = Text.find(Vendor_Tag, Identity);
  const std::size_t Tag_End = Text.find('>', Vendor);
  if (Tag_End == std::string::npos) return std::string::npos;
  // Compiled once. It is anchored at the tag start, needs whitespace after the tag name, allows
  // other attributes first, and captures the quoted Value in either quote style.
  static const std::regex Value_Attribute("^" + std::string(Vendor_Tag) +
                                          R"(\s(?:[^>]*?\s)?Value\s*=\s*("[^"]*"|'[^']*'))");
  std::smatch Match;
  const auto Begin = Text.begin() + static_cast<std::ptrdiff_t>(Vendor);
  const auto End = Text.begin() + static_cast<std::ptrdiff_t>(Tag_End);
  // The search stops at the tag's first '>', so a Value attribute of a later element cannot match.
  if (!std::regex_search(Begin, End, Match, Value_Attribute)) return std::string::npos;
  // Match positions are relative to Begin; adding Vendor makes them absolute, and -1 steps back
  // onto the closing quote. Vendor 100, capture at 20 with length 8 gives 127.
  return Vendor + static_cast<std::size_t>(Match.position(1) + Match.length(1)) - 1;
}

TGeneratedCatalog Generate_Catalog(const std::filesystem::path& Source, const std::filesystem::path& Folder,
                                   std::size_t Count)
{
  std::vector<TSource> Sources;
  for (const auto& Path : Catalog_Source_Files(Source)) {
    TSource& S = Sources.emplace_back(TSource{Path, Read_File(Path)});
    S.Vendor_End = Vendor_Value_End(S.Text);
  }
  if (Sources.empty()) throw std::runtime_error("no GSDML file in " + Source.string());

  std::filesystem::create_directories(Folder);
  TGeneratedCatalog Result;
  for (std::size_t I = 0; I < Count; ++I) {
    // Round robin: with three sources, copies 0, 1 and 2 use sources 0, 1 and 2, and copy 3 wraps
    // back to source 0.
    const TSource& S = Sources[I % Sources.size()];
    // The group advances once per full cycle and repeats every three cycles: with four sources, I
    // 0 to 3 get 1, 4 to 7 get 2, 8 to 11 get 3, and 12 gets 1 again.
    const std::size_t Group = I / Sources.size() % Vendor_Groups + 1;
    // A source without a vendor name is copied as it is.
    const std::size_t Split = std::min(S.Vendor_End, S.Text.size());
    const std::string Suffix = Split < S.Text.size() ? " " + std::to_string(Group) : std::string();
    // I + 1 makes the copy numbers start at 1.
    const std::filesystem::path Copy = Folder / Copy_Name(I + 1, S.Path);
    std::ofstream Out(Copy, std::ios::binary);
    Out.write(S.Text.data(), static_cast<std::streamsize>(Split));
    Out << Suffix;
    Out.write(S.Text.data() + Split, static_cast<std::streamsize>(S.Text.size() - Split));
    Out.close();
    // Closing first makes any error raised while flushing show up in the check.
    if (!Out) throw std::runtime_error("cannot write " + Copy.string());
    Result.Files.push_back(Copy);
    // Counts the bytes actually written, the source plus its suffix.
    Result.Bytes += S.Text.size() + Suffix.size();
  }
  return Result;
}

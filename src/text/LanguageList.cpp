/*
 * Finds the language files in a folder, turns their names into language names, splits the list
 * into pages of six for the options dialog, and picks each language's flag picture. The listing
 * sorts names ignoring ASCII letter case, and the page helpers work from the size of that list.
 */
#include "text/LanguageList.h"

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;

char Lower(char C)
{
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool Less_Ignoring_Case(const std::string& A, const std::string& B)
{
  return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                      [](char X, char Y) { return Lower(X) < Lower(Y); });
}

bool Is_Readable_File(const fs::path& File)
{
  std::error_code Ec;
  return fs::is_regular_file(File, Ec) && std::ifstream(File, std::ios::binary).is_open();
}

} // namespace

std::vector<std::string> List_Language_Files(const fs::path& Folder)
{
  std::vector<std::string> Names;
  std::error_code Ec;
  // The error_code forms do not throw. A folder that cannot be opened, or an error while stepping,
  // ends the listing with the names found so far.
  for (fs::directory_iterator It(Folder, Ec), End; !Ec && It != End; It.increment(Ec)) {
    const fs::path& File = It->path();
    // The language's file is looked up as "<language>.lng", so only that spelling counts.
    if (File.extension() != Language_File_Extension || !Is_Readable_File(File)) continue;
    Names.push_back(File.filename().string());
  }
  std::sort(Names.begin(), Names.end(), Less_Ignoring_Case);
  return Names;
}

std::string Language_Of_File(const std::string& File_Name)
{
  const std::string Extension = Language_File_Extension;
  if (!File_Name.ends_with(Extension)) return File_Name;
  return File_Name.substr(0, File_Name.size() - Extension.size());
}

int Lang_Page_Count(size_t Count)
{
  // Rounds up: 13 languages need (13 + 5) / 6 = 3 pages.
  return static_cast<int>((Count + Languages_Per_Page - 1) / Languages_Per_Page);
}

int Lang_Slots_On_Page(size_t Count, int Page)
{
  // Worked in signed long so that a page past the end gives a negative rest before clamping: with
  // 13 languages, page 3 holds 1 and page 4 holds 0.
  const long Left = static_cast<long>(Count) - static_cast<long>(Page - 1) * Languages_Per_Page;
  return static_cast<int>(std::clamp<long>(Left, 0, Languages_Per_Page));
}

fs::path Flag_Picture(const fs::path& Folder, const std::string& Language)
{
  std::error_code Ec;
  const fs::path Own = Folder / (Language + Flag_Picture_Extension);
  if (fs::exists(Own, Ec)) return Own;
  const fs::path Default = Folder / Default_Flag_File;
  if (fs::exists(Default, Ec)) return Default;
  return {};
}

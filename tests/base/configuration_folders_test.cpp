/*
 * Checks how configuration folders under a projects folder are created, listed and matched.
 * Create_Configuration returns no value on success and a text number otherwise, and creates the
 * named folder with its bin subfolder only when it accepts the name.
 * Is_Storable_Configuration_Name holds the rules on reserved device names and trailing dots or
 * spaces. Load_Existing_Configuration lists subfolder names, Search_Open_Conf finds one of them
 * with letter case ignored, and Active_Configuration_Name takes the name back out of a path.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "base/ConfigurationFolders.h"

namespace {

// Sorts a copy, so lists compare equal regardless of directory order.
std::vector<std::string> Sorted(std::vector<std::string> Names)
{
  std::sort(Names.begin(), Names.end());
  return Names;
}

} // namespace

TEST(ConfigurationFolders, CreatesTheFolderWithItsBinSubfolderAsTyped)
{
  TTempFolder Projects;
  // Names are kept byte for byte, including leading blanks, parentheses and non-ASCII UTF-8.
  for (const std::string Name : {"Plant", "  leading blanks", "Linea 2 (copia)", "Stazione \xC3\xA0"}) {
    EXPECT_EQ(Create_Configuration(Projects.Path, Name), std::nullopt) << Name;
    EXPECT_TRUE(std::filesystem::is_directory(Projects.Path / Name / "bin")) << Name;
  }
}

TEST(ConfigurationFolders, RefusedNamesCreateNothing)
{
  TTempFolder Projects;
  std::filesystem::create_directory(Projects.Path / "Plant");
  std::filesystem::create_directory(Projects.Path / "\xC3\x84rea"); // "Ärea"
  struct Case {
    std::string Name;
    int Text;
  };
  // Three answers are expected: 107 for the empty name, and 106 for a name matching an existing
  // folder with letter case ignored, even beyond ASCII. Everything else gets 105: dots alone, path
  // separators, reserved punctuation and control characters, including an embedded NUL.
  const Case Cases[] = {
      {"", 107},
      {"Plant", 106},
      {"PLANT", 106},       // a case-insensitive copy could not hold both
      {"\xC3\xA4REA", 106}, // "äREA": letter case beyond ASCII
      {".", 105},
      {"..", 105},
      {"../outside", 105},
      {"a/b", 105},
      {"a\\b", 105},
      {"a:b", 105},
      {"what?", 105},
      {"a*", 105},
      {"a<b>", 105},
      {"\"quoted\"", 105},
      {"a|b", 105},
      {"tab\there", 105},
      {std::string("nul\0", 4), 105},
      {"c1\xC2\x85", 105}, // U+0085, a control character
  };
  for (const Case& C : Cases) EXPECT_EQ(Create_Configuration(Projects.Path, C.Name), C.Text) << C.Name;
  // Only the two folders made beforehand are listed, so no refused name created anything.
  EXPECT_EQ(Sorted(Load_Existing_Configuration(Projects.Path)), Sorted({"Plant", "\xC3\x84rea"}));
  EXPECT_FALSE(std::filesystem::exists(Projects.Path.parent_path() / "outside"));
  // Refusing a duplicate must not add a bin subfolder to the folder already there.
  EXPECT_TRUE(std::filesystem::is_empty(Projects.Path / "Plant"));
}

TEST(ConfigurationFolders, NamesAWindowsSystemCannotHoldAreRefused)
{
  // Refused: CON, PRN, AUX and NUL, and COM or LPT with one digit from 1 to 9, in any letter case,
  // alone or before an extension; also any name ending in a dot or a space. Longer forms, prefixed
  // forms and names with a leading dot or space pass.
  const struct {
    const char* Name;
    bool Storable;
  } Cases[] = {
      {"CON", false},      {"prn", false},      {"Aux", false},    {"nUl", false},     {"COM1", false},
      {"com9", false},     {"LPT1", false},     {"lpt9", false},   {"CON.txt", false}, {"nul.tar.gz", false},
      {"Com3.cfg", false}, {"AUX .log", false}, {"Plant.", false}, {"Plant ", false},  {"Plant. ", false},
      {"...", false},      {"CONSOLE", true},   {"COM10", true},   {"COM0", true},     {"LPT", true},
      {"Aux-line", true},  {"NULL", true},      {"my CON", true},  {".CON", true},     {"Plant.v2", true},
      {" Plant", true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Is_Storable_Configuration_Name(Case.Name), Case.Storable);
    // A fresh projects folder for each case keeps one case's folder from turning the next into a
    // duplicate.
    TTempFolder Projects;
    EXPECT_EQ(Create_Configuration(Projects.Path, Case.Name),
              Case.Storable ? std::nullopt : std::optional<int>(Text_Name_Not_Valid));
    EXPECT_EQ(std::filesystem::exists(Projects.Path / Case.Name), Case.Storable);
  }
}

TEST(ConfigurationFolders, AFolderTheSystemWillNotCreateIsRefused)
{
  TTempFolder Dir;
  // Only the configuration's own folder is created, never the PROJECTS folder above it.
  EXPECT_EQ(Create_Configuration(Dir.Path / "PROJECTS", "Plant"), 105);
  EXPECT_FALSE(std::filesystem::exists(Dir.Path / "PROJECTS"));
  // A file of that name is in the way.
  Dir.Write("PROJECTS/Plant", "");
  // The same answer comes when a file named Plant stands where the folder would go.
  EXPECT_EQ(Create_Configuration(Dir.Path / "PROJECTS", "Plant"), 105);
}

TEST(ConfigurationFolders, ListsFoldersOnly)
{
  TTempFolder Projects;
  for (const char* Name : {"B", "a", "C c"}) std::filesystem::create_directory(Projects.Path / Name);
  Projects.Write("notes.txt", "not a configuration");
  EXPECT_EQ(Sorted(Load_Existing_Configuration(Projects.Path)), Sorted({"B", "a", "C c"}));
  // A projects folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(Load_Existing_Configuration(Projects.Path / "missing").empty());
}

TEST(ConfigurationFolders, FindsTheActiveConfigurationIgnoringCase)
{
  const std::vector<std::string> SL = {"Alpha", "Plant",
                                       "\xC3\x89"
                                       "cole"}; // "École"
  // Search_Open_Conf returns the index of the whole-name match, with letter case ignored, or -1. A
  // prefix, an empty name or an empty list never match.
  EXPECT_EQ(Search_Open_Conf(SL, "plant"), 1);
  EXPECT_EQ(Search_Open_Conf(SL, "PLANT"), 1);
  EXPECT_EQ(Search_Open_Conf(SL, "\xC3\xA9"
                                 "COLE"),
            2); // "éCOLE"
  EXPECT_EQ(Search_Open_Conf(SL, "Plan"), -1);
  EXPECT_EQ(Search_Open_Conf(SL, ""), -1);
  EXPECT_EQ(Search_Open_Conf({}, "Plant"), -1);

  const std::filesystem::path Projects = "/work/PROJECTS";
  // The name is the path's part under the projects folder; an empty path gives an empty name.
  EXPECT_EQ(Active_Configuration_Name(Projects, Projects / "Plant"), "Plant");
  EXPECT_EQ(Active_Configuration_Name(Projects, {}), "");
}

// The configuration restored at start: the name from the settings file must pass the same
// check as a typed name, or the steps would write wherever the file points.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/Settings.h"
#include "base/ShellState.h"
#include "base/Workspace.h"

TEST(Workspace, OnlyAStorableNameFromTheSettingsFileIsRestored)
{
  const struct {
    std::string Name;
    bool Opened;
  } Cases[] = {
      {"P1", true},
      {"/etc", false},           // an existing folder outside the workspace
      {"..", false},             // the program folder itself
      {"../PROJECTS/P1", false}, // leads back to an existing configuration, but not as its name
      {"P1/bin", false},
      {"CON", false}, // cannot exist on the engineer's Windows laptop
      {"Missing", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Dir;
    Init_Workspace(Dir.Path);
    std::filesystem::create_directories(Dir_Projects / "P1" / "bin");
    std::filesystem::create_directories(Dir_Projects / "CON");
    Read_Settings(Dir.Write("Vorlix.xml", "<Conf_Settings><lastproj><projectname>" + Case.Name +
                                              "</projectname></lastproj>"
                                              "</Conf_Settings>"));
    ASSERT_EQ(Project_Name, Case.Name);
    Restore_Last_Configuration();
    EXPECT_EQ(Project_Name, Case.Opened ? Case.Name : "");
    EXPECT_EQ(Dir_Project, Case.Opened ? Dir_Projects / Case.Name : std::filesystem::path());
  }
}

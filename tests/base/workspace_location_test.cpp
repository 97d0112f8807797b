// Where the workspace lives: beside a writable program, or in the user's data folder for an
// installed copy, filled at its first start from what the package ships.
#include <gtest/gtest.h>

#include <unistd.h>

#include "TempFolder.h"
#include "base/ShellState.h"
#include "base/Workspace.h"
#include "base/WorkspaceLocation.h"

namespace {

namespace fs = std::filesystem;

// What a package installs: /usr/bin/ for the program, /usr/share/vorlix/ for its data.
struct TInstalled {
  TInstalled()
  {
    fs::create_directories(Program);
    Root.Write("share/vorlix/LANGUAGE/English.lng", "STR0 = Begin\n");
    Root.Write("share/vorlix/LANGUAGE/English.bmp", "BM");
    Root.Write("share/vorlix/PROFINET_Catalog/GSDML-Demo.xml", "<demo/>");
    fs::create_directories(Root.Path / "share/vorlix/PROFINET_Catalog/not-a-file");
  }
  TTempFolder Root;
  const fs::path Program = Root.Path / "bin";
  const fs::path Shipped = Root.Path / "share/vorlix";
};

} // namespace

TEST(WorkspaceLocation, UserDataFolderFollowsTheXdgRules)
{
  struct Case {
    const char* Xdg;
    const char* Home;
    const char* Folder;
  };
  for (const Case& C : {Case{"/data", "/home/op", "/data/vorlix"}, Case{"", "/home/op", "/home/op/.local/share/vorlix"},
                        Case{nullptr, "/home/op", "/home/op/.local/share/vorlix"},
                        Case{"relative/data", "/home/op", "/home/op/.local/share/vorlix"}, Case{nullptr, nullptr, ""},
                        Case{nullptr, "relative", ""}})
    EXPECT_EQ(User_Data_Folder(C.Xdg, C.Home), fs::path(C.Folder))
        << (C.Xdg ? C.Xdg : "(unset)") << " " << (C.Home ? C.Home : "(unset)");
}

TEST(WorkspaceLocation, BesideAWritableProgramElseInTheUserDataFolder)
{
  const TInstalled Installed;
  TTempFolder Home;
  const fs::path User_Data = Home.Path / ".local/share/vorlix";

  const TWorkspace_Location Writable = Locate_Workspace(Installed.Program, User_Data, "../share/vorlix");
  EXPECT_EQ(Writable.Folder, Installed.Program);
  EXPECT_EQ(Writable.Shipped, Installed.Shipped);
  EXPECT_TRUE(fs::is_empty(Installed.Program)) << "the write probe leaves nothing behind";

  // A program folder that cannot be written: gone here; read-only for a user who is not root.
  const TWorkspace_Location Gone = Locate_Workspace(Installed.Root.Path / "gone" / "bin", User_Data, "../share/vorlix");
  EXPECT_EQ(Gone.Folder, User_Data);
  EXPECT_TRUE(Gone.Shipped.empty());
  if (geteuid() != 0) {
    fs::permissions(Installed.Program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Locate_Workspace(Installed.Program, User_Data, "../share/vorlix").Folder, User_Data);
    fs::permissions(Installed.Program, fs::perms::owner_all);
  }
  // Without a home there is nowhere else to go.
  EXPECT_EQ(Locate_Workspace(Installed.Root.Path / "gone", "", "../share/vorlix").Folder, Installed.Root.Path / "gone");
}

TEST(WorkspaceLocation, TheFirstStartFillsTheNewFoldersAndLaterStartsKeepTheUsersChanges)
{
  const TInstalled Installed;
  TTempFolder Home;
  const fs::path Workspace = Home.Path / ".local/share/vorlix";

  Fill_New_Workspace_Folders(Workspace, Installed.Shipped);
  Init_Workspace(Workspace);
  EXPECT_EQ(Dir_Exe, Workspace);
  EXPECT_EQ(Dir_Language, Workspace / "LANGUAGE");
  EXPECT_EQ(Read_File(Dir_Language / "English.lng"), "STR0 = Begin\n");
  EXPECT_TRUE(fs::exists(Dir_Language / "English.bmp"));
  EXPECT_EQ(Read_File(Dir_Catalog / "GSDML-Demo.xml"), "<demo/>");
  EXPECT_FALSE(fs::exists(Dir_Catalog / "not-a-file"));
  EXPECT_TRUE(fs::is_empty(Dir_Projects));
  EXPECT_TRUE(fs::is_empty(Dir_Master));

  // The user removes the demo device and edits a language file: a later start keeps both.
  fs::remove(Dir_Catalog / "GSDML-Demo.xml");
  Home.Write(".local/share/vorlix/LANGUAGE/English.lng", "STR0 = Start\n");
  Fill_New_Workspace_Folders(Workspace, Installed.Shipped);
  EXPECT_FALSE(fs::exists(Dir_Catalog / "GSDML-Demo.xml"));
  EXPECT_EQ(Read_File(Dir_Language / "English.lng"), "STR0 = Start\n");

  // A folder deleted by the user is filled again at the next start.
  fs::remove_all(Dir_Catalog);
  Fill_New_Workspace_Folders(Workspace, Installed.Shipped);
  EXPECT_EQ(Read_File(Dir_Catalog / "GSDML-Demo.xml"), "<demo/>");
}

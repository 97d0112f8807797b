// The program's own XML files replaced by a folder or a FIFO, as a careless copy or a hostile
// configuration folder leaves them: every reader refuses them at once, saying why, instead of
// asking for memory the size of the largest file offset or waiting for a writer forever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "base/ConfigurationFiles.h"
#include "base/Settings.h"
#include "base/ShellState.h"
#include "image/ConfigurationProblems.h"
#include "network/NetworkFile.h"
#include "params/ParGenFile.h"
#include "text/LangTexts.h"

namespace {

enum class TKind { Folder, Fifo };

void Make(TKind Kind, const std::filesystem::path& Path)
{
  if (Kind == TKind::Folder) {
    std::filesystem::create_directory(Path);
  } else {
    ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
  }
}

} // namespace

TEST(NotAFile, EveryReaderRefusesAFolderOrAFifoInPlaceOfItsFile)
{
  for (const TKind Kind : {TKind::Folder, TKind::Fifo}) {
    SCOPED_TRACE(Kind == TKind::Folder ? "folder" : "FIFO");
    TTempFolder Dir;

    Make(Kind, Dir.Path / ParGen_File_Name);
    TParGen_Set Set;
    const TParGen_Load_Result ParGen = Load_ParGen(Dir.Path / ParGen_File_Name, Set);
    EXPECT_EQ(ParGen.State, TParGen_File_State::Unreadable);
    EXPECT_EQ(ParGen.Reason, "not a regular file");

    Make(Kind, Dir.Path / Network_File_Name);
    TDevice_List Devices;
    const TNetwork_Load_Result Network = Load_PROFINET_Network_Project(Dir.Path, Devices);
    EXPECT_NE(Network.Error.find("not a regular file"), std::string::npos) << Network.Error;
    EXPECT_TRUE(Devices.empty());
    EXPECT_TRUE(Configuration_Problems(Dir.Path, Built_In_Texts()).empty());

    Make(Kind, Dir.Path / "Settings.xml");
    Project_Name = "stale";
    Read_Settings(Dir.Path / "Settings.xml");
    EXPECT_EQ(Project_Name, "");
  }
}

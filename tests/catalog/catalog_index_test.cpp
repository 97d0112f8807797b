// The catalog index: a load through it gives the tree and refused list of a full load, and
// decodes only the files that changed since the index was written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "CatalogFixtures.h"
#include "base/ShellState.h"
#include "catalog/CatalogIndex.h"
#include "catalog/CatalogTree.h"
#include "cli/RunCli.h"

namespace {

namespace fs = std::filesystem;

// Drive_File is the file the change cases touch; Gateway_File supplies the content that replaces
// it in one case.
const std::string Drive_File = "gsdml-v2.4-acme-drive-20240101.xml";
const std::string Gateway_File = "GSDML-V2.4-Zeta-Gateway-20240101.xml";

// What one load gives: the shown text to compare with a full load, and how many files came from
// the index.
struct TLoaded {
  std::string Shown; // the tree and the refused files, as the window and the command show them
  // Stays 0 unless the first progress call reports files already read.
  size_t From_Index = 0;
};

// Loads Folder through Index_File, where an empty path means no index, with a flag that never
// cancels. It turns the tree and the refused list into one text, so that two loads can be compared
// with a single string compare.
TLoaded Load(const fs::path& Folder, const fs::path& Index_File)
{
  TPROFINET_Catalog Catalog;
  TLoaded Loaded;
  bool First = true;
  const std::atomic<bool> Never{false};
  Load_Catalog(
      Catalog, Folder, Never, 0,
      [&](size_t Read, size_t) {
        // Files taken from the index count as read before the first decode.
        if (First) Loaded.From_Index = Read;
        First = false;
      },
      Index_File);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  Loaded.Shown = Catalog_Tree_Text(Tree);
  for (const TCat_Refused& R : Catalog.Refused_List) Loaded.Shown += R.File_Name + ": " + R.Reason + "\n";
  return Loaded;
}

struct TIndexed_Catalog {
  TIndexed_Catalog()
  {
    Copy_Tree_Fixtures(Folder);
    // The broken file gives the index a refused entry too, so refusals must also come back
    // unchanged from the index.
    Dir.Write("catalog/GSDML-Broken.xml", Unparsable_GSDML);
  }

  // Catalog_Files lists the files a load considers; a warm load should take all of them from the
  // index.
  size_t File_Count() const { return Catalog_Files(Folder).size(); }

  TTempFolder Dir;
  const fs::path Folder = Dir.Path / "catalog";
  const fs::path Index = Dir.Path / "cache" / "index.json";
};

} // namespace

TEST(CatalogIndex, ASecondLoadTakesEveryFileFromTheIndexAndShowsTheSame)
{
  const TIndexed_Catalog Catalog;
  const std::string Full = Load(Catalog.Folder, {}).Shown;
  EXPECT_NE(Full.find("GSDML-Broken.xml: "), std::string::npos);

  // Cold load: there is no index file yet, so nothing comes from it, but this load writes it.
  const TLoaded Cold = Load(Catalog.Folder, Catalog.Index);
  EXPECT_EQ(Cold.From_Index, 0u);
  EXPECT_EQ(Cold.Shown, Full);
  ASSERT_TRUE(fs::is_regular_file(Catalog.Index));

  const TLoaded Warm = Load(Catalog.Folder, Catalog.Index);
  EXPECT_EQ(Warm.From_Index, Catalog.File_Count());
  EXPECT_EQ(Warm.Shown, Full);
}

TEST(CatalogIndex, AFileThatChangedIsDecodedAgainOrDropped)
{
  struct TCase {
    const char* Name;
    size_t Decoded; // files decoded again
    std::function<void(const fs::path& Folder)> Change;
  };
  const TCase Cases[] = {
      {"same size, new time", 1,
       [](const fs::path& Folder) {
         const fs::path File = Folder / Drive_File;
         std::string Text = Read_File(File);
         const size_t At = Text.find("Servo");
         ASSERT_NE(At, std::string::npos);
         Text.replace(At, 5, "Servx");
         // The replacement keeps the size (five letters for five), so only the write time, moved
         // on by one second, shows the change.
         const fs::file_time_type Time = fs::last_write_time(File);
         std::ofstream(File, std::ios::binary) << Text;
         fs::last_write_time(File, Time + std::chrono::seconds(1));
       }},
      {"same text, new time only", 1,
       [](const fs::path& Folder) {
         const fs::path File = Folder / Drive_File;
         // The content is unchanged; a new write time alone is enough to decode the file again.
         fs::last_write_time(File, fs::last_write_time(File) + std::chrono::seconds(1));
       }},
      {"new size", 1,
       [](const fs::path& Folder) {
         std::string Text = Read_File(Folder / Drive_File);
         Text.replace(Text.find("Servo"), 5, "Servo Axis");
         std::ofstream(Folder / Drive_File, std::ios::binary) << Text;
       }},
      {"replaced by a copy of another file, old time kept", 1,
       [](const fs::path& Folder) {
         const fs::path File = Folder / Drive_File;
         const fs::file_time_type Time = fs::last_write_time(File);
         fs::copy_file(Folder / Gateway_File, Folder / "other");
         // Copying and then renaming puts a different file at the same path with the old time
         // restored, and the index must still notice it.
         fs::rename(Folder / "other", File);
         fs::last_write_time(File, Time);
       }},
      {"removed", 0, [](const fs::path& Folder) { fs::remove(Folder / Drive_File); }},
      {"a folder in its place", 0,
       [](const fs::path& Folder) {
         fs::remove(Folder / Drive_File);
         // A folder under the file's name is not a catalog file, so it is neither decoded nor
         // taken from the index, and its entry drops out.
         fs::create_directory(Folder / Drive_File);
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TIndexed_Catalog Catalog;
    const std::string Before = Load(Catalog.Folder, Catalog.Index).Shown;
    Case.Change(Catalog.Folder);
    // A full load of the changed folder, without the index, is the reference.
    const std::string Full = Load(Catalog.Folder, {}).Shown;
    const TLoaded Indexed = Load(Catalog.Folder, Catalog.Index);
    EXPECT_EQ(Indexed.Shown, Full);
    // Every other file still comes from the index; only the Decoded files are read again. For
    // example, seven listed files with one decoded give six from the index.
    EXPECT_EQ(Indexed.From_Index, Catalog.File_Count() - Case.Decoded);
    // The index now describes the changed folder.
    EXPECT_EQ(Load(Catalog.Folder, Catalog.Index).From_Index, Catalog.File_Count());
    if (Case.Decoded == 0) {
      EXPECT_NE(Before.find(Drive_File), std::string::npos);
      EXPECT_EQ(Indexed.Shown.find(Drive_File), std::string::npos);
    }
  }
}

TEST(CatalogIndex, AnIndexThatCannotBeTrustedIsIgnoredAndWrittenAgain)
{
  const std::string This_Version = "\"program_version\":\"" + Program_Version + "\"";
  // Four ways to spoil the index: another program version, a cut-off text, bytes that are not
  // JSON, and a stamp whose first element is a string.
  const std::function<std::string(std::string)> Spoil[] = {
      [&](std::string Text) {
        return Text.replace(Text.find(This_Version), This_Version.size(), "\"program_version\":\"0.9\"");
      },
      [](std::string Text) { return Text.substr(0, Text.size() / 2); },
      [](std::string) { return std::string("\x01\x02 not an index"); },
      [](std::string Text) { return Text.replace(Text.find("\"stamp\":["), 9, "\"stamp\":[\"x\","); },
  };
  for (const auto& Change : Spoil) {
    const TIndexed_Catalog Catalog;
    const std::string Full = Load(Catalog.Folder, {}).Shown;
    // This load writes the index that is then spoilt.
    Load(Catalog.Folder, Catalog.Index);
    const std::string Spoilt = Change(Read_File(Catalog.Index));
    Catalog.Dir.Write("cache/index.json", Spoilt);
    const TLoaded Loaded = Load(Catalog.Folder, Catalog.Index);
    // A spoilt index supplies nothing, the load still matches a full one, and the index is written
    // again with this program's version, so the next load takes every file from it.
    EXPECT_EQ(Loaded.From_Index, 0u) << Spoilt.substr(0, 80);
    EXPECT_EQ(Loaded.Shown, Full);
    EXPECT_NE(Read_File(Catalog.Index).find(This_Version), std::string::npos);
    EXPECT_EQ(Load(Catalog.Folder, Catalog.Index).From_Index, Catalog.File_Count());
  }
}

TEST(CatalogIndex, AnIndexOfAnotherFolderIsNotUsed)
{
  const TIndexed_Catalog Catalog;
  Load(Catalog.Folder, Catalog.Index);
  // The copy holds the same files, so only the folder that the index records tells the two apart.
  fs::copy(Catalog.Folder, Catalog.Dir.Path / "moved");
  EXPECT_FALSE(Read_Catalog_Index(Catalog.Index, Catalog.Folder).empty());
  EXPECT_TRUE(Read_Catalog_Index(Catalog.Index, Catalog.Dir.Path / "moved").empty());
  EXPECT_EQ(Load(Catalog.Dir.Path / "moved", Catalog.Index).From_Index, 0u);
}

TEST(CatalogIndex, TheCommandUsesTheIndexUnlessToldNotTo)
{
  const TIndexed_Catalog Catalog;
  const TTempFolder Cache;
  // XDG_CACHE_HOME decides where the command keeps its index, as the check on Cache/vorlix below
  // shows.
  setenv("XDG_CACHE_HOME", Cache.Path.c_str(), 1);
  const std::string Folder = "'" + Catalog.Folder.string() + "'";
  const TCli_Result No_Index = Run_Cli("catalog " + Folder + " --no-index --json");
  // --no-index writes no index file.
  EXPECT_FALSE(fs::exists(Catalog_Index_File(Catalog.Folder)));
  const TCli_Result Cold = Run_Cli("catalog " + Folder + " --json");
  EXPECT_TRUE(fs::is_regular_file(Catalog_Index_File(Catalog.Folder)));
  EXPECT_EQ(Catalog_Index_File(Catalog.Folder).parent_path(), Cache.Path / "vorlix");
  const TCli_Result Warm = Run_Cli("catalog " + Folder + " --json");
  // Unset once the three runs are done, so later tests do not see the temporary cache.
  unsetenv("XDG_CACHE_HOME");
  // Each run gives status 1 because the broken file is refused, and the output is the same with or
  // without the index, cold or warm.
  EXPECT_EQ(No_Index.Status, 1);
  EXPECT_EQ(Cold.Status, 1);
  EXPECT_EQ(Warm.Status, 1);
  EXPECT_EQ(Cold.Output, No_Index.Output);
  EXPECT_EQ(Warm.Output, No_Index.Output);
}

/*
 * Checks the GSDML catalog loader end to end: which file names it takes, the order and content of
 * the catalog it fills, the refused files and their reasons, the progress counts, and what it does
 * on a missing folder, a stop request and the shared real files. Each test loads a fresh
 * TPROFINET_Catalog from a temporary folder. It then compares the tree rendered by
 * Build_Catalog_Tree and Catalog_Tree_Text with Fixture_Tree_Text, so any change in load order or
 * filing shows up as a text difference.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "CatalogFixtures.h"
#include "catalog/CatalogTree.h"
#include "catalog/LoadCatalog.h"

namespace {

// Renders the catalog as the tree text the load tests compare against Fixture_Tree_Text, building
// a fresh TCatalogTree on each call.
std::string Tree_Of(TPROFINET_Catalog& Catalog)
{
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  return Catalog_Tree_Text(Tree);
}

// A user's catalog folder: the tree fixtures and everything the loader must pass over or refuse.
void Make_Mixed_Catalog(const TTempFolder& Dir)
{
  // The six tree fixtures come first, so the loaded tree must still equal Fixture_Tree_Text once
  // the extra files are passed over or refused.
  Copy_Tree_Fixtures(Dir.Path);
  // Refused because it cannot be parsed; it sorts before NoTexts, so it is the first refused
  // entry.
  Dir.Write("GSDML-V2.4-Broken-20240101.xml", Unparsable_GSDML);
  // Parses but is refused; the test expects a reason that names ExternalTextList.
  Copy_Writable(Catalog_Data_Dir / "GSDML-V2.4-NoTexts-20240101.xml", Dir.Path / "GSDML-V2.4-NoTexts-20240101.xml");
  // Read-only, as every file of an installed catalog is: loaded like the others.
  std::filesystem::permissions(Dir.Path / "GSDML-V2.4-OEM-IOBlock-20240101.xml",
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  // A name that does not match, and a folder that does.
  std::filesystem::copy_file(Catalog_Data_Dir / "Extra_Device.xml", Dir.Path / "Extra_Device.xml");
  // A directory whose name passes Is_Catalog_File_Name; Catalog_Files leaves it out, so only
  // regular files are candidates.
  std::filesystem::create_directories(Dir.Path / "GSDML-V2.4-Folder-20240101.xml");
}

} // namespace

TEST(CatalogLoad, FileNamesMatchGSDMLStarXmlIgnoringCase)
{
  struct Case {
    const char* Name;
    bool Taken;
  };
  // The name must start with GSDML and end with .xml, both in any letter case, with anything or
  // nothing between them: GSDML.xml passes, My-GSDML.xml fails on the prefix and .xml.bak on the
  // suffix.
  for (const Case& C :
       {Case{"GSDML-V2.4-Acme-20240101.xml", true}, Case{"gsdml-v2.4-acme.XML", true}, Case{"GSDML.xml", true},
        Case{"GsDmL_x.xMl", true}, Case{"GSDM.xml", false}, Case{"My-GSDML.xml", false},
        Case{"GSDML-V2.4.xml.bak", false}, Case{"GSDML-V2.4.xm", false}, Case{"GSDML-V2.4", false}})
    EXPECT_EQ(Is_Catalog_File_Name(C.Name), C.Taken) << C.Name;
}

TEST(CatalogLoad, OnlyGoodMatchingFilesAreLoadedAndTheUnreadableAreRefusedWithAReason)
{
  TTempFolder Dir;
  Make_Mixed_Catalog(Dir);
  // Eight names: the six fixtures plus Broken and NoTexts, without Extra_Device.xml or the folder.
  // The order ignores letter case, which is why the lower-case drive file comes first, although a
  // byte-wise compare would put it last.
  EXPECT_EQ(Catalog_Files(Dir.Path), (std::vector<std::string>{
                                         "gsdml-v2.4-acme-drive-20240101.xml",
                                         "GSDML-V2.4-Acme-IOBlock-20240101.xml",
                                         "GSDML-V2.4-Acme-IOBlock2-20240101.xml",
                                         "GSDML-V2.4-Acme-IOCompact-20240101.xml",
                                         "GSDML-V2.4-Broken-20240101.xml",
                                         "GSDML-V2.4-NoTexts-20240101.xml",
                                         "GSDML-V2.4-OEM-IOBlock-20240101.xml",
                                         "GSDML-V2.4-Zeta-Gateway-20240101.xml",
                                     }));

  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Dir.Path);
  // The read-only OEM file is in the tree, and the two refused files leave no trace in it.
  EXPECT_EQ(Tree_Of(Catalog), Fixture_Tree_Text);
  // Refused entries keep the file order of Catalog_Files.
  ASSERT_EQ(Catalog.Refused_List.size(), 2u);
  EXPECT_EQ(Catalog.Refused_List[0].File_Name, "GSDML-V2.4-Broken-20240101.xml");
  EXPECT_FALSE(Catalog.Refused_List[0].Reason.empty());
  EXPECT_EQ(Catalog.Refused_List[1].File_Name, "GSDML-V2.4-NoTexts-20240101.xml");
  EXPECT_NE(Catalog.Refused_List[1].Reason.find("ExternalTextList"), std::string::npos)
      << Catalog.Refused_List[1].Reason;
}

TEST(CatalogLoad, ARefusedFileIsNamedAsListedAndItsReasonSaysLineAndColumn)
{
  // The same broken document in the encodings GSDML files come in: the position is where an
  // editor shows it, counted in characters whatever the bytes.
  const std::string Broken_Line = "  <ProfileHeader>\xC3\xA9t\xC3\xA9</ProfileHeder>\n";
  // Worked column: two blanks and the 15 characters of <ProfileHeader> fill columns 1 to 17 and
  // the three letters 18 to 20. '</' then takes 21 and 22, so the mismatched name starts at column
  // 23; a count in bytes would place it further right.
  const std::string Utf8 = "<ISO15745Profile>\n" + Broken_Line + "</ISO15745Profile>\n";
  // Little-endian UTF-16: the byte order mark, then each code point with its low byte first. Every
  // point here fits in 16 bits, so no surrogate pairs are needed.
  std::string Utf16 = "\xFF\xFE";
  for (const char32_t Point :
       U"<ISO15745Profile>\n  <ProfileHeader>\u00E9t\u00E9</ProfileHeder>\n</ISO15745Profile>\n") {
    Utf16 += static_cast<char>(Point & 0xFF);
    Utf16 += static_cast<char>(Point >> 8);
  }
  const struct {
    std::string File_Name;
    std::string Content;
    std::string Reason;
  } Cases[] = {
      {"GSDML-A-Utf8.xml", Utf8, "Start-end tags mismatch at line 2, column 23"},
      {"GSDML-B-Utf8-Bom.xml", "\xEF\xBB\xBF" + Utf8, "Start-end tags mismatch at line 2, column 23"},
      {"GSDML-C-Latin1.xml",
       "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<ISO15745Profile>\n  "
       "<ProfileHeader>\xE9t\xE9</ProfileHeder>\n",
       "Start-end tags mismatch at line 3, column 23"},
      {"GSDML-D-Utf16.xml", Utf16, "Start-end tags mismatch at line 2, column 23"},
      {"GSDML-E-First-Line.xml", "\xEF\xBB\xBF<a></b>", "Start-end tags mismatch at line 1, column 6"},
      {"GSDML-F-Empty.xml", "", "No document element found at line 1, column 1"},
  };
  TTempFolder Dir;
  // The names sort in the A to F order they are listed in, so Refused_List[I] lines up with
  // Cases[I].
  for (const auto& Case : Cases) Dir.Write(Case.File_Name, Case.Content);
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Dir.Path);
  ASSERT_EQ(Catalog.Refused_List.size(), std::size(Cases));
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const TCat_Refused& Refused = Catalog.Refused_List[I];
    EXPECT_EQ(Refused.File_Name, Cases[I].File_Name);
    // Path holds the full path of the refused file, File_Name only its name.
    EXPECT_EQ(Refused.Path, (Dir.Path / Cases[I].File_Name).string());
    EXPECT_EQ(Refused.Reason, Cases[I].Reason) << Cases[I].File_Name;
  }
}

// The progress counts every file the loader takes, refused ones too, in order whatever the
// number of decoding threads.
TEST(CatalogLoad, ParallelDecodingFilesInTheOrderOfASequentialLoadAndCountsEveryFile)
{
  TTempFolder Dir;
  Make_Mixed_Catalog(Dir);
  std::vector<std::pair<size_t, size_t>> Expected_Counts;
  // Nine reports: one before any file (0 of 8) and one after each of the eight files, refused ones
  // included. The total is known from the first report on.
  for (size_t Read = 0; Read <= 8; ++Read) Expected_Counts.emplace_back(Read, 8);
  for (unsigned Threads : {1u, 2u, 8u}) {
    TPROFINET_Catalog Catalog;
    // Never set, so every load runs to its end.
    const std::atomic<bool> Never{false};
    std::vector<std::pair<size_t, size_t>> Counts;
    Load_Catalog(Catalog, Dir.Path, Never, Threads,
                 [&](size_t Read, size_t Total) { Counts.emplace_back(Read, Total); });
    EXPECT_EQ(Tree_Of(Catalog), Fixture_Tree_Text) << Threads << " threads";
    EXPECT_EQ(Catalog.Refused_List.size(), 2u);
    // An exact match for every thread count, so reports arrive one at a time and in Read order
    // even when several threads decode.
    EXPECT_EQ(Counts, Expected_Counts) << Threads << " threads";
  }
}

TEST(CatalogLoad, AMissingFolderOrAStopLeavesTheCatalogEmpty)
{
  TTempFolder Dir;
  TPROFINET_Catalog Missing;
  // A folder that does not exist: nothing is filed and no refusal is recorded.
  Load_Catalog(Missing, Dir.Path / "PROFINET_Catalog");
  EXPECT_TRUE(Missing.MainFamily_list.empty());
  EXPECT_TRUE(Missing.Refused_List.empty());

  Make_Mixed_Catalog(Dir);
  TPROFINET_Catalog Stopped;
  // The flag is set before the call, so nothing is filed or refused, although the folder holds
  // eight candidates.
  const std::atomic<bool> Stop{true};
  Load_Catalog(Stopped, Dir.Path, Stop);
  EXPECT_TRUE(Stopped.MainFamily_list.empty());
  EXPECT_TRUE(Stopped.Refused_List.empty());
}

// Every access point of the real files reaches the tree; the broken file is refused.
TEST(CatalogLoad, RealGSDMLFiles)
{
  const std::filesystem::path Shared(VORLIX_SHARED_GSDML_DIR);
  // The folder comes from the build; without it the test is skipped rather than failed.
  if (!std::filesystem::is_directory(Shared)) GTEST_SKIP() << "no shared GSDML folder";
  TTempFolder Dir;
  size_t Expected_Access_Points = 0;
  size_t Expected_Files = 0;
  std::ifstream Manifest(Shared / "MANIFEST.tsv");
  std::string Line;
  // Skips the manifest's header line.
  std::getline(Manifest, Line);
  while (std::getline(Manifest, Line)) {
    std::istringstream Fields(Line);
    std::string File, Bytes, Sha, Vendor, Schema, Access_Points;
    std::getline(Fields, File, '\t');
    // Fills the tab-separated columns after the name in order; only the sixth, the access point
    // count, is used.
    for (std::string* Field : {&Bytes, &Sha, &Vendor, &Schema, &Access_Points}) std::getline(Fields, *Field, '\t');
    // Names the loader would pass over are neither counted nor copied, so the expected sums match
    // what it takes.
    if (!Is_Catalog_File_Name(File)) continue;
    Expected_Access_Points += std::stoul(Access_Points);
    ++Expected_Files;
    Copy_Writable(Shared / File, Dir.Path / File);
  }
  // Renamed to a matching GSDML name, so the loader reads the file and must refuse it.
  Copy_Writable(Shared / "malformed" / "MalformedGSDML.xml", Dir.Path / "GSDML-Malformed.xml");

  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Dir.Path);
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  size_t Leaves = 0;
  std::function<void(const TCatalogTreeNode&)> Count = [&](const TCatalogTreeNode& Node) {
    // Each access point becomes one device leaf; group nodes are not counted.
    if (Node.ImageIndex == Image_Device) ++Leaves;
    for (const auto& Child : Node.Children) Count(*Child);
  };
  Count(Tree.Root);
  EXPECT_EQ(Leaves, Expected_Access_Points);
  ASSERT_EQ(Catalog.Refused_List.size(), 1u);
  EXPECT_EQ(Catalog.Refused_List[0].File_Name, "GSDML-Malformed.xml");
  // Guards against an empty manifest, where zero expected leaves would match an empty tree.
  EXPECT_GT(Expected_Files, 0u);
}

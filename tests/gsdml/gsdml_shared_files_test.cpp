// The third-party GSDML files of the shared set: every well-formed file decodes, and the
// counts the CLI reports match the manifest, which was counted by another XML parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "cli/RunCli.h"
#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"

namespace {

// Directory of the shared files, fixed at build time by a macro; the tests skip when its files are
// absent.
const std::filesystem::path Shared_Dir = VORLIX_SHARED_GSDML_DIR;

// One manifest row: the file name and the four counts expected from the CLI summary.
struct TManifest_Row {
  std::string File;
  size_t Access_Points = 0;
  size_t Modules = 0;
  size_t Submodules = 0;
  size_t Parameter_Records = 0;
};

std::vector<TManifest_Row> Read_Manifest()
{
  std::vector<TManifest_Row> Rows;
  std::ifstream In(Shared_Dir / "MANIFEST.tsv");
  std::string Line;
  // The first line is the header and is read away before the loop.
  std::getline(In, Line); // header
  while (std::getline(In, Line)) {
    std::vector<std::string> Fields;
    std::stringstream Columns(Line);
    for (std::string Field; std::getline(Columns, Field, '\t');) Fields.push_back(Field);
    // Lines with fewer than nine tab-separated fields are skipped; a blank line yields no fields
    // at all and is dropped this way.
    if (Fields.size() < 9) continue;
    Rows.push_back(
        {Fields[0], std::stoul(Fields[5]), std::stoul(Fields[6]), std::stoul(Fields[7]), std::stoul(Fields[8])});
  }
  return Rows;
}

TCli_Result Summarise(const std::filesystem::path& File)
{
  // The path goes into the command text inside single quotes, and with --json the output is the
  // JSON the tests parse.
  return Run_Cli("gsdml '" + File.string() + "' --json");
}

// Elements of these local names anywhere in the file, counted by the XML library alone.
size_t Count_Elements(pugi::xml_node Root, std::initializer_list<std::string_view> Names)
{
  // Walker over the whole tree that counts elements whose local name equals any of Names.
  struct TCounter : pugi::xml_tree_walker {
    std::initializer_list<std::string_view> Names;
    size_t Count = 0;
    bool for_each(pugi::xml_node& Node) override
    {
      std::string_view Name = Node.name();
      // A namespace prefix is cut off through its colon, so "x:GraphicItem" counts as
      // "GraphicItem".
      if (const size_t Colon = Name.find(':'); Colon != std::string_view::npos) Name.remove_prefix(Colon + 1);
      // The bool adds 0 or 1; the type check keeps text and other non-element nodes out of the
      // count.
      for (const std::string_view Wanted : Names) Count += Node.type() == pugi::node_element && Name == Wanted;
      // Returning true keeps the walk going to the end.
      return true;
    }
  } Counter;
  Counter.Names = Names;
  Root.traverse(Counter);
  return Counter.Count;
}

} // namespace

TEST(GsdmlSharedFiles, EveryFileDecodesWithTheManifestCounts)
{
  if (!std::filesystem::exists(Shared_Dir / "MANIFEST.tsv")) GTEST_SKIP() << "no shared GSDML files";
  const std::vector<TManifest_Row> Rows = Read_Manifest();
  ASSERT_FALSE(Rows.empty());
  for (const TManifest_Row& Row : Rows) {
    TGSDML GSDML;
    // EXPECT lets the loop go on to the next file when one fails to decode.
    EXPECT_TRUE(GSDML.Decode_GSDML(Shared_Dir / Row.File)) << Row.File << ": " << GSDML.Failure_Reason();

    const TCli_Result Run = Summarise(Shared_Dir / Row.File);
    // ASSERT inside the loop ends the whole test at the first file the CLI rejects.
    ASSERT_EQ(Run.Status, 0) << Row.File;
    const nlohmann::json Summary = nlohmann::json::parse(Run.Output);
    EXPECT_TRUE(Summary["decoded"].get<bool>()) << Row.File;
    EXPECT_EQ(Summary["access_points"].size(), Row.Access_Points) << Row.File;
    EXPECT_EQ(Summary["modules"].size(), Row.Modules) << Row.File;
    size_t Submodules = 0;
    // Only entries whose kind is "submodule" count toward the manifest's submodule total.
    for (const auto& Entry : Summary["submodules"]) Submodules += Entry["kind"] == "submodule" ? 1 : 0;
    EXPECT_EQ(Submodules, Row.Submodules) << Row.File;
    // parameter_records is a single number in the summary, whereas the other counts are array
    // sizes.
    EXPECT_EQ(Summary["parameter_records"].get<size_t>(), Row.Parameter_Records) << Row.File;
  }
}

TEST(GsdmlSharedFiles, MalformedFileRaisesTheLoadError)
{
  const std::filesystem::path File = Shared_Dir / "malformed" / "MalformedGSDML.xml";
  if (!std::filesystem::exists(File)) GTEST_SKIP() << "no shared GSDML files";
  TGSDML GSDML;
  // A malformed file throws EGSDML_Load_Error from Decode_GSDML instead of returning false, and
  // the CLI exits with status 2 for it.
  EXPECT_THROW(GSDML.Decode_GSDML(File), EGSDML_Load_Error);
  EXPECT_EQ(Summarise(File).Status, 2);
}

TEST(GsdmlSharedFiles, TextListCountsMatchTheElementsInTheFile)
{
  if (!std::filesystem::exists(Shared_Dir / "MANIFEST.tsv")) GTEST_SKIP() << "no shared GSDML files";
  for (const TManifest_Row& Row : Read_Manifest()) {
    pugi::xml_document Document;
    // pugixml reads the same file on its own, so the CLI's text-list counts are compared against
    // an independent reading.
    ASSERT_TRUE(Document.load_file((Shared_Dir / Row.File).c_str())) << Row.File;
    const TCli_Result Run = Summarise(Shared_Dir / Row.File);
    ASSERT_EQ(Run.Status, 0) << Row.File;
    const nlohmann::json Summary = nlohmann::json::parse(Run.Output);
    struct Count {
      const char* Key;
      std::initializer_list<std::string_view> Elements;
    };
    // Each summary key is matched with the element names whose total it must equal;
    // channel_diag_items, for example, is the sum of the three channel diagnosis item kinds.
    const Count Counts[] = {
        {"channel_diag_items", {"ChannelDiagItem", "SystemDefinedChannelDiagItem", "ProfileChannelDiagItem"}},
        {"channel_process_alarm_items",
         {"ChannelProcessAlarmItem", "SystemDefinedChannelProcessAlarmItem", "ProfileChannelProcessAlarmItem"}},
        {"unit_diag_types", {"UnitDiagTypeItem", "ProfileUnitDiagTypeItem"}},
        {"logbook_entries", {"LogBookEntryItem"}},
        {"graphics", {"GraphicItem"}},
        {"categories", {"CategoryItem"}},
    };
    for (const Count& C : Counts)
      EXPECT_EQ(Summary[C.Key].get<size_t>(), Count_Elements(Document, C.Elements)) << Row.File << ": " << C.Key;
  }
}

/*
 * Checks Add_Device_To_Catalog against a catalog folder that each TCatalogFolder fills from the
 * tree fixtures and loads. A chosen file is copied in under its own name and filed in the tree. It
 * is refused with the reader's reason when it cannot be read, and it replaces a file of the same
 * name only after the overwrite question answers yes. A device the catalog already files keeps its
 * earlier entry, and a copy whose rename fails leaves the earlier file as it was. The picked
 * file's mode carries over to the copy, and a later success removes an earlier refusal from
 * Refused_List.
 */
#include <gtest/gtest.h>

#include "AtomicWriteFaults.h"
#include "CatalogFixtures.h"
#include "catalog/AddDevice.h"
#include "catalog/CatalogTree.h"
#include "catalog/LoadCatalog.h"

namespace {

const std::filesystem::path Extra_Device = Catalog_Data_Dir / "Extra_Device.xml";
const std::filesystem::path No_Texts = Catalog_Data_Dir / "GSDML-V2.4-NoTexts-20240101.xml";

// The catalog folder, its catalog loaded, and the times the overwrite question was asked.
struct TCatalogFolder {
  TCatalogFolder()
  {
    Copy_Tree_Fixtures(Folder);
    Load_Catalog(Catalog, Folder);
  }
  // Overwrite is the answer the overwrite question gives; each time the question is asked it adds
  // one to Questions, so the tests can check whether and how often it was asked.
  TAddDeviceOutcome Add(const std::filesystem::path& Chosen, bool Overwrite = true)
  {
    return Add_Device_To_Catalog(Catalog, Chosen, Folder, [&] {
      ++Questions;
      return Overwrite;
    });
  }
  // Another device's file picked from outside under the name of a file the catalog holds.
  std::filesystem::path Other_Device_Of_A_Held_Name()
  {
    // This file has the name of a fixture file but the content of Extra_Device, so adding it meets
    // an existing target that holds a different device.
    const std::filesystem::path Chosen = Elsewhere.Path / "GSDML-V2.4-Zeta-Gateway-20240101.xml";
    std::filesystem::copy_file(Extra_Device, Chosen);
    return Chosen;
  }
  std::string Tree()
  {
    TCatalogTree Tree;
    Build_Catalog_Tree(Catalog, Tree);
    return Catalog_Tree_Text(Tree);
  }

  TTempFolder Dir;
  TTempFolder Elsewhere;
  std::filesystem::path Folder = Dir.Path / "PROFINET_Catalog";
  TPROFINET_Catalog Catalog;
  int Questions = 0;
};

std::filesystem::perms Mode_Of(const std::filesystem::path& File)
{
  return std::filesystem::status(File).permissions();
}

} // namespace

TEST(AddDevice, AFileOfAnyNameIsCopiedAndShown)
{
  TCatalogFolder C;
  TTempFolder Elsewhere;
  const std::filesystem::path Chosen = Elsewhere.Path / "Extra_Device.xml";
  std::filesystem::copy_file(Extra_Device, Chosen);

  const TAddDeviceOutcome Outcome = C.Add(Chosen);
  EXPECT_EQ(Outcome.Result, TAddDeviceResult::Added);
  EXPECT_EQ(C.Questions, 0);
  EXPECT_EQ(Read_File(C.Folder / "Extra_Device.xml"), Read_File(Extra_Device));
  // The new leaf follows IOB 32DI as a second Digital I/O node under Acme Blocks, so the added
  // file is filed beside the fixture entries without moving them.
  EXPECT_NE(C.Tree().find("      Digital I/O\n        IOB 32DI (GSDML-V2.4-Acme-IOBlock2-20240101.xml)\n"
                          "      Digital I/O\n        IOB Extra (Extra_Device.xml)\n"),
            std::string::npos)
      << C.Tree();
}

TEST(AddDevice, TheModeOfAPickedFileIsLeftAsTheUserSetIt)
{
  using std::filesystem::perms;
  const perms Read_Only = perms::owner_read | perms::group_read | perms::others_read;
  const perms Private = perms::owner_read | perms::owner_write | perms::group_read;
  const struct {
    const char* What;
    perms Mode;
    // When this is true, the chosen file is itself the target, so the add must copy nothing over
    // it and leave its mode alone.
    bool Inside_Catalog_Folder; // picked where the copy would go
    bool Target_Exists;         // a file of that name is replaced
  } Cases[] = {
      {"a read-only file elsewhere", Read_Only, false, false},
      {"a private file elsewhere over a file of the catalog folder", Private, false, true},
      {"a read-only file inside the catalog folder", Read_Only, true, false},
  };
  // Each case starts from a fresh catalog folder. After the add, the picked file and the copy in
  // the catalog folder must both still have Case.Mode: a private mode is not widened, and a
  // read-only file is not made writable.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TCatalogFolder C;
    TTempFolder Elsewhere;
    const std::filesystem::path Target = C.Folder / "Extra_Device.xml";
    const std::filesystem::path Chosen = Case.Inside_Catalog_Folder ? Target : Elsewhere.Path / "Extra_Device.xml";
    std::filesystem::copy_file(Extra_Device, Chosen);
    std::filesystem::permissions(Chosen, Case.Mode);
    // Only this case puts a different file at the target first, so the add replaces it after the
    // question, which answers yes by default.
    if (Case.Target_Exists) C.Dir.Write("PROFINET_Catalog/Extra_Device.xml", "an older file");

    EXPECT_EQ(C.Add(Chosen).Result, TAddDeviceResult::Added);
    EXPECT_EQ(Mode_Of(Chosen), Case.Mode);
    EXPECT_EQ(Mode_Of(Target), Case.Mode);
    EXPECT_EQ(Read_File(Target), Read_File(Extra_Device));
  }
}

TEST(AddDevice, AnUnreadableFileIsRefusedWithTheReaderReasonAndNotCopied)
{
  TCatalogFolder C;
  TTempFolder Elsewhere;
  const std::filesystem::path Broken = Elsewhere.Write("GSDML-Broken.xml", Unparsable_GSDML);
  // No_Texts is refused with a reason that mentions ExternalTextList, and Broken with the XML
  // layer's parse error; neither leaves a copy in the catalog folder.
  for (const std::filesystem::path& Chosen : {No_Texts, Broken}) {
    const TAddDeviceOutcome Outcome = C.Add(Chosen);
    EXPECT_EQ(Outcome.Result, TAddDeviceResult::Refused) << Chosen;
    EXPECT_FALSE(Outcome.Reason.empty());
    EXPECT_FALSE(std::filesystem::exists(C.Folder / Chosen.filename()));
  }
  // Both refusals are listed in the order they were tried, and the tree stays exactly the fixture
  // tree.
  ASSERT_EQ(C.Catalog.Refused_List.size(), 2u);
  EXPECT_EQ(C.Catalog.Refused_List[0].File_Name, "GSDML-V2.4-NoTexts-20240101.xml");
  EXPECT_NE(C.Catalog.Refused_List[0].Reason.find("ExternalTextList"), std::string::npos);
  EXPECT_EQ(C.Catalog.Refused_List[1].File_Name, "GSDML-Broken.xml");
  EXPECT_EQ(C.Tree(), Fixture_Tree_Text);
}

TEST(AddDevice, AFileOfTheSameNameIsOverwrittenOnlyWhenConfirmed)
{
  TCatalogFolder C;
  const std::filesystem::path Chosen = C.Other_Device_Of_A_Held_Name();
  const std::string Before = Read_File(C.Folder / Chosen.filename());

  // Answering no keeps the earlier file byte for byte and counts one question.
  EXPECT_EQ(C.Add(Chosen, false).Result, TAddDeviceResult::Not_Overwritten);
  EXPECT_EQ(C.Questions, 1);
  EXPECT_EQ(Read_File(C.Folder / Chosen.filename()), Before);

  // Confirmed: the file is replaced; the new document has other keys, so it is filed too.
  EXPECT_EQ(C.Add(Chosen, true).Result, TAddDeviceResult::Added);
  EXPECT_EQ(C.Questions, 2);
  EXPECT_EQ(Read_File(C.Folder / Chosen.filename()), Read_File(Extra_Device));
}

TEST(AddDevice, ACopyThatCannotBeCompletedKeepsTheEarlierFile)
{
  TCatalogFolder C;
  const std::filesystem::path Chosen = C.Other_Device_Of_A_Held_Name();
  const std::string Before = Read_File(C.Folder / Chosen.filename());
  // Counting the folder entries catches a temporary file left behind by the failed write.
  const auto Entries = [&] { return std::distance(std::filesystem::directory_iterator(C.Folder), {}); };
  const auto Entries_Before = Entries();
  {
    // Within this scope the atomic write fails at its rename step, so the copy cannot be put in
    // place; leaving the scope ends the fault before the checks below.
    TAtomic_Write_Faults Faulty("rename", 1);
    const TAddDeviceOutcome Outcome = C.Add(Chosen);
    EXPECT_EQ(Outcome.Result, TAddDeviceResult::Refused);
    EXPECT_NE(Outcome.Reason.find("cannot be copied into the catalog folder"), std::string::npos) << Outcome.Reason;
  }
  EXPECT_EQ(Read_File(C.Folder / Chosen.filename()), Before);
  EXPECT_EQ(Entries(), Entries_Before);
}

TEST(AddDevice, ADeviceAlreadyFiledKeepsTheEarlierEntry)
{
  TCatalogFolder C;
  // Links holds the single entry of the Zeta gateway file; its pointer is kept to prove that the
  // add does not replace it.
  const TCat_ProductFamily& Links =
      *C.Catalog.SearchMainFamily("Gateway")->SearchVendor("Zeta Systems")->SearchProductFamily("Links");
  const TCat_GSDML* Earlier = Links.GSDML_List[0].get();
  TTempFolder Elsewhere;
  const std::filesystem::path Chosen = Elsewhere.Path / "GSDML-V2.4-Zeta-Gateway-20240101.xml";
  std::filesystem::copy_file(Tree_Fixture_Dir / Chosen.filename(), Chosen);

  // The same document picked from elsewhere still asks the question once, but the result is
  // Kept_Earlier: the list still holds one entry, the earlier object.
  EXPECT_EQ(C.Add(Chosen).Result, TAddDeviceResult::Kept_Earlier);
  EXPECT_EQ(C.Questions, 1);
  ASSERT_EQ(Links.GSDML_List.size(), 1u);
  EXPECT_EQ(Links.GSDML_List[0].get(), Earlier);
  // Picking the catalog's own file copies nothing and changes nothing.
  EXPECT_EQ(C.Add(C.Folder / Chosen.filename()).Result, TAddDeviceResult::Kept_Earlier);
  EXPECT_EQ(C.Tree(), Fixture_Tree_Text);
}

TEST(AddDevice, AFileTakenAfterARefusalLeavesTheRefusedList)
{
  TCatalogFolder C;
  TTempFolder Elsewhere;
  // The file starts out unparsable, so the first add refuses and lists it; the same path is then
  // given good content.
  const std::filesystem::path Chosen = Elsewhere.Write("GSDML-Fixed.xml", Unparsable_GSDML);
  EXPECT_EQ(C.Add(Chosen).Result, TAddDeviceResult::Refused);
  EXPECT_EQ(C.Catalog.Refused_List.size(), 1u);
  std::filesystem::copy_file(Extra_Device, Chosen, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(C.Add(Chosen).Result, TAddDeviceResult::Added);
  EXPECT_TRUE(C.Catalog.Refused_List.empty());
}

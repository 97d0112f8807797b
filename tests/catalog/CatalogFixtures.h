// Catalog folders for the catalog tests: the hand-written GSDML files of tests/data/catalog
// and the tree they give, written out as the user sees it.
#pragma once

#include <filesystem>
#include <string>

#include "TempFolder.h"

inline const std::filesystem::path Catalog_Data_Dir = std::filesystem::path(VORLIX_TEST_DATA_DIR) / "catalog";
inline const std::filesystem::path Tree_Fixture_Dir = Catalog_Data_Dir / "tree";

// Not well-formed: the XML layer cannot load it.
inline const char* const Unparsable_GSDML = "<ISO15745Profile><ProfileHeader>";

// A copy the loader takes: files in a user's catalog folder are writable.
inline void Copy_Writable(const std::filesystem::path& From, const std::filesystem::path& To)
{
  std::filesystem::copy_file(From, To, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(To, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

inline void Copy_Tree_Fixtures(const std::filesystem::path& Folder)
{
  std::filesystem::create_directories(Folder);
  for (const auto& Entry : std::filesystem::directory_iterator(Tree_Fixture_Dir))
    Copy_Writable(Entry.path(), Folder / Entry.path().filename());
}

// The tree of the fixtures: families, vendors and product families in the order the files
// are listed (upper-case name order), never sorted; categories per file.
inline const char* const Fixture_Tree_Text = "Drives\n"
                                             "  Acme\n"
                                             "    Servo\n"
                                             "      Servo Drive S1 (gsdml-v2.4-acme-drive-20240101.xml)\n"
                                             "I/O\n"
                                             "  Acme\n"
                                             "    Blocks\n"
                                             "      Digital I/O\n"
                                             "        24 V DC\n"
                                             "          IOB 16DI (GSDML-V2.4-Acme-IOBlock-20240101.xml)\n"
                                             "        IOB 16DO (GSDML-V2.4-Acme-IOBlock-20240101.xml)\n"
                                             "      IOB Bus (GSDML-V2.4-Acme-IOBlock-20240101.xml)\n"
                                             "      CAT_UNKNOWN\n"
                                             "        IOB Special (GSDML-V2.4-Acme-IOBlock-20240101.xml)\n"
                                             "      Digital I/O\n"
                                             "        IOB 32DI (GSDML-V2.4-Acme-IOBlock2-20240101.xml)\n"
                                             "    Analog\n"
                                             "      IOB 4AI (GSDML-V2.4-Acme-IOCompact-20240101.xml)\n"
                                             "  Aardvark OEM\n"
                                             "    Blocks\n"
                                             "      OEM Block (GSDML-V2.4-OEM-IOBlock-20240101.xml)\n"
                                             "Gateway\n"
                                             "  Zeta Systems\n"
                                             "    Links\n"
                                             "      ZS Link (GSDML-V2.4-Zeta-Gateway-20240101.xml)\n";

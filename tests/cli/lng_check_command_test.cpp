// vorlix-cli lng-check, run as a translator runs it.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "cli/RunCli.h"

// The file has a comment line, two texts that read (STR0 and STR9) and one line without "="
// (STR1). The report counts what was read and skipped, echoes the skipped line under its line
// number, and lists every missing text with its English wording as "STRn = text" lines a
// translator can paste in.
TEST(LngCheckCommand, ListsSkippedLinesAndMissingTextsReadyToTranslate)
{
  TTempFolder Dir;
  const auto File =
      Dir.Write("Deutsch.lng", "; Deutsch\nSTR0 = Anfang\nSTR1 Schritt 1\nSTR9 = \xC2\xB6Keine \xC2\xB6\n");
  const TCli_Result R = Run_Cli("lng-check '" + File.string() + "'");
  // This incomplete file gives status 1; the complete file in the next test gives 0.
  EXPECT_EQ(R.Status, 1);
  for (const char* Expected :
       {"2 texts read, 1 lines skipped, ", "line 3: skipped: no \"=\"\n    STR1 Schritt 1\n",
        "Missing texts (English wording):\nSTR1 = Step 1\n",
        "\nSTR10 = Use Step1 to open or create new configuration\n", "\nSTR306 = \xC2\xB6 / \xC2\xB6\n"})
    EXPECT_NE(R.Output.find(Expected), std::string::npos) << Expected << "\n" << R.Output;
  // Texts the file does provide are never listed among the missing ones.
  EXPECT_EQ(R.Output.find("\nSTR0 = "), std::string::npos) << R.Output;
  EXPECT_EQ(R.Output.find("\nSTR9 = "), std::string::npos) << R.Output;
}

TEST(LngCheckCommand, ACompleteFilePassesAndUsageErrors)
{
  // The shipped Italian file reads without skipped lines or missing texts. Running with no file,
  // or with a path that cannot be read, is a usage error with status 2.
  const TCli_Result Complete = Run_Cli(std::string("lng-check '") + VORLIX_RESOURCES_DIR + "/LANGUAGE/Italiano.lng'");
  EXPECT_EQ(Complete.Status, 0) << Complete.Output;
  EXPECT_NE(Complete.Output.find(", 0 lines skipped, 0 texts missing\n"), std::string::npos) << Complete.Output;
  EXPECT_EQ(Run_Cli("lng-check").Status, 2);
  EXPECT_EQ(Run_Cli("lng-check /nonexistent/x.lng").Status, 2);
}

#include <gtest/gtest.h>

#include "text/VersionText.h"

namespace {

struct TAnswer_Case {
  const char* Answer;
  int Version; // Conv_Version of the answer
  bool Newer;  // against the running version 1.000
};

TEST(VersionText, AnswersOfTheVersionServer)
{
  const TAnswer_Case Cases[] = {
      {"VER. 1.001", 1001, true},
      {"VER. 1.000", 1000, false},
      {"ver. 0.000", 0, false},   // upper-cased it reads as nothing published
      {"ver. 1.001", 1001, true}, // the letter case of the prefix does not matter
      {"VER. 2.5", -1, false},    // too short for a version
      {"VER. 10.00", -1, false},  // "1.00" is no number
      {"", -1, false},            // no answer at all
      {"1.234", 1234, true},      // without a blank the whole text is the version
      // The answer is trimmed before its version is read; the text alone splits at its first blank.
      {" VER. 2.000\r\n", -1, true},
      {"VER.  1.002", 1002, true}, // blanks after the first one are trimmed away
      {"VER. 9x999", 9999, true},  // the point itself is not looked at
      {"VER. 1.0a1", -1, false},
      {"<html>Not found</html>", -1, false},
  };
  for (const TAnswer_Case& C : Cases) {
    EXPECT_EQ(Conv_Version(C.Answer), C.Version) << '"' << C.Answer << '"';
    EXPECT_EQ(Is_Newer_Version(C.Answer), C.Newer) << '"' << C.Answer << '"';
  }
}

TEST(VersionText, TheProgramsOwnVersion)
{
  EXPECT_EQ(Conv_Version("1.000"), 1000);
}

TEST(VersionText, NoAnswerIsToldApartFromAnOldVersion)
{
  EXPECT_EQ(Judge_Version_Answer(std::nullopt), TVersion_Answer::No_Answer);
  EXPECT_EQ(Judge_Version_Answer(std::string()), TVersion_Answer::Not_Newer);
  EXPECT_EQ(Judge_Version_Answer(std::string("VER. 1.000")), TVersion_Answer::Not_Newer);
  EXPECT_EQ(Judge_Version_Answer(std::string("VER. 1.001")), TVersion_Answer::Newer);
}

} // namespace

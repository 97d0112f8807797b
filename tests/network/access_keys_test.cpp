// Access keys chosen from the texts as shown: the first letter no earlier button of the
// window has, in any script, with the text's own '&' kept visible.
#include <gtest/gtest.h>

#include "ui/AccessKeys.h"

namespace {

TEST(AccessKeys, EachTextTakesItsFirstLetterNotYetTaken)
{
  const struct {
    const char* Text;
    const char* Taken_Before;
    const char* Keyed;
    const char* Taken_After;
  } Cases[] = {
      {"Add From Catalog", "", "&Add From Catalog", "a"},
      {"Annulla", "aeo", "A&nnulla", "aeon"},
      {"OK", "o", "O&K", "ok"},
      {"Ökonomie", "", "&Ökonomie", "ö"},
      {"12 ms", "", "12 &ms", "m"},
      {"R&D", "", "&R&&D", "r"},
      {"& more", "m", "&& m&ore", "mo"},
      {"Ab", "ab", "Ab", "ab"},
      {"", "", "", ""},
  };
  for (const auto& Case : Cases) {
    QString Taken = QString::fromUtf8(Case.Taken_Before);
    EXPECT_EQ(With_Access_Key(QString::fromUtf8(Case.Text), Taken).toStdString(), Case.Keyed) << Case.Text;
    EXPECT_EQ(Taken.toStdString(), Case.Taken_After) << Case.Text;
  }
}

} // namespace

/*
 * Checks that Text_To_Float_Def parses only with the separator currently set and returns the given
 * default (-1 here) otherwise; the separator is process-wide state, so it is restored afterwards.
 */
#include <gtest/gtest.h>

#include "text/DecimalSeparator.h"

TEST(TextToFloatDef, FollowsTheDecimalSeparator)
{
  struct Case {
    char Separator;
    const char* Text;
    float Expected;
  };
  const Case Cases[] = {
      {'.', "1.5", 1.5f},    {'.', " 2.25 ", 2.25f}, {'.', "-3", -3.0f},  {'.', "+4.5", 4.5f},
      {'.', "1e3", 1000.0f}, {'.', "1,5", -1.0f},    {'.', "", -1.0f},    {'.', "1.5x", -1.0f},
      {'.', "+-2", -1.0f},   {',', "1,5", 1.5f},     {',', "1.5", -1.0f}, {',', "7", 7.0f},
  };
  const char Previous = Decimal_Separator();
  EXPECT_EQ(Previous, '.');
  for (const Case& C : Cases) {
    Set_Decimal_Separator(C.Separator);
    EXPECT_EQ(Text_To_Float_Def(C.Text, -1.0f), C.Expected) << C.Separator << " \"" << C.Text << '"';
  }
  Set_Decimal_Separator(Previous);
}

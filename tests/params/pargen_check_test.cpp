/*
 * Checks the rule check of the parameter set against a table of cases. Each case starts from a
 * default TParGen_Set, changes a few fields, and expects Check_ParGen to return either no message
 * or the index of the one rule it reports. The cases fix the order in which rules are tried: IP
 * bytes, then mask bytes, then gateway bytes only while the gateway is enabled, then stop bits
 * against parity. When two fields break rules, the index of the earlier rule is the one returned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "params/ParGenCheck.h"

TEST(ParGenCheck, RulesInOrderFirstFailureWins)
{
  // What labels the case in failure output, Change edits the default set, and an empty Expected
  // means the set must pass.
  struct Case {
    const char* What;
    std::function<void(TParGen_Set&)> Change;
    std::optional<int> Expected;
  };
  const Case Cases[] = {
      {"defaults", [](TParGen_Set&) {}, std::nullopt},
      {"bounds 0 and 255",
       [](TParGen_Set& S) {
         // Both ends of the byte range are accepted, so 0 and 255 pass.
         S.PROFINET_Master_IP = {"0", "255", "0", "255"};
       },
       std::nullopt},
      {"empty IP1", [](TParGen_Set& S) { S.PROFINET_Master_IP[0] = ""; }, 444},
      {"IP2 256", [](TParGen_Set& S) { S.PROFINET_Master_IP[1] = "256"; }, 445},
      {"IP3 -1", [](TParGen_Set& S) { S.PROFINET_Master_IP[2] = "-1"; }, 446},
      {"IP4 letters", [](TParGen_Set& S) { S.PROFINET_Master_IP[3] = "1a"; }, 447},
      {"SM1", [](TParGen_Set& S) { S.PROFINET_Master_SM[0] = "300"; }, 448},
      {"SM2", [](TParGen_Set& S) { S.PROFINET_Master_SM[1] = ""; }, 449},
      {"SM3 256", [](TParGen_Set& S) { S.PROFINET_Master_SM[2] = "256"; }, 450},
      {"SM4", [](TParGen_Set& S) { S.PROFINET_Master_SM[3] = "."; }, 451},
      {"IP before mask",
       [](TParGen_Set& S) {
         // Mask byte and IP byte are both out of range; 447 for the fourth IP byte wins, so the
         // address is checked before the mask.
         S.PROFINET_Master_SM[0] = "999";
         S.PROFINET_Master_IP[3] = "999";
       },
       447},
      {"gateway off: anything goes",
       [](TParGen_Set& S) {
         // With the gateway disabled, its four texts are not checked at all, so even letters, an
         // empty text and -5 pass.
         S.PROFINET_Master_GAT = {"abc", "", "-5", "256"};
       },
       std::nullopt},
      {"GAT1 when on",
       [](TParGen_Set& S) {
         S.PROFINET_Master_EN_GAT = true;
         S.PROFINET_Master_GAT[0] = "abc";
       },
       452},
      {"GAT2 when on",
       [](TParGen_Set& S) {
         S.PROFINET_Master_EN_GAT = true;
         S.PROFINET_Master_GAT[1] = "256";
       },
       453},
      {"GAT3 when on",
       [](TParGen_Set& S) {
         S.PROFINET_Master_EN_GAT = true;
         S.PROFINET_Master_GAT[2] = "";
       },
       454},
      {"GAT4 when on",
       [](TParGen_Set& S) {
         S.PROFINET_Master_EN_GAT = true;
         S.PROFINET_Master_GAT[3] = "-1";
       },
       455},
      {"gateway on and valid", [](TParGen_Set& S) { S.PROFINET_Master_EN_GAT = true; }, std::nullopt},
      {"mask before gateway",
       [](TParGen_Set& S) {
         S.PROFINET_Master_EN_GAT = true;
         S.PROFINET_Master_GAT[0] = "x";
         S.PROFINET_Master_SM[3] = "x";
       },
       451},
      {"2 stop bits, NONE", [](TParGen_Set& S) { S.SERIAL_STOPBITS = 1; }, std::nullopt},
      {"2 stop bits, ODD",
       [](TParGen_Set& S) {
         // Stop bits at position 1 fail with 1807 under parity 1 or 2, while parity 0 passes with
         // it and parity 2 passes with stop bits 0.
         S.SERIAL_STOPBITS = 1;
         S.SERIAL_PARITY = 1;
       },
       1807},
      {"2 stop bits, EVEN",
       [](TParGen_Set& S) {
         S.SERIAL_STOPBITS = 1;
         S.SERIAL_PARITY = 2;
       },
       1807},
      {"1 stop bit, EVEN", [](TParGen_Set& S) { S.SERIAL_PARITY = 2; }, std::nullopt},
      {"address before serial",
       [](TParGen_Set& S) {
         S.SERIAL_STOPBITS = 1;
         S.SERIAL_PARITY = 1;
         S.PROFINET_Master_IP[0] = "";
       },
       444},
      {"name of station and serial type are free",
       [](TParGen_Set& S) {
         S.PROFINET_Master_NAME_STA = "";
         S.SERIAL_SERIAL = 1;
         S.SERIAL_BAUDRATE = 0;
       },
       std::nullopt},
  };
  for (const Case& C : Cases) {
    // Each case gets a fresh default set, so no change carries over into the next case.
    TParGen_Set Set;
    C.Change(Set);
    EXPECT_EQ(Check_ParGen(Set), C.Expected) << C.What;
  }
}

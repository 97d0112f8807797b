// Helpers of the image tests: a scratch configuration folder per test and byte
// comparisons that say which offset differs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

// An empty configuration folder with its "bin" and "GSDML" subfolders, removed afterwards.
class TScratch_Config {
public:
  // Names the folder after the running test's suite and name under the gtest temporary directory,
  // so each test gets a folder of its own. It must be built while a test runs, since Info is used
  // without a check.
  TScratch_Config()
  {
    const auto* Info = testing::UnitTest::GetInstance()->current_test_info();
    Dir = std::filesystem::path(testing::TempDir()) /
          ("vorlix_image_" + std::string(Info->test_suite_name()) + "_" + Info->name());
    // Clearing first drops whatever an earlier run of the same test left, so every test starts
    // from an empty folder.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir / "bin");
    std::filesystem::create_directories(Dir / "GSDML");
  }
  ~TScratch_Config() { std::filesystem::remove_all(Dir); }

  void Write(const std::string& Name, const std::string& Content) const
  {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Write returns. Binary mode writes Content byte for byte.
    std::ofstream(Dir / Name, std::ios::binary) << Content;
  }
  // Copies a fixture from tests/data/image into the folder under the same relative name.
  void Copy_Fixture(const std::string& Name, const std::string& Target = "") const
  {
    // An empty Target keeps the fixture's own name; Copy_Fixture("x.xml", "GSDML/x.xml") lands in
    // Dir/GSDML/x.xml and creates GSDML when it is missing.
    const auto To = Dir / (Target.empty() ? Name : Target);
    std::filesystem::create_directories(To.parent_path());
    std::filesystem::copy_file(std::filesystem::path(VORLIX_TEST_DATA_DIR) / "image" / Name, To,
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path Dir;
};

inline TBytes Read_Bytes(const std::filesystem::path& File)
{
  std::ifstream In(File, std::ios::binary);
  // The extra parentheses keep the first argument from being read as a function declaration. A
  // file that cannot be opened yields an empty vector.
  return TBytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

inline std::string Hex(const TBytes& Bytes)
{
  std::ostringstream Out;
  // Each byte becomes two hex digits and a space, so {0x0A, 0xFF} gives "0a ff ".
  for (uint8_t B : Bytes) Out << std::hex << std::setw(2) << std::setfill('0') << int(B) << ' ';
  return Out.str();
}

// Compares Actual[Offset .. Offset + Expected.size()) with Expected.
inline testing::AssertionResult Bytes_At(const TBytes& Actual, size_t Offset, const TBytes& Expected)
{
  // The bounds check comes first so the loop never reads past Actual. For example, 4 expected
  // bytes at offset 10 of a 12-byte image fail here, naming offset 14.
  if (Offset + Expected.size() > Actual.size()) {
    return testing::AssertionFailure() << "image of " << Actual.size() << " bytes ends before offset "
                                       << Offset + Expected.size();
  }
  for (size_t I = 0; I < Expected.size(); ++I) {
    if (Actual[Offset + I] != Expected[I]) {
      // The message shows the whole compared window of Actual, not only the byte that differs.
      const TBytes Got(Actual.begin() + static_cast<std::ptrdiff_t>(Offset),
                       Actual.begin() + static_cast<std::ptrdiff_t>(Offset + Expected.size()));
      return testing::AssertionFailure() << "first difference at offset 0x" << std::hex << Offset + I << "\n  expected "
                                         << Hex(Expected) << "\n  actual   " << Hex(Got);
    }
  }
  return testing::AssertionSuccess();
}

// Expected images written field by field: each call appends one field.
class TExpected {
public:
  TExpected& LE16(uint32_t V) { return Ordered(V, 2, false); }
  TExpected& LE32(uint32_t V) { return Ordered(V, 4, false); }
  TExpected& BE16(uint32_t V) { return Ordered(V, 2, true); }
  TExpected& BE32(uint32_t V) { return Ordered(V, 4, true); }
  TExpected& U8(uint8_t V) { return Raw({V}); }
  TExpected& Raw(const TBytes& Bytes)
  {
    B.insert(B.end(), Bytes.begin(), Bytes.end());
    return *this;
  }
  TExpected& Fill(uint8_t V, size_t Count)
  {
    B.insert(B.end(), Count, V);
    return *this;
  }
  // A text zero-filled to Size bytes.
  TExpected& Text(const std::string& T, size_t Size)
  {
    Raw(TBytes(T.begin(), T.end()));
    // Size must be at least T.size(), since the difference is unsigned.
    return Fill(0, Size - T.size());
  }
  const TBytes& Bytes() const { return B; }
  size_t Size() const { return B.size(); }

private:
  TExpected& Ordered(uint32_t V, int Width, bool Big)
  {
    // The shift takes byte K from the low end for little-endian and from the high end for
    // big-endian: BE16(0x0102) appends 01 02 and LE16(0x0102) appends 02 01. Bits above Width
    // bytes are dropped.
    for (int K = 0; K < Width; ++K) B.push_back(static_cast<uint8_t>(V >> (8 * (Big ? Width - 1 - K : K))));
    return *this;
  }
  TBytes B;
};

// The blocks a decoded document keeps its texts and list items in, and the owners of those
// items: every piece is aligned and apart from every other, a kept text is a copy, and every
// item ends its life exactly once, through the blocks or through the heap, whichever it was
// made in. (The sanitizer build reports an item that is never destroyed, since its text then
// leaks, and an item of the blocks handed to delete.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gsdml/ByteBlocks.h"
#include "gsdml/ItemOwner.h"

namespace {

TEST(ByteBlocks, PiecesAreAlignedAndApart)
{
  struct TPiece {
    size_t Size;
    size_t Align;
    unsigned char* At = nullptr;
  };
  // Odd sizes between aligned ones, a piece larger than any block, and enough pieces to fill
  // several blocks.
  std::vector<TPiece> Pieces = {{3, 1}, {24, 8}, {1, 1}, {48, 16}, {200 * 1024, 16}, {5, 1}, {16, 16}};
  for (size_t I = 0; I < 5000; ++I) Pieces.push_back({7 + I % 61, size_t{1} << (I % 5)});

  TByteBlocks Blocks;
  for (size_t I = 0; I < Pieces.size(); ++I) {
    TPiece& Piece = Pieces[I];
    Piece.At = static_cast<unsigned char*>(Blocks.Allocate(Piece.Size, Piece.Align));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(Piece.At) % Piece.Align, 0u) << "piece " << I;
    std::memset(Piece.At, static_cast<int>(I % 251), Piece.Size);
  }
  for (size_t I = 0; I < Pieces.size(); ++I) {
    const TPiece& Piece = Pieces[I];
    const auto Expected = static_cast<unsigned char>(I % 251);
    EXPECT_EQ(Piece.At[0], Expected) << "piece " << I;
    EXPECT_EQ(Piece.At[Piece.Size - 1], Expected) << "piece " << I;
  }
}

TEST(ByteBlocks, KeptTextsOutliveTheirSource)
{
  TByteBlocks Blocks;
  std::string Source = "IDS_Parameter_Mode_Of_Operation";
  const std::string_view Kept = Blocks.Keep(Source);
  const std::string Long(100 * 1024, 'x');
  const std::string_view Kept_Long = Blocks.Keep(Long);
  const std::string_view After = Blocks.Keep("T");
  Source.assign(Source.size(), '-');

  EXPECT_EQ(Kept, "IDS_Parameter_Mode_Of_Operation");
  EXPECT_EQ(Kept_Long, Long);
  EXPECT_EQ(After, "T");
  EXPECT_TRUE(Blocks.Keep("").empty());
}

int Lives_Ended = 0;

struct TBaseItem {
  virtual ~TBaseItem() { ++Lives_Ended; }
  // Long enough to live on the heap: an item whose life never ends leaks it.
  std::string Text = "a text longer than any string keeps inline";
};

struct TDerivedItem : TBaseItem {
  std::vector<int> Values = {1, 2, 3};
};

TEST(ItemOwner, EveryItemEndsItsLifeOnceWhereverItWasMade)
{
  Lives_Ended = 0;
  TByteBlocks Blocks;
  {
    std::vector<TItemOwner<TBaseItem>> List;
    List.push_back(Make_Item<TDerivedItem>(&Blocks));
    List.push_back(Make_Item<TBaseItem>(&Blocks));
    List.push_back(Make_Item<TDerivedItem>(nullptr));
    List.push_back(std::make_unique<TDerivedItem>());
    EXPECT_TRUE(List[0].get_deleter().Made_In_Blocks());
    EXPECT_TRUE(List[1].get_deleter().Made_In_Blocks());
    EXPECT_FALSE(List[2].get_deleter().Made_In_Blocks());
    EXPECT_FALSE(List[3].get_deleter().Made_In_Blocks());
    for (const auto& Item : List) EXPECT_EQ(Item->Text, "a text longer than any string keeps inline");

    List.erase(List.begin());
    EXPECT_EQ(Lives_Ended, 1);
  }
  EXPECT_EQ(Lives_Ended, 4);
}

} // namespace

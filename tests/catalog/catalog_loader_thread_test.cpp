/*
 * Drives TPROFINETCatLoad, which loads a catalog on its own thread and hands each user-interface
 * step to a post function. TMainQueue collects those steps and the tests run them one at a time,
 * as a main thread would. The tests check the order of the steps: the show, then the progress
 * counts when a callback is given, then the hide once the catalog holds its last write. They also
 * check that destroying the loader returns, whether it is waiting for an unrun step or decoding.
 */
#include <gtest/gtest.h>

#include <deque>

#include "CatalogFixtures.h"
#include "catalog/CatalogLoader.h"
#include "catalog/CatalogTree.h"

namespace {

// Stands in for the main thread's event queue: steps the loader posts wait here until the
// test runs them.
class TMainQueue {
public:
  void Post(TPROFINETCatLoad::TStep Step)
  {
    // Post is called on the loader's thread and Run_Next on the test thread, so the deque is only
    // touched under Mutex.
    const std::lock_guard Lock(Mutex);
    Steps.push_back(std::move(Step));
    Posted.notify_all();
  }
  // Runs the next posted step, waiting for it; false when none comes within a while.
  bool Run_Next()
  {
    std::unique_lock Lock(Mutex);
    // The predicate also covers a step posted before the wait began. After 30 seconds with nothing
    // posted it returns false, so a stalled loader fails the test instead of blocking it.
    if (!Posted.wait_for(Lock, std::chrono::seconds(30), [this] { return !Steps.empty(); })) return false;
    TPROFINETCatLoad::TStep Step = std::move(Steps.front());
    Steps.pop_front();
    // Unlocks before running the step, so the loader can post its next step while this one runs.
    Lock.unlock();
    Step();
    return true;
  }

private:
  std::mutex Mutex;
  std::condition_variable Posted;
  std::deque<TPROFINETCatLoad::TStep> Steps;
};

size_t Main_Family_Count(const TPROFINET_Catalog& Catalog)
{
  return Catalog.MainFamily_list.size();
}

} // namespace

TEST(CatalogLoaderThread, ShowsTheIndicatorThenLoadsThenHidesItAfterTheLastWrite)
{
  TTempFolder Dir;
  Copy_Tree_Fixtures(Dir.Path);
  Dir.Write("GSDML-V2.4-Broken-20240101.xml", Unparsable_GSDML);
  TPROFINET_Catalog Catalog;
  TMainQueue Main;
  std::vector<std::string> Seen;
  TPROFINETCatLoad Loader(
      Catalog, Dir.Path, [&](TPROFINETCatLoad::TStep Step) { Main.Post(std::move(Step)); },
      [&] { Seen.push_back("show with " + std::to_string(Main_Family_Count(Catalog)) + " families"); },
      [&] {
        Seen.push_back("hide with " + std::to_string(Main_Family_Count(Catalog)) + " families and " +
                       std::to_string(Catalog.Refused_List.size()) + " refused");
      });
  // Without a progress callback there are two steps, the show and then the hide, and the show
  // still sees an empty catalog.
  ASSERT_TRUE(Main.Run_Next());
  ASSERT_TRUE(Main.Run_Next());
  EXPECT_EQ(Seen, (std::vector<std::string>{"show with 0 families", "hide with 3 families and 1 refused"}));
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  EXPECT_EQ(Catalog_Tree_Text(Tree), Fixture_Tree_Text);
}

TEST(CatalogLoaderThread, ShowsTheFileCountOnTheMainThreadBetweenShowAndHide)
{
  TTempFolder Dir;
  Copy_Tree_Fixtures(Dir.Path);
  TPROFINET_Catalog Catalog;
  TMainQueue Main;
  std::vector<std::string> Seen;
  TPROFINETCatLoad Loader(
      Catalog, Dir.Path, [&](TPROFINETCatLoad::TStep Step) { Main.Post(std::move(Step)); },
      [&] { Seen.push_back("show"); }, [&] { Seen.push_back("hide"); },
      [&](size_t Read, size_t Total) { Seen.push_back(std::to_string(Read) + " of " + std::to_string(Total)); });
  while (Seen.empty() || Seen.back() != "hide") ASSERT_TRUE(Main.Run_Next());
  // Six fixture files give seven reports, from 0 of 6 to 6 of 6.
  EXPECT_EQ(Seen, (std::vector<std::string>{"show", "0 of 6", "1 of 6", "2 of 6", "3 of 6", "4 of 6", "5 of 6",
                                            "6 of 6", "hide"}));
}

TEST(CatalogLoaderThread, AMissingFolderStillHidesTheIndicator)
{
  TTempFolder Dir;
  TPROFINET_Catalog Catalog;
  TMainQueue Main;
  bool Hidden = false;
  TPROFINETCatLoad Loader(
      Catalog, Dir.Path / "PROFINET_Catalog", [&](TPROFINETCatLoad::TStep Step) { Main.Post(std::move(Step)); }, [] {},
      [&] { Hidden = true; });
  // A missing folder still yields the show and the hide, so the indicator is not left showing.
  ASSERT_TRUE(Main.Run_Next());
  ASSERT_TRUE(Main.Run_Next());
  EXPECT_TRUE(Hidden);
  EXPECT_TRUE(Catalog.MainFamily_list.empty());
}

// The program closes without waiting for the catalog: destroying the loader returns while
// it waits for a step the main thread never runs, and while it decodes.
TEST(CatalogLoaderThread, StopsWhileWaitingForTheMainThreadOrDecoding)
{
  TTempFolder Dir;
  Copy_Tree_Fixtures(Dir.Path);
  TPROFINET_Catalog Catalog;
  bool Shown = false;
  {
    TPROFINETCatLoad Loader(
        Catalog, Dir.Path, [](TPROFINETCatLoad::TStep) {}, [&] { Shown = true; }, [] {});
  }
  EXPECT_FALSE(Shown);
  EXPECT_TRUE(Catalog.MainFamily_list.empty());

  TMainQueue Main;
  bool Hidden = false;
  {
    TPROFINETCatLoad Loader(
        Catalog, Dir.Path, [&](TPROFINETCatLoad::TStep Step) { Main.Post(std::move(Step)); }, [] {},
        [&] { Hidden = true; });
    // Only the show runs. Leaving the block destroys the loader mid-load, and its hide never runs.
    ASSERT_TRUE(Main.Run_Next());
  }
  EXPECT_FALSE(Hidden);
}

/*
 * Runs the catalog load on its own thread and hands the show and hide steps to the main thread
 * through Post, waiting on a shared counter until each step has run. The destructor raises two
 * stop signals, the atomic one passed to Load_Catalog and the flag under the mutex that every wait
 * checks, and then joins the thread.
 */
#include "catalog/CatalogLoader.h"

#include "catalog/LoadCatalog.h"

TPROFINETCatLoad::TPROFINETCatLoad(TPROFINET_Catalog& Catalog, std::filesystem::path Folder, TPost Post,
                                   TStep Show_Loading_Catalog, TStep Hide_Loading_Catalog, TShow_Progress Show_Progress,
                                   std::filesystem::path Index_File)
    : FCatalog(Catalog), FFolder(std::move(Folder)), FPost(std::move(Post)),
      FShow_Loading_Catalog(std::move(Show_Loading_Catalog)), FHide_Loading_Catalog(std::move(Hide_Loading_Catalog)),
      FShow_Progress(std::move(Show_Progress)), FIndex_File(std::move(Index_File)), FThread([this] { Execute(); })
{
}

TPROFINETCatLoad::~TPROFINETCatLoad()
{
  // Set first so that a load in progress can end early; the flag under the mutex then releases any
  // wait.
  FStop = true;
  {
    const std::lock_guard Lock(FSync->Mutex);
    FSync->Stop = true;
  }
  FSync->Wake.notify_all();
  FThread.join();
}

void TPROFINETCatLoad::Execute()
{
  if (!Synchronize(FShow_Loading_Catalog)) return;
  TLoad_Progress Progress;
  if (FShow_Progress) {
    // Posted, not waited for: the count is for the eye, the hide step below is the hand-off.
    Progress = [this](size_t Read, size_t Total) {
      // Progress posts never change Steps_Run, so they never wake Synchronize.
      FPost([Show = FShow_Progress, Read, Total] { Show(Read, Total); });
    };
  }
  Load_Catalog(FCatalog, FFolder, FStop, 0, Progress, FIndex_File);
  if (!Synchronize(FHide_Loading_Catalog)) return;
  std::unique_lock Lock(FSync->Mutex);
  // Idles until the destructor sets Stop, which keeps the thread joinable.
  FSync->Wake.wait(Lock, [this] { return FSync->Stop; });
}

bool TPROFINETCatLoad::Synchronize(const TStep& Step)
{
  unsigned Before;
  {
    const std::lock_guard Lock(FSync->Mutex);
    if (FSync->Stop) return false;
    // Read before posting, so a step that finishes before the wait below still shows up as a
    // change.
    Before = FSync->Steps_Run;
  }
  // The step holds its own reference to the shared state, so it may run after the loader is
  // destroyed.
  FPost([Sync = FSync, Step] {
    Step();
    {
      const std::lock_guard Lock(Sync->Mutex);
      ++Sync->Steps_Run;
    }
    Sync->Wake.notify_all();
  });
  std::unique_lock Lock(FSync->Mutex);
  // If Post dropped the step, only Stop can end this wait.
  FSync->Wake.wait(Lock, [&] { return FSync->Stop || FSync->Steps_Run != Before; });
  return !FSync->Stop;
}

// The catalog loader thread, started once when the main window is first shown: it shows
// the main window's loading indicator, fills the catalog, hides the indicator after its last
// write and then idles until the program ends. The main window opens the catalog's readers
// only once the indicator is hidden, so the catalog needs no lock.
//
// The indicator steps touch windows and must run on the main thread: Post hands a step to
// the main thread, and the loader waits until it has run. Destroying the loader stops it
// promptly, also while it decodes or waits for a step: the program never waits for a
// large catalog to finish loading before it can close.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "catalog/Catalog.h"

class TPROFINETCatLoad {
public:
  using TStep = std::function<void()>;
  // Queues a step to run on the main thread, or drops it when the main thread's window is gone.
  using TPost = std::function<void(TStep Step)>;
  // Shows on the main thread how many of how many catalog files are read; not waited for.
  using TShow_Progress = std::function<void(size_t Read, size_t Total)>;

  // Starts the thread at once; Catalog must outlive the loader. Index_File as Load_Catalog
  // takes it.
  TPROFINETCatLoad(TPROFINET_Catalog& Catalog, std::filesystem::path Folder, TPost Post, TStep Show_Loading_Catalog,
                   TStep Hide_Loading_Catalog, TShow_Progress Show_Progress = {},
                   std::filesystem::path Index_File = {});
  ~TPROFINETCatLoad();
  TPROFINETCatLoad(const TPROFINETCatLoad&) = delete;
  TPROFINETCatLoad& operator=(const TPROFINETCatLoad&) = delete;

private:
  void Execute();
  // Runs Step on the main thread and waits for it; false when the loader was stopped first.
  bool Synchronize(const TStep& Step);

  TPROFINET_Catalog& FCatalog;
  const std::filesystem::path FFolder;
  const TPost FPost;
  const TStep FShow_Loading_Catalog;
  const TStep FHide_Loading_Catalog;
  const TShow_Progress FShow_Progress;
  const std::filesystem::path FIndex_File;

  // Shared with the steps in flight, which may outlive the loader in the main thread's queue.
  struct TSyncState {
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Stop = false;
    unsigned Steps_Run = 0;
  };
  const std::shared_ptr<TSyncState> FSync = std::make_shared<TSyncState>();
  std::atomic<bool> FStop{false};
  std::thread FThread; // last: started once everything above is in place
};

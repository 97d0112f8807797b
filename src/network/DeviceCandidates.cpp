#include "network/DeviceCandidates.h"

#include <algorithm>
#include <mutex>

#include "gsdml/GSDML.h"

namespace {

std::unique_ptr<TDevice_Candidates> Build_Candidates(const TGSDML& GSDML, const TDeviceAccessPointItem& AccessPoint)
{
  auto Built = std::make_unique<TDevice_Candidates>();
  const TApplicationProcess& Process = *GSDML.ProfileBody->ApplicationProcess;
  if (Process.SubmoduleList) {
    for (const auto& Entry : Process.SubmoduleList->SubmoduleList) {
      auto Submodule = std::make_unique<TPROFINET_Submodule>();
      if (Entry->Is_Port()) {
        Submodule->Read_PortSubmoduleItem(GSDML, *Entry->PortSubmoduleItem, 0);
      } else {
        Submodule->Read_SubmoduleItem(GSDML, *Entry->SubmoduleItem);
      }
      Built->SubmoduleList.push_back(std::move(Submodule));
    }
  }
  if (Process.ModuleList) {
    for (const auto& Item : Process.ModuleList->ModuleItemList) {
      auto Module = std::make_unique<TPROFINET_Module>();
      Module->Read_ModuleItem(GSDML, *Item, AccessPoint, Built->SubmoduleList);
      Built->ModulesList.push_back(std::move(Module));
    }
  }
  Built->AccessPointModule = std::make_unique<TPROFINET_Module>();
  Built->AccessPointModule->Read_AccessPoint(GSDML, AccessPoint, Built->SubmoduleList);
  return Built;
}

struct TKept {
  // Weak, so a kept set never keeps its document alive; an entry whose document is gone is
  // dropped, and its address may then belong to another document.
  std::weak_ptr<const TGSDML> Document;
  const TDeviceAccessPointItem* AccessPoint = nullptr;
  std::shared_ptr<const TDevice_Candidates> Candidates;
};

std::mutex Kept_Mutex;
std::vector<TKept> Kept;

std::shared_ptr<const TDevice_Candidates> Find_Kept(const std::shared_ptr<const TGSDML>& Document,
                                                    const TDeviceAccessPointItem& AccessPoint)
{
  std::erase_if(Kept, [](const TKept& Entry) { return Entry.Document.expired(); });
  for (const TKept& Entry : Kept) {
    if (Entry.AccessPoint == &AccessPoint && Entry.Document.lock() == Document) return Entry.Candidates;
  }
  return nullptr;
}

} // namespace

std::shared_ptr<const TDevice_Candidates> Shared_Candidates(const std::shared_ptr<const TGSDML>& Document,
                                                            const TDeviceAccessPointItem& AccessPoint)
{
  {
    const std::lock_guard Lock(Kept_Mutex);
    if (auto Found = Find_Kept(Document, AccessPoint)) return Found;
  }
  // Built outside the lock: devices of other documents are built side by side.
  std::shared_ptr<const TDevice_Candidates> Built = Build_Candidates(*Document, AccessPoint);
  const std::lock_guard Lock(Kept_Mutex);
  // Another thread may have built the same set meanwhile; one set is handed out.
  if (auto Found = Find_Kept(Document, AccessPoint)) return Found;
  Kept.push_back({Document, &AccessPoint, Built});
  return Built;
}

const std::shared_ptr<const TDevice_Candidates>& No_Candidates()
{
  static const std::shared_ptr<const TDevice_Candidates> Empty = std::make_shared<TDevice_Candidates>();
  return Empty;
}

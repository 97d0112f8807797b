#include "gsdml/SharedDocuments.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "base/FileContent.h"
#include "base/FileStamp.h"
#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"

namespace {

struct TKept {
  std::string Path;
  TFile_Stamp Stamp;
  std::shared_ptr<const TGSDML> Document;
};

// Most recently used first; a handful of entries, so a list walk is all a look-up needs.
std::mutex Store_Mutex;
std::list<TKept> Store;

std::shared_ptr<const TGSDML> Kept_Document(const std::string& Path, const TFile_Stamp& Stamp)
{
  const std::lock_guard Lock(Store_Mutex);
  for (auto It = Store.begin(); It != Store.end(); ++It) {
    if (It->Path != Path || !(It->Stamp == Stamp)) continue;
    Store.splice(Store.begin(), Store, It);
    return Store.front().Document;
  }
  return nullptr;
}

void Keep(const std::string& Path, const TFile_Stamp& Stamp, std::shared_ptr<const TGSDML> Document)
{
  const std::lock_guard Lock(Store_Mutex);
  // An older state of the file is never handed out again.
  Store.remove_if([&](const TKept& Kept) { return Kept.Path == Path; });
  Store.push_front({Path, Stamp, std::move(Document)});
  uintmax_t Bytes = 0;
  for (const TKept& Kept : Store) Bytes += Kept.Stamp.Size;
  while (Store.size() > 1 && (Store.size() > Shared_GSDML_Capacity || Bytes > Shared_GSDML_Capacity_Bytes)) {
    Bytes -= Store.back().Stamp.Size;
    Store.pop_back();
  }
}

} // namespace

TShared_Decode Shared_GSDML(const std::filesystem::path& Folder, const std::string& File_Name)
{
  TShared_Decode Result;
  const std::filesystem::path File = Folder / File_Name;
  const std::string Path = File.lexically_normal().string();
  std::error_code Error;
  if (!std::filesystem::is_regular_file(File, Error)) {
    // Something else in the file's place (a folder) is a file that cannot be read; only a
    // missing file goes without a reason.
    if (std::filesystem::exists(File, Error)) {
      Result.Reason = Not_Regular_File_Text;
      Result.Not_Xml = true;
    }
    return Result;
  }
  const std::optional<TFile_Stamp> Before = File_Stamp(File);
  if (!Before) return Result;
  if ((Result.Document = Kept_Document(Path, *Before))) return Result;

  auto Document = std::make_shared<TGSDML>();
  try {
    if (!Document->Decode_GSDML(Folder / "", File_Name)) {
      Result.Reason = Document->Failure_Reason();
      return Result;
    }
  } catch (const EGSDML_Load_Error& Load_Error) {
    Result.Reason = Load_Error.what();
    Result.Not_Xml = true;
    return Result;
  }
  Result.Document = std::move(Document);
  // Kept only when the file did not change while it was read: the stamp must describe what
  // was decoded.
  if (File_Stamp(File) == Before) Keep(Path, *Before, Result.Document);
  return Result;
}

void Decode_Shared_GSDML(const std::filesystem::path& Folder, std::vector<std::string> File_Names,
                         const TDecoded_Then& Then)
{
  std::sort(File_Names.begin(), File_Names.end());
  File_Names.erase(std::unique(File_Names.begin(), File_Names.end()), File_Names.end());
  // The largest first, so that no core is left with a large file when the others are done.
  std::vector<std::pair<uintmax_t, std::string>> By_Size;
  for (std::string& Name : File_Names) {
    std::error_code Error;
    const uintmax_t Size = std::filesystem::file_size(Folder / Name, Error);
    By_Size.emplace_back(Error ? 0 : Size, std::move(Name));
  }
  std::stable_sort(By_Size.begin(), By_Size.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
  std::atomic<size_t> Next{0};
  const auto Decode_Files = [&] {
    for (size_t N = Next++; N < By_Size.size(); N = Next++) {
      const std::string& Name = By_Size[N].second;
      std::shared_ptr<const TGSDML> Document = Shared_GSDML(Folder, Name).Document;
      if (Then) Then(Name, Document);
    }
  };
  const size_t Threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), By_Size.size());
  std::vector<std::jthread> Helpers;
  for (size_t I = 1; I < Threads; ++I) Helpers.emplace_back(Decode_Files);
  Decode_Files();
}

void Forget_Shared_GSDML()
{
  const std::lock_guard Lock(Store_Mutex);
  Store.clear();
}

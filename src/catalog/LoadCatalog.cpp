#include "catalog/LoadCatalog.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "base/PathText.h"
#include "catalog/AsciiCase.h"
#include "catalog/CatalogIndex.h"

namespace {

constexpr std::string_view Name_Prefix = "GSDML";
constexpr std::string_view Name_Suffix = ".XML";

// The desktop file system lists names in upper-case order.
bool Listed_Before(const std::string& A, const std::string& B)
{
  return std::pair(Ascii_Upper(A), std::string_view(A)) < std::pair(Ascii_Upper(B), std::string_view(B));
}

// Positions of Names, largest file first: a catalog often has one file far larger than the
// rest, and started last it would keep one core busy while the others idle.
std::vector<size_t> Largest_First(const std::filesystem::path& Folder, const std::vector<std::string>& Names)
{
  std::vector<std::pair<uintmax_t, size_t>> Sized;
  for (size_t I = 0; I < Names.size(); ++I) {
    std::error_code Error;
    const uintmax_t Size = std::filesystem::file_size(Folder / Names[I], Error);
    Sized.emplace_back(Error ? 0 : Size, I);
  }
  std::stable_sort(Sized.begin(), Sized.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
  std::vector<size_t> Order;
  for (const auto& Entry : Sized) Order.push_back(Entry.second);
  return Order;
}

} // namespace

bool Is_Catalog_File_Name(std::string_view Name)
{
  const std::string Upper = Ascii_Upper(Name);
  return Upper.size() >= Name_Prefix.size() + Name_Suffix.size() && Upper.starts_with(Name_Prefix) &&
         Upper.ends_with(Name_Suffix);
}

std::vector<std::string> Catalog_Files(const std::filesystem::path& Folder)
{
  std::vector<std::string> Names;
  std::error_code Error;
  for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error)) {
    const std::string Name = Path_Text(It->path().filename());
    if (!Is_Catalog_File_Name(Name)) continue;
    std::error_code Status_Error;
    const std::filesystem::file_status Status = It->status(Status_Error);
    // Whether the file is writable does not matter: an installed catalog is read-only.
    if (!Status_Error && std::filesystem::is_regular_file(Status)) Names.push_back(Name);
  }
  std::sort(Names.begin(), Names.end(), Listed_Before);
  return Names;
}

TDecodedFile Decode_Catalog_File(const std::filesystem::path& Folder, const std::string& Name)
{
  TDecodedFile Result;
  try {
    TGSDML Document;
    if (Document.Decode_GSDML(Folder / "", Name)) {
      Result.Summary = Summarize_GSDML(Document);
      return Result;
    }
    Result.Reason = Document.Failure_Reason();
    if (Result.Reason.empty()) Result.Reason = "not a complete GSDML device description";
  } catch (const std::exception& Error) {
    Result.Reason = Error.what();
  }
  return Result;
}

void Load_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Folder, const std::atomic<bool>& Stop,
                  unsigned Decode_Threads, const TLoad_Progress& Progress, const std::filesystem::path& Index_File)
{
  const std::vector<std::string> Names = Catalog_Files(Folder);
  TCatalog_Index Old_Index = Read_Catalog_Index(Index_File, Folder);
  // Stamped before decoding: a file that changes meanwhile differs from its entry next time.
  std::vector<std::optional<TFile_Stamp>> Stamps(Names.size());
  std::vector<TDecodedFile> Decoded(Names.size());
  std::vector<std::string> To_Decode;
  std::vector<size_t> To_Decode_At;
  for (size_t I = 0; I < Names.size(); ++I) {
    if (!Index_File.empty()) Stamps[I] = File_Stamp(Folder / Names[I]);
    const auto Entry = Old_Index.find(Names[I]);
    if (Stamps[I] && Entry != Old_Index.end() && Entry->second.Stamp == *Stamps[I]) {
      Decoded[I] = std::move(Entry->second.Decoded);
    } else {
      To_Decode.push_back(Names[I]);
      To_Decode_At.push_back(I);
    }
  }

  const std::vector<size_t> Order = Largest_First(Folder, To_Decode);
  std::atomic<size_t> Next{0};
  // Counted and reported under one lock, so the counts arrive in order.
  std::mutex Progress_Mutex;
  size_t Read = Names.size() - To_Decode.size();
  if (Progress) Progress(Read, Names.size());
  const auto Decode_Files = [&] {
    for (size_t N = Next++; N < Order.size() && !Stop; N = Next++) {
      Decoded[To_Decode_At[Order[N]]] = Decode_Catalog_File(Folder, To_Decode[Order[N]]);
      if (!Progress) continue;
      const std::lock_guard Lock(Progress_Mutex);
      Progress(++Read, Names.size());
    }
  };

  if (Decode_Threads == 0) Decode_Threads = std::max(1u, std::thread::hardware_concurrency());
  const size_t Threads = std::min<size_t>(Decode_Threads, To_Decode.size());
  {
    // This thread decodes too; the helpers are joined before anything is filed.
    std::vector<std::jthread> Helpers;
    for (size_t I = 1; I < Threads; ++I) Helpers.emplace_back(Decode_Files);
    Decode_Files();
  }
  if (Stop) return;

  // Written again only when a file was decoded or one of the index is gone.
  const bool Index_Changed = !To_Decode.empty() || Old_Index.size() != Names.size();
  TCatalog_Index New_Index;
  for (size_t I = 0; I < Names.size(); ++I) {
    if (Index_Changed && Stamps[I]) New_Index.insert_or_assign(Names[I], TIndexed_File{*Stamps[I], Decoded[I]});
    if (Decoded[I].Summary) {
      Catalog.Insert_in_Catalog(std::move(*Decoded[I].Summary));
    } else {
      Catalog.Refuse(Folder / Names[I], Decoded[I].Reason);
    }
  }
  if (Index_Changed) Write_Catalog_Index(Index_File, New_Index, Folder);
}

void Load_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Folder,
                  const std::filesystem::path& Index_File)
{
  const std::atomic<bool> Never{false};
  Load_Catalog(Catalog, Folder, Never, 0, {}, Index_File);
}

#include "base/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "base/FileStamp.h"

namespace {

constexpr size_t Read_Chunk = 65536;

bool Fail(std::string& Content, std::string& Error, const std::string& Why)
{
  Content.clear();
  Error = Why;
  return false;
}

// Comparisons answered before, each with the stamps the two files had when it was made: the
// network editor compares every device's copy with the catalog's file at each opening, and
// rack descriptions run to megabytes.
struct TKept_Comparison {
  std::string A, B;
  TFile_Stamp Stamp_A, Stamp_B;
  bool Same = false;
};

constexpr size_t Kept_Comparisons = 64;
// A file's change time moves in coarse ticks: a file written again within the tick of its
// stamp would keep the stamp. Answers about files changed this recently are not kept.
constexpr int64_t Settled_Ns = 2'000'000'000;
std::mutex Comparisons_Mutex;
std::vector<TKept_Comparison> Comparisons;

std::optional<bool> Kept_Answer(const std::string& A, const std::string& B, const TFile_Stamp& Stamp_A,
                                const TFile_Stamp& Stamp_B)
{
  const std::lock_guard Lock(Comparisons_Mutex);
  for (const TKept_Comparison& Kept : Comparisons) {
    if (Kept.A == A && Kept.B == B && Kept.Stamp_A == Stamp_A && Kept.Stamp_B == Stamp_B) return Kept.Same;
  }
  return std::nullopt;
}

bool Settled(const TFile_Stamp& Stamp)
{
  const int64_t Now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return Stamp.Changed_Ns < Now - Settled_Ns;
}

void Keep_Answer(TKept_Comparison Comparison)
{
  if (!Settled(Comparison.Stamp_A) || !Settled(Comparison.Stamp_B)) return;
  const std::lock_guard Lock(Comparisons_Mutex);
  std::erase_if(Comparisons,
                [&](const TKept_Comparison& Kept) { return Kept.A == Comparison.A && Kept.B == Comparison.B; });
  if (Comparisons.size() == Kept_Comparisons) Comparisons.erase(Comparisons.begin());
  Comparisons.push_back(std::move(Comparison));
}

} // namespace

bool Read_Whole_File(const std::filesystem::path& File, std::string& Content, std::string& Error)
{
  Content.clear();
  Error.clear();
  // Opened without waiting, so a FIFO is refused below instead of blocking until a writer comes.
  const int Fd = open(File.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Fd < 0) return Fail(Content, Error, std::strerror(errno));
  struct stat Status {};
  if (fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) {
    close(Fd);
    return Fail(Content, Error, Not_Regular_File_Text);
  }
  std::string Read;
  Read.reserve(static_cast<size_t>(Status.st_size));
  char Buffer[Read_Chunk];
  for (;;) {
    const ssize_t Got = read(Fd, Buffer, sizeof Buffer);
    if (Got == 0) break;
    if (Got < 0) {
      if (errno == EINTR) continue;
      const std::string Why = std::strerror(errno);
      close(Fd);
      return Fail(Content, Error, Why);
    }
    Read.append(Buffer, static_cast<size_t>(Got));
  }
  close(Fd);
  Content = std::move(Read);
  return true;
}

bool Same_File_Content(const std::filesystem::path& A, const std::filesystem::path& B)
{
  const std::optional<TFile_Stamp> Stamp_A = File_Stamp(A);
  const std::optional<TFile_Stamp> Stamp_B = File_Stamp(B);
  if (!Stamp_A || !Stamp_B) return false;
  if (Stamp_A->Size != Stamp_B->Size) return false;
  if (const std::optional<bool> Kept = Kept_Answer(A.string(), B.string(), *Stamp_A, *Stamp_B)) return *Kept;
  std::string Bytes_A, Bytes_B, Error;
  const bool Same = Read_Whole_File(A, Bytes_A, Error) && Read_Whole_File(B, Bytes_B, Error) && Bytes_A == Bytes_B;
  // Kept only when neither file changed while it was read: the stamps must describe what was
  // compared.
  if (File_Stamp(A) == Stamp_A && File_Stamp(B) == Stamp_B)
    Keep_Answer({A.string(), B.string(), *Stamp_A, *Stamp_B, Same});
  return Same;
}

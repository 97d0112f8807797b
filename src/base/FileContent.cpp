#include "base/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t Read_Chunk = 65536;

bool Fail(std::string& Content, std::string& Error, const std::string& Why)
{
  Content.clear();
  Error = Why;
  return false;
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
  std::string Bytes_A, Bytes_B, Error;
  return Read_Whole_File(A, Bytes_A, Error) && Read_Whole_File(B, Bytes_B, Error) && Bytes_A == Bytes_B;
}

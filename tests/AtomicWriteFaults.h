// Fault injection for the atomic writes: every system call an atomic write makes is logged,
// and the call a test names (the n-th write, sync, rename or link) fails with the error it
// names, EIO unless told. The
// system's own calls are back when the object goes.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "base/AtomicWrite.h"

class TAtomic_Write_Faults {
public:
  // Fail_Step "write", "sync", "rename" or "link" (empty: nothing fails); Fail_At from 1, 0 for every call.
  explicit TAtomic_Write_Faults(std::string Fail_Step = "", int Fail_At = 0, int Error = EIO)
      : Fail_Step(std::move(Fail_Step)), Fail_At(Fail_At), Error(Error)
  {
    const TAtomic_Write_Calls System = System_Atomic_Write_Calls();
    TAtomic_Write_Calls& Calls = Atomic_Write_Calls();
    Calls.Write = [this, System](int Fd, const void* Data, size_t Size) -> ssize_t {
      return Fails("write", "write") ? -1 : System.Write(Fd, Data, Size);
    };
    Calls.Sync = [this, System](int Fd) {
      struct stat Status {};
      fstat(Fd, &Status);
      return Fails("sync", S_ISDIR(Status.st_mode) ? "sync folder" : "sync file") ? -1 : System.Sync(Fd);
    };
    Calls.Rename = [this, System](const char* From, const char* To) {
      return Fails("rename", "rename") ? -1 : System.Rename(From, To);
    };
    Calls.Link = [this, System](const char* Existing, const char* New_Name) {
      return Fails("link", "link") ? -1 : System.Link(Existing, New_Name);
    };
  }
  ~TAtomic_Write_Faults() { Atomic_Write_Calls() = System_Atomic_Write_Calls(); }
  TAtomic_Write_Faults(const TAtomic_Write_Faults&) = delete;
  TAtomic_Write_Faults& operator=(const TAtomic_Write_Faults&) = delete;

  // Every call in order: "write", "sync file", "sync folder", "rename", "link".
  std::vector<std::string> Log;

private:
  bool Fails(const std::string& Step, const std::string& Entry)
  {
    Log.push_back(Entry);
    const int Count = ++Counts[Step];
    if (Step != Fail_Step || (Fail_At != 0 && Count != Fail_At)) return false;
    errno = Error;
    return true;
  }

  std::string Fail_Step;
  int Fail_At;
  int Error;
  std::map<std::string, int> Counts;
};

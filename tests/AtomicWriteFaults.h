// Fault injection for the atomic writes: every system call an atomic write makes is logged,
// and the call a test names (the n-th write, sync, rename, link, make folder, exchange or
// remove folder, or the n-th call of any kind) fails with the error it names, EIO unless
// told, or ends the process there as a kill would. The system's own calls are back when the
// object goes.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "base/AtomicWrite.h"

class TAtomic_Write_Faults {
public:
  // Fail_Step "write", "sync", "rename", "link", "make folder", "exchange", "remove folder" or
  // "call" for a call of any kind (empty: nothing fails); Fail_At from 1, 0 for every call.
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
    Calls.Make_Folder = [this, System](char* Template) {
      return Fails("make folder", "make folder") ? nullptr : System.Make_Folder(Template);
    };
    Calls.Exchange = [this, System](const char* From, const char* To) {
      return Fails("exchange", "exchange") ? -1 : System.Exchange(From, To);
    };
    Calls.Remove_Folder = [this, System](const char* Folder) {
      return Fails("remove folder", "remove folder") ? -1 : System.Remove_Folder(Folder);
    };
  }
  ~TAtomic_Write_Faults() { Atomic_Write_Calls() = System_Atomic_Write_Calls(); }
  TAtomic_Write_Faults(const TAtomic_Write_Faults&) = delete;
  TAtomic_Write_Faults& operator=(const TAtomic_Write_Faults&) = delete;

  // Every call in order: "write", "sync file", "sync folder", "rename", "link", "make folder",
  // "exchange", "remove folder".
  std::vector<std::string> Log;
  // The failing call ends the process with this status instead, before it is made.
  bool Kill = false;
  static constexpr int Killed_Status = 86;

private:
  bool Fails(const std::string& Step, const std::string& Entry)
  {
    Log.push_back(Entry);
    const int Count = ++Counts[Step];
    const int Any_Count = ++Counts["call"];
    const bool Named = Fail_Step == "call" ? Fail_At == 0 || Any_Count == Fail_At
                                           : Step == Fail_Step && (Fail_At == 0 || Count == Fail_At);
    if (!Named) return false;
    if (Kill) _exit(Killed_Status);
    errno = Error;
    return true;
  }

  std::string Fail_Step;
  int Fail_At;
  int Error;
  std::map<std::string, int> Counts;
};

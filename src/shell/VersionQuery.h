// The question to the maker's version server. Windows ask through this seam, so tests can
// answer from a server of their own on the loopback address. The program's query runs in
// the background and gives up after a time-out, so a silent network never freezes a window.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QObject;

inline constexpr std::chrono::milliseconds Version_Query_Timeout{15000};

class TVersion_Query {
public:
  // The body of the server's answer, or nothing when none came.
  using TDone = std::function<void(const std::optional<std::string>& Answer)>;

  virtual ~TVersion_Query() = default;

  // Sends the question and returns at once; Done runs once, later, on the calling thread.
  // Once the query object is destroyed, Done is never run.
  virtual void Ask(TDone Done) = 0;
};

// An HTTP GET of Url. No connection, an error status and no complete answer within Timeout
// all count as no answer.
class THttp_Version_Query : public TVersion_Query {
public:
  explicit THttp_Version_Query(std::string Url, std::chrono::milliseconds Timeout = Version_Query_Timeout);
  ~THttp_Version_Query() override;

  void Ask(TDone Done) override;

private:
  std::string Url;
  std::chrono::milliseconds Timeout;
  std::unique_ptr<QNetworkAccessManager> Manager;
  // Receives the replies' signals; destroyed first, so no Done runs during destruction.
  std::unique_ptr<QObject> Receiver;
};

// The question to the maker's version server. Windows ask through this seam, so tests can
// answer from a server of their own on the loopback address. The program's query runs in
// the background and gives up after a time-out, so a silent network never freezes a window.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QObject;

inline constexpr std::chrono::milliseconds Version_Query_Timeout{15000};
// The longest answer taken. The version text is a few characters; anything longer is no
// version text, and a server that keeps sending must not fill this program's memory.
inline constexpr std::size_t Version_Answer_Limit = 4096;

class TVersion_Query {
public:
  // The body of the server's answer, or nothing when none came.
  using TDone = std::function<void(const std::optional<std::string>& Answer)>;

  virtual ~TVersion_Query() = default;

  // Sends the question and returns at once; Done runs once, later, on the calling thread.
  // Once the query object is destroyed, Done is never run.
  virtual void Ask(TDone Done) = 0;
};

// An HTTP GET of Url. No connection, an error status, no complete answer within Timeout, an
// answer longer than Version_Answer_Limit and a redirect to another server all count as no
// answer.
class THttp_Version_Query : public TVersion_Query {
public:
  explicit THttp_Version_Query(std::string Url, std::chrono::milliseconds Timeout = Version_Query_Timeout);
  ~THttp_Version_Query() override;

  void Ask(TDone Done) override;

  // The most answer bytes held at once, in the query's copy and the reply's buffer together.
  std::size_t Most_Held() const { return Most_Held_Bytes; }

private:
  std::string Url;
  std::chrono::milliseconds Timeout;
  std::size_t Most_Held_Bytes = 0;
  std::unique_ptr<QNetworkAccessManager> Manager;
  // Receives the replies' signals; destroyed first, so no Done runs during destruction.
  std::unique_ptr<QObject> Receiver;
};

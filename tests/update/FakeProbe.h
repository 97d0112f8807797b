// A clock that only moves when told to and an echo client that answers from a script, so
// the probe runs in simulated time and nothing is ever sent on a network.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "update/EchoClient.h"
#include "update/IcmpPacket.h"
#include "update/ProbeClock.h"

class TFake_Clock : public TProbe_Clock {
public:
  std::chrono::milliseconds Now() override { return Time; }
  void Sleep(std::chrono::milliseconds Duration) override { Time += Duration; }

  std::chrono::milliseconds Time{0};
};

// Answers request n (from 1) when Answers says so: the reply comes after Reply_Delay, else
// the request takes the whole receive time-out. A host that is not a dotted IPv4 address
// fails as the system's client does.
class TFake_Echo : public TEcho_Client {
public:
  static constexpr std::chrono::milliseconds Reply_Delay{3};

  TFake_Echo(TFake_Clock& Clock, std::function<bool(int Request)> Answers) : Clock(Clock), Answers(std::move(Answers))
  {
  }

  TEcho_Result Send_Echo(const std::string& Host, const std::string& Data, int Packet_Size,
                         std::chrono::milliseconds Timeout) override
  {
    if (On_Request) On_Request();
    TEcho_Result Result;
    if (!Parse_Echo_Host(Host)) {
      Result.Failed = true;
      Result.Error = "not an IPv4 address: " + Host;
      return Result;
    }
    Requests.push_back({Host, Data, Packet_Size, Timeout});
    if (Answers(static_cast<int>(Requests.size()))) {
      Clock.Time += Reply_Delay;
      Result.Bytes_Received = Icmp_Header_Size + Packet_Size;
      return Result;
    }
    Clock.Time += Timeout;
    return Result;
  }

  struct TRequest {
    std::string Host;
    std::string Data;
    int Packet_Size;
    std::chrono::milliseconds Timeout;
  };
  std::vector<TRequest> Requests;
  // Runs as each request begins, while the probe is under way.
  std::function<void()> On_Request;

private:
  TFake_Clock& Clock;
  std::function<bool(int)> Answers;
};

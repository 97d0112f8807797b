// The ICMP echo client the device probe talks through. The window owns the operating
// system's client; tests hand in a fake that answers from a script in simulated time.
#pragma once

#include <chrono>
#include <string>

// What one echo request came to. A request that could be sent always ends in a reply event:
// Bytes_Received is the size of the matching echo reply, or 0 when none came within the
// receive time-out. Failed means no request could be sent at all (an address the client
// cannot use, no permission to send ICMP); Error then says why.
struct TEcho_Result {
  bool Failed = false;
  std::string Error;
  int Bytes_Received = 0;
};

class TEcho_Client {
public:
  virtual ~TEcho_Client() = default;

  // Sends one echo request to Host (a dotted IPv4 address) whose data is Data, filled up with
  // zero bytes to Packet_Size, and waits at most Timeout for the reply to this very request.
  virtual TEcho_Result Send_Echo(const std::string& Host, const std::string& Data, int Packet_Size,
                                 std::chrono::milliseconds Timeout) = 0;
};

// The operating system's echo client, sent to the loopback address only: nothing in these
// tests leaves the machine. Where the machine refuses ICMP sockets the tests say so and skip.
#include <gtest/gtest.h>

#include "update/IcmpEchoClient.h"
#include "update/SendPing.h"

namespace {

constexpr const char* Loopback = "127.0.0.1";

// Sends one echo to the loopback address through Kind; skips when that socket is refused.
TEcho_Result Echo_Loopback_Or_Skip(TIcmp_Socket_Kind Kind, bool& Skipped)
{
  TIcmp_Echo_Client Client(Kind);
  TEcho_Result Result = Client.Send_Echo(Loopback, Loopback, Ping_Packet_Size, Ping_Receive_Timeout);
  Skipped = Result.Failed && Result.Error.find("refused") != std::string::npos;
  return Result;
}

} // namespace

TEST(RealEcho, LoopbackAnswersThroughTheDatagramSocket)
{
  bool Skipped = false;
  const TEcho_Result Result = Echo_Loopback_Or_Skip(TIcmp_Socket_Kind::Datagram, Skipped);
  if (Skipped)
    GTEST_SKIP() << "this machine does not permit unprivileged ICMP echo sockets for this group "
                    "(net.ipv4.ping_group_range): "
                 << Result.Error;
  ASSERT_FALSE(Result.Failed) << Result.Error;
  EXPECT_EQ(Result.Bytes_Received, 8 + Ping_Packet_Size);
}

TEST(RealEcho, LoopbackAnswersThroughTheRawSocket)
{
  bool Skipped = false;
  const TEcho_Result Result = Echo_Loopback_Or_Skip(TIcmp_Socket_Kind::Raw, Skipped);
  if (Skipped) GTEST_SKIP() << "raw ICMP sockets need root or CAP_NET_RAW: " << Result.Error;
  ASSERT_FALSE(Result.Failed) << Result.Error;
  EXPECT_EQ(Result.Bytes_Received, 8 + Ping_Packet_Size);
}

TEST(RealEcho, AnUnusableAddressFailsBeforeAnythingIsSent)
{
  TIcmp_Echo_Client Client;
  for (const char* Host : {"127.0.0.300", "127.0.0.x", "127.0.0"}) {
    const TEcho_Result Result = Client.Send_Echo(Host, Host, Ping_Packet_Size, Ping_Receive_Timeout);
    EXPECT_TRUE(Result.Failed) << Host;
    EXPECT_NE(Result.Error.find(Host), std::string::npos) << Result.Error;
  }
}

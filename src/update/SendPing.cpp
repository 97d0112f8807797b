#include "update/SendPing.h"

void PingReply(const TEcho_Result& Reply, int& ping_res)
{
  ping_res = Reply.Bytes_Received > 0 ? Ping_Res_Data : Ping_Res_Empty;
}

bool Send_Ping(const std::string& Address, const TPing_Seams& Seams, int& ping_res, std::string& Failure)
{
  ping_res = Ping_Res_None;
  const std::chrono::milliseconds T0 = Seams.Clock.Now();
  int Replies = 0;
  do {
    const TEcho_Result Reply = Seams.Ping.Send_Echo(Address, Address, Ping_Packet_Size, Ping_Receive_Timeout);
    if (Reply.Failed) {
      Failure = Reply.Error;
      return false;
    }
    PingReply(Reply, ping_res);
    // The request returns only after its reply event, so the wait for the event is always
    // one pause, in which the window handles what has piled up.
    Seams.Clock.Sleep(Ping_Pause);
    if (Seams.Handle_Events) Seams.Handle_Events();
    if (ping_res == Ping_Res_Data) ++Replies;
  } while (Replies < Ping_Replies_Wanted && Seams.Clock.Now() - T0 <= Ping_Probe_Limit);
  return ping_res == Ping_Res_Data;
}

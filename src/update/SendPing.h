// The probe that tells whether the converter answers at an address before the updater is
// started: ICMP echo requests until two replies have come or five seconds have passed.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "update/EchoClient.h"
#include "update/ProbeClock.h"

// Values of ping_res, the status of the last reply event.
inline constexpr int Ping_Res_None = 0;  // no reply event yet
inline constexpr int Ping_Res_Data = 1;  // a reply carrying data
inline constexpr int Ping_Res_Empty = 2; // a reply event without data: time-out

inline constexpr std::chrono::milliseconds Ping_Receive_Timeout{400};
inline constexpr int Ping_Packet_Size = 1024;
inline constexpr std::chrono::milliseconds Ping_Pause{10};
inline constexpr std::chrono::milliseconds Ping_Probe_Limit{5000};
inline constexpr int Ping_Replies_Wanted = 2;

// What the probe talks through. Handle_Events runs in every pause between requests, so the
// window keeps repainting; it may be empty.
struct TPing_Seams {
  TEcho_Client& Ping;
  TProbe_Clock& Clock;
  std::function<void()> Handle_Events;
};

// The reply event: ping_res becomes 1 for a reply carrying data, else 2.
void PingReply(const TEcho_Result& Reply, int& ping_res);

// Probes Address (also the data of every request). True when the last reply carried data:
// a device that answered once and then fell silent is not found. A request that cannot be
// sent ends the probe with false, ping_res as it was and the reason in Failure.
bool Send_Ping(const std::string& Address, const TPing_Seams& Seams, int& ping_res, std::string& Failure);

/*
 * Reads the monotonic clock as milliseconds since its epoch, so only differences between readings
 * mean anything, and sleeps the calling thread.
 */
#include "update/ProbeClock.h"

#include <thread>

std::chrono::milliseconds TSteady_Probe_Clock::Now()
{
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void TSteady_Probe_Clock::Sleep(std::chrono::milliseconds Duration)
{
  std::this_thread::sleep_for(Duration);
}

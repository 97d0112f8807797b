// The clock of the device probe: the millisecond tick count and the short sleeps between
// echo requests. Tests replace it with a clock that only moves when told to.
#pragma once

#include <chrono>

class TProbe_Clock {
public:
  virtual ~TProbe_Clock() = default;
  virtual std::chrono::milliseconds Now() = 0;
  virtual void Sleep(std::chrono::milliseconds Duration) = 0;
};

// The machine's monotonic clock.
class TSteady_Probe_Clock : public TProbe_Clock {
public:
  std::chrono::milliseconds Now() override;
  void Sleep(std::chrono::milliseconds Duration) override;
};

#include "shell/CloseOnSignal.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace {

// The handler may only write to a pipe; the main thread reads it and closes the window.
int Signal_Pipe[2] = {-1, -1};

void On_Signal(int)
{
  const char Byte = 1;
  [[maybe_unused]] const ssize_t Written = write(Signal_Pipe[1], &Byte, 1);
}

} // namespace

void Close_On_Signal(QWidget* Main_Window)
{
  if (Signal_Pipe[0] < 0 && pipe(Signal_Pipe) != 0) return;
  auto* Notifier = new QSocketNotifier(Signal_Pipe[0], QSocketNotifier::Read, Main_Window);
  QObject::connect(Notifier, &QSocketNotifier::activated, Main_Window, [Main_Window] {
    char Byte = 0;
    [[maybe_unused]] const ssize_t Read = read(Signal_Pipe[0], &Byte, 1);
    Main_Window->close();
  });
  struct sigaction Action {};
  Action.sa_handler = On_Signal;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &Action, nullptr);
  sigaction(SIGINT, &Action, nullptr);
}

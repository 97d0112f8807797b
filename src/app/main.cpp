// The configurator program: creates the windows in their fixed order, the main window
// first, and runs until the main window closes.
#include <QApplication>

#include "shell/ProgramStart.h"

int main(int argc, char* argv[])
{
  QApplication App(argc, argv);
  return Run_Configurator(App);
}

#include "shell/ProgramStart.h"

#include <QApplication>
#include <QWidget>

int Run_Configurator(QApplication& App)
{
  QWidget Main_Window;
  Main_Window.show();
  return App.exec();
}

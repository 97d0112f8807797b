#include "shell/ProgramStart.h"

#include <QApplication>
#include <QLocale>

#include "shell/CloseOnSignal.h"
#include "shell/OtherWindows.h"
#include "shell/TFVorlixeFirmWare.h"
#include "text/DecimalSeparator.h"

int Run_Configurator(QApplication& App)
{
  // Numbers with a fraction in device files are read the way the user writes them.
  const QString Point = QLocale().decimalPoint();
  if (Point.size() == 1 && Point[0].unicode() < 0x80) Set_Decimal_Separator(Point[0].toLatin1());
  // The main window comes first: its creation fills the text table and the shared state
  // that the other windows read when they are created.
  TFVorlixeFirmWare Main_Window(QCoreApplication::applicationDirPath().toStdString());
  const std::unique_ptr<TOther_Windows> Other_Windows = Create_Other_Windows(Main_Window);
  Close_On_Signal(&Main_Window);
  Main_Window.show();
  return App.exec();
}

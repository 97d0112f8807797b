#include "shell/ProgramStart.h"

#include <QApplication>
#include <QLocale>

#include <cstdlib>

#include "base/ShellState.h"
#include "base/Workspace.h"
#include "base/WorkspaceLocation.h"
#include "shell/CloseOnSignal.h"
#include "shell/OtherWindows.h"
#include "shell/TFVorlixeFirmWare.h"
#include "text/DecimalSeparator.h"

int Run_Configurator(QApplication& App)
{
  // Numbers with a fraction in device files are read the way the user writes them.
  const QString Point = QLocale().decimalPoint();
  if (Point.size() == 1 && Point[0].unicode() < 0x80) Set_Decimal_Separator(Point[0].toLatin1());
  // An installed copy keeps its workspace in the user's data folder, filled at the first
  // start from what the package ships beside the program.
  Dir_Program = QCoreApplication::applicationDirPath().toStdString();
  const TWorkspace_Location Workspace = Locate_Workspace(
      Dir_Program, User_Data_Folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), VORLIX_SHIPPED_DATA);
  Fill_New_Workspace_Folders(Workspace.Folder, Workspace.Shipped);
  // The main window comes first: its creation fills the text table and the shared state
  // that the other windows read when they are created.
  TFVorlixeFirmWare Main_Window(Workspace.Folder);
  const std::unique_ptr<TOther_Windows> Other_Windows = Create_Other_Windows(Main_Window);
  Close_On_Signal(&Main_Window);
  Main_Window.show();
  return App.exec();
}

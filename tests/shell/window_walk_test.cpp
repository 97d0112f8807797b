// Every window of the shell, the parameter window, the catalog and the update window walked
// as a keyboard and screen reader user meets them, in English and in Italian: named
// controls, a Tab chain without traps, and captions that fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "TempFolder.h"
#include "WindowWalk.h"
#include "base/ShellState.h"
#include "catalog/Catalog.h"
#include "catalog/gui/TFPROFINETCatalog.h"
#include "params/gui/TFParGen.h"
#include "shell/TFAbout.h"
#include "shell/TFNew_Project.h"
#include "shell/TFOpenConf.h"
#include "shell/TFSoftOptions.h"
#include "shell/TFVorlixeFirmWare.h"
#include "text/LangTexts.h"
#include "ui/LoadingIndicator.h"
#include "update/gui/TFBoot.h"

namespace {

// The shipped language files, loaded as the program loads them at start.
class WindowWalk : public testing::TestWithParam<const char*> {
protected:
  WindowWalk()
  {
    std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant" / "bin");
    Main = std::make_unique<TFVorlixeFirmWare>(Dir.Path);
    Dir_Language = std::filesystem::path(VORLIX_RESOURCES_DIR) / "LANGUAGE";
    Language_Name = GetParam();
    Init_Language();
    Main->Set_Lang();
  }
  ~WindowWalk() override
  {
    Language_Name = "English";
    Lang_Texts = Built_In_Texts();
  }

  template <typename T> void Walk_Shown(T& Window)
  {
    Window.show();
    QApplication::setActiveWindow(&Window);
    Window_Walk::Walk(Window);
    Window.hide();
  }

  TTempFolder Dir;
  std::unique_ptr<TFVorlixeFirmWare> Main;
};

} // namespace

TEST_P(WindowWalk, MainWindowWithAndWithoutAConfiguration)
{
  Main->show();
  QApplication::setActiveWindow(Main.get());
  Window_Walk::Walk(*Main);
  Project_Name = "Plant";
  Dir_Project = Dir_Projects / "Plant";
  Main->Set_Lang();
  Main->ILoadCat->hide();
  Main->LLoadCat->hide();
  Window_Walk::Walk(*Main);
  Main->hide();
}

TEST_P(WindowWalk, ConfigurationDialogsOptionsAndAbout)
{
  std::filesystem::create_directories(Dir_Projects / "Line 2");
  TFNew_Project New_Project;
  Walk_Shown(New_Project);
  TFOpenConf Open;
  Walk_Shown(Open);
  TFSoftOptions Options;
  Walk_Shown(Options);
  TFAbout About;
  Walk_Shown(About);
}

TEST_P(WindowWalk, ParameterCatalogAndUpdateWindows)
{
  Project_Name = "Plant";
  Dir_Project = Dir_Projects / "Plant";
  Set_Files();
  TFParGen Parameters;
  Walk_Shown(Parameters);
  PN_Catalog = std::make_unique<TPROFINET_Catalog>();
  TFPROFINETCatalog Catalog;
  Walk_Shown(Catalog);
  TFBoot Update;
  Walk_Shown(Update);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowWalk, testing::Values("English", "Italiano"));

/*
 * Drives the shell's step buttons the way a user would. Each test builds the main window on a
 * temporary folder, hooks the other windows into it, clicks a step and works the modal window that
 * opens from a zero-delay timer. The test then checks the shared project state (Project_Name,
 * Dir_Project) and the main window's labels. The order of clicks within a test matters, since Open
 * and step four act on the configuration that New made.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "shell/OtherWindows.h"
#include "shell/TFVorlixeFirmWare.h"
#include "text/LangTexts.h"

namespace {

// The program as it starts: the main window, then the other windows hooked into it.
class StepDialogs : public testing::Test {
protected:
  // Members are built in declaration order: Dir comes first so Main gets an existing folder, and
  // Windows comes last because it needs Main.
  StepDialogs() : Main(Dir.Path), Windows(Create_Other_Windows(Main)) {}

  // Clicks a step button; While_Open runs once its modal window is on screen. A window that
  // is still open a few seconds later is closed, so a fault cannot hang the test.
  void Click_Step(QPushButton* Step, QDialog& Expected, const std::function<void()>& While_Open)
  {
    bool Ran = false;
    // The zero-delay timer fires inside the modal window's own event loop, so the window is
    // visible there; if the step opens no window, Ran is still false when it is checked.
    QTimer::singleShot(0, [&] {
      Ran = Expected.isVisible();
      if (Ran) While_Open();
    });
    // Bound to the dialog, this timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(5000, &Expected, &QDialog::reject);
    Main.Btn_Click(Step);
    EXPECT_TRUE(Ran) << "the step did not open its window";
  }

  TTempFolder Dir;
  TFVorlixeFirmWare Main;
  std::unique_ptr<TOther_Windows> Windows;
};

} // namespace

TEST_F(StepDialogs, NewThenOpenThenSetCommunication)
{
  Click_Step(Main.Btn_New, Windows->FNew_Project, [&] {
    Windows->FNew_Project.E_New_Proj->setText("Plant");
    Windows->FNew_Project.Btn_OK->click();
  });
  // OK makes the typed name the current project; text 11 heads the first label line and the name
  // fills the second.
  EXPECT_EQ(Project_Name, "Plant");
  EXPECT_EQ(Main.L_Name_Conf->text().toStdString(), Lang_Text(11));
  EXPECT_EQ(Main.L_Name_Conf_L2->text().toStdString(), "Plant");

  // A second configuration folder, so the Open list holds something besides Plant to pick.
  std::filesystem::create_directory(Dir_Projects / "Other");
  Click_Step(Main.Btn_Open, Windows->FOpenConf, [&] {
    QListWidget* List = Windows->FOpenConf.ListBox1;
    // The list opens with the current configuration selected.
    EXPECT_EQ(List->currentItem()->text().toStdString(), "Plant");
    List->setCurrentItem(List->findItems("Other", Qt::MatchExactly).front());
    Windows->FOpenConf.Btn_OK->click();
  });
  EXPECT_EQ(Project_Name, "Other");
  EXPECT_EQ(Dir_Project, Dir_Projects / "Other");
  EXPECT_EQ(Main.L_Name_Conf_L2->text().toStdString(), "Other");

  // OK on step two writes ParGen.xml into the folder of the configuration opened last, not the one
  // created first.
  Click_Step(Main.Btn_Prm_Gen, Windows->FParGen, [&] { Windows->FParGen.Btn_OK->click(); });
  EXPECT_TRUE(std::filesystem::exists(Dir_Projects / "Other" / "ParGen.xml"));
}

TEST_F(StepDialogs, CancelledDialogsChangeNothing)
{
  Click_Step(Main.Btn_New, Windows->FNew_Project, [&] {
    Windows->FNew_Project.E_New_Proj->setText("Plant");
    Windows->FNew_Project.Btn_Cancel->click();
  });
  Click_Step(Main.Btn_Open, Windows->FOpenConf, [&] { Windows->FOpenConf.Btn_Cancel->click(); });
  // Cancel must leave no project named and no folder created.
  EXPECT_TRUE(Project_Name.empty());
  EXPECT_FALSE(std::filesystem::exists(Dir_Projects / "Plant"));

  // With no configuration, Open confirmed on an empty list leaves none open.
  Click_Step(Main.Btn_Open, Windows->FOpenConf, [&] { Windows->FOpenConf.Btn_OK->click(); });
  EXPECT_TRUE(Project_Name.empty());
  // Text 10 is what the second label line shows while no configuration is open.
  EXPECT_EQ(Main.L_Name_Conf_L2->text().toStdString(), Lang_Text(10));
  // The log exists before the click, so it catches the message step two raises without a
  // configuration.
  TMessageLog Log;
  Main.Btn_Click(Main.Btn_Prm_Gen);
  // Exactly one message, number 18, is logged.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{18});
}

TEST_F(StepDialogs, ALanguageChangeReachesTheDialogs)
{
  // Only the table entries change; Change_Language must carry them into each dialog's captions,
  // including dialogs never shown.
  Lang_Texts[102] = "Nome della nuova configurazione";
  Lang_Texts[202] = "Configurazioni disponibili";
  Lang_Texts[423] = "Nome della stazione";
  Lang_Texts[1006] = "Inserire l'indirizzo IP del dispositivo";
  Main.Change_Language();
  EXPECT_EQ(Windows->FNew_Project.Label1->text().toStdString(), "Nome della nuova configurazione");
  EXPECT_EQ(Windows->FOpenConf.Label1->text().toStdString(), "Configurazioni disponibili");
  EXPECT_EQ(Windows->FParGen.L_PROFINET_Master_NameStation->text().toStdString(), "Nome della stazione");
  EXPECT_EQ(Windows->FBoot.L_IP_Address->text().toStdString(), "Inserire l'indirizzo IP del dispositivo");
}

TEST_F(StepDialogs, StepFourOpensTheUpdateWindowAfterWritingTheBanks)
{
  Click_Step(Main.Btn_New, Windows->FNew_Project, [&] {
    Windows->FNew_Project.E_New_Proj->setText("Plant");
    Windows->FNew_Project.Btn_OK->click();
  });
  // Both bank files are checked while the update window is still open, which shows they were
  // written before it opened.
  Click_Step(Main.Btn_CreateBin, Windows->FBoot, [&] {
    EXPECT_EQ(Windows->FBoot.Form_Type, 1);
    EXPECT_TRUE(std::filesystem::exists(Dir_Project / "bin" / "bank1.bin"));
    EXPECT_TRUE(std::filesystem::exists(Dir_Project / "bin" / "bank2.bin"));
    Windows->FBoot.Btn_Cancel->click();
  });
}

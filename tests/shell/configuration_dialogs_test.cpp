/*
 * Tests the dialogs for making a new configuration and opening one, inside a temporary program
 * folder. The frame tests check size, font, background colour and which panel holds each control.
 * Every text must match the language table entry at its index. The new-configuration tests cover
 * how a name is refused, or created and made the open configuration. The open-configuration tests
 * cover how the folders under PROJECTS are listed and one is preselected. TMessageLog gathers the
 * shown messages, so tests can compare their text indexes and kinds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "shell/TFNew_Project.h"
#include "shell/TFOpenConf.h"
#include "text/LangTexts.h"
#include "ui/WindowLook.h"

namespace {

// A program folder with an empty PROJECTS folder and no configuration open.
class ConfigurationDialogs : public testing::Test {
protected:
  // The texts and project paths are global, so each test resets them here. Set_Files() runs last,
  // after the project paths are cleared.
  ConfigurationDialogs()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Dir_Projects = Dir.Path / "PROJECTS";
    std::filesystem::create_directory(Dir_Projects);
    Project_Name.clear();
    Dir_Project.clear();
    Set_Files();
  }

  // Members are built before the constructor body runs, so Dir.Path is already usable there.
  TTempFolder Dir;
};

std::string Text(const QString& Q)
{
  return Q.toStdString();
}

// One text a window shows: a Qt property of a control (or of the window), from the table.
struct TShown {
  const char* Control;
  const char* Property;
  int Index;
};

void Expect_Texts(const QWidget& Window, std::initializer_list<TShown> Texts)
{
  for (const TShown& T : Texts) {
    // A control name equal to the window's own object name checks the window itself, as with
    // "windowTitle". Any other name is looked up among the children.
    const QObject* Control = Window.objectName() == T.Control ? &Window : Window.findChild<QObject*>(T.Control);
    ASSERT_NE(Control, nullptr) << T.Control;
    EXPECT_EQ(Control->property(T.Property).toString().toStdString(), Lang_Text(T.Index))
        << T.Control << "." << T.Property;
  }
}

// Checks the frame both dialogs share: size, Verdana font, background colour, the program code
// label inside the title panel, and the two buttons inside the button panel.
void Expect_Frame(const QWidget& Window, int Width, int Height)
{
  EXPECT_EQ(Window.size(), QSize(Width, Height));
  EXPECT_EQ(Window.font().family(), "Verdana");
  EXPECT_EQ(Window.palette().color(QPalette::Window), Window_Background);
  const auto* Code = Window.findChild<QLabel*>("L_SW_Code");
  ASSERT_NE(Code, nullptr);
  EXPECT_EQ(Text(Code->text()), "SWKX301");
  EXPECT_EQ(Code->parentWidget()->objectName(), "P_Title");
  EXPECT_EQ(Window.findChild<QPushButton*>("Btn_OK")->parentWidget()->objectName(), "P_Button");
  EXPECT_EQ(Window.findChild<QPushButton*>("Btn_Cancel")->parentWidget()->objectName(), "P_Button");
}

} // namespace

TEST_F(ConfigurationDialogs, NewProjectFrameAndTexts)
{
  TFNew_Project Window;
  Expect_Frame(Window, 331, 162);
  Expect_Texts(Window, {{"FNew_Project", "windowTitle", 100},
                        {"L_SW_Desc", "text", 101},
                        {"Label1", "text", 102},
                        {"E_New_Proj", "toolTip", 108},
                        {"Btn_OK", "text", 103},
                        {"Btn_OK", "toolTip", 109},
                        {"Btn_Cancel", "text", 104},
                        {"Btn_Cancel", "toolTip", 110}});

  // Changing one table entry and calling Set_Lang shows that the texts are reread from the table
  // and not fixed when the window is built.
  Lang_Texts[102] = "Nome della nuova configurazione";
  Window.Set_Lang();
  EXPECT_EQ(Text(Window.Label1->text()), "Nome della nuova configurazione");
}

TEST_F(ConfigurationDialogs, NewProjectCreatesAndOpensTheConfiguration)
{
  TFNew_Project Window;
  TMessageLog Log;
  // FormShow clears text left in the field, so each showing starts with an empty name.
  Window.E_New_Proj->setText("left from last time");
  Window.FormShow();
  EXPECT_TRUE(Window.E_New_Proj->text().isEmpty());

  // The name is kept exactly as typed, leading space included, in the folder, the project name and
  // the file path.
  Window.E_New_Proj->setText(" Plant 1");
  Window.Btn_OKClick();
  EXPECT_TRUE(Log.Shown.empty());
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_TRUE(std::filesystem::is_directory(Dir_Projects / " Plant 1" / "bin"));
  EXPECT_EQ(Project_Name, " Plant 1");
  EXPECT_EQ(Dir_Project, Dir_Projects / " Plant 1");
  EXPECT_EQ(File_ParGen, Dir_Projects / " Plant 1" / "ParGen.xml");
}

TEST_F(ConfigurationDialogs, NewProjectRefusalsKeepTheDialogOpen)
{
  std::filesystem::create_directory(Dir_Projects / "plant");
  TFNew_Project Window;
  Window.show();
  TMessageLog Log;
  // The four names are refused in turn: an empty name, a name that differs only in case from the
  // existing "plant", a name with a separator, and "..". They give messages 107, 106, 105 and 105,
  // all errors, and leave the typed text in place.
  for (const char* Name : {"", "PLANT", "a/b", ".."}) {
    Window.E_New_Proj->setText(Name);
    Window.Btn_OKClick();
    EXPECT_TRUE(Window.isVisible()) << Name;
    EXPECT_EQ(Text(Window.E_New_Proj->text()), Name);
  }
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{107, 106, 105, 105}));
  for (const TMsgRequest& R : Log.Shown) EXPECT_EQ(R.Kind, TMsgKind::Error);
  EXPECT_TRUE(Project_Name.empty());
  EXPECT_TRUE(Dir_Project.empty());
  // Only the folder made before the loop remains, so no refusal created anything.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir_Projects), {}), 1);
}

TEST_F(ConfigurationDialogs, EnterInTheNameFieldIsOK)
{
  TFNew_Project Window;
  Window.show();
  TMessageLog Log;
  // Return in the name field acts as OK. With the field still empty it gives message 107, and once
  // a name is typed it creates the configuration.
  QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(Window.E_New_Proj, &Enter);
  EXPECT_EQ(Log.Indexes(), std::vector<int>{107});

  Window.E_New_Proj->setText("Plant");
  QApplication::sendEvent(Window.E_New_Proj, &Enter);
  // Created once: a second press of OK would have reported the folder as existing.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{107});
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_EQ(Project_Name, "Plant");
}

TEST_F(ConfigurationDialogs, OpenConfFrameAndTexts)
{
  TFOpenConf Window;
  Expect_Frame(Window, 377, 351);
  Expect_Texts(Window, {{"FOpenConf", "windowTitle", 200},
                        {"L_SW_Desc", "text", 201},
                        {"Label1", "text", 202},
                        {"ListBox1", "toolTip", 205},
                        {"Btn_OK", "text", 203},
                        {"Btn_OK", "toolTip", 206},
                        {"Btn_Cancel", "text", 204},
                        {"Btn_Cancel", "toolTip", 207}});
}

TEST_F(ConfigurationDialogs, OpenConfListsTheFoldersAndPreselectsTheActiveOneIgnoringCase)
{
  for (const char* Name : {"Alpha", "Plant", "Zeta"}) std::filesystem::create_directory(Dir_Projects / Name);
  Dir.Write("PROJECTS/readme.txt", "not a configuration");
  // The open name differs in case from the folder "Plant", so preselecting it requires a
  // comparison that ignores case.
  Project_Name = "PLANT";
  Dir_Project = Dir_Projects / "PLANT";
  TFOpenConf Window;
  Window.FormShow();

  std::vector<std::string> Listed;
  for (int Row = 0; Row < Window.ListBox1->count(); ++Row) Listed.push_back(Text(Window.ListBox1->item(Row)->text()));
  // The shown rows follow SL. They are sorted only for the comparison, because the folder listing
  // order is not fixed.
  EXPECT_EQ(Listed, Window.SL);
  std::sort(Listed.begin(), Listed.end());
  EXPECT_EQ(Listed, (std::vector<std::string>{"Alpha", "Plant", "Zeta"}));
  EXPECT_EQ(Text(Window.ListBox1->currentItem()->text()), "Plant");
  EXPECT_EQ(Text(Window.Name_Conf), "Plant");

  // The row of "Alpha" is found through SL, since its position depends on the listing order.
  const int Alpha_Row = static_cast<int>(std::find(Window.SL.begin(), Window.SL.end(), "Alpha") - Window.SL.begin());
  Window.ListBox1->setCurrentRow(Alpha_Row);
  EXPECT_EQ(Text(Window.Name_Conf), "Alpha");
  // Clearing the selection keeps the last chosen name.
  Window.ListBox1->clearSelection();
  EXPECT_EQ(Text(Window.Name_Conf), "Alpha");

  Window.Btn_OK->click();
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_EQ(Window.Name_Conf.toStdString(), "Alpha");
  // The dialog itself opens nothing.
  EXPECT_EQ(Project_Name, "PLANT");
}

TEST_F(ConfigurationDialogs, OpenConfRereadsTheFolderAtEachShowing)
{
  TFOpenConf Window;
  Window.FormShow();
  EXPECT_EQ(Window.ListBox1->count(), 0);
  EXPECT_TRUE(Window.Name_Conf.isEmpty());

  // With no configuration open, the first listed folder becomes the chosen name.
  std::filesystem::create_directory(Dir_Projects / "Old");
  Window.FormShow();
  EXPECT_EQ(Text(Window.Name_Conf), "Old"); // nothing open: the first entry

  // After renaming between showings, both the list and the chosen name must show the new folder,
  // so each showing reads the folder again.
  std::filesystem::rename(Dir_Projects / "Old", Dir_Projects / "New");
  Window.FormShow();
  ASSERT_EQ(Window.ListBox1->count(), 1);
  EXPECT_EQ(Text(Window.ListBox1->item(0)->text()), "New");
  EXPECT_EQ(Text(Window.Name_Conf), "New");
}

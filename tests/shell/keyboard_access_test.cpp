// The windows of today from the keyboard and as a screen reader announces them: the tab
// order follows the layout, Return presses OK (or the focused button), Escape is Cancel,
// and every control that takes the focus has a name, from its label or its hint.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "catalog/Catalog.h"
#include "catalog/gui/TFPROFINETCatalog.h"
#include "params/gui/TFParGen.h"
#include "shell/TFNew_Project.h"
#include "shell/TFOpenConf.h"
#include "shell/TFVorlixeFirmWare.h"
#include "text/LangTexts.h"
#include "ui/MessageSeam.h"
#include "update/gui/TFBoot.h"

namespace {

// A workspace with one configuration, open, and the built-in texts.
class KeyboardAccess : public testing::Test {
protected:
  // Every test starts from the same global state: the built-in text table, a PROJECTS folder
  // inside the temporary folder holding Plant with an empty bin folder, and Plant as the open
  // configuration. Set_Files is called only once Project_Name and Dir_Project are in place.
  // Lang_Texts is reloaded here, so a test that overwrites entries leaves nothing behind for the
  // next one.
  KeyboardAccess()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Dir_Projects = Dir.Path / "PROJECTS";
    std::filesystem::create_directories(Dir_Projects / "Plant" / "bin");
    Project_Name = "Plant";
    Dir_Project = Dir_Projects / "Plant";
    Set_Files();
  }

  // Lives as long as the fixture, so the folders made in the constructor stay for the whole test;
  // Dir.Path is their root.
  TTempFolder Dir;
};

// Sends a single key press, with no release, straight to Control. sendEvent delivers it
// synchronously, so whatever the press does at once has run when Press returns, while anything it
// posts waits for the event loop. Return carries a carriage return as its text and every other key
// empty text, so handlers that read the event's text as well as its key see a real Return.
void Press(QWidget* Control, int Key)
{
  QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier, Key == Qt::Key_Return ? "\r" : "");
  QApplication::sendEvent(Control, &Event);
}

// The name a screen reader announces for the control.
std::string Announced(QWidget* Control)
{
  // Null when Qt has no accessible interface for the widget; the empty name returned then counts
  // as unnamed in Expect_All_Named.
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
  return Interface ? Interface->text(QAccessible::Name).toStdString() : "";
}

// The text of the label a screen reader reads with the control (Qt's "labelled by" relation,
// from the label's buddy). On this platform Qt announces a list by its value and its label
// through this relation.
std::string Labelled_By(QWidget* Control)
{
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
  if (!Interface) return "";
  // Returns on the first relation found, so with several labels only the first is read; with none,
  // the result is the empty string.
  for (const auto& [Label, Relation] : Interface->relations(QAccessible::Label))
    return Label->text(QAccessible::Name).toStdString();
  return "";
}

// Object names of the controls Tab visits from the focused one, until it comes back.
std::vector<std::string> Tab_Walk(QWidget& Window)
{
  std::vector<std::string> Visited;
  // Needs an active window with a focus widget, which is why the tests call setActiveWindow first;
  // with no focus the walk is empty.
  QWidget* Start = Window.focusWidget();
  if (!Start) return Visited;
  QWidget* Current = Start;
  // Each round records the focused control, presses Tab on it and reads where the focus went. For
  // the new configuration dialog this gives E_New_Proj, Btn_OK and Btn_Cancel, then E_New_Proj
  // again, which ends the walk with three names.
  do {
    Visited.push_back(Current->objectName().toStdString());
    Press(Current, Qt::Key_Tab);
    Current = Window.focusWidget();
  } while (Current && Current != Start && Visited.size() < 100);
  return Visited;
}

// Every control that takes the focus with Tab is announced with a name.
void Expect_All_Named(QWidget& Window)
{
  for (QWidget* Control : Window.findChildren<QWidget*>()) {
    // Only controls that Tab can reach and that would be visible with the window are checked;
    // hidden controls and those that take the focus by click alone are skipped. A failure names
    // the window and the control by their object names.
    if (!(Control->focusPolicy() & Qt::TabFocus) || !Control->isVisibleTo(&Window)) continue;
    EXPECT_FALSE(Announced(Control).empty())
        << Window.objectName().toStdString() << "." << Control->objectName().toStdString();
  }
}

} // namespace

TEST_F(KeyboardAccess, NewConfigurationDialog)
{
  TFNew_Project Window;
  Window.show();
  QApplication::setActiveWindow(&Window);
  // The edit, then OK, then Cancel, and back to the edit: the label is not a Tab stop.
  EXPECT_EQ(Tab_Walk(Window), (std::vector<std::string>{"E_New_Proj", "Btn_OK", "Btn_Cancel"}));
  EXPECT_EQ(Announced(Window.E_New_Proj), Lang_Text(102));
  // The label's buddy is the edit, the link a screen reader follows from the label to the field.
  EXPECT_EQ(Window.Label1->buddy(), Window.E_New_Proj);
  Expect_All_Named(Window);
  // With OK as the default, Return in the name field presses OK.
  EXPECT_TRUE(Window.Btn_OK->isDefault());

  // Return on the focused Cancel is Cancel, not the default OK.
  TMessageLog Log;
  // A name that would become a new folder under PROJECTS if the dialog were confirmed; its absence
  // afterwards shows Cancel created nothing.
  Window.E_New_Proj->setText("Line 2");
  Window.Btn_Cancel->setFocus();
  // A focused push button in a dialog takes Return itself, so the dialog must end rejected even
  // though OK is the default.
  Press(Window.Btn_Cancel, Qt::Key_Return);
  EXPECT_EQ(Window.result(), QDialog::Rejected);
  EXPECT_FALSE(std::filesystem::exists(Dir_Projects / "Line 2"));

  // Shown again because the rejection hid it; this time the Escape goes to the dialog itself.
  Window.show();
  Window.E_New_Proj->setText("Line 2");
  Press(&Window, Qt::Key_Escape);
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(Window.result(), QDialog::Rejected);
  EXPECT_TRUE(Log.Shown.empty());
}

TEST_F(KeyboardAccess, OpenDialogReturnOpensTheSelectedConfigurationAndEscapeCancels)
{
  // A second configuration beside Plant, so the list has an entry Down can move to.
  std::filesystem::create_directories(Dir_Projects / "Line 2");
  TFOpenConf Window;
  Window.show();
  QApplication::setActiveWindow(&Window);
  EXPECT_EQ(Tab_Walk(Window), (std::vector<std::string>{"ListBox1", "Btn_OK", "Btn_Cancel"}));
  EXPECT_EQ(Announced(Window.ListBox1), Lang_Text(202));
  Expect_All_Named(Window);

  Window.ListBox1->setFocus();
  // Down must change the chosen name away from Plant: Name_Conf follows the list's current entry
  // as the keys move it, before anything is confirmed.
  Press(Window.ListBox1, Qt::Key_Down);
  const std::string Chosen = Window.Name_Conf.toStdString();
  EXPECT_NE(Chosen, "Plant");
  // Return on the list confirms the dialog with the entry chosen by the keys, not another one.
  Press(Window.ListBox1, Qt::Key_Return);
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_EQ(Window.Name_Conf.toStdString(), Chosen);

  Window.show();
  // Escape sent to the list reaches the shown dialog and rejects it.
  Press(Window.ListBox1, Qt::Key_Escape);
  EXPECT_EQ(Window.result(), QDialog::Rejected);
}

TEST_F(KeyboardAccess, ParameterWindowStartsInTheFirstFieldAndTabsInLayoutOrder)
{
  TFParGen Window;
  Window.show();
  QApplication::setActiveWindow(&Window);
  // The window opens with the focus in the first byte of the IP row, where the walk starts; index
  // 0 of the row has the object name ending in 1.
  EXPECT_EQ(Window.focusWidget(), Window.E_PROFINET_Master_IP[0]);
  // Row by row through the four fields each of IP, SM and GAT, with CB_PROFINET_Master_GAT before
  // the GAT bytes, then the station name, the four serial lists and the two buttons.
  EXPECT_EQ(Tab_Walk(Window), (std::vector<std::string>{"E_PROFINET_Master_IP1",
                                                        "E_PROFINET_Master_IP2",
                                                        "E_PROFINET_Master_IP3",
                                                        "E_PROFINET_Master_IP4",
                                                        "E_PROFINET_Master_SM1",
                                                        "E_PROFINET_Master_SM2",
                                                        "E_PROFINET_Master_SM3",
                                                        "E_PROFINET_Master_SM4",
                                                        "CB_PROFINET_Master_GAT",
                                                        "E_PROFINET_Master_GAT1",
                                                        "E_PROFINET_Master_GAT2",
                                                        "E_PROFINET_Master_GAT3",
                                                        "E_PROFINET_Master_GAT4",
                                                        "E_PROFINET_Master_NameStation",
                                                        "CB_Serial_Serial",
                                                        "CB_Serial_Baudrate",
                                                        "Cb_Serial_Parity",
                                                        "CB_Serial_StopBits",
                                                        "Btn_OK",
                                                        "Btn_Cancel"}));
  Window.hide();
}

TEST_F(KeyboardAccess, ParameterWindowNamesEveryFieldAfterItsLabelOrHint)
{
  TFParGen Window;
  Window.show();
  // Collects the names of the twelve address bytes, four per row in the order IP, SM, GAT, then
  // the station name: 13 names compared one for one, in order, with Expected.
  std::vector<std::string> Edit_Names;
  for (const TAddress_Edits* Row :
       {&Window.E_PROFINET_Master_IP, &Window.E_PROFINET_Master_SM, &Window.E_PROFINET_Master_GAT})
    for (QLineEdit* Edit : *Row) Edit_Names.push_back(Announced(Edit));
  Edit_Names.push_back(Announced(Window.E_PROFINET_Master_NameStation));
  const std::vector<std::string> Expected = {
      Lang_Text(407), Lang_Text(408), Lang_Text(409), Lang_Text(410), Lang_Text(412), Lang_Text(413), Lang_Text(414),
      Lang_Text(415), Lang_Text(419), Lang_Text(420), Lang_Text(421), Lang_Text(422), Lang_Text(423)};
  EXPECT_EQ(Edit_Names, Expected);
  // Lists are named after their label, not after the value they show.
  const std::pair<QComboBox*, int> Lists[] = {{Window.CB_Serial_Serial, 1799},
                                              {Window.CB_Serial_Baudrate, 1801},
                                              {Window.Cb_Serial_Parity, 1803},
                                              {Window.CB_Serial_StopBits, 1805}};
  for (const auto& [List, Label] : Lists) {
    EXPECT_EQ(List->accessibleName().toStdString(), Lang_Text(Label));
    EXPECT_EQ(Labelled_By(List), Lang_Text(Label));
  }
  EXPECT_EQ(Labelled_By(Window.E_PROFINET_Master_NameStation), Lang_Text(423));
  EXPECT_EQ(Window.L_PROFINET_Master_IP->buddy(), Window.E_PROFINET_Master_IP[0]);
  Expect_All_Named(Window);

  // A language change renames them.
  Lang_Texts[407] = "Primo byte";
  Lang_Texts[1799] = "Seriale";
  Window.Set_Lang();
  EXPECT_EQ(Announced(Window.E_PROFINET_Master_IP[0]), "Primo byte");
  EXPECT_EQ(Labelled_By(Window.CB_Serial_Serial), "Seriale");
  EXPECT_EQ(Window.CB_Serial_Serial->accessibleName().toStdString(), "Seriale");
  Window.hide();
}

TEST_F(KeyboardAccess, ReturnInTheParameterWindowIsOK)
{
  TFParGen Window;
  TMessageLog Log;
  // Return must press OK from a text field and from a list alike.
  for (QWidget* Field :
       std::initializer_list<QWidget*>{Window.E_PROFINET_Master_NameStation, Window.CB_Serial_Baudrate}) {
    // The file is removed before each round, so finding it afterwards shows that this round's OK
    // saved it.
    std::filesystem::remove(File_ParGen);
    // Shown again each round because the previous accept hid it.
    Window.show();
    Field->setFocus();
    Press(Field, Qt::Key_Return);
    // Lets any work the press posted to the event loop run before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(Window.isVisible()) << Field->objectName().toStdString();
    EXPECT_EQ(Window.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(File_ParGen)) << "OK saved the file";
  }
  EXPECT_TRUE(Log.Shown.empty());
}

TEST_F(KeyboardAccess, MainWindowPictureButtonsAreNamedAfterTheirHints)
{
  // Built with the temporary folder as its root but never shown: the names are read from the
  // widgets alone.
  TFVorlixeFirmWare Window(Dir.Path);
  EXPECT_EQ(Announced(Window.Btn_Info), Lang_Text(12));
  EXPECT_EQ(Announced(Window.Btn_Opz), Lang_Text(13));
  EXPECT_EQ(Announced(Window.Btn_Close), Lang_Text(14));
  Expect_All_Named(Window);
  // Changing the text behind the hint and calling Set_Lang must rename the button, so the name
  // follows the language.
  Lang_Texts[14] = "Chiudi";
  Window.Set_Lang();
  EXPECT_EQ(Announced(Window.Btn_Close), "Chiudi");
  Window.close();
}

namespace {

// Runs While_Shown once a modal window is on screen (checked from the event loop), so a
// test can look at it and close it; gives up after a few seconds.
void When_Modal(std::function<bool()> While_Shown)
{
  // On the heap because When_Modal returns at once and the test then blocks inside the modal
  // window's own loop, where the timer fires; it must outlive this call. It checks every 10 ms for
  // at most 500 ticks, about five seconds.
  auto* Poll = new QTimer;
  // Left lives in the mutable lambda, so the count belongs to this one timer. The timer is stopped
  // and left to deleteLater, not deleted, because the call running here is its own timeout.
  QObject::connect(Poll, &QTimer::timeout, [While_Shown = std::move(While_Shown), Poll, Left = 500]() mutable {
    if (While_Shown() || --Left == 0) {
      Poll->stop();
      Poll->deleteLater();
    }
  });
  Poll->start(10);
}

} // namespace

TEST_F(KeyboardAccess, MainWindowStartsOnStepOneAndReturnPressesTheFocusedButton)
{
  TFVorlixeFirmWare Window(Dir.Path);
  Window.show();
  QApplication::setActiveWindow(&Window);
  // At start the focus is on Btn_New.
  EXPECT_EQ(Window.focusWidget(), Window.Btn_New);

  // Step 2 without a window behind it shows nothing; the press is seen through the refusal.
  Project_Name.clear();
  Dir_Project.clear();
  TMessageLog Log;
  // Btn_Close comes last since pressing it closes the window.
  for (QAbstractButton* Button : std::initializer_list<QAbstractButton*>{Window.Btn_Prm_Gen, Window.Btn_Close}) {
    Button->setFocus();
    Press(Button, Qt::Key_Return);
    QApplication::processEvents();
  }
  // Exactly one message, the step 2 refusal; the close button showed none.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{18});
  EXPECT_FALSE(Window.isVisible()) << "Return on the focused close button closes the program";
}

TEST_F(KeyboardAccess, AccessiblePressOnAPictureButtonReturnsBeforeItsDialogOpens)
{
  TFVorlixeFirmWare Window(Dir.Path);
  // Plain dialogs put into FAbout and FSoftOptions, so the test can see when each is shown and
  // close it.
  QDialog About, Options;
  Window.FAbout = &About;
  Window.FSoftOptions = &Options;
  Window.show();
  for (auto [Button, Dialog] : {std::pair{Window.Btn_Info, &About}, std::pair{Window.Btn_Opz, &Options}}) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Button);
    ASSERT_TRUE(Interface && Interface->actionInterface());
    // The accessible press must return first; a dialog already visible when doAction returns fails
    // the check that follows.
    Interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Dialog->isVisible()) << Button->objectName().toStdString() << " held the press";
    bool Opened = false;
    // Dialog is captured by copy because a structured binding cannot be captured through the
    // default [&] before C++20. Once the dialog is visible the poll rejects it and reports
    // success, which stops the timer.
    When_Modal([&, Dialog = Dialog] {
      if (!Dialog->isVisible()) return false;
      Opened = true;
      Dialog->reject();
      return true;
    });
    // Pumps events in slices of 20 ms, at most 100 times, until the poll has seen the dialog.
    for (int K = 0; K < 100 && !Opened; ++K) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Opened) << Button->objectName().toStdString() << " opened no dialog";
  }
  Window.hide();
}

TEST_F(KeyboardAccess, MessageBoxesCarryTheProgramsTitle)
{
  TFVorlixeFirmWare Window(Dir.Path);
  QString Title;
  // Set up before Show_Message, whose message box blocks in its own loop; the poll finds the box
  // as the active modal widget, keeps its title and accepts it so Show_Message can return.
  When_Modal([&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box) return false;
    Title = Box->windowTitle();
    Box->accept();
    return true;
  });
  Show_Message(18, TMsgKind::Error);
  // The box must carry both the main window's title and SW_Title, so these two are the same text.
  EXPECT_EQ(Title, Window.windowTitle());
  EXPECT_EQ(Title.toStdString(), SW_Title);
}

TEST_F(KeyboardAccess, CatalogReopensWithAnEmptySearchAndTheFocusInIt)
{
  PN_Catalog = std::make_unique<TPROFINET_Catalog>();
  TFPROFINETCatalog Window;
  // Two openings: in the second, the text typed during the first must be gone and the focus back
  // in the search field.
  for (int Opening = 0; Opening < 2; ++Opening) {
    Window.show();
    QApplication::setActiveWindow(&Window);
    EXPECT_TRUE(Window.E_Search->text().isEmpty()) << "opening " << Opening;
    EXPECT_EQ(Window.focusWidget(), Window.E_Search) << "opening " << Opening;
    Window.E_Search->setText("siemens");
    Window.hide();
  }
  // With tab key navigation off, Tab leaves the tree instead of moving between its items.
  EXPECT_FALSE(Window.TW_Catalog->tabKeyNavigation());

  // Return on the focused "Add Device" is that button, not OK; the file dialog opens once the
  // press has returned.
  int Asked = 0;
  // OD_GSDML becomes a function that counts its calls and returns an empty name, so no real file
  // dialog opens.
  Window.OD_GSDML = [&] {
    ++Asked;
    return QString();
  };
  Window.show();
  Window.Btn_AddDevice->setFocus();
  Press(Window.Btn_AddDevice, Qt::Key_Return);
  // Not asked yet: the press has returned before the file name is requested.
  EXPECT_EQ(Asked, 0);
  QApplication::processEvents();
  // One pass of the event loop brings exactly one request.
  EXPECT_EQ(Asked, 1);
  // Still shown: Return went to Btn_AddDevice and did not press OK.
  EXPECT_TRUE(Window.isVisible());
  Window.hide();
}

TEST_F(KeyboardAccess, DropDownListsAreAnnouncedByTheirLabelAndShowTheirValue)
{
  TFParGen Parameters;
  TFBoot Update;
  // Two lists of the parameter window and one of TFBoot, each with the index of its label's text;
  // neither window is shown.
  const std::tuple<QComboBox*, int> Lists[] = {
      {Parameters.CB_Serial_Serial, 1799}, {Parameters.CB_Serial_StopBits, 1805}, {Update.CB_Update_Options, 1014}};
  for (const auto& [List, Label] : Lists) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(List);
    ASSERT_TRUE(Interface);
    EXPECT_EQ(Interface->role(), QAccessible::ComboBox);
    EXPECT_EQ(Interface->text(QAccessible::Name).toStdString(), Lang_Text(Label));
    // Name is the label and Value the entry on show; after the list moves to its last entry the
    // name must still be the label, not follow the value.
    EXPECT_EQ(Interface->text(QAccessible::Value), List->currentText());
    List->setCurrentIndex(List->count() - 1);
    EXPECT_EQ(Interface->text(QAccessible::Name).toStdString(), Lang_Text(Label)) << "after a new value";
  }
}

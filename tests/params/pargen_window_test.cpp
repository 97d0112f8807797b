/*
 * Drives the parameter window TFParGen the way a user would. Each test gets the built-in text
 * table, a temporary projects folder with the open project Plant, and a fresh window. FormShow
 * loads ParGen.xml into the controls and clears Is_Change, and any edit sets it again. Btn_OKClick
 * either shows the message of the first failing rule and saves nothing, or writes the eighteen
 * elements and accepts the dialog. Btn_CancelClick asks only when something changed. Saved files
 * are read back with pugixml, and the image compiler runs on the same file to show that it reads
 * the same values as the window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <pugixml.hpp>

#include "AtomicWriteFaults.h"
#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "image/ImageCompiler.h"
#include "params/gui/TFParGen.h"
#include "text/LangTexts.h"
#include "ui/CategoryPanel.h"
#include "ui/WindowLook.h"

namespace {

// The eighteen element names in the order OK must write them; saved files are compared against
// this list position by position.
const char* const Element_Order[] = {
    "PROFINET_Master_IP1",    "PROFINET_Master_IP2",      "PROFINET_Master_IP3",  "PROFINET_Master_IP4",
    "PROFINET_Master_SM1",    "PROFINET_Master_SM2",      "PROFINET_Master_SM3",  "PROFINET_Master_SM4",
    "PROFINET_Master_GAT1",   "PROFINET_Master_GAT2",     "PROFINET_Master_GAT3", "PROFINET_Master_GAT4",
    "PROFINET_Master_EN_GAT", "PROFINET_Master_NAME_STA", "SERIAL_SERIAL",        "SERIAL_BAUDRATE",
    "SERIAL_PARITY",          "SERIAL_STOPBITS"};

// The text table as the main window leaves it before the other windows are created.
struct TBuilt_In_Table {
  // Fills the global text table with the built-in texts. As a fixture member declared before
  // Window, it is constructed first, so the window's texts come from this table.
  TBuilt_In_Table()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
  }
};

// An open configuration in a folder of its own, and the window as the program creates it.
class ParGenWindow : public testing::Test {
protected:
  ParGenWindow()
  {
    // The project globals point into the temporary folder. Set_Files is called after them so that
    // File_ParGen lies inside Plant; a test that changes Dir_Project has to call it again.
    Dir_Projects = Dir.Path;
    Project_Name = "Plant";
    Dir_Project = Dir.Path / "Plant";
    std::filesystem::create_directories(Dir_Project / "bin");
    Set_Files();
  }

  template <typename T> T* Child(const char* Name)
  {
    // A missing control records a failure that names it, but the pointer is still returned.
    T* Control = Window.findChild<T*>(Name);
    EXPECT_NE(Control, nullptr) << Name;
    return Control;
  }
  QLineEdit* Edit(const char* Name) { return Child<QLineEdit>(Name); }
  QComboBox* List(const char* Name) { return Child<QComboBox>(Name); }

  // Sends one typed character to a control as the keyboard would.
  static void Type(QWidget* Control, const QString& Text)
  {
    for (const QChar C : Text) {
      // Each character goes as its own key press with key code 0 and the character as the event
      // text, so the window's key handling sees the text alone.
      QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
      QApplication::sendEvent(Control, &Press);
    }
  }

  // Names and texts of the root's children, and the top-level nodes after the root.
  static std::vector<std::pair<std::string, std::string>> Saved_Elements(std::vector<std::string>& After_Root)
  {
    pugi::xml_document Document;
    // parse_comments keeps comment nodes, so the version comment after the root shows up among the
    // nodes after it.
    EXPECT_TRUE(Document.load_file(File_ParGen.c_str(), pugi::parse_default | pugi::parse_comments));
    std::vector<std::pair<std::string, std::string>> Elements;
    EXPECT_STREQ(Document.first_child().name(), "Par_Gen");
    for (const pugi::xml_node& Child : Document.first_child().children())
      Elements.emplace_back(Child.name(), Child.text().get());
    // Walks the nodes that follow the root and tags each one as a comment or as something else,
    // with its value.
    for (pugi::xml_node Node = Document.first_child().next_sibling(); Node; Node = Node.next_sibling())
      After_Root.push_back(std::string(Node.type() == pugi::node_comment ? "comment:" : "other:") + Node.value());
    return Elements;
  }

  TBuilt_In_Table Table;
  TTempFolder Dir;
  TFParGen Window;
};

std::string Text(const QString& Q)
{
  return Q.toStdString();
}

} // namespace

TEST_F(ParGenWindow, FrameAndPanels)
{
  EXPECT_EQ(Window.size(), QSize(460, 700));
  EXPECT_EQ(Window.font().family(), "Verdana");
  EXPECT_EQ(Window.font().pointSize(), 8);
  EXPECT_EQ(Window.palette().color(QPalette::Window), Window_Background);
  EXPECT_EQ(Text(Child<QLabel>("L_SW_Code")->text()), "SWKX301");
  EXPECT_EQ(Child<QWidget>("P_Title")->height(), 69);
  EXPECT_EQ(Child<QWidget>("P_Button")->height(), 40);
  for (const char* Name : {"Btn_OK", "Btn_Cancel"}) EXPECT_EQ(Child<QPushButton>(Name)->size(), QSize(110, 28));
  // The master panel sits in the content widget of the scroll area CPG, which is what the wheel
  // test scrolls.
  EXPECT_EQ(Child<QScrollArea>("CPG")->widget(), Window.CP_PROFINET_Master->parentWidget());

  EXPECT_EQ(Text(Window.CP_PROFINET_Master->Caption()), "1. " + Lang_Text(406));
  EXPECT_EQ(Text(Window.CP_Serial->Caption()), "2. " + Lang_Text(1798));
  EXPECT_EQ(Edit("E_PROFINET_Master_IP3")->geometry(), QRect(313, 9, 55, 21));
  EXPECT_EQ(Edit("E_PROFINET_Master_GAT1")->pos(), QPoint(191, 66));
  EXPECT_EQ(Edit("E_PROFINET_Master_NameStation")->geometry(), QRect(191, 93, 238, 21));
  // The fourth row of each panel is at y 93, so the stop bits list has the same geometry as the
  // name of station edit in the other panel.
  EXPECT_EQ(List("CB_Serial_StopBits")->geometry(), QRect(191, 93, 238, 21));
  const int Header = Window.CP_Serial->Header_Height();
  // The expanded height is the top of the last row plus its height, the header and a 12 pixel gap:
  // 93 + 21 + header + 12, the same for both panels.
  EXPECT_EQ(Window.CP_PROFINET_Master->Expanded_Height(), 93 + 21 + Header + 12);
  EXPECT_EQ(Window.CP_Serial->Expanded_Height(), 93 + 21 + Header + 12);

  const QStringList Baudrates = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
  QStringList Shown;
  for (int I = 0; I < List("CB_Serial_Baudrate")->count(); ++I) Shown << List("CB_Serial_Baudrate")->itemText(I);
  EXPECT_EQ(Shown, Baudrates);
  EXPECT_EQ(List("Cb_Serial_Parity")->itemText(2), "EVEN");
  EXPECT_EQ(List("CB_Serial_Serial")->itemText(1), "RS485");
  EXPECT_EQ(List("CB_Serial_StopBits")->itemText(1), "2 Stop Bits");
}

TEST_F(ParGenWindow, SetLangFollowsTheLanguageButThePanelCaptionsKeepTheFirst)
{
  EXPECT_EQ(Text(Window.windowTitle()), Lang_Text(400));
  EXPECT_EQ(Text(Child<QLabel>("L_SW_Desc")->text()), Lang_Text(401));
  EXPECT_EQ(Text(Window.Btn_OK->toolTip()), Lang_Text(404));
  EXPECT_EQ(Text(Edit("E_PROFINET_Master_SM4")->toolTip()), Lang_Text(415));
  EXPECT_EQ(Text(Edit("E_PROFINET_Master_GAT2")->toolTip()), Lang_Text(420));
  EXPECT_EQ(Text(List("Cb_Serial_Parity")->toolTip()), Lang_Text(1804));
  EXPECT_EQ(Text(Child<QLabel>("L_Serial_StopBits")->text()), Lang_Text(1805));

  // The caption is taken before the table changes, so it can be compared after Set_Lang.
  const std::string Start_Caption = Text(Window.CP_PROFINET_Master->Caption());
  // The window reads these replaced entries when Set_Lang runs; the labels and the tooltip follow
  // them, but the panel captions do not.
  Lang_Texts[406] = "Master PROFINET";
  Lang_Texts[411] = "Indirizzo IP";
  Lang_Texts[417] = "Gateway predefinito";
  Lang_Texts[1798] = "Seriale";
  Lang_Texts[1806] = "Bit di stop";
  Window.Set_Lang();
  EXPECT_EQ(Text(Child<QLabel>("L_PROFINET_Master_IP")->text()), "Indirizzo IP");
  EXPECT_EQ(Text(Child<QCheckBox>("CB_PROFINET_Master_GAT")->text()), "Gateway predefinito");
  EXPECT_EQ(Text(List("CB_Serial_StopBits")->toolTip()), "Bit di stop");
  EXPECT_EQ(Text(Window.CP_PROFINET_Master->Caption()), Start_Caption);
  // The serial caption keeps the built-in text for 1798 and not "Seriale".
  EXPECT_EQ(Text(Window.CP_Serial->Caption()), "2. " + Built_In_Texts()[1798]);
}

TEST_F(ParGenWindow, ANewConfigurationShowsTheDefaultsUnmodified)
{
  Window.FormShow();
  const char* const Expected[][2] = {{"E_PROFINET_Master_IP1", "192"},
                                     {"E_PROFINET_Master_IP2", "168"},
                                     {"E_PROFINET_Master_IP3", "0"},
                                     {"E_PROFINET_Master_IP4", "10"},
                                     {"E_PROFINET_Master_SM1", "255"},
                                     {"E_PROFINET_Master_SM2", "255"},
                                     {"E_PROFINET_Master_SM3", "255"},
                                     {"E_PROFINET_Master_SM4", "0"},
                                     {"E_PROFINET_Master_GAT1", "192"},
                                     {"E_PROFINET_Master_GAT2", "168"},
                                     {"E_PROFINET_Master_GAT3", "0"},
                                     {"E_PROFINET_Master_GAT4", "1"},
                                     {"E_PROFINET_Master_NameStation", "devicename1"}};
  for (const auto& [Name, Value] : Expected) EXPECT_EQ(Text(Edit(Name)->text()), Value) << Name;
  EXPECT_FALSE(Child<QCheckBox>("CB_PROFINET_Master_GAT")->isChecked());
  EXPECT_EQ(List("CB_Serial_Serial")->currentText(), "RS232");
  EXPECT_EQ(List("CB_Serial_Baudrate")->currentText(), "115200");
  EXPECT_EQ(List("Cb_Serial_Parity")->currentText(), "NONE");
  EXPECT_EQ(List("CB_Serial_StopBits")->currentText(), "1 Stop Bits");
  // Filling the controls with the defaults does not count as a change.
  EXPECT_FALSE(Window.Is_Change);
}

TEST_F(ParGenWindow, ShowsTheFileAndFallsBackPerElement)
{
  // IP4 is 77. The gateway flag "true" is not "1", so the box stays unticked. Baud rate 12 lies
  // outside the list, so 115200 is shown, and parity 1 shows ODD.
  Dir.Write("Plant/ParGen.xml", "<Par_Gen><PROFINET_Master_IP4>77</PROFINET_Master_IP4>"
                                "<PROFINET_Master_EN_GAT>true</PROFINET_Master_EN_GAT>"
                                "<PROFINET_Master_NAME_STA>PLC.Line-1 Extra long name</PROFINET_Master_NAME_STA>"
                                "<SERIAL_BAUDRATE>12</SERIAL_BAUDRATE><SERIAL_PARITY>1</SERIAL_PARITY></Par_Gen>");
  Window.FormShow();
  EXPECT_EQ(Text(Edit("E_PROFINET_Master_IP4")->text()), "77");
  EXPECT_EQ(Text(Edit("E_PROFINET_Master_IP1")->text()), "192");
  EXPECT_FALSE(Child<QCheckBox>("CB_PROFINET_Master_GAT")->isChecked());
  // Shown as stored: the lower case and the length limit apply to typing.
  EXPECT_EQ(Text(Edit("E_PROFINET_Master_NameStation")->text()), "PLC.Line-1 Extra long name");
  EXPECT_EQ(List("CB_Serial_Baudrate")->currentText(), "115200");
  EXPECT_EQ(List("Cb_Serial_Parity")->currentText(), "ODD");
  EXPECT_FALSE(Window.Is_Change);
}

TEST_F(ParGenWindow, TheWindowAndTheCompilerReadTheSameValuesWhateverStandsBeforeTheRoot)
{
  const std::string Body = "<Par_Gen><PROFINET_Master_IP4>77</PROFINET_Master_IP4><SERIAL_PARITY>2</SERIAL_PARITY>"
                           "<PROFINET_Master_NAME_STA>plc-7</PROFINET_Master_NAME_STA></Par_Gen>";
  const std::string Leads[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
      "<!DOCTYPE Par_Gen>\n",
      "<?editor saved-by=\"hand\"?>\n",
      "<!-- edited by hand -->\n",
  };
  for (const std::string& Lead : Leads) {
    SCOPED_TRACE(Lead);
    Dir.Write("Plant/ParGen.xml", Lead + Body);
    // The result is reset in each round, so the Accepted check after OK belongs to this round.
    Window.setResult(QDialog::Rejected);
    TMessageLog Log;
    Window.FormShow();
    EXPECT_TRUE(Log.Shown.empty());
    EXPECT_EQ(Text(Edit("E_PROFINET_Master_IP4")->text()), "77");
    EXPECT_EQ(List("Cb_Serial_Parity")->currentText(), "EVEN");
    EXPECT_EQ(Text(Edit("E_PROFINET_Master_NameStation")->text()), "plc-7");

    TConfiguration_Image Image;
    ASSERT_TRUE(Compile_Image(Dir_Project, Image).Ok);
    EXPECT_EQ(Image.Bank1[0x02B], 77);                                                         // last address byte
    EXPECT_EQ(Image.Bank1[0x012], 2);                                                          // parity EVEN
    EXPECT_EQ(std::string(Image.Bank1.begin() + 0x050, Image.Bank1.begin() + 0x055), "plc-7"); // name of station

    // OK keeps the engineer's values instead of writing the defaults over them.
    Window.Btn_OKClick();
    ASSERT_EQ(Window.result(), QDialog::Accepted);
    std::vector<std::string> After_Root;
    const auto Elements = Saved_Elements(After_Root);
    // Positions 3, 13 and 16 follow Element_Order: IP4, name of station and parity.
    ASSERT_EQ(Elements.size(), 18u);
    EXPECT_EQ(Elements[3].second, "77");
    EXPECT_EQ(Elements[13].second, "plc-7");
    EXPECT_EQ(Elements[16].second, "2");
  }
}

TEST_F(ParGenWindow, OKWritesExactlyTheEighteenElementsWhateverTheOlderFileHeld)
{
  // The older file holds an unknown element, a comment inside the root and an older version
  // comment, and none of these survive the save.
  Dir.Write("Plant/ParGen.xml", "<Par_Gen><MQTT_Broker>x</MQTT_Broker><SERIAL_PARITY>2</SERIAL_PARITY>"
                                "<PROFINET_Master_IP1>10</PROFINET_Master_IP1><!--note--></Par_Gen>"
                                "<!--SW_VERSION = 0.900-->");
  Window.FormShow();
  // Parity NONE with the second stop bits entry passes the serial rule, so OK saves.
  List("Cb_Serial_Parity")->setCurrentIndex(0);
  List("CB_Serial_StopBits")->setCurrentIndex(1);
  Edit("E_PROFINET_Master_GAT1")->setText("abc"); // gateway not ticked: saved as shown
  // Blanks around a byte are not kept: the file holds the number the converter gets.
  Edit("E_PROFINET_Master_IP2")->setText(" 168 ");
  Edit("E_PROFINET_Master_SM4")->setText("0 ");
  TMessageLog Log;
  Window.Btn_OKClick();
  EXPECT_TRUE(Log.Shown.empty());
  EXPECT_EQ(Window.result(), QDialog::Accepted);

  std::vector<std::string> After_Root;
  const auto Elements = Saved_Elements(After_Root);
  // IP1 10 comes from the file and the trimmed 168 and 0 stand at IP2 and SM4. GAT1 keeps "abc",
  // the gateway flag is 0 and stop bits is 1.
  const char* const Texts[] = {"10",  "168", "0", "10", "255",         "255", "255", "0", "abc",
                               "168", "0",   "1", "0",  "devicename1", "0",   "7",   "0", "1"};
  ASSERT_EQ(Elements.size(), 18u);
  for (size_t I = 0; I < 18; ++I) {
    EXPECT_EQ(Elements[I].first, Element_Order[I]);
    EXPECT_EQ(Elements[I].second, Texts[I]) << Element_Order[I];
  }
  // Only the fresh version comment follows the root; the old one is gone.
  EXPECT_EQ(After_Root, std::vector<std::string>{"comment:SW_VERSION = 1.000"});
}

TEST_F(ParGenWindow, AFailingRuleShowsItsMessageAndSavesNothing)
{
  Window.FormShow();
  // Two rules are broken, IP2 empty (445) and SM3 256 (450), but only the first one is shown.
  // Fixing each error in turn reveals the next: 450, then 455 once the gateway is ticked, then
  // 1807 for stop bits with parity.
  Edit("E_PROFINET_Master_IP2")->setText("");
  Edit("E_PROFINET_Master_SM3")->setText("256");
  TMessageLog Log;
  Window.Btn_OKClick();
  ASSERT_EQ(Log.Indexes(), std::vector<int>{445});
  // A rule failure is shown as an error with only an OK button.
  EXPECT_EQ(Log.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(Log.Shown[0].Buttons, TMsgButtons::Ok);

  Edit("E_PROFINET_Master_IP2")->setText("168");
  Window.Btn_OKClick();
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{445, 450}));

  Edit("E_PROFINET_Master_SM3")->setText("255");
  Child<QCheckBox>("CB_PROFINET_Master_GAT")->setChecked(true);
  Edit("E_PROFINET_Master_GAT4")->setText("x");
  Window.Btn_OKClick();
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{445, 450, 455}));

  Edit("E_PROFINET_Master_GAT4")->setText("1");
  List("CB_Serial_StopBits")->setCurrentIndex(1);
  List("Cb_Serial_Parity")->setCurrentIndex(2);
  Window.Btn_OKClick();
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{445, 450, 455, 1807}));
  // Every OK failed, so no file was written and the dialog was never accepted.
  EXPECT_FALSE(std::filesystem::exists(File_ParGen));
  EXPECT_NE(Window.result(), QDialog::Accepted);
}

TEST_F(ParGenWindow, AnUnreadableFileIsReportedAndKeptWhenSaving)
{
  const std::string Broken = "<Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1>";
  Dir.Write("Plant/ParGen.xml", Broken);
  TMessageLog Log;
  Window.FormShow();
  // A root left unclosed is reported once as 2650, an error whose detail names the file. The
  // defaults are shown and the set counts as unmodified.
  ASSERT_EQ(Log.Indexes(), std::vector<int>{2650});
  EXPECT_EQ(Log.Shown[0].Kind, TMsgKind::Error);
  EXPECT_NE(Log.Shown[0].Detail.find("ParGen.xml"), std::string::npos);
  EXPECT_EQ(Text(Edit("E_PROFINET_Master_IP1")->text()), "192");
  EXPECT_FALSE(Window.Is_Change);

  // OK still saves and keeps the broken content beside as ParGen.xml.unreadable.
  Window.Btn_OKClick();
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_EQ(Read_File(Dir.Path / "Plant" / "ParGen.xml.unreadable"), Broken);
  std::vector<std::string> After_Root;
  EXPECT_EQ(Saved_Elements(After_Root).size(), 18u);
}

TEST_F(ParGenWindow, AFailedSaveIsReportedAndTheWindowStaysOpen)
{
  // The project folder does not exist and Set_Files takes the file path from it again, so the save
  // fails with 2651 and the window stays visible.
  Dir_Project = Dir.Path / "Deleted meanwhile";
  Set_Files();
  Window.FormShow();
  Window.show();
  TMessageLog Log;
  Window.Btn_OKClick();
  EXPECT_EQ(Log.Indexes(), std::vector<int>{2651});
  EXPECT_TRUE(Window.isVisible());
}

TEST_F(ParGenWindow, AFailedSaveSaysWhy)
{
  Window.FormShow();
  TMessageLog Log;
  {
    // The block limits the injected ENOSPC fault to this one OK. The detail is the path followed
    // by the system's text for that error, and no file is left behind.
    TAtomic_Write_Faults Disk_Full("write", 0, ENOSPC);
    Window.Btn_OKClick();
  }
  ASSERT_EQ(Log.Indexes(), std::vector<int>{2651});
  EXPECT_EQ(Log.Shown[0].Detail, File_ParGen.string() + ": No space left on device");
  EXPECT_FALSE(std::filesystem::exists(File_ParGen));
}

TEST_F(ParGenWindow, AFullStopMovesAlongTheAddressEdits)
{
  Window.FormShow();
  const char* const Chain[] = {"E_PROFINET_Master_IP1",  "E_PROFINET_Master_IP2",  "E_PROFINET_Master_IP3",
                               "E_PROFINET_Master_IP4",  "E_PROFINET_Master_SM1",  "E_PROFINET_Master_SM2",
                               "E_PROFINET_Master_SM3",  "E_PROFINET_Master_SM4",  "E_PROFINET_Master_GAT1",
                               "E_PROFINET_Master_GAT2", "E_PROFINET_Master_GAT3", "E_PROFINET_Master_GAT4"};
  // For every edit but the last, typing "12." leaves "12" and moves the focus to the next edit of
  // the chain, from IP through mask to gateway.
  for (size_t I = 0; I + 1 < std::size(Chain); ++I) {
    QLineEdit* From = Edit(Chain[I]);
    From->clear();
    Type(From, "12.");
    EXPECT_EQ(Text(From->text()), "12") << Chain[I];
    EXPECT_EQ(Window.focusWidget(), Edit(Chain[I + 1])) << Chain[I];
  }
  // The last one has no successor; the full stop is still not inserted.
  QLineEdit* Last = Edit("E_PROFINET_Master_GAT4");
  Last->clear();
  Type(Last, "1.");
  EXPECT_EQ(Text(Last->text()), "1");
  EXPECT_EQ(Window.focusWidget(), Last);

  // An edit that cannot take the focus is not entered.
  Edit("E_PROFINET_Master_IP1")->setFocus();
  Edit("E_PROFINET_Master_IP2")->setEnabled(false);
  QChar Key = '.';
  // KeyPress is called directly. With the next edit disabled, the key is cleared, so the full stop
  // is swallowed and the focus stays where it was.
  Window.KeyPress(Edit("E_PROFINET_Master_IP1"), Key);
  EXPECT_TRUE(Key.isNull());
  EXPECT_EQ(Window.focusWidget(), Edit("E_PROFINET_Master_IP1"));

  // Other keys pass, and the name of station takes full stops.
  Key = 'a';
  // Any other character comes back unchanged.
  Window.KeyPress(Edit("E_PROFINET_Master_IP1"), Key);
  EXPECT_EQ(Key, QChar('a'));
  QLineEdit* Name = Edit("E_PROFINET_Master_NameStation");
  Name->clear();
  Type(Name, "a.b");
  EXPECT_EQ(Text(Name->text()), "a.b");
}

TEST_F(ParGenWindow, TheNameOfStationIsTypedInLowerCaseUpToFifteenCharacters)
{
  Window.FormShow();
  QLineEdit* Name = Edit("E_PROFINET_Master_NameStation");
  Name->clear();
  // Eighteen characters are typed. They are lowered, and typing stops after fifteen, so the edit
  // holds "plc-line-1-abcd".
  Type(Name, "PLC-Line-1-ABCDEFG");
  EXPECT_EQ(Text(Name->text()), "plc-line-1-abcd");
  EXPECT_TRUE(Window.Is_Change);

  // A longer name from the file can still be shortened.
  Dir.Write("Plant/ParGen.xml", "<Par_Gen><PROFINET_Master_NAME_STA>abcdefghijklmnopqrst</PROFINET_Master_NAME_STA>"
                                "</Par_Gen>");
  Window.FormShow();
  // With the cursor at the end, Backspace shortens the twenty-character name from the file to
  // nineteen. A typed "x" then adds nothing, since the name is still past fifteen.
  Name->end(false);
  QKeyEvent Backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(Name, &Backspace);
  EXPECT_EQ(Text(Name->text()), "abcdefghijklmnopqrs");
  Type(Name, "x");
  EXPECT_EQ(Text(Name->text()), "abcdefghijklmnopqrs");
}

TEST_F(ParGenWindow, EveryInputControlMarksTheSetModified)
{
  const std::vector<std::function<void()>> Changes = {
      [&] { Edit("E_PROFINET_Master_IP1")->setText("1"); },
      [&] { Edit("E_PROFINET_Master_SM2")->setText("1"); },
      [&] { Edit("E_PROFINET_Master_GAT4")->setText("2"); },
      [&] { Edit("E_PROFINET_Master_NameStation")->setText("x"); },
      [&] { Child<QCheckBox>("CB_PROFINET_Master_GAT")->click(); },
      [&] { List("CB_Serial_Serial")->setCurrentIndex(1); },
      [&] { List("CB_Serial_Baudrate")->setCurrentIndex(0); },
      [&] { List("Cb_Serial_Parity")->setCurrentIndex(1); },
      [&] { List("CB_Serial_StopBits")->setCurrentIndex(1); },
  };
  // FormShow in each round clears the flag, so each change is tested on its own.
  for (size_t I = 0; I < Changes.size(); ++I) {
    Window.FormShow();
    ASSERT_FALSE(Window.Is_Change);
    Changes[I]();
    EXPECT_TRUE(Window.Is_Change) << I;
  }
}

TEST_F(ParGenWindow, CancelAsksOnlyWhenModified)
{
  Window.FormShow();
  Window.show();
  {
    TMessageLog Log;
    // Nothing changed, so Cancel closes without a question and the result is Rejected.
    Window.Btn_CancelClick();
    EXPECT_TRUE(Log.Shown.empty());
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(Window.result(), QDialog::Rejected);
  }
  Window.show();
  Edit("E_PROFINET_Master_IP1")->setText("10");
  {
    TMessageLog No(false);
    Window.Btn_CancelClick();
    // Answered no: message 469 comes as a Yes/No confirmation, the window stays open and the edit
    // keeps the typed value.
    ASSERT_EQ(No.Indexes(), std::vector<int>{469});
    EXPECT_EQ(No.Shown[0].Kind, TMsgKind::Confirmation);
    EXPECT_EQ(No.Shown[0].Buttons, TMsgButtons::Yes_No);
    EXPECT_TRUE(Window.isVisible());
    EXPECT_EQ(Text(Edit("E_PROFINET_Master_IP1")->text()), "10");
  }
  {
    TMessageLog Yes(true);
    // Escape goes the same way as Cancel. Answered yes, the window closes, and nothing is saved
    // either way.
    QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&Window, &Escape);
    EXPECT_EQ(Yes.Indexes(), std::vector<int>{469});
    EXPECT_FALSE(Window.isVisible());
  }
  EXPECT_FALSE(std::filesystem::exists(File_ParGen));
}

TEST_F(ParGenWindow, OnlyTheHeightCanChange)
{
  Window.show();
  Window.resize(600, 400);
  // The width stays at 460 while the height follows the request.
  EXPECT_EQ(Window.size(), QSize(460, 400));
  const int Heights[] = {Window.CP_PROFINET_Master->height(), Window.CP_Serial->height()};
  // Calling FormShow twice leaves the panel heights as they were.
  Window.FormShow();
  Window.FormShow();
  EXPECT_EQ(Window.CP_PROFINET_Master->height(), Heights[0]);
  EXPECT_EQ(Window.CP_Serial->height(), Heights[1]);
}

TEST_F(ParGenWindow, TheWheelScrollsThePanelGroupOnly)
{
  Window.FormShow();
  Window.show();
  // The panel group is 20 pixels too short for both panels.
  const int Group_Height = Window.CP_PROFINET_Master->height() + Window.CP_Serial->height() - 20;
  Window.resize(460, Window.Frame.P_Title->height() + Window.Frame.P_Button->height() + Group_Height);
  QApplication::processEvents();
  QScrollBar* Bar = Window.CPG->verticalScrollBar();
  ASSERT_EQ(Bar->maximum(), 20);
  // One notch moves the bar by the wheel lines times the single step, capped at the maximum: 3
  // lines with a step of 20 would give 60, cut to 20.
  const int Down = std::min(Bar->maximum(), QApplication::wheelScrollLines() * Bar->singleStep());

  const QPoint Over_Group = Window.CPG->mapToGlobal(Window.CPG->rect().center());
  // -120 is one notch downward. FormMouseWheel returns true when the turn is over CPG, and +120
  // scrolls back to 0.
  EXPECT_TRUE(Window.FormMouseWheel(-120, Over_Group));
  EXPECT_EQ(Bar->value(), Down);
  EXPECT_TRUE(Window.FormMouseWheel(120, Over_Group));
  EXPECT_EQ(Bar->value(), 0);
  for (QWidget* Outside : {Window.Frame.P_Title, Window.Frame.P_Button}) {
    // Over the title or the button panel, the turn is not taken and the bar does not move.
    EXPECT_FALSE(Window.FormMouseWheel(-120, Outside->mapToGlobal(Outside->rect().center())));
    EXPECT_EQ(Bar->value(), 0);
  }

  // A turn over a list inside the group scrolls the group and leaves the list's choice alone.
  QComboBox* Parity = List("Cb_Serial_Parity");
  const QPointF Centre = Parity->rect().center();
  QWheelEvent Turn(Centre, Parity->mapToGlobal(Centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  // The turn is sent to the list itself. Its choice stays 0 while the group moves down by one
  // notch.
  QApplication::sendEvent(Parity, &Turn);
  EXPECT_EQ(Parity->currentIndex(), 0);
  EXPECT_EQ(Bar->value(), Down);
}

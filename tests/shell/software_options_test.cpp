/*
 * Tests the options dialog TFSoftOptions, first on its own and then inside the running program.
 * The fixture points Dir_Language at a temporary folder, loads the English table and clears the
 * four option globals; FormShow fills the dialog from those globals and from the .lng files found,
 * six languages to a page with their pictures, and OK writes the boxes back to the globals while
 * Cancel leaves them. The version question goes through the window's Version_Query, which the
 * tests replace by a fake that only stores each callback, so a test answers when and how it likes.
 * OptionsInProgram builds the main window with the windows it opens and clicks its picture buttons
 * while a timer acts inside the dialog each one opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "shell/MakerAddresses.h"
#include "shell/OtherWindows.h"
#include "shell/TFSoftOptions.h"
#include "shell/TFVorlixeFirmWare.h"
#include "shell/VersionQuery.h"
#include "text/LangTexts.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const QString& Q)
{
  return Q.toStdString();
}

// Holds every question until the test answers it.
class TFake_Version_Query : public TVersion_Query {
public:
  // Never answers by itself: each callback waits in Pending until the test calls it with a version
  // text or with nullopt for no answer.
  void Ask(TDone Done) override { Pending.push_back(std::move(Done)); }
  std::vector<TDone> Pending;
};

// The window takes ownership of the fake through Version_Query; the returned reference stays
// usable as long as the window holds it.
TFake_Version_Query& Fake_Query(TFSoftOptions& Window)
{
  auto Fake = std::make_unique<TFake_Version_Query>();
  TFake_Version_Query& Result = *Fake;
  Window.Version_Query = std::move(Fake);
  return Result;
}

// Texts of the six language name buttons that are not hidden, in button order; the hidden ones are
// the unused places on the page.
std::vector<std::string> Shown_Languages(const TFSoftOptions& Window)
{
  std::vector<std::string> Names;
  for (const QToolButton* Name : {Window.L_L1, Window.L_L2, Window.L_L3, Window.L_L4, Window.L_L5, Window.L_L6})
    if (!Name->isHidden()) Names.push_back(Text(Name->text()));
  return Names;
}

// A 48 by 48 BMP of one colour, enough to be read back as a picture. The ASSERT ends only this
// helper, not the calling test.
void Write_Flag(const fs::path& File)
{
  QImage Flag(48, 48, QImage::Format_RGB32);
  Flag.fill(Qt::darkGreen);
  ASSERT_TRUE(Flag.save(QString::fromStdString(File.string()), "BMP"));
}

// A LANGUAGE folder of the test's own, the English table and every option off.
class SoftOptions : public testing::Test {
protected:
  SoftOptions()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Dir_Language = Dir.Path;
    Language_Name = "English";
    // Every option cleared and English as the language, so each test starts with every box
    // unchecked and the texts name English.
    Opt_Enable_Internet = Opt_Check_Update = Opt_Jump_Field_Tables = Opt_Auto_Size_Columns = false;
  }

  TTempFolder Dir;
};

} // namespace

TEST_F(SoftOptions, FrameAndTexts)
{
  TFSoftOptions Window;
  EXPECT_EQ(Text(Window.windowTitle()), Lang_Text(300));
  // The software code is fixed text, not taken from the table.
  EXPECT_EQ(Text(Window.Frame.L_SW_Code->text()), "SWKX301");
  const std::pair<QString, int> Shown[] = {
      {Window.Frame.L_SW_Desc->text(), 301},
      {Window.PC_Options->tabText(Window.PC_Options->indexOf(Window.TS_Language)), 302},
      {Window.PC_Options->tabText(Window.PC_Options->indexOf(Window.TS_Con_Options)), 303},
      {Window.PC_Options->tabText(Window.PC_Options->indexOf(Window.TS_Soft_Settings)), 319},
      {Window.Btn_Prev->text(), 307},
      {Window.Btn_Next->text(), 308},
      {Window.CB_En_Con->text(), 309},
      {Window.CB_Update->text(), 310},
      {Window.Btn_Check_Update->text(), 311},
      {Window.Btn_OK->text(), 312},
      {Window.Btn_Cancel->text(), 313},
      {Window.CB_Soft_Set_Jump_Table->text(), 320},
      {Window.CB_DoubleClick_Auto_Size->text(), 321},
  };
  // Each shown text must come from the table entry listed beside it.
  for (const auto& [Got, Index] : Shown) EXPECT_EQ(Text(Got), Lang_Text(Index)) << "text " << Index;
}

TEST_F(SoftOptions, SevenLanguagesGiveTwoPages)
{
  // Seven languages with mixed-case names; they are shown sorted without regard to case (alpha,
  // Bravo, Charlie, delta), six on page 1 and Golf alone on page 2, so seven give two pages.
  for (const char* Name : {"Golf", "alpha", "Bravo", "Charlie", "delta", "Echo", "Foxtrot"})
    Dir.Write(std::string(Name) + ".lng", "STR0 = x\n");
  TFSoftOptions Window;
  Window.FormShow();
  EXPECT_EQ(Text(Window.L_Sel_Lang->text()), "Selected Language : English");
  EXPECT_EQ(Shown_Languages(Window),
            (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta", "Echo", "Foxtrot"}));
  EXPECT_EQ(Text(Window.L_Page_Lang->text()), "Page 1 / 2");
  // On the first page only Next shows; on the last, only Prev.
  EXPECT_TRUE(Window.Btn_Prev->isHidden());
  EXPECT_FALSE(Window.Btn_Next->isHidden());

  Window.Btn_Next->click();
  EXPECT_EQ(Shown_Languages(Window), std::vector<std::string>{"Golf"});
  EXPECT_EQ(Text(Window.L_Page_Lang->text()), "Page 2 / 2");
  EXPECT_FALSE(Window.Btn_Prev->isHidden());
  EXPECT_TRUE(Window.Btn_Next->isHidden());
  // The handler for Next on the last page leaves it at 2: the page does not go past the count.
  Window.Btn_NextClick(Window.Btn_Next);
  EXPECT_EQ(Window.Show_Page, 2);

  // A language change on page 2 keeps the page's number and count.
  Window.Set_Lang();
  EXPECT_EQ(Text(Window.L_Page_Lang->text()), "Page 2 / 2");

  Window.Btn_Prev->click();
  EXPECT_EQ(Window.Show_Page, 1);
  // Prev goes back to 1, and the handler called with Prev on page 1 stays at 1.
  Window.Btn_NextClick(Window.Btn_Prev);
  EXPECT_EQ(Window.Show_Page, 1);

  Window.Btn_Next->click();
  // FormShow starts again on page 1 even after Next.
  Window.FormShow();
  EXPECT_EQ(Window.Show_Page, 1);
}

TEST_F(SoftOptions, NoLanguageFileShowsPageOneOfZero)
{
  TFSoftOptions Window;
  Window.FormShow();
  EXPECT_TRUE(Shown_Languages(Window).empty());
  // With no .lng file the count is 0 but the page shown is still 1; Next is not hidden, yet
  // clicking it stays on page 1.
  EXPECT_EQ(Text(Window.L_Page_Lang->text()), "Page 1 / 0");
  EXPECT_TRUE(Window.Btn_Prev->isHidden());
  EXPECT_FALSE(Window.Btn_Next->isHidden());
  Window.Btn_Next->click();
  EXPECT_EQ(Window.Show_Page, 1);
}

TEST_F(SoftOptions, FlagsFromTheLanguageFolder)
{
  // Three languages: English with a readable picture, Italiano with a .bmp that is not a picture,
  // Deutsch with none.
  for (const char* Name : {"Deutsch.lng", "English.lng", "Italiano.lng"}) Dir.Write(Name, "STR0 = x\n");
  Write_Flag(Dir.Path / "English.bmp");
  Dir.Write("Italiano.bmp", "not a picture");
  TFSoftOptions Window;
  Window.FormShow();
  // The pictures follow the sorted names: Deutsch has none and stays hidden, English shows its
  // icon with the language as accessible name, and Italiano's unreadable file counts as none.
  EXPECT_TRUE(Window.I_L1->isHidden());
  EXPECT_FALSE(Window.I_L2->isHidden());
  EXPECT_FALSE(Window.I_L2->icon().isNull());
  EXPECT_EQ(Text(Window.I_L2->accessibleName()), "English");
  EXPECT_TRUE(Window.I_L3->isHidden());

  // The name of a language without a picture still answers.
  TMessageLog Log(false);
  // Clicking the name button, not the picture, asks the change question; the log's false answer
  // keeps English.
  Window.L_L1->click();
  QApplication::processEvents();
  ASSERT_EQ(Log.Shown.size(), 1u);
  EXPECT_EQ(Log.Shown[0].Text_Index, 316);
  EXPECT_EQ(Log.Shown[0].Kind, TMsgKind::Confirmation);
  EXPECT_EQ(Log.Shown[0].Buttons, TMsgButtons::Yes_No);
  EXPECT_EQ(Log.Shown[0].Text, "Do you want to change the Language from English to Deutsch?");
  EXPECT_EQ(Window.Language_In_Use, "English"); // answered No

  // DefaultFlag.bmp gives Deutsch a picture at the next FormShow, named Deutsch.
  Write_Flag(Dir.Path / "DefaultFlag.bmp");
  Window.FormShow();
  EXPECT_FALSE(Window.I_L1->isHidden());
  EXPECT_EQ(Text(Window.I_L1->accessibleName()), "Deutsch");
}

TEST_F(SoftOptions, UpdateControlsNeedTheInternetOption)
{
  struct Case {
    bool Internet;
    bool Update;
    bool Update_Enabled;
    bool Check_Enabled;
  };
  TFSoftOptions Window;
  // The update box shows the stored option but is enabled only with the internet option on; the
  // check button needs both.
  for (const Case& C : {Case{false, false, false, false}, Case{false, true, false, false},
                        Case{true, false, true, false}, Case{true, true, true, true}}) {
    Opt_Enable_Internet = C.Internet;
    Opt_Check_Update = C.Update;
    Window.FormShow();
    EXPECT_EQ(Window.CB_Update->isChecked(), C.Update);
    EXPECT_EQ(Window.CB_Update->isEnabled(), C.Update_Enabled) << C.Internet << C.Update;
    EXPECT_EQ(Window.Btn_Check_Update->isEnabled(), C.Check_Enabled) << C.Internet << C.Update;
  }
  // After the last case both are on; switching internet off disables the update box without
  // clearing it, and the check button with it.
  Window.CB_En_Con->click();
  EXPECT_FALSE(Window.CB_Update->isEnabled());
  EXPECT_TRUE(Window.CB_Update->isChecked());
  EXPECT_FALSE(Window.Btn_Check_Update->isEnabled());
  // Internet back on, then update off: the check button stays disabled.
  Window.CB_En_Con->click();
  Window.CB_Update->click();
  EXPECT_FALSE(Window.Btn_Check_Update->isEnabled());
}

TEST_F(SoftOptions, OkStoresTheOptionsAndCancelKeepsThem)
{
  TFSoftOptions Window;
  const std::vector<QCheckBox*> Boxes{Window.CB_En_Con, Window.CB_Update, Window.CB_Soft_Set_Jump_Table,
                                      Window.CB_DoubleClick_Auto_Size};
  Window.FormShow();
  for (QCheckBox* Box : Boxes) Box->setChecked(true);
  // Cancel leaves the globals as the fixture set them, all false.
  Window.Btn_Cancel->click();
  EXPECT_EQ(Window.result(), QDialog::Rejected);
  EXPECT_FALSE(Opt_Enable_Internet || Opt_Check_Update || Opt_Jump_Field_Tables || Opt_Auto_Size_Columns);

  // FormShow reloads the boxes from the unchanged globals.
  Window.FormShow();
  for (QCheckBox* Box : Boxes) EXPECT_FALSE(Box->isChecked());
  for (QCheckBox* Box : Boxes) Box->setChecked(true);
  // OK copies all four boxes into the globals and leaves the language as it was.
  Window.Btn_OK->click();
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_TRUE(Opt_Enable_Internet && Opt_Check_Update && Opt_Jump_Field_Tables && Opt_Auto_Size_Columns);
  EXPECT_EQ(Language_Name, "English");
}

TEST_F(SoftOptions, ReturnConfirmsAndEscapeCancels)
{
  TFSoftOptions Window;
  Window.show();
  Window.CB_Soft_Set_Jump_Table->setChecked(true);
  QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape sent to a check box reaches the dialog and rejects it, so the checked box is not
  // stored.
  QApplication::sendEvent(Window.CB_Soft_Set_Jump_Table, &Escape);
  EXPECT_EQ(Window.result(), QDialog::Rejected);
  EXPECT_FALSE(Opt_Jump_Field_Tables);

  Window.show();
  Window.CB_Soft_Set_Jump_Table->setChecked(true);
  // Return with its text, sent to the same check box, presses the default OK, which stores the
  // box.
  QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(Window.CB_Soft_Set_Jump_Table, &Return);
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  EXPECT_TRUE(Opt_Jump_Field_Tables);
}

TEST_F(SoftOptions, CheckButtonShowsTheAnswerWhenItArrives)
{
  TFSoftOptions Window;
  TFake_Version_Query& Server = Fake_Query(Window);
  Window.FormShow();
  EXPECT_TRUE(Window.LL_Check_Update->isHidden());

  // A click shows the waiting text 2696 and asks once.
  Window.Btn_Check_UpdateClick();
  EXPECT_FALSE(Window.LL_Check_Update->isHidden());
  EXPECT_EQ(Text(Window.LL_Check_Update->text()), Lang_Text(2696));
  ASSERT_EQ(Server.Pending.size(), 1u);
  // The answer "VER. 1.001" brings the rich-text link to Maker_Download_Page.
  Server.Pending[0](std::string("VER. 1.001"));
  EXPECT_EQ(Window.LL_Check_Update->textFormat(), Qt::RichText);
  EXPECT_EQ(Text(Window.LL_Check_Update->text()), std::string("<a href=\"") + Maker_Download_Page +
                                                      "\">New Version Available. Click Here for more Details</a>");

  struct Case {
    std::optional<std::string> Answer;
    int Text_Index;
  };
  // Each later click asks again and the newest question is answered: "VER. 1.000" and "VER. 2.5"
  // both show text 315 and no answer shows 2695, as plain text with the label visible.
  for (const Case& C : {Case{"VER. 1.000", 315}, Case{"VER. 2.5", 315}, Case{std::nullopt, 2695}}) {
    Window.Btn_Check_UpdateClick();
    Server.Pending.back()(C.Answer);
    EXPECT_EQ(Window.LL_Check_Update->textFormat(), Qt::PlainText);
    EXPECT_EQ(Text(Window.LL_Check_Update->text()), Lang_Text(C.Text_Index));
    EXPECT_FALSE(Window.LL_Check_Update->isHidden());
  }

  // An answer to a question asked before the dialog was shown again is not shown.
  Window.Btn_Check_UpdateClick();
  // FormShow between the question and its answer hides the label, and the late answer leaves it
  // hidden.
  Window.FormShow();
  Server.Pending.back()(std::string("VER. 2.000"));
  EXPECT_TRUE(Window.LL_Check_Update->isHidden());
}

namespace {

// The program as it starts, with a LANGUAGE folder of the test's own.
class OptionsInProgram : public testing::Test {
protected:
  // Members are built in declaration order: Dir before Main so the main window gets its root,
  // Windows from Main, then Options as a reference into Windows and the fake query installed in
  // it. Reordering the fields would hand Main a path not yet made.
  OptionsInProgram()
      : Main(Dir.Path), Windows(Create_Other_Windows(Main)), Options(Windows->FSoftOptions), Server(Fake_Query(Options))
  {
  }

  // Clicks a picture button of the main window; While_Open runs once its dialog is on
  // screen. A dialog still open a few seconds later is closed, so a fault cannot hang the test.
  void Click(QToolButton* Button, QDialog& Expected, const std::function<void()>& While_Open)
  {
    bool Ran = false;
    QTimer::singleShot(0, [&] {
      Ran = Expected.isVisible();
      if (Ran) While_Open();
    });
    QTimer::singleShot(5000, &Expected, &QDialog::reject);
    Main.Btn_Click(Button);
    EXPECT_TRUE(Ran) << "the button did not open its dialog";
  }

  // Declared first because Main's constructor needs Dir.Path.
  TTempFolder Dir;
  TFVorlixeFirmWare Main;
  std::unique_ptr<TOther_Windows> Windows;
  // Refers to the options dialog owned by Windows, so it is valid as long as Windows lives.
  TFSoftOptions& Options;
  // No question of the program's ever leaves the test.
  TFake_Version_Query& Server;
};

} // namespace

TEST_F(OptionsInProgram, ALanguageChosenThenCancelledIsShownButNotSaved)
{
  // A Deutsch table with only two entries, one shown on Btn_New and one as the options' first tab.
  Dir.Write("LANGUAGE/Deutsch.lng", "STR15 = Neue Konfiguration\nSTR302 = Sprache\n");
  TMessageLog Log;
  Click(Main.Btn_Opz, Options, [&] {
    EXPECT_EQ(Text(Options.L_Sel_Lang->text()), "Selected Language : English");
    ASSERT_EQ(Shown_Languages(Options), std::vector<std::string>{"Deutsch"});
    // Choosing Deutsch, let through by the log's default answer, swaps the texts at once in both
    // windows, while Language_Name stays English until OK.
    Options.L_L1->click();
    QApplication::processEvents();
    EXPECT_EQ(Text(Main.Btn_New->text()), "Neue Konfiguration");
    EXPECT_EQ(Text(Options.PC_Options->tabText(0)), "Sprache");
    EXPECT_EQ(Text(Options.L_Sel_Lang->text()), "Selected Language : Deutsch");
    EXPECT_EQ(Language_Name, "English");
    Options.Btn_Cancel->click();
  });
  ASSERT_EQ(Log.Shown.size(), 1u);
  EXPECT_EQ(Log.Shown[0].Text, "Do you want to change the Language from English to Deutsch?");
  // Cancel keeps Language_Name but leaves the German texts on screen; nothing is saved yet, and a
  // later Save_Setting writes English.
  EXPECT_EQ(Language_Name, "English");
  EXPECT_EQ(Text(Main.Btn_New->text()), "Neue Konfiguration");
  EXPECT_FALSE(fs::exists(Dir.Path / "Vorlix.xml"));
  Main.Save_Setting();
  EXPECT_NE(Read_File(Dir.Path / "Vorlix.xml").find("<language>English</language>"), std::string::npos);

  Click(Main.Btn_Opz, Options, [&] {
    EXPECT_EQ(Text(Options.L_Sel_Lang->text()), "Selected Language : English");
    Options.L_L1->click();
    QApplication::processEvents();
    // This time OK: Language_Name becomes Deutsch and the settings file holds it at once.
    Options.Btn_OK->click();
  });
  EXPECT_EQ(Language_Name, "Deutsch");
  EXPECT_NE(Read_File(Dir.Path / "Vorlix.xml").find("<language>Deutsch</language>"), std::string::npos);
}

TEST_F(OptionsInProgram, TheVersionCheckRunsExactlyWhenBothOptionsAreOn)
{
  struct Case {
    bool Internet;
    bool Update;
    bool Active;
  };
  // The last case repeats the first, so the timer must start again after being stopped; the
  // interval stays 60000 ms whether the timer runs or not, and every OK writes the internet option
  // to the settings file.
  for (const Case& C : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                        Case{false, false, false}, Case{true, true, true}}) {
    Click(Main.Btn_Opz, Options, [&] {
      Options.CB_En_Con->setChecked(C.Internet);
      Options.CB_Update->setChecked(C.Update);
      Options.Btn_OK->click();
    });
    EXPECT_EQ(Main.Timer_Update.isActive(), C.Active) << C.Internet << C.Update;
    EXPECT_EQ(Main.Timer_Update.interval(), 60000);
    EXPECT_NE(Read_File(Dir.Path / "Vorlix.xml").find(std::string("<enable_internet>") + (C.Internet ? "1" : "0")),
              std::string::npos);
  }
}

TEST_F(OptionsInProgram, TheTimerShowsTheNewVersionLinkWhenTheAnswerArrives)
{
  // Sets the interval to 0 so the timer fires on the next pass, then pumps events, at most 100
  // passes, until one new question reaches the fake.
  auto Fire_Timer = [&] {
    Main.Timer_Update.setInterval(0);
    Main.Timer_Update.start();
    const size_t Asked = Server.Pending.size();
    for (int I = 0; I < 100 && Server.Pending.size() == Asked; ++I) QCoreApplication::processEvents();
    ASSERT_EQ(Server.Pending.size(), Asked + 1);
    // The next question comes two hours later.
    EXPECT_TRUE(Main.Timer_Update.isActive());
    // The zero interval used to fire it does not stay: the timer runs again with 7200000 ms.
    EXPECT_EQ(Main.Timer_Update.interval(), 7200000);
  };

  Fire_Timer();
  EXPECT_TRUE(Main.LL_Update->isHidden());
  // A newer version shows LL_Update with the download link; no answer after the next firing hides
  // it again.
  Server.Pending.back()(std::string("VER. 1.001"));
  EXPECT_FALSE(Main.LL_Update->isHidden());
  EXPECT_EQ(Text(Main.LL_Update->text()), std::string("<a href=\"") + Maker_Download_Page +
                                              "\">New Version Available. Click Here for more Details</a>");

  Fire_Timer();
  Server.Pending.back()(std::nullopt);
  EXPECT_TRUE(Main.LL_Update->isHidden());
}

TEST_F(OptionsInProgram, InformationOpensTheAboutBox)
{
  Click(Main.Btn_Info, Windows->FAbout, [&] {
    // Label10 shows 1.000, and LbButton1 accepts the box.
    EXPECT_EQ(Text(Windows->FAbout.Label10->text()), "1.000");
    Windows->FAbout.LbButton1->click();
  });
  EXPECT_EQ(Windows->FAbout.result(), QDialog::Accepted);
}

TEST_F(OptionsInProgram, EveryPictureButtonHasAnAccessibleName)
{
  // Deutsch with a picture, so I_L1 is shown and counted.
  Dir.Write("LANGUAGE/Deutsch.lng", "STR0 = x\n");
  Write_Flag(Dir.Path / "LANGUAGE" / "Deutsch.bmp");
  Options.FormShow();
  int Checked = 0;
  for (const QWidget* Window : std::initializer_list<const QWidget*>{&Main, &Options, &Windows->FAbout}) {
    for (const QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
      // Only named, not hidden buttons without text are checked: the picture buttons. isHidden
      // reads each button's own flag, so buttons of dialogs never shown still count.
      if (Button->objectName().isEmpty() || Button->isHidden() || !Button->text().isEmpty()) continue;
      EXPECT_FALSE(Button->accessibleName().isEmpty()) << Text(Button->objectName());
      ++Checked;
    }
  }
  // The count keeps the loop from passing by finding no button at all.
  EXPECT_EQ(Checked, 5); // Btn_Info, Btn_Opz, Btn_Close, I_L1, Image2
  // With the English table, the name of Btn_Opz is Options.
  EXPECT_EQ(Text(Main.Btn_Opz->accessibleName()), "Options");
}

/*
 * Main window of the configurator. Construction builds the controls, reads the settings, sets up
 * language and the last configuration, and creates the catalog. The first showing starts the
 * catalog loader. Every button goes through Btn_Click, which opens dialogs created elsewhere; a
 * dialog that does not exist yet is skipped. Steps 2 to 4 need an open project folder. A timer
 * asks for a newer version while both internet options are on and shows a link when one is found.
 * Settings are saved when the options dialog is accepted and when the window closes.
 */
#include "shell/TFVorlixeFirmWare.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include "base/Settings.h"
#include "base/ShellState.h"
#include "base/Workspace.h"
#include "catalog/Catalog.h"
#include "catalog/gui/StartCatalogLoader.h"
#include "image/ConfigurationProblems.h"
#include "image/ImageCompiler.h"
#include "shell/MakerAddresses.h"
#include "shell/TFOpenConf.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"
#include "ui/Accessibility.h"
#include "ui/ButtonPress.h"
#include "ui/Controls.h"
#include "ui/LabelWidth.h"
#include "ui/LoadingIndicator.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"
#include "update/gui/TFBoot.h"

namespace {

constexpr int Client_Width = 694;
// The window height follows the last step button: its top of 244 plus 152 gives a height of 396.
constexpr int Client_Height_Below_Last_Step = 152;
constexpr int Step_Button_Width = 170;
constexpr int Step_Button_Height = 36;
constexpr int Picture_Button_Size = 50;
constexpr int Indicator_Size = 32;
// The separator sits 51 below the top of the last step button, at y 295.
constexpr int Separator_Below_Last_Step = 51;
constexpr int Separator_Width = 674;

// The first version check comes one minute after the timer starts; later checks come every two
// hours.
constexpr int Version_Check_First_Ms = 60000;
constexpr int Version_Check_Interval_Ms = 7200000;

// Text table indexes of the main window.
constexpr int Txt_Begin = 0;
// Set_Lang adds 0 to 3 to this index for the four step labels, which reads texts 1 to 4.
constexpr int Txt_Step_1 = 1;
constexpr int Txt_No_Configuration = 9;
constexpr int Txt_Use_Step_1 = 10;
constexpr int Txt_Opened_Configuration = 11;
constexpr int Txt_Hint_Info = 12;
constexpr int Txt_Hint_Options = 13;
constexpr int Txt_Hint_Close = 14;
constexpr int Txt_New = 15;
constexpr int Txt_Open = 16;
constexpr int Txt_Update_Device = 17;
constexpr int Txt_Project_Not_Valid = 18;
constexpr int Txt_New_Version = 19;
constexpr int Txt_Set_Communication = 20;
constexpr int Txt_PROFINET_Access = 21;
// Set_Lang adds 0 to 4 to this index for the five step buttons' hints, which reads texts 22 to 26
// in button order.
constexpr int Txt_Hint_New = 22;
constexpr int Txt_Wait_Catalog = 27;

// Only the position is set here; Fit_Text_Width gives the width once Set_Lang has put in the text.
QLabel* Make_Label(QWidget* Parent, const char* Name, int Left, int Top, bool Bold = false)
{
  auto* Label = Make<QLabel>(Parent, Name);
  Label->move(Left, Top);
  if (Bold) {
    QFont Font = Label->font();
    Font.setBold(true);
    Label->setFont(Font);
  }
  return Label;
}

QPushButton* Make_Step_Button(QWidget* Parent, const char* Name, int Left, int Top)
{
  auto* Button = Make<QPushButton>(Parent, Name);
  Button->setGeometry(Left, Top, Step_Button_Width, Step_Button_Height);
  return Button;
}

QToolButton* Make_Picture_Button(QWidget* Parent, const char* Name, int Left, QStyle::StandardPixmap Glyph)
{
  auto* Button = Make<QToolButton>(Parent, Name);
  Button->setGeometry(Left, 8, Picture_Button_Size, Picture_Button_Size);
  Button->setIcon(Parent->style()->standardIcon(Glyph));
  // The icon is 32 pixels, which leaves a 9-pixel margin on each side of the 50-pixel button.
  Button->setIconSize(QSize(Picture_Button_Size - 18, Picture_Button_Size - 18));
  Button->setAutoRaise(true);
  Name_After_Hint(Button);
  return Button;
}

} // namespace

TFVorlixeFirmWare::TFVorlixeFirmWare(const std::filesystem::path& Exe_Folder)
{
  FormCreate(Exe_Folder);
}

TFVorlixeFirmWare::~TFVorlixeFirmWare() = default;

// Read_Settings uses Dir_Exe, so it runs after Init_Workspace. Switch_Update_Timer comes after
// Read_Settings because its choice rests on the two internet options.
void TFVorlixeFirmWare::FormCreate(const std::filesystem::path& Exe_Folder)
{
  Lang_Texts.clear();
  Create_Controls();
  Init_Workspace(Exe_Folder);
  Project_Name.clear();
  Last_Read_Back = true;
  Read_Settings(Dir_Exe / Settings_File_Name);
  Dir_Project.clear();
  Switch_Update_Timer();
  setWindowTitle(Q(SW_Title));
  L_SW_Code->setText(Q(SW_Code));
  L_SW_Desc->setText(Q(SW_Desc));
  Init_Language();
  Restore_Last_Configuration();
  Set_Lang();
  Set_Files();
  PN_Catalog = std::make_unique<TPROFINET_Catalog>();
}

void TFVorlixeFirmWare::showEvent(QShowEvent* Event)
{
  QWidget::showEvent(Event);
  FormShow();
}

// showEvent calls this on every showing. Catalog_Loader is null only before the first one, so
// focus is set and the loader starts just once.
void TFVorlixeFirmWare::FormShow()
{
  // The work starts at Step 1.
  if (!Catalog_Loader) Btn_New->setFocus();
  if (!Catalog_Loader) Catalog_Loader = Start_Catalog_Loader(this, ILoadCat, LLoadCat);
}

void TFVorlixeFirmWare::Create_Controls()
{
  setObjectName("FVorlixeFirmWare");
  Apply_Window_Look(this);
  // Fixed-size window with a title bar and a close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  L_SW_Code = Make_Label(this, "L_SW_Code", 16, 8);
  Style_Code_Label(L_SW_Code);
  L_SW_Desc = Make_Label(this, "L_SW_Desc", 16, 42, true);
  L_Begin = Make_Label(this, "L_Begin", 16, 84, true);
  Shape2 = Make<QFrame>(this, "Shape2");
  Shape2->setFrameShape(QFrame::Box);
  Shape2->setGeometry(80, 70, 348, 36);
  L_Name_Conf = Make_Label(this, "L_Name_Conf", 87, 75);
  L_Name_Conf_L2 = Make_Label(this, "L_Name_Conf_L2", 87, 88);
  ILoadCat = Make<TLoadingIndicator>(this, "ILoadCat");
  ILoadCat->setGeometry(525, 72, Indicator_Size, Indicator_Size);
  LLoadCat = Make_Label(this, "LLoadCat", 564, 81);
  LLoadCat->setText("Loading Catalog...");
  LL_Update = Make_Label(this, "LL_Update", 208, 19);
  LL_Update->setTextFormat(Qt::RichText);
  LL_Update->hide();
  connect(LL_Update, &QLabel::linkActivated, this, &TFVorlixeFirmWare::LL_UpdateLinkClick);

  Btn_Info = Make_Picture_Button(this, "Btn_Info", 516, QStyle::SP_MessageBoxInformation);
  Btn_Opz = Make_Picture_Button(this, "Btn_Opz", 574, QStyle::SP_FileDialogDetailedView);
  Btn_Close = Make_Picture_Button(this, "Btn_Close", 632, QStyle::SP_DialogCloseButton);

  QLabel** Step_Labels[] = {&L_Step_1, &L_Step_2, &L_Step_3, &L_Step_4};
  const char* Step_Names[] = {"L_Step_1", "L_Step_2", "L_Step_3", "L_Step_4"};
  // The labels sit 44 pixels apart, at 128, 172, 216 and 260. Each is 16 pixels below the top of
  // its step button.
  for (int I = 0; I < 4; ++I) *Step_Labels[I] = Make_Label(this, Step_Names[I], 16, 128 + 44 * I, true);

  Btn_New = Make_Step_Button(this, "Btn_New", 80, 112);
  Btn_Open = Make_Step_Button(this, "Btn_Open", 258, 112);
  Btn_Prm_Gen = Make_Step_Button(this, "Btn_Prm_Gen", 80, 156);
  Btn_PROFINET_Master_Access = Make_Step_Button(this, "Btn_PROFINET_Master_Access", 80, 200);
  Btn_CreateBin = Make_Step_Button(this, "Btn_CreateBin", 80, 244);

  // The link shares the row of the Step 4 label.
  L_Kelvane = Make_Label(this, "L_Kelvane", 565, L_Step_4->y());
  L_Kelvane->setTextFormat(Qt::RichText);
  L_Kelvane->setText(QString("<a href=\"%1\">%2</a>").arg(Maker_Home_Page, Maker_Site_Caption));
  L_Kelvane->setCursor(Qt::PointingHandCursor);
  connect(L_Kelvane, &QLabel::linkActivated, this, [this] { L_KelvaneClick(); });

  Shape1 = Make<QFrame>(this, "Shape1");
  Shape1->setFrameShape(QFrame::HLine);
  Shape1->setGeometry(10, Btn_CreateBin->y() + Separator_Below_Last_Step, Separator_Width, 1);

  // In the order of the work: the steps top down, then the picture buttons.
  const std::initializer_list<QAbstractButton*> Buttons = {
      Btn_New, Btn_Open, Btn_Prm_Gen, Btn_PROFINET_Master_Access, Btn_CreateBin, Btn_Info, Btn_Opz, Btn_Close};
  // Every button sends itself to Btn_Click, which then picks the action by comparing pointers.
  for (QAbstractButton* B : Buttons) On_Click_Later(B, this, [this, B] { Btn_Click(B); });
  // Links each button to the next one. Eight buttons give seven setTabOrder calls, and the list
  // order becomes the tab order.
  for (auto B = Buttons.begin(); B + 1 != Buttons.end(); ++B) setTabOrder(*B, *(B + 1));
  Btn_New->setFocus();

  Timer_Update.setObjectName("Timer_Update");
  Timer_Update.setInterval(Version_Check_First_Ms);
  connect(&Timer_Update, &QTimer::timeout, this, &TFVorlixeFirmWare::Timer_UpdateTimer);

  // Uses the same height rule as the constants above: 244 + 152 = 396.
  setFixedSize(Client_Width, Btn_CreateBin->y() + Client_Height_Below_Last_Step);
  // Centres the window in the primary screen's free area. With no screen, the window stays where
  // it is.
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    move(Screen->availableGeometry().center() - rect().center());
}

void TFVorlixeFirmWare::Set_Lang()
{
  L_Begin->setText(Lang_QText(Txt_Begin));
  QLabel* Steps[] = {L_Step_1, L_Step_2, L_Step_3, L_Step_4};
  for (int I = 0; I < 4; ++I) Steps[I]->setText(Lang_QText(Txt_Step_1 + I));
  // Widths are fitted again after every language change, because a longer translation would
  // otherwise be cut off.
  for (QLabel* Label : {L_SW_Code, L_SW_Desc, L_Begin, L_Step_1, L_Step_2, L_Step_3, L_Step_4, LLoadCat, L_Kelvane})
    Fit_Text_Width(Label);
  // A picture button has no caption: its hint is also the name screen readers announce.
  const std::pair<QToolButton*, int> Picture_Buttons[] = {
      {Btn_Info, Txt_Hint_Info}, {Btn_Opz, Txt_Hint_Options}, {Btn_Close, Txt_Hint_Close}};
  for (const auto& [Button, Hint] : Picture_Buttons) {
    Button->setToolTip(Lang_QText(Hint));
    Button->setAccessibleName(Lang_QText(Hint));
  }
  Btn_New->setText(Lang_QText(Txt_New));
  Btn_Open->setText(Lang_QText(Txt_Open));
  Btn_CreateBin->setText(Lang_QText(Txt_Update_Device));
  Btn_Prm_Gen->setText(Lang_QText(Txt_Set_Communication));
  Btn_PROFINET_Master_Access->setText(Lang_QText(Txt_PROFINET_Access));
  QPushButton* Hinted[] = {Btn_New, Btn_Open, Btn_Prm_Gen, Btn_PROFINET_Master_Access, Btn_CreateBin};
  // Hint indexes run 22 to 26 and match the order of Hinted.
  for (int I = 0; I < 5; ++I) Hinted[I]->setToolTip(Lang_QText(Txt_Hint_New + I));
  // The configuration lines come from the language table too, so they are refreshed here.
  Show_Configuration_Labels();
}

void TFVorlixeFirmWare::Show_Configuration_Labels()
{
  // An empty Project_Name shows texts 9 and 10. Otherwise text 11 shows, with the project name on
  // the second line.
  const bool Open = !Project_Name.empty();
  L_Name_Conf->setText(Lang_QText(Open ? Txt_Opened_Configuration : Txt_No_Configuration));
  L_Name_Conf_L2->setText(Open ? Q(Project_Name) : Lang_QText(Txt_Use_Step_1));
  Fit_Text_Width(L_Name_Conf);
  Fit_Text_Width(L_Name_Conf_L2);
}

void TFVorlixeFirmWare::Save_Setting()
{
  Write_Settings(Dir_Exe / Settings_File_Name);
}

void TFVorlixeFirmWare::Change_Language()
{
  Set_Lang();
  // The main window is relabelled first, then each registered window in the order it was added.
  for (const std::function<void()>& Set_Lang_Of_Window : Other_Set_Lang) Set_Lang_Of_Window();
}

void TFVorlixeFirmWare::Switch_Update_Timer()
{
  // Switching on a timer that runs already keeps its countdown.
  if (Opt_Enable_Internet && Opt_Check_Update) {
    if (!Timer_Update.isActive()) Timer_Update.start();
  } else {
    Timer_Update.stop();
  }
}

void TFVorlixeFirmWare::Btn_Click(QAbstractButton* Sender)
{
  // Returns the void call's result, so this exits right after the new-project dialog.
  if (Sender == Btn_New) return Create_New_Project();
  if (Sender == Btn_Open) return Open_Project();
  if (Sender == Btn_Close) {
    close();
    return;
  }
  if (Sender == Btn_Info) {
    if (FAbout) FAbout->exec();
    return;
  }
  if (Sender == Btn_Opz) {
    // Only an accepted dialog saves the settings and applies the internet options to the timer; a
    // cancelled one changes nothing.
    if (FSoftOptions && FSoftOptions->exec() == QDialog::Accepted) {
      Save_Setting();
      Switch_Update_Timer();
    }
    return;
  }
  // Steps 2 to 4 need an open project folder. The buttons handled above work without one.
  if (Dir_Project.empty()) {
    Show_Message(Txt_Project_Not_Valid, TMsgKind::Error);
    return;
  }
  if (Sender == Btn_Prm_Gen) {
    if (FParGen) FParGen->exec();
  } else if (Sender == Btn_PROFINET_Master_Access) {
    // A visible indicator means the catalog is still loading, so the network editor does not open
    // yet.
    if (!ILoadCat->isHidden()) {
      Show_Message(Txt_Wait_Catalog, TMsgKind::Information);
    } else if (FPROFINET_Network_Access) {
      FPROFINET_Network_Access->exec();
    }
  } else if (Sender == Btn_CreateBin) {
    Update_Device();
  }
}

void TFVorlixeFirmWare::Create_New_Project()
{
  if (FNew_Project && FNew_Project->exec() == QDialog::Accepted) Show_Configuration_Labels();
}

void TFVorlixeFirmWare::Open_Project()
{
  if (!FOpenConf || FOpenConf->exec() != QDialog::Accepted) return;
  Open_Configuration(S(FOpenConf->Name_Conf));
  Show_Configuration_Labels();
}

// Trace: a failed compile skips the problem list and the write, and shows its error. A compile
// that succeeds but whose problems the user refuses returns without a message. A failed write
// shows its error. Only a written image reaches the boot dialog.
void TFVorlixeFirmWare::Update_Device()
{
  // Compiled and written every time: the updater must only ever see images of the files as
  // they are now, and never stale or half-written ones.
  TImage_Result Result = Compile_Image();
  // Banks the converter would get otherwise than the engineer meant are written only when
  // the user goes on anyway; going back writes nothing.
  if (Result.Ok && !Accept_Network_Problems()) return;
  if (Result.Ok) Result = Write_Image_Files();
  if (!Result.Ok) Show_Message(Result.Text_Index, TMsgKind::Error, TMsgButtons::Ok, Result.Message);
  if (!Result.Ok || !FBoot) return;
  FBoot->Form_Type = Form_Type_Ethernet_UDP;
  FBoot->exec();
}

bool TFVorlixeFirmWare::Accept_Network_Problems()
{
  std::vector<std::string> Lines;
  for (const TNetwork_Problem& Problem : Configuration_Problems(Dir_Project, Lang_Texts)) Lines.push_back(Problem.Line);
  // With no problems, no question is asked and the result is true.
  return Lines.empty() || Show_Problem_List(Text_Problems_Question, Lines);
}

void TFVorlixeFirmWare::Timer_UpdateTimer()
{
  // Stops the first countdown so the interval can be changed. The restart below then begins a
  // fresh two-hour countdown.
  Timer_Update.stop();
  // The answer comes later; the timer runs on meanwhile, so switching the check off in the
  // options while a question is out stays in force.
  if (Check_Version) Check_Version([this](TVersion_Answer Answer) { Show_Update_Link(Answer); });
  // From here on, the timer keeps the two-hour interval, including when Switch_Update_Timer starts
  // it again.
  Timer_Update.setInterval(Version_Check_Interval_Ms);
  Timer_Update.start();
}

void TFVorlixeFirmWare::Show_Update_Link(TVersion_Answer Answer)
{
  // An answer of any kind other than Newer hides a link shown by an earlier check.
  if (Answer != TVersion_Answer::Newer) {
    LL_Update->hide();
    return;
  }
  LL_Update->setText(
      QString("<a href=\"%1\">%2</a>").arg(Maker_Download_Page, Lang_QText(Txt_New_Version).toHtmlEscaped()));
  // Resizes the label to fit the new caption before it is shown.
  LL_Update->adjustSize();
  LL_Update->show();
}

void TFVorlixeFirmWare::LL_UpdateLinkClick(const QString& Link)
{
  // Opens the link the label carries, which Show_Update_Link set to the download page.
  QDesktopServices::openUrl(QUrl(Link));
}

void TFVorlixeFirmWare::L_KelvaneClick()
{
  QDesktopServices::openUrl(QUrl(Maker_Home_Page));
}

void TFVorlixeFirmWare::closeEvent(QCloseEvent* Event)
{
  // Settings are saved on every close, whichever way the window is closed.
  Save_Setting();
  Event->accept();
}

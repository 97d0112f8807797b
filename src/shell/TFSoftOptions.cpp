/*
 * Builds the software options dialog with three tabs: paged language choice with flag pictures,
 * internet and update options, and software settings. FormShow loads the shared option values and
 * the language list from Dir_Language into the controls, which hold the edits until Btn_OKClick
 * copies them back to the shared options and Language_Name. Choosing a language reloads the texts
 * at once and calls Change_Language. The update check asks the version server through
 * Version_Query and shows its result in LL_Check_Update; Check_Generation drops answers that
 * arrive after a newer check or a new showing.
 */
#include "shell/TFSoftOptions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include "base/ShellState.h"
#include "shell/MakerAddresses.h"
#include "shell/VersionQuery.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"
#include "ui/ButtonPress.h"
#include "ui/Controls.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"

namespace {

constexpr int Client_Width = 470;
constexpr int Client_Height = 420;
constexpr int Flag_Size = 48;
constexpr int Flag_Button_Margin = 4;
constexpr int Page_Margin = 12;
constexpr int Update_Indent = 20;
constexpr int Rows_Per_Column = 3;

// Text table indexes of this dialog.
constexpr int Txt_Caption = 300;
constexpr int Txt_Desc = 301;
constexpr int Txt_TS_Language = 302;
constexpr int Txt_TS_Con_Options = 303;
constexpr int Txt_Selected_Language = 304;
constexpr int Txt_Page = 305;
constexpr int Txt_Page_Of = 306;
constexpr int Txt_Prev = 307;
constexpr int Txt_Next = 308;
constexpr int Txt_En_Con = 309;
constexpr int Txt_Update = 310;
constexpr int Txt_Check_Update = 311;
constexpr int Txt_OK = 312;
constexpr int Txt_Cancel = 313;
constexpr int Txt_New_Version = 314;
constexpr int Txt_No_Update = 315;
constexpr int Txt_Change_From = 316;
constexpr int Txt_Change_To = 317;
constexpr int Txt_Change_End = 318;
constexpr int Txt_TS_Soft_Settings = 319;
constexpr int Txt_Jump_Table = 320;
constexpr int Txt_Auto_Size = 321;

// Flat buttons with a hand cursor, used for both the flag picture and the language name of each
// slot.
QToolButton* Make_Slot_Button(QWidget* Parent, const QString& Name)
{
  auto* Button = Make<QToolButton>(Parent, Name);
  Button->setAutoRaise(true);
  Button->setCursor(Qt::PointingHandCursor);
  return Button;
}

QCheckBox* Make_Check_Box(QWidget* Parent, const char* Name)
{
  auto* Box = Make<QCheckBox>(Parent, Name);
  return Box;
}

} // namespace

TFSoftOptions::TFSoftOptions()
{
  FormCreate();
}

TFSoftOptions::~TFSoftOptions() = default;

void TFSoftOptions::FormCreate()
{
  setObjectName("FSoftOptions");
  Frame = Build_Dialog_Frame(this);
  // Created once; Check_Version needs it, also when the main window calls it.
  Version_Query = std::make_unique<THttp_Version_Query>(Maker_Version_Server);

  PC_Options = Make<QTabWidget>(Frame.Client, "PC_Options");
  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(Page_Margin, Page_Margin / 2, Page_Margin, Page_Margin / 2);
  Column->addWidget(PC_Options);
  Create_Language_Tab();
  Create_Connection_Tab();
  Create_Settings_Tab();
  // All four boxes share one handler, which only re-applies the enabling rules.
  for (QCheckBox* Box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
    connect(Box, &QCheckBox::toggled, this, &TFSoftOptions::CB_En_ConClick);

  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  // Return confirms the dialog, unless it is pressed on Cancel.
  Btn_OK->setDefault(true);
  Btn_Cancel->setAutoDefault(true);
  connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  Set_Tab_Order();
  setFixedSize(Client_Width, Client_Height);
  // Runs last, once every control exists, because Set_Lang also redraws the language page.
  Set_Lang();
}

void TFSoftOptions::Create_Language_Tab()
{
  // Created without a parent; addTab makes the tab widget its parent.
  TS_Language = Make<QWidget>(nullptr, "TS_Language");
  PC_Options->addTab(TS_Language, QString());
  L_Sel_Lang = Make<QLabel>(TS_Language, "L_Sel_Lang");

  // Pointers to the six slot fields, filled in slot order by the loop.
  QToolButton** Picture_Fields[] = {&I_L1, &I_L2, &I_L3, &I_L4, &I_L5, &I_L6};
  QToolButton** Name_Fields[] = {&L_L1, &L_L2, &L_L3, &L_L4, &L_L5, &L_L6};
  auto* Slots = new QGridLayout;
  for (int K = 0; K < Languages_Per_Page; ++K) {
    // Slots are numbered from 1, as LangClick expects.
    const int Slot = K + 1;
    QToolButton* Picture = Make_Slot_Button(TS_Language, QString("I_L%1").arg(Slot));
    Picture->setFixedSize(Flag_Size + Flag_Button_Margin, Flag_Size + Flag_Button_Margin);
    Picture->setIconSize(QSize(Flag_Size, Flag_Size));
    // The name beside it takes the keyboard; the picture is for the mouse.
    Picture->setFocusPolicy(Qt::NoFocus);
    QSizePolicy Keep_Place = Picture->sizePolicy();
    // A hidden picture keeps its place, so the names stay in one column when a flag is missing.
    Keep_Place.setRetainSizeWhenHidden(true);
    Picture->setSizePolicy(Keep_Place);
    QToolButton* Name = Make_Slot_Button(TS_Language, QString("L_L%1").arg(Slot));
    Name->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The choice is confirmed in a message box, which opens once the press has returned.
    On_Click_Later(Picture, this, [this, Slot] { LangClick(Slot); });
    On_Click_Later(Name, this, [this, Slot] { LangClick(Slot); });
    // With three rows per column pair, K 0 to 2 go to columns 0 and 1, and K 3 to 5 go to columns
    // 2 and 3.
    const int Row = K % Rows_Per_Column;
    const int Column = 2 * (K / Rows_Per_Column);
    Slots->addWidget(Picture, Row, Column);
    Slots->addWidget(Name, Row, Column + 1, Qt::AlignLeft);
    *Picture_Fields[K] = Picture;
    *Name_Fields[K] = Name;
  }
  // Only the name columns stretch, so the pictures keep their width.
  Slots->setColumnStretch(1, 1);
  Slots->setColumnStretch(3, 1);

  L_Page_Lang = Make<QLabel>(TS_Language, "L_Page_Lang");
  Btn_Prev = Make<QPushButton>(TS_Language, "Btn_Prev");
  Btn_Next = Make<QPushButton>(TS_Language, "Btn_Next");
  // One handler serves both buttons and tells them apart by the sender.
  connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Prev); });
  connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Next); });
  QSizePolicy Keep_Place = Btn_Prev->sizePolicy();
  // Hidden paging buttons keep their space, so the other button stays put on the first and last
  // pages.
  Keep_Place.setRetainSizeWhenHidden(true);
  Btn_Prev->setSizePolicy(Keep_Place);
  Btn_Next->setSizePolicy(Keep_Place);

  auto* Paging = new QHBoxLayout;
  Paging->addWidget(L_Page_Lang);
  Paging->addStretch();
  Paging->addWidget(Btn_Prev);
  Paging->addWidget(Btn_Next);
  auto* Page = new QVBoxLayout(TS_Language);
  Page->addWidget(L_Sel_Lang);
  Page->addLayout(Slots);
  Page->addStretch();
  Page->addLayout(Paging);
}

void TFSoftOptions::Create_Connection_Tab()
{
  TS_Con_Options = Make<QWidget>(nullptr, "TS_Con_Options");
  PC_Options->addTab(TS_Con_Options, QString());
  CB_En_Con = Make_Check_Box(TS_Con_Options, "CB_En_Con");
  CB_Update = Make_Check_Box(TS_Con_Options, "CB_Update");
  Btn_Check_Update = Make<QPushButton>(TS_Con_Options, "Btn_Check_Update");
  LL_Check_Update = Make<QLabel>(TS_Con_Options, "LL_Check_Update");
  LL_Check_Update->setWordWrap(true);
  LL_Check_Update->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // Hidden until a check starts.
  LL_Check_Update->hide();
  connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
  connect(LL_Check_Update, &QLabel::linkActivated, this, &TFSoftOptions::LL_Check_UpdateLinkClick);

  auto* Indented = new QHBoxLayout;
  Indented->addSpacing(Update_Indent);
  Indented->addWidget(CB_Update);
  auto* Button_Row = new QHBoxLayout;
  Button_Row->addWidget(Btn_Check_Update);
  Button_Row->addStretch();
  auto* Page = new QVBoxLayout(TS_Con_Options);
  Page->addWidget(CB_En_Con);
  Page->addLayout(Indented);
  Page->addLayout(Button_Row);
  Page->addWidget(LL_Check_Update);
  Page->addStretch();
}

void TFSoftOptions::Create_Settings_Tab()
{
  TS_Soft_Settings = Make<QWidget>(nullptr, "TS_Soft_Settings");
  PC_Options->addTab(TS_Soft_Settings, QString());
  CB_Soft_Set_Jump_Table = Make_Check_Box(TS_Soft_Settings, "CB_Soft_Set_Jump_Table");
  CB_DoubleClick_Auto_Size = Make_Check_Box(TS_Soft_Settings, "CB_DoubleClick_Auto_Size");
  auto* Page = new QVBoxLayout(TS_Soft_Settings);
  Page->addWidget(CB_Soft_Set_Jump_Table);
  Page->addWidget(CB_DoubleClick_Auto_Size);
  Page->addStretch();
}

void TFSoftOptions::Set_Tab_Order()
{
  // Starts at the tab bar; only the names are chained, because the pictures take no focus.
  QWidget* Previous = PC_Options;
  auto Then = [&](QWidget* Next) {
    setTabOrder(Previous, Next);
    Previous = Next;
  };
  for (QToolButton* Name : Names()) Then(Name);
  for (QWidget* Next :
       std::initializer_list<QWidget*>{Btn_Prev, Btn_Next, CB_En_Con, CB_Update, Btn_Check_Update, LL_Check_Update,
                                       CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size, Btn_OK, Btn_Cancel})
    Then(Next);
}

// Slot order matches the I_L and L_L numbers, so index K is slot K+1.
std::array<QToolButton*, Languages_Per_Page> TFSoftOptions::Pictures() const
{
  return {I_L1, I_L2, I_L3, I_L4, I_L5, I_L6};
}

std::array<QToolButton*, Languages_Per_Page> TFSoftOptions::Names() const
{
  return {L_L1, L_L2, L_L3, L_L4, L_L5, L_L6};
}

void TFSoftOptions::Set_Lang()
{
  setWindowTitle(Lang_QText(Txt_Caption));
  Frame.L_SW_Desc->setText(Lang_QText(Txt_Desc));
  Frame.L_SW_Desc->adjustSize();
  PC_Options->setTabText(PC_Options->indexOf(TS_Language), Lang_QText(Txt_TS_Language));
  PC_Options->setTabText(PC_Options->indexOf(TS_Con_Options), Lang_QText(Txt_TS_Con_Options));
  PC_Options->setTabText(PC_Options->indexOf(TS_Soft_Settings), Lang_QText(Txt_TS_Soft_Settings));
  Btn_Prev->setText(Lang_QText(Txt_Prev));
  Btn_Next->setText(Lang_QText(Txt_Next));
  CB_En_Con->setText(Lang_QText(Txt_En_Con));
  CB_Update->setText(Lang_QText(Txt_Update));
  Btn_Check_Update->setText(Lang_QText(Txt_Check_Update));
  CB_Soft_Set_Jump_Table->setText(Lang_QText(Txt_Jump_Table));
  CB_DoubleClick_Auto_Size->setText(Lang_QText(Txt_Auto_Size));
  Btn_OK->setText(Lang_QText(Txt_OK));
  Btn_Cancel->setText(Lang_QText(Txt_Cancel));
  // The page shown keeps its number and count when a language is chosen on it.
  Update_Lang_Page(Show_Page);
}

void TFSoftOptions::showEvent(QShowEvent* Event)
{
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

void TFSoftOptions::FormShow()
{
  // A check still running from an earlier showing will find a newer generation and not write its
  // answer.
  ++Check_Generation;
  // The language choice starts from the saved language on every showing.
  Language_In_Use = Language_Name;
  Create_Lang_List();
  LL_Check_Update->hide();
  PC_Options->setCurrentWidget(TS_Language);
  // Setting the boxes may fire toggled, but Update_CheckBox is still called below for the case
  // where no value changed.
  CB_En_Con->setChecked(Opt_Enable_Internet);
  CB_Update->setChecked(Opt_Check_Update);
  CB_Soft_Set_Jump_Table->setChecked(Opt_Jump_Field_Tables);
  CB_DoubleClick_Auto_Size->setChecked(Opt_Auto_Size_Columns);
  Update_CheckBox();
}

void TFSoftOptions::Create_Lang_List()
{
  // Re-read on each showing, so language files added since the last showing are listed; the view
  // returns to page 1.
  SL_Languages = List_Language_Files(Dir_Language);
  Show_Page = 1;
  Update_Lang_Page(Show_Page);
}

void TFSoftOptions::Update_Lang_Page(int Page)
{
  L_Sel_Lang->setText(Lang_QText(Txt_Selected_Language) + Q(Language_In_Use));
  const int Pages = Lang_Page_Count(SL_Languages.size());
  L_Page_Lang->setText(Lang_QText(Txt_Page) + QString::number(Page) + Lang_QText(Txt_Page_Of) + QString::number(Pages));
  // Prev is hidden on page 1 and Next on the last page.
  Btn_Prev->setVisible(Page != 1);
  Btn_Next->setVisible(Page != Pages);

  // Lang_Slots_On_Page gives how many of this page's slots have a language; the remaining slots
  // are hidden.
  const int Shown = Lang_Slots_On_Page(SL_Languages.size(), Page);
  const std::array<QToolButton*, Languages_Per_Page> Slot_Pictures = Pictures();
  const std::array<QToolButton*, Languages_Per_Page> Slot_Names = Names();
  for (int K = 0; K < Languages_Per_Page; ++K) {
    QToolButton* Picture = Slot_Pictures[K];
    QToolButton* Name = Slot_Names[K];
    if (K >= Shown) {
      Picture->hide();
      Name->hide();
      continue;
    }
    // List index of slot K on page Page: with six slots a page, page 2 and K 1 give entry 7.
    const std::string Language = Language_Of_File(SL_Languages[(Page - 1) * Languages_Per_Page + K]);
    Name->setText(Q(Language));
    Name->show();
    const std::filesystem::path Flag = Flag_Picture(Dir_Language, Language);
    // An empty path from Flag_Picture means there is no flag file, and a null pixmap then hides
    // the picture.
    const QPixmap Flag_Image = Flag.empty() ? QPixmap() : QPixmap(Q(Flag.string()));
    Picture->setIcon(Flag_Image);
    Picture->setToolTip(Q(Language));
    Picture->setAccessibleName(Q(Language));
    // A picture that cannot be read is left out like a missing one; the name still answers.
    Picture->setVisible(!Flag_Image.isNull());
  }
}

void TFSoftOptions::Btn_NextClick(QAbstractButton* Sender)
{
  const int Pages = Lang_Page_Count(SL_Languages.size());
  if (Sender == Btn_Next) {
    // Bounds are checked again here, so a click never moves past the first or last page.
    if (Pages >= Show_Page + 1) ++Show_Page;
  } else if (Show_Page - 1 > 0) {
    --Show_Page;
  }
  Update_Lang_Page(Show_Page);
}

void TFSoftOptions::LangClick(int Slot)
{
  // Slot is 1-based: page 2, slot 3, with six slots a page, is list entry 8.
  const size_t Position = static_cast<size_t>((Show_Page - 1) * Languages_Per_Page + Slot - 1);
  // A slot past the end of the list does nothing.
  if (Position >= SL_Languages.size()) return;
  const std::string New_Language = Language_Of_File(SL_Languages[Position]);
  const std::string Question = Lang_Text(Txt_Change_From) + Language_In_Use + Lang_Text(Txt_Change_To) + New_Language +
                               Lang_Text(Txt_Change_End);
  // Returns without any change unless the user answers Yes.
  if (!Show_Composed_Message(Txt_Change_From, Question, TMsgKind::Confirmation, TMsgButtons::Yes_No)) return;

  Language_In_Use = New_Language;
  // The texts follow the choice at once; the saved language changes only with OK.
  const std::string Saved_Language = Language_Name;
  // Language_Name holds the new language only while Init_Language runs, then gets the saved one
  // back.
  Language_Name = New_Language;
  Init_Language();
  Language_Name = Saved_Language;
  // Change_Language is set by Create_Other_Windows to the main window's handler; the check allows
  // it to be unset.
  if (Change_Language) Change_Language();
  // Set here too, so the label is right even when Change_Language is unset.
  L_Sel_Lang->setText(Lang_QText(Txt_Selected_Language) + Q(Language_In_Use));
}

void TFSoftOptions::CB_En_ConClick()
{
  Update_CheckBox();
}

void TFSoftOptions::Update_CheckBox()
{
  // The update option needs the connection enabled, and the check button needs both. CB_Update's
  // enabled state is tested as well, because a disabled box can still be checked.
  CB_Update->setEnabled(CB_En_Con->isChecked());
  Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSoftOptions::Check_Version(std::function<void(TVersion_Answer)> Done)
{
  // The raw answer, or nothing, goes to Judge_Version_Answer, and the verdict goes to Done.
  Version_Query->Ask(
      [Done = std::move(Done)](const std::optional<std::string>& Answer) { Done(Judge_Version_Answer(Answer)); });
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
  // Each press gets its own generation; only the answer to the latest press in the current showing
  // is shown.
  const int Generation = ++Check_Generation;
  // Plain text until the answer arrives, so the waiting message is not read as markup.
  LL_Check_Update->setTextFormat(Qt::PlainText);
  LL_Check_Update->setText(Lang_QText(Text_Version_Checking));
  LL_Check_Update->show();
  Check_Version([this, Generation](TVersion_Answer Answer) {
    if (Generation == Check_Generation) Show_Check_Result(Answer);
  });
}

void TFSoftOptions::Show_Check_Result(TVersion_Answer Answer)
{
  if (Answer == TVersion_Answer::Newer) {
    LL_Check_Update->setTextFormat(Qt::RichText);
    // The text is HTML-escaped because the label is rich text here; the link goes to the download
    // page.
    LL_Check_Update->setText(
        QString("<a href=\"%1\">%2</a>").arg(Maker_Download_Page, Lang_QText(Txt_New_Version).toHtmlEscaped()));
  } else {
    LL_Check_Update->setTextFormat(Qt::PlainText);
    // No_Answer gets its own message; any other answer that is not Newer reads as no update.
    LL_Check_Update->setText(Lang_QText(Answer == TVersion_Answer::No_Answer ? Text_Version_No_Answer : Txt_No_Update));
  }
  LL_Check_Update->show();
}

void TFSoftOptions::LL_Check_UpdateLinkClick(const QString& Link)
{
  // Opens the label's href, which Show_Check_Result sets to the download page.
  QDesktopServices::openUrl(QUrl(Link));
}

void TFSoftOptions::Btn_OKClick()
{
  // Only here do the edits reach the shared options, and Cancel leaves them as they were; a
  // language picked in the meantime has already reloaded the texts.
  Language_Name = Language_In_Use;
  Opt_Enable_Internet = CB_En_Con->isChecked();
  Opt_Check_Update = CB_Update->isChecked();
  Opt_Jump_Field_Tables = CB_Soft_Set_Jump_Table->isChecked();
  Opt_Auto_Size_Columns = CB_DoubleClick_Auto_Size->isChecked();
  accept();
}

/*
 * The dialog that edits ParGen.xml. FormCreate builds a scrolling column with a PROFINET master
 * panel and a serial panel, and it connects every field's change signal to Is_Change. It also
 * installs one event filter, which handles the wheel and the "." key in the address bytes. Each
 * show requested by the program runs FormShow, which loads the file into the controls through
 * Show_Set and then clears Is_Change. OK checks Shown_Set with Check_ParGen and saves before
 * closing; Cancel and Escape ask first when something changed.
 */
#include "params/gui/TFParGen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "base/ShellState.h"
#include "params/ParGenCheck.h"
#include "params/ParGenFile.h"
#include "text/ProjectTexts.h"
#include "text/TextRoutines.h"
#include "ui/Accessibility.h"
#include "ui/ButtonPress.h"
#include "ui/CategoryPanel.h"
#include "ui/Controls.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"

namespace {

// FormCreate fixes the width and gives this starting height; after that, the user can change only
// the height.
constexpr int Client_Width = 460;
constexpr int Client_Height = 700;
constexpr int Font_Point_Size = 8;

// Positions inside the panels.
constexpr int Label_Left = 14;
// The byte edits step by 61, a 55-wide edit plus a 6-wide dot: the first edit spans 191 to 246,
// its dot 246 to 252, and the next edit starts at 252.
constexpr std::array<int, Address_Byte_Count> Byte_Lefts = {191, 252, 313, 374};
constexpr int Byte_Width = 55;
// This equals the first byte's left, so the name field and the lists line up with the address
// rows.
constexpr int Field_Left = 191;
constexpr int Field_Width = 238;
constexpr int Field_Height = 21;
constexpr int Dot_Width = 6;
constexpr int IP_Top = 9;
constexpr int SM_Top = 37;
constexpr int GAT_Top = 66;
constexpr int Name_Top = 93;
// The serial rows stand at the same heights as the four master rows, roughly 28 apart.
constexpr std::array<int, 4> Serial_Tops = {9, 37, 65, 93};
constexpr int Panel_Bottom_Margin = 12;

// Text table indexes of this window.
constexpr TFrame_Texts Frame_Texts{
    .Caption = 400, .Desc = 401, .OK = 402, .Cancel = 403, .Hint_OK = 404, .Hint_Cancel = 405};
constexpr int Txt_PROFINET_Master = 406;
// Set_Lang adds the byte position to this, so the third IP byte's hint is 407 + 2 = 409.
constexpr int Txt_Hint_IP = 407; // first of four
constexpr int Txt_IP = 411;
constexpr int Txt_Hint_SM = 412; // first of four
constexpr int Txt_SM = 416;
constexpr int Txt_Gateway = 417;
constexpr int Txt_Hint_Gateway = 418;
constexpr int Txt_Hint_GAT = 419; // first of four
constexpr int Txt_Name_Station = 423;
constexpr int Txt_Hint_Name_Station = 424;
constexpr int Txt_Serial_Panel = 1798;
// Set_Lang reads each list's hint at its label index + 1 (1799 the label, 1800 the hint), which is
// why these step by two.
constexpr int Txt_Serial_Serial = 1799; // each label is followed by its list's hint
constexpr int Txt_Serial_Baudrate = 1801;
constexpr int Txt_Serial_Parity = 1803;
constexpr int Txt_Serial_StopBits = 1805;
constexpr int Txt_Exit_Without_Saving = 469;

// This key moves focus to the next address byte and is never typed into an edit.
const QChar Byte_Separator = '.';

// PROFINET names of station are lower case, and the converter keeps at most 15 characters.
// Like a length limit of a system edit, typing stops at the limit while a longer name read
// from the file can still be shortened.
class TName_Of_Station_Validator : public QValidator {
public:
  explicit TName_Of_Station_Validator(QLineEdit* Edit) : QValidator(Edit)
  {
    // textChanged fires on setText as well as on typing, so Accepted_Length is always the length
    // of the text now in the edit.
    connect(Edit, &QLineEdit::textChanged, this, [this](const QString& Text) { Accepted_Length = Text.size(); });
  }
  State validate(QString& Input, int&) const override
  {
    // Every input is lowered before the check, so capitals typed by the user enter as lower case.
    Input = Input.toLower();
    // A change is refused only when it makes the text longer than 15 characters and longer than
    // before: a 20-character name read from the file can be cut to 19, but typing from 15 to 16 is
    // refused.
    const bool Grows_Past_Limit = Input.size() > Name_Of_Station_Max_Length && Input.size() > Accepted_Length;
    return Grows_Past_Limit ? Invalid : Acceptable;
  }

private:
  qsizetype Accepted_Length = 0;
};

QLabel* Make_Label(QWidget* Parent, const char* Name, int Top)
{
  auto* Label = Make<QLabel>(Parent, Name);
  // Label_Drop shifts the label down relative to a field placed at the same Top.
  Label->move(Label_Left, Top + Label_Drop);
  return Label;
}

// Four byte edits in a row, with a "." label between neighbours.
TAddress_Edits Make_Address_Row(QWidget* Parent, const QString& Name, int Top)
{
  TAddress_Edits Edits{};
  for (int K = 0; K < Address_Byte_Count; ++K) {
    Edits[K] = Make<QLineEdit>(Parent, Name + QString::number(K + 1));
    Edits[K]->setGeometry(Byte_Lefts[K], Top, Byte_Width, Field_Height);
    // Dots go only between neighbours, so four bytes get three dots.
    if (K + 1 < Address_Byte_Count) {
      // The dots are owned by Parent and are not kept as members.
      auto* Dot = new QLabel(Byte_Separator, Parent);
      Dot->setAlignment(Qt::AlignCenter);
      Dot->setGeometry(Byte_Lefts[K] + Byte_Width, Top, Dot_Width, Field_Height);
    }
  }
  return Edits;
}

template <size_t N>
QComboBox* Make_List(QWidget* Parent, const char* Name, int Top, const std::array<std::string, N>& Items)
{
  auto* List = Make<QComboBox>(Parent, Name);
  for (const std::string& Item : Items) List->addItem(Q(Item));
  List->setGeometry(Field_Left, Top, Field_Width, Field_Height);
  return List;
}

int Bottom_Of(const QWidget* Control)
{
  return Control->y() + Control->height();
}

} // namespace

TFParGen::TFParGen()
{
  FormCreate();
}

void TFParGen::FormCreate()
{
  // The order matters: controls must exist before the event filter, tab order, panel heights and
  // texts below are applied to them.
  setObjectName("FParGen");
  Frame = Build_Dialog_Frame(this);
  QFont Font = font();
  Font.setPointSize(Font_Point_Size);
  setFont(Font);

  CPG = Make<QScrollArea>(Frame.Client, "CPG");
  // The column widget follows the viewport's width, and horizontal scrolling is off, so only
  // vertical scrolling happens.
  CPG->setWidgetResizable(true);
  CPG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CPG->setFrameShape(QFrame::NoFrame);
  CPG->verticalScrollBar()->setTracking(true);
  auto* Column_Widget = new QWidget;
  auto* Column = new QVBoxLayout(Column_Widget);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  CP_PROFINET_Master = Make<TCategoryPanel>(Column_Widget, "CP_PROFINET_Master");
  CP_Serial = Make<TCategoryPanel>(Column_Widget, "CP_Serial");
  Column->addWidget(CP_PROFINET_Master);
  Column->addWidget(CP_Serial);
  // The stretch keeps both panels at the top when they are shorter than the viewport.
  Column->addStretch();
  CPG->setWidget(Column_Widget);
  auto* Client_Layout = new QVBoxLayout(Frame.Client);
  Client_Layout->setContentsMargins(0, 0, 0, 0);
  Client_Layout->addWidget(CPG);

  Create_PROFINET_Master_Panel();
  Create_Serial_Panel();

  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  // Both may answer with a message box: the press returns first.
  On_Click_Later(Btn_OK, this, [this] { Btn_OKClick(); });
  On_Click_Later(Btn_Cancel, this, [this] { Btn_CancelClick(); });
  Make_OK_Default(Frame);
  // The column scrolls to whichever field takes the focus; it needs no stop of its own.
  CPG->setFocusPolicy(Qt::NoFocus);
  for (QLineEdit* Edit : Address_Chain()) Name_After_Hint(Edit);

  // The wheel scrolls the column wherever the pointer is inside it, also over a list; the
  // address-byte edits get their "." handling through the same filter.
  CPG->viewport()->installEventFilter(this);
  // The filter is installed only on the controls that exist at this point, which is why both
  // panels are built first; a control added later would get neither the wheel nor the dot
  // handling.
  for (QWidget* Control : Column_Widget->findChildren<QWidget*>()) Control->installEventFilter(this);

  // Only the height can be changed by the user.
  setFixedWidth(Client_Width);
  resize(Client_Width, Client_Height);

  // This needs Btn_OK and Btn_Cancel, taken from the frame above, because the tab chain ends with
  // them.
  Order_TAB_Panels();
  // Panel heights come from the bottoms of the controls, so the panels must already be built.
  Move_GroupBoxs();
  Set_Lang();
}

void TFParGen::Create_PROFINET_Master_Panel()
{
  QWidget* Body = CP_PROFINET_Master->Body();
  L_PROFINET_Master_IP = Make_Label(Body, "L_PROFINET_Master_IP", IP_Top);
  E_PROFINET_Master_IP = Make_Address_Row(Body, "E_PROFINET_Master_IP", IP_Top);
  L_PROFINET_Master_SM = Make_Label(Body, "L_PROFINET_Master_SM", SM_Top);
  E_PROFINET_Master_SM = Make_Address_Row(Body, "E_PROFINET_Master_SM", SM_Top);
  CB_PROFINET_Master_GAT = Make<QCheckBox>(Body, "CB_PROFINET_Master_GAT");
  // The gateway box stands in the label column in place of a label and enables the gateway bytes
  // that Check_ParGen checks.
  CB_PROFINET_Master_GAT->move(Label_Left, GAT_Top);
  E_PROFINET_Master_GAT = Make_Address_Row(Body, "E_PROFINET_Master_GAT", GAT_Top);
  L_PROFINET_Master_NameStation = Make_Label(Body, "L_PROFINET_Master_NameStation", Name_Top);
  E_PROFINET_Master_NameStation = Make<QLineEdit>(Body, "E_PROFINET_Master_NameStation");
  E_PROFINET_Master_NameStation->setGeometry(Field_Left, Name_Top, Field_Width, Field_Height);
  // The validator is parented to the edit, which owns it; Show_Set briefly takes it off and puts
  // it back.
  E_PROFINET_Master_NameStation->setValidator(new TName_Of_Station_Validator(E_PROFINET_Master_NameStation));

  // Show_Set's setText calls also fire these signals, which is why FormShow clears Is_Change after
  // filling the fields.
  for (QLineEdit* Edit : Address_Chain())
    connect(Edit, &QLineEdit::textChanged, this, [this, Edit] { On_Change(Edit); });
  connect(E_PROFINET_Master_NameStation, &QLineEdit::textChanged, this,
          [this] { On_Change(E_PROFINET_Master_NameStation); });
  connect(CB_PROFINET_Master_GAT, &QCheckBox::toggled, this, [this] { On_Click(CB_PROFINET_Master_GAT); });
}

void TFParGen::Create_Serial_Panel()
{
  QWidget* Body = CP_Serial->Body();
  L_Serial_Serial = Make_Label(Body, "L_Serial_Serial", Serial_Tops[0]);
  CB_Serial_Serial = Make_List(Body, "CB_Serial_Serial", Serial_Tops[0], Serial_Serial_Items);
  L_Serial_Baudrate = Make_Label(Body, "L_Serial_Baudrate", Serial_Tops[1]);
  CB_Serial_Baudrate = Make_List(Body, "CB_Serial_Baudrate", Serial_Tops[1], Serial_Baudrate_Items);
  L_Serial_Parity = Make_Label(Body, "L_Serial_Parity", Serial_Tops[2]);
  Cb_Serial_Parity = Make_List(Body, "Cb_Serial_Parity", Serial_Tops[2], Serial_Parity_Items);
  L_Serial_StopBits = Make_Label(Body, "L_Serial_StopBits", Serial_Tops[3]);
  CB_Serial_StopBits = Make_List(Body, "CB_Serial_StopBits", Serial_Tops[3], Serial_StopBits_Items);

  for (QComboBox* List : {CB_Serial_Serial, CB_Serial_Baudrate, Cb_Serial_Parity, CB_Serial_StopBits})
    connect(List, &QComboBox::currentIndexChanged, this, [this, List] { On_Change(List); });
}

void TFParGen::Order_TAB_Panels()
{
  // Captions get their number here only; Set_Lang does not touch them.
  CP_PROFINET_Master->Set_Caption("1. " + Lang_QText(Txt_PROFINET_Master));
  CP_Serial->Set_Caption("2. " + Lang_QText(Txt_Serial_Panel));
  setTabOrder(CP_PROFINET_Master, CP_Serial);
  // Fields in the order they stand, top to bottom and left to right, then OK and Cancel.
  std::vector<QWidget*> Chain(E_PROFINET_Master_IP.begin(), E_PROFINET_Master_IP.end());
  Chain.insert(Chain.end(), E_PROFINET_Master_SM.begin(), E_PROFINET_Master_SM.end());
  Chain.push_back(CB_PROFINET_Master_GAT);
  Chain.insert(Chain.end(), E_PROFINET_Master_GAT.begin(), E_PROFINET_Master_GAT.end());
  Chain.insert(Chain.end(), {E_PROFINET_Master_NameStation, CB_Serial_Serial, CB_Serial_Baudrate, Cb_Serial_Parity,
                             CB_Serial_StopBits, Btn_OK, Btn_Cancel});
  // Each setTabOrder call links one pair, so the 20 controls (twelve bytes, the gateway box, the
  // name, four lists, OK and Cancel) need 19 calls.
  for (size_t K = 0; K + 1 < Chain.size(); ++K) setTabOrder(Chain[K], Chain[K + 1]);
}

void TFParGen::Move_GroupBoxs()
{
  // The expanded height is the last control's bottom, plus the header, plus 12; for example, the
  // name field's bottom is 93 + 21 = 114.
  CP_PROFINET_Master->Set_Expanded_Height(Bottom_Of(E_PROFINET_Master_NameStation) +
                                          CP_PROFINET_Master->Header_Height() + Panel_Bottom_Margin);
  CP_Serial->Set_Expanded_Height(Bottom_Of(CB_Serial_StopBits) + CP_Serial->Header_Height() + Panel_Bottom_Margin);
}

void TFParGen::Set_Lang()
{
  Set_Frame_Lang(this, Frame, Frame_Texts);

  for (int K = 0; K < Address_Byte_Count; ++K) {
    E_PROFINET_Master_IP[K]->setToolTip(Lang_QText(Txt_Hint_IP + K));
    E_PROFINET_Master_SM[K]->setToolTip(Lang_QText(Txt_Hint_SM + K));
    E_PROFINET_Master_GAT[K]->setToolTip(Lang_QText(Txt_Hint_GAT + K));
  }
  L_PROFINET_Master_IP->setText(Lang_QText(Txt_IP));
  L_PROFINET_Master_SM->setText(Lang_QText(Txt_SM));
  CB_PROFINET_Master_GAT->setText(Lang_QText(Txt_Gateway));
  CB_PROFINET_Master_GAT->setToolTip(Lang_QText(Txt_Hint_Gateway));
  L_PROFINET_Master_NameStation->setText(Lang_QText(Txt_Name_Station));
  E_PROFINET_Master_NameStation->setToolTip(Lang_QText(Txt_Hint_Name_Station));

  const std::pair<QLabel*, QComboBox*> Serial_Rows[] = {{L_Serial_Serial, CB_Serial_Serial},
                                                        {L_Serial_Baudrate, CB_Serial_Baudrate},
                                                        {L_Serial_Parity, Cb_Serial_Parity},
                                                        {L_Serial_StopBits, CB_Serial_StopBits}};
  const int Serial_Texts[] = {Txt_Serial_Serial, Txt_Serial_Baudrate, Txt_Serial_Parity, Txt_Serial_StopBits};
  // The loop covers the four serial rows, each with a label and its list.
  for (int K = 0; K < 4; ++K) {
    Serial_Rows[K].first->setText(Lang_QText(Serial_Texts[K]));
    Serial_Rows[K].second->setToolTip(Lang_QText(Serial_Texts[K] + 1));
  }
  // Labels are resized after the new text is set, so each one fits its current language.
  for (QLabel* Label : {L_PROFINET_Master_IP, L_PROFINET_Master_SM, L_PROFINET_Master_NameStation, L_Serial_Serial,
                        L_Serial_Baudrate, L_Serial_Parity, L_Serial_StopBits})
    Label->adjustSize();
  // The byte edits are named after their hints, which say which byte of which address.
  L_PROFINET_Master_IP->setBuddy(E_PROFINET_Master_IP[0]);
  L_PROFINET_Master_SM->setBuddy(E_PROFINET_Master_SM[0]);
  Name_After_Label(L_PROFINET_Master_NameStation, E_PROFINET_Master_NameStation);
  for (const auto& [Label, List] : Serial_Rows) Name_After_Label(Label, List);
  CB_PROFINET_Master_GAT->adjustSize();
}

void TFParGen::FormShow()
{
  TParGen_Set Set;
  // The load leaves Set at its defaults when the file is missing or unreadable, so the fields then
  // show the defaults.
  const TParGen_Load_Result Loaded = Load_ParGen(File_ParGen, Set);
  Show_Set(Set);
  if (Loaded.State == TParGen_File_State::Unreadable)
    Show_Message(Text_ParGen_Unreadable, TMsgKind::Error, TMsgButtons::Ok, File_ParGen.string() + "\n" + Loaded.Reason);
  // This is cleared after Show_Set, whose setText and setCurrentIndex calls have just set it
  // through the change signals.
  Is_Change = false;
  Move_GroupBoxs();
  E_PROFINET_Master_IP[0]->setFocus();
}

void TFParGen::showEvent(QShowEvent* Event)
{
  // Only shows requested by the program reload the file; a spontaneous show from the window
  // system, such as a restore from minimised, keeps what the user typed.
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

void TFParGen::Show_Set(const TParGen_Set& Set)
{
  for (int K = 0; K < Address_Byte_Count; ++K) {
    E_PROFINET_Master_IP[K]->setText(Q(Set.PROFINET_Master_IP[K]));
    E_PROFINET_Master_SM[K]->setText(Q(Set.PROFINET_Master_SM[K]));
    E_PROFINET_Master_GAT[K]->setText(Q(Set.PROFINET_Master_GAT[K]));
  }
  CB_PROFINET_Master_GAT->setChecked(Set.PROFINET_Master_EN_GAT);
  // The name is shown as the file holds it; only typing is lowered and limited.
  const QValidator* Typing_Rule = E_PROFINET_Master_NameStation->validator();
  // With the validator off, a name from the file keeps its capitals and its length beyond 15; only
  // typing afterwards is lowered and limited.
  E_PROFINET_Master_NameStation->setValidator(nullptr);
  E_PROFINET_Master_NameStation->setText(Q(Set.PROFINET_Master_NAME_STA));
  E_PROFINET_Master_NameStation->setValidator(Typing_Rule);
  // These indexes are always inside their lists, because Read_List_Index keeps only positions
  // below each list's item count.
  CB_Serial_Serial->setCurrentIndex(Set.SERIAL_SERIAL);
  CB_Serial_Baudrate->setCurrentIndex(Set.SERIAL_BAUDRATE);
  Cb_Serial_Parity->setCurrentIndex(Set.SERIAL_PARITY);
  CB_Serial_StopBits->setCurrentIndex(Set.SERIAL_STOPBITS);
}

TParGen_Set TFParGen::Shown_Set() const
{
  TParGen_Set Set;
  for (int K = 0; K < Address_Byte_Count; ++K) {
    // Blanks around a byte are not kept: the file then holds the number the converter gets.
    Set.PROFINET_Master_IP[K] = Trim_Text(S(E_PROFINET_Master_IP[K]->text()));
    Set.PROFINET_Master_SM[K] = Trim_Text(S(E_PROFINET_Master_SM[K]->text()));
    Set.PROFINET_Master_GAT[K] = Trim_Text(S(E_PROFINET_Master_GAT[K]->text()));
  }
  Set.PROFINET_Master_EN_GAT = CB_PROFINET_Master_GAT->isChecked();
  // Unlike the bytes, the name is taken untrimmed, exactly as shown.
  Set.PROFINET_Master_NAME_STA = S(E_PROFINET_Master_NameStation->text());
  Set.SERIAL_SERIAL = CB_Serial_Serial->currentIndex();
  Set.SERIAL_BAUDRATE = CB_Serial_Baudrate->currentIndex();
  Set.SERIAL_PARITY = Cb_Serial_Parity->currentIndex();
  Set.SERIAL_STOPBITS = CB_Serial_StopBits->currentIndex();
  return Set;
}

// The twelve address edits in row order IP, SM, GAT; KeyPress moves along this chain, and
// eventFilter tests membership in it.
std::array<QLineEdit*, 3 * Address_Byte_Count> TFParGen::Address_Chain() const
{
  std::array<QLineEdit*, 3 * Address_Byte_Count> Chain{};
  auto Out = std::copy(E_PROFINET_Master_IP.begin(), E_PROFINET_Master_IP.end(), Chain.begin());
  Out = std::copy(E_PROFINET_Master_SM.begin(), E_PROFINET_Master_SM.end(), Out);
  std::copy(E_PROFINET_Master_GAT.begin(), E_PROFINET_Master_GAT.end(), Out);
  return Chain;
}

bool TFParGen::FormMouseWheel(int Wheel_Delta, const QPoint& Mouse_Pos)
{
  // With the pointer outside the scroll area, the wheel is not taken and the event goes on to its
  // target.
  if (!CPG->rect().contains(CPG->mapFromGlobal(Mouse_Pos))) return false;
  const auto Step = Wheel_Delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
  // One single step per wheel line; with the common setting of three lines, one notch moves three
  // steps.
  for (int Line = 0; Line < QApplication::wheelScrollLines(); ++Line) CPG->verticalScrollBar()->triggerAction(Step);
  return true;
}

void TFParGen::KeyPress(QObject* Sender, QChar& Key)
{
  // Any key other than "." is left untouched.
  if (Key != Byte_Separator) return;
  const auto Chain = Address_Chain();
  const auto Position = std::find(Chain.begin(), Chain.end(), Sender);
  // The dot also crosses rows, from the fourth IP byte to the first mask byte; after the last
  // gateway byte there is no next edit, so focus stays.
  if (Position != Chain.end() && Position + 1 != Chain.end()) {
    QLineEdit* Next = *(Position + 1);
    // Focus skips to nothing when the next edit is disabled or hidden; focus then stays, but the
    // dot is still swallowed below.
    if (Next->isEnabled() && Next->isVisibleTo(this)) Next->setFocus(Qt::TabFocusReason);
  }
  Key = QChar();
}

void TFParGen::On_Change(QObject*)
{
  Is_Change = true;
}

void TFParGen::On_Click(QObject*)
{
  Is_Change = true;
}

bool TFParGen::Controllo_Dati()
{
  // Only the first failing rule is reported, and no field is focused.
  if (const std::optional<int> Failure = Check_ParGen(Shown_Set())) {
    Show_Message(*Failure, TMsgKind::Error);
    return false;
  }
  return true;
}

void TFParGen::Btn_OKClick()
{
  if (!Controllo_Dati()) return;
  // When the save fails, the dialog stays open with the user's values intact.
  if (const TWrite_Result Saved = Save_ParGen(File_ParGen, Shown_Set()); !Saved) {
    Show_Message(Text_ParGen_Not_Saved, TMsgKind::Error, TMsgButtons::Ok, With_Reason(File_ParGen.string(), Saved));
    return;
  }
  accept();
}

void TFParGen::Btn_CancelClick()
{
  // Without changes, Cancel closes at once; with changes, it closes only when the user answers
  // Yes.
  if (Is_Change && !Show_Message(Txt_Exit_Without_Saving, TMsgKind::Confirmation, TMsgButtons::Yes_No)) return;
  reject();
}

void TFParGen::keyPressEvent(QKeyEvent* Event)
{
  // Escape is the Cancel button, with its question about unsaved changes.
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    Btn_CancelClick();
    return;
  }
  QDialog::keyPressEvent(Event);
}

bool TFParGen::eventFilter(QObject* Watched, QEvent* Event)
{
  // This runs for the viewport and for every control in the column.
  const auto Chain = Address_Chain();
  if (Event->type() == QEvent::KeyPress && std::find(Chain.begin(), Chain.end(), Watched) != Chain.end()) {
    const QString Text = static_cast<QKeyEvent*>(Event)->text();
    // Only key presses with a single character of text are examined, so keys with no text, such as
    // arrows or Tab, pass through.
    if (Text.size() == 1) {
      QChar Key = Text.front();
      KeyPress(Watched, Key);
      // A swallowed dot stops here; any other key reaches the edit.
      if (Key.isNull()) return true;
    }
  } else if (Event->type() == QEvent::Wheel) {
    const auto* Wheel = static_cast<QWheelEvent*>(Event);
    // Only vertical turns are handled; a horizontal turn, or one that FormMouseWheel declines,
    // goes on to the base filter.
    if (Wheel->angleDelta().y() != 0) return FormMouseWheel(Wheel->angleDelta().y(), Wheel->globalPosition().toPoint());
  }
  return QDialog::eventFilter(Watched, Event);
}

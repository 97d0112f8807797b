/*
 * Builds the device update window, restores the last choices when it is shown, and runs one update
 * per click. The click first checks the typed address and the firmware image, then probes the
 * address with the window busy. If the device answers, it remembers the choices, rewrites the
 * parameter file beside the program, and starts the updater under a modal wait window. Busy and an
 * updater left running together decide whether Update can be pressed. A timer re-checks that state
 * until a left-running updater has ended.
 */
#include "update/gui/TFBoot.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "base/ShellState.h"
#include "text/ProjectTexts.h"
#include "text/TextRoutines.h"
#include "ui/Accessibility.h"
#include "ui/ButtonPress.h"
#include "ui/Controls.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"
#include "update/DeviceAddress.h"
#include "update/IcmpEchoClient.h"
#include "update/UpdateParameterFile.h"
#include "update/UpdateTexts.h"
#include "update/UpdaterLocation.h"
#include "update/gui/TFUpdate_Running.h"

namespace {

// Layout: four panels stacked from the top.
constexpr int Client_Width = 449;
constexpr int IP_Address_Panel_Height = 49;
constexpr int Options_Panel_Height = 72;
// The fixed window height is the sum of the four stacked panels, so each one gets exactly its own
// height.
constexpr int Client_Height = Title_Panel_Height + IP_Address_Panel_Height + Options_Panel_Height + Button_Panel_Height;
constexpr int Font_Point_Size = 8;

constexpr int Label_Left = 16;
constexpr int Field_Left = 232;
constexpr int Field_Height = 21;
constexpr int Byte_Width = 41;
constexpr int Dot_Width = 10;
constexpr int Address_Top = 14;
constexpr int Options_Top = 8;
constexpr int Read_Back_Top = 40;
constexpr int Status_Top = 34;
constexpr int Status_Gap = 8;
// The option list is 4 × 41 + 3 × 10 = 194 wide. It spans from the left edge of the first byte
// field at 232 to the right edge of the fourth at 385 + 41 = 426.
constexpr int Options_Width = 4 * Byte_Width + 3 * Dot_Width;
constexpr int Update_Button_Width = 180;
// How often the window looks whether an updater left running has ended.
constexpr std::chrono::milliseconds Updater_Watch_Interval{200};

// The same character joins the four fields into one address and, when typed, moves on to the next
// field.
const QChar Byte_Separator = '.';
const QString First_Field_Text = "0";

// The panel's height is fixed here, and the column layout gives it the client's width.
QWidget* Make_Panel(QWidget* Parent, const char* Name, int Height)
{
  auto* Panel = Make<QWidget>(Parent, Name);
  Panel->setFixedHeight(Height);
  return Panel;
}

} // namespace

// The real echo client and steady clock are created first, so the window is complete as soon as it
// is constructed.
TFBoot::TFBoot() : Ping(std::make_unique<TIcmp_Echo_Client>()), Probe_Clock(std::make_unique<TSteady_Probe_Clock>())
{
  FormCreate();
}

void TFBoot::FormCreate()
{
  setObjectName("FBoot");
  // The frame supplies the title and button panels; its OK button becomes the Update button.
  Frame = Build_Dialog_Frame(this);
  QFont Font = font();
  Font.setPointSize(Font_Point_Size);
  setFont(Font);
  P_Title = Frame.P_Title;
  L_SW_Code = Frame.L_SW_Code;
  L_SW_Desc = Frame.L_SW_Desc;
  P_Button = Frame.P_Button;
  Btn_Update = Frame.Btn_OK;
  Btn_Update->setObjectName("Btn_Update");
  Btn_Update->setFixedWidth(Update_Button_Width);
  Btn_Update->setDefault(true);
  Btn_Cancel = Frame.Btn_Cancel;
  // This timer runs only while an updater left running is watched; Show_Updater_State starts and
  // stops it.
  Updater_Watch.setInterval(Updater_Watch_Interval);
  connect(&Updater_Watch, &QTimer::timeout, this, &TFBoot::Show_Updater_State);

  P_IP_Address = Make_Panel(Frame.Client, "P_IP_Address", IP_Address_Panel_Height);
  L_IP_Address = Make<QLabel>(P_IP_Address, "L_IP_Address");
  L_IP_Address->move(Label_Left, Address_Top + Label_Drop);
  QLineEdit** Fields[] = {&E_IP1, &E_IP2, &E_IP3, &E_IP4};
  const char* Field_Names[] = {"E_IP1", "E_IP2", "E_IP3", "E_IP4"};
  // Field K sits at 232 + K × 51, for example 232, 283, 334 and 385. A dot fills the 10-pixel gap
  // after each of the first three fields.
  for (int K = 0; K < 4; ++K) {
    QLineEdit* Field = *Fields[K] = Make<QLineEdit>(P_IP_Address, Field_Names[K]);
    const int Left = Field_Left + K * (Byte_Width + Dot_Width);
    Field->setGeometry(Left, Address_Top, Byte_Width, Field_Height);
    Field->setText(First_Field_Text);
    // The window filters the field's key presses before the field sees them, so eventFilter can
    // swallow the separator.
    Field->installEventFilter(this);
    if (K < 3) {
      auto* Dot = new QLabel(Byte_Separator, P_IP_Address);
      Dot->setAlignment(Qt::AlignCenter);
      Dot->setGeometry(Left + Byte_Width, Address_Top, Dot_Width, Field_Height);
    }
  }
  // The label's mnemonic moves the focus to the first byte field.
  L_IP_Address->setBuddy(E_IP1);

  P_Options = Make_Panel(Frame.Client, "P_Options", Options_Panel_Height);
  L_Update_Option = Make<QLabel>(P_Options, "L_Update_Option");
  L_Update_Option->move(Label_Left, Options_Top + Label_Drop);
  CB_Update_Options = Make<QComboBox>(P_Options, "CB_Update_Options");
  CB_Update_Options->setGeometry(Field_Left, Options_Top, Options_Width, Field_Height);
  L_Update_Option->setBuddy(CB_Update_Options);
  CB_Update_Option_Read_Back = Make<QCheckBox>(P_Options, "CB_Update_Option_Read_Back");
  CB_Update_Option_Read_Back->move(Field_Left, Read_Back_Top);
  // Beside the read-back box, under the options' label: the free corner nearest the buttons.
  L_Updater_Status = Make<QLabel>(P_Options, "L_Updater_Status");
  L_Updater_Status->setWordWrap(true);
  // The status label is 232 − 16 − 8 = 208 wide and 72 − 34 = 38 high, so it word-wraps within the
  // options panel.
  L_Updater_Status->setGeometry(Label_Left, Status_Top, Field_Left - Label_Left - Status_Gap,
                                Options_Panel_Height - Status_Top);
  // It stays hidden until Show_Updater_State finds an updater still running.
  L_Updater_Status->hide();

  // Only the address and options panels are laid out in the client; the frame supplies the title
  // and button panels.
  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  Column->addWidget(P_IP_Address);
  Column->addWidget(P_Options);

  On_Click_Later(Btn_Update, this, [this] { Btn_UpdateClick(); });
  connect(Btn_Cancel, &QPushButton::clicked, this, &TFBoot::Btn_CancelClick);

  // Top to bottom, then the buttons as they stand from left to right.
  QWidget* Tab_Chain[] = {E_IP1,      E_IP2,     E_IP3, E_IP4, CB_Update_Options, CB_Update_Option_Read_Back,
                          Btn_Update, Btn_Cancel};
  // Each pair is linked, so the eight controls give seven links, in the order listed.
  for (size_t K = 0; K + 1 < std::size(Tab_Chain); ++K) setTabOrder(Tab_Chain[K], Tab_Chain[K + 1]);

  setFixedSize(Client_Width, Client_Height);
  Set_Lang();
}

// Clearing and refilling the option list resets its choice to the first option. Callers that want
// another choice must set it afterwards, as FormShow does.
void TFBoot::Set_Lang()
{
  Set_Frame_Lang(this, Frame,
                 {.Caption = Txt_Update_Caption,
                  .Desc = Txt_Update_Desc,
                  .OK = Txt_Update,
                  .Cancel = Txt_Cancel,
                  .Hint_OK = Txt_Hint_Update,
                  .Hint_Cancel = Txt_Hint_Cancel});
  L_IP_Address->setText(Lang_QText(Txt_IP_Address));
  L_IP_Address->adjustSize();
  const auto Fields = Address_Fields();
  for (int K = 0; K < 4; ++K) {
    // The hint for byte K is text 1021 + K, for example 1023 for the third byte. It serves as both
    // the tooltip and the accessible name.
    Fields[K]->setToolTip(Lang_QText(Txt_Hint_First_IP + K));
    Fields[K]->setAccessibleName(Lang_QText(Txt_Hint_First_IP + K));
  }
  L_Update_Option->setText(Lang_QText(Txt_Update_Option));
  L_Update_Option->adjustSize();
  CB_Update_Options->clear();
  for (int Option = 0; Option < Update_Option_Count; ++Option)
    CB_Update_Options->addItem(Lang_QText(Txt_First_Update_Option + Option));
  CB_Update_Options->setCurrentIndex(0);
  CB_Update_Options->setToolTip(Lang_QText(Txt_Hint_Update_Options));
  Name_After_Label(L_Update_Option, CB_Update_Options);
  CB_Update_Option_Read_Back->setText(Lang_QText(Txt_Read_Back));
  CB_Update_Option_Read_Back->setToolTip(Lang_QText(Txt_Hint_Read_Back));
  CB_Update_Option_Read_Back->adjustSize();
  // The text is set even while the label is hidden, so it is ready whenever the label is shown.
  L_Updater_Status->setText(Lang_QText(Text_Updater_Status_Running));
}

// Set_Lang must run before the remembered choices are restored, because it resets the option list
// to the first option.
void TFBoot::FormShow()
{
  Set_Lang();
  L_SW_Code->setText(Q(SW_Code));
  L_SW_Code->adjustSize();
  setFixedSize(Client_Width, Client_Height);
  // When no address is remembered, the fields keep their texts. Show_Address ignores a remembered
  // text that Check_IP_Text refuses.
  if (!Last_IP_Address.empty()) Show_Address(Last_IP_Address);
  // A stored option outside 0 to 2 is ignored, and the list keeps its first option.
  if (Last_Update_Option >= 0 && Last_Update_Option < Update_Option_Count)
    CB_Update_Options->setCurrentIndex(Last_Update_Option);
  CB_Update_Option_Read_Back->setChecked(Last_Read_Back);
  // If an updater was left running earlier, the status label appears at once and the watch starts.
  Show_Updater_State();
  E_IP1->setFocus(Qt::OtherFocusReason);
}

void TFBoot::showEvent(QShowEvent* Event)
{
  // Spontaneous show events come from the window system, for example on restoring from a minimized
  // state. Reloading only on the program's own show keeps unsent edits.
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

std::array<QLineEdit*, 4> TFBoot::Address_Fields() const
{
  return {E_IP1, E_IP2, E_IP3, E_IP4};
}

std::string TFBoot::Typed_Address() const
{
  const auto Fields = Address_Fields();
  QString Address = Fields[0]->text();
  for (int K = 1; K < 4; ++K) Address += Byte_Separator + Fields[K]->text();
  return IP_Text_Without_Blanks(S(Address));
}

void TFBoot::Show_Address(const std::string& Address)
{
  std::array<std::string, 4> Parts;
  // When the text is refused, all four fields are left as they were.
  if (!Check_IP_Text(Address, Parts)) return;
  const auto Fields = Address_Fields();
  for (int K = 0; K < 4; ++K) Fields[K]->setText(Q(Parts[K]));
}

void TFBoot::KeyPress(QObject* Sender, QChar& Key)
{
  // Any key other than the separator passes through unchanged.
  if (Key != Byte_Separator) return;
  const auto Fields = Address_Fields();
  const auto Position = std::find(Fields.begin(), Fields.end(), Sender);
  // In the fourth field there is no next field, so the focus stays, but the separator is still
  // swallowed.
  if (Position != Fields.end() && Position + 1 != Fields.end()) (*(Position + 1))->setFocus(Qt::TabFocusReason);
  Key = QChar();
}

bool TFBoot::eventFilter(QObject* Watched, QEvent* Event)
{
  const auto Fields = Address_Fields();
  if (Event->type() == QEvent::KeyPress && std::find(Fields.begin(), Fields.end(), Watched) != Fields.end()) {
    const QString Text = static_cast<QKeyEvent*>(Event)->text();
    // Keys with no text or with several characters, such as arrows or pasted input, are not
    // inspected.
    if (Text.size() == 1) {
      QChar Key = Text.front();
      KeyPress(Watched, Key);
      if (Key.isNull()) return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

void TFBoot::Set_Busy(bool Value)
{
  Busy = Value;
  QWidget* Controls[] = {P_IP_Address, P_Options, Btn_Update, Btn_Cancel};
  // Both buttons are disabled as well, so a probe cannot be started twice and Cancel cannot close
  // the window mid-probe.
  for (QWidget* Control : Controls) Control->setEnabled(!Busy);
  // The Update button is recomputed after the blanket re-enable. Otherwise ending a probe would
  // enable Update while an updater is still running.
  Show_Updater_State();
  if (!Busy) E_IP1->setFocus(Qt::OtherFocusReason);
}

void TFBoot::Show_Updater_State()
{
  const bool Running = Program_Left_Running();
  L_Updater_Status->setVisible(Running);
  // Update is enabled only when no probe runs and no updater is left running.
  Btn_Update->setEnabled(!Busy && !Running);
  if (!Running) {
    // Once the updater has ended, the watch stops itself. The same call has just re-enabled
    // Update.
    Updater_Watch.stop();
  } else if (!Updater_Watch.isActive()) {
    Updater_Watch.start();
  }
}

bool TFBoot::Send_Ping()
{
  Set_Busy(true);
  // Cleared so that a failure text from an earlier probe is never shown for this one.
  Ping_Failure.clear();
  // The window's events are handled between echo requests, so it repaints during the probe.
  const TPing_Seams Seams{*Ping, *Probe_Clock, [] { QApplication::processEvents(); }};
  // The global routine fills ping_res and Ping_Failure. The window stays busy for the whole probe.
  const bool Found = ::Send_Ping(Typed_Address(), Seams, ping_res, Ping_Failure);
  Set_Busy(false);
  return Found;
}

TWrite_Result TFBoot::Compile_XML_Parameter_New_Boot()
{
  // The option's list index is used as the request's option, which matches because the list
  // follows the enum order.
  const TUpdate_Request Request{.IP_Address_Dev = Typed_Address(),
                                .Option = CB_Update_Options->currentIndex(),
                                .Read_Back = CB_Update_Option_Read_Back->isChecked(),
                                .Dir_Master = Dir_Master,
                                .Dir_Project = Dir_Project};
  return Write_Update_Parameter_File(Dir_Exe / Update_Parameter_File_Name, Request);
}

void TFBoot::Btn_UpdateClick()
{
  // A click that slipped through must not start a second updater beside one still sending.
  if (Busy || Program_Left_Running()) return;
  // Refused before anything is sent: such an address is answered by this machine or by no
  // single device, and the answer would be taken for the converter's.
  if (!Can_Be_Device_Address(Typed_Address())) {
    Show_Message(Txt_Check_IP_Address, TMsgKind::Error);
    return;
  }
  // The fields show the address as it is probed, remembered and handed on.
  Show_Address(Typed_Address());
  // The firmware image is delivered beside the program, not made here: without it the
  // updater would be sent to the converter with nothing to write.
  const std::filesystem::path Firmware = Firmware_Image_File(Dir_Master);
  // This check applies only when the chosen option sends firmware and the image is absent.
  // Answering Yes goes on without the image; No stops here.
  if (Sends_Firmware(CB_Update_Options->currentIndex()) && !std::filesystem::exists(Firmware) &&
      !Show_Message(Txt_Firmware_Missing, TMsgKind::Confirmation, TMsgButtons::Yes_No, Firmware.string()))
    return;

  if (!Send_Ping()) {
    // Ping_Res_Empty is reported as the device not being found. Any other status gets the address
    // error, with the reason from Ping_Failure.
    if (ping_res == Ping_Res_Empty) {
      Show_Message(Txt_Device_Not_Found, TMsgKind::Warning);
    } else {
      Show_Message(Txt_Check_IP_Address, TMsgKind::Error, TMsgButtons::Ok, Ping_Failure);
    }
    return;
  }
  // The choices are remembered only after the device has answered, and then saved if the main
  // window handed in a save routine.
  Last_IP_Address = Typed_Address();
  Last_Update_Option = CB_Update_Options->currentIndex();
  Last_Read_Back = CB_Update_Option_Read_Back->isChecked();
  if (Save_Setting) Save_Setting();

  // An updater started on an old parameter file would send the wrong images.
  if (const TWrite_Result Written = Compile_XML_Parameter_New_Boot(); !Written) {
    // The message names the parameter file's full path together with the reason the write failed.
    Show_Message(Txt_Parameter_File_Not_Written, TMsgKind::Error, TMsgButtons::Ok,
                 With_Reason((Dir_Exe / Update_Parameter_File_Name).string(), Written));
    return;
  }
  Start_Updater();
}

void TFBoot::Start_Updater()
{
  // The path is converted to the system's separators before it is handed to the start routine and
  // shown in messages.
  const std::string Updater = Updater_File(Dir_Exe, Dir_Program, Updater_Program_Name).make_preferred().string();
  Set_Busy(true);
  TFUpdate_Running Running(this);
  TProgram_Start Outcome = TProgram_Start::Not_Started;
  Running.Run([this, &Updater, &Outcome] {
    // Outcome is written on the worker thread and read only after Run has joined it. If no start
    // routine is set, Outcome stays Not_Started and is reported as such.
    if (Start_Program) Outcome = Start_Program(Updater, "", false);
  });
  // Clearing Busy recomputes the updater state before any message appears. A left-running updater
  // therefore already shows its label and disables Update.
  Set_Busy(false);
  if (Outcome == TProgram_Start::Not_Started)
    Show_Message(Txt_Updater_Not_Started, TMsgKind::Error, TMsgButtons::Ok, Updater);
  if (Outcome == TProgram_Start::Left_Running) Show_Message(Text_Updater_Still_Running, TMsgKind::Information);
}

void TFBoot::Btn_CancelClick()
{
  reject();
}

void TFBoot::reject()
{
  // While a probe or the updater runs, closing by Escape, Cancel or the title bar is ignored.
  if (!Busy) QDialog::reject();
}

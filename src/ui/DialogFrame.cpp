/*
 * Builds the three stacked areas of a dialog and returns their controls in TDialog_Frame. The
 * later calls take that struct: Set_Frame_Lang, Add_To_Button_Panel, Add_Frame_Button and
 * Make_OK_Default. They rely on P_Button holding a QHBoxLayout whose stretch divides the buttons
 * at the left from OK and Cancel at the right.
 */
#include "ui/DialogFrame.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "base/ShellState.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"

namespace {

constexpr int Title_Left = 16;
constexpr int Code_Top = 4;
constexpr int Desc_Top = 46;
constexpr int Button_Width = 110;
constexpr int Button_Height = 28;
constexpr int Button_Margin = 6;
const QColor Title_Grey{128, 128, 128};

// P_Button must already have its layout. The button is appended after the stretch, which places OK
// and Cancel at the right.
QPushButton* Make_Button(QWidget* P_Button, const char* Name)
{
  auto* Button = Make<QPushButton>(P_Button, Name);
  Button->setFixedSize(Button_Width, Button_Height);
  // With auto-default off, Return does not press a frame button until Make_OK_Default turns it on.
  Button->setAutoDefault(false);
  P_Button->layout()->addWidget(Button);
  return Button;
}

// P_Title has no layout, so its labels sit at fixed positions and must be resized with adjustSize
// whenever their text changes.
QLabel* Make_Title_Label(QWidget* Parent, const char* Name, int Top)
{
  auto* Label = Make<QLabel>(Parent, Name);
  Label->move(Title_Left, Top);
  return Label;
}

} // namespace

TDialog_Frame Build_Dialog_Frame(QDialog* Dialog)
{
  Apply_Window_Look(Dialog);
  // CustomizeWindowHint drops the default title bar buttons, so only the title, system menu and
  // close button listed here remain.
  Dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);

  TDialog_Frame Frame{};
  Frame.P_Title = new QWidget(Dialog);
  Frame.P_Title->setObjectName("P_Title");
  Frame.P_Title->setFixedHeight(Title_Panel_Height);
  Frame.L_SW_Code = Make_Title_Label(Frame.P_Title, "L_SW_Code", Code_Top);
  Style_Code_Label(Frame.L_SW_Code);
  Frame.L_SW_Code->setText(Q(SW_Code));
  Frame.L_SW_Code->adjustSize();
  Frame.L_SW_Desc = Make_Title_Label(Frame.P_Title, "L_SW_Desc", Desc_Top);
  QFont Bold = Frame.L_SW_Desc->font();
  Bold.setBold(true);
  Frame.L_SW_Desc->setFont(Bold);
  QPalette Grey = Frame.L_SW_Desc->palette();
  Grey.setColor(QPalette::WindowText, Title_Grey);
  Frame.L_SW_Desc->setPalette(Grey);

  Frame.Client = new QWidget(Dialog);
  Frame.Client->setObjectName("Client");

  Frame.P_Button = new QWidget(Dialog);
  Frame.P_Button->setObjectName("P_Button");
  Frame.P_Button->setFixedHeight(Button_Panel_Height);
  auto* Buttons = new QHBoxLayout(Frame.P_Button);
  Buttons->setContentsMargins(Button_Margin, Button_Margin, Button_Margin, Button_Margin);
  // The stretch pushes OK and Cancel to the right; Add_To_Button_Panel inserts further widgets in
  // front of it.
  Buttons->addStretch();
  Frame.Btn_OK = Make_Button(Frame.P_Button, "Btn_OK");
  Frame.Btn_Cancel = Make_Button(Frame.P_Button, "Btn_Cancel");

  auto* Column = new QVBoxLayout(Dialog);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  Column->addWidget(Frame.P_Title);
  // Stretch 1 gives Client all the height that the two fixed-height panels leave.
  Column->addWidget(Frame.Client, 1);
  Column->addWidget(Frame.P_Button);
  return Frame;
}

void Set_Frame_Lang(QDialog* Dialog, const TDialog_Frame& Frame, const TFrame_Texts& Texts)
{
  Dialog->setWindowTitle(Lang_QText(Texts.Caption));
  Frame.L_SW_Desc->setText(Lang_QText(Texts.Desc));
  // The label is resized so that a longer translation is not clipped.
  Frame.L_SW_Desc->adjustSize();
  Frame.Btn_OK->setText(Lang_QText(Texts.OK));
  Frame.Btn_OK->setToolTip(Lang_QText(Texts.Hint_OK));
  Frame.Btn_Cancel->setText(Lang_QText(Texts.Cancel));
  Frame.Btn_Cancel->setToolTip(Lang_QText(Texts.Hint_Cancel));
}

void Add_To_Button_Panel(const TDialog_Frame& Frame, QWidget* Widget)
{
  auto* Buttons = static_cast<QHBoxLayout*>(Frame.P_Button->layout());
  int Stretch = 0;
  while (Stretch < Buttons->count() && !Buttons->itemAt(Stretch)->spacerItem()) ++Stretch;
  Buttons->insertWidget(Stretch, Widget);
}

void Make_OK_Default(const TDialog_Frame& Frame)
{
  Frame.Btn_OK->setAutoDefault(true);
  Frame.Btn_Cancel->setAutoDefault(true);
  // With both buttons auto-default, a focused Cancel takes Return itself; while neither of them
  // has focus, the default OK does.
  Frame.Btn_OK->setDefault(true);
}

QPushButton* Add_Frame_Button(const TDialog_Frame& Frame, const char* Name)
{
  auto* Button = Make<QPushButton>(Frame.P_Button, Name);
  // A minimum width rather than a fixed one lets a longer caption widen the button beyond OK.
  Button->setMinimumWidth(Button_Width);
  Button->setFixedHeight(Button_Height);
  Button->setAutoDefault(false);
  Add_To_Button_Panel(Frame, Button);
  return Button;
}

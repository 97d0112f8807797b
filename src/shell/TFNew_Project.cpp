/*
 * Builds the new-configuration dialog on the shared dialog frame with one labelled name field. On
 * OK it creates the configuration folder under Dir_Projects and opens it. Return in the field and
 * the OK button both lead to Btn_OKClick; a refused name shows an error and keeps the dialog open.
 */
#include "shell/TFNew_Project.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "base/ConfigurationFolders.h"
#include "base/ShellState.h"
#include "base/Workspace.h"
#include "ui/Accessibility.h"
#include "ui/ButtonPress.h"
#include "ui/Controls.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"

namespace {

constexpr int Client_Width = 331;
constexpr int Client_Height = 162;
constexpr int Field_Margin = 16;

// Text table indexes of this dialog.
constexpr TFrame_Texts Frame_Texts{
    .Caption = 100, .Desc = 101, .OK = 103, .Cancel = 104, .Hint_OK = 109, .Hint_Cancel = 110};
constexpr int Txt_Label1 = 102;
constexpr int Txt_Hint_Name = 108;

} // namespace

TFNew_Project::TFNew_Project()
{
  FormCreate();
}

void TFNew_Project::FormCreate()
{
  setObjectName("FNew_Project");
  Frame = Build_Dialog_Frame(this);

  Label1 = Make<QLabel>(Frame.Client, "Label1");
  E_New_Proj = Make<QLineEdit>(Frame.Client, "E_New_Proj");
  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(Field_Margin, 0, Field_Margin, 0);
  Column->addStretch();
  Column->addWidget(Label1);
  Column->addWidget(E_New_Proj);
  Column->addStretch();
  // Return in the field is handled here and goes no further, so OK runs once.
  E_New_Proj->installEventFilter(this);

  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  // OK may answer with a message box: the press returns first.
  On_Click_Later(Btn_OK, this, [this] { Btn_OKClick(); });
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Make_OK_Default(Frame);
  setTabOrder(E_New_Proj, Btn_OK);
  setTabOrder(Btn_OK, Btn_Cancel);

  setFixedSize(Client_Width, Client_Height);
  // Called last, so the texts and accessible names are in place before the first showing; it runs
  // again on every language change.
  Set_Lang();
}

void TFNew_Project::Set_Lang()
{
  Set_Frame_Lang(this, Frame, Frame_Texts);
  Label1->setText(Lang_QText(Txt_Label1));
  E_New_Proj->setToolTip(Lang_QText(Txt_Hint_Name));
  Name_After_Label(Label1, E_New_Proj);
}

void TFNew_Project::FormShow()
{
  // Each showing starts with an empty name, not the one typed last time.
  E_New_Proj->clear();
  E_New_Proj->setFocus();
}

void TFNew_Project::showEvent(QShowEvent* Event)
{
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

bool TFNew_Project::eventFilter(QObject* Watched, QEvent* Event)
{
  if (Watched == E_New_Proj && Event->type() == QEvent::KeyPress) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
      E_New_ProjKeyPress();
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

void TFNew_Project::E_New_ProjKeyPress()
{
  // Runs OK directly rather than deferred, as a button press is.
  Btn_OKClick();
}

void TFNew_Project::Btn_OKClick()
{
  const std::string Name = S(E_New_Proj->text());
  // Create_Configuration returns a text index when it refuses the name, and nothing once the
  // folder is made.
  if (const std::optional<int> Refusal = Create_Configuration(Dir_Projects, Name)) {
    Show_Message(*Refusal, TMsgKind::Error);
    return;
  }
  // Only a created folder is opened; accept then ends the dialog with OK.
  Open_Configuration(Name);
  accept();
}

/*
 * Builds the question asked before compiling anyway: the shared dialog frame gets a caption, a
 * wrapped question and a read-only list with one problem line per item. The frame's own OK and
 * Cancel buttons are renamed and reworded to go on or go back. The answer comes from QDialog's
 * accept or reject, so the caller reads it from exec.
 */
#include "ui/ProblemListDialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include "text/ProjectTexts.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"

namespace {

constexpr int Client_Width = 760;
constexpr int Client_Height = 420;

// Sets the caption first so sizeHint reflects the new text, then fixes the width at the larger of
// the frame's width and the hint: a long translated caption widens the button, and a short one
// never shrinks it.
void Fit_Button(QPushButton* Button, int Text_Index)
{
  Button->setText(Lang_QText(Text_Index));
  Button->setFixedWidth(std::max(Button->width(), Button->sizeHint().width()));
}

} // namespace

TProblem_List_Dialog::TProblem_List_Dialog(int Question_Index, const std::vector<std::string>& Lines, QWidget* Parent)
    : QDialog(Parent)
{
  setObjectName("FProblem_List");
  Frame = Build_Dialog_Frame(this);
  setWindowTitle(Lang_QText(Text_Problems_Caption));
  Frame.L_SW_Desc->setText(Lang_QText(Text_Problems_Caption));
  Frame.L_SW_Desc->adjustSize();

  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(Panel_Margin, Panel_Margin, Panel_Margin, Panel_Margin);
  L_Question = Make<QLabel>(Frame.Client, "L_Question");
  L_Question->setWordWrap(true);
  L_Question->setText(Lang_QText(Question_Index));
  Column->addWidget(L_Question);
  L_Problems = Make<QLabel>(Frame.Client, "L_Problems");
  L_Problems->setText(Lang_QText(Text_Problems_Caption));
  Column->addWidget(L_Problems);
  LB_Problems = Make<QListView>(Frame.Client, "LB_Problems");
  QStringList Items;
  for (const std::string& Line : Lines) Items << Q(Line);
  // The model is parented to the list view, so it is deleted with it.
  LB_Problems->setModel(new QStringListModel(Items, LB_Problems));
  LB_Problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LB_Problems->setWordWrap(true);
  Name_After_Label(L_Problems, LB_Problems);
  Column->addWidget(LB_Problems, 1);

  // The frame's Cancel goes back (reject), as Escape and the close button do; its OK goes on.
  Btn_Back = Frame.Btn_Cancel;
  Btn_Back->setObjectName("Btn_Back");
  Btn_Compile_Anyway = Frame.Btn_OK;
  Btn_Compile_Anyway->setObjectName("Btn_Compile_Anyway");
  Fit_Button(Btn_Back, Text_Problems_Back);
  Fit_Button(Btn_Compile_Anyway, Text_Problems_Compile_Anyway);
  // Both buttons are auto-default, so Return presses whichever one has focus. Back is the default,
  // so Return from the list goes back.
  Btn_Back->setAutoDefault(true);
  Btn_Compile_Anyway->setAutoDefault(true);
  Btn_Back->setDefault(true);
  connect(Btn_Back, &QPushButton::clicked, this, &QDialog::reject);
  connect(Btn_Compile_Anyway, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(LB_Problems, Btn_Back);
  setTabOrder(Btn_Back, Btn_Compile_Anyway);
  resize(Client_Width, Client_Height);
  // Focus starts on the list, ahead of both buttons in the tab order.
  LB_Problems->setFocus();
}

/*
 * Builds the open-configuration dialog on the shared dialog frame: a label and a single-selection
 * list of configuration names. Each showing re-reads the folders under Dir_Projects and preselects
 * the active configuration. It keeps Name_Conf in step with the selection, for the caller to read
 * after OK.
 */
#include "shell/TFOpenConf.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "base/ConfigurationFolders.h"
#include "base/ShellState.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

namespace {

constexpr int Client_Width = 377;
constexpr int Client_Height = 351;
constexpr int List_Margin = 16;

// Text table indexes of this dialog.
constexpr TFrame_Texts Frame_Texts{
    .Caption = 200, .Desc = 201, .OK = 203, .Cancel = 204, .Hint_OK = 206, .Hint_Cancel = 207};
constexpr int Txt_Label1 = 202;
constexpr int Txt_Hint_List = 205;

} // namespace

TFOpenConf::TFOpenConf()
{
  FormCreate();
}

void TFOpenConf::FormCreate()
{
  setObjectName("FOpenConf");
  Frame = Build_Dialog_Frame(this);

  Label1 = Make<QLabel>(Frame.Client, "Label1");
  ListBox1 = Make<QListWidget>(Frame.Client, "ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(List_Margin, 0, List_Margin, 0);
  Column->addWidget(Label1);
  Column->addWidget(ListBox1, 1);
  // A choice made with the keyboard counts as well as a click.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TFOpenConf::ListBox1Click);

  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Make_OK_Default(Frame);
  setTabOrder(ListBox1, Btn_OK);
  setTabOrder(Btn_OK, Btn_Cancel);

  setFixedSize(Client_Width, Client_Height);
  Set_Lang();
}

void TFOpenConf::Set_Lang()
{
  Set_Frame_Lang(this, Frame, Frame_Texts);
  Label1->setText(Lang_QText(Txt_Label1));
  ListBox1->setToolTip(Lang_QText(Txt_Hint_List));
  Name_After_Label(Label1, ListBox1);
}

void TFOpenConf::FormShow()
{
  SL = Load_Existing_Configuration(Dir_Projects);
  ListBox1->clear();
  for (const std::string& Name : SL) ListBox1->addItem(Q(Name));

  // Search_Open_Conf gives a negative index when the active configuration is not in the list. The
  // first entry is then taken, and with an empty list no row is selected.
  int Selected = Search_Open_Conf(SL, Active_Configuration_Name(Dir_Projects, Dir_Project));
  if (Selected < 0 && !SL.empty()) Selected = 0;
  ListBox1->setCurrentRow(Selected);
  // Set here as well because an empty list selects nothing, and ListBox1Click would then leave the
  // name from an earlier showing.
  Name_Conf = Selected < 0 ? QString() : ListBox1->item(Selected)->text();
  ListBox1->setFocus();
}

void TFOpenConf::showEvent(QShowEvent* Event)
{
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

void TFOpenConf::ListBox1Click()
{
  const QList<QListWidgetItem*> Selected = ListBox1->selectedItems();
  // With single selection, the first selected item is the only one; a selection that has become
  // empty keeps the last name.
  if (!Selected.isEmpty()) Name_Conf = Selected.first()->text();
}

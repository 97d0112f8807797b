#include "shell/TFOpenConf.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "shell/ConfigurationFolders.h"
#include "shell/ShellState.h"
#include "text/LangTexts.h"

namespace {

constexpr int Client_Width = 377;
constexpr int Client_Height = 351;
constexpr int List_Margin = 16;

// Text table indexes of this dialog.
constexpr int Txt_Caption = 200;
constexpr int Txt_Desc = 201;
constexpr int Txt_Label1 = 202;
constexpr int Txt_OK = 203;
constexpr int Txt_Cancel = 204;
constexpr int Txt_Hint_List = 205;
constexpr int Txt_Hint_OK = 206;
constexpr int Txt_Hint_Cancel = 207;

QString Q(int Index)
{
  return QString::fromStdString(Lang_Text(Index));
}

} // namespace

TFOpenConf::TFOpenConf()
{
  FormCreate();
}

void TFOpenConf::FormCreate()
{
  setObjectName("FOpenConf");
  Frame = Build_Dialog_Frame(this);

  Label1 = new QLabel(Frame.Client);
  Label1->setObjectName("Label1");
  ListBox1 = new QListWidget(Frame.Client);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(List_Margin, 0, List_Margin, 0);
  Column->addWidget(Label1);
  Column->addWidget(ListBox1, 1);
  // A choice made with the keyboard counts as well as a click.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TFOpenConf::ListBox1Click);

  Btn_OK = Add_Frame_Button(Frame, "Btn_OK");
  Btn_Cancel = Add_Frame_Button(Frame, "Btn_Cancel");
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  setFixedSize(Client_Width, Client_Height);
  Set_Lang();
}

void TFOpenConf::Set_Lang()
{
  setWindowTitle(Q(Txt_Caption));
  Frame.L_SW_Desc->setText(Q(Txt_Desc));
  Frame.L_SW_Desc->adjustSize();
  Label1->setText(Q(Txt_Label1));
  ListBox1->setToolTip(Q(Txt_Hint_List));
  Btn_OK->setText(Q(Txt_OK));
  Btn_OK->setToolTip(Q(Txt_Hint_OK));
  Btn_Cancel->setText(Q(Txt_Cancel));
  Btn_Cancel->setToolTip(Q(Txt_Hint_Cancel));
}

void TFOpenConf::FormShow()
{
  SL = Load_Existing_Configuration(Dir_Projects);
  ListBox1->clear();
  for (const std::string& Name : SL) ListBox1->addItem(QString::fromStdString(Name));

  int Selected = Search_Open_Conf(SL, Active_Configuration_Name(Dir_Projects, Dir_Project));
  if (Selected < 0 && !SL.empty()) Selected = 0;
  ListBox1->setCurrentRow(Selected);
  Name_Conf = Selected < 0 ? QString() : ListBox1->item(Selected)->text();
}

void TFOpenConf::showEvent(QShowEvent* Event)
{
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

void TFOpenConf::ListBox1Click()
{
  const QList<QListWidgetItem*> Selected = ListBox1->selectedItems();
  if (!Selected.isEmpty()) Name_Conf = Selected.first()->text();
}

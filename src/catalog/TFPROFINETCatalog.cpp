/*
 * The catalog dialog: a title panel, a search field above a tree of the catalog, and a button row
 * with OK, Cancel, add device and a refused-files count. Each show the program asks for clears the
 * selection, rebuilds FTree from PN_Catalog and mirrors it into TW_Catalog, where every item holds
 * the address of its node. Search and selection map items back to nodes through that address, so
 * the items must be cleared whenever FTree is rebuilt. A selected device leaf sets Selected_GSDML,
 * Selected_Device and Selected_CategoryRef, and adding a device files it into the catalog and
 * redraws the tree.
 */
#include "catalog/TFPROFINETCatalog.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>

#include "catalog/AddDevice.h"
#include "catalog/CatalogSearch.h"
#include "catalog/CatalogTexts.h"
#include "catalog/TFCatalogRefused.h"
#include "shell/MessageSeam.h"
#include "shell/ShellState.h"
#include "shell/WindowLook.h"
#include "text/LangTexts.h"

namespace {

constexpr int Client_Width = 800;
constexpr int Client_Height = 500;
constexpr int Title_Panel_Height = 69;
constexpr int Button_Panel_Height = 40;
constexpr int Panel_Margin = 6;
constexpr int Tree_Indent = 19;
constexpr int Button_Width = 110;
// Qt::UserRole is the first role left free for application data; items keep their node's address
// under it.
constexpr int Node_Role = Qt::UserRole;

const char* const GSDML_Filter = "GSDML File (*.xml);;All File (*.*)";

QString Q(const std::string& Text)
{
  return QString::fromStdString(Text);
}

QString Text(int Index)
{
  return Q(Lang_Text(Index));
}

// Reads back the address that Add_Items stored; a null item gives null.
const TCatalogTreeNode* Node_Of(const QTreeWidgetItem* Item)
{
  return Item ? reinterpret_cast<const TCatalogTreeNode*>(Item->data(0, Node_Role).value<quintptr>()) : nullptr;
}

// Parent must already have a layout, which Create_Controls sets before each call. Auto-default is
// off so that a focused button does not become the one Enter presses.
QPushButton* Make_Button(QWidget* Parent, const char* Name)
{
  auto* Button = new QPushButton(Parent);
  Button->setObjectName(Name);
  Button->setMinimumWidth(Button_Width);
  Button->setAutoDefault(false);
  Parent->layout()->addWidget(Button);
  return Button;
}

// Shows Item when its node is in Shown, and likewise below it.
void Apply_Search(QTreeWidgetItem* Item, const std::unordered_set<const TCatalogTreeNode*>& Shown)
{
  // A hidden item hides its whole subtree in the view, so a matching leaf appears only when its
  // ancestors are in Shown too.
  Item->setHidden(!Shown.contains(Node_Of(Item)));
  for (int I = 0; I < Item->childCount(); ++I) Apply_Search(Item->child(I), Shown);
}

} // namespace

TFPROFINETCatalog::TFPROFINETCatalog()
{
  FormCreate();
}

void TFPROFINETCatalog::FormCreate()
{
  // The controls are made first because the steps after it use them.
  Create_Controls();
  L_SW_Code->setText(Q(SW_Code));
  resize(Client_Width, Client_Height);
  Set_Lang();
}

void TFPROFINETCatalog::Create_Controls()
{
  setObjectName("FPROFINETCatalog");
  Apply_Window_Look(this);
  // Returns the chosen file, or an empty string when the user cancels.
  OD_GSDML = [this] { return QFileDialog::getOpenFileName(this, {}, {}, GSDML_Filter); };
  // Indexed by ImageIndex: Image_Group (0) gets the folder icon and Image_Device (1) the computer
  // icon, so this order must follow those constants.
  IL_Catalog = {style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_ComputerIcon)};

  P_Title = new QWidget(this);
  P_Title->setObjectName("P_Title");
  P_Title->setFixedHeight(Title_Panel_Height);
  auto* Title = new QVBoxLayout(P_Title);
  L_SW_Code = new QLabel(P_Title);
  L_SW_Code->setObjectName("L_SW_Code");
  Style_Code_Label(L_SW_Code);
  L_SW_Desc = new QLabel(P_Title);
  L_SW_Desc->setObjectName("L_SW_Desc");
  QFont Bold = L_SW_Desc->font();
  Bold.setBold(true);
  L_SW_Desc->setFont(Bold);
  Title->addWidget(L_SW_Code);
  Title->addWidget(L_SW_Desc);

  PCatalog = new QWidget(this);
  PCatalog->setObjectName("PCatalog");
  auto* Catalog_Column = new QVBoxLayout(PCatalog);
  Catalog_Column->setContentsMargins(Panel_Margin, 0, Panel_Margin, 0);
  E_Search = new QLineEdit(PCatalog);
  E_Search->setObjectName("E_Search");
  E_Search->setClearButtonEnabled(true);
  connect(E_Search, &QLineEdit::textChanged, this, &TFPROFINETCatalog::E_SearchChange);
  TW_Catalog = new QTreeWidget(PCatalog);
  TW_Catalog->setObjectName("TW_Catalog");
  TW_Catalog->setHeaderHidden(true);
  TW_Catalog->setRootIsDecorated(false);
  TW_Catalog->setIndentation(Tree_Indent);
  TW_Catalog->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Selection change rather than click, so moving with the keyboard updates the selection too.
  connect(TW_Catalog, &QTreeWidget::itemSelectionChanged, this, &TFPROFINETCatalog::TW_CatalogClick);
  // A double click on a device leaf picks it, as OK would.
  connect(TW_Catalog, &QTreeWidget::itemDoubleClicked, this, [this] {
    // Only a device leaf sets Selected_GSDML, so a double click on a group node accepts nothing.
    if (Selected_GSDML) accept();
  });
  Catalog_Column->addWidget(E_Search);
  Catalog_Column->addWidget(TW_Catalog, 1);

  P_Button = new QWidget(this);
  P_Button->setObjectName("P_Button");
  P_Button->setFixedHeight(Button_Panel_Height);
  auto* Buttons = new QHBoxLayout(P_Button);
  Buttons->setContentsMargins(Panel_Margin, Panel_Margin, Panel_Margin, Panel_Margin);
  Btn_OK = Make_Button(P_Button, "Btn_OK");
  Btn_Cancel = Make_Button(P_Button, "Btn_Cancel");
  Btn_AddDevice = Make_Button(P_Button, "Btn_AddDevice");
  Buttons->addStretch();
  L_Refused = new QLabel(P_Button);
  L_Refused->setObjectName("L_Refused");
  Buttons->addWidget(L_Refused);
  Btn_Refused = Make_Button(P_Button, "Btn_Refused");
  // OK accepts whether or not a leaf is selected; without one Selected_GSDML stays null.
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Btn_AddDevice, &QPushButton::clicked, this, &TFPROFINETCatalog::Btn_AddDeviceClick);
  connect(Btn_Refused, &QPushButton::clicked, this, &TFPROFINETCatalog::Btn_RefusedClick);

  auto* Column = new QVBoxLayout(this);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->addWidget(P_Title);
  Column->addWidget(PCatalog, 1);
  Column->addWidget(P_Button);
}

void TFPROFINETCatalog::Set_Lang()
{
  setWindowTitle(Text(Text_Catalog_Caption));
  L_SW_Desc->setText(Text(Text_Catalog_Desc));
  Btn_OK->setText(Text(Text_Catalog_OK));
  Btn_OK->setToolTip(Text(Text_Catalog_OK_Hint));
  Btn_Cancel->setText(Text(Text_Catalog_Cancel));
  Btn_Cancel->setToolTip(Text(Text_Catalog_Cancel_Hint));
  Btn_AddDevice->setText(Text(Text_Catalog_Add_Device));
  Btn_AddDevice->setToolTip(Text(Text_Catalog_Add_Device_Hint));
  Btn_Refused->setText(Text(Text_Catalog_Refused_Button));
  Btn_Refused->setToolTip(Text(Text_Catalog_Refused_Hint));
  E_Search->setPlaceholderText(Text(Text_Catalog_Search_Hint));
  E_Search->setToolTip(Text(Text_Catalog_Search_Hint));
  // Called last, after the texts are set, so the count label uses the current language.
  Show_Refused_Count();
}

void TFPROFINETCatalog::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  // Spontaneous shows come from the window system, such as restoring a minimized window; only a
  // show the program asks for resets and rebuilds.
  if (!Event->spontaneous()) FormShow();
}

void TFPROFINETCatalog::FormShow()
{
  // Each opening starts with nothing selected, so a pick from an earlier opening cannot be
  // accepted.
  Selected_GSDML = nullptr;
  Selected_Device.clear();
  Show_Catalog();
}

void TFPROFINETCatalog::Show_Catalog()
{
  // The items go first, so no item keeps the address of a node that the rebuild frees.
  TW_Catalog->clear();
  Build_Catalog_Tree(*PN_Catalog, FTree);
  for (const auto& Item : FTree.Items()) {
    auto* Top = new QTreeWidgetItem(TW_Catalog);
    Add_Items(*Item, Top);
  }
  // Applies the current search text to the new items and expands them.
  E_SearchChange();
  Show_Refused_Count();
}

void TFPROFINETCatalog::Add_Items(const TCatalogTreeNode& Node, QTreeWidgetItem* Item)
{
  Item->setText(0, Q(Node.Text));
  // ImageIndex must be 0 or 1, the two icons IL_Catalog holds.
  Item->setIcon(0, IL_Catalog[static_cast<size_t>(Node.ImageIndex)]);
  // The address stays valid until the next Build_Catalog_Tree.
  Item->setData(0, Node_Role, QVariant::fromValue(reinterpret_cast<quintptr>(&Node)));
  for (const auto& Child : Node.Children) Add_Items(*Child, new QTreeWidgetItem(Item));
}

void TFPROFINETCatalog::E_SearchChange()
{
  const auto Shown = Shown_For_Search(FTree, E_Search->text().toStdString());
  for (int I = 0; I < TW_Catalog->topLevelItemCount(); ++I) Apply_Search(TW_Catalog->topLevelItem(I), Shown);
  // Every branch is opened after each search so that matches are visible at once; hidden items
  // stay hidden.
  TW_Catalog->expandAll();
}

void TFPROFINETCatalog::TW_CatalogClick()
{
  // Cleared first, so an empty selection or a group node leaves nothing selected.
  Selected_GSDML = nullptr;
  Selected_Device.clear();
  Selected_CategoryRef.clear();
  const QList<QTreeWidgetItem*> Items = TW_Catalog->selectedItems();
  if (Items.isEmpty()) return;
  // Only the first selected item counts; Select_Catalog_Leaf gives none for a group node.
  if (const auto Selection = Select_Catalog_Leaf(*PN_Catalog, Node_Of(Items.first()))) {
    Selected_GSDML = Selection->GSDML;
    Selected_Device = Selection->ModuleName;
    Selected_CategoryRef = Selection->CategoryRef;
  }
}

void TFPROFINETCatalog::Btn_AddDeviceClick()
{
  const QString Chosen = OD_GSDML();
  if (Chosen.isEmpty()) return;
  // The path is built from UTF-16, so non-ASCII letters in the file name survive. The Yes/No
  // overwrite question is asked only when Add_Device_To_Catalog calls the callback.
  const TAddDeviceOutcome Outcome =
      Add_Device_To_Catalog(*PN_Catalog, std::filesystem::path(Chosen.toStdU16String()), Dir_Catalog,
                            [] { return Show_Message(Text_Catalog_Overwrite, TMsgKind::Error, TMsgButtons::Yes_No); });
  // Not_Overwritten leaves the tree as it is. Refused updates the count and shows the reason
  // without a redraw. Kept_Earlier informs and then redraws, as Added does.
  switch (Outcome.Result) {
  case TAddDeviceResult::Not_Overwritten: return;
  case TAddDeviceResult::Refused:
    Show_Refused_Count();
    Show_Message(Text_Catalog_Cannot_Add, TMsgKind::Error, TMsgButtons::Ok, Outcome.Reason);
    return;
  case TAddDeviceResult::Kept_Earlier: Show_Message(Text_Catalog_Kept_Earlier, TMsgKind::Information); break;
  case TAddDeviceResult::Added: break;
  }
  Show_Catalog();
}

void TFPROFINETCatalog::Btn_RefusedClick()
{
  TFCatalogRefused Refused(PN_Catalog->Refused_List, this);
  Refused.exec();
}

void TFPROFINETCatalog::Show_Refused_Count()
{
  // With no catalog the count is 0, and the label and the button both hide.
  const size_t Count = PN_Catalog ? PN_Catalog->Refused_List.size() : 0;
  // The language prefix followed by the number, as in the prefix then "3".
  L_Refused->setText(Text(Text_Catalog_Refused_Count) + QString::number(Count));
  L_Refused->setVisible(Count > 0);
  Btn_Refused->setVisible(Count > 0);
}

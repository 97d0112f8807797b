/*
 * A modal picker for one device access point out of the catalog that PN_Catalog points to. The
 * widgets are built once in the constructor. Each programmatic show clears the choice and the
 * search, then rebuilds the tree. Show_Catalog turns FTree into QTreeWidgetItems that each carry a
 * pointer back to their FTree node. Search filtering and selection both map items back through
 * that pointer. A device leaf fills the Selected_* fields, which the caller reads once the dialog
 * is accepted. "Add Device" puts a GSDML file into Dir_Catalog and rebuilds the tree, and the
 * refused files are counted and listed beside it.
 */
#include "catalog/gui/TFPROFINETCatalog.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>

#include "base/ShellState.h"
#include "catalog/AddDevice.h"
#include "catalog/CatalogSearch.h"
#include "catalog/CatalogTexts.h"
#include "catalog/gui/TFCatalogRefused.h"
#include "ui/ButtonPress.h"
#include "ui/Controls.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"

namespace {

constexpr int Client_Width = 800;
constexpr int Client_Height = 500;
constexpr int Tree_Indent = 19;
// The item data role, read and written on column 0 only, that holds a TCatalogTreeNode address as
// a quintptr.
constexpr int Node_Role = Qt::UserRole;

const char* const GSDML_Filter = "GSDML File (*.xml);;All File (*.*)";

// Reads back the address that Add_Items stored, and gives null for a null item. The node lives in
// FTree, so the result is only valid until the next Show_Catalog.
const TCatalogTreeNode* Node_Of(const QTreeWidgetItem* Item)
{
  return Item ? reinterpret_cast<const TCatalogTreeNode*>(Item->data(0, Node_Role).value<quintptr>()) : nullptr;
}

// Shows Item when its node is in Shown, and likewise below it.
void Apply_Search(QTreeWidgetItem* Item, const std::unordered_set<const TCatalogTreeNode*>& Shown)
{
  // Qt hides a hidden item's whole subtree, so a node in Shown is visible only when its ancestors
  // are in Shown as well.
  Item->setHidden(!Shown.contains(Node_Of(Item)));
  for (int I = 0; I < Item->childCount(); ++I) Apply_Search(Item->child(I), Shown);
}

} // namespace

TFPROFINETCatalog::TFPROFINETCatalog()
{
  FormCreate();
}

// Controls must exist before Set_Lang gives them their texts. Set_Lang also runs
// Show_Refused_Count, which copes with PN_Catalog still being null.
void TFPROFINETCatalog::FormCreate()
{
  Create_Controls();
  L_SW_Code->setText(Q(SW_Code));
  resize(Client_Width, Client_Height);
  Set_Lang();
}

void TFPROFINETCatalog::Create_Controls()
{
  setObjectName("FPROFINETCatalog");
  Frame = Build_Dialog_Frame(this);
  P_Title = Frame.P_Title;
  L_SW_Code = Frame.L_SW_Code;
  L_SW_Desc = Frame.L_SW_Desc;
  P_Button = Frame.P_Button;
  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  OD_GSDML = [this] { return QFileDialog::getOpenFileName(this, {}, {}, GSDML_Filter); };
  // Add_Items indexes this array with Node.ImageIndex, so every node's ImageIndex must be 0 or 1.
  IL_Catalog = {style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_ComputerIcon)};

  PCatalog = Make<QWidget>(Frame.Client, "PCatalog");
  auto* Client_Column = new QVBoxLayout(Frame.Client);
  Client_Column->setContentsMargins(0, 0, 0, 0);
  Client_Column->addWidget(PCatalog);
  auto* Catalog_Column = new QVBoxLayout(PCatalog);
  Catalog_Column->setContentsMargins(Panel_Margin, 0, Panel_Margin, 0);
  E_Search = Make<QLineEdit>(PCatalog, "E_Search");
  E_Search->setClearButtonEnabled(true);
  // textChanged also fires on the clear() in FormShow, so each opening starts with the filter
  // reapplied.
  connect(E_Search, &QLineEdit::textChanged, this, &TFPROFINETCatalog::E_SearchChange);
  TW_Catalog = Make<QTreeWidget>(PCatalog, "TW_Catalog");
  TW_Catalog->setHeaderHidden(true);
  TW_Catalog->setRootIsDecorated(false);
  TW_Catalog->setIndentation(Tree_Indent);
  TW_Catalog->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Selection changes from the keyboard as well as the mouse keep the Selected_* fields current.
  connect(TW_Catalog, &QTreeWidget::itemSelectionChanged, this, &TFPROFINETCatalog::TW_CatalogClick);
  // Activating a device leaf (a double click, or Return from the keyboard) picks it, as OK would.
  connect(TW_Catalog, &QTreeWidget::itemActivated, this, [this] {
    // Activating a group row leaves Selected_GSDML null, so the dialog stays open.
    if (Selected_GSDML) accept();
  });
  Catalog_Column->addWidget(E_Search);
  // Stretch 1 gives the tree all the spare height; the search field keeps its own height.
  Catalog_Column->addWidget(TW_Catalog, 1);

  Btn_AddDevice = Add_Frame_Button(Frame, "Btn_AddDevice");
  L_Refused = Make<QLabel>(P_Button, "L_Refused");
  Add_To_Button_Panel(Frame, L_Refused);
  Btn_Refused = Add_Frame_Button(Frame, "Btn_Refused");
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  On_Click_Later(Btn_AddDevice, this, [this] { Btn_AddDeviceClick(); });
  On_Click_Later(Btn_Refused, this, [this] { Btn_RefusedClick(); });
  // Tab enters and leaves the tree; the arrow keys move inside it.
  TW_Catalog->setTabKeyNavigation(false);
  QWidget* const Chain[] = {E_Search, TW_Catalog, Btn_AddDevice, Btn_Refused, Btn_OK, Btn_Cancel};
  // Links each widget to the next: six widgets make five setTabOrder calls, from E_Search to
  // Btn_Cancel.
  for (size_t K = 0; K + 1 < std::size(Chain); ++K) setTabOrder(Chain[K], Chain[K + 1]);
}

void TFPROFINETCatalog::Set_Lang()
{
  Set_Frame_Lang(this, Frame,
                 {Text_Catalog_Caption, Text_Catalog_Desc, Text_Catalog_OK, Text_Catalog_Cancel, Text_Catalog_OK_Hint,
                  Text_Catalog_Cancel_Hint});
  Btn_AddDevice->setText(Lang_QText(Text_Catalog_Add_Device));
  Btn_AddDevice->setToolTip(Lang_QText(Text_Catalog_Add_Device_Hint));
  Btn_Refused->setText(Lang_QText(Text_Catalog_Refused_Button));
  Btn_Refused->setToolTip(Lang_QText(Text_Catalog_Refused_Hint));
  E_Search->setPlaceholderText(Lang_QText(Text_Catalog_Search_Hint));
  E_Search->setToolTip(Lang_QText(Text_Catalog_Search_Hint));
  // Neither has a label: screen readers announce the search field by its hint and the tree
  // by the window's caption.
  E_Search->setAccessibleName(Lang_QText(Text_Catalog_Search_Hint));
  TW_Catalog->setAccessibleName(Lang_QText(Text_Catalog_Caption));
  // The refused label's text begins with a language text, so it is rebuilt whenever the language
  // changes.
  Show_Refused_Count();
}

void TFPROFINETCatalog::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored. Those keep the current search and selection, and only a programmatic show resets
  // them.
  if (!Event->spontaneous()) FormShow();
}

void TFPROFINETCatalog::FormShow()
{
  // A choice left over from an earlier opening must not be returned if this opening ends without a
  // new selection.
  Selected_GSDML = nullptr;
  Selected_Device.clear();
  // Every opening is a new search: typing goes to the search field at once.
  E_Search->clear();
  Show_Catalog();
  E_Search->setFocus(Qt::OtherFocusReason);
}

void TFPROFINETCatalog::Show_Catalog()
{
  // Items hold pointers into FTree, so they are removed before Build_Catalog_Tree replaces its
  // nodes.
  TW_Catalog->clear();
  Build_Catalog_Tree(*PN_Catalog, FTree);
  for (const auto& Item : FTree.Items()) {
    auto* Top = new QTreeWidgetItem(TW_Catalog);
    Add_Items(*Item, Top);
  }
  // Reapplies whatever is in the search field to the new items, so a filter typed before "Add
  // Device" still holds afterwards.
  E_SearchChange();
  Show_Refused_Count();
}

void TFPROFINETCatalog::Add_Items(const TCatalogTreeNode& Node, QTreeWidgetItem* Item)
{
  Item->setText(0, Q(Node.Text));
  Item->setIcon(0, IL_Catalog[static_cast<size_t>(Node.ImageIndex)]);
  Item->setData(0, Node_Role, QVariant::fromValue(reinterpret_cast<quintptr>(&Node)));
  // Depth first: each child item is created under its parent item before its own children are
  // added.
  for (const auto& Child : Node.Children) Add_Items(*Child, new QTreeWidgetItem(Item));
}

void TFPROFINETCatalog::E_SearchChange()
{
  const auto Shown = Shown_For_Search(FTree, S(E_Search->text()));
  for (int I = 0; I < TW_Catalog->topLevelItemCount(); ++I) Apply_Search(TW_Catalog->topLevelItem(I), Shown);
  // Expands every level so that a match deep in the tree is visible without opening its parents.
  TW_Catalog->expandAll();
}

void TFPROFINETCatalog::TW_CatalogClick()
{
  // Reset first, so that an empty selection, or a node for which Select_Catalog_Leaf yields
  // nothing, leaves Selected_GSDML null.
  Selected_GSDML = nullptr;
  Selected_Device.clear();
  Selected_CategoryRef.clear();
  const QList<QTreeWidgetItem*> Items = TW_Catalog->selectedItems();
  if (Items.isEmpty()) return;
  // Only the first selected item counts.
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
  const TAddDeviceOutcome Outcome =
      Add_Device_To_Catalog(*PN_Catalog, std::filesystem::path(Chosen.toStdU16String()), Dir_Catalog,
                            [] { return Show_Message(Text_Catalog_Overwrite, TMsgKind::Error, TMsgButtons::Yes_No); });
  // Not_Overwritten and Refused return without a rebuild. Kept_Earlier and Added reach
  // Show_Catalog, which drops the selection and reapplies the search.
  switch (Outcome.Result) {
  case TAddDeviceResult::Not_Overwritten: return;
  case TAddDeviceResult::Refused:
    // The count label is updated before the modal message box opens.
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
  // A local modal dialog that gets the refused list by const reference and is destroyed when exec
  // returns.
  TFCatalogRefused Refused(PN_Catalog->Refused_List, this);
  Refused.exec();
}

void TFPROFINETCatalog::Show_Refused_Count()
{
  // PN_Catalog can be null here, as during FormCreate. A count of zero hides both the label and
  // the button.
  const size_t Count = PN_Catalog ? PN_Catalog->Refused_List.size() : 0;
  L_Refused->setText(Lang_QText(Text_Catalog_Refused_Count) + QString::number(Count));
  L_Refused->setVisible(Count > 0);
  Btn_Refused->setVisible(Count > 0);
}

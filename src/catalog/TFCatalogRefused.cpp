/*
 * Builds a modal dialog that lists the catalog's refused files in a two-column table: the file
 * name, with its path as a tooltip, and the reason. The constructor fills the table once from the
 * vector it is given, so later changes to that list do not reach an open dialog. Only OK is shown,
 * and it accepts the dialog.
 */
#include "catalog/TFCatalogRefused.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "catalog/CatalogTexts.h"
#include "ui/DialogFrame.h"
#include "ui/QtText.h"

namespace {

constexpr int Dialog_Width = 700;
constexpr int Dialog_Height = 300;
// Column_Count comes after the last column, so it always equals the number of columns.
enum { Column_File, Column_Reason, Column_Count };

} // namespace

TFCatalogRefused::TFCatalogRefused(const std::vector<TCat_Refused>& Refused, QWidget* Parent) : QDialog(Parent)
{
  setObjectName("FCatalogRefused");
  const TDialog_Frame Frame = Build_Dialog_Frame(this);
  // The list only informs: OK closes it, and there is nothing to cancel.
  Set_Frame_Lang(this, Frame,
                 {Text_Catalog_Refused_Caption, Text_Catalog_Refused_Caption, Text_Catalog_OK, Text_Catalog_Cancel,
                  Text_Catalog_OK_Hint, Text_Catalog_Cancel_Hint});
  Frame.Btn_Cancel->hide();
  resize(Dialog_Width, Dialog_Height);

  // The row count is fixed here from Refused, so the loop only fills rows with setItem; an empty
  // list gives an empty table.
  ASG_Refused = new QTableWidget(static_cast<int>(Refused.size()), Column_Count, Frame.Client);
  ASG_Refused->setObjectName("ASG_Refused");
  ASG_Refused->setHorizontalHeaderLabels(
      {Lang_QText(Text_Catalog_Refused_File), Lang_QText(Text_Catalog_Refused_Reason)});
  ASG_Refused->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ASG_Refused->verticalHeader()->hide();
  ASG_Refused->horizontalHeader()->setStretchLastSection(true);
  for (size_t Row = 0; Row < Refused.size(); ++Row) {
    // The name as the catalog folder lists it; where the file lies is one hover away.
    auto* File_Item = new QTableWidgetItem(Q(Refused[Row].File_Name));
    File_Item->setToolTip(Q(Refused[Row].Path));
    ASG_Refused->setItem(static_cast<int>(Row), Column_File, File_Item);
    ASG_Refused->setItem(static_cast<int>(Row), Column_Reason, new QTableWidgetItem(Q(Refused[Row].Reason)));
  }
  // Sized after the items are set, so the file column fits its longest name while the stretched
  // last section gives the reason column the rest.
  ASG_Refused->resizeColumnToContents(Column_File);

  ASG_Refused->setAccessibleName(Lang_QText(Text_Catalog_Refused_Caption));
  connect(Frame.Btn_OK, &QPushButton::clicked, this, &QDialog::accept);

  auto* Column = new QVBoxLayout(Frame.Client);
  Column->addWidget(ASG_Refused);
}

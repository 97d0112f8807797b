/*
 * Shows the catalog's refused files in a modal dialog whose read-only table view is backed by
 * TRefused_Files_Model, which holds its own copy of the list. The model answers the view with one
 * row per refused file: the file name and the reason as display text, the path as a tooltip on the
 * name column, and header captions from the language texts. Only OK is visible; it is the default
 * button and accepts the dialog.
 */
#include "catalog/gui/TFCatalogRefused.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "catalog/CatalogTexts.h"
#include "ui/Controls.h"
#include "ui/DialogFrame.h"
#include "ui/QtText.h"

namespace {

constexpr int Dialog_Width = 700;
constexpr int Dialog_Height = 300;
enum { Column_File, Column_Reason, Column_Count };

// Read-only rows of the refused files: the name as the catalog folder lists it, with where
// the file lies one hover away, and the reader's reason.
class TRefused_Files_Model : public QAbstractTableModel {
public:
  TRefused_Files_Model(const std::vector<TCat_Refused>& Refused, QObject* Parent)
      : QAbstractTableModel(Parent), Refused(Refused)
  {
  }

  // A flat table: only the invisible root has rows, so any valid parent gets 0, and columnCount
  // does the same.
  int rowCount(const QModelIndex& Parent = {}) const override
  {
    return Parent.isValid() ? 0 : static_cast<int>(Refused.size());
  }

  int columnCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : Column_Count; }

  QVariant data(const QModelIndex& Index, int Role) const override
  {
    // Checked against rowCount before indexing, so an index outside the copy yields an empty
    // QVariant.
    if (!Index.isValid() || Index.row() >= rowCount()) return {};
    const TCat_Refused& File = Refused[static_cast<size_t>(Index.row())];
    // Any column other than the file column shows the reason.
    if (Role == Qt::DisplayRole) return Q(Index.column() == Column_File ? File.File_Name : File.Reason);
    if (Role == Qt::ToolTipRole && Index.column() == Column_File) return Q(File.Path);
    return {};
  }

  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
  {
    // Vertical headers and roles other than display fall to the base class.
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
      return QAbstractTableModel::headerData(Section, Orientation, Role);
    return Lang_QText(Section == Column_File ? Text_Catalog_Refused_File : Text_Catalog_Refused_Reason);
  }

private:
  // A copy: the catalog may load again while the list is open.
  const std::vector<TCat_Refused> Refused;
};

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
  Make_OK_Default(Frame);
  resize(Dialog_Width, Dialog_Height);

  ASG_Refused = Make_Table_View(Frame.Client, "ASG_Refused", TTable_Cells::Read_Only);
  // The model is parented to the view, so it is destroyed with it.
  ASG_Refused->setModel(new TRefused_Files_Model(Refused, ASG_Refused));
  ASG_Refused->horizontalHeader()->setStretchLastSection(true);
  // Called after setModel, so the model's file names are what gets measured.
  ASG_Refused->resizeColumnToContents(Column_File);

  ASG_Refused->setAccessibleName(Lang_QText(Text_Catalog_Refused_Caption));
  connect(Frame.Btn_OK, &QPushButton::clicked, this, &QDialog::accept);

  auto* Column = new QVBoxLayout(Frame.Client);
  Column->addWidget(ASG_Refused);
}

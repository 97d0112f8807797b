#include "catalog/TFCatalogRefused.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "catalog/CatalogTexts.h"
#include "shell/WindowLook.h"
#include "text/LangTexts.h"

namespace {

constexpr int Dialog_Width = 700;
constexpr int Dialog_Height = 300;
enum { Column_File, Column_Reason, Column_Count };

QString Text(int Index)
{
  return QString::fromStdString(Lang_Text(Index));
}

} // namespace

TFCatalogRefused::TFCatalogRefused(const std::vector<TCat_Refused>& Refused, QWidget* Parent) : QDialog(Parent)
{
  setObjectName("FCatalogRefused");
  Apply_Window_Look(this);
  setWindowTitle(Text(Text_Catalog_Refused_Caption));
  resize(Dialog_Width, Dialog_Height);

  ASG_Refused = new QTableWidget(static_cast<int>(Refused.size()), Column_Count, this);
  ASG_Refused->setObjectName("ASG_Refused");
  ASG_Refused->setHorizontalHeaderLabels({Text(Text_Catalog_Refused_File), Text(Text_Catalog_Refused_Reason)});
  ASG_Refused->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ASG_Refused->verticalHeader()->hide();
  ASG_Refused->horizontalHeader()->setStretchLastSection(true);
  for (size_t Row = 0; Row < Refused.size(); ++Row) {
    ASG_Refused->setItem(static_cast<int>(Row), Column_File,
                         new QTableWidgetItem(QString::fromStdString(Refused[Row].File_Name)));
    ASG_Refused->setItem(static_cast<int>(Row), Column_Reason,
                         new QTableWidgetItem(QString::fromStdString(Refused[Row].Reason)));
  }
  ASG_Refused->resizeColumnToContents(Column_File);

  auto* Btn_OK = new QPushButton(Text(Text_Catalog_OK), this);
  Btn_OK->setObjectName("Btn_OK");
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);

  auto* Column = new QVBoxLayout(this);
  Column->addWidget(ASG_Refused, 1);
  Column->addWidget(Btn_OK, 0, Qt::AlignRight);
}

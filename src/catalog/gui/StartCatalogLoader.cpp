#include "catalog/gui/StartCatalogLoader.h"

#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include "base/ShellState.h"
#include "catalog/CatalogIndex.h"
#include "text/ProjectTexts.h"
#include "ui/QtText.h"

std::unique_ptr<TPROFINETCatLoad> Start_Catalog_Loader(QWidget* Window, QWidget* Indicator, QLabel* Label)
{
  // Queued with Window as context: a step still queued when the window is destroyed is dropped.
  auto Post = [Window](TPROFINETCatLoad::TStep Step) {
    QMetaObject::invokeMethod(Window, std::move(Step), Qt::QueuedConnection);
  };
  auto Show_Loading_Catalog = [Indicator, Label] {
    Indicator->show();
    Label->show();
  };
  auto Hide_Loading_Catalog = [Indicator, Label] {
    Indicator->hide();
    Label->hide();
  };
  // The label keeps its caption and shows the count under it: "12 of 40".
  auto Show_Progress = [Label, Caption = Label->text()](size_t Read, size_t Total) {
    Label->setText(Caption + '\n' + QString::number(Read) + Lang_QText(Text_Catalog_Loading_Of) +
                   QString::number(Total));
    Label->adjustSize();
  };
  return std::make_unique<TPROFINETCatLoad>(*PN_Catalog, Dir_Catalog, Post, Show_Loading_Catalog, Hide_Loading_Catalog,
                                            Show_Progress, Catalog_Index_File(Dir_Catalog));
}

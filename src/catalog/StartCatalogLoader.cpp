#include "catalog/StartCatalogLoader.h"

#include <QMetaObject>
#include <QWidget>

#include "base/ShellState.h"

std::unique_ptr<TPROFINETCatLoad> Start_Catalog_Loader(QWidget* Window, QWidget* Indicator, QWidget* Label)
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
  return std::make_unique<TPROFINETCatLoad>(*PN_Catalog, Dir_Catalog, Post, Show_Loading_Catalog, Hide_Loading_Catalog);
}

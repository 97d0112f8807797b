/*
 * Sets up table views the same way in every window: both kinds get whole-row single selection, and
 * only editable ones get edit triggers and the Tab and header settings.
 */
#include "ui/Controls.h"

#include <QHeaderView>
#include <QTableView>

QTableView* Make_Table_View(QWidget* Parent, const QString& Name, TTable_Cells Cells)
{
  auto* Table = Make<QTableView>(Parent, Name);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->verticalHeader()->hide();
  if (Cells == TTable_Cells::Read_Only) {
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return Table;
  }
  Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // With this off, Tab leaves the table instead of moving to the next cell.
  Table->setTabKeyNavigation(false);
  Table->horizontalHeader()->setHighlightSections(false);
  return Table;
}

// Making a window's controls: each named, so tests and UI automation find it by its object
// name, and the table views set up alike in every window.
#pragma once

#include <QString>
#include <QWidget>

class QTableView;

template <typename T> T* Make(QWidget* Parent, const QString& Name)
{
  auto* Control = new T(Parent);
  Control->setObjectName(Name);
  return Control;
}

enum class TTable_Cells { Read_Only, Editable };

// A table view that selects one whole row at a time and shows no row numbers. An editable
// table opens a cell's editor on a double click, a key or a click on the selected cell; Tab
// then leaves the table for the next control while the arrow keys move between cells, and
// the header stays plain, so the fixed column widths keep fitting their headers.
QTableView* Make_Table_View(QWidget* Parent, const QString& Name, TTable_Cells Cells);

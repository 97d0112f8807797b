// The per-cell editors of a table view: the window says which editor a cell gets (a
// drop-down with its entries, a check box, plain text, or none), and this delegate opens it
// and shows check boxes centred in their cells. A drop-down stores only an explicit pick:
// choosing an entry with the mouse or the arrow keys, or Return on the entry shown, stores
// it at once and closes the drop-down; opening it and leaving it (a click elsewhere, Tab,
// Escape) stores nothing.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "base/CellEditorType.h"

class TCell_Editor_Delegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using TEditor_Of = std::function<TCell_Editor_Type(const QModelIndex&)>;

  TCell_Editor_Delegate(TEditor_Of Editor_Of, QObject* Parent);

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
  void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override;
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

protected:
  bool eventFilter(QObject* Editor, QEvent* Event) override;
  bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override;

private:
  TEditor_Of Editor_Of;
};

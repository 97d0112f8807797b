/*
 * Opens the editor that Editor_Of chooses for each cell, and draws and toggles check cells itself
 * instead of leaving them to the base class. A drop-down is marked "picked" only when it is
 * activated or gets Return. setModelData writes only while that mark is set, and it clears the
 * mark as it writes. Text cells use the base class throughout.
 */
#include "ui/CellEditorDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

QStyle* Style_Of(const QStyleOptionViewItem& Option)
{
  return Option.widget ? Option.widget->style() : QApplication::style();
}

// The check box of a cell, centred in it.
QRect Check_Rect(const QStyleOptionViewItem& Option)
{
  const QRect Indicator =
      Style_Of(Option)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &Option, Option.widget);
  return QStyle::alignedRect(Option.direction, Qt::AlignCenter, Indicator.size(), Option.rect);
}

bool Is_Check_Cell(const QModelIndex& Index)
{
  // Any value the model returns for CheckStateRole makes the cell a check cell.
  return Index.data(Qt::CheckStateRole).isValid();
}

// Set on a drop-down from the user's pick until the pick is stored.
constexpr const char* Picked = "picked";

bool Is_Picked(const QComboBox* Box)
{
  // A drop-down that was never marked has no such property, which reads as false.
  return Box->property(Picked).toBool();
}

} // namespace

TCell_Editor_Delegate::TCell_Editor_Delegate(TEditor_Of Editor_Of, QObject* Parent)
    : QStyledItemDelegate(Parent), Editor_Of(std::move(Editor_Of))
{
}

QWidget* TCell_Editor_Delegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                             const QModelIndex& Index) const
{
  const TCell_Editor_Type Type = Editor_Of(Index);
  switch (Type.Editor) {
  case TCell_Editor::Text: return QStyledItemDelegate::createEditor(Parent, Option, Index);
  case TCell_Editor::Drop_Down: {
    auto* Box = new QComboBox(Parent);
    Box->setFrame(false);
    for (const std::string& Item : Type.Items) Box->addItem(QString::fromStdString(Item));
    // createEditor is const, but the lambda emits signals later, after this call has returned, so
    // it needs the delegate as non-const.
    auto* Self = const_cast<TCell_Editor_Delegate*>(this);
    // activated fires only for a choice the user makes, not for setCurrentIndex in setEditorData,
    // so the mark tells a pick apart from filling in the current value.
    connect(Box, &QComboBox::activated, Self, [Self, Box] {
      Box->setProperty(Picked, true);
      // commitData comes before closeEditor so that setModelData sees the mark while the editor
      // still exists.
      emit Self->commitData(Box);
      emit Self->closeEditor(Box);
    });
    return Box;
  }
  default: return nullptr; // check boxes toggle in place; other cells have no editor
  }
}

void TCell_Editor_Delegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const
{
  auto* Box = qobject_cast<QComboBox*>(Editor);
  if (!Box) return QStyledItemDelegate::setEditorData(Editor, Index);
  // A value no entry names leaves the drop-down without a current entry.
  Box->setCurrentIndex(Box->findText(Index.data(Qt::EditRole).toString(), Qt::MatchExactly));
}

void TCell_Editor_Delegate::setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const
{
  auto* Box = qobject_cast<QComboBox*>(Editor);
  if (!Box) return QStyledItemDelegate::setModelData(Editor, Model, Index);
  // A commit that the base class starts on its own, such as on focus loss or Tab, finds no mark
  // and stores nothing. A drop-down with no current entry (index -1) also stores nothing.
  if (!Is_Picked(Box) || Box->currentIndex() < 0) return;
  // The mark is cleared before storing, so a later commit from the same editor without a new pick
  // stores nothing.
  Box->setProperty(Picked, false);
  Model->setData(Index, Box->currentText(), Qt::EditRole);
}

void TCell_Editor_Delegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
  if (!Is_Check_Cell(Index)) return QStyledItemDelegate::paint(Painter, Option, Index);
  QStyleOptionViewItem Cell = Option;
  initStyleOption(&Cell, Index);
  // The cell is drawn without its indicator, and the indicator is then drawn centred; otherwise
  // the style would also draw it at its usual left position.
  Cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  Style_Of(Option)->drawControl(QStyle::CE_ItemViewItem, &Cell, Painter, Option.widget);

  QStyleOptionViewItem Check = Option;
  initStyleOption(&Check, Index);
  Check.rect = Check_Rect(Check);
  // The cell's focus frame is already drawn, so the check box does not draw a second one.
  Check.state &= ~QStyle::State_HasFocus;
  Check.state |=
      Index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
  // A check box that cannot change looks it.
  if (!(Index.flags() & Qt::ItemIsUserCheckable)) Check.state &= ~QStyle::State_Enabled;
  Style_Of(Option)->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &Check, Painter, Option.widget);
}

bool TCell_Editor_Delegate::eventFilter(QObject* Editor, QEvent* Event)
{
  // Return on the entry shown picks it; the base class then stores it and closes the editor.
  if (auto* Box = qobject_cast<QComboBox*>(Editor); Box && Event->type() == QEvent::KeyPress) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    // Marking here, before the base class filter handles Return by committing and closing, lets
    // that commit store the shown entry.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) Box->setProperty(Picked, true);
  }
  return QStyledItemDelegate::eventFilter(Editor, Event);
}

bool TCell_Editor_Delegate::editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                                        const QModelIndex& Index)
{
  if (!Is_Check_Cell(Index)) return QStyledItemDelegate::editorEvent(Event, Model, Option, Index);
  // A check cell that the user may not change consumes no events, so clicks on it only select its
  // row.
  if (!(Model->flags(Index) & Qt::ItemIsUserCheckable)) return false;
  switch (Event->type()) {
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick: {
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    QStyleOptionViewItem Check = Option;
    initStyleOption(&Check, Index);
    // Clicks with other buttons or outside the centred box are passed on unhandled, so they select
    // normally.
    if (Mouse->button() != Qt::LeftButton || !Check_Rect(Check).contains(Mouse->position().toPoint())) return false;
    // The second click of a double click toggles through its own release.
    if (Event->type() == QEvent::MouseButtonDblClick) return true;
    break;
  }
  case QEvent::KeyPress: {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    // Only Space and Select toggle a check cell; other keys are left to the view.
    if (Key != Qt::Key_Space && Key != Qt::Key_Select) return false;
    break;
  }
  default: return false;
  }
  const bool Checked = Index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
  // The new state depends only on whether the cell is Checked, so a partly checked cell becomes
  // Checked.
  return Model->setData(Index, Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

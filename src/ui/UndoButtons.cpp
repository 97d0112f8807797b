/*
 * Wires a window's undo and redo buttons to their keys and keeps each button's enabled state,
 * tooltip and accessible name in step with the step it would take. The shortcuts click the button,
 * so a disabled button ignores its key.
 */
#include "ui/UndoButtons.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "ui/QtText.h"

namespace {

void Press_On(QWidget* Window, const QKeySequence& Keys, QPushButton* Button)
{
  auto* Shortcut = new QShortcut(Keys, Window);
  QObject::connect(Shortcut, &QShortcut::activated, Button, &QPushButton::click);
}

void Show_Step(QPushButton* Button, const std::string& Step)
{
  // The caption carries the access key's "&"; the name is read without it.
  const QString Caption = QString(Button->text()).remove('&');
  // Example: caption "&Undo" with step "Delete row" gives "Undo Delete row"; an empty step gives
  // "Undo" and disables the button.
  const QString Name = Step.empty() ? Caption : Caption + " " + Q(Step);
  Button->setEnabled(!Step.empty());
  Button->setToolTip(Name);
  Button->setAccessibleName(Name);
}

} // namespace

void Connect_Undo_Keys(QWidget* Window, QPushButton* Undo, QPushButton* Redo)
{
  Press_On(Window, QKeySequence(Qt::CTRL | Qt::Key_Z), Undo);
  Press_On(Window, QKeySequence(Qt::CTRL | Qt::Key_Y), Redo);
  Press_On(Window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Redo);
}

void Show_Undo_Steps(QPushButton* Undo, const std::string& Undo_Step, QPushButton* Redo, const std::string& Redo_Step)
{
  Show_Step(Undo, Undo_Step);
  Show_Step(Redo, Redo_Step);
}

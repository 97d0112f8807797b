#include "ui/ButtonPress.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Sees the Return a focused button let through: a push button that is not the dialog's
// default and a picture button leave Return to their window.
class TReturn_Presses : public QObject {
public:
  explicit TReturn_Presses(QWidget* Window) : QObject(Window), Window(Window) { Window->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* Event) override
  {
    if (Event->type() != QEvent::KeyPress) return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    if (Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter) return false;
    if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* Button = qobject_cast<QAbstractButton*>(Window->focusWidget());
    if (!Button || !(qobject_cast<QPushButton*>(Button) || qobject_cast<QToolButton*>(Button))) return false;
    if (!Button->isEnabled() || !Window->isAncestorOf(Button)) return false;
    Button->click();
    return true;
  }

private:
  QWidget* Window;
};

} // namespace

void Press_Focused_Button_On_Return(QWidget* Window)
{
  new TReturn_Presses(Window);
}

void On_Click_Later(QAbstractButton* Button, QObject* Context, std::function<void()> Handler)
{
  QObject::connect(Button, &QAbstractButton::clicked, Context, std::move(Handler), Qt::QueuedConnection);
}

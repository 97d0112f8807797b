#include "ui/Accessibility.h"

#include <QEvent>
#include <QLabel>

namespace {

// Owned by the control it watches, so it lives exactly as long as the control.
class THint_Name : public QObject {
public:
  explicit THint_Name(QWidget* Control) : QObject(Control) { Control->installEventFilter(this); }

  bool eventFilter(QObject* Watched, QEvent* Event) override
  {
    if (Event->type() == QEvent::ToolTipChange) {
      auto* Control = static_cast<QWidget*>(Watched);
      Control->setAccessibleName(Control->toolTip());
    }
    return false;
  }
};

} // namespace

void Name_After_Label(QLabel* Label, QWidget* Control)
{
  Label->setBuddy(Control);
  Control->setAccessibleName(Label->text());
}

void Name_After_Hint(QWidget* Control)
{
  Control->setAccessibleName(Control->toolTip());
  new THint_Name(Control);
}

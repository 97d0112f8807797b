#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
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

// Qt's own drop-down list announces its current value as its name on Linux, so "RS485"
// would be read where the user expects "Serial". This one is named after its label and
// reports the shown item as its value; its popup list stays its one child.
class TNamed_List : public QAccessibleWidget {
public:
  explicit TNamed_List(QComboBox* List) : QAccessibleWidget(List, QAccessible::ComboBox) {}

  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text Kind) const override
  {
    if (Kind == QAccessible::Name && !List()->accessibleName().isEmpty()) return List()->accessibleName();
    if (Kind == QAccessible::Name || Kind == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(Kind);
  }

  int childCount() const override { return List()->view() ? 1 : 0; }
  QAccessibleInterface* child(int Index) const override
  {
    return Index == 0 && List()->view() ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* Child) const override
  {
    return Child && Child->object() == List()->view() ? 0 : -1;
  }

  QAccessible::State state() const override
  {
    QAccessible::State State = QAccessibleWidget::state();
    State.expandable = true;
    State.expanded = List()->view() && List()->view()->isVisible();
    return State;
  }

  QStringList actionNames() const override
  {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& Action) override
  {
    if (Action != showMenuAction() && Action != pressAction()) return QAccessibleWidget::doAction(Action);
    if (List()->view() && List()->view()->isVisible())
      List()->hidePopup();
    else
      List()->showPopup();
  }
};

QAccessibleInterface* Named_List_Factory(const QString& Class_Name, QObject* Object)
{
  if (Class_Name != QLatin1String("QComboBox")) return nullptr;
  auto* List = qobject_cast<QComboBox*>(Object);
  return List && !List->isEditable() ? new TNamed_List(List) : nullptr;
}

} // namespace

void Use_Named_Lists()
{
  // Qt keeps the first interface it made for a list, so this comes before any is asked for.
  static const bool Installed = (QAccessible::installFactory(Named_List_Factory), true);
  (void)Installed;
}

void Name_After_Label(QLabel* Label, QWidget* Control)
{
  Use_Named_Lists();
  Label->setBuddy(Control);
  Control->setAccessibleName(Label->text());
}

void Name_After_Hint(QWidget* Control)
{
  Control->setAccessibleName(Control->toolTip());
  new THint_Name(Control);
}

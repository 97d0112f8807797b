// Walks a shown window as a keyboard or screen reader user meets it: every control is
// announced with a role and a name, Tab reaches every control that takes the focus and comes
// back to where it started, and no caption is wider than the control that shows it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <string>
#include <vector>

namespace Window_Walk {

inline std::string Path_Of(const QWidget* Control)
{
  return Control->window()->objectName().toStdString() + "." + Control->objectName().toStdString();
}

inline QString Announced_Name(QWidget* Control)
{
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
  return Interface ? Interface->text(QAccessible::Name) : QString();
}

// Labels, panels and other containers carry no name of their own: what they hold does.
inline bool Needs_Name(QWidget* Control)
{
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
  if (!Interface) return false;
  switch (Interface->role()) {
  case QAccessible::StaticText:
  case QAccessible::Client:
  case QAccessible::Grouping:
  case QAccessible::Pane:
  case QAccessible::Separator:
  case QAccessible::Window:
  case QAccessible::Dialog:
  case QAccessible::LayeredPane:
  case QAccessible::ScrollBar:
  case QAccessible::Graphic:
  case QAccessible::Animation:
  case QAccessible::PageTabList:
  case QAccessible::Border:
  case QAccessible::Indicator: return false;
  default: return true;
  }
}

// A part of another control (the clear button of a field, the scroll buttons of a tab bar)
// is announced with that control.
inline bool Is_Part(const QWidget* Control)
{
  const QWidget* Parent = Control->parentWidget();
  return Parent && (qobject_cast<const QLineEdit*>(Parent) || qobject_cast<const QComboBox*>(Parent) ||
                    qobject_cast<const QAbstractSpinBox*>(Parent) || qobject_cast<const QTabBar*>(Parent));
}

inline std::vector<QWidget*> Shown_Controls(QWidget& Window)
{
  std::vector<QWidget*> Shown;
  for (QWidget* Control : Window.findChildren<QWidget*>())
    if (Control->isVisible() && Control->window() == &Window && !Is_Part(Control)) Shown.push_back(Control);
  return Shown;
}

// "role name" of every shown control that must be named; fails on an empty name.
inline std::vector<std::string> Expect_Named(QWidget& Window)
{
  std::vector<std::string> Listed;
  for (QWidget* Control : Shown_Controls(Window)) {
    if (!Needs_Name(Control)) continue;
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
    const QString Name = Announced_Name(Control);
    Listed.push_back(std::to_string(Interface->role()) + " " + Name.toStdString());
    EXPECT_FALSE(Name.trimmed().isEmpty()) << Path_Of(Control) << " has no accessible name";
  }
  return Listed;
}

inline bool Takes_Tab(QWidget* Control)
{
  return Control->isVisible() && Control->isEnabled() && (Control->focusPolicy() & Qt::TabFocus) &&
         !Control->focusProxy();
}

// Presses Tab from the focused control until the focus comes back; returns the controls met.
inline std::vector<QWidget*> Tab_Chain(QWidget& Window)
{
  QApplication::setActiveWindow(&Window);
  std::vector<QWidget*> Met;
  QWidget* Start = Window.focusWidget();
  if (!Start) {
    ADD_FAILURE() << Window.objectName().toStdString() << " starts with the focus nowhere";
    return Met;
  }
  QWidget* Current = Start;
  do {
    Met.push_back(Current);
    QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QApplication::sendEvent(Current, &Tab);
    Current = Window.focusWidget();
  } while (Current && Current != Start && Met.size() < 200);
  EXPECT_EQ(Current, Start) << Window.objectName().toStdString() << ": Tab does not come back to where it started";
  return Met;
}

inline void Expect_Tab_Reaches_All(QWidget& Window)
{
  const std::vector<QWidget*> Met = Tab_Chain(Window);
  for (QWidget* Control : Shown_Controls(Window)) {
    if (!Takes_Tab(Control)) continue;
    EXPECT_NE(std::find(Met.begin(), Met.end(), Control), Met.end()) << Path_Of(Control) << " is not reached by Tab";
  }
}

inline int Text_Width(const QFontMetrics& Metrics, QString Text)
{
  Text.remove(QRegularExpression("&(?!&)"));
  int Widest = 0;
  for (const QString& Line : Text.split('\n')) Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
  return Widest;
}

inline void Expect_Fits(QWidget* Control, const QString& Text, int Room)
{
  if (Text.isEmpty()) return;
  EXPECT_LE(Text_Width(Control->fontMetrics(), Text), Room)
      << Path_Of(Control) << " cuts \"" << Text.toStdString() << "\"";
}

inline void Expect_No_Clipped_Text(QWidget& Window)
{
  for (QWidget* Control : Shown_Controls(Window)) {
    const int Room = Control->contentsRect().width();
    if (auto* Label = qobject_cast<QLabel*>(Control)) {
      if (!Label->wordWrap() && Label->textFormat() != Qt::RichText && !Qt::mightBeRichText(Label->text()))
        Expect_Fits(Label, Label->text(), Room - 2 * Label->margin() - std::max(Label->indent(), 0));
    } else if (auto* Box = qobject_cast<QCheckBox*>(Control)) {
      const int Indicator = Box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Box) +
                            Box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, Box);
      Expect_Fits(Box, Box->text(), Room - Indicator);
    } else if (auto* Button = qobject_cast<QAbstractButton*>(Control)) {
      if (Button->icon().isNull()) Expect_Fits(Button, Button->text(), Room);
    } else if (auto* Group = qobject_cast<QGroupBox*>(Control)) {
      Expect_Fits(Group, Group->title(), Room);
    } else if (auto* Header = qobject_cast<QHeaderView*>(Control); Header && Header->model()) {
      for (int Section = 0; Section < Header->count(); ++Section) {
        if (Header->isSectionHidden(Section)) continue;
        const QString Text = Header->model()->headerData(Section, Header->orientation()).toString();
        Expect_Fits(Header, Text, Header->sectionSize(Section));
      }
    }
  }
}

// All three checks on one shown window.
inline void Walk(QWidget& Window)
{
  SCOPED_TRACE(Window.objectName().toStdString());
  Expect_Named(Window);
  Expect_Tab_Reaches_All(Window);
  Expect_No_Clipped_Text(Window);
}

} // namespace Window_Walk

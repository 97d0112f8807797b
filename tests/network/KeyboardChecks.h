// What a user without a mouse meets in a window, and what a screen reader reads of it: the
// Tab walk, the controls' names, the access keys and texts cut off by their controls.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "text/LangTexts.h"

namespace keyboard_test {

// The controls Tab should reach: shown, enabled and taking the focus by Tab.
inline std::vector<QWidget*> Tab_Stops(QWidget* Window)
{
  std::vector<QWidget*> Stops;
  for (QWidget* Control : Window->findChildren<QWidget*>())
    if (Control->window() == Window && Control->isVisible() && Control->isEnabled() &&
        (Control->focusPolicy() & Qt::TabFocus))
      Stops.push_back(Control);
  return Stops;
}

// The controls Tab (or Shift+Tab) visits from the focused one until it comes back to it; at
// most Limit presses.
inline std::vector<QWidget*> Tab_Walk(QWidget* Window, bool Forward, int Limit = 60)
{
  QWidget* Start = Window->focusWidget();
  std::vector<QWidget*> Visited{Start};
  for (int Press = 0; Press < Limit; ++Press) {
    QKeyEvent Key(QEvent::KeyPress, Forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  Forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(Window->focusWidget(), &Key);
    QApplication::processEvents();
    if (Window->focusWidget() == Start) return Visited;
    Visited.push_back(Window->focusWidget());
  }
  return Visited;
}

inline std::string Name_Of(const QWidget* Control)
{
  return Control ? Control->objectName().toStdString() : "(none)";
}

// Shown controls and texts whose name a screen reader would read as empty.
inline std::vector<std::string> Unnamed(QWidget* Window)
{
  std::vector<std::string> Found;
  for (QWidget* Control : Window->findChildren<QWidget*>()) {
    if (!Control->isVisible()) continue;
    const auto* Label = qobject_cast<QLabel*>(Control);
    const bool Control_Kind = Control->focusPolicy() & Qt::TabFocus;
    if (!Control_Kind && !(Label && !Label->text().isEmpty())) continue;
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Control);
    if (!Read || Read->text(QAccessible::Name).trimmed().isEmpty()) Found.push_back(Name_Of(Control));
  }
  return Found;
}

// The access key of each shown button the user can reach, by its object name; a blank when
// it has none.
inline std::map<std::string, QChar> Access_Keys(QWidget* Window)
{
  std::map<std::string, QChar> Keys;
  for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
    if (!Button->isVisible() || Button->focusPolicy() == Qt::NoFocus) continue;
    const QString Text = Button->text();
    QChar Key = ' ';
    for (qsizetype K = 0; K + 1 < Text.size(); ++K) {
      if (Text[K] != '&') continue;
      if (Text[K + 1] != '&') Key = Text[K + 1].toLower();
      ++K;
    }
    Keys[Name_Of(Button)] = Key;
  }
  return Keys;
}

inline QString Shown_Text(QString Text)
{
  Text.replace("&&", QString(QChar(1)));
  Text.remove('&');
  return Text.replace(QChar(1), '&');
}

// Buttons, labels and column headers whose text is wider than the room their control gives it.
inline std::vector<std::string> Clipped(QWidget* Window)
{
  std::vector<std::string> Found;
  for (QWidget* Control : Window->findChildren<QWidget*>()) {
    if (!Control->isVisible()) continue;
    QString Text;
    if (const auto* Button = qobject_cast<QAbstractButton*>(Control)) Text = Shown_Text(Button->text());
    if (const auto* Label = qobject_cast<QLabel*>(Control)) Text = Label->text();
    if (!Text.isEmpty() && Control->fontMetrics().horizontalAdvance(Text) > Control->contentsRect().width())
      Found.push_back(Name_Of(Control) + " \"" + Text.toStdString() + "\"");
  }
  for (QTableView* Table : Window->findChildren<QTableView*>()) {
    const QHeaderView* Header = Table->horizontalHeader();
    const int Margins = 2 * Header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header);
    for (int Column = 0; Column < Header->count(); ++Column) {
      if (Header->isSectionHidden(Column)) continue;
      const QString Text = Table->model()->headerData(Column, Qt::Horizontal).toString();
      if (Header->fontMetrics().horizontalAdvance(Text) + Margins > Header->sectionSize(Column))
        Found.push_back(Name_Of(Table) + " column \"" + Text.toStdString() + "\"");
    }
  }
  return Found;
}

// The shipped Italian texts over the built-in table while it lives; English again after.
class Italian_Texts {
public:
  Italian_Texts()
  {
    Lang_Texts = Built_In_Texts();
    Load_Language_File(std::filesystem::path(VORLIX_RESOURCES_DIR) / "LANGUAGE" / "Italiano.lng");
  }
  ~Italian_Texts() { Lang_Texts = Built_In_Texts(); }
  Italian_Texts(const Italian_Texts&) = delete;
  Italian_Texts& operator=(const Italian_Texts&) = delete;
};

} // namespace keyboard_test

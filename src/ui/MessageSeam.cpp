#include "ui/MessageSeam.h"

#include <QApplication>
#include <QMessageBox>

#include "base/ShellState.h"
#include "text/LangTexts.h"
#include "ui/ProblemListDialog.h"
#include "ui/QtText.h"

namespace {

TMsgHandler& Current_Handler()
{
  static TMsgHandler Handler;
  return Handler;
}

QMessageBox::Icon Icon_Of(TMsgKind Kind)
{
  switch (Kind) {
  case TMsgKind::Error: return QMessageBox::Critical;
  case TMsgKind::Warning: return QMessageBox::Warning;
  case TMsgKind::Information: return QMessageBox::Information;
  case TMsgKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

bool Ask(const TMsgRequest& Request, const QString& Text)
{
  if (Current_Handler()) return Current_Handler()(Request);
  QMessageBox Box(Icon_Of(Request.Kind), Message_Title(), Text,
                  Request.Buttons == TMsgButtons::Yes_No ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  const int Answer = Box.exec();
  return Answer == QMessageBox::Ok || Answer == QMessageBox::Yes;
}

} // namespace

QString Message_Title()
{
  // The program's own name, as the main window's caption shows it.
  return Q(SW_Title);
}

bool Show_Message(int Text_Index, TMsgKind Kind, TMsgButtons Buttons, const std::string& Detail)
{
  QString Text = Lang_QText(Text_Index);
  // A text that ends in a blank ("Update Time must be major or equal to ") reads on into its
  // detail; any other detail stands on a line of its own.
  if (!Detail.empty()) Text += (Text.endsWith(' ') ? QString() : QString("\n")) + Q(Detail);
  return Ask(TMsgRequest{Text_Index, Kind, Buttons, Detail, {}, {}}, Text);
}

bool Show_Composed_Message(int First_Index, const std::string& Text, TMsgKind Kind, TMsgButtons Buttons)
{
  return Ask(TMsgRequest{First_Index, Kind, Buttons, {}, Text, {}}, Q(Text));
}

bool Show_Problem_List(int Text_Index, const std::vector<std::string>& Lines)
{
  if (Current_Handler())
    return Current_Handler()(TMsgRequest{Text_Index, TMsgKind::Warning, TMsgButtons::Back_Anyway, {}, {}, Lines});
  TProblem_List_Dialog Dialog(Text_Index, Lines, QApplication::activeWindow());
  return Dialog.exec() == QDialog::Accepted;
}

TMsgHandler Set_Message_Handler(TMsgHandler Handler)
{
  TMsgHandler Previous = std::move(Current_Handler());
  Current_Handler() = std::move(Handler);
  return Previous;
}

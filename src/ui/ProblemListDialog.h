// The question Step 4 asks before it writes banks the converter would get otherwise than
// the engineer meant: the question above a read-only list with one line per problem, so
// every line reads without hovering and reaches screen readers as a list item. The default
// button goes back and writes nothing; so do Escape and the close button. Only "Compile
// Anyway" goes on.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "ui/DialogFrame.h"

class QLabel;
class QListView;
class QPushButton;

class TProblem_List_Dialog : public QDialog {
  Q_OBJECT
public:
  // Question_Index: text-table index of the question above the list.
  TProblem_List_Dialog(int Question_Index, const std::vector<std::string>& Lines, QWidget* Parent = nullptr);

  TDialog_Frame Frame;
  QLabel* L_Question;
  QLabel* L_Problems;
  QListView* LB_Problems;
  QPushButton* Btn_Back;
  QPushButton* Btn_Compile_Anyway;
};

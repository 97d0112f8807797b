// Beside the module editor's parameter table: the record of the selected parameter row as
// the compile writes it into bank 2, with that parameter's bytes and bits marked and, when its
// value does not fit, the problem the compile reports. The core words all of it; the panel
// shows the text in a read-only control named after its label, so it is read out too.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class TModules_Def_Tables;

class TRecord_Bytes_Panel : public QWidget {
  Q_OBJECT
public:
  TRecord_Bytes_Panel(const TModules_Def_Tables& Tables, QWidget* Parent);

  void Set_Lang();
  // Shows the record of the parameter table's Row (a record row shows its record without a
  // marked parameter); -1 or a row without a record shows the hint to click one.
  void Show_Row(int Row);

  QLabel* L_Record_Bytes;
  QPlainTextEdit* E_Record_Bytes;

private:
  const TModules_Def_Tables& Tables;
  int Shown_Row = -1;
};

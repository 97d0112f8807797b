/*
 * Shows the text that Record_Bytes_View builds for one parameter row, under a label, reading the
 * tables it holds by reference. Show_Row looks the row up in Tables.Param_Rows and the subslot in
 * Tables.Shown_Subslot. It remembers the row in Shown_Row, so Set_Lang can word the same row again
 * in a new language. A row outside the table, a missing subslot or a record index past the
 * subslot's ParametersList shows the none text instead.
 */
#include "network/gui/RecordBytesPanel.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>

#include "image/RecordBytesView.h"
#include "network/ModulesDefTables.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

TRecord_Bytes_Panel::TRecord_Bytes_Panel(const TModules_Def_Tables& Tables, QWidget* Parent)
    : QWidget(Parent), Tables(Tables)
{
  setObjectName("P_Record_Bytes");
  L_Record_Bytes = Make<QLabel>(this, "L_Record_Bytes");
  E_Record_Bytes = Make<QPlainTextEdit>(this, "E_Record_Bytes");
  E_Record_Bytes->setReadOnly(true);
  // Read-only, yet reachable from the keyboard so its lines can be read and copied.
  E_Record_Bytes->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  E_Record_Bytes->setFocusPolicy(Qt::StrongFocus);
  // Tab leaves the control instead of typing a tab character, so keyboard users can move on.
  E_Record_Bytes->setTabChangesFocus(true);
  E_Record_Bytes->setLineWrapMode(QPlainTextEdit::NoWrap);
  E_Record_Bytes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A few lines are enough for most records (longer ones scroll); the slot table above keeps
  // the room it needs to show the device's slots.
  constexpr int Shown_Lines = 5;
  // The height fits five lines. For example, a 16-pixel line spacing, a 1-pixel frame and a
  // 4-pixel document margin give 80 + 2 + 8 = 90 pixels.
  E_Record_Bytes->setFixedHeight(E_Record_Bytes->fontMetrics().lineSpacing() * Shown_Lines +
                                 2 * E_Record_Bytes->frameWidth() +
                                 2 * static_cast<int>(E_Record_Bytes->document()->documentMargin()));
  auto* Column = new QVBoxLayout(this);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->addWidget(L_Record_Bytes);
  Column->addWidget(E_Record_Bytes);
  Set_Lang();
}

void TRecord_Bytes_Panel::Set_Lang()
{
  L_Record_Bytes->setText(Lang_QText(Text_Record_Bytes_Label));
  // This runs after the label has its new text, so the control's accessible name follows the
  // language.
  Name_After_Label(L_Record_Bytes, E_Record_Bytes);
  Show_Row(Shown_Row);
}

void TRecord_Bytes_Panel::Show_Row(int Row)
{
  Shown_Row = Row;
  const TPROFINET_Subslot* Subslot = Tables.Shown_Subslot;
  const bool Has_Row = Row >= 0 && static_cast<size_t>(Row) < Tables.Param_Rows.size() && Subslot;
  const TParam_Row At = Has_Row ? Tables.Param_Rows[static_cast<size_t>(Row)] : TParam_Row{};
  // The empty TParam_Row above is only read once Has_Row holds, so its Record is never compared
  // without a subslot.
  if (!Has_Row || At.Record >= Subslot->ParametersList.size()) {
    E_Record_Bytes->setPlainText(Lang_QText(Text_Record_Bytes_None));
    return;
  }
  const TPROFINET_Slot* Slot = Tables.Row_Slot(Tables.Shown_Slot_Row);
  // Slot number 0 is used when the shown slot row has no slot.
  const TRecord_Place Place{Slot ? Slot->SlotNum : 0, Subslot->SubslotNum};
  // At.Param picks the parameter to mark inside the record At.Record selects.
  const TRecord_Bytes_View View = Record_Bytes_View(Subslot->ParametersList[At.Record], At.Param, Place, Lang_Texts);
  E_Record_Bytes->setPlainText(Q(View.Text));
}

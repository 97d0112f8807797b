/*
 * Qt models for the module editor's two tables: the slot table, with one row per entry of
 * Data.Rows, and the parameter table of the slot row named by Data.Shown_Slot_Row. Both models
 * read and write only through the shared TModules_Def_Tables. Edits go to its ASG_ handlers, and
 * module and submodule choices go to the Choose callback. Any change that adds or removes rows
 * must run through Rebuild so the views reset around it.
 */
#include "network/gui/ModulesDefModels.h"

#include <QColor>
#include <QFont>
#include <QTimer>

#include "records/ParameterValueCheck.h"
#include "text/ProjectTexts.h"
#include "ui/QtText.h"

namespace {

QRgb Slot_Column_Colour(int Column)
{
  // Columns are grouped into colour bands by position, so the column enumerators must stay in
  // table order.
  if (Column <= Col_Subslot) return Slot_Key_Colour;
  if (Column <= Col_Submodule_Desc) return Module_Colour;
  if (Column <= Col_Different_Word) return Mapping_Colour;
  if (Column <= Col_Output) return Data_Length_Colour;
  return Plain_Colour;
}

bool Is_Check_Column(int Column)
{
  return Column == Col_Map_Only_Data || Column == Col_Different_Word;
}

bool Is_Choice_Column(int Column)
{
  return Column == Col_Module || Column == Col_Submodule;
}

QVariant Header(const QStringList& Headers, int Section, Qt::Orientation Orientation, int Role)
{
  // Sections beyond the loaded headers get no text; before Headers is filled, that is every
  // section.
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= Headers.size()) return {};
  return Headers[Section];
}

bool Marked(const TParam& Param)
{
  // Any fault other than None counts, whatever its kind.
  return Check_Parameter_Value(Param.Value, Param.DataType, Param.BitLength, Param.AllowedValues) != TValue_Fault::None;
}

QString Value_Tip(const TParam& Param)
{
  // Shows the accepted values on one line and the default on the next.
  return Lang_QText(Txt_Value_Allowed) + Q(Accepted_Values(Param.DataType, Param.BitLength, Param.AllowedValues)) +
         "\n" + Lang_QText(Txt_Value_Default) + Q(Param.DefaultValue);
}

} // namespace

TSlot_Table_Model::TSlot_Table_Model(TModules_Def_Tables& Data, TChoose Choose, QIcon Warning_Icon, QObject* Parent)
    : QAbstractTableModel(Parent), Data(Data), Choose(std::move(Choose)), Warning_Icon(std::move(Warning_Icon))
{
}

int TSlot_Table_Model::rowCount(const QModelIndex& Parent) const
{
  return Parent.isValid() ? 0 : static_cast<int>(Data.Rows.size());
}

int TSlot_Table_Model::columnCount(const QModelIndex& Parent) const
{
  return Parent.isValid() ? 0 : Slot_Column_Count;
}

QVariant TSlot_Table_Model::data(const QModelIndex& Index, int Role) const
{
  if (!Index.isValid()) return {};
  const int Column = Index.column();
  switch (Role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    if (Is_Check_Column(Column)) return {};
    return Q(Data.Slot_Cell_Text(Index.row(), Column));
  case Qt::CheckStateRole:
    if (!Is_Check_Column(Column)) return {};
    return Data.Slot_Cell_Checked(Index.row(), Column) ? Qt::Checked : Qt::Unchecked;
  case Qt::BackgroundRole: return QColor(Slot_Column_Colour(Column));
  case Qt::AccessibleTextRole:
    // Check cells have no text, so they get a spoken name built from the headers instead.
    return Is_Check_Column(Column) ? QVariant(Check_Cell_Name(Index.row(), Column)) : QVariant();
  case Qt::DecorationRole:
    // The icon sits only in the slot column, while every cell of the row carries the warning lines
    // as its tooltip.
    return Column == Col_Slot && !Row_Warnings(Index.row()).isEmpty() ? QVariant(Warning_Icon) : QVariant();
  case Qt::ToolTipRole:
  case Qt::AccessibleDescriptionRole: {
    const QString Warnings = Row_Warnings(Index.row()).join('\n');
    return Warnings.isEmpty() ? QVariant() : QVariant(Warnings);
  }
  default: return {};
  }
}

QString TSlot_Table_Model::Check_Cell_Name(int Row, int Column) const
{
  // Until every header is loaded there is no name, since Headers is indexed by column below.
  if (Headers.size() < Slot_Column_Count) return {};
  // For example, slot cell "2" and subslot cell "1" give the check header, then the slot header
  // with 2, then the subslot header with 1, separated by commas.
  QString Name = Headers[Column] + ", " + Headers[Col_Slot] + " " + Q(Data.Slot_Cell_Text(Row, Col_Slot));
  const QString Subslot = Q(Data.Slot_Cell_Text(Row, Col_Subslot));
  if (!Subslot.isEmpty()) Name += ", " + Headers[Col_Subslot] + " " + Subslot;
  return Name;
}

QStringList TSlot_Table_Model::Row_Warnings(int Row) const
{
  QStringList Lines;
  const TPROFINET_Subslot* Subslot = Data.Row_Subslot(Row);
  // Rows without a subslot carry no warnings.
  if (!Subslot) return Lines;
  for (const TParametersGroup& Record : Subslot->ParametersList) {
    for (const TParam& Param : Record.Parameters_List) {
      // One line per parameter whose value fails the check, across all records of the row's
      // subslot.
      if (Marked(Param))
        Lines << Q(Param.Name) + ": " + Lang_QText(Txt_Value_Allowed) +
                     Q(Accepted_Values(Param.DataType, Param.BitLength, Param.AllowedValues));
    }
  }
  return Lines;
}

void TSlot_Table_Model::Values_Changed()
{
  // With no rows, index(-1, ...) would be invalid, so nothing is emitted.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, Slot_Column_Count - 1));
}

QVariant TSlot_Table_Model::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
  return Header(Headers, Section, Orientation, Role);
}

Qt::ItemFlags TSlot_Table_Model::flags(const QModelIndex& Index) const
{
  if (!Index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!Data.Slot_Cell_Editable(Index.row(), Index.column())) return Flags;
  // Check columns toggle through the check state; every other editable cell, including the choice
  // columns, opens an editor.
  return Flags | (Is_Check_Column(Index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool TSlot_Table_Model::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
  // A cell that flags refuses is never written, whatever the view sends.
  if (!(flags(Index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
  const int Row = Index.row();
  const int Column = Index.column();
  if (Role == Qt::CheckStateRole && Is_Check_Column(Column)) {
    Data.ASG_SlotModuleCheckBoxChange(Row, Column, Value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(Index, Index, {Qt::CheckStateRole});
    return true;
  }
  if (Role != Qt::EditRole || Is_Check_Column(Column)) return false;
  const std::string Text = Value.toString().toStdString();
  if (Is_Choice_Column(Column)) {
    // Only a different choice changes the slot: picking the shown name again keeps the
    // subslots and their values. The rows change after the editor has closed.
    if (Text == Data.Slot_Cell_Text(Row, Column)) return true;
    // Text is captured by value because the call runs after setData returns; with this as the
    // context object, Qt drops the call if the model is destroyed first.
    QTimer::singleShot(0, this, [this, Row, Column, Text] { Choose(Row, Column, Text); });
    return true;
  }
  // Free-text cells go straight to Data, and only the edited cell is repainted.
  Data.ASG_SlotModuleEditCellDone(Row, Column, Text);
  emit dataChanged(Index, Index);
  return true;
}

void TSlot_Table_Model::Rebuild(const std::function<void()>& Change)
{
  // Change may add or remove rows, so the views drop their indexes around it.
  beginResetModel();
  Change();
  endResetModel();
}

TParam_Table_Model::TParam_Table_Model(TModules_Def_Tables& Data, QObject* Parent)
    : QAbstractTableModel(Parent), Data(Data)
{
}

int TParam_Table_Model::rowCount(const QModelIndex& Parent) const
{
  return Parent.isValid() ? 0 : static_cast<int>(Data.Param_Rows.size());
}

int TParam_Table_Model::columnCount(const QModelIndex& Parent) const
{
  return Parent.isValid() ? 0 : Param_Column_Count;
}

QVariant TParam_Table_Model::data(const QModelIndex& Index, int Role) const
{
  if (!Index.isValid()) return {};
  const int Row = Index.row();
  // Value styling applies only to the value column of a row that shows a parameter.
  const TParam* Param = Data.Shown_Param(Row);
  const bool Value_Cell = Param && Index.column() == Col_Param_Value;
  const bool Marked_Value = Value_Cell && Marked(*Param);
  const bool Default_Value = Value_Cell && Data.Param_Value_Is_Default(Row);
  switch (Role) {
  case Qt::DisplayRole:
  case Qt::EditRole: return Q(Data.Param_Cell_Text(Row, Index.column()));
  case Qt::BackgroundRole:
    if (Data.Is_Record_Row(Row)) return QColor(Record_Row_Colour);
    return QColor(Marked_Value ? Marked_Value_Colour : Plain_Colour);
  // The default is shown in grey italics, and said, so it cannot be taken for a typed value.
  case Qt::ForegroundRole: return Default_Value ? QVariant(QColor(Default_Value_Colour)) : QVariant();
  case Qt::FontRole: {
    if (!Default_Value) return {};
    // QFont() is the application's default font, so only italics change.
    QFont Font;
    Font.setItalic(true);
    return Font;
  }
  case Qt::ToolTipRole:
  case Qt::AccessibleDescriptionRole:
    // A marked value explains the allowed values and the default; that tip takes precedence over
    // the default note.
    if (Marked_Value) return Value_Tip(*Param);
    if (Default_Value) return Lang_QText(Text_Param_Default_Shown);
    return {};
  default: return {};
  }
}

QVariant TParam_Table_Model::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
  return Header(Headers, Section, Orientation, Role);
}

Qt::ItemFlags TParam_Table_Model::flags(const QModelIndex& Index) const
{
  if (!Index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return Data.Param_Cell_Editable(Index.row(), Index.column()) ? Flags | Qt::ItemIsEditable : Flags;
}

bool TParam_Table_Model::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
  if (Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable)) return false;
  const std::string Text = Value.toString().toStdString();
  const int Row = Index.row();
  const int Column = Index.column();
  const TParam* Param = Data.Shown_Param(Row);
  // Every pick of a named value is stored, also the one the cell already showed: a shown
  // default becomes the user's choice.
  if (Column == Col_Param_Value && Param && !Param->DiscreteList.empty()) {
    // Changes go to the slot row the table currently shows, so Shown_Slot_Row must still name the
    // row these parameters came from.
    Data.ASG_ModPropComboChange(Data.Shown_Slot_Row, Row, Column, Text);
  } else {
    Data.ASG_ModPropEditCellDone(Data.Shown_Slot_Row, Row, Column, Text);
  }
  // The whole row is announced, not just the cell, so every cell of it is read again.
  emit dataChanged(index(Row, 0), index(Row, Param_Column_Count - 1));
  return true;
}

void TParam_Table_Model::Rebuild(const std::function<void()>& Change)
{
  beginResetModel();
  Change();
  endResetModel();
}

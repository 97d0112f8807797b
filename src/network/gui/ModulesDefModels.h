// The module editor's two tables as Qt models over the editor's working copy: each cell's
// text, colour, check state and editability come from TModules_Def_Tables, and every edit
// goes to the handler of the cell. Neither model keeps a copy of anything it shows.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QRgb>
#include <QStringList>
#include <functional>

#include "network/ModulesDefTables.h"

class TSlot_Table_Model : public QAbstractTableModel {
  Q_OBJECT
public:
  // A module or submodule choice goes to Choose, which changes the rows. A row whose
  // subslot holds a parameter value that does not fit shows Warning_Icon in its slot cell,
  // and every cell of it names those values in its tooltip and accessible description.
  using TChoose = std::function<void(int Row, int Column, const std::string& Text)>;
  TSlot_Table_Model(TModules_Def_Tables& Data, TChoose Choose, QIcon Warning_Icon, QObject* Parent);

  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;

  // Wraps a change of the rows; the tables' own data is changed by Change.
  void Rebuild(const std::function<void()>& Change);
  // A parameter value of a shown subslot changed: the rows' warnings are checked again.
  void Values_Changed();

  // Header texts, taken once when the table is set up.
  QStringList Headers;

private:
  // A check cell shows only a state: its name says which column and row it is in.
  QString Check_Cell_Name(int Row, int Column) const;
  // One line per parameter value of the row's subslot that does not fit its parameter.
  QStringList Row_Warnings(int Row) const;

  TModules_Def_Tables& Data;
  TChoose Choose;
  QIcon Warning_Icon;
};

class TParam_Table_Model : public QAbstractTableModel {
  Q_OBJECT
public:
  TParam_Table_Model(TModules_Def_Tables& Data, QObject* Parent);

  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;

  void Rebuild(const std::function<void()>& Change);

  QStringList Headers;

private:
  TModules_Def_Tables& Data;
};

// Colours of the tables (RGB).
inline constexpr QRgb Slot_Key_Colour = 0xFFD8B0;
inline constexpr QRgb Module_Colour = 0xE0FAFE;
inline constexpr QRgb Mapping_Colour = 0xFCD6F4;
inline constexpr QRgb Data_Length_Colour = 0xCAFFCA;
inline constexpr QRgb Plain_Colour = 0xFFFFFF;
inline constexpr QRgb Record_Row_Colour = 0xFFFF00;
// A parameter value that does not fit its parameter.
inline constexpr QRgb Marked_Value_Colour = 0xFF8080;
// The text of a value cell that shows the default.
inline constexpr QRgb Default_Value_Colour = 0x707070;

// Text-table indexes of the lines of a marked value's tooltip.
inline constexpr int Txt_Value_Allowed = 2686;
inline constexpr int Txt_Value_Default = 2687;

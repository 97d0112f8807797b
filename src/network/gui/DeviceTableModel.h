// The network editor's device list as a read-only table: one row per device with its
// number, vendor, families and name of station, or one blank row while the network is
// empty. A row whose device has problems (names, addresses, parameter values; see
// network/ProblemLines.h) carries an icon, and its tooltip and accessible description hold
// every problem line, so screen readers announce them with the row.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>
#include <vector>

#include "network/NetworkFile.h"
#include "network/ProblemLines.h"

// Grid column widths in pixels, in column order.
inline constexpr int Device_Column_Widths[] = {65, 200, 200, 200, 200, 158};

class TDevice_Table_Model : public QAbstractTableModel {
  Q_OBJECT
public:
  enum TColumn {
    Column_Number,
    Column_Vendor,
    Column_Main_Family,
    Column_Product_Family,
    Column_Name_Of_Station,
    Column_Mnemonic,
    Column_Count
  };

  TDevice_Table_Model(const TDevice_List& Devices, QIcon Warning_Icon, QObject* Parent);

  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

  // The list gained or lost devices: every row is rebuilt and the selection is lost.
  void Reset();
  // Values of devices already shown changed (a name of station, an address, parameter
  // values); the problem lines are checked again.
  void Devices_Changed();
  // The header texts follow a language change.
  void Texts_Changed();

  // The problems of the network as edited, one line each, in list order.
  const std::vector<TNetwork_Problem>& Network_Problems() const { return Problems; }
  // The problem lines of device Row; empty for a blank row.
  QStringList Problem_Lines(int Row) const;
  // One text per device, in list order: the mark of a device whose description the catalog
  // holds in a newer revision, empty for the others. Shown with the row like its problems.
  void Set_Drift_Marks(std::vector<std::string> Marks);

private:
  void Check_Network();
  QString Cell_Text(int Row, int Column) const;
  // The problem lines and the drift mark of device Row.
  QStringList Row_Notes(int Row) const;

  const TDevice_List& Devices;
  QIcon Warning_Icon;
  std::vector<TNetwork_Problem> Problems;
  std::vector<std::string> Drift_Marks;
};

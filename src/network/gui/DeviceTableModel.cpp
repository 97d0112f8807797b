/*
 * Serves the network editor's device list to Qt views and keeps the problem list in step with it.
 * The model holds only a reference to the device list and recomputes Problems whenever it is told
 * the devices changed. It combines those problems with the drift marks into each row's notes,
 * which feed the warning icon, the tooltip and the accessible description.
 */
#include "network/gui/DeviceTableModel.h"

#include "gsdml/GSDML.h"
#include "network/DeviceProblems.h"
#include "text/LangTexts.h"
#include "ui/QtText.h"

namespace {

// Header text of the first column; the others follow in column order.
constexpr int Txt_First_Header = 1102;

} // namespace

// Devices is held by reference, so the list must outlive the model; problems are checked at once
// so the first paint already has them.
TDevice_Table_Model::TDevice_Table_Model(const TDevice_List& Devices, QIcon Warning_Icon, QObject* Parent)
    : QAbstractTableModel(Parent), Devices(Devices), Warning_Icon(std::move(Warning_Icon))
{
  Check_Network();
}

int TDevice_Table_Model::rowCount(const QModelIndex& Parent) const
{
  if (Parent.isValid()) return 0;
  // With no devices, a single row is still reported so the view is not empty; data returns nothing
  // for it.
  return Devices.empty() ? 1 : static_cast<int>(Devices.size());
}

int TDevice_Table_Model::columnCount(const QModelIndex& Parent) const
{
  return Parent.isValid() ? 0 : Column_Count;
}

QVariant TDevice_Table_Model::data(const QModelIndex& Index, int Role) const
{
  // This also covers the blank row of an empty network, whose row 0 is not below Devices.size().
  if (!Index.isValid() || static_cast<size_t>(Index.row()) >= Devices.size()) return {};
  switch (Role) {
  case Qt::DisplayRole: return Cell_Text(Index.row(), Index.column());
  case Qt::DecorationRole:
    if (Index.column() == Column_Number && !Row_Notes(Index.row()).empty()) return Warning_Icon;
    return {};
  case Qt::ToolTipRole:
  case Qt::AccessibleDescriptionRole: {
    const QString Text = Row_Notes(Index.row()).join('\n');
    return Text.isEmpty() ? QVariant() : QVariant(Text);
  }
  default: return {};
  }
}

QVariant TDevice_Table_Model::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return {};
  if (Section < 0 || Section >= Column_Count) return {};
  // Header texts are consecutive in the text table, so column 3 takes Txt_First_Header + 3.
  return Lang_QText(Txt_First_Header + Section);
}

Qt::ItemFlags TDevice_Table_Model::flags(const QModelIndex& Index) const
{
  if (!Index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void TDevice_Table_Model::Reset()
{
  beginResetModel();
  Check_Network();
  endResetModel();
}

void TDevice_Table_Model::Devices_Changed()
{
  Check_Network();
  // rowCount is at least 1, so this range is valid even with no devices.
  emit dataChanged(index(0, 0), index(rowCount() - 1, Column_Count - 1));
}

// The problem lines are worded in the new language too.
void TDevice_Table_Model::Texts_Changed()
{
  emit headerDataChanged(Qt::Horizontal, 0, Column_Count - 1);
  Devices_Changed();
}

QStringList TDevice_Table_Model::Problem_Lines(int Row) const
{
  QStringList Lines;
  // Problem.Device is a row position; a device with several problems yields one line per problem.
  for (const TNetwork_Problem& Problem : Problems)
    if (Problem.Device == Row) Lines << Q(Problem.Line);
  return Lines;
}

void TDevice_Table_Model::Set_Drift_Marks(std::vector<std::string> Marks)
{
  Drift_Marks = std::move(Marks);
  if (!Devices.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, Column_Count - 1));
}

QStringList TDevice_Table_Model::Row_Notes(int Row) const
{
  QStringList Notes = Problem_Lines(Row);
  const auto Position = static_cast<size_t>(Row);
  // There may be fewer marks than devices; missing or empty marks add nothing.
  if (Position < Drift_Marks.size() && !Drift_Marks[Position].empty()) Notes << Q(Drift_Marks[Position]);
  return Notes;
}

void TDevice_Table_Model::Check_Network()
{
  Problems = ::Network_Problems(Device_List_Facts(Devices), Lang_Texts);
}

QString TDevice_Table_Model::Cell_Text(int Row, int Column) const
{
  const TPROFINET_Device& Device = *Devices[static_cast<size_t>(Row)];
  const TProfileBody* Body = Device.GSDML ? Device.GSDML->ProfileBody.get() : nullptr;
  switch (Column) {
  // The number shown is the 0-based row position.
  case Column_Number: return QString::number(Row);
  // Devices without a GSDML description show empty vendor and family cells; the mnemonic column
  // falls to default and stays empty.
  case Column_Vendor: return Body ? Q(Body->DeviceIdentity->VendorName) : QString();
  case Column_Main_Family: return Body ? Q(Body->DeviceFunction->Family->MainFamily) : QString();
  case Column_Product_Family: return Body ? Q(Body->DeviceFunction->Family->ProductFamily) : QString();
  case Column_Name_Of_Station: return Q(Device.NameOfStation);
  default: return {};
  }
}

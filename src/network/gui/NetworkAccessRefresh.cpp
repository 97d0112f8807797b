// The network editor's part in a device description that changed: the drift marks and
// "Refresh description". The core finds the drift and rebuilds the device; the window asks
// the user, replaces the device in its list and keeps the copies a save must make.
#include <QLabel>
#include <QTableView>

#include "base/ShellState.h"
#include "catalog/Catalog.h"
#include "network/DescriptionRefresh.h"
#include "network/DeviceFromCatalog.h"
#include "network/gui/DeviceTableModel.h"
#include "network/gui/TFPROFINET_Network_Access.h"
#include "text/DecimalSeparator.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/UndoButtons.h"

// Compares each device in List_PROFINET_Device with the catalog and, when asked, rebuilds a
// drifted device from its changed description. Check_Descriptions fills Drifts with one entry per
// device, in list order, and Show_Drift and Refresh_Description look those entries up by row.
// Show_Device_List calls Check_Descriptions before it resets the grid, so the entries follow every
// change of the list. A refresh shows the user a report of the changes, copies the description
// into the project now or remembers it in Copies_At_Save, and only then replaces the device as an
// undoable step. Copy_Descriptions_At_Save must succeed before the network is written.
void TFPROFINET_Network_Access::Check_Descriptions()
{
  Drifts.clear();
  std::vector<std::string> Marks;
  for (const auto& Device : List_PROFINET_Device) {
    // Without a catalog every entry is empty, so no device carries a mark.
    Drifts.push_back(PN_Catalog ? Find_Description_Drift(*Device, *PN_Catalog) : std::nullopt);
    // Marks gets an entry for every device, empty where nothing drifted, so the table's marks line
    // up with its rows.
    Marks.push_back(Drifts.back() ? Drift_Mark_Text(*Drifts.back(), Lang_Texts) : std::string());
  }
  Device_Table->Set_Drift_Marks(std::move(Marks));
}

void TFPROFINET_Network_Access::Show_Drift(int Index)
{
  const auto Position = static_cast<size_t>(Index);
  // An Index of -1 (no device) or a row past Drifts clears the label; the cast above is only used
  // once Index >= 0 holds.
  const bool Drifted = Index >= 0 && Position < Drifts.size() && Drifts[Position];
  L_Dev_Drift->setText(Drifted ? Q(Drift_Mark_Text(*Drifts[Position], Lang_Texts)) : QString());
}

void TFPROFINET_Network_Access::Btn_Refresh_DescriptionClick()
{
  Refresh_Description();
}

void TFPROFINET_Network_Access::Refresh_Description()
{
  const int Index = Selected_Device();
  if (Index < 0) {
    Show_Message(Text_Refresh_Select_Device, TMsgKind::Error);
    return;
  }
  const auto Position = static_cast<size_t>(Index);
  // A missing or empty entry means the device matched its description at the last check.
  if (Position >= Drifts.size() || !Drifts[Position]) {
    Show_Message(Text_Refresh_Up_To_Date, TMsgKind::Information);
    return;
  }
  const TDescription_Drift Drift = *Drifts[Position];
  const TPROFINET_Device& Old = *List_PROFINET_Device[Position];
  TRefresh_Result Refresh =
      Refresh_Device(Old, Decode_Description(Drift.Catalog_File), Lang_Texts, std::string(1, Decimal_Separator()));
  // An empty Refresh.Device means the new description could not be turned into a device, so the
  // old one stays.
  if (!Refresh.Device) {
    Show_Message(Text_Refresh_Unusable, TMsgKind::Error, TMsgButtons::Ok, Drift.Catalog_File.string());
    return;
  }
  if (!Show_Message(Text_Refresh_Question, TMsgKind::Confirmation, TMsgButtons::Yes_No,
                    Refresh_Report_Text(Old, Drift, Refresh.Changes, Lang_Texts)))
    return;
  // The copy is made before the device is replaced, so a failed copy leaves the device and the
  // undo steps as they were.
  switch (Copy_Moment(Drift.Catalog_File, Dir_Project)) {
  case TCopy_Moment::Now:
    if (!Copy_Description(Drift.Catalog_File, Dir_Project)) {
      Show_Message(Text_Refresh_Unusable, TMsgKind::Error, TMsgButtons::Ok, Drift.Catalog_File.string());
      return;
    }
    break;
  // Kept for Copy_Descriptions_At_Save, which OK runs before it writes the network file.
  case TCopy_Moment::At_Save: Copies_At_Save.push_back(Drift.Catalog_File); break;
  case TCopy_Moment::Not_Needed: break;
  }
  // This is one undoable step; the list, its drift marks, the selection and the button names are
  // then shown afresh.
  Edits.Replace_Device(Position, std::move(Refresh.Device));
  Show_Device_List();
  ACG_ListDevice->selectRow(Index);
  Show_Data_Device(Index);
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
}

bool TFPROFINET_Network_Access::Copy_Descriptions_At_Save()
{
  for (const std::filesystem::path& File : Copies_At_Save) {
    if (!Copy_Description(File, Dir_Project)) {
      Show_Message(Text_Refresh_Unusable, TMsgKind::Error, TMsgButtons::Ok, File.string());
      return false;
    }
  }
  // The list is emptied only after every copy has worked; after a failure the whole list stays,
  // and the next OK tries each file again.
  Copies_At_Save.clear();
  return true;
}

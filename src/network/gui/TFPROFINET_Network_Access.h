// The network editor of Step 3: the PROFINET IO devices the converter drives, in a list on
// top, with the selected device's name of station, address, session flag and cycle timing
// below. Devices come from the catalog window; the module editor changes one device's slots.
// Every opening rebuilds the network from the configuration's network file; OK writes it
// back, Cancel and the close button drop every change (GSDML copies added meanwhile stay).
#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>
#include <vector>

#include "network/DescriptionDrift.h"
#include "network/NetworkEdits.h"
#include "network/NetworkFile.h"
#include "network/gui/NetworkAccessControls.h"

class TDevice_Table_Model;
class TFPROFINETCatalog;
class TFPROFINET_Modules_Def;

// The controls are members through TNetwork_Access_Controls, by the names they have there.
class TFPROFINET_Network_Access : public QDialog, public TNetwork_Access_Controls {
  Q_OBJECT
public:
  TFPROFINET_Network_Access();
  ~TFPROFINET_Network_Access() override;

  void FormCreate();
  // Reloads the network of the active configuration and reports what could not be loaded.
  void FormShow();
  void Set_Lang();
  void Show_Device_List();
  // Index: position in List_PROFINET_Device; any other value empties the panel.
  void Show_Data_Device(int Index);
  void Select_Device_From_Catalog();
  void Add_Device();
  void Delete_Device();
  // Copies the selected device, with everything chosen in it, after the last one.
  void Duplicate_Device();
  void Modules_Definition();
  // Takes back the last step, or does again the last one taken back.
  void Undo();
  void Redo();
  // The problem list under the grid, from the grid's model.
  void Show_Network_Problems();
  // Marks every device whose description the catalog holds in a newer revision.
  void Check_Descriptions();
  // Rebuilds the selected device from the catalog's newer description once the user has
  // read what changes and agreed.
  void Refresh_Description();
  void Btn_Refresh_DescriptionClick();
  // Rebuilds List_PROFINET_Device from the network file; the caller empties it first.
  TNetwork_Load_Result Load_PROFINET_Network_Project();
  // Writes List_PROFINET_Device to the network file; false (after telling the user) when
  // it could not be written.
  bool Save_PROFINET_Netword_Project();

  // Scrolls the properties box when the pointer (global coordinates) is over it; returns
  // whether the wheel turn was taken.
  bool FormMouseWheel(int Wheel_Delta, const QPoint& Mouse_Pos);
  // ARow counts the grid's rows as the user sees them: 0 is the header, 1 the first device.
  void ACG_ListDeviceClickCell(int ARow);
  // ARow as above; -1 for a double click below the rows.
  void ACG_ListDeviceDblClickCell(int ARow);
  void Btn_Add_CatalogClick();
  void Btn_Delete_DeviceClick();
  void Btn_Duplicate_DeviceClick();
  void Btn_ModulesClick();
  void Btn_OKClick();
  // Leaving the name-of-station or the address edit; false when the text was refused (the
  // device keeps its old value).
  bool E_Dev_DevProp_Exit(QObject* Sender);
  // The user chose an entry of the update-time or the answer-factor list.
  void CB_Dev_Change(QObject* Sender);
  void CB_Dev_DevProp_New_Session_SPIClick();
  void P_Device_PropertiesResize();

  // Position of the device in the selected grid row; -1 when no row holding a device is
  // selected.
  int Selected_Device() const;
  // True when closing now would lose something: a step stands that is not undone, or an edit
  // holds text not yet taken into the selected device.
  bool Has_Changes() const;

  TDevice_List List_PROFINET_Device;
  // Every change to the list goes through it, as a step that can be undone.
  TNetwork_Edits Edits{List_PROFINET_Device};
  // The windows this one opens; set by the program start.
  TFPROFINETCatalog* FPROFINETCatalog = nullptr;
  TFPROFINET_Modules_Def* FPROFINET_Modules_Def = nullptr;

  TDevice_Table_Model* Device_Table;

public slots:
  // Cancel, Escape and the close button: with changes, only after the user agrees to lose them.
  void reject() override;

protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void Connect_Controls();
  void Select_Row(int Index);
  void Report_Load(const TNetwork_Load_Result& Loaded);
  void Show_Answer_Time(long double Milliseconds);
  void Show_Drift(int Index);
  // The list, the panel and the undo buttons after a step: Index is the device to select.
  void Show_Step_Done(int Index);
  // Writes the catalog files that refreshed devices use where an older file of the same name
  // lay; false (after telling the user) when one could not be written.
  bool Copy_Descriptions_At_Save();

  // The network file could not be read when the window opened: OK keeps it beside before
  // writing the new one.
  bool Network_File_Unreadable = false;
  // Per device, in list order: the catalog's newer description, when it holds one.
  std::vector<std::optional<TDescription_Drift>> Drifts;
  // Catalog files to copy into the configuration when OK saves the network.
  std::vector<std::filesystem::path> Copies_At_Save;
};

// The network editor's controls, named as the window's members, and how they are built,
// placed and labelled. The window connects them to its handlers.
#pragma once

#include "ui/DialogFrame.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableView;
class QWidget;

struct TNetwork_Access_Controls {
  TDialog_Frame Frame;
  QSplitter* Splitter1;
  QWidget* P_ListDevice;
  QTableView* ACG_ListDevice;
  // The problems of the network as edited, one line each, under the grid; hidden when none.
  QLabel* L_Network_Problems;
  QListView* LB_Network_Problems;
  QWidget* P_ListDev_Btn;
  QPushButton* Btn_Add_Catalog;
  QPushButton* Btn_Delete_Device;
  QPushButton* Btn_Modules;
  QPushButton* Btn_Refresh_Description;
  QPushButton* Btn_Duplicate_Device;
  // Their tooltips and accessible names name the step they take back or do again.
  QPushButton* Btn_Undo;
  QPushButton* Btn_Redo;
  QScrollArea* ScrollBox1;
  QWidget* P_Device_Properties;
  QLabel* L_Dev_DevProp;
  // The selected device's drift mark: the catalog holds a newer description; empty otherwise.
  QLabel* L_Dev_Drift;
  QLabel* L_Dev_DevProp_NameStation;
  QLineEdit* E_Dev_DevProp_NameStation;
  QLabel* L_Dev_DevProp_IPAddress;
  QLineEdit* E_Dev_DevProp_IPAddress;
  QCheckBox* CB_Dev_DevProp_New_Session_SPI;
  QLabel* L_Dev_CycTime;
  QLabel* L_Dev_CycTime_Update;
  QComboBox* CB_Dev_CycTime_Update;
  QLabel* L_Dev_CycTime_Answer;
  QComboBox* CB_Dev_CycTime_Answer;
  QLabel* L_Dev_CycTime_Answer_Real;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;
};

// Builds every control into Window's frame, sizes the window and sets the tab order.
void Build_Network_Access_Controls(QDialog* Window, TNetwork_Access_Controls& Controls);
// Captions, hints, accessible names and access keys from the text table.
void Set_Network_Access_Texts(QDialog* Window, const TNetwork_Access_Controls& Controls);
// Each column of the device list at least as wide as its layout width and as its header.
void Fit_Device_Columns(const TNetwork_Access_Controls& Controls);
// The name and address edits and the update list grow with the properties panel.
void Fit_Property_Fields(const TNetwork_Access_Controls& Controls);

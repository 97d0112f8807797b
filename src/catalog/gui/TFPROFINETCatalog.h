// The device catalog window, opened by the network editor to pick a device: the catalog as
// a tree of families, vendors and product families down to the device access points, a
// search field above it, "Add Device" to bring a further GSDML file into the catalog
// folder, and the list of files the catalog refused with the reason for each.
#pragma once

#include <QDialog>
#include <QIcon>
#include <array>
#include <functional>
#include <string>

#include "catalog/CatalogTree.h"
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class TFPROFINETCatalog : public QDialog {
  Q_OBJECT
public:
  TFPROFINETCatalog();

  void FormCreate();
  void FormShow();
  void Set_Lang();
  // Rebuilds the tree from PN_Catalog; the selection is lost.
  void Show_Catalog();
  void TW_CatalogClick();
  void Btn_AddDeviceClick();
  void Btn_RefusedClick();
  void E_SearchChange();

  // The chosen access point after OK: the catalog entry of its file (null when no device leaf
  // is selected), its display name and its category.
  const TCat_GSDML* Selected_GSDML = nullptr;
  std::string Selected_Device;
  std::string Selected_CategoryRef;

  // The file dialog of "Add Device": the chosen file, empty when cancelled.
  std::function<QString()> OD_GSDML;

  QWidget* P_Title;
  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QWidget* PCatalog;
  QLineEdit* E_Search;
  QTreeWidget* TW_Catalog;
  QWidget* P_Button;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;
  QPushButton* Btn_AddDevice;
  QLabel* L_Refused;
  QPushButton* Btn_Refused;
  std::array<QIcon, 2> IL_Catalog; // group, device

protected:
  void showEvent(QShowEvent* Event) override;

private:
  void Create_Controls();
  void Add_Items(const TCatalogTreeNode& Node, QTreeWidgetItem* Item);
  void Show_Refused_Count();

  TCatalogTree FTree;
  TDialog_Frame Frame;
};

// The "Set Communication" window of Step 2: the converter's own PROFINET master address and
// serial port, shown as two collapsible panels in a scrolling column. Each showing reloads
// "ParGen.xml"; only OK, after the values pass their rules, writes it back.
#pragma once

#include <QDialog>
#include <array>

#include "params/ParGenSet.h"
#include "ui/DialogFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class TCategoryPanel;

using TAddress_Edits = std::array<QLineEdit*, Address_Byte_Count>;

class TFParGen : public QDialog {
  Q_OBJECT
public:
  TFParGen();

  void FormCreate();
  // Loads "ParGen.xml" of the active configuration; a file that is not well-formed is
  // reported and the defaults are shown.
  void FormShow();
  void Set_Lang();
  void Order_TAB_Panels();
  void Move_GroupBoxs();
  // Scrolls the panel group when the pointer (global coordinates) is over it; returns
  // whether the wheel turn was taken.
  bool FormMouseWheel(int Wheel_Delta, const QPoint& Mouse_Pos);
  // Address-byte edits: "." moves on to the next byte and is never inserted.
  void KeyPress(QObject* Sender, QChar& Key);
  void On_Change(QObject* Sender);
  void On_Click(QObject* Sender);
  bool Controllo_Dati();
  void Btn_OKClick();
  void Btn_CancelClick();

  // The user changed a value since the last load.
  bool Is_Change = false;

  TDialog_Frame Frame;
  QScrollArea* CPG;
  TCategoryPanel* CP_PROFINET_Master;
  TCategoryPanel* CP_Serial;
  QLabel* L_PROFINET_Master_IP;
  QLabel* L_PROFINET_Master_SM;
  QLabel* L_PROFINET_Master_NameStation;
  TAddress_Edits E_PROFINET_Master_IP;
  TAddress_Edits E_PROFINET_Master_SM;
  TAddress_Edits E_PROFINET_Master_GAT;
  QCheckBox* CB_PROFINET_Master_GAT;
  QLineEdit* E_PROFINET_Master_NameStation;
  QLabel* L_Serial_Serial;
  QLabel* L_Serial_Baudrate;
  QLabel* L_Serial_Parity;
  QLabel* L_Serial_StopBits;
  QComboBox* CB_Serial_Serial;
  QComboBox* CB_Serial_Baudrate;
  QComboBox* Cb_Serial_Parity;
  QComboBox* CB_Serial_StopBits;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

protected:
  void showEvent(QShowEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void Create_PROFINET_Master_Panel();
  void Create_Serial_Panel();
  void Show_Set(const TParGen_Set& Set);
  TParGen_Set Shown_Set() const;
  // The twelve address-byte edits in the order "." walks through them.
  std::array<QLineEdit*, 3 * Address_Byte_Count> Address_Chain() const;
};

// The device update window of Step 4: asks for the converter's address and what to send,
// probes the address with ICMP echo requests, writes "Ethernet_Update.xml" and starts the
// external updater, waiting until it ends. The updater's own protocol is not spoken here.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/AtomicWrite.h"
#include "base/StartProgram.h"
#include "ui/DialogFrame.h"
#include "update/EchoClient.h"
#include "update/ProbeClock.h"
#include "update/SendPing.h"

// The update mode of Step 4, the only one this converter has: the update over Ethernet (UDP).
inline constexpr int Form_Type_Ethernet_UDP = 1;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFBoot : public QDialog {
  Q_OBJECT
public:
  TFBoot();

  void FormCreate();
  void FormShow();
  void Set_Lang();
  // Address fields: "." is never inserted and moves on to the next field.
  void KeyPress(QObject* Sender, QChar& Key);
  // True when the device at the typed address answered; ping_res tells why not otherwise.
  bool Send_Ping();
  // Writes "Ethernet_Update.xml" beside the program; false when it could not be written.
  TWrite_Result Compile_XML_Parameter_New_Boot();
  void Btn_UpdateClick();
  void Btn_CancelClick();

  // The update mode the main window sets before showing; 1 is the update over Ethernet (UDP).
  int Form_Type = 0;
  // Status of the last reply event (Ping_Res_None, Ping_Res_Data, Ping_Res_Empty).
  int ping_res = Ping_Res_None;
  // Why the last probe could not send a request.
  std::string Ping_Failure;

  // The echo client and clock of the probe; tests put fakes in their place.
  std::unique_ptr<TEcho_Client> Ping;
  std::unique_ptr<TProbe_Clock> Probe_Clock;

  // Handed in by the main window. Start_Program starts a program and waits for it (see the
  // routine of that name), telling whether it ended, was left running or could not start;
  // it runs on a worker thread while the wait window is shown. Save_Setting writes the
  // settings file.
  std::function<TProgram_Start(const std::string& NomeSW, const std::string& Parameter, bool tipo)> Start_Program;
  std::function<void()> Save_Setting;

  TDialog_Frame Frame;
  QWidget* P_Title;
  QWidget* P_IP_Address;
  QWidget* P_Options;
  QWidget* P_Button;
  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QLabel* L_IP_Address;
  QLineEdit* E_IP1;
  QLineEdit* E_IP2;
  QLineEdit* E_IP3;
  QLineEdit* E_IP4;
  QLabel* L_Update_Option;
  QComboBox* CB_Update_Options;
  QCheckBox* CB_Update_Option_Read_Back;
  QPushButton* Btn_Cancel;
  QPushButton* Btn_Update;
  // Shown while an updater the wait gave up on still runs; Btn_Update is disabled meanwhile.
  QLabel* L_Updater_Status;

public slots:
  // Closing (Cancel, Escape, the title bar) waits until a running probe has ended.
  void reject() override;

protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  std::array<QLineEdit*, 4> Address_Fields() const;
  // The four fields joined with ".", without blanks around the parts (as typed otherwise).
  std::string Typed_Address() const;
  // Puts the four parts of Address into the fields; nothing when Check_IP_Text refuses it.
  void Show_Address(const std::string& Address);
  // Keeps the user from starting a second probe or closing the window while one runs.
  void Set_Busy(bool Busy);
  void Start_Updater();
  // Shows whether an updater left running still sends, and watches it until it has ended.
  void Show_Updater_State();

  bool Busy = false;
  QTimer Updater_Watch;
};

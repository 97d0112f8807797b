// The main window: the four steps of a configuration, the catalog-loading indicator and
// the version check. Creating it builds the shared state every other window reads.
#pragma once

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "text/VersionText.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QDialog;
class TLoadingIndicator;
class TFOpenConf;
class TPROFINETCatLoad;
class TFBoot;

class TFVorlixeFirmWare : public QWidget {
  Q_OBJECT
public:
  // Exe_Folder is the workspace: the program's folder, or the user's data folder of an
  // installed copy. The workspace folders and "Vorlix.xml" live there.
  explicit TFVorlixeFirmWare(const std::filesystem::path& Exe_Folder);
  ~TFVorlixeFirmWare() override;

  void Set_Lang();
  void Save_Setting();
  void Change_Language();
  void Btn_Click(QAbstractButton* Sender);

  // Windows created after this one at program start; a step whose window is not there does nothing.
  QDialog* FAbout = nullptr;
  QDialog* FSoftOptions = nullptr;
  QDialog* FNew_Project = nullptr;
  TFOpenConf* FOpenConf = nullptr;
  QDialog* FParGen = nullptr;
  QDialog* FPROFINET_Network_Access = nullptr;
  TFBoot* FBoot = nullptr;

  // Asks whether a newer version is published and hands the outcome on when it arrives;
  // set by the options dialog once it exists.
  std::function<void(std::function<void(TVersion_Answer)>)> Check_Version;

  // Windows whose Set_Lang runs on a language change, after the main window's, in order.
  std::vector<std::function<void()>> Other_Set_Lang;

  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QLabel* L_Begin;
  QFrame* Shape2;
  QLabel* L_Name_Conf;
  QLabel* L_Name_Conf_L2;
  TLoadingIndicator* ILoadCat;
  QLabel* LLoadCat;
  QLabel* LL_Update;
  QToolButton* Btn_Info;
  QToolButton* Btn_Opz;
  QToolButton* Btn_Close;
  QLabel* L_Step_1;
  QLabel* L_Step_2;
  QLabel* L_Step_3;
  QLabel* L_Step_4;
  QPushButton* Btn_New;
  QPushButton* Btn_Open;
  QPushButton* Btn_Prm_Gen;
  QPushButton* Btn_PROFINET_Master_Access;
  QPushButton* Btn_CreateBin;
  QLabel* L_Kelvane;
  QFrame* Shape1;
  QTimer Timer_Update;

protected:
  void closeEvent(QCloseEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

private:
  void FormCreate(const std::filesystem::path& Exe_Folder);
  void FormShow();
  void Create_Controls();
  void Show_Configuration_Labels();
  void Switch_Update_Timer();
  void Create_New_Project();
  void Open_Project();
  void Update_Device();
  // Lists the network's problems, if any; true when there are none or the user compiles anyway.
  bool Accept_Network_Problems();
  void Timer_UpdateTimer();
  void Show_Update_Link(TVersion_Answer Answer);
  void LL_UpdateLinkClick(const QString& Link);
  void L_KelvaneClick();

  // Stopped and joined before the indicator it hides is destroyed.
  std::unique_ptr<TPROFINETCatLoad> Catalog_Loader;
};

// The software options dialog: the interface language, picked from the language files
// found beside the program; the internet options with the check for a newer version; and
// the two table options.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "text/LanguageList.h"
#include "text/VersionText.h"
#include "ui/DialogFrame.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TVersion_Query;

class TFSoftOptions : public QDialog {
  Q_OBJECT
public:
  TFSoftOptions();
  ~TFSoftOptions() override;

  void FormCreate();
  void FormShow();
  void Set_Lang();
  void Create_Lang_List();
  void Update_Lang_Page(int Page);
  // Shared by Btn_Prev and Btn_Next.
  void Btn_NextClick(QAbstractButton* Sender);
  // Slot counts from 1 on the page shown; a click on the slot's picture or name.
  void LangClick(int Slot);
  // Shared by the four check boxes.
  void CB_En_ConClick();
  void Update_CheckBox();
  void Btn_Check_UpdateClick();
  void LL_Check_UpdateLinkClick(const QString& Link);
  void Btn_OKClick();

  // Asks the maker's server whether a newer version is published and returns at once;
  // Done gets the outcome later on this thread, while every window keeps working.
  void Check_Version(std::function<void(TVersion_Answer)> Done);

  std::vector<std::string> SL_Languages; // file names of the languages offered
  int Show_Page = 1;
  std::string Language_In_Use; // becomes Language_Name only with OK

  // The main window's Change_Language: every open window takes the chosen language.
  std::function<void()> Change_Language;
  // Where Check_Version asks; the maker's version server unless replaced.
  std::unique_ptr<TVersion_Query> Version_Query;

  TDialog_Frame Frame;
  QTabWidget* PC_Options;
  QWidget* TS_Language;
  QWidget* TS_Con_Options;
  QWidget* TS_Soft_Settings;
  QLabel* L_Sel_Lang;
  QToolButton* I_L1; // flag pictures: slots 1 to 3 in the left column, 4 to 6 in the right
  QToolButton* I_L2;
  QToolButton* I_L3;
  QToolButton* I_L4;
  QToolButton* I_L5;
  QToolButton* I_L6;
  QToolButton* L_L1; // language names beside the pictures
  QToolButton* L_L2;
  QToolButton* L_L3;
  QToolButton* L_L4;
  QToolButton* L_L5;
  QToolButton* L_L6;
  QLabel* L_Page_Lang;
  QPushButton* Btn_Prev;
  QPushButton* Btn_Next;
  QCheckBox* CB_En_Con;
  QCheckBox* CB_Update;
  QPushButton* Btn_Check_Update;
  QLabel* LL_Check_Update;
  QCheckBox* CB_Soft_Set_Jump_Table;
  QCheckBox* CB_DoubleClick_Auto_Size;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

protected:
  void showEvent(QShowEvent* Event) override;

private:
  void Create_Language_Tab();
  void Create_Connection_Tab();
  void Create_Settings_Tab();
  void Set_Tab_Order();
  void Show_Check_Result(TVersion_Answer Answer);
  std::array<QToolButton*, Languages_Per_Page> Pictures() const;
  std::array<QToolButton*, Languages_Per_Page> Names() const;

  // Counts showings and checks: an answer that arrives after a later check, or after the
  // dialog was shown again, is dropped.
  int Check_Generation = 0;
};

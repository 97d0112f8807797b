// The "Create New Configuration" dialog of Step 1: asks for a name, creates the
// configuration's folder and makes it the active configuration.
#pragma once

#include <QDialog>

#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFNew_Project : public QDialog {
  Q_OBJECT
public:
  TFNew_Project();

  void FormCreate();
  void FormShow();
  void Set_Lang();
  void E_New_ProjKeyPress();
  // Ends the dialog with OK once the folder exists and the configuration is active; a
  // refused name leaves the dialog open with the name as typed.
  void Btn_OKClick();

  TDialog_Frame Frame;
  QLabel* Label1;
  QLineEdit* E_New_Proj;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

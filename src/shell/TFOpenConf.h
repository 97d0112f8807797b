// The "Open Configuration" dialog of Step 1: lists the configuration folders as they are on
// disk at each showing and returns the chosen name in Name_Conf; the caller opens it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "ui/DialogFrame.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFOpenConf : public QDialog {
  Q_OBJECT
public:
  TFOpenConf();

  void FormCreate();
  void FormShow();
  void Set_Lang();
  void ListBox1Click();

  // The selected configuration; empty when the list is.
  QString Name_Conf;
  // The configuration names found on disk, in listing order.
  std::vector<std::string> SL;

  TDialog_Frame Frame;
  QLabel* Label1;
  QListWidget* ListBox1;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

protected:
  void showEvent(QShowEvent* Event) override;
};

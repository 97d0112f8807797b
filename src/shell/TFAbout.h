// The About box: the program's name, the converter it configures, its software, version
// and manual codes, and the way to the maker's home page. Its texts are the same in every
// language.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

class TFAbout : public QDialog {
  Q_OBJECT
public:
  TFAbout();

  void FormCreate();
  void FormShow();
  void Image2Click();
  void Label4Click();

  QToolButton* Image2; // the maker's logo
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label6;
  QLabel* Label9;
  QLabel* Label3;
  QLabel* Label10;
  QLabel* Label8;
  QLabel* Label12;
  QLabel* Label4; // the maker's web address
  QPushButton* LbButton1;

protected:
  void showEvent(QShowEvent* Event) override;
};

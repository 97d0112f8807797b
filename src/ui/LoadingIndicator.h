// The small animated picture that tells the user the device catalog is still loading.
#pragma once

#include <QTimer>
#include <QWidget>

class TLoadingIndicator : public QWidget {
  Q_OBJECT
public:
  explicit TLoadingIndicator(QWidget* Parent);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

private:
  QTimer FTimer;
  int FStep = 0;
};

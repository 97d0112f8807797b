// The small modal window shown while the external updater runs. The updater may take up to
// two and a half minutes; meanwhile every window keeps repainting, this one shows how long
// it has been running, and nothing else can be clicked. It closes itself when the wait ends
// and cannot be closed by the user, because the converter must not be touched mid-update.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QLabel;

class TFUpdate_Running : public QDialog {
  Q_OBJECT
public:
  explicit TFUpdate_Running(QWidget* Parent);

  void Set_Lang();

  // Runs Wait (which starts the updater and waits for it) on a worker thread while the
  // window is shown modally, and returns once it has ended.
  void Run(const std::function<void()>& Wait);

  QLabel* L_Running;
  QLabel* L_Elapsed;

public slots:
  // Escape and the title bar leave the window open until the wait has ended.
  void reject() override;

private:
  void Show_Elapsed();

  bool Finished = false;
  QElapsedTimer Since_Start;
  QTimer Tick;
};

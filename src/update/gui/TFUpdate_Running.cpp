/*
 * A modal wait window runs a blocking job on a worker thread while its own event loop keeps
 * windows repainting and the seconds counting. When the job ends, a queued call accepts the window
 * on its own thread, and Run then joins the worker.
 */
#include "update/gui/TFUpdate_Running.h"

#include <QBoxLayout>
#include <QLabel>
#include <thread>

#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"
#include "update/UpdateTexts.h"

namespace {

constexpr int Margin = 16;
constexpr int Tick_Ms = 1000;
constexpr int Ms_Per_Second = 1000;

} // namespace

TFUpdate_Running::TFUpdate_Running(QWidget* Parent) : QDialog(Parent)
{
  setObjectName("FUpdate_Running");
  Apply_Window_Look(this);
  // Only a title is shown, with no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  L_Running = Make<QLabel>(this, "L_Running");
  L_Elapsed = Make<QLabel>(this, "L_Elapsed");
  auto* Column = new QVBoxLayout(this);
  Column->setContentsMargins(Margin, Margin, Margin, Margin);
  Column->addWidget(L_Running);
  Column->addWidget(L_Elapsed);
  Column->setSizeConstraint(QLayout::SetFixedSize);
  Tick.setInterval(Tick_Ms);
  connect(&Tick, &QTimer::timeout, this, &TFUpdate_Running::Show_Elapsed);
  Set_Lang();
}

void TFUpdate_Running::Set_Lang()
{
  setWindowTitle(Lang_QText(Txt_Update_Caption));
  L_Running->setText(Lang_QText(Txt_Updater_Running));
  Show_Elapsed();
}

void TFUpdate_Running::Run(const std::function<void()>& Wait)
{
  Finished = false;
  Since_Start.start();
  Show_Elapsed();
  Tick.start();
  // Capturing Wait by reference is sound because Run does not return before the worker is joined.
  std::thread Worker([this, &Wait] {
    Wait();
    // The call is queued, so if the job ends before exec starts, accept still arrives once the
    // loop runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
          Finished = true;
          accept();
        },
        Qt::QueuedConnection);
  });
  exec();
  Worker.join();
  Tick.stop();
}

void TFUpdate_Running::reject()
{
  // Until the job has ended, Escape and close requests are ignored.
  if (Finished) QDialog::reject();
}

void TFUpdate_Running::Show_Elapsed()
{
  // Before the first Run the timer is invalid, so 0 is shown. After 2500 ms the display reads 2.
  const qint64 Seconds = Since_Start.isValid() ? Since_Start.elapsed() / Ms_Per_Second : 0;
  L_Elapsed->setText(Lang_QText(Txt_Updater_Elapsed) + " " + QString::number(Seconds));
}

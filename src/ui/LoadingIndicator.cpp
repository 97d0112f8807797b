/*
 * A spinner of 12 spokes. A timer advances FStep every 80 ms and repaints, and the paint fades
 * each spoke by how far it lies behind FStep. The timer runs only while the widget is shown.
 */
#include "ui/LoadingIndicator.h"

#include <QPainter>

namespace {

constexpr int Frame_Interval_Ms = 80;
constexpr int Spoke_Count = 12;
constexpr int Full_Circle_Degrees = 360;

} // namespace

TLoadingIndicator::TLoadingIndicator(QWidget* Parent) : QWidget(Parent)
{
  FTimer.setInterval(Frame_Interval_Ms);
  connect(&FTimer, &QTimer::timeout, this, [this] {
    // The step wraps from 11 to 0, so one turn takes 12 ticks, about 960 ms.
    FStep = (FStep + 1) % Spoke_Count;
    update();
  });
}

void TLoadingIndicator::paintEvent(QPaintEvent*)
{
  QPainter Painter(this);
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.translate(width() / 2.0, height() / 2.0);
  const double Radius = std::min(width(), height()) / 2.0;
  for (int I = 0; I < Spoke_Count; ++I) {
    // The spoke at the current step is darkest; the others fade behind it.
    const int Age = (FStep - I + Spoke_Count) % Spoke_Count;
    QColor Color(90, 90, 90);
    Color.setAlphaF(1.0 - static_cast<double>(Age) / Spoke_Count);
    // The pen width follows the widget's size, one fifth of the radius, and the spokes run from
    // 45% to 85% of the radius.
    Painter.setPen(QPen(Color, Radius / 5, Qt::SolidLine, Qt::RoundCap));
    Painter.save();
    Painter.rotate(static_cast<double>(I) * Full_Circle_Degrees / Spoke_Count);
    Painter.drawLine(QPointF(0, -Radius * 0.45), QPointF(0, -Radius * 0.85));
    Painter.restore();
  }
}

void TLoadingIndicator::showEvent(QShowEvent*)
{
  // The timer runs only while the widget is visible, so a hidden indicator causes no repaints.
  FTimer.start();
}

void TLoadingIndicator::hideEvent(QHideEvent*)
{
  FTimer.stop();
}

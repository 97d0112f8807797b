#include "ui/LabelWidth.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

constexpr const char* Placed_Width = "Placed_Width";

} // namespace

void Fit_Text_Width(QWidget* Control)
{
  // The first call sees the width the window placed the control with; later texts may be
  // shorter again, and the control then returns to that width.
  if (!Control->property(Placed_Width).isValid()) Control->setProperty(Placed_Width, Control->width());
  const int Placed = Control->property(Placed_Width).toInt();
  const QSize Needed = Control->sizeHint();
  Control->resize(std::max(Placed, Needed.width()), std::max(Control->height(), Needed.height()));
}

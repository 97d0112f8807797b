/*
 * A panel whose header tool button switches it between its expanded height and the header's
 * height. Apply_Height is the one place the panel's fixed height is set, and it runs after each
 * change of FExpanded_Height or FCollapsed.
 */
#include "ui/CategoryPanel.h"

#include <QBoxLayout>
#include <QToolButton>

#include "ui/Controls.h"

namespace {

constexpr int Header_Pixel_Height = 24;
constexpr int Header_Font_Pixel_Size = 15;
const QColor Header_Grey{128, 128, 128};

} // namespace

// The panel starts with the header's height, so it shows only its header until Set_Expanded_Height
// is called.
TCategoryPanel::TCategoryPanel(QWidget* Parent) : QWidget(Parent), FExpanded_Height(Header_Pixel_Height)
{
  Header = Make<QToolButton>(this, "Header");
  Header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Header->setAutoRaise(true);
  Header->setArrowType(Qt::DownArrow);
  Header->setFixedHeight(Header_Pixel_Height);
  Header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The header cannot be reached with Tab; only a click folds the panel.
  Header->setFocusPolicy(Qt::NoFocus);
  QFont Font = Header->font();
  Font.setBold(true);
  Font.setPixelSize(Header_Font_Pixel_Size);
  Header->setFont(Font);
  QPalette Grey = Header->palette();
  Grey.setColor(QPalette::ButtonText, Header_Grey);
  Header->setPalette(Grey);
  // Going through Set_Collapsed keeps the arrow, the body's visibility and the height in step.
  connect(Header, &QToolButton::clicked, this, [this] { Set_Collapsed(!FCollapsed); });

  FBody = Make<QWidget>(this, "Body");

  auto* Column = new QVBoxLayout(this);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  Column->addWidget(Header);
  // Stretch 1 gives the body all the height below the header.
  Column->addWidget(FBody, 1);
  Apply_Height();
}

void TCategoryPanel::Set_Caption(const QString& Caption)
{
  Header->setText(Caption);
}

QString TCategoryPanel::Caption() const
{
  return Header->text();
}

int TCategoryPanel::Header_Height() const
{
  return Header_Pixel_Height;
}

void TCategoryPanel::Set_Expanded_Height(int Height)
{
  FExpanded_Height = Height;
  Apply_Height();
}

void TCategoryPanel::Set_Collapsed(bool Collapsed)
{
  FCollapsed = Collapsed;
  Header->setArrowType(Collapsed ? Qt::RightArrow : Qt::DownArrow);
  FBody->setVisible(!Collapsed);
  Apply_Height();
}

void TCategoryPanel::Apply_Height()
{
  // The fixed height, not the body's visibility alone, decides the room the panel takes in the
  // column, so a collapsed panel shrinks to the header's 24 pixels.
  setFixedHeight(FCollapsed ? Header_Pixel_Height : FExpanded_Height);
}

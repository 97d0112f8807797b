/*
 * Gives windows the shared font and background, and the code label its large grey style. Each
 * change copies the widget's font or palette, alters one entry and sets it back, so the other
 * entries stay as they were.
 */
#include "ui/WindowLook.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "ui/Accessibility.h"
#include "ui/ButtonPress.h"

namespace {

constexpr int Code_Label_Pixel_Size = 32;
const QColor Code_Label_Grey{128, 128, 128};

} // namespace

void Apply_Window_Look(QWidget* Window)
{
  QFont Font = Window->font();
  Font.setFamily(Window_Font_Family);
  Window->setFont(Font);
  QPalette Palette = Window->palette();
  Palette.setColor(QPalette::Window, Window_Background);
  Window->setPalette(Palette);
  // Without this the palette's Window colour is not painted behind the widget.
  Window->setAutoFillBackground(true);
  Use_Named_Lists();
  Press_Focused_Button_On_Return(Window);
}

void Style_Code_Label(QLabel* Label)
{
  QFont Font = Label->font();
  Font.setPixelSize(Code_Label_Pixel_Size);
  Label->setFont(Font);
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Code_Label_Grey);
  Label->setPalette(Palette);
}

// The look every window of the configurator shares: Verdana and the warm grey background.
#pragma once

#include <QColor>

class QLabel;
class QWidget;

inline const QColor Window_Background{248, 247, 237};
inline constexpr const char* Window_Font_Family = "Verdana";

// Space between a panel's edge and the controls inside it.
inline constexpr int Panel_Margin = 6;
// A label sits this much lower than the field of its row, so their texts stand level.
inline constexpr int Label_Drop = 3;

// Font family and background colour of a top-level window; also the keyboard and screen
// reader rules every window shares (Return on a focused button, named lists).
void Apply_Window_Look(QWidget* Window);

// The large grey title label that shows SW_Code.
void Style_Code_Label(QLabel* Label);

// The frame of every dialog: a title panel P_Title on top with the software code and the
// dialog's one-line description, the dialog's own controls in the middle, and a button
// panel P_Button at the bottom with its buttons at the right.
#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

inline constexpr int Title_Panel_Height = 69;
inline constexpr int Button_Panel_Height = 40;

struct TDialog_Frame {
  QWidget* P_Title;
  QLabel* L_SW_Code; // shows SW_Code
  QLabel* L_SW_Desc;
  QWidget* Client; // the dialog's own controls go here
  QWidget* P_Button;
};

// Gives Dialog the look of the configurator's windows and builds the three areas.
TDialog_Frame Build_Dialog_Frame(QDialog* Dialog);

// Appends a button to the right of P_Button. Enter in a field never presses it by itself.
QPushButton* Add_Frame_Button(const TDialog_Frame& Frame, const char* Name);

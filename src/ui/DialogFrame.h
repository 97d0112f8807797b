// The frame of every dialog: a title panel P_Title on top with the software code and the
// dialog's one-line description, the dialog's own controls in the middle, and a button
// panel P_Button at the bottom with OK and Cancel at the right and any further buttons at
// the left.
#pragma once

#include <QString>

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
  QPushButton* Btn_OK; // Return presses it only once the dialog calls Make_OK_Default
  QPushButton* Btn_Cancel;
};

// Text-table indexes of the frame's texts.
struct TFrame_Texts {
  int Caption;
  int Desc;
  int OK;
  int Cancel;
  int Hint_OK;
  int Hint_Cancel;
};

// Gives Dialog the look of the configurator's windows and builds the three areas.
TDialog_Frame Build_Dialog_Frame(QDialog* Dialog);

// Further controls of the button panel stand at its left, in the order they are added; OK and
// Cancel stay at the right.
void Add_To_Button_Panel(const TDialog_Frame& Frame, QWidget* Widget);
// A further button of the frame's height, at least as wide as OK.
QPushButton* Add_Frame_Button(const TDialog_Frame& Frame, const char* Name);

// Return presses OK wherever the focus is, except on a focused button, which Return presses
// instead; Escape is Cancel (the dialog's reject).
void Make_OK_Default(const TDialog_Frame& Frame);

// The window caption, L_SW_Desc and the buttons' captions and hints from the text table.
void Set_Frame_Lang(QDialog* Dialog, const TDialog_Frame& Frame, const TFrame_Texts& Texts);

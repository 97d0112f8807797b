// How buttons are pressed in every window: Return presses the focused button as Space does,
// and a button that opens a modal window lets its press return before the window opens, so
// that a screen reader or UI automation pressing it is not held until the window closes.
#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

// Return (or Enter) on a focused push or picture button of Window presses that button.
void Press_Focused_Button_On_Return(QWidget* Window);

// Runs Handler once the click of Button has returned, from the event loop.
void On_Click_Later(QAbstractButton* Button, QObject* Context, std::function<void()> Handler);

// The undo and redo buttons of an editor window and their keys: Ctrl+Z presses Undo, Ctrl+Y
// and Ctrl+Shift+Z press Redo, wherever the focus is in the window (an edit being typed in
// keeps the keys for its own text). The buttons name the step they take back or do again.
#pragma once

#include <string>

class QPushButton;
class QWidget;

void Connect_Undo_Keys(QWidget* Window, QPushButton* Undo, QPushButton* Redo);

// Tooltip and accessible name of each button: its caption followed by the step's name; a
// button without a step is disabled and named by its caption alone.
void Show_Undo_Steps(QPushButton* Undo, const std::string& Undo_Step, QPushButton* Redo, const std::string& Redo_Step);

// Names that screen readers and UI automation announce for a control. A control with a
// label beside it is named after that label (the label is also its buddy); a control
// without one, such as a picture button, is named after its hint.
#pragma once

class QLabel;
class QWidget;

// Makes Label the buddy of Control and names Control after the label's current text. Call
// it again after the label's text changes (from Set_Lang).
void Name_After_Label(QLabel* Label, QWidget* Control);

// Names Control after its hint, now and whenever the hint changes.
void Name_After_Hint(QWidget* Control);

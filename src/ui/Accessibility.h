// Names that screen readers and UI automation announce for a control. A control with a
// label beside it is named after that label (the label is also its buddy); a control
// without one, such as a picture button, is named after its hint.
#pragma once

class QLabel;
class QWidget;

// Makes Label the buddy of Control and names Control after the label's current text. Call
// it again after the label's text changes (from Set_Lang). A drop-down list keeps that name
// whatever it shows; its value is announced as its value.
void Name_After_Label(QLabel* Label, QWidget* Control);

// Names Control after its hint, now and whenever the hint changes.
void Name_After_Hint(QWidget* Control);

// Makes drop-down lists announce the name given to them rather than the value they show.
// Every window calls it (through Apply_Window_Look) before its lists are first announced.
void Use_Named_Lists();

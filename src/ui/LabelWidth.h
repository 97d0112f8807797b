// Texts that are longer in another language than the place the window gives them: the
// control grows to the width its text needs, and never below the width it was placed with.
#pragma once

class QWidget;

// Call after every change of Control's text (from Set_Lang).
void Fit_Text_Width(QWidget* Control);

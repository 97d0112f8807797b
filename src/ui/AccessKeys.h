// Access keys, the underlined letters that Alt plus the letter presses, for a window's
// buttons. They are chosen from the texts as shown, so every language file gets them without
// marking its texts, and no two buttons of a window share one.
#pragma once

#include <QString>
#include <vector>

class QAbstractButton;

// Text with '&' before its first letter that Taken does not hold yet, which Taken then gets
// (in lower case); no such letter leaves the text without a key. An '&' of the text itself
// is doubled, so it shows as itself.
QString With_Access_Key(const QString& Text, QString& Taken);

// Gives each button, in order, a key no earlier one has. Call it after the buttons' texts
// were set from the text table (Set_Lang), every time they are.
void Set_Access_Keys(const std::vector<QAbstractButton*>& Buttons);

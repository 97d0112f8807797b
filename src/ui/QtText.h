// Texts cross into Qt here: the core keeps UTF-8 std::string, windows show QString. A window
// gets a table text only through Lang_QText, so a language change reaches every caption.
#pragma once

#include <QString>
#include <string>

#include "text/LangTexts.h"

inline QString Q(const std::string& Text)
{
  return QString::fromStdString(Text);
}

inline std::string S(const QString& Text)
{
  return Text.toStdString();
}

// Lang_Texts[Index] as a Qt text.
inline QString Lang_QText(int Index)
{
  return Q(Lang_Text(Index));
}

/*
 * Looks up table texts by index and fills their numbered marks with the given arguments.
 */
#include "text/FilledText.h"

std::string Text_At(const std::vector<std::string>& Texts, int Index)
{
  return Index >= 0 && static_cast<size_t>(Index) < Texts.size() ? Texts[static_cast<size_t>(Index)] : std::string();
}

std::string Filled_Text(std::string Text, std::initializer_list<std::string> Arguments)
{
  int Number = 1;
  for (const std::string& Argument : Arguments) {
    const std::string Mark = "%" + std::to_string(Number++);
    // Only the first "%n" is replaced; "%2 of %1" with 3, 5 gives "5 of 3".
    const size_t At = Text.find(Mark);
    if (At != std::string::npos) Text.replace(At, Mark.size(), Argument);
  }
  return Text;
}

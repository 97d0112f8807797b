#include "network/StepNames.h"

#include "text/LangTexts.h"

std::string Step_Name(int Text, std::initializer_list<std::string> Arguments)
{
  std::string Name = Lang_Text(Text);
  int Number = 1;
  for (const std::string& Argument : Arguments) {
    const std::string Mark = "%" + std::to_string(Number++);
    const size_t At = Name.find(Mark);
    if (At != std::string::npos) Name.replace(At, Mark.size(), Argument);
  }
  return Name;
}

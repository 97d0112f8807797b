/*
 * Looks up Text in the language table, then fills in its placeholders.
 */
#include "network/StepNames.h"

#include "text/FilledText.h"
#include "text/LangTexts.h"

std::string Step_Name(int Text, std::initializer_list<std::string> Arguments)
{
  return Filled_Text(Lang_Text(Text), Arguments);
}

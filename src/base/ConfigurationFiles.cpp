/*
 * Tells whether a name stays inside the folder it is joined to.
 */
#include "base/ConfigurationFiles.h"

bool Is_Plain_File_Name(std::string_view Name)
{
  return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of("/\\:") == std::string_view::npos;
}

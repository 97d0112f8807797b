// Why a compile of the configuration image stopped. The compile never writes half an
// image: any input it cannot use to the byte ends it with one of these, carrying the
// table text for the message box and a detail naming the file, device and attribute.
#pragma once

#include <stdexcept>
#include <string>

#include "text/ProjectTexts.h"

class TCompile_Stop : public std::runtime_error {
public:
  TCompile_Stop(int Text_Index, const std::string& Detail) : std::runtime_error(Detail), Text_Index(Text_Index) {}
  int Text_Index;
};

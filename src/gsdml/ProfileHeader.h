// The `ProfileHeader` of a GSDML file: which profile and ISO 15745 part the file follows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gsdml/ReadRules.h"

class TISO15745Reference {
public:
  std::string ISO15745Part;
  std::string ISO15745Edition;
  std::string ISO15745Technology;
};

class TProfileHeader {
public:
  bool Read_ProfileHeader(TXmlNode Node);

  std::string ProfileIdentification;
  std::string ProfileRevision;
  std::string ProfileName;
  std::string ProfileSource;
  std::string ProfileClassID;
  std::string ProfileDate;
  std::vector<std::string> IASInterfaceType;
  std::unique_ptr<TISO15745Reference> ISO15745Reference = std::make_unique<TISO15745Reference>();
};

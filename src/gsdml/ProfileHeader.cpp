#include "gsdml/ProfileHeader.h"

namespace {

void Read_Child_Text(TXmlNode Parent, std::string_view Name, std::string& Member)
{
  if (const TXmlNode Child = Parent.Child(Name)) Member = Child.Text();
}

} // namespace

bool TProfileHeader::Read_ProfileHeader(TXmlNode Node)
{
  Read_Child_Text(Node, "ProfileIdentification", ProfileIdentification);
  Read_Child_Text(Node, "ProfileRevision", ProfileRevision);
  Read_Child_Text(Node, "ProfileName", ProfileName);
  Read_Child_Text(Node, "ProfileSource", ProfileSource);
  Read_Child_Text(Node, "ProfileClassID", ProfileClassID);
  Read_Child_Text(Node, "ProfileDate", ProfileDate);
  if (const TXmlNode Reference = Node.Child("ISO15745Reference")) {
    Read_Child_Text(Reference, "ISO15745Part", ISO15745Reference->ISO15745Part);
    Read_Child_Text(Reference, "ISO15745Edition", ISO15745Reference->ISO15745Edition);
    Read_Child_Text(Reference, "ProfileTechnology", ISO15745Reference->ISO15745Technology);
  }
  for (TXmlNode Child : Node.Elements()) {
    if (Child.Has_Name("IASInterfaceType")) IASInterfaceType.push_back(Child.Text());
  }
  return true;
}

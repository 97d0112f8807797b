/*
 * Fills a TProfileHeader from its XML element. Each single named child puts its text into the
 * member of the same name, and the ISO15745Reference child's three children fill the reference
 * object, which always exists. Every IASInterfaceType child is appended in document order.
 */
#include "gsdml/ProfileHeader.h"

namespace {

// A missing child leaves Member untouched, so an absent element keeps the empty default string.
// Parent may be a node or its gathered children.
template <class TParent> void Read_Child_Text(const TParent& Parent, std::string_view Name, std::string& Member)
{
  if (const TXmlNode Child = Parent.Child(Name)) Member = Child.Text();
}

} // namespace

bool TProfileHeader::Read_ProfileHeader(TXmlNode Node)
{
  const TXmlChildren Children(Node);
  Read_Child_Text(Children, "ProfileIdentification", ProfileIdentification);
  Read_Child_Text(Children, "ProfileRevision", ProfileRevision);
  Read_Child_Text(Children, "ProfileName", ProfileName);
  Read_Child_Text(Children, "ProfileSource", ProfileSource);
  Read_Child_Text(Children, "ProfileClassID", ProfileClassID);
  Read_Child_Text(Children, "ProfileDate", ProfileDate);
  // ISO15745Reference is created with the header, so it can be written without a null check. The
  // ProfileTechnology child fills ISO15745Technology.
  if (const TXmlNode Reference = Children.Child("ISO15745Reference")) {
    Read_Child_Text(Reference, "ISO15745Part", ISO15745Reference->ISO15745Part);
    Read_Child_Text(Reference, "ISO15745Edition", ISO15745Reference->ISO15745Edition);
    Read_Child_Text(Reference, "ProfileTechnology", ISO15745Reference->ISO15745Technology);
  }
  // Walks Node's elements instead of using Child, because Child gives one match and this element
  // may repeat.
  for (TXmlNode Child : Node.Elements()) {
    if (Child.Has_Name("IASInterfaceType")) IASInterfaceType.push_back(Child.Text());
  }
  // Missing children are never an error here.
  return true;
}

/*
 * Finds the root of a parsed ParGen.xml as its first element.
 */
#include "params/ParGenDocument.h"

#include "base/XmlReading.h"

pugi::xml_node ParGen_Root(const pugi::xml_document& Document)
{
  return First_Element(Document);
}

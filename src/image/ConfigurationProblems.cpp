/*
 * Builds the converter's problem list from the network file alone. Each device element gives its
 * station name, its IP address and the checks of its parameter values against its GSDML
 * description, and Network_Problems words the collected facts with Texts. Devices are visited in
 * file order, so the problem lines keep that order.
 */
#include "image/ConfigurationProblems.h"

#include <memory>
#include <pugixml.hpp>

#include "base/ConfigurationFiles.h"
#include "base/XmlReading.h"
#include "gsdml/GSDML.h"
#include "gsdml/SharedDocuments.h"
#include "image/NetworkAttributes.h"
#include "image/ValueWarnings.h"
#include "network/NetworkXmlNames.h"

namespace {

// The device's description when its copy can be read; a copy that cannot stops the compile,
// which names it, so here it only leaves the allowed values unknown.
std::shared_ptr<const TGSDML> Description_Of(const pugi::xml_node& Device, const std::filesystem::path& Config_Dir)
{
  const std::string File_Name = Attribute_Text(Device, Network_Xml::GSDML_FileName);
  // A name that Is_Plain_File_Name rejects is never joined to the GSDML folder path, and the
  // device counts as having no description.
  if (!Is_Plain_File_Name(File_Name)) return nullptr;
  return Shared_GSDML(Config_Dir / Gsdml_Folder_Name, File_Name).Document;
}

} // namespace

std::vector<TNetwork_Problem> Configuration_Problems(const std::filesystem::path& Config_Dir,
                                                     const std::vector<std::string>& Texts)
{
  pugi::xml_document Document;
  // An unreadable network file yields an empty list rather than an error line.
  if (!Load_Xml_File(Document, Config_Dir / Network_File_Name)) return {};
  std::vector<TDevice_Facts> Devices;
  For_Each_Element(
      Document.child(Network_Xml::Root).child(Network_Xml::Network), [&](const pugi::xml_node& Device, int) {
        TDevice_Facts Facts{
            Attribute_Text(Device, Network_Xml::NameOfStation), Attribute_Text(Device, Network_Xml::IPAddress), {}};
        const std::shared_ptr<const TGSDML> Description = Description_Of(Device, Config_Dir);
        // Description may be null here, for a device whose copy was not found or whose name was
        // rejected above.
        Check_Parameter_Values(Device, Description.get(), Facts.Values);
        Devices.push_back(std::move(Facts));
      });
  return Network_Problems(Devices, Texts);
}

// Device descriptions put together in a test from the few parts a case is about. Names and
// info texts of modules and submodules are their IDs (no text list entry), so a case can
// name them directly.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "gsdml/GSDML.h"
#include "network/ProfinetDevice.h"

inline const std::string Fixture_Dap_Name = "Head";

struct TGsdml_Parts {
  std::string Dap_Attributes = R"(PhysicalSlots="0..3" FixedInSlots="0")";
  std::string Dap_Children; // inside the access point, beside ModuleInfo and IOConfigData
  std::string Modules;      // ModuleItem elements
  std::string Submodules;   // SubmoduleItem elements
  std::string Values;       // ValueItem elements
  std::string More_Daps;    // further DeviceAccessPointItem elements
};

inline std::string Module_Item(const std::string& ID, const std::string& Attributes, const std::string& Children)
{
  return "<ModuleItem ID=\"" + ID + "\" ModuleIdentNumber=\"1\" " + Attributes + "><ModuleInfo><Name TextId=\"" + ID +
         "\"/><InfoText TextId=\"" + ID + "\"/></ModuleInfo>" + Children + "</ModuleItem>";
}

inline std::string Submodule_Item(const std::string& ID, const std::string& Children)
{
  return "<SubmoduleItem ID=\"" + ID + "\" SubmoduleIdentNumber=\"7\"><IOData/>" + Children +
         "<ModuleInfo><Name TextId=\"" + ID + "\"/><InfoText TextId=\"" + ID + "\"/></ModuleInfo></SubmoduleItem>";
}

inline std::string Gsdml_Text(const TGsdml_Parts& Parts)
{
  return R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile xmlns="http://www.profibus.com/GSDML/2003/11/DeviceProfile">
<ProfileHeader><ProfileIdentification>PROFINET Device Profile</ProfileIdentification></ProfileHeader>
<ProfileBody>
<DeviceIdentity VendorID="1" DeviceID="2"><VendorName Value="Test"/></DeviceIdentity>
<DeviceFunction><Family MainFamily="I/O" ProductFamily="Test"/></DeviceFunction>
<ApplicationProcess>
<DeviceAccessPointList>
<DeviceAccessPointItem ID="DAP" ImplementationType="Impl" )" +
         Parts.Dap_Attributes + R"(>
<ModuleInfo><Name TextId="T_HEAD"/><InfoText TextId="T_HEAD"/></ModuleInfo>
<IOConfigData MaxInputLength="8" MaxOutputLength="8"/>
)" + Parts.Dap_Children +
         "</DeviceAccessPointItem>" + Parts.More_Daps + "</DeviceAccessPointList><ModuleList>" + Parts.Modules +
         "</ModuleList><SubmoduleList>" + Parts.Submodules + "</SubmoduleList><ValueList>" + Parts.Values +
         R"(</ValueList>
<ExternalTextList><PrimaryLanguage><Text TextId="T_HEAD" Value="Head"/></PrimaryLanguage></ExternalTextList>
</ApplicationProcess>
</ProfileBody>
</ISO15745Profile>
)";
}

// Decodes Text as a device description; a failed decode fails the test.
inline std::unique_ptr<TGSDML> Decode_Text(const std::string& Text)
{
  TTempFolder Folder;
  auto Document = std::make_unique<TGSDML>();
  const bool Decoded = Document->Decode_GSDML(Folder.Write("GSDML-Test.xml", Text));
  EXPECT_TRUE(Decoded) << Document->Failure_Reason();
  return Document;
}

// A device built the way the network editor builds one.
inline std::unique_ptr<TPROFINET_Device> Build_Device(std::unique_ptr<TGSDML> Document,
                                                      const std::string& Dap_Name = Fixture_Dap_Name,
                                                      const std::string& Category = "")
{
  auto Device = std::make_unique<TPROFINET_Device>();
  Device->DeviceName = Dap_Name;
  Device->DeviceCategoryRef = Category;
  Device->SetGSDML(std::move(Document));
  Device->ReadInfoFromGSDML(".");
  return Device;
}

inline std::unique_ptr<TPROFINET_Device> Build_Device(const TGsdml_Parts& Parts)
{
  return Build_Device(Decode_Text(Gsdml_Text(Parts)));
}

inline const std::filesystem::path Fixture_Folder = std::filesystem::path(VORLIX_TEST_DATA_DIR) / "network";
inline const std::string Fixture_File = "GSDML-V2.4-Vorlix-TestDevice-20240101.xml";
inline const std::string Fixture_Dap_1 = "Test Head 1";

inline std::unique_ptr<TGSDML> Decode_Fixture()
{
  auto Document = std::make_unique<TGSDML>();
  const bool Decoded = Document->Decode_GSDML(Fixture_Folder / Fixture_File);
  EXPECT_TRUE(Decoded) << Document->Failure_Reason();
  return Document;
}

// Small GSDML documents for the reader's tests: a minimal valid document whose access point
// and lists a test replaces, written to a temporary file and decoded.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "gsdml/GSDML.h"

namespace gsdml_test {

inline const std::string Data_Dir = std::string(VORLIX_TEST_DATA_DIR) + "/gsdml/";

// An access point with just what it needs: a module info and IO limits.
inline const std::string Plain_Access_Point = R"(
        <DeviceAccessPointItem ID="DAP_1" ModuleIdentNumber="0x1" FixedInSlots="0">
          <ModuleInfo><Name TextId="T_Dap"/><InfoText TextId="T_Dap"/></ModuleInfo>
          <IOConfigData MaxInputLength="8" MaxOutputLength="8"/>
        </DeviceAccessPointItem>)";

// A whole document: Access_Points inside the access point list, Lists after it and Texts in
// the primary language. Identity_Attributes go on the DeviceIdentity element.
inline std::string Document(std::string_view Access_Points = Plain_Access_Point, std::string_view Lists = "",
                            std::string_view Texts = "", std::string_view Identity_Attributes = "")
{
  std::string Xml = R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile xmlns="http://www.profibus.com/GSDML/2003/11/DeviceProfile">
  <ProfileHeader><ProfileName>Test</ProfileName></ProfileHeader>
  <ProfileBody>
    <DeviceIdentity )";
  Xml.append(Identity_Attributes);
  Xml.append(R"(><VendorName Value="Bench"/></DeviceIdentity>
    <DeviceFunction><Family MainFamily="I/O" ProductFamily="Test"/></DeviceFunction>
    <ApplicationProcess>
      <DeviceAccessPointList>)");
  Xml.append(Access_Points);
  Xml.append(R"(
      </DeviceAccessPointList>)");
  Xml.append(Lists);
  Xml.append(R"(
      <ExternalTextList><PrimaryLanguage>)");
  Xml.append(Texts);
  Xml.append(R"(</PrimaryLanguage></ExternalTextList>
    </ApplicationProcess>
  </ProfileBody>
</ISO15745Profile>
)");
  return Xml;
}

// A module list with one module whose fixed submodule has the given IO data and records.
inline std::string Module_List(std::string_view Submodule_Children)
{
  return std::string(R"(
      <ModuleList>
        <ModuleItem ID="M_1" ModuleIdentNumber="0x30">
          <ModuleInfo><Name TextId="T_M"/><InfoText TextId="T_M"/></ModuleInfo>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="VS_1" SubmoduleIdentNumber="0x130">)") +
         std::string(Submodule_Children) + R"(
            </VirtualSubmoduleItem>
          </VirtualSubmoduleList>
        </ModuleItem>
      </ModuleList>)";
}

inline std::filesystem::path Write_File(std::string_view Name, std::string_view Bytes)
{
  const std::filesystem::path File = std::filesystem::path(testing::TempDir()) / Name;
  std::ofstream Out(File, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  return File;
}

inline bool Decode_Xml(TGSDML& GSDML, std::string_view Xml)
{
  return GSDML.Decode_GSDML(Write_File("decode_test.xml", Xml));
}

inline const TApplicationProcess& Process(const TGSDML& GSDML)
{
  return *GSDML.ProfileBody->ApplicationProcess;
}

inline const TVirtualSubmoduleItem& First_Module_Submodule(const TGSDML& GSDML)
{
  return *Process(GSDML).ModuleList->ModuleItemList.at(0)->VirtualSubmoduleList->VirtualSubmoduleItelList.at(0);
}

} // namespace gsdml_test

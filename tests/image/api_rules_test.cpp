// Which APIs each expected-submodule record lists when the description does not say: an
// access point without submodules of its own, a module the description does not have, a
// device name of blanks.
#include <gtest/gtest.h>

#include "image/ImageCompiler.h"
#include "image/ImageTestSupport.h"

namespace {

const char* Gsdml_File = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";

std::string Subslot(const char* Id, int Number, int In = 0)
{
  return std::string("<Subslot Submodule_ID=\"") + Id + "\" SubslotNumber=\"" + std::to_string(Number) +
         "\" Submodule_IdentNumber=\"7\" Submodule_LenIN=\"" + std::to_string(In) +
         "\" Submodule_LenOUT=\"0\" API=\"0\"/>";
}

std::string Device(const std::string& File, const std::string& Name, const std::string& Slots)
{
  return "<Device GSDML_FileName=\"" + File + "\" DeviceName=\"" + Name +
         "\" NameOfStation=\"d\" SendClock=\"32\" ReductionRadio=\"1\"><Slots>" + Slots + "</Slots></Device>";
}

} // namespace

TEST(ApiRules, DevicesAndTheirExpectedSubmodules)
{
  TScratch_Config Config;
  Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
  const std::string Module_Slot =
      "<Slot Module_ID=\"NO_SUCH_MODULE\" SlotNumber=\"1\" ModuleIdentNumber=\"9\"><Subslots>" + Subslot("SM_A", 1) +
      "</Subslots></Slot>";
  const std::string Devices =
      // 0: a name of blanks is a name: compiled, but no access point has it.
      Device(Gsdml_File, "  ",
             "<Slot Module_ID=\"DAP_1\" SlotNumber=\"0\"><Subslots>" + Subslot("DAP_VS", 1) + "</Subslots></Slot>" +
                 Module_Slot) +
      // 1: an access point without any submodule of its own: API 0 alone; "0..1" is no slot number.
      Device(Gsdml_File, "Bare Station",
             "<Slot Module_ID=\"DAP_3\" SlotNumber=\"5\"><Subslots>" + Subslot("X", 1) + "</Subslots></Slot>");
  Config.Write("PROFINET_Master_Network.xml",
               "<PROFINET_Master_Network><Network>" + Devices + "</Network></PROFINET_Master_Network>");
  TConfiguration_Image Image;
  const TImage_Result R = Compile_Image(Config.Dir, Image);
  ASSERT_TRUE(R.Ok) << R.Message;
  EXPECT_EQ(Image.Devices_Compiled, 2);

  // Device 0: the access point slot has no record; the unknown module gets API 0 alone,
  // even though its plugged submodule lives in API 300.
  const auto& D0 = Image.Tables.Expected[0].Device_ESMB;
  ASSERT_EQ(D0.size(), 1u);
  EXPECT_EQ(D0[0].NumerofApi, 1);
  TExpected E0;
  E0.BE32(0).BE16(1).BE32(9).BE16(0).BE16(1);                  // API 0, slot 1, ident 9, 1 submodule
  E0.BE16(1).BE32(7).BE16(0).BE16(0x0001).BE16(0).U8(1).U8(1); // no data: input description of length 0
  EXPECT_EQ(D0[0].Data, E0.Bytes());

  const auto& D1 = Image.Tables.Expected[1].Device_ESMB;
  ASSERT_EQ(D1.size(), 1u);
  EXPECT_EQ(D1[0].NumerofApi, 1);
  TExpected E1;
  E1.BE32(0).BE16(0).BE32(0x303).BE16(0).BE16(1); // API 0, slot 0, the access point's ident
  E1.BE16(1).BE32(7).BE16(0).BE16(0x0001).BE16(0).U8(1).U8(1);
  EXPECT_EQ(D1[0].Data, E1.Bytes());
}

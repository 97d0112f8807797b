// The network loader: any bytes as "PROFINET_Master_Network.xml" of a configuration whose
// "GSDML" folder holds one real description. What loads must save, and the saved file must
// load again to the same devices with nothing left out.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "network/NetworkFile.h"

namespace {

const char* const Description = "GSDML-V2.4-Vorlix-TestDevice-20240101.xml";

struct TProjects {
  TProjects()
  {
    Folder.Copy_Test_Data(std::string("network/") + Description, std::string("loaded/GSDML/") + Description);
    Folder.Copy_Test_Data(std::string("network/") + Description, std::string("saved/GSDML/") + Description);
  }
  TFuzz_Folder Folder;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  static const TProjects Projects;
  Projects.Folder.Write(std::string("loaded/") + Network_File_Name, Bytes_Of(Data, Size));
  TDevice_List Loaded;
  const TNetwork_Load_Result Result = Load_PROFINET_Network_Project(Projects.Folder.Path / "loaded", Loaded);
  if (!Result.Ok()) return 0;
  Fuzz_Check(Save_PROFINET_Netword_Project(Loaded, Projects.Folder.Path / "saved").Ok);
  TDevice_List Again;
  const TNetwork_Load_Result Reloaded = Load_PROFINET_Network_Project(Projects.Folder.Path / "saved", Again);
  Fuzz_Check(Reloaded.Ok() && Reloaded.Left_Out.empty() && Again.size() == Loaded.size());
  return 0;
}

// "ParGen.xml": any bytes read as the parameter window reads them and applied as the image
// compiler applies them. A set that loads must save and load again unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "image/CompileStop.h"
#include "image/ParameterBlock.h"
#include "params/ParGenCheck.h"
#include "params/ParGenFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  static const TFuzz_Folder Folder;
  const std::filesystem::path File = Folder.Write("ParGen.xml", Bytes_Of(Data, Size));
  TParameter_Block Block;
  try {
    Apply_ParGen_File(File, Block);
  } catch (const TCompile_Stop&) {
  }
  TParGen_Set Set;
  if (Load_ParGen(File, Set).State != TParGen_File_State::Loaded) return 0;
  Check_ParGen(Set);
  const std::filesystem::path Saved = Folder.Path / "Saved.xml";
  Fuzz_Check(Save_ParGen(Saved, Set).Ok);
  TParGen_Set Again;
  Fuzz_Check(Load_ParGen(Saved, Again).State == TParGen_File_State::Loaded && Again == Set);
  return 0;
}

// The language file reader: any bytes as a ".lng" file. Whatever the file holds, the text
// table keeps its size and every text in it is valid UTF-8, as the windows expect.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "text/LangTexts.h"
#include "text/TextDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  static const TFuzz_Folder Folder;
  static const std::vector<std::string> Built_In = Built_In_Texts();
  Lang_Texts = Built_In;
  Lang_Text_Count = Built_In_Text_Count;
  Load_Language_File(Folder.Write("Fuzz.lng", Bytes_Of(Data, Size)));
  Fuzz_Check(Lang_Texts.size() == Built_In.size());
  for (const std::string& Text : Lang_Texts) Fuzz_Check(Is_Valid_Utf8(Text));
  return 0;
}

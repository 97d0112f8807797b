#include "image/ImageCompiler.h"

#include "base/AtomicWrite.h"
#include "base/ConfigurationFiles.h"
#include "base/FolderSwap.h"
#include "base/ShellState.h"
#include "image/CompileStop.h"
#include "image/NetworkBlock.h"

TConfiguration_Image Configuration_Image;

namespace {

TImage_Result Failure(int Text_Index, const std::string& Message)
{
  return {false, Text_Index, Message};
}

std::string_view Bytes_Of(const std::vector<uint8_t>& Bytes)
{
  return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}

} // namespace

TImage_Result Compile_Image(const std::filesystem::path& Config_Dir, TConfiguration_Image& Image)
{
  Image = TConfiguration_Image();
  try {
    Apply_ParGen_File(Config_Dir / ParGen_File_Name, Image.Block);
    Image.Devices_Compiled = Build_Network_Block(Network_Block_Base, Config_Dir, Image.Tables);
    Image.Block.Device_Count = static_cast<uint32_t>(Image.Devices_Compiled);
    Image.Block.Network_Address = Network_Block_Base;
    TByte_Writer Bank2(Bank2_Room);
    Write_Network_Block(0, Bank2, Image.Tables);
    if (Bank2.Overflow()) {
      throw TCompile_Stop(Text_Network_Block_Too_Large,
                          "the network block does not fit the " + std::to_string(Bank2_Room) + " bytes of bank 2");
    }
    Image.Bank1 = Write_Parameter_Block(Image.Block);
    Image.Bank2 = Bank2.Take();
  } catch (const TCompile_Stop& Stop) {
    Image = TConfiguration_Image();
    return Failure(Stop.Text_Index, Stop.what());
  } catch (const std::exception& Error) {
    // Folder access refused, memory exhausted: the compile cannot vouch for any byte.
    Image = TConfiguration_Image();
    return Failure(Text_Compile_Stopped, Error.what());
  }
  return {};
}

TImage_Result Write_Image_Files(const std::filesystem::path& Config_Dir, const TConfiguration_Image& Image)
{
  const std::filesystem::path Bin = Config_Dir / Bin_Folder_Name;
  if (Image.Bank1.size() != Bank1_Block_Size) {
    return Failure(Text_Bank_Files_Not_Written, "no compiled image to write");
  }
  // The two banks are one image: they replace the old pair in one step, so whenever the
  // program is killed or the power goes, "bin" holds the old pair or the new one and the
  // converter never gets a bank 1 that does not match bank 2.
  const TWrite_Result Written = Write_Folder_Files_Atomically(
      Bin, {{Bin / Bank1_File_Name, Bytes_Of(Image.Bank1)}, {Bin / Bank2_File_Name, Bytes_Of(Image.Bank2)}});
  if (!Written)
    return Failure(Text_Bank_Files_Not_Written,
                   With_Reason((Bin / Bank1_File_Name).string() + ", " + (Bin / Bank2_File_Name).string(), Written));
  return {};
}

TImage_Result Compile_Image()
{
  return Compile_Image(Dir_Project, Configuration_Image);
}

TImage_Result Write_Image_Files()
{
  return Write_Image_Files(Dir_Project, Configuration_Image);
}

// Cost of Step 4's compile for a full network of ten devices described by a real GSDML
// file: the user waits for it before the update window opens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "image/ImageCompiler.h"
#include "image/NetworkBlock.h"

namespace {

// Every generated device refers to this one shared description by file name.
const char* Gsdml_File = "GSDML-V2.33-rt-labs-IODevice-20191008.xml";

// Records goes inside the element; the empty default leaves the Subslot body empty.
std::string Subslot(int Number, const char* Id, int Ident, int In, int Out, const std::string& Records = "")
{
  return "<Subslot SubslotNumber=\"" + std::to_string(Number) + "\" Submodule_ID=\"" + Id +
         "\" Submodule_IdentNumber=\"" + std::to_string(Ident) + "\" Submodule_LenIN=\"" + std::to_string(In) +
         "\" Submodule_LenOUT=\"" + std::to_string(Out) +
         "\" API=\"0\" ParameterizationDisallowed=\"false\" Status=\"N\" Word_Pos=\"N\">" + Records + "</Subslot>";
}

// Wraps an already built string of Subslot elements in one Slot.
std::string Slot(const char* Module, int Ident, int Number, const std::string& Subslots)
{
  return "<Slot Module_ID=\"" + std::string(Module) + "\" ModuleIdentNumber=\"" + std::to_string(Ident) +
         "\" SlotNumber=\"" + std::to_string(Number) + "\"><Subslots>" + Subslots + "</Subslots></Slot>";
}

// Skips with an error when the file is absent, and callers return at once so the loop never runs.
bool Have_Shared_Gsdml(benchmark::State& State)
{
  if (std::filesystem::exists(std::filesystem::path(VORLIX_SHARED_GSDML_DIR) / Gsdml_File)) return true;
  State.SkipWithError("shared GSDML files not present");
  return false;
}

// A configuration folder with ten devices of the sample I/O device, every slot used.
std::filesystem::path Make_Config()
{
  // A fixed folder reused by every call; overwrite_existing keeps copy_file from throwing when an
  // earlier run left the file behind.
  const auto Dir = std::filesystem::temp_directory_path() / "vorlix_image_bench";
  std::filesystem::create_directories(Dir / "GSDML");
  // An empty bin folder is created next to GSDML.
  std::filesystem::create_directories(Dir / "bin");
  std::filesystem::copy_file(std::filesystem::path(VORLIX_SHARED_GSDML_DIR) / Gsdml_File, Dir / "GSDML" / Gsdml_File,
                             std::filesystem::copy_options::overwrite_existing);
  // A single parameter record, attached only to the subslot of slot 3.
  const std::string Records = "<Parameters><ParamGroup Index=\"123\" Length=\"4\" DataConst=\"\" DataByteOffset=\"0\">"
                              "<Param DataType=\"Unsigned32\" Value=\"7\" DefaultValue=\"0\" ByteOffset=\"0\"/>"
                              "</ParamGroup></Parameters>";
  std::string Devices;
  // Ten devices; each station name and address ending is offset by D, so none repeat.
  for (int D = 0; D < 10; ++D) {
    Devices += std::string("<Device GSDML_FileName=\"") + Gsdml_File + "\" NameOfStation=\"io-" + std::to_string(D) +
               "\" DeviceName=\"rt-labs DEMO device, for PNIO controller with PDev\" IPAddress=\"192.168.0." +
               std::to_string(10 + D) + "\" SendClock=\"32\" ReductionRadio=\"4\"><Slots>" +
               Slot("IDD_1", 1, 0,
                    Subslot(1, "IDS_1", 1, 0, 0) + Subslot(32768, "IDS_I", 32768, 0, 0) +
                        Subslot(32769, "IDS_P1", 32769, 0, 0)) +
               Slot("IDM_11", 48, 1, Subslot(1, "11", 1, 1, 0)) + Slot("IDM_12", 49, 2, Subslot(1, "12", 1, 0, 1)) +
               Slot("IDM_13", 50, 3, Subslot(1, "13", 1, 1, 1, Records)) + "</Slots></Device>";
  }
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before the folder is returned.
  std::ofstream(Dir / "PROFINET_Master_Network.xml")
      << "<PROFINET_Master_Network><Network>" << Devices << "</Network></PROFINET_Master_Network>";
  return Dir;
}

void BM_Compile_Ten_Devices(benchmark::State& State)
{
  if (!Have_Shared_Gsdml(State)) return;
  const std::filesystem::path Dir = Make_Config();
  TConfiguration_Image Image;
  for (auto _ : State) {
    // Image is reused on every pass, and each pass must compile all ten devices built by
    // Make_Config.
    if (!Compile_Image(Dir, Image).Ok || Image.Devices_Compiled != 10) State.SkipWithError("compile failed");
    benchmark::DoNotOptimize(Image.Bank2.data());
  }
  // Reported from the image left by the last pass.
  State.counters["bank2_bytes"] = static_cast<double>(Image.Bank2.size());
  // Removed only after timing, so building the folder is never timed.
  std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_Compile_Ten_Devices)->Unit(benchmark::kMillisecond);

// Serialising the tables alone, without reading any file.
void BM_Write_Network_Block(benchmark::State& State)
{
  if (!Have_Shared_Gsdml(State)) return;
  const std::filesystem::path Dir = Make_Config();
  TConfiguration_Image Image;
  // Compiled once outside the loop, so only the serialising of Image.Tables is timed.
  if (!Compile_Image(Dir, Image).Ok) State.SkipWithError("compile failed");
  for (auto _ : State) {
    // Built inside the loop, so constructing the writer is timed along with the write.
    TByte_Writer Bank2(Bank2_Room);
    benchmark::DoNotOptimize(Write_Network_Block(0, Bank2, Image.Tables));
  }
  std::filesystem::remove_all(Dir);
}
// Reported in microseconds, against the milliseconds used for the full compile.
BENCHMARK(BM_Write_Network_Block)->Unit(benchmark::kMicrosecond);

} // namespace

// The windows as the engineer opens them, on the networks of BenchNetworks.h: the network
// editor's first opening (nothing decoded yet) and its second (what the first decoded and built
// is reused), and the module editor on the first device, each set against opening a small
// dialog (the About box) in the same run. An opening is show() and the events it brings up to
// the first paint; the catalog holds the shared files, as in the program, so the check for a
// newer description runs too. Every figure is the best of a few runs, in milliseconds, but the
// opening after start, which is the first run with nothing decoded, built or compared yet.
//
//   bench_windows [RUNS]
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

#include "BenchNetworks.h"
#include "base/ShellState.h"
#include "catalog/Catalog.h"
#include "catalog/LoadCatalog.h"
#include "gsdml/SharedDocuments.h"
#include "network/gui/TFPROFINET_Modules_Def.h"
#include "network/gui/TFPROFINET_Network_Access.h"
#include "shell/TFAbout.h"
#include "text/LangTexts.h"

namespace {

namespace fs = std::filesystem;

int Runs = 5;

double Opening_Ms(QDialog& Window, const std::function<void()>& Before_Each = {})
{
  double Best = 1e300;
  for (int Run = 0; Run < Runs; ++Run) {
    if (Before_Each) Before_Each();
    const auto Start = std::chrono::steady_clock::now();
    Window.show();
    QApplication::processEvents();
    Best = std::min(Best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    Window.hide();
    QApplication::processEvents();
  }
  return Best;
}

void Row(const char* What, double Ms, double Dialog_Ms)
{
  std::printf("%-52s %10.1f %+12.1f\n", What, Ms, Ms - Dialog_Ms);
}

void Network_Rows(const fs::path& Work, const TBench_Network& Network)
{
  Dir_Project = Work / "project";
  fs::remove_all(Dir_Project);
  Make_Configuration(Dir_Project, Network.Sources);
  // The copies as a configuration holds them: unchanged for a while, so what is kept about
  // them may be used.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const double Bare = Bare_Parse_Ms(Device_Copies(Dir_Project, Network.Sources));

  TFAbout About;
  TFPROFINET_Network_Access Editor;
  TFPROFINET_Modules_Def Modules;
  const double Dialog = Opening_Ms(About);
  std::printf("\n%s\n", Network.Title.c_str());
  std::printf("%-52s %10s %12s\n", "", "ms", "- dialog ms");
  Row("small dialog (About)", Dialog, Dialog);
  std::printf("%-52s %10.1f %12s\n", "bare parse of the ten copies (one thread)", Bare, "");
  const int All_Runs = std::exchange(Runs, 1);
  Forget_Shared_GSDML();
  Row("network editor, first opening after start (one run)", Opening_Ms(Editor), Dialog);
  Runs = All_Runs;
  const double First = Opening_Ms(Editor, Forget_Shared_GSDML);
  Row("network editor, first opening", First, Dialog);
  std::printf("%-52s %10.2fx\n", "network editor, first opening / bare parse", First / Bare);
  Row("network editor, second opening", Opening_Ms(Editor), Dialog);
  Editor.hide();
  Modules.Tables.Device = Editor.List_PROFINET_Device.front().get();
  Row("module editor, first device", Opening_Ms(Modules, [&] { Modules.Prepare_Temp_Data(); }), Dialog);
}

} // namespace

int main(int Argc, char** Argv)
{
  // Without a display the windows open off screen; on one (under the accessibility session of
  // ../shared/tools/atspi, say) they open as the engineer sees them.
  if (!getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication App(Argc, Argv);
  if (Argc > 1) Runs = std::max(1, std::atoi(Argv[1]));
  const std::vector<TBench_Network> Networks = Bench_Networks(VORLIX_SHARED_GSDML_DIR);
  if (Networks.empty()) {
    std::fprintf(stderr, "too few GSDML files in %s\n", VORLIX_SHARED_GSDML_DIR);
    return 1;
  }
  Lang_Texts = Built_In_Texts();
  PN_Catalog = std::make_unique<TPROFINET_Catalog>();
  Load_Catalog(*PN_Catalog, VORLIX_SHARED_GSDML_DIR);
  const TWork_Folder Work("vorlix-window-bench-");
  std::printf("best of %d runs, %u cores, %s\n", Runs, std::thread::hardware_concurrency(),
              QApplication::platformName().toUtf8().constData());
  for (const TBench_Network& Network : Networks) Network_Rows(Work.Path, Network);
  return 0;
}

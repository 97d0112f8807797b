// The device update window, driven as the user drives it. The probe runs on a fake echo
// client and a fake clock; every address typed is a loopback one, so even a real client
// would not leave the machine.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <signal.h>
#include <sys/stat.h>

#include <QDeadlineTimer>

#include "FakeProbe.h"
#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "base/StartProgram.h"
#include "text/LangTexts.h"
#include "update/UpdateParameterFile.h"
#include "update/gui/TFBoot.h"
#include "update/gui/TFUpdate_Running.h"

namespace {

using namespace std::chrono_literals;

// The program's folders in a folder of their own, with the firmware image in place and an
// open configuration whose bank files Step 4 has written.
struct TWorkspace {
  // The program's folders and last choices are globals, so each test sets all of them here before
  // any window is built. The texts are reset to the built-in table, so the English strings the
  // tests expect are the ones shown.
  TWorkspace()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Dir_Exe = Dir.Path;
    Dir_Master = Dir.Path / "MASTER";
    Dir_Project = Dir.Path / "PROJECTS" / "Plant";
    Project_Name = "Plant";
    Dir.Write("MASTER/SimKX301.sim", "firmware");
    Dir.Write("PROJECTS/Plant/bin/bank1.bin", std::string(2048, '\0'));
    Dir.Write("PROJECTS/Plant/bin/bank2.bin", "bank 2");
    // ProbeOutcomes expects this address to survive every failed probe, and the stub updater
    // expects to find it in the parameter file it copies.
    Last_IP_Address = "127.0.0.9";
    Last_Update_Option = 0;
    Last_Read_Back = true;
  }
  // The window writes this file under Dir_Exe, which starts as the workspace root;
  // UnwritableParameterFileStartsNothing moves Dir_Exe to show that.
  std::filesystem::path Parameter_File() const { return Dir.Path / "Ethernet_Update.xml"; }

  TTempFolder Dir;
};

// The window with its probe on fakes, and the main window's callbacks counted.
struct TBoot_Under_Test {
  // Raw pointers to the fakes are taken before the window takes ownership, so the tests can still
  // read the clock and the recorded requests. They stay valid while Window lives.
  explicit TBoot_Under_Test(std::function<bool(int)> Answers = [](int) { return true; })
  {
    auto Fake_Clock = std::make_unique<TFake_Clock>();
    Clock = Fake_Clock.get();
    auto Fake_Echo = std::make_unique<TFake_Echo>(*Clock, std::move(Answers));
    Echo = Fake_Echo.get();
    Window.Probe_Clock = std::move(Fake_Clock);
    Window.Ping = std::move(Fake_Echo);
    // The stub records the path it was asked to run and reports the program as ended, so no
    // process is started. It also checks that the window passes no parameter and asks for the
    // updater's window to be shown.
    Window.Start_Program = [this](const std::string& NomeSW, const std::string& Parameter, bool tipo) {
      Started.push_back(NomeSW);
      EXPECT_EQ(Parameter, "");
      EXPECT_FALSE(tipo) << "the updater's window is shown";
      return TProgram_Start::Ended;
    };
    Window.Save_Setting = [this] { ++Settings_Saved; };
    // The Ethernet UDP form type is what gives the title checked in LayoutTextsAndKeyboard.
    Window.Form_Type = Form_Type_Ethernet_UDP;
    Window.show();
  }

  // Writes the four fields directly, bypassing the key handling that Type exercises.
  void Set_Address(const std::array<const char*, 4>& Parts)
  {
    QLineEdit* Fields[] = {Window.E_IP1, Window.E_IP2, Window.E_IP3, Window.E_IP4};
    for (int K = 0; K < 4; ++K) Fields[K]->setText(Parts[K]);
  }

  TFBoot Window;
  TFake_Clock* Clock;
  TFake_Echo* Echo;
  std::vector<std::string> Started;
  int Settings_Saved = 0;
};

class BootWindow : public testing::Test {
protected:
  TWorkspace Work;
};

std::string Text(const QString& Q)
{
  return Q.toStdString();
}

// Sends typed characters to whichever field has the focus, as the keyboard would.
void Type(QWidget* Window, const QString& Keys)
{
  // Each character is sent as a key press with no key code, only text. It goes to whichever widget
  // has focus at that moment, so a focus move caused by a dot sends the next digit to the next
  // field.
  for (const QChar C : Keys) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
    QApplication::sendEvent(Window->focusWidget(), &Press);
  }
}

// The control Tab moves to from Control.
QWidget* Next_Tab_Stop(QWidget* Control)
{
  // Follows the focus chain past controls that do not take Tab focus or are disabled or hidden. If
  // a full turn finds none, Control itself comes back.
  QWidget* Next = Control->nextInFocusChain();
  while (Next != Control && !((Next->focusPolicy() & Qt::TabFocus) && Next->isEnabled() && Next->isVisible()))
    Next = Next->nextInFocusChain();
  return Next;
}

} // namespace

TEST_F(BootWindow, LayoutTextsAndKeyboard)
{
  TBoot_Under_Test Boot;
  TFBoot& W = Boot.Window;
  // The four panels stack with no gap: the address panel at 69, the options at 69 + 49 = 118, and
  // the buttons at 230 - 40 = 190.
  EXPECT_EQ(W.size(), QSize(449, 230));
  EXPECT_EQ(W.P_Title->height(), 69);
  EXPECT_EQ(W.P_IP_Address->height(), 49);
  EXPECT_EQ(W.P_Options->height(), 72);
  EXPECT_EQ(W.P_Button->height(), 40);
  EXPECT_EQ(W.P_IP_Address->mapTo(&W, QPoint(0, 0)).y(), 69);
  EXPECT_EQ(W.P_Options->mapTo(&W, QPoint(0, 0)).y(), 69 + 49);
  EXPECT_EQ(W.P_Button->mapTo(&W, QPoint(0, 0)).y(), 230 - 40);
  EXPECT_EQ(W.E_IP3->width(), 41);

  EXPECT_EQ(Text(W.windowTitle()), "Update Device by Ethernet (UDP)");
  EXPECT_EQ(Text(W.L_SW_Code->text()), "SWKX301");
  EXPECT_EQ(Text(W.L_SW_Desc->text()), "Update Device Using the Ethernet Port");
  EXPECT_EQ(Text(W.L_IP_Address->text()), "Insert the IP Address of Device");
  EXPECT_EQ(Text(W.E_IP4->toolTip()), "Insert fourth byte of IP Address");
  EXPECT_EQ(Text(W.L_Update_Option->text()), "Select Update Options");
  ASSERT_EQ(W.CB_Update_Options->count(), 3);
  EXPECT_EQ(Text(W.CB_Update_Options->itemText(0)), "Firmware + Configuration");
  EXPECT_EQ(Text(W.CB_Update_Options->itemText(1)), "Firmware");
  EXPECT_EQ(Text(W.CB_Update_Options->itemText(2)), "Configuration");
  EXPECT_EQ(Text(W.CB_Update_Options->toolTip()), "Select the operation to do in update");
  EXPECT_EQ(Text(W.CB_Update_Option_Read_Back->text()), "Read Back");
  EXPECT_EQ(Text(W.Btn_Cancel->text()), "Cancel");
  EXPECT_EQ(Text(W.Btn_Cancel->toolTip()), "Exit without to do the Update");
  EXPECT_EQ(Text(W.Btn_Update->text()), "Execute Update Firmware");
  EXPECT_EQ(Text(W.Btn_Update->toolTip()), "Start the update of Device");

  // Every control can be named by a screen reader and reached with Tab, top to bottom.
  QWidget* Chain[] = {W.E_IP1,      W.E_IP2,     W.E_IP3, W.E_IP4, W.CB_Update_Options, W.CB_Update_Option_Read_Back,
                      W.Btn_Update, W.Btn_Cancel};
  for (QWidget* Control : Chain) {
    const QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
    ASSERT_NE(Accessible, nullptr);
    EXPECT_FALSE(Accessible->text(QAccessible::Name).isEmpty()) << Text(Control->objectName());
  }
  // Checks each neighbouring pair in Chain, so the Tab order must match the array from the first
  // field to Cancel.
  for (size_t K = 0; K + 1 < std::size(Chain); ++K)
    EXPECT_EQ(Next_Tab_Stop(Chain[K]), Chain[K + 1]) << Text(Chain[K]->objectName());
  EXPECT_EQ(W.L_Update_Option->buddy(), W.CB_Update_Options);
  EXPECT_TRUE(W.Btn_Update->isDefault()) << "Return starts the update";

  // Escape is Cancel.
  QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key goes to the window itself, not to a control.
  QApplication::sendEvent(&W, &Escape);
  EXPECT_FALSE(W.isVisible());
}

TEST_F(BootWindow, DotKeyMovesThroughTheAddressFields)
{
  TBoot_Under_Test Boot;
  TFBoot& W = Boot.Window;
  // With every field emptied, the fields hold only what is typed. The window is expected to have
  // put focus on the first field when shown.
  for (QLineEdit* Field : {W.E_IP1, W.E_IP2, W.E_IP3, W.E_IP4}) Field->clear();
  EXPECT_EQ(W.focusWidget(), W.E_IP1);
  // Each dot moves on to the next field. The trailing dot checks that the last field neither takes
  // it nor passes focus on.
  Type(&W, "127.168.2.205.");
  EXPECT_EQ(Text(W.E_IP1->text()), "127");
  EXPECT_EQ(Text(W.E_IP2->text()), "168");
  EXPECT_EQ(Text(W.E_IP3->text()), "2");
  EXPECT_EQ(Text(W.E_IP4->text()), "205") << "a dot in the last field is only swallowed";
  EXPECT_EQ(W.focusWidget(), W.E_IP4);
}

TEST_F(BootWindow, ShowingRestoresTheLastChoices)
{
  Last_IP_Address = "127.0.0.300"; // refused: the fields keep their first "0"
  Last_Update_Option = 2;
  Last_Read_Back = false;
  TBoot_Under_Test Boot;
  TFBoot& W = Boot.Window;
  for (QLineEdit* Field : {W.E_IP1, W.E_IP2, W.E_IP3, W.E_IP4}) EXPECT_EQ(Text(Field->text()), "0");
  EXPECT_EQ(W.CB_Update_Options->currentIndex(), 2);
  EXPECT_FALSE(W.CB_Update_Option_Read_Back->isChecked());
  W.hide();

  // Blanks around a remembered address are trimmed before it is split into the fields.
  const std::pair<const char*, const char*> Accepted[] = {{" 127.0.0.8 ", "8"}, {"127.0.0.9", "9"}};
  for (const auto& [Address, Fourth] : Accepted) {
    Last_IP_Address = Address;
    W.show();
    EXPECT_EQ(Text(W.E_IP1->text()), "127") << Address;
    EXPECT_EQ(Text(W.E_IP4->text()), Fourth) << Address;
    W.hide();
  }
  // A refused address leaves every field as it was: E_IP1 keeps 127 from the last accepted address
  // and E_IP2 keeps the text typed here. Focus still goes to the first field.
  for (const char* Refused : {"", "127.0.0", "127.0.0.x"}) {
    Last_IP_Address = Refused;
    W.E_IP2->setText("typed");
    W.show();
    EXPECT_EQ(Text(W.E_IP1->text()), "127") << "'" << Refused << "'";
    EXPECT_EQ(Text(W.E_IP2->text()), "typed") << "'" << Refused << "'";
    EXPECT_EQ(W.focusWidget(), W.E_IP1);
    W.hide();
  }
}

TEST_F(BootWindow, ProbeOutcomes)
{
  // Messages holds the indexes of the texts shown. An empty list means the device was found, and
  // the remaining checks derive that from it.
  struct {
    const char* What;
    std::array<const char*, 4> Address;
    std::function<bool(int)> Answers;
    std::vector<int> Messages;
    size_t Requests;
    std::chrono::milliseconds Min_Elapsed, Max_Elapsed;
  } const Cases[] = {
      // Two replies end the probe early and the updater starts.
      {"answers always", {"127", "0", "0", "2"}, [](int) { return true; }, {}, 2, 0ms, 100ms},
      // Twelve tries of 410 ms fit in 5000 ms; the thirteenth ends just past them.
      {"never answers", {"127", "0", "0", "3"}, [](int) { return false; }, {1036}, 13, 5001ms, 5410ms},
      // The last reply decides, so a device that fell silent is not found.
      {"answers once then falls silent",
       {"127", "0", "0", "4"},
       [](int N) { return N == 1; },
       {1036},
       14,
       5001ms,
       5410ms},
      {"misses the first request, then answers",
       {"127", "0", "0", "5"},
       [](int N) { return N > 1; },
       {},
       3,
       400ms,
       1000ms},
      {"letters in a field", {"127", "0", "0", "x"}, [](int) { return true; }, {1037}, 0, 0ms, 0ms},
      {"a number out of range", {"127", "0", "0", "256"}, [](int) { return true; }, {1037}, 0, 0ms, 0ms},
  };
  // Each case removes the parameter file and resets the remembered address, so that nothing left
  // by the previous case counts toward this one.
  for (const auto& C : Cases) {
    std::filesystem::remove(Work.Parameter_File());
    Last_IP_Address = "127.0.0.9";
    TMessageLog Log;
    TBoot_Under_Test Boot(C.Answers);
    Boot.Set_Address(C.Address);
    Boot.Window.Btn_UpdateClick();

    const bool Found = C.Messages.empty();
    // The expected host is the four fields joined with dots, exactly as typed.
    const std::string Address =
        std::string(C.Address[0]) + "." + C.Address[1] + "." + C.Address[2] + "." + C.Address[3];
    EXPECT_EQ(Log.Indexes(), C.Messages) << C.What;
    EXPECT_EQ(Boot.Echo->Requests.size(), C.Requests) << C.What;
    EXPECT_GE(Boot.Clock->Time, C.Min_Elapsed) << C.What;
    EXPECT_LE(Boot.Clock->Time, C.Max_Elapsed) << C.What;
    for (const auto& Request : Boot.Echo->Requests) {
      EXPECT_EQ(Request.Host, Address) << C.What;
      // Every request carries the address text as its data, a 1024-byte packet and a 400 ms
      // time-out, whatever the outcome.
      EXPECT_EQ(Request.Data, Address) << C.What << ": the address is also the data";
      EXPECT_EQ(Request.Packet_Size, 1024) << C.What;
      EXPECT_EQ(Request.Timeout, 400ms) << C.What;
    }
    EXPECT_EQ(std::filesystem::exists(Work.Parameter_File()), Found) << C.What;
    EXPECT_EQ(Boot.Started, Found ? std::vector<std::string>{(Work.Dir.Path / Updater_Program_Name).string()}
                                  : std::vector<std::string>{})
        << C.What;
    EXPECT_EQ(Last_IP_Address, Found ? Address : "127.0.0.9") << C.What;
    EXPECT_EQ(Boot.Settings_Saved, Found ? 1 : 0) << C.What;
    // ping_res is expected to be 1 after a found device, 2 after a probe that sent requests
    // without finding one, and 0 when the address was refused before anything was sent.
    EXPECT_EQ(Boot.Window.ping_res, Found ? 1 : C.Requests > 0 ? 2 : 0) << C.What;
    // The Start_Program stub reports the updater as ended, so even a successful case leaves the
    // window open with Update enabled again.
    EXPECT_TRUE(Boot.Window.isVisible()) << C.What << ": the window stays open";
    EXPECT_TRUE(Boot.Window.Btn_Update->isEnabled()) << C.What;
  }
}

// An address no device can have is refused before anything is sent: 0.0.0.0 would be
// answered by this machine, a multicast or broadcast address by no single device.
TEST_F(BootWindow, AddressesNoDeviceCanHaveAreRefusedBeforeAnyProbe)
{
  // The addresses are all zeros, a first part of 0, a multicast address and the broadcast address.
  const std::array<const char*, 4> Refused[] = {
      {"0", "0", "0", "0"}, {"0", "1", "2", "3"}, {"224", "0", "0", "1"}, {"255", "255", "255", "255"}};
  for (const auto& Address : Refused) {
    TMessageLog Log;
    TBoot_Under_Test Boot;
    Boot.Set_Address(Address);
    Boot.Window.Btn_UpdateClick();
    EXPECT_EQ(Log.Indexes(), std::vector<int>{1037}) << Address[0] << "." << Address[3];
    EXPECT_TRUE(Boot.Echo->Requests.empty()) << Address[0] << "." << Address[3];
    EXPECT_TRUE(Boot.Started.empty());
    EXPECT_EQ(Last_IP_Address, "127.0.0.9");
    EXPECT_FALSE(std::filesystem::exists(Work.Parameter_File()));
  }
  // Loopback still goes on; blanks around the parts are not kept.
  TMessageLog Log;
  TBoot_Under_Test Boot;
  // Blanks around the parts are dropped from the host, from the remembered address and from the
  // fields themselves, so the first two fields then read "127" and "0".
  Boot.Set_Address({" 127", "0 ", "0", " 1 "});
  Boot.Window.Btn_UpdateClick();
  EXPECT_TRUE(Log.Indexes().empty());
  ASSERT_FALSE(Boot.Echo->Requests.empty());
  EXPECT_EQ(Boot.Echo->Requests[0].Host, "127.0.0.1");
  EXPECT_EQ(Last_IP_Address, "127.0.0.1");
  EXPECT_EQ(Text(Boot.Window.E_IP1->text()) + Text(Boot.Window.E_IP2->text()), "1270");
  EXPECT_NE(Read_File(Work.Parameter_File()).find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"), std::string::npos);
}

TEST_F(BootWindow, SuccessfulProbeRemembersTheChoicesAndWritesTheFile)
{
  TBoot_Under_Test Boot;
  // The leading zero is kept, as the existing comment on the expectation below says.
  Boot.Set_Address({"127", "0", "0", "07"});
  Boot.Window.CB_Update_Options->setCurrentIndex(1);
  Boot.Window.CB_Update_Option_Read_Back->setChecked(false);
  Boot.Window.Btn_UpdateClick();
  EXPECT_EQ(Last_IP_Address, "127.0.0.07") << "kept as typed";
  EXPECT_EQ(Last_Update_Option, 1);
  EXPECT_FALSE(Last_Read_Back);
  // The file must equal Compile_XML_Parameter_New_Boot's output byte for byte, with the choices
  // made above and the workspace folders.
  EXPECT_EQ(Read_File(Work.Parameter_File()), Compile_XML_Parameter_New_Boot({.IP_Address_Dev = "127.0.0.07",
                                                                              .Option = 1,
                                                                              .Read_Back = false,
                                                                              .Dir_Master = Dir_Master,
                                                                              .Dir_Project = Dir_Project}));
}

TEST_F(BootWindow, NoSecondProbeAndNoClosingWhileOneRuns)
{
  TMessageLog Log;
  // With no answers the probe runs all 13 requests. On_Request acts only at the first of them,
  // while the probe is under way.
  TBoot_Under_Test Boot([](int) { return false; });
  TFBoot& W = Boot.Window;
  Boot.Echo->On_Request = [&] {
    if (Boot.Echo->Requests.size() != 1) return;
    EXPECT_FALSE(W.Btn_Update->isEnabled());
    EXPECT_FALSE(W.Btn_Cancel->isEnabled());
    EXPECT_FALSE(W.E_IP1->isEnabled());
    W.Btn_UpdateClick(); // a click that slipped through starts nothing
    W.reject();          // nor does the window close under the probe
  };
  W.Btn_UpdateClick();
  // Thirteen requests are still sent, so the second click started no second probe.
  EXPECT_EQ(Boot.Echo->Requests.size(), 13u);
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1036});
  EXPECT_TRUE(W.isVisible());
  EXPECT_TRUE(W.Btn_Cancel->isEnabled());
  // Once the probe has ended, Cancel is enabled again and closes the window.
  W.Btn_Cancel->click();
  EXPECT_FALSE(W.isVisible());
}

TEST_F(BootWindow, MissingFirmwareImageAsksFirst)
{
  // With the firmware image gone, options 0 and 1 ask a Yes/No question (text 2691) naming the
  // image path; option 2 does not ask. The answer given decides whether the probe runs, the
  // parameter file is written and the updater starts.
  std::filesystem::remove(Dir_Master / "SimKX301.sim");
  for (bool Answer : {false, true}) {
    for (int Option : {0, 1, 2}) {
      std::filesystem::remove(Work.Parameter_File());
      TMessageLog Log(Answer);
      TBoot_Under_Test Boot;
      Boot.Window.CB_Update_Options->setCurrentIndex(Option);
      Boot.Window.Btn_UpdateClick();
      const bool Asked = Option != 2;
      const bool Goes_On = !Asked || Answer;
      ASSERT_EQ(Log.Indexes(), Asked ? std::vector<int>{2691} : std::vector<int>{}) << Option;
      if (Asked) {
        EXPECT_EQ(Log.Shown[0].Buttons, TMsgButtons::Yes_No);
        EXPECT_EQ(Log.Shown[0].Detail, (Dir_Master / "SimKX301.sim").string());
      }
      EXPECT_EQ(Boot.Echo->Requests.empty(), !Goes_On) << Option << " " << Answer;
      EXPECT_EQ(Boot.Started.size(), Goes_On ? 1u : 0u) << Option << " " << Answer;
      EXPECT_EQ(std::filesystem::exists(Work.Parameter_File()), Goes_On) << Option << " " << Answer;
    }
  }
}

TEST_F(BootWindow, UnwritableParameterFileStartsNothing)
{
  TMessageLog Log;
  TBoot_Under_Test Boot;
  // Dir_Exe is moved after the window is built, to a folder that does not exist. Writing the
  // parameter file then fails with text 2692, whose detail is the path followed by the system's
  // error text.
  Dir_Exe = Work.Dir.Path / "gone";
  Boot.Window.Btn_UpdateClick();
  EXPECT_EQ(Log.Indexes(), std::vector<int>{2692});
  EXPECT_EQ(Log.Shown[0].Detail, (Dir_Exe / "Ethernet_Update.xml").string() + ": No such file or directory");
  EXPECT_TRUE(Boot.Started.empty());
}

TEST_F(BootWindow, StubUpdaterSeesTheParameterFileAndIsAwaited)
{
  // The stub copies what it was handed, runs until the test lets it go and leaves a mark
  // when it ends.
  const auto Updater = Work.Dir.Write(Updater_Program_Name, "#!/bin/sh\n"
                                                            "cd \"$(dirname \"$0\")\"\n"
                                                            "cp Ethernet_Update.xml seen.xml\n"
                                                            "i=0\n"
                                                            "while [ ! -e go ] && [ $i -lt 200 ]; do\n"
                                                            "  sleep 0.05; i=$((i+1))\n"
                                                            "done\n"
                                                            "touch ended\n");
  // Marks the stub executable so the real Start_Program can run it.
  chmod(Updater.c_str(), 0755);
  TMessageLog Log;
  TBoot_Under_Test Boot;
  bool Wait_Window_Shown = false;
  bool Wait_Window_Stayed = false;
  // While the updater runs, the main thread shows the wait window and handles events.
  auto While_Running = [&] {
    auto* Running = qobject_cast<TFUpdate_Running*>(QApplication::activeModalWidget());
    Wait_Window_Shown = Running && Running->isVisible();
    if (Running) Running->reject();
    Wait_Window_Stayed = Running && Running->isVisible();
    Work.Dir.Write("go", "");
  };
  // The check is queued before the real start is called, so it can only run once the window is
  // waiting on the process.
  Boot.Window.Start_Program = [&](const std::string& NomeSW, const std::string& Parameter, bool tipo) {
    QMetaObject::invokeMethod(qApp, While_Running, Qt::QueuedConnection);
    return Start_Program(NomeSW, Parameter, tipo);
  };
  Boot.Window.Btn_UpdateClick();
  EXPECT_TRUE(Log.Shown.empty());
  EXPECT_TRUE(Wait_Window_Shown);
  EXPECT_TRUE(Wait_Window_Stayed) << "the wait window cannot be closed while the updater runs";
  // The stub touches "ended" only after "go" exists, so its presence shows that the click returned
  // no earlier than the updater's end.
  EXPECT_TRUE(std::filesystem::exists(Work.Dir.Path / "ended")) << "returned before the updater ended";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_TRUE(std::filesystem::exists(Work.Dir.Path / "seen.xml"));
  // The updater must have read exactly the file left on disk.
  EXPECT_EQ(Read_File(Work.Dir.Path / "seen.xml"), Read_File(Work.Parameter_File()));
  EXPECT_NE(Read_File(Work.Dir.Path / "seen.xml").find("<IP_Address_Dev>127.0.0.9</IP_Address_Dev>"),
            std::string::npos);
}

// An installed copy has its workspace in the user's data folder, while the package may
// deliver the updater beside the program file.
TEST_F(BootWindow, UpdaterIsLookedForInTheWorkspaceThenBesideTheProgram)
{
  // This folder stands for the folder of the program file. Dir_Program is cleared right after each
  // click so that no other test sees it.
  TTempFolder Program;
  struct {
    const char* What;
    bool In_Workspace;
    bool Beside_Program;
    std::filesystem::path Expected;
  } const Cases[] = {
      {"beside the program only", false, true, Program.Path / Updater_Program_Name},
      {"in both: the workspace wins", true, true, Work.Dir.Path / Updater_Program_Name},
      {"nowhere: the workspace is named", false, false, Work.Dir.Path / Updater_Program_Name},
  };
  for (const auto& C : Cases) {
    std::error_code Error;
    // The error_code form keeps removing an absent file from throwing.
    std::filesystem::remove(Work.Dir.Path / Updater_Program_Name, Error);
    std::filesystem::remove(Program.Path / Updater_Program_Name, Error);
    if (C.In_Workspace) Work.Dir.Write(Updater_Program_Name, "#!/bin/sh\n");
    if (C.Beside_Program) Program.Write(Updater_Program_Name, "#!/bin/sh\n");
    Dir_Program = Program.Path;
    TMessageLog Log;
    TBoot_Under_Test Boot;
    Boot.Window.Btn_UpdateClick();
    Dir_Program.clear();
    EXPECT_EQ(Boot.Started, std::vector<std::string>{C.Expected.string()}) << C.What;
  }
}

TEST_F(BootWindow, UpdaterThatCannotStartIsReportedWithItsPath)
{
  struct {
    const char* What;
    bool Present;
  } const Cases[] = {{"missing", false}, {"not executable", true}};
  for (const auto& C : Cases) {
    // The "missing" case runs first, before the file is written, so the absent file and the file
    // written without execute permission are tried in turn.
    if (C.Present) Work.Dir.Write(Updater_Program_Name, "#!/bin/sh\n");
    TMessageLog Log;
    TBoot_Under_Test Boot;
    // The real Start_Program is put back so that starting actually fails.
    Boot.Window.Start_Program = Start_Program;
    Boot.Window.Btn_UpdateClick();
    ASSERT_EQ(Log.Indexes(), std::vector<int>{2690}) << C.What;
    EXPECT_EQ(Log.Shown[0].Detail, (Work.Dir.Path / Updater_Program_Name).string()) << C.What;
    // The file is written before the start is tried, so it remains after the failure.
    EXPECT_TRUE(std::filesystem::exists(Work.Parameter_File())) << C.What << ": the parameter file stays written";
    EXPECT_TRUE(Boot.Window.isVisible()) << C.What;
  }
}

TEST_F(BootWindow, UpdaterPastTheWaitKeepsUpdateDisabledUntilItEnds)
{
  // The stub notes its process number and runs until the test lets it go.
  const auto Updater = Work.Dir.Write(Updater_Program_Name, "#!/bin/sh\n"
                                                            "cd \"$(dirname \"$0\")\"\n"
                                                            "echo $$ > pid\n"
                                                            "i=0\n"
                                                            "while [ ! -e go ] && [ $i -lt 400 ]; do\n"
                                                            "  sleep 0.05; i=$((i+1))\n"
                                                            "done\n");
  chmod(Updater.c_str(), 0755);
  TMessageLog Log;
  TBoot_Under_Test Boot;
  TFBoot& W = Boot.Window;
  int Starts = 0;
  W.Start_Program = [&](const std::string& NomeSW, const std::string& Parameter, bool tipo) {
    ++Starts;
    return Start_Program(NomeSW, Parameter, tipo);
  };
  // Lowering the limit to 300 ms makes Start_Program stop waiting while the stub still runs. It is
  // restored at once so that later tests wait as long as usual.
  Set_Start_Program_Limit(300ms);
  W.Btn_UpdateClick();
  Set_Start_Program_Limit(Default_Start_Program_Limit);

  // Text 1038 is shown as information when the wait is cut short.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1038});
  EXPECT_EQ(Log.Shown.at(0).Kind, TMsgKind::Information);
  const pid_t Pid = std::stoi(Read_File(Work.Dir.Path / "pid"));
  EXPECT_FALSE(W.Btn_Update->isEnabled());
  EXPECT_TRUE(W.L_Updater_Status->isVisible());
  EXPECT_EQ(Text(W.L_Updater_Status->text()), "The update program is still running.");
  EXPECT_TRUE(W.Btn_Cancel->isEnabled()) << "the window can be closed meanwhile";

  // Neither a click that slips through, nor the window opened again, nor another window
  // starts a second updater while the first still sends.
  W.Btn_UpdateClick();
  W.Btn_Cancel->click();
  W.show();
  EXPECT_FALSE(W.Btn_Update->isEnabled());
  EXPECT_TRUE(W.L_Updater_Status->isVisible());
  // A second window built now also shows Update disabled, so the running updater is known beyond
  // the window that started it.
  TBoot_Under_Test Other;
  EXPECT_FALSE(Other.Window.Btn_Update->isEnabled());
  EXPECT_EQ(Starts, 1);

  // Once "go" exists the stub ends. Events are handled for up to 10 s until both windows have
  // re-enabled Update, which shows that they learn of the end through the event loop.
  Work.Dir.Write("go", "");
  const QDeadlineTimer Deadline(10s);
  while (!(W.Btn_Update->isEnabled() && Other.Window.Btn_Update->isEnabled()) && !Deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(W.Btn_Update->isEnabled()) << "Update stayed disabled after the updater ended";
  EXPECT_FALSE(W.L_Updater_Status->isVisible());
  EXPECT_TRUE(Other.Window.Btn_Update->isEnabled());
  // A zombie would still answer; a reaped program is gone.
  const int Answer = kill(Pid, 0);
  // errno is read straight after kill, before another call can change it.
  const int Error = errno;
  EXPECT_EQ(Answer, -1);
  EXPECT_EQ(Error, ESRCH) << "the ended updater was not reaped";
}

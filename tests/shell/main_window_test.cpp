/*
 * Drives the program's main window against a temporary root folder and checks what it leaves in
 * the global shell state and on disk. Constructing TFVorlixeFirmWare with that root creates the
 * folder layout, reads Vorlix.xml, keeps the last configuration only when its folder exists, and
 * starts the version timer only with both internet options on; once the window is closed and
 * destroyed the settings are in the file again. The steps are driven through Btn_Click, and the
 * messages they show are read back from TMessageLog with their index, kind, detail and lines. Step
 * four turns the configuration's network file into bank1.bin and bank2.bin or says why not and
 * writes nothing, and the last test checks the problem list dialog it asks with.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "shell/CloseOnSignal.h"
#include "shell/TFVorlixeFirmWare.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"
#include "ui/LoadingIndicator.h"
#include "ui/MessageSeam.h"
#include "ui/ProblemListDialog.h"

namespace {

// A settings file naming only Plant as the last configuration; each test that uses it decides
// whether PROJECTS/Plant exists.
const char* const Settings_Naming_Plant =
    "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>";

} // namespace

TEST(MainWindow, FirstStartInAnEmptyFolder)
{
  TTempFolder Dir;
  {
    TFVorlixeFirmWare Window(Dir.Path);
    // An empty root gets all four folders.
    for (const char* Folder : {"MASTER", "PROJECTS", "LANGUAGE", "PROFINET_Catalog"})
      EXPECT_TRUE(std::filesystem::is_directory(Dir.Path / Folder)) << Folder;
    EXPECT_EQ(Language_Name, "English");
    EXPECT_EQ(Last_IP_Address, "192.168.2.205");
    EXPECT_FALSE(Window.Timer_Update.isActive());
    EXPECT_EQ(Window.L_Name_Conf->text().toStdString(), "None Configuration Opened ");
    EXPECT_EQ(Window.L_Name_Conf_L2->text().toStdString(), "Use Step1 to open or create new configuration");
    EXPECT_EQ(Window.Btn_CreateBin->text().toStdString(), "Update Device UDP");
    EXPECT_EQ(Window.width(), 694);
    EXPECT_EQ(Window.height(), 396);
    // The catalog loading indicator and its label start visible; hiding ILoadCat is what lets step
    // three through in the catalog test.
    EXPECT_FALSE(Window.ILoadCat->isHidden());
    EXPECT_FALSE(Window.LLoadCat->isHidden());
    // The text table holds 2700 entries even though LANGUAGE is empty.
    EXPECT_EQ(static_cast<int>(Lang_Texts.size()), 2700);
    Window.close();
  }
  // The whole file written after the first run: an empty project name, the default address and
  // language, and every internet and table option 0.
  EXPECT_EQ(Read_File(Dir.Path / "Vorlix.xml"), "<Conf_Settings>\n"
                                                "  <lastproj>\n"
                                                "    <projectname></projectname>\n"
                                                "  </lastproj>\n"
                                                "  <lastipadd>\n"
                                                "    <ipaddress>192.168.2.205</ipaddress>\n"
                                                "  </lastipadd>\n"
                                                "  <lastlang>\n"
                                                "    <language>English</language>\n"
                                                "  </lastlang>\n"
                                                "  <lastinternet>\n"
                                                "    <enable_internet>0</enable_internet>\n"
                                                "    <enable_update>0</enable_update>\n"
                                                "    <enable_jump_field_tables>0</enable_jump_field_tables>\n"
                                                "    <Double_Click_Auto_Size>0</Double_Click_Auto_Size>\n"
                                                "  </lastinternet>\n"
                                                "</Conf_Settings>\n");
}

TEST(MainWindow, RestoresTheLastConfigurationWhenItsFolderExists)
{
  TTempFolder Dir;
  // The folder exists, so the name from the settings is kept and the project folder and the
  // ParGen.xml path are both derived from the root.
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant");
  TFVorlixeFirmWare Window(Dir.Path);
  EXPECT_EQ(Project_Name, "Plant");
  EXPECT_EQ(Dir_Project, Dir.Path / "PROJECTS" / "Plant");
  EXPECT_EQ(File_ParGen, Dir.Path / "PROJECTS" / "Plant" / "ParGen.xml");
  EXPECT_EQ(Window.L_Name_Conf->text().toStdString(), "Opened Configuration of the Converter : ");
  EXPECT_EQ(Window.L_Name_Conf_L2->text().toStdString(), "Plant");
}

TEST(MainWindow, ADeletedConfigurationIsDroppedAtTheNextSave)
{
  TTempFolder Dir;
  // Plant is named in the settings but has no folder, so it is not opened; the save on close then
  // writes an empty project name instead of the name read.
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  {
    TFVorlixeFirmWare Window(Dir.Path);
    EXPECT_TRUE(Project_Name.empty());
    EXPECT_TRUE(Dir_Project.empty());
    EXPECT_EQ(Window.L_Name_Conf_L2->text().toStdString(), "Use Step1 to open or create new configuration");
    Window.close();
  }
  EXPECT_NE(Read_File(Dir.Path / "Vorlix.xml").find("<projectname></projectname>"), std::string::npos);
}

TEST(MainWindow, StepsTwoToFourNeedAConfiguration)
{
  TTempFolder Dir;
  TFVorlixeFirmWare Window(Dir.Path);
  TMessageLog Log;
  // No configuration is open, so each of steps two to four refuses with the same error, message
  // 18, once per click.
  for (QPushButton* Step : {Window.Btn_Prm_Gen, Window.Btn_PROFINET_Master_Access, Window.Btn_CreateBin})
    Window.Btn_Click(Step);
  ASSERT_EQ(Log.Shown.size(), 3u);
  for (const TMsgRequest& R : Log.Shown) {
    EXPECT_EQ(R.Text_Index, 18);
    EXPECT_EQ(R.Kind, TMsgKind::Error);
  }
}

TEST(MainWindow, StepThreeWaitsForTheCatalog)
{
  TTempFolder Dir;
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  // A configuration is open, so only the catalog can hold step three back.
  std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant");
  TFVorlixeFirmWare Window(Dir.Path);
  TMessageLog Log;
  // While ILoadCat is visible, step three answers with information message 27.
  Window.Btn_Click(Window.Btn_PROFINET_Master_Access);
  ASSERT_EQ(Log.Shown.size(), 1u);
  EXPECT_EQ(Log.Shown[0].Text_Index, 27);
  EXPECT_EQ(Log.Shown[0].Kind, TMsgKind::Information);

  // With the indicator hidden, step three shows no further message.
  Window.ILoadCat->hide();
  Window.Btn_Click(Window.Btn_PROFINET_Master_Access);
  EXPECT_EQ(Log.Shown.size(), 1u);
}

TEST(MainWindow, TheVersionCheckRunsOnlyWithBothInternetOptions)
{
  struct Case {
    const char* Internet;
    const char* Update;
    bool Active;
  };
  // Only both options on start the timer; the case with both off is not among these three. Each
  // case gets its own folder and window.
  for (const Case& C : {Case{"1", "1", true}, Case{"1", "0", false}, Case{"0", "1", false}}) {
    TTempFolder Dir;
    Dir.Write("Vorlix.xml", std::string("<Conf_Settings><lastinternet><enable_internet>") + C.Internet +
                                "</enable_internet><enable_update>" + C.Update +
                                "</enable_update></lastinternet></Conf_Settings>");
    TFVorlixeFirmWare Window(Dir.Path);
    EXPECT_EQ(Window.Timer_Update.isActive(), C.Active) << C.Internet << C.Update;
    if (C.Active) {
      // The first check is due after 60000 ms, one minute.
      EXPECT_EQ(Window.Timer_Update.interval(), 60000);
    }
  }
}

TEST(MainWindow, TerminationSignalClosesAndSaves)
{
  TTempFolder Dir;
  TFVorlixeFirmWare Window(Dir.Path);
  // Close_On_Signal ties SIGTERM to closing this window.
  Close_On_Signal(&Window);
  Window.show();
  raise(SIGTERM);
  // The window is not checked at once: events are pumped in 10 ms slices, up to about a second,
  // until it hides. The settings file then on disk shows the close by signal also saved.
  for (int I = 0; I < 100 && Window.isVisible(); ++I) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(Window.isVisible());
  EXPECT_TRUE(std::filesystem::exists(Dir.Path / "Vorlix.xml"));
}

TEST(MainWindow, StepFourWritesBothBankFiles)
{
  TTempFolder Dir;
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  // Plant has a bin folder but no network file; step four still writes both banks without a
  // message.
  std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant" / "bin");
  TFVorlixeFirmWare Window(Dir.Path);
  TMessageLog Log;
  Window.Btn_Click(Window.Btn_CreateBin);
  EXPECT_TRUE(Log.Shown.empty());
  EXPECT_EQ(std::filesystem::file_size(Dir.Path / "PROJECTS" / "Plant" / "bin" / "bank1.bin"), 2048u);
  EXPECT_EQ(std::filesystem::file_size(Dir.Path / "PROJECTS" / "Plant" / "bin" / "bank2.bin"), 1136u);
}

TEST(MainWindow, StepFourNamesADeviceWhoseDescriptionIsMissing)
{
  TTempFolder Dir;
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant" / "bin");
  // A network with one device whose GSDML file is not in the configuration's GSDML folder.
  Dir.Write("PROJECTS/Plant/PROFINET_Master_Network.xml",
            "<PROFINET_Master_Network><Network><Device GSDML_FileName=\"GSDML-Gone.xml\" DeviceName=\"Head\" "
            "NameOfStation=\"io-1\"/></Network></PROFINET_Master_Network>");
  TFVorlixeFirmWare Window(Dir.Path);
  TMessageLog Log;
  Window.Btn_Click(Window.Btn_CreateBin);
  ASSERT_EQ(Log.Shown.size(), 1u);
  EXPECT_EQ(Log.Shown[0].Text_Index, Text_Gsdml_Copy_Unusable);
  EXPECT_EQ(Log.Shown[0].Kind, TMsgKind::Error);
  // The detail counts devices from 1 and gives the station name, then the path under which the
  // description was looked for.
  EXPECT_NE(Log.Shown[0].Detail.find("Device 1 (NameOfStation \"io-1\")"), std::string::npos) << Log.Shown[0].Detail;
  EXPECT_NE(Log.Shown[0].Detail.find("GSDML/GSDML-Gone.xml"), std::string::npos) << Log.Shown[0].Detail;
  // No bank is written when a description is missing.
  EXPECT_FALSE(std::filesystem::exists(Dir.Path / "PROJECTS" / "Plant" / "bin" / "bank1.bin"));
}

TEST(MainWindow, StepFourThatCannotCompileSaysWhyAndWritesNothing)
{
  TTempFolder Dir;
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant" / "bin");
  // A network file cut off after its opening tags, which cannot be read.
  Dir.Write("PROJECTS/Plant/PROFINET_Master_Network.xml", "<PROFINET_Master_Network><Network>");
  TFVorlixeFirmWare Window(Dir.Path);
  TMessageLog Log;
  Window.Btn_Click(Window.Btn_CreateBin);
  ASSERT_EQ(Log.Shown.size(), 1u);
  // Message 2680 with the file's name in the detail, and neither bank written.
  EXPECT_EQ(Log.Shown[0].Text_Index, 2680);
  EXPECT_EQ(Log.Shown[0].Kind, TMsgKind::Error);
  EXPECT_NE(Log.Shown[0].Detail.find("PROFINET_Master_Network.xml"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Dir.Path / "PROJECTS" / "Plant" / "bin" / "bank1.bin"));
  EXPECT_FALSE(std::filesystem::exists(Dir.Path / "PROJECTS" / "Plant" / "bin" / "bank2.bin"));
}

TEST(MainWindow, StepFourListsTheNetworksProblemsAndWritesOnlyWhenCompiledAnyway)
{
  TTempFolder Dir;
  Dir.Write("Vorlix.xml", Settings_Naming_Plant);
  const std::filesystem::path Plant = Dir.Path / "PROJECTS" / "Plant";
  std::filesystem::create_directories(Plant / "bin");
  // A known good network with two subslots and its GSDML file from the test data, copied into the
  // configuration.
  const std::filesystem::path Data = std::filesystem::path(VORLIX_TEST_DATA_DIR) / "image";
  const std::string Gsdml = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";
  Dir.Write("PROJECTS/Plant/GSDML/" + Gsdml, Read_File(Data / Gsdml));
  const std::string Clean = Read_File(Data / "two_subslots" / "PROFINET_Master_Network.xml");
  std::string Network = Clean;
  // Two problems written into the copy: the 11 characters of Value="258" become Value="70000", and
  // the 24 characters of the first device's quoted IP address become an empty address.
  Network.replace(Network.find("Value=\"258\""), 11, "Value=\"70000\"");
  Network.replace(Network.find("IPAddress=\"192.168.0.20\""), 24, "IPAddress=\"\"");
  Dir.Write("PROJECTS/Plant/PROFINET_Master_Network.xml", Network);
  TFVorlixeFirmWare Window(Dir.Path);

  // Constructed with false, the log answers the question with Back.
  TMessageLog Back(false);
  Window.Btn_Click(Window.Btn_CreateBin);
  ASSERT_EQ(Back.Shown.size(), 1u);
  EXPECT_EQ(Back.Shown[0].Text_Index, Text_Problems_Question);
  EXPECT_EQ(Back.Shown[0].Buttons, TMsgButtons::Back_Anyway);
  // One line per problem, in this order; 70000 lies above 65535, and the 4464 the converter gets
  // is 70000 − 65536, its low 16 bits.
  EXPECT_EQ(Back.Shown[0].Lines,
            (std::vector<std::string>{
                "Device #0 io-station-1: The IP address is empty: the converter gets 0.0.0.0",
                "Device #0 io-station-1: slot 1, subslot 1, record index 100, parameter \"Filter\": value \"70000\" "
                "lies outside the range of Unsigned16 (0..65535); the converter gets 4464"}));
  // Going back writes no bank.
  EXPECT_FALSE(std::filesystem::exists(Plant / "bin" / "bank1.bin"));
  EXPECT_FALSE(std::filesystem::exists(Plant / "bin" / "bank2.bin"));

  // Answering Compile anyway means a second question in all and writes both banks.
  Back.Answer = true;
  Window.Btn_Click(Window.Btn_CreateBin);
  EXPECT_EQ(Back.Shown.size(), 2u);
  EXPECT_EQ(std::filesystem::file_size(Plant / "bin" / "bank1.bin"), 2048u);
  EXPECT_TRUE(std::filesystem::exists(Plant / "bin" / "bank2.bin"));

  // Without problems no question: the banks are written at once.
  Dir.Write("PROJECTS/Plant/PROFINET_Master_Network.xml", Clean);
  // bank1.bin is removed so that the size checked next comes from this compile.
  std::filesystem::remove(Plant / "bin" / "bank1.bin");
  Window.Btn_Click(Window.Btn_CreateBin);
  EXPECT_EQ(Back.Shown.size(), 2u);
  EXPECT_EQ(std::filesystem::file_size(Plant / "bin" / "bank1.bin"), 2048u);
}

TEST(MainWindow, TheProblemListShowsEveryLineAndGoesBackByDefault)
{
  // Built with the question's text index and two problem lines.
  TProblem_List_Dialog Dialog(Text_Problems_Question, {"Device #0 a: one", "Device #1 b: two"});
  EXPECT_EQ(Dialog.windowTitle().toStdString(), Lang_Text(Text_Problems_Caption));
  EXPECT_EQ(Dialog.L_Question->text().toStdString(), Lang_Text(Text_Problems_Question));
  const QAbstractItemModel* Lines = Dialog.LB_Problems->model();
  ASSERT_EQ(Lines->rowCount(), 2);
  EXPECT_EQ(Lines->index(1, 0).data().toString().toStdString(), "Device #1 b: two");
  // The list carries the caption as its accessible name.
  EXPECT_EQ(Dialog.LB_Problems->accessibleName().toStdString(), Lang_Text(Text_Problems_Caption));
  EXPECT_EQ(Dialog.Btn_Back->text().toStdString(), Lang_Text(Text_Problems_Back));
  EXPECT_EQ(Dialog.Btn_Compile_Anyway->text().toStdString(), Lang_Text(Text_Problems_Compile_Anyway));
  // Back is the default button, so Return means going back.
  EXPECT_TRUE(Dialog.Btn_Back->isDefault());
  EXPECT_FALSE(Dialog.Btn_Compile_Anyway->isDefault());

  // Each round resets the result to -1 and opens the dialog, which returns at once; the answer is
  // -1 if the action left the dialog shown, otherwise the result it ended with. The reset keeps a
  // result from the round before from passing.
  const auto Answer = [&Dialog](const std::function<void()>& Act) {
    Dialog.setResult(-1);
    Dialog.open();
    Act();
    return Dialog.isVisible() ? -1 : Dialog.result();
  };
  // The keys go to the problem list, as they would with the focus in it.
  const auto Press = [&Dialog](Qt::Key Key) {
    QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier);
    QCoreApplication::sendEvent(Dialog.LB_Problems, &Event);
  };
  // Return, Escape, closing and Back all end rejected; only Compile anyway accepts.
  EXPECT_EQ(Answer([&] { Press(Qt::Key_Return); }), QDialog::Rejected);
  EXPECT_EQ(Answer([&] { Press(Qt::Key_Escape); }), QDialog::Rejected);
  EXPECT_EQ(Answer([&] { Dialog.close(); }), QDialog::Rejected);
  EXPECT_EQ(Answer([&] { Dialog.Btn_Back->click(); }), QDialog::Rejected);
  EXPECT_EQ(Answer([&] { Dialog.Btn_Compile_Anyway->click(); }), QDialog::Accepted);
}

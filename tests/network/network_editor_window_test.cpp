// The network editor driven through its handlers on devices built from real device
// descriptions: adding, deleting, the checks on the station settings and timing, saving and
// discarding, what the loader could not load, and the warnings in the device list.
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

#include "NetworkEditorFixture.h"
#include "base/AtomicWrite.h"
#include "image/ImageCompiler.h"
#include "network/NetworkFile.h"

namespace {

using namespace editor_test;

TEST_F(NetworkEditor, TenDevicesAtMostByButtonOrByDoubleClickBelowTheRows)
{
  // Nine devices are added directly. The tenth comes through a double-click with row -1, below the
  // rows, which opens the catalog. The new device is selected and numbered 9, the numbering being
  // zero-based.
  for (int K = 0; K < 9; ++K) Add(Sample_App_Leaf);
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 9u);
  EXPECT_TRUE(Pick_In_Catalog(*Catalog, Sample_App_Leaf, [&] { Editor->ACG_ListDeviceDblClickCell(-1); }));
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 10u);
  EXPECT_EQ(Editor->Selected_Device(), 9);
  EXPECT_EQ(Cell(*Editor, 9, TDevice_Table_Model::Column_Number), "9");

  // At ten devices, the button and the double-click are each refused with 1129. The catalog stays
  // hidden and the count stays 10.
  TMessageLog Log;
  Editor->Btn_Add_Catalog->click();
  Editor->ACG_ListDeviceDblClickCell(-1);
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{1129, 1129}));
  EXPECT_FALSE(Catalog->isVisible());
  EXPECT_EQ(Editor->List_PROFINET_Device.size(), 10u);
}

TEST_F(NetworkEditor, ADoubleClickBelowTheRowsOpensTheCatalog)
{
  QWidget* Viewport = Editor->ACG_ListDevice->viewport();
  // The point is 2 pixels above the viewport's bottom. The ASSERT makes sure no row lies there, so
  // the double-click lands on empty space.
  const QPoint Below(10, Viewport->height() - 2);
  ASSERT_FALSE(Editor->ACG_ListDevice->indexAt(Below).isValid());
  // The double-click is sent to the viewport, not to a cell. Pick_In_Catalog runs it and then
  // picks the leaf in the catalog that opens.
  EXPECT_TRUE(Pick_In_Catalog(*Catalog, Leuze_Leaf, [&] {
    QMouseEvent Double_Click(QEvent::MouseButtonDblClick, Below, Viewport->mapToGlobal(Below), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport, &Double_Click);
  }));
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 1u);
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Vendor), "Leuze electronic GmbH + Co. KG");
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Main_Family), "Ident Systems");
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Product_Family), "Leuze");
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Name_Of_Station), "netx");
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Mnemonic), "");
  // Picking from the catalog copies the device description into the project's GSDML folder.
  EXPECT_TRUE(fs::exists(Project.Path / "GSDML" / Leuze));
}

TEST_F(NetworkEditor, NameOfStationAndAddressAreCheckedWhenAnEditIsLeft)
{
  Add(Sample_App_Leaf);
  TMessageLog Log;
  // 31 characters is the longest name taken: one more is refused, and the stored name and the
  // table cell keep the 31-character value.
  const std::string Name_31 = "line-1.cell-22.station-abcdefgh";
  ASSERT_EQ(Name_31.size(), 31u);
  EXPECT_TRUE(Type(*Editor, Editor->E_Dev_DevProp_NameStation, Name_31));
  EXPECT_FALSE(Type(*Editor, Editor->E_Dev_DevProp_NameStation, Name_31 + "x"));
  EXPECT_EQ(Device(0).NameOfStation, Name_31);
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Name_Of_Station), Name_31);

  // An octet of 300 is refused and the earlier address stays. A zero-padded address is valid and
  // stored exactly as typed. The name and the address are each refused once, logging 1131 and then
  // 1132.
  EXPECT_FALSE(Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "192.168.1.300"));
  EXPECT_EQ(Device(0).IPAddress, "192.168.0.11");
  EXPECT_TRUE(Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "192.168.001.010"));
  EXPECT_EQ(Device(0).IPAddress, "192.168.001.010");
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{1131, 1132}));

  // The checkbox changes the device on the click itself; no edit has to be left.
  Editor->CB_Dev_DevProp_New_Session_SPI->click();
  EXPECT_TRUE(Device(0).NewSessionSPI);
}

// What the edit shows, the network file holds and the image compiler makes of it are one
// address; blanks around the parts are dropped, leading zeros stay.
TEST_F(NetworkEditor, AddressesAreStoredShownAndCompiledWithoutBlanks)
{
  // Each case gives what is typed, what the file and the edit then hold, and the four bytes
  // compiled from it.
  const struct {
    const char* Typed;
    const char* Stored;
    std::array<uint8_t, 4> Compiled;
  } Cases[] = {
      {" 192 . 168 . 1 . 10 ", "192.168.1.10", {192, 168, 1, 10}},
      {"192.168.1 .10", "192.168.1.10", {192, 168, 1, 10}},
      {"192.168.001.010", "192.168.001.010", {192, 168, 1, 10}},
  };
  for (const auto& C : Cases) {
    // Reopen gives each case an empty editor. Deleting the network file at the end of the loop
    // means the next case's OK writes a new one.
    Reopen();
    Add(Sample_App_Leaf);
    TMessageLog Log;
    EXPECT_TRUE(Type(*Editor, Editor->E_Dev_DevProp_IPAddress, C.Typed)) << C.Typed;
    EXPECT_EQ(Device(0).IPAddress, C.Stored) << C.Typed;
    EXPECT_EQ(Editor->E_Dev_DevProp_IPAddress->text().toStdString(), C.Stored) << C.Typed;
    Editor->Btn_OK->click();
    EXPECT_TRUE(Log.Indexes().empty()) << C.Typed;
    EXPECT_NE(Read_File(Project.Path / Network_File_Name).find(std::string("IPAddress=\"") + C.Stored + "\""),
              std::string::npos)
        << C.Typed;
    TConfiguration_Image Image;
    // Compile_Image reads the saved project, and rule 0 carries the first device's address. The
    // padded case shows that leading zeros are read as decimal: "001.010" gives 1 and 10.
    ASSERT_TRUE(Compile_Image(Project.Path, Image).Ok) << C.Typed;
    EXPECT_EQ(Image.Tables.Rules[0].IP_Address, C.Compiled) << C.Typed;
    fs::remove(Project.Path / Network_File_Name);
  }
}

// An address may be left for later: emptying the edit is no error and stores no address.
TEST_F(NetworkEditor, AnEmptyAddressIsStoredEmptyWithoutAMessage)
{
  Add(Sample_App_Leaf);
  ASSERT_NE(Device(0).IPAddress, "");
  TMessageLog Log;
  // Emptying is accepted twice, the second time on an edit already empty, and neither time logs a
  // message. The file then holds the address attribute empty.
  EXPECT_TRUE(Type(*Editor, Editor->E_Dev_DevProp_IPAddress, ""));
  EXPECT_EQ(Device(0).IPAddress, "");
  EXPECT_TRUE(Type(*Editor, Editor->E_Dev_DevProp_IPAddress, ""));
  EXPECT_TRUE(Log.Indexes().empty());
  Editor->Btn_OK->click();
  EXPECT_NE(Read_File(Project.Path / Network_File_Name).find("IPAddress=\"\""), std::string::npos);
}

TEST_F(NetworkEditor, OKChecksTheEditThatStillHasTheFocus)
{
  Add(Sample_App_Leaf);
  TMessageLog Log;
  // setText alone triggers no check and the focus stays in the edit. OK must check the edit before
  // closing, so the bad octet 256 logs 1132, keeps the dialog open and writes no file.
  Editor->E_Dev_DevProp_IPAddress->setText("10.0.0.256");
  Editor->E_Dev_DevProp_IPAddress->setFocus();
  Editor->Btn_OK->click();
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1132});
  EXPECT_TRUE(Editor->isVisible());
  EXPECT_FALSE(fs::exists(Project.Path / Network_File_Name));

  // The same OK with a valid address closes, accepts and writes the address.
  Editor->E_Dev_DevProp_IPAddress->setText("10.0.0.25");
  Editor->Btn_OK->click();
  EXPECT_FALSE(Editor->isVisible());
  EXPECT_EQ(Editor->result(), QDialog::Accepted);
  EXPECT_NE(Read_File(Project.Path / Network_File_Name).find("IPAddress=\"10.0.0.25\""), std::string::npos);
}

TEST_F(NetworkEditor, AnUpdateTimeBelowTheDevicesMinimumIsRefused)
{
  Add(Leuze_Leaf);
  // The device needs 2 ms; it starts at the first update time it accepts.
  ASSERT_EQ(Editor->CB_Dev_CycTime_Update->currentText().toStdString(), "2");
  TMessageLog Log;
  // Item 0 is below the device's minimum. The message carries "2" as its detail, and the device
  // keeps UpdateTime 1 with ReductionRadio 2 and SendClock 32.
  Choose(*Editor, Editor->CB_Dev_CycTime_Update, 0);
  ASSERT_EQ(Log.Indexes(), std::vector<int>{1133});
  EXPECT_EQ(Log.Shown[0].Detail, "2");
  EXPECT_EQ(Device(0).UpdateTime, 1);
  EXPECT_EQ(Device(0).SendClock, 32);
  EXPECT_EQ(Device(0).ReductionRadio, 2);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->currentIndex(), 0);
}

// The user reads the minimum right after the text, in the box itself.
TEST_F(NetworkEditor, TheMessageBoxNamesTheMinimumAfterItsText)
{
  Add(Leuze_Leaf);
  QString Shown;
  // A zero-delay single-shot timer fires once the modal message box runs its event loop. It reads
  // the box's text and accepts it, so Choose can return.
  QTimer Reader;
  Reader.setSingleShot(true);
  QObject::connect(&Reader, &QTimer::timeout, [&] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Shown = Box->text();
      Box->accept();
    }
  });
  Reader.start(0);
  Choose(*Editor, Editor->CB_Dev_CycTime_Update, 0);
  EXPECT_EQ(Shown.toStdString(), "Update Time must be major or equal to 2");
}

TEST_F(NetworkEditor, TheAnswerTimeStaysWithinTheConvertersBound)
{
  Add(Sample_App_Leaf);
  TMessageLog Log;
  // Item 4 is "16", which sets ReductionRadio to 16.
  Choose(*Editor, Editor->CB_Dev_CycTime_Update, 4);
  ASSERT_EQ(Editor->CB_Dev_CycTime_Update->currentText().toStdString(), "16");
  EXPECT_EQ(Device(0).ReductionRadio, 16);

  // Answer item K is factor K+3, and the real answer time is factor times update time. Item 117 is
  // factor 120, 120 x 16 = 1920, and is accepted. Item 118 is factor 121, 121 x 16 = 1936, which
  // the label shows, but it logs 1135 and AnswerTime stays 117.
  Choose(*Editor, Editor->CB_Dev_CycTime_Answer, 120 - 3);
  EXPECT_EQ(Editor->L_Dev_CycTime_Answer_Real->text().toStdString(), "1920");
  EXPECT_EQ(Device(0).AnswerTime, 117);
  Choose(*Editor, Editor->CB_Dev_CycTime_Answer, 121 - 3);
  EXPECT_EQ(Editor->L_Dev_CycTime_Answer_Real->text().toStdString(), "1936");
  EXPECT_EQ(Device(0).AnswerTime, 117);
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1135});

  // 32 ms: factor 120 now means 3840 ms; the update time is taken, the factor stays.
  Choose(*Editor, Editor->CB_Dev_CycTime_Update, 5);
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{1135, 1134}));
  EXPECT_EQ(Device(0).UpdateTime, 5);
  EXPECT_EQ(Device(0).ReductionRadio, 32);
  EXPECT_EQ(Device(0).AnswerTime, 117);
  EXPECT_EQ(Editor->L_Dev_CycTime_Answer_Real->text().toStdString(), "3840");
}

TEST_F(NetworkEditor, ANewDeviceStartsAtTheFirstUpdateTimeItAccepts)
{
  // This device's first accepted update time is 8 ms. UpdateTime is not checked here; the send
  // clock and the reduction are.
  Add(Dataman_Leaf);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->currentText().toStdString(), "8");
  EXPECT_EQ(Device(0).SendClock, 32);
  EXPECT_EQ(Device(0).ReductionRadio, 8);
  // The answer time shown is the one of the update time shown: factor 3 x 8 ms.
  EXPECT_EQ(Editor->L_Dev_CycTime_Answer_Real->text().toStdString(), "24");
}

TEST_F(NetworkEditor, OKSavesTheNetworkAndCancelDropsTheChanges)
{
  Add(Sample_App_Leaf);
  Add(Leuze_Leaf);
  // The device added last, row 1, is named "drive" before row 0 is selected and renamed.
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "drive");
  Editor->ACG_ListDevice->selectRow(0);
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "io-sample");
  Editor->Btn_OK->click();
  ASSERT_EQ(Editor->result(), QDialog::Accepted);

  // show reloads the saved file. Rows keep their order and numbering, and row 0 is selected with
  // its name in the edit.
  Editor->show();
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 2u);
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Number), "0");
  EXPECT_EQ(Cell(*Editor, 1, TDevice_Table_Model::Column_Number), "1");
  EXPECT_EQ(Cell(*Editor, 0, TDevice_Table_Model::Column_Name_Of_Station), "io-sample");
  EXPECT_EQ(Cell(*Editor, 1, TDevice_Table_Model::Column_Name_Of_Station), "drive");
  EXPECT_EQ(Cell(*Editor, 1, TDevice_Table_Model::Column_Vendor), "Leuze electronic GmbH + Co. KG");
  // The first device is selected and shown.
  EXPECT_EQ(Editor->Selected_Device(), 0);
  EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->text().toStdString(), "io-sample");

  TMessageLog Log;
  // The added device is the selected one, so Delete removes it before Cancel. Cancel logs 1142,
  // and show reloads the two saved devices.
  Add(Dataman_Leaf);
  Editor->Btn_Delete_Device->click();
  Editor->Btn_Cancel->click();
  // The new device already holds modules; once it is deleted, the network is the one opened.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1142});
  EXPECT_EQ(Editor->result(), QDialog::Rejected);
  Editor->show();
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 2u);
  EXPECT_EQ(Device(1).NameOfStation, "drive");
  // The copy added meanwhile stays in the configuration.
  EXPECT_TRUE(fs::exists(Project.Path / "GSDML" / Dataman));
}

TEST_F(NetworkEditor, DeletingTheLastDeviceLeavesOneBlankRowAndAnEmptyPanel)
{
  Add(Sample_App_Leaf);
  Add(Leuze_Leaf);
  // Deleting the selected device, row 1, moves the selection to row 0 and shows that device's
  // update time.
  Editor->Btn_Delete_Device->click();
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 1u);
  EXPECT_EQ(Editor->Selected_Device(), 0);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->currentText().toStdString(), "2");

  // Once the list is empty, the table keeps one row with all columns blank. Every property control
  // is cleared and the update list has no items.
  Editor->Btn_Delete_Device->click();
  EXPECT_TRUE(Editor->List_PROFINET_Device.empty());
  EXPECT_EQ(Editor->Device_Table->rowCount(), 1);
  for (int Column = 0; Column < TDevice_Table_Model::Column_Count; ++Column) EXPECT_EQ(Cell(*Editor, 0, Column), "");
  EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->text(), "");
  EXPECT_EQ(Editor->E_Dev_DevProp_IPAddress->text(), "");
  EXPECT_FALSE(Editor->CB_Dev_DevProp_New_Session_SPI->isChecked());
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->count(), 0);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Answer->currentText(), "");
  EXPECT_EQ(Editor->L_Dev_CycTime_Answer_Real->text(), "");
}

TEST_F(NetworkEditor, DeleteAndModulesNeedASelectedDevice)
{
  TMessageLog Log;
  // With no device, Delete logs 1128 and Modules logs 1130. A double-click on the blank row logs
  // 1130 again.
  Editor->Btn_Delete_Device->click();
  Editor->Btn_Modules->click();
  // The blank row of an empty network holds no device.
  Editor->ACG_ListDevice->selectRow(0);
  Editor->ACG_ListDeviceDblClickCell(1);
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{1128, 1130, 1130}));
}

TEST_F(NetworkEditor, TheModuleEditorChangesTheSelectedDeviceOnlyOnOK)
{
  TMessageLog Log;
  Add(Sample_App_Leaf);
  Add(Sample_App_Leaf);
  // Slot 1 of the second device gets a module; the first device stays as it was.
  EXPECT_TRUE(While_Modal(
      *Modules_Def, [&] { Editor->ACG_ListDeviceDblClickCell(2); },
      [&] {
        EXPECT_EQ(Modules_Def->Tables.Device, &Device(1));
        TWorking_Slots::Choose_Module(*Modules_Def->Tables.SlotList.at(1), "DIO 8xLogicLevel");
        Modules_Def->Btn_OK->click();
      }));
  const TPROFINET_Slot& Slot = *Device(1).SlotList.at(1);
  ASSERT_NE(Slot.Selected_Module, nullptr);
  EXPECT_EQ(Slot.Selected_Module->Name, "DIO 8xLogicLevel");
  // The device refers to its own module, never to the editor's working copy.
  EXPECT_NE(std::ranges::find(Slot.ModulesList, Slot.Selected_Module), Slot.ModulesList.end());
  EXPECT_FALSE(Slot.SubSlotList.empty());
  EXPECT_EQ(Device(0).SlotList.at(1)->Selected_Module, nullptr);

  // Cancel in the module editor logs 1141 and leaves slot 2 without a module.
  EXPECT_TRUE(While_Modal(
      *Modules_Def, [&] { Editor->Btn_Modules->click(); },
      [&] {
        TWorking_Slots::Choose_Module(*Modules_Def->Tables.SlotList.at(2), "Echo Module");
        Modules_Def->Btn_Cancel->click();
      }));
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1141});
  EXPECT_EQ(Device(1).SlotList.at(2)->Selected_Module, nullptr);

  // The module survives OK and the reload that show performs.
  Editor->Btn_OK->click();
  Editor->show();
  ASSERT_NE(Device(1).SlotList.at(1)->Selected_Module, nullptr);
  EXPECT_EQ(Device(1).SlotList.at(1)->Selected_Module->Name, "DIO 8xLogicLevel");
}

TEST_F(NetworkEditor, ClickingTheHeaderOrARowShowsThatDevice)
{
  Add(Sample_App_Leaf);
  Add(Leuze_Leaf);
  // Cell 0 is the header row, which holds no device. The selection becomes -1 and the update list
  // is emptied.
  Editor->ACG_ListDeviceClickCell(0);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->count(), 0);
  // The header row holds no device: leaving an edit now changes none.
  EXPECT_EQ(Editor->Selected_Device(), -1);
  // Emptying the name now reaches no device: the device that was selected keeps "netx".
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "");
  EXPECT_EQ(Device(1).NameOfStation, "netx");
  Editor->ACG_ListDevice->selectRow(0);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->currentText().toStdString(), "2");
  Editor->ACG_ListDevice->selectRow(1);
  EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->text().toStdString(), "netx");
}

TEST_F(NetworkEditor, DevicesTheLoaderLeftOutAreNamedWhenTheEditorOpens)
{
  Project.Write("GSDML/" + Sample_App, Read_File(Shared_Dir / Sample_App));
  // Each element names a device description file. The second names one that does not exist in the
  // project's GSDML folder.
  const auto Device_Element = [](const std::string& Station, const std::string& File) {
    return "<Device GSDML_FileName=\"" + File + "\" NameOfStation=\"" + Station +
           R"(" DeviceName="P-Net multi-module sample app" IPAddress="192.168.0.5" UpdateTime="0" SendClock="32" ReductionRadio="1" AnswerTime="0"/>)";
  };
  Project.Write(Network_File_Name, "<PROFINET_Master_Network><Network>" + Device_Element("kept", Sample_App) +
                                       Device_Element("lost-station", "GSDML-V2.4-Gone-20240101.xml") +
                                       "</Network></PROFINET_Master_Network>");
  TMessageLog Log;
  // Opening the editor logs 2670 once. Its detail names both the lost station and the missing
  // file's path, while the other device loads.
  Reopen();
  ASSERT_EQ(Log.Indexes(), std::vector<int>{2670});
  EXPECT_NE(Log.Shown[0].Detail.find("lost-station"), std::string::npos) << Log.Shown[0].Detail;
  EXPECT_NE(Log.Shown[0].Detail.find("GSDML/GSDML-V2.4-Gone-20240101.xml is missing"), std::string::npos)
      << Log.Shown[0].Detail;
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 1u);
  EXPECT_EQ(Device(0).NameOfStation, "kept");
}

TEST_F(NetworkEditor, AnUnreadableNetworkFileIsKeptBesideBeforeOKWritesANewOne)
{
  // The file is cut off inside a Device element, so it is not well-formed XML.
  const std::string Damaged = "<PROFINET_Master_Network><Network><Device";
  Project.Write(Network_File_Name, Damaged);
  {
    TMessageLog Log;
    // Opening logs 2671 with the parser's reason and leaves the device list empty.
    Reopen();
    ASSERT_EQ(Log.Indexes(), std::vector<int>{2671});
    EXPECT_NE(Log.Shown[0].Detail.find("not well-formed"), std::string::npos);
  }
  EXPECT_TRUE(Editor->List_PROFINET_Device.empty());
  // Cancel neither renames nor rewrites the unreadable file.
  Editor->Btn_Cancel->click();
  EXPECT_FALSE(fs::exists(Project.Path / (std::string(Network_File_Name) + Unreadable_Suffix)));
  EXPECT_EQ(Read_File(Project.Path / Network_File_Name), Damaged);

  {
    TMessageLog Log;
    Editor->show();
    Add(Sample_App_Leaf);
    // OK logs 2671 again and keeps the old content in a file named with Unreadable_Suffix. The new
    // file it writes loads with the one added device.
    Editor->Btn_OK->click();
    EXPECT_EQ(Log.Indexes(), std::vector<int>{2671});
  }
  EXPECT_EQ(Read_File(Project.Path / (std::string(Network_File_Name) + Unreadable_Suffix)), Damaged);
  TDevice_List Saved;
  ASSERT_TRUE(Load_PROFINET_Network_Project(Project.Path, Saved).Ok());
  EXPECT_EQ(Saved.size(), 1u);
}

TEST_F(NetworkEditor, TheNetworksProblemsAreListedUnderTheGridAndDescribeTheirRows)
{
  Add(Sample_App_Leaf);
  // Both devices get the same name, and addresses that differ only in zero padding. Each row then
  // has problems 2673 and 2674, so padding does not make two addresses different.
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "robot");
  Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "192.168.0.10");
  Add(Sample_App_Leaf);
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "robot");
  Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "192.168.000.010");

  const auto Mark = [&](int Row) { return Editor->Device_Table->index(Row, 0).data(Qt::DecorationRole); };
  const auto Text = [&](int Row, int Column, int Role) {
    return Editor->Device_Table->index(Row, Column).data(Role).toString().toStdString();
  };
  // A row's tooltip and its accessible description both join that row's problems with '\n', each
  // prefixed with the device number and name.
  const std::string Row_0 = "Device #0 robot: " + Lang_Text(2673) + "\nDevice #0 robot: " + Lang_Text(2674);
  EXPECT_FALSE(Mark(0).isNull());
  EXPECT_FALSE(Mark(1).isNull());
  EXPECT_EQ(Text(0, TDevice_Table_Model::Column_Name_Of_Station, Qt::ToolTipRole), Row_0);
  EXPECT_EQ(Text(0, TDevice_Table_Model::Column_Vendor, Qt::AccessibleDescriptionRole), Row_0);
  EXPECT_EQ(Listed_Problems(),
            (std::vector<std::string>{"Device #0 robot: " + Lang_Text(2673), "Device #0 robot: " + Lang_Text(2674),
                                      "Device #1 robot: " + Lang_Text(2673), "Device #1 robot: " + Lang_Text(2674)}));
  EXPECT_FALSE(Editor->LB_Network_Problems->isHidden());
  EXPECT_EQ(Editor->LB_Network_Problems->accessibleName().toStdString(), Lang_Text(Text_Problems_Caption));
  EXPECT_EQ(Editor->L_Network_Problems->buddy(), Editor->LB_Network_Problems);

  // Once device 1 differs in name and address, row 0 is clear and row 1 keeps one warning, 2675.
  // The name is still stored as typed.
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "Robot_2");
  Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "192.168.0.11");
  EXPECT_TRUE(Mark(0).isNull());
  EXPECT_EQ(Text(0, 0, Qt::ToolTipRole), "");
  EXPECT_EQ(Text(0, 0, Qt::AccessibleDescriptionRole), "");
  EXPECT_EQ(Text(1, 0, Qt::AccessibleDescriptionRole), "Device #1 Robot_2: " + Lang_Text(2675));
  EXPECT_EQ(Listed_Problems(), (std::vector<std::string>{"Device #1 Robot_2: " + Lang_Text(2675)}));
  // A warning refuses nothing: the name is stored as typed.
  EXPECT_EQ(Device(1).NameOfStation, "Robot_2");

  // With no problem left the list is empty and the problem box is hidden.
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "robot-2");
  EXPECT_TRUE(Listed_Problems().empty());
  EXPECT_TRUE(Editor->LB_Network_Problems->isHidden());
}

TEST_F(NetworkEditor, EveryControlIsNamedForScreenReaders)
{
  // The accessible names and the button text come from the language texts, and the label is the
  // name edit's buddy.
  EXPECT_EQ(Editor->ACG_ListDevice->accessibleName().toStdString(), Lang_Text(1101));
  const std::pair<QWidget*, int> Named[] = {{Editor->E_Dev_DevProp_NameStation, 1115},
                                            {Editor->E_Dev_DevProp_IPAddress, 1117},
                                            {Editor->CB_Dev_DevProp_New_Session_SPI, 1136},
                                            {Editor->CB_Dev_CycTime_Update, 1120},
                                            {Editor->CB_Dev_CycTime_Answer, 1122}};
  for (const auto& [Control, Text] : Named) EXPECT_EQ(Control->accessibleName().toStdString(), Lang_Text(Text));
  EXPECT_EQ(Editor->L_Dev_DevProp_NameStation->buddy(), Editor->E_Dev_DevProp_NameStation);
  EXPECT_EQ(Editor->Btn_Add_Catalog->text().toStdString(), "&" + Lang_Text(1108));
  EXPECT_EQ(Editor->Device_Table->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
            Lang_Text(1107));
  EXPECT_EQ(Editor->windowTitle().toStdString(), Lang_Text(1100));

  // Overwriting Lang_Texts and calling Set_Lang again must rename the control, so names are set
  // from the texts each time, not only once.
  Lang_Texts[1115] = "Nome della stazione";
  Editor->Set_Lang();
  EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->accessibleName().toStdString(), "Nome della stazione");
}

TEST_F(NetworkEditor, TheGridShowsTheLayoutsColumns)
{
  const QHeaderView* Header = Editor->ACG_ListDevice->horizontalHeader();
  ASSERT_EQ(Header->count(), 6);
  // Six interactive columns. Rows are selected whole and cannot be edited in place.
  const int Widths[] = {65, 200, 200, 200, 200, 158};
  for (int K = 0; K < 6; ++K) EXPECT_EQ(Header->sectionSize(K), Widths[K]);
  EXPECT_EQ(Header->sectionResizeMode(0), QHeaderView::Interactive);
  EXPECT_EQ(Editor->ACG_ListDevice->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(Editor->ACG_ListDevice->editTriggers(), QAbstractItemView::NoEditTriggers);
  // 253 answer items, the last being "255", so the first is factor 3.
  EXPECT_EQ(Editor->CB_Dev_CycTime_Answer->count(), 253);
  EXPECT_EQ(Editor->CB_Dev_CycTime_Answer->itemText(252).toStdString(), "255");
}

} // namespace

namespace {

using namespace editor_test;

// Only a key press is sent, with no release, which is enough for the handlers tested here.
void Press(QWidget* Target, Qt::Key Key)
{
  QKeyEvent Press_Event(QEvent::KeyPress, Key, Qt::NoModifier);
  QApplication::sendEvent(Target, &Press_Event);
}

TEST_F(NetworkEditor, ReturnConfirmsAfterCheckingTheEditAndEscapeCancels)
{
  Add(Sample_App_Leaf);
  TMessageLog Log;
  Editor->E_Dev_DevProp_NameStation->setFocus();
  // 32 characters is one over the limit. Return checks the focused edit first, logs 1131 and
  // leaves the dialog open.
  Editor->E_Dev_DevProp_NameStation->setText(QString(32, 'a'));
  Press(Editor->E_Dev_DevProp_NameStation, Qt::Key_Return);
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1131});
  EXPECT_TRUE(Editor->isVisible());

  Editor->E_Dev_DevProp_NameStation->setText("io-1");
  // A valid name lets Return accept the dialog and save it.
  Press(Editor->E_Dev_DevProp_NameStation, Qt::Key_Return);
  EXPECT_EQ(Editor->result(), QDialog::Accepted);
  EXPECT_NE(Read_File(Project.Path / Network_File_Name).find("NameOfStation=\"io-1\""), std::string::npos);

  Editor->show();
  Add(Sample_App_Leaf);
  // Escape on the list rejects the dialog, so the device added after the save is gone on the next
  // show.
  Press(Editor->ACG_ListDevice, Qt::Key_Escape);
  EXPECT_EQ(Editor->result(), QDialog::Rejected);
  Editor->show();
  EXPECT_EQ(Editor->List_PROFINET_Device.size(), 1u);
}

TEST_F(NetworkEditor, TheWheelScrollsThePropertiesInsteadOfChangingATiming)
{
  Add(Sample_App_Leaf);
  // The properties no longer fit their box, and the update list is still in sight.
  Editor->Splitter1->setSizes({Editor->Splitter1->height() - 170, 170});
  QApplication::processEvents();
  QComboBox* List = Editor->CB_Dev_CycTime_Update;
  const QPoint Centre = List->rect().center();
  // One notch down, -120, is sent straight to the update list. The list keeps item 1 and the
  // device keeps UpdateTime 1, while the property box's scroll bar moves.
  QWheelEvent Turn(Centre, List->mapToGlobal(Centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
  QApplication::sendEvent(List, &Turn);
  EXPECT_EQ(List->currentIndex(), 1);
  EXPECT_EQ(Device(0).UpdateTime, 1);
  EXPECT_GT(Editor->ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST_F(NetworkEditor, TheEditsAndTheUpdateListFollowThePanelsWidth)
{
  for (int Width : {1150, 900}) {
    Editor->resize(Width, Editor->height());
    QApplication::processEvents();
    // At both widths the two edits and the update list are the panel's width minus 191 pixels.
    const int Expected = Editor->P_Device_Properties->width() - 191;
    EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->width(), Expected);
    EXPECT_EQ(Editor->E_Dev_DevProp_IPAddress->width(), Expected);
    EXPECT_EQ(Editor->CB_Dev_CycTime_Update->width(), Expected);
  }
}

} // namespace

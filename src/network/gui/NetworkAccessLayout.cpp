// The network editor's controls: the device list with its buttons above, the selected
// device's properties below, their places, tab order and texts.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableView>

#include "network/DeviceTiming.h"
#include "network/gui/DeviceTableModel.h"
#include "network/gui/TFPROFINET_Network_Access.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

namespace {

// The window's starting size: the splitter gives 247 of the 583 height to the device list and 336
// to the properties box.
constexpr int Client_Width = 1150;
constexpr int Client_Height = 583;
constexpr int List_Panel_Height = 247;
// The properties panel's minimum height; below it the box scrolls.
constexpr int Properties_Height = 193;
// The list panel's side margins and the button row's top and bottom margins.
constexpr int Panel_Margin = 6;
constexpr int Button_Width = 150;

// Positions inside the properties panel.
constexpr int Label_Left = 16;
// Every field starts here; P_Device_PropertiesResize relies on this x for the three fields it
// widens.
constexpr int Field_Left = 175;
// The name and address edits and the update list end this far before the panel's right edge.
constexpr int Field_Right_Margin = 191 - Field_Left;
constexpr int Field_Height = 21;
constexpr int Label_Drop = 3; // labels sit level with the text of their row's fields
constexpr int Heading_Top = 8;
constexpr int Name_Top = 32;
constexpr int Address_Top = 60;
constexpr int Session_Top = 88;
constexpr int Timing_Top = 116;
constexpr int Update_Top = 140;
constexpr int Answer_Top = 168;
constexpr int Answer_Width = 80;
// The answer list's computed-time label starts at 175 + 80 + 10 = 265.
constexpr int Answer_Real_Gap = 10;

// Text table indexes of this window.
constexpr TFrame_Texts Frame_Texts{
    .Caption = 1100, .Desc = 1101, .OK = 1124, .Cancel = 1126, .Hint_OK = 1125, .Hint_Cancel = 1127};
constexpr int Txt_List_Name = 1101;
// Caption and hint pairs: Add_Catalog 1108 and 1109, Delete_Device 1110 and 1111, Modules 1112 and
// 1113.
constexpr int Txt_Add_Catalog = 1108; // each caption is followed by its hint
constexpr int Txt_Delete_Device = 1110;
constexpr int Txt_Modules = 1112;
constexpr int Txt_Dev_DevProp = 1114;
constexpr int Txt_Name_Station = 1115; // followed by the edit's hint
constexpr int Txt_IP_Address = 1117;   // followed by the edit's hint
constexpr int Txt_New_Session = 1136;  // followed by its hint
constexpr int Txt_CycTime = 1119;
constexpr int Txt_Update = 1120; // followed by the list's hint
constexpr int Txt_Answer = 1122; // followed by the list's hint

// Plain labels are lowered by Label_Drop; bold headings sit at the row's top.
QLabel* Make_Label(QWidget* Parent, const char* Name, int Top, bool Bold = false)
{
  auto* Label = Make<QLabel>(Parent, Name);
  Label->move(Label_Left, Top + (Bold ? 0 : Label_Drop));
  if (Bold) {
    QFont Font = Label->font();
    Font.setBold(true);
    Label->setFont(Font);
  }
  return Label;
}

QPushButton* Make_Button(QWidget* Parent, const char* Name)
{
  auto* Button = Make<QPushButton>(Parent, Name);
  Button->setMinimumWidth(Button_Width);
  // Without auto-default a focused button does not become the default, so Return still goes to OK
  // while Space presses the focused button.
  Button->setAutoDefault(false);
  // The parent's layout must exist before this call; buttons line up in the order they are made.
  Parent->layout()->addWidget(Button);
  return Button;
}

} // namespace

// Builds in a fixed order: the frame first, whose client holds the splitter; then the list and the
// properties; then the answer factors, the size and the tab order; Set_Lang last, since it writes
// texts into every control and into the device table.
void TFPROFINET_Network_Access::FormCreate()
{
  setObjectName("FPROFINET_Network_Access");
  Frame = Build_Dialog_Frame(this);
  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  // Return anywhere confirms; a click on OK leaves the focus in an edit, so OK can still
  // check what was typed there.
  Btn_OK->setDefault(true);
  Btn_OK->setFocusPolicy(Qt::TabFocus);
  connect(Btn_OK, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_OKClick);
  // Cancel rejects at once; only OK goes through Btn_OKClick.
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  Splitter1 = Make<QSplitter>(Frame.Client, "Splitter1");
  Splitter1->setOrientation(Qt::Vertical);
  Splitter1->setChildrenCollapsible(false);
  auto* Client_Layout = new QVBoxLayout(Frame.Client);
  Client_Layout->setContentsMargins(0, 0, 0, 0);
  Client_Layout->addWidget(Splitter1);

  Create_Device_List();
  Create_Properties_Panel();
  Splitter1->addWidget(P_ListDevice);
  Splitter1->addWidget(ScrollBox1);
  // Index 1, the properties box, takes the window's height changes; the list keeps its height.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({List_Panel_Height, Client_Height - List_Panel_Height});

  // The answer list needs the properties panel built first; it gets one item per whole factor, so
  // an item's index is its factor minus Min_Answer_Factor.
  for (int Factor = Min_Answer_Factor; Factor <= Max_Answer_Factor; ++Factor)
    CB_Dev_CycTime_Answer->addItem(QString::number(Factor));
  resize(Client_Width, Client_Height);
  Set_Tab_Order();
  Set_Lang();
}

void TFPROFINET_Network_Access::Create_Device_List()
{
  // Made without a parent; the splitter adopts it in FormCreate.
  P_ListDevice = Make<QWidget>(nullptr, "P_ListDevice");
  auto* Column = new QVBoxLayout(P_ListDevice);
  Column->setContentsMargins(Panel_Margin, 0, Panel_Margin, 0);

  ACG_ListDevice = Make_Table_View(P_ListDevice, "ACG_ListDevice", TTable_Cells::Read_Only);
  // The model is a child of the view, so Qt deletes it with the view; it shows
  // List_PROFINET_Device with the style's warning icon.
  Device_Table = new TDevice_Table_Model(List_PROFINET_Device, style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                         ACG_ListDevice);
  ACG_ListDevice->setModel(Device_Table);
  ACG_ListDevice->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  ACG_ListDevice->horizontalHeader()->setStretchLastSection(false);
  // Starting widths for every model column; the header stays interactive, so the user can change
  // them.
  for (int K = 0; K < TDevice_Table_Model::Column_Count; ++K)
    ACG_ListDevice->setColumnWidth(K, Device_Column_Widths[K]);
  // The handler counts rows from 1 and takes 0 for the header: a click on the first device, view
  // row 0, passes 1.
  connect(ACG_ListDevice, &QTableView::clicked, this,
          [this](const QModelIndex& Index) { ACG_ListDeviceClickCell(Index.row() + 1); });
  // Arrow keys change the current row without a click, so they reach the same handler; when no row
  // is current the index is invalid and is passed over.
  connect(ACG_ListDevice->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& Current) {
            if (Current.isValid()) ACG_ListDeviceClickCell(Current.row() + 1);
          });
  connect(ACG_ListDevice->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this] { ACG_ListDeviceClickCell(0); });
  connect(ACG_ListDevice, &QTableView::doubleClicked, this,
          [this](const QModelIndex& Index) { ACG_ListDeviceDblClickCell(Index.row() + 1); });
  // A double click below the rows reaches no cell: the view reports it only to its viewport.
  ACG_ListDevice->viewport()->installEventFilter(this);
  Column->addWidget(ACG_ListDevice, 1);

  P_ListDev_Btn = Make<QWidget>(P_ListDevice, "P_ListDev_Btn");
  auto* Buttons = new QHBoxLayout(P_ListDev_Btn);
  Buttons->setContentsMargins(0, Panel_Margin, 0, Panel_Margin);
  Btn_Add_Catalog = Make_Button(P_ListDev_Btn, "Btn_Add_Catalog");
  Btn_Delete_Device = Make_Button(P_ListDev_Btn, "Btn_Delete_Device");
  Btn_Modules = Make_Button(P_ListDev_Btn, "Btn_Modules");
  // The stretch keeps the three buttons together at the row's left end.
  Buttons->addStretch();
  connect(Btn_Add_Catalog, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_Add_CatalogClick);
  connect(Btn_Delete_Device, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_Delete_DeviceClick);
  connect(Btn_Modules, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_ModulesClick);
  Column->addWidget(P_ListDev_Btn);
}

void TFPROFINET_Network_Access::Create_Properties_Panel()
{
  ScrollBox1 = Make<QScrollArea>(nullptr, "ScrollBox1");
  // The panel follows the box's width, with no horizontal scroll bar, so only height scrolls.
  ScrollBox1->setWidgetResizable(true);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  P_Device_Properties = Make<QWidget>(nullptr, "P_Device_Properties");
  P_Device_Properties->setMinimumHeight(Properties_Height);
  ScrollBox1->setWidget(P_Device_Properties);
  QWidget* Panel = P_Device_Properties;

  L_Dev_DevProp = Make_Label(Panel, "L_Dev_DevProp", Heading_Top, true);
  L_Dev_DevProp_NameStation = Make_Label(Panel, "L_Dev_DevProp_NameStation", Name_Top);
  E_Dev_DevProp_NameStation = Make<QLineEdit>(Panel, "E_Dev_DevProp_NameStation");
  // The width here is provisional: P_Device_PropertiesResize sets it from the panel's width.
  E_Dev_DevProp_NameStation->setGeometry(Field_Left, Name_Top, Field_Left, Field_Height);
  L_Dev_DevProp_IPAddress = Make_Label(Panel, "L_Dev_DevProp_IPAddress", Address_Top);
  E_Dev_DevProp_IPAddress = Make<QLineEdit>(Panel, "E_Dev_DevProp_IPAddress");
  E_Dev_DevProp_IPAddress->setGeometry(Field_Left, Address_Top, Field_Left, Field_Height);
  CB_Dev_DevProp_New_Session_SPI = Make<QCheckBox>(Panel, "CB_Dev_DevProp_New_Session_SPI");
  CB_Dev_DevProp_New_Session_SPI->move(Label_Left, Session_Top);
  L_Dev_CycTime = Make_Label(Panel, "L_Dev_CycTime", Timing_Top, true);
  L_Dev_CycTime_Update = Make_Label(Panel, "L_Dev_CycTime_Update", Update_Top);
  CB_Dev_CycTime_Update = Make<QComboBox>(Panel, "CB_Dev_CycTime_Update");
  CB_Dev_CycTime_Update->setGeometry(Field_Left, Update_Top, Field_Left, Field_Height);
  L_Dev_CycTime_Answer = Make_Label(Panel, "L_Dev_CycTime_Answer", Answer_Top);
  CB_Dev_CycTime_Answer = Make<QComboBox>(Panel, "CB_Dev_CycTime_Answer");
  // The answer list keeps its width of 80; P_Device_PropertiesResize does not touch it.
  CB_Dev_CycTime_Answer->setGeometry(Field_Left, Answer_Top, Answer_Width, Field_Height);
  L_Dev_CycTime_Answer_Real = Make<QLabel>(Panel, "L_Dev_CycTime_Answer_Real");
  L_Dev_CycTime_Answer_Real->setGeometry(Field_Left + Answer_Width + Answer_Real_Gap, Answer_Top, Answer_Width,
                                         Field_Height);

  // A placeholder caption; Set_Lang sets the real one and resizes the box.
  CB_Dev_DevProp_New_Session_SPI->setText(" ");
  // clicked comes only from the user, not from setChecked, so showing a device does not run the
  // handler.
  connect(CB_Dev_DevProp_New_Session_SPI, &QCheckBox::clicked, this,
          &TFPROFINET_Network_Access::CB_Dev_DevProp_New_Session_SPIClick);
  // Only the user's choices count: showing a device sets the lists without a check.
  connect(CB_Dev_CycTime_Update, &QComboBox::activated, this, [this] { CB_Dev_Change(CB_Dev_CycTime_Update); });
  connect(CB_Dev_CycTime_Answer, &QComboBox::activated, this, [this] { CB_Dev_Change(CB_Dev_CycTime_Answer); });

  // Leaving an edit checks it; the wheel scrolls the box wherever the pointer is inside it,
  // also over a list, so a turn of the wheel never changes a device's timing.
  ScrollBox1->viewport()->installEventFilter(this);
  P_Device_Properties->installEventFilter(this);
  // findChildren returns every descendant that exists now, so a control added to the panel later
  // gets no filter unless it installs one itself.
  for (QWidget* Control : P_Device_Properties->findChildren<QWidget*>()) Control->installEventFilter(this);
}

void TFPROFINET_Network_Access::Set_Tab_Order()
{
  // 11 controls give 10 links; OK and Cancel close the chain.
  QWidget* Order[] = {ACG_ListDevice,
                      Btn_Add_Catalog,
                      Btn_Delete_Device,
                      Btn_Modules,
                      E_Dev_DevProp_NameStation,
                      E_Dev_DevProp_IPAddress,
                      CB_Dev_DevProp_New_Session_SPI,
                      CB_Dev_CycTime_Update,
                      CB_Dev_CycTime_Answer,
                      Btn_OK,
                      Btn_Cancel};
  for (size_t K = 0; K + 1 < std::size(Order); ++K) setTabOrder(Order[K], Order[K + 1]);
}

void TFPROFINET_Network_Access::Set_Lang()
{
  Set_Frame_Lang(this, Frame, Frame_Texts);
  ACG_ListDevice->setAccessibleName(Lang_QText(Txt_List_Name));
  Device_Table->Texts_Changed();
  // Each button takes its caption from its index and its tooltip from the next index.
  const std::pair<QPushButton*, int> Buttons[] = {
      {Btn_Add_Catalog, Txt_Add_Catalog}, {Btn_Delete_Device, Txt_Delete_Device}, {Btn_Modules, Txt_Modules}};
  for (const auto& [Button, Text] : Buttons) {
    Button->setText(Lang_QText(Text));
    Button->setToolTip(Lang_QText(Text + 1));
  }
  L_Dev_DevProp->setText(Lang_QText(Txt_Dev_DevProp));
  L_Dev_CycTime->setText(Lang_QText(Txt_CycTime));
  // Each label takes the text at the index and its control the tooltip at the index plus one:
  // Txt_Answer labels at 1122 and hints at 1123.
  const std::tuple<QLabel*, QWidget*, int> Rows[] = {
      {L_Dev_DevProp_NameStation, E_Dev_DevProp_NameStation, Txt_Name_Station},
      {L_Dev_DevProp_IPAddress, E_Dev_DevProp_IPAddress, Txt_IP_Address},
      {L_Dev_CycTime_Update, CB_Dev_CycTime_Update, Txt_Update},
      {L_Dev_CycTime_Answer, CB_Dev_CycTime_Answer, Txt_Answer}};
  for (const auto& [Label, Control, Text] : Rows) {
    Label->setText(Lang_QText(Text));
    Control->setToolTip(Lang_QText(Text + 1));
    Name_After_Label(Label, Control);
  }
  // The check box has no separate label; its caption is also its accessible name.
  CB_Dev_DevProp_New_Session_SPI->setText(Lang_QText(Txt_New_Session));
  CB_Dev_DevProp_New_Session_SPI->setToolTip(Lang_QText(Txt_New_Session + 1));
  CB_Dev_DevProp_New_Session_SPI->setAccessibleName(Lang_QText(Txt_New_Session));
  // Labels are sized to their new text; the fields stay at x 175.
  for (QLabel* Label : {L_Dev_DevProp, L_Dev_DevProp_NameStation, L_Dev_DevProp_IPAddress, L_Dev_CycTime,
                        L_Dev_CycTime_Update, L_Dev_CycTime_Answer})
    Label->adjustSize();
  CB_Dev_DevProp_New_Session_SPI->adjustSize();
}

void TFPROFINET_Network_Access::P_Device_PropertiesResize()
{
  // All three fields share x 175, so one width serves: the panel width minus 175 minus 16, for
  // instance 609 when the panel is 800 wide. The answer list keeps its width of 80.
  const int Width = P_Device_Properties->width() - Field_Left - Field_Right_Margin;
  for (QWidget* Field :
       std::initializer_list<QWidget*>{E_Dev_DevProp_NameStation, E_Dev_DevProp_IPAddress, CB_Dev_CycTime_Update})
    Field->resize(Width, Field->height());
}

// The network editor's controls: the device list with its buttons on top and the selected
// device's properties below, in a splitter; their places, tab order and texts.
#include "network/gui/NetworkAccessControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <algorithm>

#include "network/DeviceTiming.h"
#include "network/gui/DeviceTableModel.h"
#include "text/ProjectTexts.h"
#include "ui/AccessKeys.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"

namespace {

// The window's starting size, set once every control exists: the splitter gives 247 of the 583
// height to the device list and the remaining 336 to the properties box.
constexpr int Client_Width = 1150;
constexpr int Client_Height = 583;
constexpr int List_Panel_Height = 247;
// The properties panel never gets shorter than this; when the splitter leaves the box less height,
// the box scrolls vertically instead of squeezing the rows.
constexpr int Properties_Height = 193;
constexpr int Button_Width = 150;
// The problem list keeps this fixed height, so only the device grid takes up changes in the list
// panel's height.
constexpr int Problem_List_Height = 72;

// Positions inside the properties panel.
constexpr int Label_Left = 16;
// Where fields start before any label is measured; Place_Fields_After_Labels may move them further
// right but never left of this.
constexpr int Field_Left = 175;
// The name and address edits and the update list end this far before the panel's right edge.
constexpr int Field_Right_Margin = 191 - Field_Left;
constexpr int Field_Height = 21;
constexpr int Heading_Top = 8;
constexpr int Name_Top = 32;
constexpr int Address_Top = 60;
constexpr int Session_Top = 88;
constexpr int Timing_Top = 116;
constexpr int Update_Top = 140;
constexpr int Answer_Top = 168;
// The answer list keeps this width; its computed-time label starts 10 further on, at 175 + 80 + 10
// = 265 until labels are measured.
constexpr int Answer_Width = 80;
constexpr int Answer_Real_Gap = 10;
// The drift label's fixed width on the heading row, starting at the field column.
constexpr int Drift_Width = 900;
constexpr int Label_Gap = 8;

// Text table indexes of the window.
constexpr TFrame_Texts Frame_Texts{
    .Caption = 1100, .Desc = 1101, .OK = 1124, .Cancel = 1126, .Hint_OK = 1125, .Hint_Cancel = 1127};
constexpr int Txt_List_Name = 1101;
// The hint sits at the next index: Add_Catalog reads 1108 as caption and 1109 as hint,
// Delete_Device 1110 and 1111, Modules 1112 and 1113.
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
constexpr int Txt_Network_Problems = 1160;

// Plain labels sit Label_Drop below their row's top so they line up with the field's text; bold
// headings keep the row's top. Every label starts at Label_Left, and Place_Fields_After_Labels
// measures right edges from there.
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
  // Return on the focused button presses it, not OK.
  Button->setAutoDefault(true);
  // Parent must already have its layout; buttons appear left to right in the order they are made.
  Parent->layout()->addWidget(Button);
  return Button;
}

void Build_Device_List(TNetwork_Access_Controls& C)
{
  // Made without a parent: the splitter becomes its parent when Build_Network_Access_Controls adds
  // it.
  C.P_ListDevice = Make<QWidget>(nullptr, "P_ListDevice");
  auto* Column = new QVBoxLayout(C.P_ListDevice);
  Column->setContentsMargins(Panel_Margin, 0, Panel_Margin, 0);
  C.ACG_ListDevice = Make_Table_View(C.P_ListDevice, "ACG_ListDevice", TTable_Cells::Read_Only);
  C.ACG_ListDevice->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  C.ACG_ListDevice->horizontalHeader()->setStretchLastSection(false);
  // Tab leaves the list for the buttons and the properties; the arrows move between devices.
  C.ACG_ListDevice->setTabKeyNavigation(false);
  // Stretch 1 gives the grid all spare height in the panel; the problem label, the problem list
  // and the button row keep their own heights.
  Column->addWidget(C.ACG_ListDevice, 1);
  C.L_Network_Problems = Make<QLabel>(C.P_ListDevice, "L_Network_Problems");
  Column->addWidget(C.L_Network_Problems);
  C.LB_Network_Problems = Make<QListView>(C.P_ListDevice, "LB_Network_Problems");
  // The problem list only shows lines; no trigger opens an editor on them.
  C.LB_Network_Problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
  C.LB_Network_Problems->setFixedHeight(Problem_List_Height);
  Column->addWidget(C.LB_Network_Problems);

  // The button row is the panel's last item, under the grid and the problem list.
  C.P_ListDev_Btn = Make<QWidget>(C.P_ListDevice, "P_ListDev_Btn");
  auto* Buttons = new QHBoxLayout(C.P_ListDev_Btn);
  Buttons->setContentsMargins(0, Panel_Margin, 0, Panel_Margin);
  C.Btn_Add_Catalog = Make_Button(C.P_ListDev_Btn, "Btn_Add_Catalog");
  C.Btn_Delete_Device = Make_Button(C.P_ListDev_Btn, "Btn_Delete_Device");
  C.Btn_Duplicate_Device = Make_Button(C.P_ListDev_Btn, "Btn_Duplicate_Device");
  C.Btn_Modules = Make_Button(C.P_ListDev_Btn, "Btn_Modules");
  C.Btn_Refresh_Description = Make_Button(C.P_ListDev_Btn, "Btn_Refresh_Description");
  // The stretch pushes Undo and Redo to the row's right end, apart from the device buttons.
  Buttons->addStretch();
  C.Btn_Undo = Make_Button(C.P_ListDev_Btn, "Btn_Undo");
  C.Btn_Redo = Make_Button(C.P_ListDev_Btn, "Btn_Redo");
  // Undo and Redo drop the 150 minimum that Make_Button gave them and size to their own captions.
  for (QPushButton* Button : {C.Btn_Undo, C.Btn_Redo}) Button->setMinimumWidth(0);
  Column->addWidget(C.P_ListDev_Btn);
}

void Build_Properties_Panel(TNetwork_Access_Controls& C)
{
  // Also made without a parent; the splitter adopts it.
  C.ScrollBox1 = Make<QScrollArea>(nullptr, "ScrollBox1");
  // With a resizable widget the panel takes the box's width, so Fit_Property_Fields can size
  // fields from the panel's width; with the horizontal bar off, only height scrolls.
  C.ScrollBox1->setWidgetResizable(true);
  C.ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  C.ScrollBox1->setFrameShape(QFrame::NoFrame);
  // The box only holds the properties: Tab goes straight to its first field.
  C.ScrollBox1->setFocusPolicy(Qt::NoFocus);
  C.P_Device_Properties = Make<QWidget>(nullptr, "P_Device_Properties");
  C.P_Device_Properties->setMinimumHeight(Properties_Height);
  C.ScrollBox1->setWidget(C.P_Device_Properties);
  QWidget* Panel = C.P_Device_Properties;

  C.L_Dev_DevProp = Make_Label(Panel, "L_Dev_DevProp", Heading_Top, true);
  C.L_Dev_Drift = Make<QLabel>(Panel, "L_Dev_Drift");
  // The drift mark shares the heading's row and starts at the field column.
  C.L_Dev_Drift->setGeometry(Field_Left, Heading_Top, Drift_Width, Field_Height);
  C.L_Dev_DevProp_NameStation = Make_Label(Panel, "L_Dev_DevProp_NameStation", Name_Top);
  C.E_Dev_DevProp_NameStation = Make<QLineEdit>(Panel, "E_Dev_DevProp_NameStation");
  // The width given here is provisional: Fit_Property_Fields, run from Place_Fields_After_Labels,
  // sets it from the panel's width.
  C.E_Dev_DevProp_NameStation->setGeometry(Field_Left, Name_Top, Field_Left, Field_Height);
  C.L_Dev_DevProp_IPAddress = Make_Label(Panel, "L_Dev_DevProp_IPAddress", Address_Top);
  C.E_Dev_DevProp_IPAddress = Make<QLineEdit>(Panel, "E_Dev_DevProp_IPAddress");
  C.E_Dev_DevProp_IPAddress->setGeometry(Field_Left, Address_Top, Field_Left, Field_Height);
  C.CB_Dev_DevProp_New_Session_SPI = Make<QCheckBox>(Panel, "CB_Dev_DevProp_New_Session_SPI");
  C.CB_Dev_DevProp_New_Session_SPI->move(Label_Left, Session_Top);
  // A placeholder caption until Set_Network_Access_Texts gives the real one and resizes the box.
  C.CB_Dev_DevProp_New_Session_SPI->setText(" ");
  C.L_Dev_CycTime = Make_Label(Panel, "L_Dev_CycTime", Timing_Top, true);
  C.L_Dev_CycTime_Update = Make_Label(Panel, "L_Dev_CycTime_Update", Update_Top);
  C.CB_Dev_CycTime_Update = Make<QComboBox>(Panel, "CB_Dev_CycTime_Update");
  C.CB_Dev_CycTime_Update->setGeometry(Field_Left, Update_Top, Field_Left, Field_Height);
  C.L_Dev_CycTime_Answer = Make_Label(Panel, "L_Dev_CycTime_Answer", Answer_Top);
  C.CB_Dev_CycTime_Answer = Make<QComboBox>(Panel, "CB_Dev_CycTime_Answer");
  C.CB_Dev_CycTime_Answer->setGeometry(Field_Left, Answer_Top, Answer_Width, Field_Height);
  // One item per whole factor from Min_Answer_Factor to Max_Answer_Factor inclusive, so an item's
  // index is its factor minus Min_Answer_Factor.
  for (int Factor = Min_Answer_Factor; Factor <= Max_Answer_Factor; ++Factor)
    C.CB_Dev_CycTime_Answer->addItem(QString::number(Factor));
  C.L_Dev_CycTime_Answer_Real = Make<QLabel>(Panel, "L_Dev_CycTime_Answer_Real");
  C.L_Dev_CycTime_Answer_Real->setGeometry(Field_Left + Answer_Width + Answer_Real_Gap, Answer_Top, Answer_Width,
                                           Field_Height);
}

// A language whose labels are longer than the English ones moves the fields right, so no
// field covers its label; the fields keep ending where they did.
void Place_Fields_After_Labels(const TNetwork_Access_Controls& C)
{
  // Left starts at 175 and only grows: each label's right edge plus the gap of 8 can push it
  // further, so a label at 16 that is 170 wide gives 16 + 170 + 8 = 194. Labels must already be
  // sized to their text, which Set_Network_Access_Texts does just before calling this.
  int Left = Field_Left;
  for (QLabel* Label :
       {C.L_Dev_DevProp_NameStation, C.L_Dev_DevProp_IPAddress, C.L_Dev_CycTime_Update, C.L_Dev_CycTime_Answer})
    Left = std::max(Left, Label->x() + Label->width() + Label_Gap);
  // Only x changes; each field keeps its row.
  for (QWidget* Field : std::initializer_list<QWidget*>{C.E_Dev_DevProp_NameStation, C.E_Dev_DevProp_IPAddress,
                                                        C.CB_Dev_CycTime_Update, C.CB_Dev_CycTime_Answer})
    Field->move(Left, Field->y());
  // The computed-time label follows the answer list: 194 + 80 + 10 = 284 in the example above.
  C.L_Dev_CycTime_Answer_Real->move(Left + Answer_Width + Answer_Real_Gap, C.L_Dev_CycTime_Answer_Real->y());
  // Called after the moves because it sizes each field from its new x, which keeps each field's
  // right edge where it was.
  Fit_Property_Fields(C);
}

void Set_Tab_Order(QDialog* Window, const TNetwork_Access_Controls& C)
{
  // The problem list comes between the grid and the device buttons; OK and Cancel close the chain.
  QWidget* Order[] = {C.ACG_ListDevice,
                      C.LB_Network_Problems,
                      C.Btn_Add_Catalog,
                      C.Btn_Delete_Device,
                      C.Btn_Duplicate_Device,
                      C.Btn_Modules,
                      C.Btn_Refresh_Description,
                      C.Btn_Undo,
                      C.Btn_Redo,
                      C.E_Dev_DevProp_NameStation,
                      C.E_Dev_DevProp_IPAddress,
                      C.CB_Dev_DevProp_New_Session_SPI,
                      C.CB_Dev_CycTime_Update,
                      C.CB_Dev_CycTime_Answer,
                      C.Btn_OK,
                      C.Btn_Cancel};
  // Each step links one control to the next: 16 controls give 15 calls, and the test K + 1 < size
  // keeps K + 1 in range.
  for (size_t K = 0; K + 1 < std::size(Order); ++K) Window->setTabOrder(Order[K], Order[K + 1]);
}

} // namespace

void Build_Network_Access_Controls(QDialog* Window, TNetwork_Access_Controls& C)
{
  // The frame supplies OK, Cancel and the client area that holds everything else.
  C.Frame = Build_Dialog_Frame(Window);
  C.Btn_OK = C.Frame.Btn_OK;
  C.Btn_Cancel = C.Frame.Btn_Cancel;
  // Return anywhere confirms; a click on OK leaves the focus in an edit, so OK can still
  // check what was typed there.
  Make_OK_Default(C.Frame);
  C.Btn_OK->setFocusPolicy(Qt::TabFocus);

  C.Splitter1 = Make<QSplitter>(C.Frame.Client, "Splitter1");
  C.Splitter1->setOrientation(Qt::Vertical);
  C.Splitter1->setChildrenCollapsible(false);
  auto* Client_Layout = new QVBoxLayout(C.Frame.Client);
  Client_Layout->setContentsMargins(0, 0, 0, 0);
  Client_Layout->addWidget(C.Splitter1);

  // Both panels must exist before they join the splitter; the list becomes its first widget and
  // the properties box its second.
  Build_Device_List(C);
  Build_Properties_Panel(C);
  C.Splitter1->addWidget(C.P_ListDevice);
  C.Splitter1->addWidget(C.ScrollBox1);
  // Only the box, index 1, gets a stretch factor, so when the window's height changes the box
  // gains or loses it and the list keeps its height.
  C.Splitter1->setStretchFactor(1, 1);
  C.Splitter1->setSizes({List_Panel_Height, Client_Height - List_Panel_Height});
  // The size is set after the controls are built, so their layouts share the full 1150 by 583.
  Window->resize(Client_Width, Client_Height);
  // The tab order comes last because it links every control, OK and Cancel included.
  Set_Tab_Order(Window, C);
}

void Set_Network_Access_Texts(QDialog* Window, const TNetwork_Access_Controls& C)
{
  Set_Frame_Lang(Window, C.Frame, Frame_Texts);
  C.ACG_ListDevice->setAccessibleName(Lang_QText(Txt_List_Name));
  C.L_Network_Problems->setText(Lang_QText(Txt_Network_Problems));
  Name_After_Label(C.L_Network_Problems, C.LB_Network_Problems);
  // Each button takes its caption from its index and its tooltip from the next index.
  const std::pair<QPushButton*, int> Buttons[] = {{C.Btn_Add_Catalog, Txt_Add_Catalog},
                                                  {C.Btn_Delete_Device, Txt_Delete_Device},
                                                  {C.Btn_Duplicate_Device, Text_Duplicate_Button},
                                                  {C.Btn_Modules, Txt_Modules},
                                                  {C.Btn_Refresh_Description, Text_Refresh_Button}};
  for (const auto& [Button, Text] : Buttons) {
    Button->setText(Lang_QText(Text));
    Button->setToolTip(Lang_QText(Text + 1));
  }
  C.L_Dev_DevProp->setText(Lang_QText(Txt_Dev_DevProp));
  C.L_Dev_CycTime->setText(Lang_QText(Txt_CycTime));
  // Each label gets the text at the index and its control the tooltip at the index plus one;
  // Txt_Update, for instance, labels at 1120 and hints at 1121.
  const std::tuple<QLabel*, QWidget*, int> Rows[] = {
      {C.L_Dev_DevProp_NameStation, C.E_Dev_DevProp_NameStation, Txt_Name_Station},
      {C.L_Dev_DevProp_IPAddress, C.E_Dev_DevProp_IPAddress, Txt_IP_Address},
      {C.L_Dev_CycTime_Update, C.CB_Dev_CycTime_Update, Txt_Update},
      {C.L_Dev_CycTime_Answer, C.CB_Dev_CycTime_Answer, Txt_Answer}};
  for (const auto& [Label, Control, Text] : Rows) {
    Label->setText(Lang_QText(Text));
    Control->setToolTip(Lang_QText(Text + 1));
    Name_After_Label(Label, Control);
  }
  // The check box has no separate label, so its own caption also serves as its accessible name.
  C.CB_Dev_DevProp_New_Session_SPI->setText(Lang_QText(Txt_New_Session));
  C.CB_Dev_DevProp_New_Session_SPI->setToolTip(Lang_QText(Txt_New_Session + 1));
  C.CB_Dev_DevProp_New_Session_SPI->setAccessibleName(Lang_QText(Txt_New_Session));
  // Labels and the check box are resized to their new text, so Place_Fields_After_Labels measures
  // the widths in the current language.
  for (QLabel* Label : {C.L_Dev_DevProp, C.L_Dev_DevProp_NameStation, C.L_Dev_DevProp_IPAddress, C.L_Dev_CycTime,
                        C.L_Dev_CycTime_Update, C.L_Dev_CycTime_Answer})
    Label->adjustSize();
  C.CB_Dev_DevProp_New_Session_SPI->adjustSize();
  Place_Fields_After_Labels(C);
  C.Btn_Undo->setText(Lang_QText(Text_Undo));
  C.Btn_Redo->setText(Lang_QText(Text_Redo));
  Set_Access_Keys({C.Btn_Add_Catalog, C.Btn_Delete_Device, C.Btn_Modules, C.CB_Dev_DevProp_New_Session_SPI, C.Btn_OK,
                   C.Btn_Cancel, C.Btn_Duplicate_Device, C.Btn_Undo, C.Btn_Redo, C.Btn_Refresh_Description});
}

void Fit_Device_Columns(const TNetwork_Access_Controls& C)
{
  const QHeaderView* Header = C.ACG_ListDevice->horizontalHeader();
  // Each column is as wide as the wider of its layout width and its header's size hint: a layout
  // width of 120 with a header needing 140 gives 140. Device_Column_Widths must hold an entry for
  // every header section.
  for (int K = 0; K < Header->count(); ++K)
    C.ACG_ListDevice->setColumnWidth(K, std::max(Device_Column_Widths[K], Header->sectionSizeHint(K)));
}

void Fit_Property_Fields(const TNetwork_Access_Controls& C)
{
  // The answer list is left out and keeps its width of 80. Each field's width is the panel width
  // minus its x minus 16, so in a panel 800 wide a field at 175 gets 609 and one at 194 gets 590;
  // all three end 16 before the right edge.
  for (QWidget* Field :
       std::initializer_list<QWidget*>{C.E_Dev_DevProp_NameStation, C.E_Dev_DevProp_IPAddress, C.CB_Dev_CycTime_Update})
    Field->resize(C.P_Device_Properties->width() - Field->x() - Field_Right_Margin, Field->height());
}

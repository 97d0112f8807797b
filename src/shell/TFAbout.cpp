/*
 * Builds the About dialog with fixed pixel positions and no layouts, so each label sizes itself
 * with adjustSize after its text is set. FormCreate places the logo, the name and code rows, the
 * home-page link and the OK button once. FormShow fills the values from the shared SW_Desc,
 * SW_Code and Program_Version each time the program shows the dialog. The logo and the link both
 * open the home page in the desktop browser.
 */
#include "shell/TFAbout.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>

#include "base/ShellState.h"
#include "shell/MakerAddresses.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"

namespace {

constexpr int Client_Width = 425;
constexpr int Client_Height = 148;
constexpr int Logo_Size = 96;
constexpr int Margin = 12;
constexpr int Text_Left = 124;
constexpr int Value_Left = 252;
constexpr int Code_Row_Top = 58;
constexpr int Code_Row_Step = 18;
constexpr int Link_Top = 120;
constexpr int Button_Width = 80;
constexpr int Button_Height = 28;

constexpr const char* Caption = "Information";
constexpr const char* Logo_Resource = ":/About_Logo.png";
// The code of the converter's manual.
constexpr const char* Document_Code = "MNKX301";

// With no layout the label keeps its creation size, so it is sized to its starting text here.
QLabel* Make_Label(QWidget* Parent, const char* Name, int Left, int Top, const char* Text = "")
{
  auto* Label = new QLabel(Text, Parent);
  Label->setObjectName(Name);
  Label->move(Left, Top);
  Label->adjustSize();
  return Label;
}

} // namespace

TFAbout::TFAbout()
{
  FormCreate();
}

void TFAbout::FormCreate()
{
  setObjectName("FAbout");
  Apply_Window_Look(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Caption);

  Image2 = Make<QToolButton>(this, "Image2");
  Image2->setGeometry(Margin, Margin, Logo_Size, Logo_Size);
  Image2->setIcon(QIcon(Logo_Resource));
  Image2->setIconSize(QSize(Logo_Size, Logo_Size));
  Image2->setAutoRaise(true);
  Image2->setCursor(Qt::PointingHandCursor);
  Image2->setToolTip(Maker_Site_Caption);
  Image2->setAccessibleName(Maker_Site_Caption);
  connect(Image2, &QToolButton::clicked, this, &TFAbout::Image2Click);

  Label1 = Make_Label(this, "Label1", Text_Left, Margin, "Software Vorlix ");
  QFont Bold = Label1->font();
  Bold.setBold(true);
  // Sized again because the bold font is wider than the font measured at creation.
  Label1->setFont(Bold);
  Label1->adjustSize();
  Label2 = Make_Label(this, "Label2", Text_Left, Margin + 20);
  Label6 = Make_Label(this, "Label6", Text_Left, Code_Row_Top, "Software Code : ");
  Label9 = Make_Label(this, "Label9", Value_Left, Code_Row_Top);
  Label3 = Make_Label(this, "Label3", Text_Left, Code_Row_Top + Code_Row_Step, "Version :");
  Label10 = Make_Label(this, "Label10", Value_Left, Code_Row_Top + Code_Row_Step);
  Label8 = Make_Label(this, "Label8", Text_Left, Code_Row_Top + 2 * Code_Row_Step, "Document Code :");
  Label12 = Make_Label(this, "Label12", Value_Left, Code_Row_Top + 2 * Code_Row_Step);

  Label4 = Make_Label(this, "Label4", Margin, Link_Top);
  Label4->setTextFormat(Qt::RichText);
  Label4->setText(QString("<a href=\"%1\">%2</a>").arg(Maker_Home_Page, Maker_Site_Caption));
  Label4->setTextInteractionFlags(Qt::TextBrowserInteraction);
  Label4->setCursor(Qt::PointingHandCursor);
  Label4->setAccessibleName(Maker_Site_Caption);
  Label4->adjustSize();
  connect(Label4, &QLabel::linkActivated, this, &TFAbout::Label4Click);

  LbButton1 = new QPushButton("OK", this);
  LbButton1->setObjectName("LbButton1");
  // Bottom-right corner: left 425 - 12 - 80 = 333, top 148 - 12 - 28 = 108.
  LbButton1->setGeometry(Client_Width - Margin - Button_Width, Client_Height - Margin - Button_Height, Button_Width,
                         Button_Height);
  // As the default button, it takes Return and closes the box with accept.
  LbButton1->setDefault(true);
  connect(LbButton1, &QPushButton::clicked, this, &QDialog::accept);

  // The value labels take no focus, so Tab runs from the logo to the link to OK.
  setTabOrder(Image2, Label4);
  setTabOrder(Label4, LbButton1);
  setFixedSize(Client_Width, Client_Height);
}

void TFAbout::FormShow()
{
  Label2->setText(Q(SW_Desc));
  Label9->setText(Q(SW_Code));
  Label10->setText(Q(Program_Version));
  Label12->setText(Document_Code);
  // Resized because the values may be longer or shorter than at the last showing.
  for (QLabel* Value : {Label2, Label9, Label10, Label12}) Value->adjustSize();
  setFixedSize(Client_Width, Client_Height);
  LbButton1->setFocus();
}

void TFAbout::showEvent(QShowEvent* Event)
{
  // Only shows caused by the program refresh the values; a spontaneous show from the window
  // system, such as restoring a minimized window, leaves them as they are.
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

void TFAbout::Image2Click()
{
  QDesktopServices::openUrl(QUrl(Maker_Home_Page));
}

// Reached from the link's linkActivated signal; the href passed in is not used, and the home page
// constant is opened instead.
void TFAbout::Label4Click()
{
  QDesktopServices::openUrl(QUrl(Maker_Home_Page));
}

/*
 * Checks that the information window shows its fixed texts, the maker link, the logo and a default
 * OK button, and that the shipped pictures have the expected sizes. For the pictures, each
 * language file must have a 48 by 48 flag with the same base name, there must be a default flag of
 * that size, and the resources must hold a 96 by 96 logo.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "shell/MakerAddresses.h"
#include "shell/TFAbout.h"
#include "text/LangTexts.h"

namespace {

std::string Text(const QString& Q)
{
  return Q.toStdString();
}

} // namespace

TEST(AboutBox, FixedTextsAndTheProgramsCodes)
{
  // Every text in the language table is set to one placeholder, so labels that still show their
  // expected words prove those texts are fixed and not taken from the table.
  Lang_Texts.assign(Built_In_Text_Count, "translated");
  TFAbout Window;
  Window.FormShow();
  EXPECT_EQ(Window.size(), QSize(425, 148));
  EXPECT_EQ(Text(Window.windowTitle()), "Information");
  const std::pair<const QLabel*, const char*> Shown[] = {
      {Window.Label1, "Software Vorlix "}, {Window.Label2, "PROFINET Master / Serial - Converter"},
      {Window.Label6, "Software Code : "}, {Window.Label9, "SWKX301"},
      {Window.Label3, "Version :"},        {Window.Label10, "1.000"},
      {Window.Label8, "Document Code :"},  {Window.Label12, "MNKX301"},
  };
  // The object name is streamed with each failure so the wrong label can be told apart from the
  // others.
  for (const auto& [Label, Expected] : Shown) EXPECT_EQ(Text(Label->text()), Expected) << Text(Label->objectName());
  EXPECT_EQ(Text(Window.Label4->text()), std::string("<a href=\"") + Maker_Home_Page + "\">www.kelvane.com</a>");
  EXPECT_FALSE(Window.Image2->icon().isNull()) << "the logo is missing from the resources";
  EXPECT_EQ(Text(Window.Image2->accessibleName()), "www.kelvane.com");
  EXPECT_TRUE(Window.LbButton1->isDefault());
  Window.LbButton1->click();
  EXPECT_EQ(Window.result(), QDialog::Accepted);
}

TEST(ShippedPictures, EveryShippedLanguageHasAFlagAndThereIsADefaultFlag)
{
  const QDir Language_Dir(QString(VORLIX_RESOURCES_DIR) + "/LANGUAGE");
  QStringList Flags{"DefaultFlag.bmp"};
  // chopped(4) drops the ".lng" extension, so a file "X.lng" expects a flag "X.bmp" in the same
  // folder.
  for (const QString& Language : Language_Dir.entryList({"*.lng"}, QDir::Files)) Flags << Language.chopped(4) + ".bmp";
  // At least three pictures means the default flag plus at least two language files.
  ASSERT_GE(Flags.size(), 3);
  for (const QString& Flag : Flags) {
    // A missing or unreadable file gives a null image of size 0 by 0, so it also fails the size
    // check.
    const QImage Picture(Language_Dir.filePath(Flag));
    EXPECT_EQ(Picture.size(), QSize(48, 48)) << Text(Flag);
  }
  EXPECT_EQ(QImage(":/About_Logo.png").size(), QSize(96, 96));
}

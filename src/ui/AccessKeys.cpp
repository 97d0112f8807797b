/*
 * Marks one access key per button text, sharing the letters already used through Taken.
 */
#include "ui/AccessKeys.h"

#include <QAbstractButton>

QString With_Access_Key(const QString& Text, QString& Taken)
{
  QString Keyed;
  bool Keyed_Once = false;
  for (const QChar Letter : Text) {
    if (Letter == '&') {
      Keyed += "&&";
      continue;
    }
    const QChar Key = Letter.toLower();
    // The order of the buttons decides which one gets a contested letter; a text whose letters are
    // all taken gets no key.
    if (!Keyed_Once && Letter.isLetter() && !Taken.contains(Key)) {
      Taken += Key;
      Keyed += '&';
      Keyed_Once = true;
    }
    Keyed += Letter;
  }
  return Keyed;
}

void Set_Access_Keys(const std::vector<QAbstractButton*>& Buttons)
{
  QString Taken;
  for (QAbstractButton* Button : Buttons) Button->setText(With_Access_Key(Button->text(), Taken));
}

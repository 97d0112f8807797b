// One collapsible panel of the parameter window's scrolling column: a header that folds the
// panel away, above a body whose controls stand at fixed positions.
#pragma once

#include <QWidget>

class QToolButton;

class TCategoryPanel : public QWidget {
  Q_OBJECT
public:
  explicit TCategoryPanel(QWidget* Parent);

  void Set_Caption(const QString& Caption);
  QString Caption() const;
  int Header_Height() const;
  // Parent of the panel's controls; their positions count from below the header.
  QWidget* Body() const { return FBody; }

  // Height of the expanded panel, header included.
  void Set_Expanded_Height(int Height);
  int Expanded_Height() const { return FExpanded_Height; }
  void Set_Collapsed(bool Collapsed);
  bool Collapsed() const { return FCollapsed; }

private:
  void Apply_Height();

  QToolButton* Header;
  QWidget* FBody;
  int FExpanded_Height;
  bool FCollapsed = false;
};

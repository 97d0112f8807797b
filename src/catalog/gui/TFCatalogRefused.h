// The list of GSDML files the catalog refused, each with the reader's reason, so the
// engineer can tell why a device is missing from the catalog.
#pragma once

#include <QDialog>
#include <vector>

#include "catalog/Catalog.h"

class QTableView;

class TFCatalogRefused : public QDialog {
  Q_OBJECT
public:
  TFCatalogRefused(const std::vector<TCat_Refused>& Refused, QWidget* Parent);

  QTableView* ASG_Refused;
};

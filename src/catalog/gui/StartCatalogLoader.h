// Starts the catalog loader for the main window: it fills PN_Catalog from Dir_Catalog and
// shows, then hides, the window's loading indicator and its label on the main thread. While
// it reads, the label shows how many of the catalog's files are read under its caption.
#pragma once

#include <memory>

#include "catalog/CatalogLoader.h"

class QLabel;
class QWidget;

// The loader stops when the returned object is destroyed; the owner must destroy it before
// Window, Indicator and Label.
std::unique_ptr<TPROFINETCatLoad> Start_Catalog_Loader(QWidget* Window, QWidget* Indicator, QLabel* Label);

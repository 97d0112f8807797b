// Program start: the workspace (beside the program, or the user's data folder for an
// installed copy), then the windows in their fixed order.
#pragma once

class QApplication;

int Run_Configurator(QApplication& App);

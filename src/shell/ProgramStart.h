// Program start: the workspace beside the program, then the windows in their fixed order.
#pragma once

class QApplication;

int Run_Configurator(QApplication& App);

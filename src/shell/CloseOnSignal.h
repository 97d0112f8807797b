// SIGTERM and SIGINT close the main window as the user would, so a desktop logout or a
// Ctrl+C in a terminal still saves the settings.
#pragma once

class QWidget;

void Close_On_Signal(QWidget* Main_Window);

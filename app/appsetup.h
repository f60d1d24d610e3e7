#pragma once

class QApplication;

// The application object as the program sets it up: its title "Velta Tavrix configurator",
// which the message boxes carry, and its organisation. No display name is set, so a window
// manager shows every caption exactly as the window sets it, with nothing appended.
void setUpApplication(QApplication& app);

#pragma once

class QApplication;
class QIcon;

// The application object as the program sets it up: its title "Velta Tavrix configurator",
// which the message boxes carry and which is the class of its windows (the menu entry's
// StartupWMClass), its organisation, its desktop id and the program's icon on every window.
// No display name is set, so a window manager shows every caption exactly as the window sets
// it, with nothing appended.
void setUpApplication(QApplication& app);

// The program's icon at the sizes of the desktop's icon theme, the same drawing as the
// installed one.
QIcon programWindowIcon();

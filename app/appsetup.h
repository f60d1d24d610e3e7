#pragma once

#include <QImage>
#include <vector>

class QApplication;
class QIcon;

// The application's names as the program sets them: its title "Velta Tavrix configurator",
// which the message boxes carry and which is the class of its windows (the menu entry's
// StartupWMClass), its organisation and its desktop id. Set through the static setters, so that
// they hold before the application object is made (the settings read at start need them).
void setUpApplicationNames();

// The application object as the program sets it up: its names (setUpApplicationNames) and the
// program's icon on every window, from the pictures given (programIconImages), else drawn here.
// No display name is set, so a window manager shows every caption exactly as the window sets
// it, with nothing appended.
void setUpApplication(QApplication& app);
void setUpApplication(QApplication& app, const std::vector<QImage>& iconImages);

// The program's icon at the sizes of the desktop's icon theme, the same drawing as the
// installed one: the pictures (drawn without the application, on any thread) and the icon.
std::vector<QImage> programIconImages();
QIcon programWindowIcon();

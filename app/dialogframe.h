#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// What the program's fixed dialogs share: the window style with only a close button, and the
// labels and buttons with their designer names. (Each is centred on the screen at every
// showing by app/screencentre.h.)
namespace dialogframe {

inline constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint;

QLabel* label(QWidget* parent, const char* objectName, const QString& text, const QRect& at);
QPushButton* button(QWidget* parent, const char* objectName, const QString& text, const QRect& at);
// Enter and Return press the focused push button of a dialog whose buttons are no defaults (so
// that Enter in an edit closes nothing); elsewhere they do what they did.
void enterPressesFocusedButton(QDialog* dialog);

}  // namespace dialogframe

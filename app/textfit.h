#pragma once

class QWidget;
class QString;
template <typename T>
class QList;
using QStringList = QList<QString>;

// The program's windows place their controls by hand at the sizes of their English texts. In
// another language a text may be longer: each label, button, check box, radio button and group
// box whose text does not fit grows until it does (to the right; a control in the right half of
// its parent to the left), the controls beside it on its row move on, and the containers and the
// window grow around what they hold. Controls that fit stay exactly where they are, so a window
// whose texts all fit (English) is not changed at all.
namespace textfit {

// Fits the texts of the window's controls as they are now.
void fitTexts(QWidget* window);

// The controls whose text is cut (for tests): "objectName (class)" of each.
QStringList clippedControls(const QWidget* window);

}  // namespace textfit

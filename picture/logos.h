#pragma once

#include <QImage>

// The two logos of the program, drawn by the program itself. Both need a QGuiApplication (they
// draw text).
namespace logos {

// The firm's logo, 322 x 63: the picture Image3 at the foot of the left panel and the about
// box's ProgramIcon, drawn by the printed report.
QImage firmLogo();

// The hardware maker's logo, 221 x 68: the about box's IconKest, drawn by the printed report.
QImage makerLogo();

}  // namespace logos

#pragma once

class QApplication;

// The start as a user meets it, timed in the program itself for the start benchmark. With
// TAVRIX_START_REPORT naming a file, the program answers the first message box it shows (the
// disclaimer) with Yes as soon as that box has been painted, and once the station picture has
// been painted after the start sequence's redraw it writes the milliseconds since the process
// was started (base/execclock.h) to that file, one line, and closes the main window as the
// user would. Without the variable nothing is installed and the program runs as ever.
namespace startclock {

inline constexpr const char* kVariable = "TAVRIX_START_REPORT";

void installFromEnvironment(QApplication& app);

}  // namespace startclock

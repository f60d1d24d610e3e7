#pragma once

#include <QString>

// The current directory as the program names it (for the front ends, app/ and cli/, which make
// their Project from it; nothing below them reads the current directory) when it opens files in it:
// its absolute path, as QDir::currentPath() decodes the system's name. A directory whose name does
// not survive that decoding (bytes that are not valid in the system's encoding, such as Latin-1 on
// a UTF-8 system) is named by the kernel's link to the current directory, "/proc/self/cwd", or by
// "." where there is none: a decoded path would name a directory that does not exist.
QString currentWorkDir();

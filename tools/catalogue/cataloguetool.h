#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "store/datafile.h"

// The catalogue tool, tavrix-catalogue:
//   build FOLDER OUT.dat [--update EXISTING.dat] [--password-from-setting | --password-file F]
//   export DATA.dat FOLDER [--password-from-setting | --password-file F]
// The password of the data file comes from the setting DatabasePassword (the default) or from
// the first line of a file; it is never written out.
namespace cataloguetool {

// Runs the tool on its arguments (without the program name): 0 when done, 1 when the folder
// or a file is at fault (nothing written then), 2 for arguments it does not understand.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

// Checks the folder and writes the data file whole, or nothing: the catalogue, the tree and the
// option lists of the folder, with the working configuration and the slots of base (a fresh
// file's by default). The problems found are written to err, one a line. True when written.
bool build(const QString& folder, const QString& outPath, datafile::Contents base,
           QTextStream& err);

}  // namespace cataloguetool

#include "tools/catalogue/cataloguetool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "base/commanderror.h"
#include "base/spreadsheettext.h"
#include "store/datafile.h"
#include "store/datafilelock.h"
#include "store/settings.h"
#include "store/store.h"
#include "store/wholefile.h"
#include "store/workdir.h"
#include "tools/catalogue/datafileread.h"
#include "tools/catalogue/folderread.h"
#include "tools/catalogue/folderwrite.h"

namespace cataloguetool {

namespace {

constexpr auto kUsage =
    "usage: tavrix-catalogue build FOLDER OUT.dat [--update EXISTING.dat]\n"
    "                              [--password-from-setting | --password-file FILE]\n"
    "       tavrix-catalogue export DATA.dat FOLDER\n"
    "                              [--password-from-setting | --password-file FILE]\n";

QString native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// A path of the command line, a relative one taken from the current directory as the system
// names it (a folder whose name is not valid in the user's encoding included).
QString fromWorkDir(const QString& path) {
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  return QDir::cleanPath(QDir(currentWorkDir()).filePath(path));
}

// The program holds the lock beside the data file "Tavrix.dat" it has open. A data file about
// to be replaced takes that lock first, so that a running program keeps its file; the lock is
// held until the file is written.
std::optional<QString> lockFor(const QString& outPath, DataFileLock& lock) {
  const QFileInfo out(outPath);
  const QFileInfo real(out.exists() ? out.canonicalFilePath() : out.absoluteFilePath());
  if (real.fileName() != Store::dataFileName()) return std::nullopt;
  const std::optional<DataFileLock::Holder> holder = lock.take(real.absolutePath());
  if (!holder) return std::nullopt;
  const QString who = holder->appName.isEmpty()
                          ? QCoreApplication::translate("tavrix-catalogue", "another program")
                          : holder->appName;
  return QCoreApplication::translate("tavrix-catalogue",
                                     "%1 is open in another program: %2, process %3%4; "
                                     "nothing written")
      .arg(native(outPath), who)
      .arg(holder->pid)
      .arg(holder->hostName.isEmpty()
               ? QString()
               : QCoreApplication::translate("tavrix-catalogue", " on %1").arg(holder->hostName));
}

struct Arguments {
  QString command;
  QStringList paths;
  QString update;
  std::optional<QString> passwordFile;
};

std::optional<Arguments> parse(const QStringList& args, QTextStream& err) {
  Arguments a;
  bool fromSetting = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // Takes the argument after the option and moves `i` onto it, so the loop does not meet the
    // file name again as a path. The text is taken as it stands, even when it begins with "--".
    auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= args.size()) {
        err << "tavrix-catalogue: " << arg << " wants a file name\n";
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == QLatin1String("--update")) {
      const auto v = value();
      if (!v) return std::nullopt;
      a.update = *v;
    } else if (arg == QLatin1String("--password-file")) {
      const auto v = value();
      if (!v) return std::nullopt;
      a.passwordFile = *v;
    } else if (arg == QLatin1String("--password-from-setting")) {
      fromSetting = true;
    } else if (arg.startsWith(QLatin1String("--"))) {
      err << "tavrix-catalogue: unknown option " << arg << '\n';
      return std::nullopt;
    } else if (a.command.isEmpty()) {
      // The first argument that is no option is the command, wherever it stands; its spelling is
      // judged only after the loop.
      a.command = arg;
    } else {
      a.paths << arg;
    }
  }
  // Checked after the loop so that the order of the two options makes no difference.
  if (fromSetting && a.passwordFile) {
    err << "tavrix-catalogue: give either --password-from-setting or --password-file\n";
    return std::nullopt;
  }
  const bool build = a.command == QLatin1String("build");
  const bool exporting = a.command == QLatin1String("export");
  // A build takes two paths, or one path with --update: "build F --update E.dat" leaves one path
  // here and gets E.dat as its output below. An unknown command leaves both flags false and fails
  // here, with only the usage text to say so.
  const bool pathsOk = build ? (a.paths.size() == 2 || (a.paths.size() == 1 && !a.update.isEmpty()))
                             : exporting && a.paths.size() == 2 && a.update.isEmpty();
  if (!pathsOk) return std::nullopt;
  if (build && a.paths.size() == 1) a.paths << a.update;  // refreshed in place
  return a;
}

// The password, from its file's first line or from the setting. Its text is never written out.
std::optional<QString> password(const Arguments& a, QTextStream& err) {
  // No file named means the setting, whether or not --password-from-setting was given; that option
  // serves only to refuse the combination with a file.
  if (!a.passwordFile) {
    const QString p = AppSettings::load().databasePassword;
    // No key would leave the data file unencrypted, or fail to open it.
    if (p.isEmpty()) {
      err << "tavrix-catalogue: the setting DatabasePassword is empty; give --password-file\n";
      return std::nullopt;
    }
    return p;
  }
  QFile f(*a.passwordFile);
  if (!f.open(QIODevice::ReadOnly)) {
    err << "tavrix-catalogue: " << native(*a.passwordFile) << ": " << f.errorString() << '\n';
    return std::nullopt;
  }
  // readLine keeps the line end, so "abc\r\n" loses its last two bytes below. Blanks stay, as part
  // of the password.
  QByteArray line = f.readLine();
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  const QString p = QString::fromUtf8(line);
  line.fill('\0');
  if (p.isEmpty()) {
    err << "tavrix-catalogue: " << native(*a.passwordFile)
        << ": its first line holds no password\n";
    return std::nullopt;
  }
  return p;
}

}  // namespace

bool build(const QString& folder, const QString& outPath, datafile::Contents base,
           QTextStream& err) {
  FolderRead read = readFolder(folder);
  for (const QString& line : read.problems.lines(folderFileOrder())) err << line << '\n';
  if (read.problems.hasErrors()) {
    const int n = read.problems.errorCount();
    err << "tavrix-catalogue: " << n << (n == 1 ? " error" : " errors") << ", nothing written\n";
    return false;
  }
  base.catalogue = std::move(read.contents.catalogue);
  base.tree = std::move(read.contents.tree);
  base.options = std::move(read.contents.options);
  base.busNodes = std::move(read.contents.busNodes);
  try {
    datafile::writeWhole(outPath, base);
  } catch (const CommandError& e) {
    err << "tavrix-catalogue: " << e.text() << '\n';
    return false;
  }
  return true;
}

namespace {

int runTool(const QStringList& args, QTextStream& out, QTextStream& err) {
  auto a = parse(args, err);
  if (!a) {
    err << kUsage;
    return 2;
  }
  for (QString& path : a->paths) path = fromWorkDir(path);
  a->update = fromWorkDir(a->update);
  const auto key = password(*a, err);
  if (!key) return 1;
  if (a->command == QLatin1String("build")) {
    datafile::Contents base;
    base.password = *key;
    if (!a->update.isEmpty()) {
      try {
        base = readDataFile(a->update, *key);
      } catch (const CommandError& e) {
        // The folder's own problems are said too, all in the one run.
        for (const QString& line : readFolder(a->paths[0]).problems.lines(folderFileOrder()))
          err << line << '\n';
        err << "tavrix-catalogue: " << native(a->update) << ": " << e.text()
            << "; nothing written\n";
        return 1;
      }
    }
    DataFileLock lock;
    if (const auto held = lockFor(a->paths[1], lock)) {
      err << "tavrix-catalogue: " << *held << '\n';
      return 1;
    }
    if (!build(a->paths[0], a->paths[1], std::move(base), err)) return 1;
    out << "tavrix-catalogue: " << native(a->paths[1]) << " written\n";
    return 0;
  }
  try {
    writeFolder(readDataFile(a->paths[0], *key), a->paths[1]);
  } catch (const CommandError& e) {
    err << "tavrix-catalogue: " << e.text() << '\n';
    return 1;
  }
  out << "tavrix-catalogue: " << native(a->paths[1]) << " written\n";
  return 0;
}

// What the tool says, its control characters (from a cell or a file name) shown escaped so
// that none reaches the terminal; the line breaks between the messages stay.
QString shown(const QString& text) {
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) line = spreadsheettext::escaped(line);
  return lines.join(u'\n');
}

}  // namespace

int run(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString outText, errText;
  QTextStream outBuffer(&outText), errBuffer(&errText);
  const int code = runTool(args, outBuffer, errBuffer);
  outBuffer.flush();
  errBuffer.flush();
  out << shown(outText);
  err << shown(errText);
  out.flush();
  err.flush();
  return code;
}

}  // namespace cataloguetool

/*
 * Turns a data file's contents into tab-separated files and picture files, built in a hidden
 * temporary folder that takes the wanted name as the last step. writeFolder settles the path and
 * the temporary folder, and writeInto fills it, pictures before the catalogue rows that name them.
 * Texts go through checkCell before they become lines, and bytes reach the disk through writeFile.
 * A failure throws CommandError up through writeFolder, whose temporary folder then removes itself
 * with all it holds.
 */
#include "tools/catalogue/folderwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "base/commanderror.h"
#include "store/schema.h"
#include "store/wholefile.h"
#include "store/workdir.h"
#include "tools/catalogue/busnodefile.h"
#include "tools/catalogue/folderread.h"
#include "tools/catalogue/tsvfile.h"

namespace cataloguetool {

namespace {

using schema::Field;

// A file name for a row's pictures: the type with every character but letters, digits, "-",
// "_" and "." replaced by "_", made unique among the names given so far.
QString pictureBase(const QString& type, QSet<QString>& taken) {
  QString base;
  for (const QChar c : type)
    base += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' || c == u'.'
                ? c
                : u'_';
  // An empty type becomes "_" and ".." becomes "_..", so no picture is a hidden file.
  if (base.isEmpty() || base.startsWith(u'.')) base.prepend(u'_');
  QString name = base;
  // Names are compared in lower case, since some file systems take "IN16" and "in16" for one file.
  // With "A/B" and then "A_B", the first gets "A_B" and the second "A_B-2".
  for (int n = 2; taken.contains(name.toLower()); ++n) name = base + u'-' + QString::number(n);
  taken.insert(name.toLower());
  return name;
}

// Cells have no escaping: a tab would shift the cells after it and a line break would split the
// row, so the export stops instead. The argument where is only the start of the message.
void checkCell(const QString& text, const QString& where) {
  if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r'))
    throw CommandError(
        QStringLiteral("%1 holds a tab or a line break, which a cell cannot hold.").arg(where));
}

// Through the whole-file writer, which sees every failed write and says the system's reason
// ("No space left on device").
void writeFile(const QString& path, const QByteArray& bytes) {
  // A null string means success; an empty string that is not null would still count as a failure.
  if (const QString failure = writeWholeFile(path, bytes); !failure.isNull())
    throw CommandError(
        QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), failure));
}

// Zero becomes an empty cell unless always is set, so a width of 0 is written as "0" and other
// whole numbers of 0 are left blank.
QString number(int n, bool always) {
  return n == 0 && !always ? QString() : QString::number(n);
}

// Picture cells get the relative path handed in, not the bytes; the path is empty when the row has
// no such picture.
QString cellOf(const datafile::CatalogueRow& r, Field f, const QString& afb0, const QString& wire) {
  switch (schema::kindOf(f)) {
    case schema::Kind::Text:
    case schema::Kind::Decimal:
      return r.text(f);
    case schema::Kind::Whole:
      return number(r.whole(f), f == Field::Mw);
    case schema::Kind::Picture:
      return f == Field::Afb_0 ? afb0 : wire;
  }
  return {};
}

void writeInto(const datafile::Contents& contents, const QDir& dir) {
  const QString pictures = QLatin1String(kPictureFolder);
  if (!dir.mkpath(pictures))
    throw CommandError(
        QStringLiteral("%1 cannot be made.").arg(QDir::toNativeSeparators(dir.filePath(pictures))));
  QStringList header;
  for (int f = 0; f < schema::kFieldCount; ++f)
    header << QString::fromLatin1(schema::fieldName(static_cast<Field>(f)));
  QByteArray catalogue = tsvLine(header);
  QSet<QString> taken;
  int line = 1;
  for (const datafile::CatalogueRow& r : contents.catalogue) {
    ++line;
    QString afb0, wire;
    // A row without pictures takes no name. A row with both uses one base for the two, told apart
    // by .png and .jpg.
    if (!r.afb0.isEmpty() || !r.wire.isEmpty()) {
      const QString base = pictures + u'/' + pictureBase(r.type, taken);
      if (!r.afb0.isEmpty()) {
        afb0 = base + QStringLiteral(".png");
        writeFile(dir.filePath(afb0), r.afb0);
      }
      if (!r.wire.isEmpty()) {
        wire = base + QStringLiteral(".jpg");
        writeFile(dir.filePath(wire), r.wire);
      }
    }
    QStringList cells;
    // The same field order as in the header loop keeps each cell under its name.
    for (int f = 0; f < schema::kFieldCount; ++f) {
      const auto field = static_cast<Field>(f);
      const QString cell = cellOf(r, field, afb0, wire);
      checkCell(cell, QStringLiteral("The %1 of the catalogue row %2 (line %3)")
                          .arg(QLatin1String(schema::fieldName(field)), r.type)
                          .arg(line));
      cells << cell;
    }
    catalogue += tsvLine(cells);
  }
  writeFile(dir.filePath(QLatin1String(kCatalogueFile)), catalogue);

  // A tree that is there but has no groups still gives a file with its header; without a tree
  // there is no file.
  if (contents.tree) {
    QByteArray tree = tsvLine({QLatin1String(kTreeGroupHeader), QLatin1String(kTreeNodeHeader)});
    for (const cataloguelists::Group& g : *contents.tree) {
      checkCell(g.text, QStringLiteral("The tree group \"%1\"").arg(g.text));
      // A group without nodes needs a line of its own with an empty node cell, or it would be
      // lost.
      if (g.nodes.isEmpty()) tree += tsvLine({g.text, QString()});
      for (const QString& node : g.nodes) {
        checkCell(node, QStringLiteral("The tree node \"%1\"").arg(node));
        tree += tsvLine({g.text, node});
      }
    }
    writeFile(dir.filePath(QLatin1String(kTreeFile)), tree);
  }
  if (contents.options) {
    QByteArray options =
        tsvLine({QLatin1String(kOptionListHeader), QLatin1String(kOptionTextHeader)});
    for (std::size_t l = 0; l < contents.options->size(); ++l)
      for (const QString& text : (*contents.options)[l]) {
        checkCell(text, QStringLiteral("The option row \"%1\"").arg(text));
        // Lists are numbered from 1 in the file, so index 0 is written as "1".
        options += tsvLine({QString::number(l + 1), text});
      }
    writeFile(dir.filePath(QLatin1String(kOptionsFile)), options);
  }
  if (contents.busNodes) {
    for (const busnodeimages::Row& r : *contents.busNodes)
      for (const QString& cell : {r.type, r.layout, r.protocol})
        checkCell(cell, QStringLiteral("The bus node row \"%1\"").arg(r.type));
    writeFile(dir.filePath(QLatin1String(kBusNodeFile)), busNodeFileBytes(*contents.busNodes));
  }
}

}  // namespace

void writeFolder(const datafile::Contents& contents, const QString& name) {
  // "out/" names the folder "out"; a relative name is taken from the current directory as the
  // system names it, whatever bytes its name holds.
  const QString folder =
      QDir::cleanPath(QDir::isAbsolutePath(name) ? name : QDir(currentWorkDir()).filePath(name));
  const QFileInfo target(folder);
  // Hidden and system entries count too, so a folder holding only a dot file is refused.
  if (target.exists() &&
      (!target.isDir() || !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                QDir::Hidden | QDir::System)))
    throw CommandError(QStringLiteral("%1 is there already and not an empty folder.")
                           .arg(QDir::toNativeSeparators(folder)));
  const QString parent = target.absolutePath();
  if (!QDir().mkpath(parent))
    throw CommandError(QStringLiteral("%1 cannot be made.").arg(QDir::toNativeSeparators(parent)));
  // Made in the same parent, so that the final rename stays within one file system and need not
  // copy.
  QTemporaryDir temp(parent + u'/' + u'.' + target.fileName() + QStringLiteral("-XXXXXX"));
  if (!temp.isValid())
    throw CommandError(QStringLiteral("A folder cannot be made in %1: %2")
                           .arg(QDir::toNativeSeparators(parent), temp.errorString()));
  writeInto(contents, QDir(temp.path()));
  // A temporary folder is its owner's alone; the folder it becomes is like any other.
  QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::ExeOther);
  // The rename does not replace an existing folder, so an empty one has to go first. rmdir removes
  // only an empty folder, so files put there since the check above make it fail and are kept.
  if (target.exists() && !QDir(parent).rmdir(target.fileName()))
    throw CommandError(
        QStringLiteral("%1 cannot be replaced.").arg(QDir::toNativeSeparators(folder)));
  if (!QDir(parent).rename(QFileInfo(temp.path()).fileName(), target.fileName()))
    throw CommandError(
        QStringLiteral("%1 cannot be written.").arg(QDir::toNativeSeparators(folder)));
  // Comes last, so that every throw before it still leaves the removal to the destructor.
  temp.setAutoRemove(false);
}

}  // namespace cataloguetool

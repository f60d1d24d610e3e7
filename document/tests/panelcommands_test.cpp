// Report > "Export rail drawing..." and "Export markers...": the files written whole, or a
// message and nothing written.
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "document/tests/document_fixture.h"
#include "panel/raildrawing.h"
#include "panel/railfiles.h"
#include "store/busnodeimages.h"
#include "testsupport/fulldisk.h"

namespace {

using namespace Qt::StringLiterals;

// Exports the rail drawing and the markers of sample stations and reads the files back. Where an
// export succeeds, the contents must follow the station's order, its channel notes and the bus
// node's image layout. Where it is refused, it must return false, report the reason once and leave
// earlier files byte for byte as they were. For that, the tests write known bytes first and only
// then make the disk full or the folder read-only. A file that cannot be opened reads as empty.
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves only this function, not the calling test. The file is flushed and closed
// when f goes out of scope.
void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class PanelCommands : public DocumentTest {
 protected:
  // Built from the document's present catalogue and entries, so call it before the station changes
  // again. It shows that the export writes what the panel functions yield, not that the drawing
  // itself is right.
  QByteArray expectedDxf() const {
    return panel::railDxf(
        panel::railDrawing(panel::railLayout(doc->catalogue(), doc->sysInfo().entries())));
  }
  // The module rows' positions and types as the markers file holds them, after its header.
  QStringList markerModules(const QString& path) const {
    const QString text = QString::fromUtf8(contentsOf(path));
    QStringList out;
    // mid(1) drops the header. Counted from 0, field 1 is the position and field 3 the type, so
    // the row of the first DI8 becomes "1:DI8".
    for (const QString& line : text.split(u"\r\n"_s).mid(1))
      if (line.startsWith(u"module,"_s))
        out << line.section(u',', 1, 1) + u':' + line.section(u',', 3, 3);
    return out;
  }
};

TEST_F(PanelCommands, TheDrawingAndTheMarkersWritten) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
  EXPECT_TRUE(doc->panelFilesPossible());
  EXPECT_EQ(doc->proposedRailDrawingFile(), dir.filePath(u"Tavrix-rail.dxf"_s));
  EXPECT_EQ(doc->proposedMarkersFile(), dir.filePath(u"Tavrix-markers.csv"_s));

  // Without a suffix a DXF file; by its suffix an SVG file.
  EXPECT_TRUE(doc->exportRailDrawing(dir.filePath(u"rail"_s)));
  EXPECT_EQ(contentsOf(dir.filePath(u"rail.dxf"_s)), expectedDxf());
  EXPECT_TRUE(doc->exportRailDrawing(dir.filePath(u"rail.SVG"_s)));
  EXPECT_TRUE(contentsOf(dir.filePath(u"rail.SVG"_s)).startsWith("<?xml"));
  // The suffix is matched without regard to case, so "rail.SVG" counts as complete and gets no
  // second suffix.
  EXPECT_FALSE(QFile::exists(dir.filePath(u"rail.SVG.dxf"_s)));

  EXPECT_TRUE(doc->exportMarkers(dir.filePath(u"markers"_s), panel::MarkerRows::ModulesOnly));
  EXPECT_EQ(markerModules(dir.filePath(u"markers.csv"_s)),
            (QStringList{u"0:BN-PN"_s, u"1:DI8"_s, u"2:DO8"_s}));
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  EXPECT_TRUE(ui.messages().isEmpty());
  // Unlike an exported order list, these files are not opened after writing.
  EXPECT_TRUE(ui.opened().isEmpty());

  // The markers follow the station: a module moved, then exported again.
  doc->move(2, 1, StationDocument::Insert::Before);
  // Entry 2 now stands before entry 1. This is checked first, so that a failure below points to
  // the export and not to the move.
  ASSERT_EQ(station(), (QStringList{u"BN-PN"_s, u"DO8"_s, u"DI8"_s}));
  EXPECT_TRUE(
      doc->exportMarkers(dir.filePath(u"markers.csv"_s), panel::MarkerRows::ModulesAndChannels));
  EXPECT_EQ(markerModules(dir.filePath(u"markers.csv"_s)),
            (QStringList{u"0:BN-PN"_s, u"1:DO8"_s, u"2:DI8"_s}));
}

// The channel rows are the channel list's: each channel's default tag from its module's place
// and its address, following the module when it moves.
TEST_F(PanelCommands, TheChannelRowsFollowTheirModule) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
  const QString path = dir.filePath(u"markers.csv"_s);
  // Reads the file anew at each call, so it shows the latest export. The fields kept are the
  // module's position, channel number, type, tag and address, as in "1:1:DI8:DI_1_1:%IX0.0".
  auto channelRows = [&] {
    QStringList out;
    for (const QString& line : QString::fromUtf8(contentsOf(path)).split(u"\r\n"_s))
      if (line.startsWith(u"channel,"_s)) {
        const QStringList f = line.split(u',');
        out << f[1] + u':' + f[2] + u':' + f[3] + u':' + f[7] + u':' + f[8];
      }
    return out;
  };
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  QStringList rows = channelRows();
  // Two modules of eight channels each: rows 0 to 7 belong to position 1 and rows 8 to 15 to
  // position 2.
  ASSERT_EQ(rows.size(), 16) << rows.join(u'\n').toStdString();
  EXPECT_EQ(rows[0], u"1:1:DI8:DI_1_1:%IX0.0"_s);
  EXPECT_EQ(rows[7], u"1:8:DI8:DI_1_8:%IX0.7"_s);
  // Inputs and outputs are counted separately, so the first output also starts at byte 0.
  EXPECT_EQ(rows[8], u"2:1:DO8:DO_2_1:%QX0.0"_s);

  doc->move(2, 1, StationDocument::Insert::Before);
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  rows = channelRows();
  ASSERT_EQ(rows.size(), 16);
  // The move changes the default tag from DO_2_1 to DO_1_1, but the address stays, since this is
  // still the only output module.
  EXPECT_EQ(rows[0], u"1:1:DO8:DO_1_1:%QX0.0"_s);
  EXPECT_EQ(rows[8], u"2:1:DI8:DI_2_1:%IX0.0"_s);

  // A typed tag is the marker of its channel and travels with its module; undone, the default
  // is back.
  doc->setChannelNote(2, 3, {u"Door_closed"_s, u"left door"_s});
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  rows = channelRows();
  // Row 10 is the third channel of position 2: eight rows of the first module, then index 2. Only
  // the tag is replaced; the address stays as computed.
  EXPECT_EQ(rows[10], u"2:3:DI8:Door_closed:%IX0.2"_s);
  doc->move(2, 1, StationDocument::Insert::Before);
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  rows = channelRows();
  EXPECT_EQ(rows[2], u"1:3:DI8:Door_closed:%IX0.2"_s);
  EXPECT_EQ(rows[8], u"2:1:DO8:DO_2_1:%QX0.0"_s);
  // The first undo takes back the move and the second the typed tag, so the DI8 is at position 2
  // again with its default DI_2_3.
  doc->undo();
  doc->undo();
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  rows = channelRows();
  EXPECT_EQ(rows[10], u"2:3:DI8:DI_2_3:%IX0.2"_s);
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();

  // Modules only: no channel row.
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesOnly));
  EXPECT_TRUE(channelRows().isEmpty());
}

// The addresses follow the image layout the data file gives the bus node: analogue first
// without a row, per module with one.
TEST_F(PanelCommands, TheAddressesByTheBusNodesLayout) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s, u"DI8"_s});
  const QString path = dir.filePath(u"markers.csv"_s);
  // Exports anew at each call and keeps only channel 1 of each module, which shows where the
  // module's addresses start.
  auto addresses = [&] {
    EXPECT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
    QStringList out;
    for (const QString& line : QString::fromUtf8(contentsOf(path)).split(u"\r\n"_s))
      if (line.startsWith(u"channel,"_s) && line.section(u',', 2, 2) == u"1")
        out << line.section(u',', 1, 1) + u':' + line.section(u',', 8, 8);
    return out;
  };
  // The four analogue channels come first and take 2 bytes each, bytes 0 to 7, so the two DI8 get
  // bytes 8 and 9.
  EXPECT_EQ(addresses(), (QStringList{u"1:%IX8.0"_s, u"2:%IW0"_s, u"3:%IX9.0"_s}));
  startSample({u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s, u"DI8"_s}, [](datafile::Contents& c) {
    c.busNodes = busnodeimages::Rows{{u"BN-PN"_s, u"per module"_s, u"PROFINET"_s}};
  });
  // In station order the first DI8 takes byte 0. The analogue words start at the even byte 2,
  // leaving byte 1 free, and fill bytes 2 to 9, so the last DI8 starts at byte 10.
  EXPECT_EQ(addresses(), (QStringList{u"1:%IX0.0"_s, u"2:%IW2"_s, u"3:%IX10.0"_s}));
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
}

TEST_F(PanelCommands, AnEmptyStationIsSaidAndNothingWritten) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  doc->newSystem();
  clear();
  EXPECT_FALSE(doc->panelFilesPossible());
  EXPECT_FALSE(doc->exportRailDrawing(dir.filePath(u"rail.dxf"_s)));
  EXPECT_FALSE(doc->exportMarkers(dir.filePath(u"m.csv"_s), panel::MarkerRows::ModulesOnly));
  const QString refusal = u"There is no data, please create a valid configuration!"_s;
  // The question and the two exports each report the refusal once.
  EXPECT_EQ(ui.messages(), (QStringList{refusal, refusal, refusal}));
  EXPECT_TRUE(ui.errors().isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath(u"rail.dxf"_s)));
  EXPECT_FALSE(QFile::exists(dir.filePath(u"m.csv"_s)));
}

// The data file in use and its lock are never written over, by any name that reaches them.
TEST_F(PanelCommands, NeitherTheDataFileNorItsLockIsWrittenOver) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  const QByteArray data = contentsOf(dataFile());
  const QString lock = dir.filePath(u"Tavrix.dat.lock"_s);
  const QByteArray locked = contentsOf(lock);
  // The link and the path through "sub" name the protected files indirectly, so the refusal must
  // depend on the file reached and not on the name given.
  ASSERT_TRUE(QFile::link(dataFile(), dir.filePath(u"link.csv"_s)));
  const QString sub = dir.filePath(u"sub"_s);
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
  EXPECT_FALSE(doc->exportRailDrawing(dataFile()));
  EXPECT_FALSE(doc->exportRailDrawing(sub + u"/../Tavrix.dat.lock"_s));
  EXPECT_FALSE(doc->exportMarkers(dir.filePath(u"link.csv"_s), panel::MarkerRows::ModulesOnly));
  ASSERT_EQ(ui.errors().size(), 3);
  for (const QString& e : ui.errors())
    EXPECT_TRUE(e.endsWith(u"It is the data file in use or its lock."_s)) << e.toStdString();
  EXPECT_EQ(contentsOf(dataFile()), data);
  EXPECT_EQ(contentsOf(lock), locked);
  // Another file of the folder is written.
  EXPECT_TRUE(doc->exportRailDrawing(dir.filePath(u"Tavrix.dxf"_s)));
}

TEST_F(PanelCommands, AFullDiskIsSaidAndTheEarlierFilesKept) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  const QString rail = dir.filePath(u"rail.dxf"_s);
  const QString markers = dir.filePath(u"markers.csv"_s);
  // The earlier files have to be written before the limit below is set, or they could not be
  // written either.
  put(rail, "earlier drawing");
  put(markers, "earlier markers");
  {
    // Both exports run while this object limits the file size; the block ends before anything is
    // checked. Where no limit can be set, the test is skipped.
    FullDisk full;
    if (!full.set()) GTEST_SKIP() << "cannot limit the file size here";
    EXPECT_FALSE(doc->exportRailDrawing(rail));
    EXPECT_FALSE(doc->exportMarkers(markers, panel::MarkerRows::ModulesOnly));
  }
  ASSERT_EQ(ui.errors().size(), 2);
  EXPECT_TRUE(ui.errors()[0].startsWith(u"Cannot create file \""_s + rail + u"\"."_s))
      << ui.errors()[0].toStdString();
  EXPECT_TRUE(ui.errors()[1].startsWith(u"Cannot create file \""_s + markers + u"\"."_s));
  EXPECT_EQ(contentsOf(rail), QByteArray("earlier drawing"));
  EXPECT_EQ(contentsOf(markers), QByteArray("earlier markers"));
}

// A folder nobody may write in: mounted read-only where the test runs as root (whom no
// permission stops), else without its write permissions.
TEST_F(PanelCommands, AReadOnlyFolderIsSaidAndTheEarlierFileKept) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"ro"_s));
  const QString folder = dir.filePath(u"ro"_s);
  const QByteArray target = QFile::encodeName(folder);
  // The destructor unmounts on each way out of the test, including a failed ASSERT or a skip, so
  // that the temporary folder can be removed. MNT_DETACH works even while something still uses the
  // mount. Nothing is unmounted unless mounted was set after a successful mount.
  struct Unmount {
    QByteArray at;
    bool mounted = false;
    ~Unmount() {
      if (mounted) ::umount2(at.constData(), MNT_DETACH);
    }
  } unmount{target};
  if (::geteuid() == 0) {
    // Mounted writable at first, because the earlier files must still be put there. Being root is
    // not always enough to mount, for example in a container, and the test is then skipped.
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=1m") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    unmount.mounted = true;
  }
  const QString svg = QDir(folder).filePath(u"rail.svg"_s);
  const QString csv = QDir(folder).filePath(u"markers.csv"_s);
  // Written after the mount, which would otherwise hide them, and before the folder becomes
  // read-only.
  put(svg, "earlier drawing");
  put(csv, "earlier markers");
  if (unmount.mounted) {
    ASSERT_EQ(::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
  } else {
    // The execute permission stays, since without it the files in the folder could not be opened
    // for the comparison below.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  EXPECT_FALSE(doc->exportRailDrawing(svg));
  EXPECT_FALSE(doc->exportMarkers(csv, panel::MarkerRows::ModulesAndChannels));
  ASSERT_EQ(ui.errors().size(), 2);
  EXPECT_TRUE(ui.errors()[0].startsWith(u"Cannot create file"_s)) << ui.errors()[0].toStdString();
  EXPECT_TRUE(ui.errors()[1].startsWith(u"Cannot create file"_s));
  EXPECT_EQ(contentsOf(svg), QByteArray("earlier drawing"));
  EXPECT_EQ(contentsOf(csv), QByteArray("earlier markers"));
  // The write permission is given back so that the temporary folder's contents can be deleted; the
  // mounted case is left to the destructor.
  if (!unmount.mounted)
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

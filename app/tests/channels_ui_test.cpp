// The channels window: one row per channel with its address and tag, the padding of the
// per-module layout, the totals and the base bytes; the tag and the comment edited in place,
// each edit one step, a refused tag said in the error box; the rows following every edit of the
// station and its undo; hostile comments shown as plain text; the filter; the export and the
// import of tags, nothing changed when the user cancels after the list of refused rows.
#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "app/channeltable.h"
#include "app/tchannels.h"
#include "app/tests/windowfixture.h"
#include "data/samplefolder.h"
#include "document/stationdocument.h"
#include "store/datafile.h"

using namespace Qt::StringLiterals;

class ChannelsUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  TChannels& start(const QStringList& working) {
    datafile::Contents data = sample::folderContents();
    data.working = {working};
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
    f_.start();
    f_.ui.clear();
    f_.action("Channels1")->trigger();
    TChannels& w = f_.windows().channels();
    if (!w.isVisible()) qFatal("the channels window is not shown");
    return w;
  }
  QAbstractItemModel* rows(TChannels& w) {
    return w.findChild<QTableView*>(u"ChannelList"_s)->model();
  }
  // The cells of a row as shown.
  QStringList row(TChannels& w, int r) {
    QStringList cells;
    QAbstractItemModel* m = rows(w);
    for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
    return cells;
  }
  int rowOf(TChannels& w, const QString& address) {
    QAbstractItemModel* m = rows(w);
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->data(m->index(r, ChannelTable::Address)).toString() == address) return r;
    return -1;
  }
  void edit(TChannels& w, int r, int column, const QString& text) {
    QAbstractItemModel* m = rows(w);
    QVERIFY(m->flags(m->index(r, column)) & Qt::ItemIsEditable);
    m->setData(m->index(r, column), text);
    QCoreApplication::processEvents();
  }

 private Q_SLOTS:
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void rowsOfThePerModuleLayoutWithPaddingAndTotals() {
    TChannels& w = start({u"BN-PN"_s, u"DI2"_s, u"AI2_U"_s, u"DO4"_s});
    // DI2 at byte 0, 14 bits of padding, AI2_U at bytes 2 and 4; DO4 at 0.
    QCOMPARE(rows(w)->rowCount(), 2 + 1 + 2 + 4);
    QCOMPARE(row(w, 0), (QStringList{u"1"_s, u"DI2"_s, u"VT-10201"_s, u"1"_s, u"DI"_s, u"Input"_s,
                                     u"BOOL"_s, u"%IX0.0"_s, u"DI_1_1"_s, QString()}));
    QCOMPARE(row(w, 2).at(ChannelTable::Kind), u"Padding"_s);
    QCOMPARE(row(w, 2).at(ChannelTable::Address), u"%I0.2, 14 bits"_s);
    QCOMPARE(row(w, 3).at(ChannelTable::Address), u"%IW2"_s);
    QCOMPARE(w.totalsText(),
             u"Inputs: 34 bits used, 14 bits padding, 6 bytes. Outputs: 4 bits used, 0 bits "
             "padding, 1 bytes. Layout: per module."_s);
    QCOMPARE(w.findChild<QLabel*>(u"Totals"_s)->text(), w.totalsText());
    // The base bytes move every address.
    w.findChild<QSpinBox*>(u"InputBase"_s)->setValue(100);
    QCOMPARE(row(w, 3).at(ChannelTable::Address), u"%IW102"_s);
    QCOMPARE(row(w, 0).at(ChannelTable::Address), u"%IX100.0"_s);
  }

  // The base bytes are the station's: set in the window as one step each, shown again after an
  // undo and when the window opens on a station that has them.
  void theBaseBytesAreTheStations() {
    TChannels& w = start({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    StationDocument& doc = f_.window().document();
    auto* input = w.findChild<QSpinBox*>(u"InputBase"_s);
    auto* output = w.findChild<QSpinBox*>(u"OutputBase"_s);
    const int steps = doc.undoStack().count();
    input->setValue(100);
    output->setValue(20);
    QCOMPARE(doc.undoStack().count(), steps + 2);
    QCOMPARE(doc.undoStack().undoText(), u"base bytes"_s);
    QCOMPARE(doc.sysInfo().bases(), (ImageBases{100, 20}));
    QCOMPARE(row(w, 0).at(ChannelTable::Address), u"%IX100.0"_s);
    QCOMPARE(row(w, 8).at(ChannelTable::Address), u"%QX20.0"_s);
    doc.undo();
    QCOMPARE(output->value(), 0);
    QCOMPARE(input->value(), 100);
    QCOMPARE(row(w, 8).at(ChannelTable::Address), u"%QX0.0"_s);
    doc.redo();
    QCOMPARE(output->value(), 20);
    w.hide();
    doc.setImageBases({6, 8});
    w.showWindow();
    QCOMPARE(input->value(), 6);
    QCOMPARE(output->value(), 8);
    QCOMPARE(row(w, 0).at(ChannelTable::Address), u"%IX6.0"_s);
    QVERIFY(f_.ui.errors().isEmpty());
  }

  // Each gap shows just before the module after it, whichever direction comes first on the rail.
  void paddingRowsBeforeTheirModules() {
    TChannels& w = start({u"BN-PN"_s, u"DO2"_s, u"DO4"_s, u"DI2"_s, u"AI2_U"_s});
    QStringList shown;
    for (int r = 0; r < rows(w)->rowCount(); ++r) {
      const QStringList cells = row(w, r);
      shown << cells.at(ChannelTable::Position) + u' ' +
                   (cells.at(ChannelTable::Kind) == u"Padding" ? u"pad"_s
                                                               : cells.at(ChannelTable::Address));
    }
    QCOMPARE(shown, (QStringList{u"1 %QX0.0"_s, u"1 %QX0.1"_s, u"2 pad"_s, u"2 %QX1.0"_s,
                                 u"2 %QX1.1"_s, u"2 %QX1.2"_s, u"2 %QX1.3"_s, u"3 %IX0.0"_s,
                                 u"3 %IX0.1"_s, u"4 pad"_s, u"4 %IW2"_s, u"4 %IW4"_s}));
  }

  void modbusColumnsAndTheFilter() {
    TChannels& w = start({u"BN-MB"_s, u"DI8"_s, u"AI4_U"_s});
    QCOMPARE(rows(w)->columnCount(), int(ChannelTable::ColumnCount));
    const QStringList first = row(w, 0);
    QCOMPARE(first.at(ChannelTable::Address), u"%IX8.0"_s);
    QCOMPARE(first.at(ChannelTable::ModbusTable), u"Discrete input"_s);
    QCOMPARE(first.at(ChannelTable::RegisterFiveDigit), u"10001"_s);
    QCOMPARE(row(w, 8).at(ChannelTable::RegisterFiveDigit), u"30001"_s);
    w.findChild<QLineEdit*>(u"Filter"_s)->setText(u"ai_u"_s);
    QCOMPARE(rows(w)->rowCount(), 4);
    w.findChild<QLineEdit*>(u"Filter"_s)->clear();
    QCOMPARE(rows(w)->rowCount(), 12);
  }

  void editsInPlaceAreStepsAndFollowTheStation() {
    TChannels& w = start({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    StationDocument& doc = f_.window().document();
    const int steps = doc.undoStack().count();
    edit(w, 0, ChannelTable::Tag, u"Start"_s);
    QCOMPARE(row(w, 0).at(ChannelTable::Tag), u"Start"_s);
    const QString hostile = u"<b>bold</b> <img src=x onerror=alert(1)> =1+2\nsecond line"_s;
    edit(w, 0, ChannelTable::Comment, hostile);
    QCOMPARE(rows(w)->data(rows(w)->index(0, ChannelTable::Comment), Qt::EditRole).toString(),
             hostile);
    QCOMPARE(doc.undoStack().count(), steps + 2);
    // A refused tag: the error box says why, nothing changes.
    edit(w, 1, ChannelTable::Tag, u"START"_s);
    QCOMPARE(f_.ui.errors(),
             QStringList{u"The tag \"START\" is the tag of position 1, channel 1 already."_s});
    QCOMPARE(row(w, 1).at(ChannelTable::Tag), u"DI_1_2"_s);
    QCOMPARE(doc.undoStack().count(), steps + 2);
    // The station edited: the DI8 moves behind the DO8 and takes its tag along.
    doc.exchange(1, 2);
    QCOMPARE(row(w, 0).at(ChannelTable::ModuleType), u"DO8"_s);
    QCOMPARE(row(w, 8).at(ChannelTable::Tag), u"Start"_s);
    QCOMPARE(row(w, 8).at(ChannelTable::Position), u"2"_s);
    QCOMPARE(row(w, 9).at(ChannelTable::Tag), u"DI_2_2"_s);
    doc.undo();
    QCOMPARE(row(w, 0).at(ChannelTable::Tag), u"Start"_s);
    doc.undo();
    QCOMPARE(rows(w)->data(rows(w)->index(0, ChannelTable::Comment)).toString(), QString());
    doc.undo();
    QCOMPARE(row(w, 0).at(ChannelTable::Tag), u"DI_1_1"_s);
  }

  void exportAndImportWithCancel() {
    TChannels& w = start({u"BN-PN"_s, u"DI8"_s});
    edit(w, 0, ChannelTable::Tag, u"Start"_s);
    const QString csv = QDir(f_.dir()).filePath(u"list.csv"_s);
    w.exportTo(csv, u',');
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFPosition,Module type,"));
    QVERIFY(bytes.contains(",Start,"));
    file.close();
    StationDocument& doc = f_.window().document();
    const int steps = doc.undoStack().count();
    // Its own export reads back unchanged.
    w.importFrom(csv);
    QCOMPARE(f_.ui.messages(), QStringList{u"The file changes no tag and no comment."_s});
    f_.ui.clear();

    QFile tags(QDir(f_.dir()).filePath(u"tags.csv"_s));
    QVERIFY(tags.open(QIODevice::WriteOnly));
    tags.write("Position;Channel;Tag;Comment\n1;2;Stop;red\n1;9;X;\n1;3;stop;\n");
    tags.close();
    f_.ui.answer({false});
    w.importFrom(tags.fileName());
    QCOMPARE(f_.ui.confirmations().size(), 1);
    QVERIFY(f_.ui.confirmations().front().contains(
        u"Line 3: The station has no channel 9 at position 1."_s));
    QVERIFY(f_.ui.confirmations().front().contains(
        u"Line 4: The tag \"stop\" is the tag of the channel 2 at position 1 already."_s));
    QCOMPARE(doc.undoStack().count(), steps);
    QCOMPARE(row(w, 1).at(ChannelTable::Tag), u"DI_1_2"_s);
    f_.ui.answer({true});
    w.importFrom(tags.fileName());
    QCOMPARE(doc.undoStack().count(), steps + 1);
    QCOMPARE(row(w, 1).at(ChannelTable::Tag), u"Stop"_s);
    QCOMPARE(row(w, 1).at(ChannelTable::Comment), u"red"_s);
  }

  void theMenuEntries() {
    TChannels& w = start({u"BN-PN"_s});
    // An open channels window does not keep the run going after the main window.
    QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(f_.action("Channels1"));
    QCOMPARE(f_.action("ExportChannelList1")->text(), u"Export channel list..."_s);
    QCOMPARE(f_.action("ImportTags1")->text(), u"Import tags..."_s);
  }
};

QTEST_MAIN(ChannelsUiTest)
#include "channels_ui_test.moc"

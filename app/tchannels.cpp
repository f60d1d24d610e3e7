/*
 * Shows the station's channels in a filtered table and passes the user's changes back to the
 * station document. A signal of the document leads to refresh(), which updates the base bytes, the
 * rows and the totals line in that order. Changes go the other way inside doc_.runCommand. A
 * hidden window skips refresh(), so it has to be shown before it can be filled. Export and import
 * each have a part that asks the user and a part that takes the answers as arguments.
 */
#include "app/tchannels.h"

#include <algorithm>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "app/channeltable.h"
#include "app/savefilename.h"
#include "document/channelcommands.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"

// The widgets are children of the window and are deleted with it; the document is only referenced
// and must outlive it. The document's signals are connected last, because refresh() uses the
// widgets without testing them.
TChannels::TChannels(StationDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
  setObjectName(QStringLiteral("TChannels"));
  // The run ends with the main window, whether this window is open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(tr("Channels"));
  model_ = new ChannelTable(doc_, this);
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(model_);
  // Column -1 makes the proxy search all columns; its default of 0 would search the first one
  // alone.
  proxy_->setFilterKeyColumn(-1);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);

  Filter = new QLineEdit(this);
  Filter->setObjectName(QStringLiteral("Filter"));
  Filter->setPlaceholderText(tr("Filter"));
  Filter->setClearButtonEnabled(true);
  Filter->setToolTip(tr("Shows the rows that hold this text in any column"));
  // The fixed-string slot takes the text literally, so characters such as "." or "(" in an address
  // or a tag need no escaping.
  connect(Filter, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);

  auto base = [this](const char* name, const QString& tip) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, channels::kMaxBaseByte);
    box->setToolTip(tip);
    // A typed byte counts once it is complete (Enter, or the focus leaving); each is one step.
    box->setKeyboardTracking(false);
    // valueChanged also fires when code sets the value, and setBases() reads both boxes. So no
    // value may be set in this constructor once the first box is connected, and refresh() blocks
    // the signals.
    connect(box, &QSpinBox::valueChanged, this, &TChannels::setBases);
    return box;
  };
  InputBase = base("InputBase", tr("The first byte of the input image"));
  OutputBase = base("OutputBase", tr("The first byte of the output image"));
  // Only the flag is read from this result, so zeros do for the base bytes. With a step of 2 the
  // arrows go from 4 to 6 and stay on even bytes; an odd byte can still be typed.
  if (channelcommands::addressSettings(doc_.settings(), 0, 0).wordsCountWords) {
    InputBase->setSingleStep(2);
    OutputBase->setSingleStep(2);
  }

  Totals = new QLabel(this);
  Totals->setObjectName(QStringLiteral("Totals"));
  Totals->setTextFormat(Qt::PlainText);

  ChannelList = new QTableView(this);
  ChannelList->setObjectName(QStringLiteral("ChannelList"));
  // The view sits on the proxy, so its row numbers count the filtered rows and differ from the
  // model's rows while a filter is set.
  ChannelList->setModel(proxy_);
  ChannelList->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  ChannelList->setSelectionBehavior(QAbstractItemView::SelectItems);
  ChannelList->verticalHeader()->hide();
  ChannelList->verticalHeader()->setDefaultSectionSize(ChannelList->fontMetrics().height() + 6);
  ChannelList->horizontalHeader()->setStretchLastSection(true);
  ChannelList->setWordWrap(false);
  // Widths for the widest texts the columns hold, set once: measuring every row at every
  // refresh would cost more than the list itself.
  const QFontMetrics fm = ChannelList->fontMetrics();
  // One sample per column, in the column order of ChannelTable. The loop below indexes this array
  // up to ColumnCount, so a new column needs its entry here at the same place.
  const char* widest[] = {
      "Position",        "DI4_2O3___", "VT-10210___",        "Channel",           "DO_REL230_",
      "Output__",        "BOOL___",    "%Q65534.0, 16 bits", "ABCDEFGHIJKLMNOPQ", "Comment",
      "Discrete input_", "Register",   "Register (1-based)"};
  // No narrower than its heading, in whatever language the heading is.
  const QFontMetrics headingFm = ChannelList->horizontalHeader()->fontMetrics();
  const auto heading = [this, &headingFm](int c) {
    return headingFm.horizontalAdvance(
               proxy_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
           24;
  };
  // The wider of the two wins: a sample of 90 pixels gives 102, a heading of 70 gives 94, and the
  // column gets 102.
  for (int c = 0; c < ChannelTable::ColumnCount; ++c)
    ChannelList->setColumnWidth(
        c, std::max(fm.horizontalAdvance(QLatin1String(widest[c])) + 12, heading(c)));
  // Replaces the width the loop gave this column: comments are free text, so room for 24 letters
  // stands in for a longest sample.
  ChannelList->setColumnWidth(
      ChannelTable::Comment,
      std::max(fm.horizontalAdvance(QString(24, u'x')), heading(ChannelTable::Comment)));

  ExportButton = new QPushButton(tr("Export channel list..."), this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  connect(ExportButton, &QPushButton::clicked, this, &TChannels::ExportChannelList1Click);
  ImportButton = new QPushButton(tr("Import tags..."), this);
  ImportButton->setObjectName(QStringLiteral("ImportButton"));
  connect(ImportButton, &QPushButton::clicked, this, &TChannels::ImportTags1Click);

  auto* top = new QHBoxLayout;
  top->addWidget(Filter, 1);
  auto* inputLabel = new QLabel(tr("Input base byte"), this);
  inputLabel->setBuddy(InputBase);
  top->addWidget(inputLabel);
  top->addWidget(InputBase);
  auto* outputLabel = new QLabel(tr("Output base byte"), this);
  outputLabel->setBuddy(OutputBase);
  top->addWidget(outputLabel);
  top->addWidget(OutputBase);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Totals, 1);
  bottom->addWidget(ImportButton);
  bottom->addWidget(ExportButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ChannelList, 1);
  layout->addLayout(bottom);
  resize(1240, 640);

  // Every change of the station, its notes, an undo and the start.
  connect(&doc_, &StationDocument::stationChanged, this, &TChannels::refresh);
  connect(&doc_, &StationDocument::pictureChanged, this, &TChannels::refresh);
}

// Asked anew at each call and not stored, so the rows, an export and an import all work with the
// settings of that moment.
channels::AddressSettings TChannels::addressSettings() const {
  return channelcommands::addressSettings(doc_);
}

// Both bytes go to the station together, although one box changed; the other still shows the value
// the last refresh() gave it.
void TChannels::setBases() {
  const ImageBases bases{InputBase->value(), OutputBase->value()};
  doc_.runCommand([&] { doc_.setImageBases(bases); });
  // A refusal shows the station's bytes again.
  refresh();
}

void TChannels::showWindow() {
  // show() comes first, because refresh() returns at once while the window is hidden.
  show();
  refresh();
  raise();
  activateWindow();
}

// Reads the list the model holds, so the text is as old as the model's last refresh. Each arg()
// fills the lowest marker left, so the calls must stay in the order %1 to %7.
QString TChannels::totalsText() const {
  const channels::ChannelList& l = model_->list();
  const QString layout =
      l.image.layout == channels::Layout::PerModule ? tr("per module") : tr("analogue first");
  return tr("Inputs: %1 bits used, %2 bits padding, %3 bytes. Outputs: %4 bits used, %5 bits "
            "padding, %6 bytes. Layout: %7.")
      .arg(l.usedInputBits)
      .arg(l.paddingInputBits)
      .arg(l.inputBytes())
      .arg(l.usedOutputBits)
      .arg(l.paddingOutputBits)
      .arg(l.outputBytes())
      .arg(layout);
}

void TChannels::refresh() {
  // A hidden window reads the list when it is shown: the edits of the station cost nothing
  // meanwhile.
  if (!isVisible()) return;
  // The station's base bytes (odd ones lowered to even where word addresses count words).
  const channels::AddressSettings settings = addressSettings();
  {
    // Without the blockers setValue() would call setBases(), which runs a command and refreshes
    // again from inside this refresh.
    const QSignalBlocker blockInput(InputBase), blockOutput(OutputBase);
    InputBase->setValue(doc_.sysInfo().bases().input);
    OutputBase->setValue(doc_.sysInfo().bases().output);
  }
  // The place is kept as plain numbers, since a QModelIndex must not be held across a change of
  // its model. The row is -1 when no cell is current.
  const QModelIndex current = ChannelList->currentIndex();
  const int row = current.row(), column = current.column();
  const int scroll = ChannelList->verticalScrollBar()->value();
  model_->refresh(settings);
  // Restored by row number, not by channel. With row 5 current and only 4 rows left, nothing is
  // selected here.
  if (row >= 0 && row < proxy_->rowCount())
    ChannelList->setCurrentIndex(proxy_->index(row, column));
  // Set after the current cell, because making a cell current can scroll the view to it.
  ChannelList->verticalScrollBar()->setValue(scroll);
  Totals->setText(totalsText());
}

void TChannels::ExportChannelList1Click() {
  const auto path = askSaveFileName(
      this, tr("Export channel list"), QStringLiteral("Channels.xlsx"),
      tr("Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv);;PLCopen XML (*.xml);;"
         "Structured Text (*.st)"));
  if (!path) return;
  QChar separator = u';';
  // The format follows from the path, not from the filter picked in the dialog. Only CSV asks for
  // a separator; the other formats are passed the semicolon.
  if (channels::formatOfPath(*path) == channels::ExportFormat::Csv) {
    bool ok = false;
    const QStringList choices{tr("Semicolon (;)"), tr("Comma (,)")};
    const QString chosen =
        QInputDialog::getItem(this, tr("Export channel list"), tr("Separator between the fields:"),
                              choices, 0, false, &ok);
    // Cancelling this second question drops the whole export, although a file name was already
    // given.
    if (!ok) return;
    if (chosen == choices.at(1)) separator = u',';
  }
  exportTo(*path, separator);
}

void TChannels::exportTo(const QString& path, QChar separator) {
  const channels::AddressSettings settings = addressSettings();
  channels::ExportOptions options;
  options.separator = separator;
  doc_.runCommand(
      [&] { channelcommands::exportChannelList(doc_, settings, path, std::nullopt, options); });
}

void TChannels::ImportTags1Click() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Import tags"), QString(),
                                                    tr("Channel lists (*.csv *.xlsx)"));
  // A cancelled dialog returns an empty path.
  if (path.isEmpty()) return;
  importFrom(path);
}

void TChannels::importFrom(const QString& path) {
  doc_.runCommand([&] {
    const channels::TagImport import =
        channelcommands::readTagImport(doc_, addressSettings(), path);
    // The file is read in full before anything is applied, so answering no below leaves the
    // station as it was.
    if (!import.refused.empty()) {
      const QString text =
          tr("These rows of the file are refused:\n%1\n\nApply the other %2 changes?")
              .arg(channels::refusalLines(import.refused).join(u'\n'))
              .arg(import.edits.size());
      if (!doc_.ui().confirm(text)) return;
    } else if (import.edits.empty()) {
      doc_.ui().message(tr("The file changes no tag and no comment."));
      return;
    }
    channelcommands::applyTagImport(doc_, import);
  });
}

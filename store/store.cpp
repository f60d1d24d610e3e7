/*
 * Keeps the working configuration and the slots as tables in memory beside the SQLite file,
 * answers reads from those copies and writes changes through to the file. Open fills the copies
 * and Close empties them. The store overloads end in storeRow, which builds an UPDATE or INSERT,
 * runs it with the notes and base bytes in one transaction, and changes the copies only after the
 * commit. Slot reads and writes go through currentSlot_, a row index that findSlot sets and that
 * reloadSlots and Close put back to -1.
 */
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/commanderror.h"
#include "store/basestable.h"
#include "store/filesinuse.h"
#include "store/notestable.h"
#include "store/values.h"

QString Store::missingFileMessage() {
  return QCoreApplication::translate(
      "Store",
      "The file \"Tavrix.dat\" is missing!\n"
      "Please terminated the program and copy the file to the same map as the executable.");
}

QString Store::emptyPasswordMessage() {
  return QCoreApplication::translate(
      "Store",
      "The setting DatabasePassword is empty: the data file \"Tavrix.dat\" cannot be opened "
      "without its password.");
}

Store::OpenResult Store::Open(const QString& workDir, const QString& password, int busyTimeoutMs) {
  // Closing comes first, so a store that was open ends closed even when the new file is missing or
  // the password is empty.
  Close();
  const QString file = QDir(workDir).filePath(dataFileName());
  // isFile() also refuses a directory of that name, which then counts as missing.
  if (!QFileInfo(file).isFile()) return OpenResult::FileMissing;
  // No key would open the file as a plain database; say what is wrong instead, untouched.
  if (password.isEmpty()) throw CommandError(emptyPasswordMessage());
  try {
    db_.open(file, password, false, busyTimeoutMs);
    catalogue_ = Catalogue::read(db_);
    working_.load(db_, schema::kWorkingTable);
    slots_.load(db_, schema::kSlotTable);
    loadLists();
    loadNotes(false);
    loadBases(false);
  } catch (...) {
    Close();
    throw;
  }
  // path_ is set only after every read has succeeded. A path that is not empty therefore stands
  // for a file registered with filesinuse::hold, and the Close() in the handler above finds
  // nothing to release.
  path_ = file;
  filesinuse::hold(path_, filesinuse::Kind::DataFile);
  return OpenResult::Opened;
}

// The file is no longer in use once its store is gone.
Store::~Store() {
  if (!path_.isEmpty()) filesinuse::release(path_);
}

// The members start from their defaults, so the assignment finds an empty path_ here and releases
// nothing.
Store::Store(Store&& other) noexcept {
  *this = std::move(other);
}

Store& Store::operator=(Store&& other) noexcept {
  if (this == &other) return *this;
  if (!path_.isEmpty()) filesinuse::release(path_);
  db_ = std::move(other.db_);
  path_ = std::move(other.path_);
  catalogue_ = std::move(other.catalogue_);
  working_ = std::move(other.working_);
  slots_ = std::move(other.slots_);
  tree_ = std::move(other.tree_);
  options_ = std::move(other.options_);
  busNodes_ = std::move(other.busNodes_);
  notes_ = std::move(other.notes_);
  hasNotesTable_ = other.hasNotesTable_;
  bases_ = std::move(other.bases_);
  hasBasesTable_ = other.hasBasesTable_;
  currentSlot_ = other.currentSlot_;
  watch_ = other.watch_;
  // Moving a flag or an index only copies it, so Close() is what puts the source back to its
  // closed state. It does not reset watch_, which both stores then hold.
  other.Close();
  return *this;
}

// Can be called on a store that is already closed: the resets repeat and an empty path_ skips the
// release. watch_ is kept, so a watch set before Open, which closes first, still hears of the
// stores after it.
void Store::Close() {
  db_.close();
  catalogue_.reset();
  working_.clear();
  slots_.clear();
  tree_.reset();
  options_.reset();
  busNodes_.reset();
  notes_.clear();
  hasNotesTable_ = false;
  bases_.clear();
  hasBasesTable_ = false;
  currentSlot_ = -1;
  if (!path_.isEmpty()) filesinuse::release(path_);
  path_.clear();
}

void Store::loadLists() {
  tree_ = cataloguelists::readTree(db_);
  options_ = cataloguelists::readOptionLists(db_);
  busNodes_ = busnodeimages::read(db_);
}

namespace {

const QString& workingConfig() {
  static const QString name = QString::fromLatin1(schema::kWorkingTable);
  return name;
}
const QString& slotConfig() {
  static const QString name = QString::fromLatin1(schema::kSlotTable);
  return name;
}
// The accessors return references, so a configuration without an entry needs an object that
// outlives the call; a shared empty one also saves adding entries to the map on a read.
const Store::ConfigNotes& noNotes() {
  static const Store::ConfigNotes none;
  return none;
}
const ImageBases& noBases() {
  static const ImageBases none;
  return none;
}

}  // namespace

// Collects the rows in a local map and touches notes_ only once the query has succeeded, so a read
// that throws leaves the notes in memory as they were.
void Store::loadNotes(bool slotsOnly) {
  const bool table = notestable::exists(db_);
  std::map<std::pair<QString, qint64>, ConfigNotes> read;
  for (notestable::Row& row : notestable::read(db_)) {
    if (slotsOnly && row.config != slotConfig()) continue;
    // The subscripts create each level on first use: configuration, field position, channel. A
    // later row for the same channel overwrites an earlier one.
    read[{row.config, row.id}][row.position][row.channel] = {std::move(row.tag),
                                                             std::move(row.comment)};
  }
  if (slotsOnly) {
    // The old slot entries must go before the merge, which moves over each key that the new map
    // lacks. Otherwise a slot whose notes are gone from the file would get its old ones back.
    std::erase_if(notes_, [](const auto& entry) { return entry.first.first == slotConfig(); });
    read.merge(notes_);
  }
  hasNotesTable_ = table;
  notes_ = std::move(read);
}

// Must run inside the transaction of storeRow. It leaves hasNotesTable_ alone and reports the new
// table instead, because a rollback undoes the creation too; storeRow sets the flag after the
// commit.
bool Store::writeNotes(const NotesOf& notes) {
  const bool adding = !hasNotesTable_;
  if (adding) {
    if (notes.notes.empty()) return false;
    notestable::create(db_);
  }
  const QString config = QString::fromLatin1(notes.table);
  // Removing all rows of the configuration before inserting is what makes the notes replace the
  // old ones. With no notes given, the old rows go and none are added.
  notestable::removeConfig(db_, config, notes.id);
  std::vector<notestable::Row> rows;
  for (const auto& [position, channels] : notes.notes)
    for (const auto& [channel, note] : channels)
      rows.push_back({config, notes.id, position, channel, note.tag, note.comment});
  notestable::insert(db_, rows);
  return adding;
}

void Store::loadBases(bool slotsOnly) {
  const bool table = basestable::exists(db_);
  std::map<std::pair<QString, qint64>, ImageBases> read;
  for (const basestable::Row& row : basestable::read(db_)) {
    if (slotsOnly && row.config != slotConfig()) continue;
    // One entry holds both bytes of a configuration, so a second row with the same table name and
    // Id would replace the first.
    read[{row.config, row.id}] = {row.input, row.output};
  }
  if (slotsOnly) {
    std::erase_if(bases_, [](const auto& entry) { return entry.first.first == slotConfig(); });
    read.merge(bases_);
  }
  hasBasesTable_ = table;
  bases_ = std::move(read);
}

// notes.bases must not be null here; storeRow checks that before the call. Default bytes only put
// off creating the table: once it exists, a row is written for them as well.
bool Store::writeBases(const NotesOf& notes) {
  const bool adding = !hasBasesTable_;
  if (adding) {
    if (notes.bases->isDefault()) return false;
    basestable::create(db_);
  }
  const QString config = QString::fromLatin1(notes.table);
  basestable::removeConfig(db_, config, notes.id);
  basestable::insert(db_, {{config, notes.id, notes.bases->input, notes.bases->output}});
  return adding;
}

// The reading methods call this and throw on a closed store, while the storing methods test
// isOpen() themselves and return without a word.
void Store::requireOpen() const {
  if (!isOpen())
    throw CommandError(
        QCoreApplication::translate("Store", "The data file \"Tavrix.dat\" is not open."));
}

QString Store::workingField(const QString& name) const {
  requireOpen();
  const int c = working_.requireColumn(name);
  if (working_.rowCount() == 0) return {};
  return values::toText(working_.value(0, c));
}

void Store::storeWorking(const Pairs& pairs) {
  if (!isOpen()) return;
  // Row 0 is updated when the table has one. The -1 makes storeRow insert the first row, which
  // then joins the copy, so the next call updates it.
  storeRow(schema::kWorkingTable, working_, working_.rowCount() > 0 ? 0 : -1, pairs, false);
}

void Store::storeWorking(const Pairs& pairs, const ConfigNotes& notes) {
  if (!isOpen()) return;
  // bases stays null, so storeRow leaves the base bytes alone. The Id 0 is a fixed key for the
  // working configuration and does not follow the row's rowid.
  const NotesOf of{schema::kWorkingTable, 0, notes};
  storeRow(schema::kWorkingTable, working_, working_.rowCount() > 0 ? 0 : -1, pairs, false, &of);
}

void Store::storeWorking(const Pairs& pairs, const ConfigNotes& notes, const ImageBases& bases) {
  if (!isOpen()) return;
  const NotesOf of{schema::kWorkingTable, 0, notes, &bases};
  storeRow(schema::kWorkingTable, working_, working_.rowCount() > 0 ? 0 : -1, pairs, false, &of);
}

const ImageBases& Store::workingBases() const {
  requireOpen();
  const auto it = bases_.find({workingConfig(), 0});
  return it == bases_.end() ? noBases() : it->second;
}

// The reference points into notes_ or at the shared empty map. It must not be kept across a Close
// or a store that removes the configuration's last note, as both destroy the entry.
const Store::ConfigNotes& Store::workingNotes() const {
  requireOpen();
  const auto it = notes_.find({workingConfig(), 0});
  return it == notes_.end() ? noNotes() : it->second;
}

std::vector<Store::SlotInfo> Store::listSlots() const {
  requireOpen();
  const int idColumn = slots_.requireColumn(QStringLiteral("Id"));
  const int nameColumn = slots_.requireColumn(QStringLiteral("Naam"));
  std::vector<SlotInfo> list;
  for (int r = 0; r < slots_.rowCount(); ++r)
    list.push_back(
        {values::toInt(slots_.value(r, idColumn)), values::toText(slots_.value(r, nameColumn))});
  return list;
}

void Store::reloadSlots() {
  requireOpen();
  // The slots are read into a local table and swapped in last, so an exception from any of the
  // three reads leaves slots_ and the current slot in place.
  MemTable fresh;
  fresh.load(db_, schema::kSlotTable);
  loadNotes(true);
  loadBases(true);
  slots_ = std::move(fresh);
  // The index belongs to the old table, and the same slot may now sit in another row or be gone;
  // callers have to use findSlot again.
  currentSlot_ = -1;
}

// Takes the first row with that Id. When none matches, the slot that was current before stays
// current, so the answer has to be checked.
bool Store::findSlot(qint64 id) {
  requireOpen();
  const int idColumn = slots_.requireColumn(QStringLiteral("Id"));
  for (int r = 0; r < slots_.rowCount(); ++r) {
    if (values::toInt(slots_.value(r, idColumn)) == id) {
      currentSlot_ = r;
      return true;
    }
  }
  return false;
}

QString Store::slotField(const QString& name) const {
  requireOpen();
  const int c = slots_.requireColumn(name);
  if (currentSlot_ < 0)
    throw CommandError(QCoreApplication::translate("Store", "No slot is current."));
  return values::toText(slots_.value(currentSlot_, c));
}

void Store::storeSlot(const Pairs& pairs) {
  if (!isOpen()) return;
  // A negative row must not reach storeRow, which would take it as a request to insert a new slot.
  if (currentSlot_ < 0)
    throw CommandError(QCoreApplication::translate("Store", "No slot is current."));
  storeRow(schema::kSlotTable, slots_, currentSlot_, pairs, true);
}

// Notes and base bytes are keyed by the Id column, not by the row index. The storeSlot overloads
// that take notes rely on the exception here as their check for a current slot.
qint64 Store::currentSlotId() const {
  if (currentSlot_ < 0) throw CommandError(QStringLiteral("No slot is current."));
  return values::toInt(slots_.value(currentSlot_, slots_.requireColumn(QStringLiteral("Id"))));
}

void Store::storeSlot(const Pairs& pairs, const ConfigNotes& notes) {
  if (!isOpen()) return;
  const NotesOf of{schema::kSlotTable, currentSlotId(), notes};
  storeRow(schema::kSlotTable, slots_, currentSlot_, pairs, true, &of);
}

void Store::storeSlot(const Pairs& pairs, const ConfigNotes& notes, const ImageBases& bases) {
  if (!isOpen()) return;
  const NotesOf of{schema::kSlotTable, currentSlotId(), notes, &bases};
  storeRow(schema::kSlotTable, slots_, currentSlot_, pairs, true, &of);
}

const ImageBases& Store::slotBases() const {
  requireOpen();
  const auto it = bases_.find({slotConfig(), currentSlotId()});
  return it == bases_.end() ? noBases() : it->second;
}

const Store::ConfigNotes& Store::slotNotes() const {
  requireOpen();
  const auto it = notes_.find({slotConfig(), currentSlotId()});
  return it == notes_.end() ? noNotes() : it->second;
}

Store::Values Store::slotValues(const QStringList& names) const {
  requireOpen();
  if (currentSlot_ < 0)
    throw CommandError(QCoreApplication::translate("Store", "No slot is current."));
  Values values;
  for (const QString& name : names)
    values.emplace_back(name, slots_.value(currentSlot_, slots_.requireColumn(name)));
  return values;
}

void Store::storeSlotValues(const Values& values) {
  if (!isOpen()) return;
  if (currentSlot_ < 0)
    throw CommandError(QCoreApplication::translate("Store", "No slot is current."));
  // The values go on as QVariants, not as texts, so a NULL is bound as NULL again. Without a
  // NotesOf, the slot's notes and base bytes stay untouched.
  storeRow(schema::kSlotTable, slots_, currentSlot_, values, true);
}

void Store::storeRow(const char* table, MemTable& copy, int row, const Pairs& pairs, bool slot,
                     const NotesOf* notes) {
  Values values;
  values.reserve(pairs.size());
  for (const auto& [name, text] : pairs) values.emplace_back(name, QVariant(text));
  storeRow(table, copy, row, values, slot, notes);
}

// A row of 0 or more is an index into copy and leads to an UPDATE; a negative one leads to an
// INSERT. The order matters: check the names, tell the watch, commit, then change the copy, so a
// failed transaction leaves memory matching the file. Without pairs nothing is written, the notes
// included.
void Store::storeRow(const char* table, MemTable& copy, int row, const Values& pairs, bool slot,
                     const NotesOf* notes) {
  if (pairs.empty()) return;
  // Column names come only from the program's own list; every value is a bound parameter.
  QByteArray columns;
  QByteArray sql;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const QString& name = pairs[i].first;
    // Names cannot be bound as parameters and go into the SQL text itself, so one that is not on
    // the list stops the store before the watch or the file is involved.
    if (!schema::isWritableColumn(name, slot))
      throw CommandError(QStringLiteral("The column %1 cannot be written.").arg(name));
    if (i) columns += ", ";
    columns += '"' + name.toLatin1() + '"';
  }
  if (row >= 0) {
    // For the pairs BN and pos1 this gives SET "BN" = ?, "pos1" = ? WHERE rowid = ?, where
    // parameters 1 and 2 are the values and 3 is the rowid, bound with the k left over from the
    // loop.
    sql = QByteArray("UPDATE \"") + table + "\" SET ";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (i) sql += ", ";
      sql += '"' + pairs[i].first.toLatin1() + "\" = ?";
    }
    sql += " WHERE rowid = ?";
  } else {
    sql = QByteArray("INSERT INTO \"") + table + "\" (" + columns + ") VALUES (";
    for (std::size_t i = 0; i < pairs.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
  }
  qint64 rowId = row >= 0 ? copy.rowId(row) : 0;
  if (watch_) {
    Pairs texts;
    texts.reserve(pairs.size());
    for (const auto& [name, value] : pairs) texts.emplace_back(name, value.toString());
    watch_->storing(table, rowId, texts);
  }
  bool addedNotesTable = false;
  bool addedBasesTable = false;
  try {
    db_.transaction([&] {
      SqliteDb::Statement stmt(db_, sql.constData());
      int k = 1;
      for (const auto& [name, value] : pairs) stmt.bind(k++, value);
      if (row >= 0) stmt.bind(k, QVariant(rowId));
      stmt.step();
      // Has to be read before the notes and base bytes are written, since their inserts on the
      // same connection would change the last rowid.
      if (row < 0) rowId = db_.lastInsertRowId();
      if (notes) addedNotesTable = writeNotes(*notes);
      if (notes && notes->bases) addedBasesTable = writeBases(*notes);
    });
  } catch (...) {
    // Also reached when COMMIT itself fails, so each storing() is followed by one stored().
    if (watch_) watch_->stored(false);
    throw;
  }
  if (watch_) watch_->stored(true);
  // The file holds the change: bring the client-side copy up to date.
  if (row < 0) row = copy.appendRow(rowId);
  for (const auto& [name, value] : pairs) copy.setValue(row, copy.requireColumn(name), value);
  if (notes) {
    hasNotesTable_ = hasNotesTable_ || addedNotesTable;
    // Empty notes are left out, and so is a field with no others. If position 0 has one empty note
    // and position 2 a written one, kept holds only position 2.
    ConfigNotes kept;
    for (const auto& [position, channels] : notes->notes) {
      ChannelNotes typed;
      for (const auto& [channel, note] : channels)
        if (!note.isEmpty()) typed.emplace(channel, note);
      if (!typed.empty()) kept.emplace(position, std::move(typed));
    }
    const std::pair<QString, qint64> key{QString::fromLatin1(notes->table), notes->id};
    if (kept.empty())
      notes_.erase(key);
    else
      notes_[key] = std::move(kept);
    if (notes->bases) {
      hasBasesTable_ = hasBasesTable_ || addedBasesTable;
      // In memory, default bytes are shown by having no entry, even though the file may hold a row
      // for them.
      if (notes->bases->isDefault())
        bases_.erase(key);
      else
        bases_[key] = *notes->bases;
    }
  }
}

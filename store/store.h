#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <memory>

#include "store/busnodeimages.h"
#include "store/catalogue.h"
#include "store/cataloguelists.h"
#include "store/memtable.h"
#include "store/module.h"
#include "store/schema.h"
#include "store/sqlitedb.h"

// The data file "Tavrix.dat": opened and closed, the working configuration `SysSetup` and the
// ten slots `BackUp`, and the catalogue `Tavrix` read at Open as a Catalogue (catalogue.h) that
// it hands out. Each table is read whole into memory at Open, but for the catalogue's pictures,
// which the catalogue reads when they are first needed. Every store is written through at
// once, in its own transaction, and is durable when the call returns. The notes of the
// configurations' channels live in a table of their own (schema::kNotesTable), which a file of
// an older program lacks: it then reads as no notes, and is added with the first note stored,
// in the same transaction as the configuration it belongs to. SysSetup and BackUp keep their
// columns, so an older program opens the file as before.
//
// While the store is closed, Open, Close and the two stores do nothing harmful (a store then
// does nothing); every other operation fails with a CommandError.
class Store {
 public:
  enum class OpenResult { Opened, FileMissing };
  using Pairs = std::vector<std::pair<QString, QString>>;
  struct SlotInfo {
    qint64 id = 0;
    QString naam;
  };

  static QString dataFileName() { return QStringLiteral("Tavrix.dat"); }
  // The two-line message shown when the data file is not in the work directory.
  static QString missingFileMessage();
  // The message when the password setting is empty; the file is then left as it is.
  static QString emptyPasswordMessage();

  static constexpr int kDefaultBusyTimeoutMs = SqliteDb::kBusyTimeoutMs;

  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // An open store moves whole, its file and its copies of the tables; the one moved from is
  // closed.
  Store(Store&& other) noexcept;
  Store& operator=(Store&& other) noexcept;

  // Opens "Tavrix.dat" in workDir keyed with the password. A missing file answers FileMissing
  // and leaves the store closed; an empty password throws emptyPasswordMessage() before the
  // file is touched; any database error (wrong password, not a database, a missing
  // table) throws the database layer's message and leaves the store closed. Every statement
  // waits up to busyTimeoutMs for a lock another program holds on the file.
  OpenResult Open(const QString& workDir, const QString& password,
                  int busyTimeoutMs = kDefaultBusyTimeoutMs);
  void Close();
  bool isOpen() const { return db_.isOpen(); }
  const QString& path() const { return path_; }

  // The catalogue as the last Open read it; while the file is closed, Catalogue::closed(). A
  // reference stays valid until the next Open or Close; the shared form outlives them.
  const Catalogue& catalogue() const { return catalogue_ ? *catalogue_ : Catalogue::closed(); }
  std::shared_ptr<const Catalogue> sharedCatalogue() const { return catalogue_; }

  // The catalogue tree and the BOM option lists of the file's own tables, read at Open; none
  // when the file holds no such table (the program then shows its fixed tree and lists).
  const std::optional<cataloguelists::Tree>& catalogueTree() const { return tree_; }
  const std::optional<cataloguelists::OptionLists>& optionLists() const { return options_; }
  // The bus nodes' image layouts and protocols; none where the file has no such table.
  const std::optional<busnodeimages::Rows>& busNodeImages() const { return busNodes_; }

  // The notes of one configuration's channels, by its field: 0 for BN, 1 to 64 for pos1 to
  // pos64. A field without notes has no entry.
  using ConfigNotes = std::map<int, ChannelNotes>;

  // The working configuration: the first row of SysSetup (none yet: every field reads empty).
  QString workingField(const QString& name) const;
  // The fields given; the notes stay as they are.
  void storeWorking(const Pairs& pairs);
  // The fields given and the notes of the working configuration, which replace every note it
  // had, in one committed store.
  void storeWorking(const Pairs& pairs, const ConfigNotes& notes);
  const ConfigNotes& workingNotes() const;
  // The fields, the notes and the base bytes of the working configuration, in one committed
  // store. The base bytes live in a table of their own (schema::kBasesTable), added with the
  // first base byte other than 0; a file without it reads as bases 0.
  void storeWorking(const Pairs& pairs, const ConfigNotes& notes, const ImageBases& bases);
  const ImageBases& workingBases() const;

  // The slots, in table order, as the last Open or reloadSlots read them.
  std::vector<SlotInfo> listSlots() const;
  // Reads the slot table from the file anew, so that slots another program saved meanwhile are
  // seen; no slot is current afterwards. A read that fails throws the database's message and
  // leaves the copy as it was.
  void reloadSlots();
  bool findSlot(qint64 id);
  QString slotField(const QString& name) const;
  // The current slot's notes, as the last Open or reloadSlots read them.
  const ConfigNotes& slotNotes() const;
  // The fields given; the slot's notes stay as they are.
  void storeSlot(const Pairs& pairs);
  // The fields given and the slot's notes, which replace every note it had, in one committed
  // store.
  void storeSlot(const Pairs& pairs, const ConfigNotes& notes);
  // The fields, the notes and the base bytes of the current slot, in one committed store.
  void storeSlot(const Pairs& pairs, const ConfigNotes& notes, const ImageBases& bases);
  // The current slot's base bytes, as the last Open or reloadSlots read them.
  const ImageBases& slotBases() const;
  // The current slot's columns as the file holds them (an empty field and NULL stay apart), and
  // such values written back in one committed store.
  using Values = std::vector<std::pair<QString, QVariant>>;
  Values slotValues(const QStringList& names) const;
  void storeSlotValues(const Values& values);

  // Told of every store of a row: what it is about to write, before anything reaches the file,
  // and whether it ended committed or failed. The kill test logs this, to know what the file
  // may hold after a kill; the program sets none.
  class StoreWatch {
   public:
    virtual ~StoreWatch() = default;
    // rowId 0: a new row.
    virtual void storing(const char* table, qint64 rowId, const Pairs& pairs) = 0;
    virtual void stored(bool committed) = 0;
  };
  void setStoreWatch(StoreWatch* watch) { watch_ = watch; }

 private:
  // The notes a store replaces: those of the configuration in that table with that Id.
  struct NotesOf {
    const char* table;
    qint64 id;
    const ConfigNotes& notes;
    // The base bytes the store replaces too; null: they stay as they are.
    const ImageBases* bases = nullptr;
  };
  void requireOpen() const;
  void storeRow(const char* table, MemTable& copy, int row, const Pairs& pairs, bool slot,
                const NotesOf* notes = nullptr);
  void storeRow(const char* table, MemTable& copy, int row, const Values& values, bool slot,
                const NotesOf* notes = nullptr);
  void loadLists();
  // Reads the notes table, every configuration's or the slots' only; none without the table.
  void loadNotes(bool slotsOnly);
  // Writes the configuration's notes in place of those the file held, inside the transaction
  // of its store; answers whether it added the table.
  bool writeNotes(const NotesOf& notes);
  // The base bytes, as loadNotes and writeNotes do the notes.
  void loadBases(bool slotsOnly);
  bool writeBases(const NotesOf& notes);
  qint64 currentSlotId() const;

  SqliteDb db_;
  QString path_;
  std::shared_ptr<const Catalogue> catalogue_;
  MemTable working_;
  MemTable slots_;
  std::optional<cataloguelists::Tree> tree_;
  std::optional<cataloguelists::OptionLists> options_;
  std::optional<busnodeimages::Rows> busNodes_;
  // The notes by configuration: its table's name and its Id (0 for the working configuration).
  std::map<std::pair<QString, qint64>, ConfigNotes> notes_;
  bool hasNotesTable_ = false;
  // The base bytes by configuration, as the notes; a configuration without an entry has 0.
  std::map<std::pair<QString, qint64>, ImageBases> bases_;
  bool hasBasesTable_ = false;
  int currentSlot_ = -1;
  StoreWatch* watch_ = nullptr;
};

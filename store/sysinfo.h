#pragma once

#include <QString>
#include <vector>

#include "store/module.h"

// The station sequence: position 0 the bus node, positions 1, 2, ... the slice modules in rail
// order, each a Module: its type and the notes of its channels. The picture, the calculation
// and the bill of material read only the types (get, entries); the editing moves a module whole,
// its notes with it. Only the operations below change it; get, notes, module, setNotes,
// exchange and insert out of range raise a CommandError and leave the sequence as it was,
// remove out of range does nothing.
class SysInfo {
 public:
  int count() const { return static_cast<int>(types_.size()); }
  const QString& get(int i) const;
  const ChannelNotes& notes(int i) const;
  Module module(int i) const;
  // A module without notes, or a module with its own.
  void append(const QString& type) { append(Module{type, {}}); }
  void append(Module module);
  // Position 0 becomes a bus node of that type (its notes kept when it is of that type
  // already); on an empty sequence it becomes its only entry.
  void setBusNode(const QString& type);
  // 0 <= i <= count(); i == count() appends.
  void insert(int i, const QString& type) { insert(i, Module{type, {}}); }
  void insert(int i, Module module);
  void setNotes(int i, ChannelNotes notes);
  // The base bytes of the station's images; clear() sets them back to 0.
  const ImageBases& bases() const { return bases_; }
  void setBases(const ImageBases& bases) { bases_ = bases; }
  void remove(int i);
  void exchange(int i, int j);
  void clear();

  // The types, position by position.
  const std::vector<QString>& entries() const { return types_; }
  // Whether any module has a note.
  bool hasNotes() const;
  bool operator==(const SysInfo&) const = default;
  // "BN-PN, DI8, DO8", for messages and test output.
  QString toString() const;

 private:
  void check(int i) const;
  // Position by position: the types, and the notes of the same module.
  std::vector<QString> types_;
  std::vector<ChannelNotes> notes_;
  ImageBases bases_;
};

#pragma once

#include <QString>
#include <vector>

// The station sequence: position 0 the bus node, positions 1, 2, ... the slice modules in rail
// order. Only the operations below change it; get, exchange and insert out of range raise a
// CommandError and leave the sequence as it was, remove out of range does nothing.
class SysInfo {
 public:
  int count() const { return static_cast<int>(entries_.size()); }
  const QString& get(int i) const;
  void append(const QString& type) { entries_.push_back(type); }
  // Position 0 becomes type; on an empty sequence type becomes its only entry.
  void setBusNode(const QString& type);
  // 0 <= i <= count(); i == count() appends.
  void insert(int i, const QString& type);
  void remove(int i);
  void exchange(int i, int j);
  void clear() { entries_.clear(); }

  const std::vector<QString>& entries() const { return entries_; }
  bool operator==(const SysInfo&) const = default;
  // "BN-PN, DI8, DO8", for messages and test output.
  QString toString() const;

 private:
  void check(int i) const;
  std::vector<QString> entries_;
};

/*
 * Keeps a station as two parallel vectors, one of types and one of notes, where the same index
 * means the same module. Every edit that adds, drops or moves an entry therefore does so in both
 * vectors. Access by position goes through a shared range check that throws before anything is
 * touched.
 */
#include "store/sysinfo.h"

#include <algorithm>
#include <utility>

#include "base/commanderror.h"

void SysInfo::check(int i) const {
  if (i < 0 || i >= count())
    throw CommandError(QStringLiteral("Station position %1 does not exist: the station holds "
                                      "positions 0 to %2.")
                           .arg(i)
                           .arg(count() - 1));
}

// The reference points into the vector, so an insert, append, remove or clear can leave it
// dangling.
const QString& SysInfo::get(int i) const {
  check(i);
  return types_[static_cast<std::size_t>(i)];
}

const ChannelNotes& SysInfo::notes(int i) const {
  check(i);
  return notes_[static_cast<std::size_t>(i)];
}

Module SysInfo::module(int i) const {
  check(i);
  return {types_[static_cast<std::size_t>(i)], notes_[static_cast<std::size_t>(i)]};
}

void SysInfo::append(Module module) {
  types_.push_back(std::move(module.type));
  notes_.push_back(std::move(module.notes));
}

void SysInfo::setBusNode(const QString& type) {
  if (types_.empty()) {
    append(type);
  } else if (types_.front() != type) {
    types_.front() = type;
    // Notes belong to the channels of the old type, so they go with it.
    notes_.front().clear();
  }
}

void SysInfo::insert(int i, Module module) {
  // Unlike check(), this lets i equal count(): with 3 entries, 3 is valid and 4 throws.
  if (i < 0 || i > count())
    throw CommandError(QStringLiteral("Cannot insert at station position %1: the station holds "
                                      "positions 0 to %2.")
                           .arg(i)
                           .arg(count() - 1));
  types_.insert(types_.begin() + i, std::move(module.type));
  notes_.insert(notes_.begin() + i, std::move(module.notes));
}

void SysInfo::setNotes(int i, ChannelNotes notes) {
  check(i);
  notes_[static_cast<std::size_t>(i)] = std::move(notes);
}

void SysInfo::remove(int i) {
  if (i < 0 || i >= count()) return;
  // Later modules move down one: removing 1 of 0 to 3 makes the old 2 the new 1.
  types_.erase(types_.begin() + i);
  notes_.erase(notes_.begin() + i);
}

void SysInfo::exchange(int i, int j) {
  check(i);
  // Both positions are checked before the first swap, so a bad j changes nothing.
  check(j);
  std::swap(types_[static_cast<std::size_t>(i)], types_[static_cast<std::size_t>(j)]);
  std::swap(notes_[static_cast<std::size_t>(i)], notes_[static_cast<std::size_t>(j)]);
}

void SysInfo::clear() {
  types_.clear();
  notes_.clear();
  bases_ = {};
}

bool SysInfo::hasNotes() const {
  return std::any_of(notes_.begin(), notes_.end(),
                     [](const ChannelNotes& n) { return !n.empty(); });
}

QString SysInfo::toString() const {
  QString out;
  for (const QString& e : types_) {
    if (!out.isEmpty()) out += QStringLiteral(", ");
    out += e;
  }
  return out;
}

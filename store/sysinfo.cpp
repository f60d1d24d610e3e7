/*
 * Holds the station in a vector where an entry's index is its position, so inserting or removing
 * shifts the later modules by one. Range checks run before any change.
 */
#include "store/sysinfo.h"

#include <utility>

#include "base/commanderror.h"

void SysInfo::check(int i) const {
  if (i < 0 || i >= count())
    throw CommandError(QStringLiteral("Station position %1 does not exist: the station holds "
                                      "positions 0 to %2.")
                           .arg(i)
                           .arg(count() - 1));
}

const QString& SysInfo::get(int i) const {
  check(i);
  return entries_[static_cast<std::size_t>(i)];
}

void SysInfo::setBusNode(const QString& type) {
  if (entries_.empty())
    entries_.push_back(type);
  else
    entries_.front() = type;
}

void SysInfo::insert(int i, const QString& type) {
  // Unlike check(), this lets i == count() through, so position 0 is valid on an empty sequence.
  if (i < 0 || i > count())
    throw CommandError(QStringLiteral("Cannot insert at station position %1: the station holds "
                                      "positions 0 to %2.")
                           .arg(i)
                           .arg(count() - 1));
  entries_.insert(entries_.begin() + i, type);
}

void SysInfo::remove(int i) {
  // Removing position 1 from A, B, C moves C to position 1.
  if (i >= 0 && i < count()) entries_.erase(entries_.begin() + i);
}

void SysInfo::exchange(int i, int j) {
  check(i);
  // Both positions are checked before the swap, so a bad j leaves the order untouched.
  check(j);
  std::swap(entries_[static_cast<std::size_t>(i)], entries_[static_cast<std::size_t>(j)]);
}

QString SysInfo::toString() const {
  QString out;
  for (const QString& e : entries_) {
    if (!out.isEmpty()) out += QStringLiteral(", ");
    out += e;
  }
  return out;
}

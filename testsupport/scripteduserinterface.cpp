/*
 * Logs each confirmation before answering it, and filters that log by kind.
 */
#include "testsupport/scripteduserinterface.h"

bool ScriptedUserInterface::confirm(const QString& text) {
  entries_.push_back({Kind::Confirm, text});
  // Each question uses up one scripted answer.
  if (answers_.empty()) return defaultAnswer_;
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

QStringList ScriptedUserInterface::texts(Kind kind) const {
  QStringList out;
  for (const Entry& e : entries_)
    if (e.kind == kind) out << e.text;
  return out;
}

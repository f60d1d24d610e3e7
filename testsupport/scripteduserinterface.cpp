#include "testsupport/scripteduserinterface.h"

bool ScriptedUserInterface::confirm(const QString& text) {
  entries_.push_back({Kind::Confirm, text});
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

// ---------------------------------------------------------------------------------------------
// The dialogs of the saved configurations and the wizards

ScriptedUserInterface::SaveDialog::SaveDialog() {
  for (int i = 0; i < configs::kSlotCount; ++i)
    names[static_cast<std::size_t>(i)] = configs::defaultName(i + 1);
}

template <typename Dialog>
bool ScriptedUserInterface::take(std::deque<Answer<Dialog>>& answers, Dialog& dialog) {
  if (answers.empty()) return false;
  const Answer<Dialog> answer = answers.front();
  answers.pop_front();
  if (answer.change) answer.change(dialog);
  return answer.ok;
}

std::optional<configs::SaveChoice> ScriptedUserInterface::saveBackUp(
    const configs::SlotNames& storedNames) {
  dialogsShown_ << QStringLiteral("SaveBckUp");
  for (std::size_t i = 0; i < storedNames.size(); ++i)
    if (storedNames[i]) saveDialog_.names[i] = *storedNames[i];
  if (!take(saveAnswers_, saveDialog_)) return std::nullopt;
  return configs::SaveChoice{saveDialog_.ticked, saveDialog_.names};
}

std::optional<int> ScriptedUserInterface::openBackUp(const QStringList& slotNames) {
  dialogsShown_ << QStringLiteral("OpenBckUp");
  openDialog_ = OpenDialog{slotNames, -1};
  if (!take(openAnswers_, openDialog_)) return std::nullopt;
  return openDialog_.chosen;
}

std::optional<UserInterface::WizardChoice> ScriptedUserInterface::wizNew() {
  dialogsShown_ << QStringLiteral("WizNew");
  wizardDialog_.network = wizards::Network::Profinet;
  if (!take(wizardAnswers_, wizardDialog_)) return std::nullopt;
  return WizardChoice{wizardDialog_.network, wizardDialog_.counts};
}

std::optional<wizards::ChannelCounts> ScriptedUserInterface::toAddNew() {
  dialogsShown_ << QStringLiteral("ToAddNew");
  if (!take(addAnswers_, addDialog_)) return std::nullopt;
  return addDialog_;
}

void ScriptedUserInterface::answerSave(bool ok, std::function<void(SaveDialog&)> change) {
  saveAnswers_.push_back({ok, std::move(change)});
}

void ScriptedUserInterface::answerOpen(bool ok, int item) {
  openAnswers_.push_back({ok, [item](OpenDialog& d) { d.chosen = item; }});
}

void ScriptedUserInterface::answerWizard(bool ok, std::function<void(WizardDialog&)> change) {
  wizardAnswers_.push_back({ok, std::move(change)});
}

void ScriptedUserInterface::answerAdd(bool ok,
                                      std::function<void(wizards::ChannelCounts&)> change) {
  addAnswers_.push_back({ok, std::move(change)});
}

std::optional<QString> ScriptedUserInterface::saveFileName(const QString& caption,
                                                           const QString& proposed,
                                                           const QString& filter) {
  fileDialogsShown << caption;
  proposedFiles << proposed;
  fileFilters << filter;
  if (fileAnswers.empty()) return std::nullopt;
  const bool chosen = fileAnswers.front().has_value();
  const QString path = fileAnswers.front().value_or(QString());
  fileAnswers.pop_front();
  if (!chosen) return std::nullopt;
  return path;
}

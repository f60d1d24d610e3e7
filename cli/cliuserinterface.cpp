#include "cli/cliuserinterface.h"

#include <QPdfWriter>

#include "bom/reportpainter.h"

std::optional<configs::SaveChoice> CliUserInterface::saveBackUp(
    const configs::SlotNames& storedNames) {
  if (answers_.saveSlot < 1 || answers_.saveSlot > configs::kSlotCount) return std::nullopt;
  configs::SaveChoice choice;
  const auto index = static_cast<std::size_t>(answers_.saveSlot - 1);
  choice.ticked[index] = true;
  for (std::size_t i = 0; i < choice.names.size(); ++i)
    choice.names[i] = storedNames[i].value_or(configs::defaultName(static_cast<int>(i) + 1));
  if (!answers_.saveName.isEmpty()) choice.names[index] = answers_.saveName;
  return choice;
}

std::optional<int> CliUserInterface::openBackUp(const QStringList& slotNames) {
  if (answers_.openItem < 0 || answers_.openItem >= slotNames.size()) return std::nullopt;
  return answers_.openItem;
}

// The dialog as the user would leave it: the rows of the given article ids ticked, the special
// rows as given. An id that no row has is said, and the command stops.
bool CliUserInterface::bomOptions(bom::Selection& selection) {
  selection = bom::Selection::defaults();
  for (const QString& id : answers_.optionIds) {
    if (!selection.tick(id)) {
      errors_ << QStringLiteral("No option row has the article id \"%1\".").arg(id);
      return false;
    }
  }
  if (answers_.noSpecials || !answers_.specials.isEmpty())
    for (bom::SpecialRow& row : selection.specials) row.selected = false;
  for (int i = 0; i < answers_.specials.size() && i < bom::kSpecialRowCount; ++i) {
    const QStringList fields = answers_.specials.at(i).split(QLatin1Char(';'));
    bom::SpecialRow& row = selection.specials[static_cast<std::size_t>(i)];
    row.selected = true;
    row.quantity = fields.value(0);
    row.articleNumber = fields.value(1);
    row.description = fields.value(2);
    row.price = fields.value(3);
  }
  return true;
}

bool CliUserInterface::printReport(const ReportJob& layout) {
  QPdfWriter writer(answers_.pdfPath);
  // As the program's printer prints into a PDF file: A4 at 1200 dpi, its default margins.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(QPageLayout::Portrait);
  writer.setResolution(1200);
  writer.setCreator(QStringLiteral("tavrix-cli"));
  printed_ = bom::printReportOn(writer, layout);
  if (!printed_) errors_ << QStringLiteral("Cannot create file \"%1\".").arg(answers_.pdfPath);
  return printed_;
}

QStringList CliUserInterface::takeTexts() {
  QStringList texts = errors_ + messages_;
  errors_.clear();
  messages_.clear();
  return texts;
}

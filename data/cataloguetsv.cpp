/*
 * Turns the tab-separated catalogue text into a list of articles. parseCatalogue first maps the
 * header's names to cell positions, then builds a list of setters from the schema's fields plus
 * three extra columns, and binds the two by name, so the column order in the text is free. Each
 * non-blank line after the header then runs through the bound setters, which convert cells with
 * the small helpers. A bad value ends the parse through fail, so callers get a full list or an
 * exception.
 */
#include "data/cataloguetsv.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

#include "base/amount.h"
#include "base/commanderror.h"
#include "base/numbertext.h"
#include "store/schema.h"

namespace sample {

namespace {

// Counted in UTF-16 units, as QString::size does.
constexpr int kTypeWidth = 20;
constexpr int kOmschWidth = 100;
constexpr int kNumberWidth = 30;

// The two texts go in with one arg call, so a "%1" inside a quoted cell is not taken for a
// placeholder.
[[noreturn]] void fail(int line, const QString& column, const QString& what) {
  throw CommandError(
      QStringLiteral("catalogue.tsv line %1, column %2: %3").arg(line).arg(column, what));
}

int wholeNumber(const QString& cell, int line, const QString& column) {
  if (cell.isEmpty()) return 0;
  const auto n = numbertext::readInt(cell);
  if (!n) fail(line, column, QStringLiteral("\"%1\" is no whole number").arg(cell));
  return *n;
}

// Amount::parse only checks the cell; the text itself is returned, so its digits reach the article
// unchanged.
QString decimal(const QString& cell, int line, const QString& column) {
  if (cell.isEmpty()) return {};
  const auto a = Amount::parse(cell);
  if (!a) fail(line, column, QStringLiteral("\"%1\" is no decimal number").arg(cell));
  // At most four decimals: the data file keeps amounts to the ten-thousandth.
  const qsizetype dot = cell.indexOf(u'.');
  // With "12.3456" the dot is at 2 and 7 - 2 - 1 = 4 decimals pass; "12.34567" gives 5 and fails.
  // Trailing zeros count too.
  if (dot >= 0 && cell.size() - dot - 1 > 4)
    fail(line, column, QStringLiteral("\"%1\" has more than four decimals").arg(cell));
  return cell;
}

QString text(const QString& cell, int line, const QString& column, int width) {
  if (cell.size() > width)
    fail(line, column, QStringLiteral("longer than %1 characters").arg(width));
  // Null instead of empty: rowValue in data/datafile.cpp tells the two apart.
  return cell.isEmpty() ? QString() : cell;
}

}  // namespace

std::vector<Article> parseCatalogue(const QByteArray& tsv) {
  using schema::Field;
  const QStringList lines = QString::fromUtf8(tsv).split(u'\n');
  if (lines.isEmpty() || lines.first().trimmed().isEmpty())
    throw CommandError(QStringLiteral("catalogue.tsv has no header line"));

  const QStringList header = lines.first().split(u'\t');
  QHash<QString, int> column;
  // Trimming also takes the carriage return off the last name. Of two columns with the same name
  // the later one counts.
  for (int i = 0; i < header.size(); ++i) column.insert(header[i].trimmed(), i);

  // Every column of the source and how it goes into an article.
  using Setter = std::function<void(Article&, const QString&, int)>;
  std::vector<std::pair<QString, Setter>> setters;
  auto add = [&](const QString& name, Setter s) { setters.emplace_back(name, std::move(s)); };
  // The catalogue's fields by their kinds; the pictures are drawn, not in the source.
  for (const schema::FieldInfo& info : schema::kFields) {
    const Field f = info.field;
    const QString name = QString::fromLatin1(info.name);
    switch (info.kind) {
      case schema::Kind::Text: {
        const int width = f == Field::Type    ? kTypeWidth
                          : f == Field::Omsch ? kOmschWidth
                                              : kNumberWidth;
        // f, name and width are copied because the setter runs after this loop turn has ended.
        add(name, [&, f, name, width](Article& a, const QString& c, int l) {
          if (f == Field::Type && c.isEmpty()) fail(l, name, QStringLiteral("empty"));
          a.row.text(f) = text(c, l, name, width);
        });
        break;
      }
      case schema::Kind::Decimal:
        add(name, [&, f, name](Article& a, const QString& c, int l) {
          a.row.text(f) = decimal(c, l, name);
        });
        break;
      case schema::Kind::Whole:
        add(name, [&, f, name](Article& a, const QString& c, int l) {
          a.row.whole(f) = wholeNumber(c, l, name);
        });
        break;
      case schema::Kind::Picture:
        break;
    }
  }
  add(QStringLiteral("Option"), [&](Article& a, const QString& c, int l) {
    a.optionList = wholeNumber(c, l, QStringLiteral("Option"));
    if (a.optionList < 0 || a.optionList > 6)
      fail(l, QStringLiteral("Option"), QStringLiteral("not a list 1 to 6"));
  });
  add(QStringLiteral("Special"), [&](Article& a, const QString& c, int l) {
    a.specialRow = wholeNumber(c, l, QStringLiteral("Special"));
    if (a.specialRow < 0 || a.specialRow > 10)
      fail(l, QStringLiteral("Special"), QStringLiteral("not a special row 1 to 10"));
  });
  add(QStringLiteral("OptionText"), [&](Article& a, const QString& c, int) { a.optionText = c; });

  // Holds pointers into setters, so nothing may be added to that vector from here on.
  std::vector<std::pair<int, Setter*>> bound;
  for (auto& [n, s] : setters) {
    const auto it = column.constFind(n);
    if (it == column.cend())
      throw CommandError(QStringLiteral("catalogue.tsv has no column %1").arg(n));
    bound.emplace_back(*it, &s);
  }

  std::vector<Article> articles;
  for (int i = 1; i < lines.size(); ++i) {
    QString line = lines[i];
    // Only the carriage return goes: trimming the line would also drop trailing tabs, which stand
    // for empty cells and count in the size check below.
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const QStringList cells = line.split(u'\t');
    const int lineNo = i + 1;
    // Equal counts keep each bound index inside cells.
    if (cells.size() != header.size())
      throw CommandError(QStringLiteral("catalogue.tsv line %1 has %2 fields instead of %3")
                             .arg(lineNo)
                             .arg(cells.size())
                             .arg(header.size()));
    Article a;
    for (const auto& [index, setter] : bound) (*setter)(a, cells[index], lineNo);
    // The space keeps "DI80 ..." from passing for article DI8. The check needs several columns, so
    // it waits until the setters have run.
    if (a.optionList > 0 && !a.optionText.startsWith(a.row.type + u' '))
      fail(lineNo, QStringLiteral("OptionText"),
           QStringLiteral("does not begin with the article id and a space"));
    for (const Article& other : articles)
      if (other.row.type == a.row.type)
        fail(lineNo, QString::fromLatin1(schema::fieldName(Field::Type)),
             QStringLiteral("\"%1\" appears twice").arg(a.row.type));
    articles.push_back(std::move(a));
  }
  return articles;
}

}  // namespace sample

#include "cli/options.h"

#include <QCoreApplication>
#include <array>

#include "base/numbertext.h"

namespace cli {

namespace {

struct CommandWord {
  Command command;
  const char* word;
};
constexpr std::array<CommandWord, 13> kCommands = {{
    {Command::Wizard, "wizard"},
    {Command::Bom, "bom"},
    {Command::Report, "report"},
    {Command::Order, "order"},
    {Command::Picture, "picture"},
    {Command::Price, "price"},
    {Command::Panel, "panel"},
    {Command::Slots, "slots"},
    {Command::Batch, "batch"},
    {Command::BatchRow, "batch-row"},
    {Command::Channels, "channels"},
    {Command::Drawing, "drawing"},
    {Command::Markers, "markers"},
}};

bool takesStation(Command c) {
  return c == Command::Wizard || c == Command::Bom || c == Command::Report || c == Command::Order ||
         c == Command::Picture || c == Command::Price || c == Command::Panel ||
         c == Command::BatchRow || c == Command::Channels || c == Command::Drawing ||
         c == Command::Markers;
}

std::optional<int> wholeNumber(const QString& text, int low, int high) {
  const auto n = numbertext::readInt(text);
  if (!n || *n < low || *n > high) return std::nullopt;
  return n;
}

QString normalised(const QString& name) {
  QString s = name.toLower();
  s.remove(QLatin1Char(' '));
  return s;
}

}  // namespace

QString countOption(const wizards::CountField& field) {
  return QStringLiteral("--") +
         QString::fromLatin1(field.name).toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

std::optional<wizards::Network> networkByName(const QString& name) {
  const QString wanted = normalised(name);
  for (int i = 0; i < wizards::kNetworkCount; ++i) {
    const auto network = static_cast<wizards::Network>(i);
    if (normalised(wizards::networkItems().at(i)) == wanted ||
        normalised(wizards::busNodeType(network)) == wanted)
      return network;
  }
  return std::nullopt;
}

QString commandName(Command command) {
  for (const CommandWord& c : kCommands)
    if (c.command == command) return QString::fromLatin1(c.word);
  return {};
}

Parsed parse(const QStringList& args) {
  Parsed result;
  Options& o = result.options;
  auto fail = [&result](const QString& text) {
    result.error = text;
    return result;
  };
  if (args.isEmpty()) return fail(QStringLiteral("no command given"));
  const QString first = args.first();
  if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
    o.help = true;
    o.command = Command::Batch;  // unused: the overall help
    result.error.clear();
    return result;
  }
  bool known = false;
  for (const CommandWord& c : kCommands)
    if (first == QLatin1String(c.word)) {
      o.command = c.command;
      known = true;
    }
  if (!known) return fail(QStringLiteral("unknown command \"%1\"").arg(first));

  int sourcesGiven = 0;
  bool countsGiven = false;
  bool networkGiven = false;
  QStringList positional;
  for (int i = 1; i < args.size(); ++i) {
    QString word = args.at(i);
    QString value;
    bool hasValue = false;
    if (word.startsWith(QLatin1String("--")) && word.contains(QLatin1Char('='))) {
      const qsizetype eq = word.indexOf(QLatin1Char('='));
      value = word.mid(eq + 1);
      word = word.left(eq);
      hasValue = true;
    }
    auto next = [&](QString& into) {
      if (hasValue) {
        into = value;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      into = args.at(++i);
      return true;
    };
    auto needValue = [&](QString& into) -> bool {
      if (next(into)) return true;
      result.error = QStringLiteral("%1 needs a value").arg(word);
      return false;
    };
    auto flag = [&]() -> bool {
      if (!hasValue) return true;
      result.error = QStringLiteral("%1 takes no value").arg(word);
      return false;
    };

    if (word == QLatin1String("--help")) {
      if (!flag()) return result;
      o.help = true;
      continue;
    }
    if (word == QLatin1String("--data")) {
      if (!needValue(o.dataFile)) return result;
      continue;
    }
    if (word == QLatin1String("--locale")) {
      if (!needValue(o.locale)) return result;
      continue;
    }
    if (takesStation(o.command)) {
      if (word == QLatin1String("--slot")) {
        QString v;
        if (!needValue(v)) return result;
        const std::optional<int> nr = wholeNumber(v, 1, 10);
        if (!nr) return fail(QStringLiteral("--slot takes a slot number from 1 to 10"));
        o.source.kind = StationSource::Kind::Slot;
        o.source.slot = *nr;
        ++sourcesGiven;
        continue;
      }
      if (word == QLatin1String("--station")) {
        QString v;
        if (!needValue(v)) return result;
        o.source.kind = StationSource::Kind::Types;
        o.source.types.clear();
        ++sourcesGiven;
        for (const QString& t : v.split(QLatin1Char(','))) o.source.types << t.trimmed();
        if (o.source.types.contains(QString()))
          return fail(QStringLiteral("--station takes types separated by commas, none empty"));
        continue;
      }
      if (word == QLatin1String("--network")) {
        QString v;
        if (!needValue(v)) return result;
        const std::optional<wizards::Network> network = networkByName(v);
        if (!network) return fail(QStringLiteral("unknown network \"%1\"").arg(v));
        o.source.network = *network;
        networkGiven = true;
        continue;
      }
      bool isCount = false;
      for (const wizards::CountField& f : wizards::countFields()) {
        if (word != countOption(f)) continue;
        QString v;
        if (!needValue(v)) return result;
        const std::optional<int> n = wholeNumber(v, wizards::kMinCount, wizards::kMaxCount);
        if (!n)
          return fail(QStringLiteral("%1 takes a whole number from %2 to %3")
                          .arg(word)
                          .arg(wizards::kMinCount)
                          .arg(wizards::kMaxCount));
        o.source.counts.*f.count = *n;
        countsGiven = true;
        isCount = true;
      }
      if (isCount) continue;
      if (word == QLatin1String("--bulk-add")) {
        if (!flag()) return result;
        o.source.bulkAdd = true;
        continue;
      }
      if (word == QLatin1String("--save-slot")) {
        QString v;
        if (!needValue(v)) return result;
        o.saveSlot = wholeNumber(v, 1, 10);
        if (!o.saveSlot)
          return fail(QStringLiteral("--save-slot takes a slot number from 1 to 10"));
        continue;
      }
      if (word == QLatin1String("--name")) {
        if (!needValue(o.saveName)) return result;
        continue;
      }
      if (word == QLatin1String("--store")) {
        if (!flag()) return result;
        o.store = true;
        continue;
      }
    }
    const bool selection =
        o.command == Command::Bom || o.command == Command::Report || o.command == Command::Order;
    if (selection && word == QLatin1String("--option")) {
      QString v;
      if (!needValue(v)) return result;
      o.optionIds << v;
      continue;
    }
    if (selection && word == QLatin1String("--special")) {
      QString v;
      if (!needValue(v)) return result;
      if (v.count(QLatin1Char(';')) != 3)
        return fail(QStringLiteral(
            "--special takes four fields \"QTY;ARTICLE;DESCRIPTION;PRICE\" separated by \";\""));
      o.specials << v;
      continue;
    }
    if (selection && word == QLatin1String("--no-specials")) {
      if (!flag()) return result;
      o.noSpecials = true;
      continue;
    }
    const bool outFile = o.command == Command::Bom || o.command == Command::Order ||
                         o.command == Command::Panel || o.command == Command::Batch ||
                         o.command == Command::BatchRow || o.command == Command::Channels ||
                         o.command == Command::Drawing || o.command == Command::Markers;
    if ((outFile && word == QLatin1String("--out")) ||
        (o.command == Command::Report && word == QLatin1String("--pdf")) ||
        (o.command == Command::Picture && word == QLatin1String("--png"))) {
      if (!needValue(o.out)) return result;
      continue;
    }
    if (o.command == Command::Markers && word == QLatin1String("--modules-only")) {
      if (!flag()) return result;
      o.modulesOnly = true;
      continue;
    }
    if (o.command == Command::Picture && word == QLatin1String("--zoom")) {
      QString v;
      if (!needValue(v)) return result;
      o.zoom = wholeNumber(v, 10, 100);
      if (!o.zoom) return fail(QStringLiteral("--zoom takes a percentage from 10 to 100"));
      continue;
    }
    if (o.command == Command::BatchRow && word == QLatin1String("--line")) {
      QString v;
      if (!needValue(v)) return result;
      o.batchLine = wholeNumber(v, 1, 1 << 30).value_or(0);
      continue;
    }
    if (o.command == Command::BatchRow && word == QLatin1String("--row-name")) {
      if (!needValue(o.batchName)) return result;
      continue;
    }
    if (o.command == Command::Channels) {
      const ChannelsWord w = channelsOption(word, needValue, o.channels, result.error);
      if (w == ChannelsWord::Error) return result;
      if (w == ChannelsWord::Taken) continue;
    }
    if (word.startsWith(QLatin1Char('-')) && word != QLatin1String("-"))
      return fail(QStringLiteral("%1 is not an option of %2").arg(word, commandName(o.command)));
    positional << args.at(i);
  }
  if (o.help) return result;
  if (sourcesGiven > 1)
    return fail(QStringLiteral("give the station as --slot, --station or the counts, not two"));

  if (o.command == Command::Batch) {
    if (positional.size() != 1) return fail(QStringLiteral("batch takes one file of stations"));
    o.batchFile = positional.first();
    if (o.out.isEmpty()) return fail(QStringLiteral("batch needs --out DIR"));
    return result;
  }
  if (o.command == Command::Channels && positional.size() == 1) {
    // channels STATION: a slot number, or the types separated by commas.
    if (sourcesGiven > 0 || countsGiven || networkGiven)
      return fail(QStringLiteral("give the station as --slot, --station or the counts, not two"));
    const QString s = positional.takeFirst();
    if (const std::optional<int> nr = wholeNumber(s, 1, 10)) {
      o.source.kind = StationSource::Kind::Slot;
      o.source.slot = *nr;
    } else {
      o.source.kind = StationSource::Kind::Types;
      o.source.types.clear();
      for (const QString& t : s.split(QLatin1Char(','))) o.source.types << t.trimmed();
      if (o.source.types.contains(QString()))
        return fail(QStringLiteral("the station takes types separated by commas, none empty"));
    }
  }
  if (!positional.isEmpty())
    return fail(QStringLiteral("unexpected argument \"%1\"").arg(positional.first()));

  if (o.command == Command::Wizard || o.command == Command::BatchRow) {
    // The wizard builds from the counts; with --bulk-add it adds them to the station named.
    if (!o.source.bulkAdd) {
      if (o.source.kind != StationSource::Kind::Working)
        return fail(QStringLiteral("--slot and --station go with --bulk-add only"));
      o.source.kind = StationSource::Kind::Wizard;
    }
  } else if (countsGiven || networkGiven) {
    if (o.source.kind != StationSource::Kind::Working)
      return fail(QStringLiteral("give the station as --slot, --station or the counts, not two"));
    if (o.source.bulkAdd) return fail(QStringLiteral("--bulk-add goes with the wizard command"));
    o.source.kind = StationSource::Kind::Wizard;
  } else if (o.source.bulkAdd) {
    return fail(QStringLiteral("--bulk-add goes with the wizard command"));
  }
  if (!o.saveName.isEmpty() && !o.saveSlot)
    return fail(QStringLiteral("--name goes with --save-slot"));
  if (o.command == Command::Order && o.out.isEmpty())
    return fail(QStringLiteral("order needs --out FILE (.xlsx or .csv)"));
  if (o.command == Command::Report && o.out.isEmpty())
    return fail(QStringLiteral("report needs --pdf FILE"));
  if (o.command == Command::Picture && o.out.isEmpty())
    return fail(QStringLiteral("picture needs --png FILE"));
  if (o.command == Command::Channels && o.out.isEmpty())
    return fail(QStringLiteral("channels needs --out FILE (.xlsx, .csv, .xml or .st)"));
  if (o.command == Command::Drawing &&
      !(o.out.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive) ||
        o.out.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)))
    return fail(
        QCoreApplication::translate("cli", "drawing needs --out FILE.dxf or --out FILE.svg"));
  if (o.command == Command::Markers && o.out.isEmpty())
    return fail(QCoreApplication::translate("cli", "markers needs --out FILE.csv"));
  if (o.command == Command::BatchRow && o.out.isEmpty())
    return fail(QStringLiteral("batch-row needs --out DIR"));
  return result;
}

}  // namespace cli

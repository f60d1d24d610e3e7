/*
 * Judges, makes and compares channel tags. A typed text is only judged, with the first fault found
 * returned as a sentence, while a default is bent into shape until it is an identifier. Both paths
 * rest on the same character test, length limit and keyword set, but each spells out the
 * underscore and first-character rules for itself, so a change to those has to be made in both.
 * Apart from the keyword set, built once on first use, no state is kept between calls.
 */
#include "channels/tags.h"

#include <QCoreApplication>
#include <QSet>

namespace channels::tags {

namespace {

// The ranges are spelled out because QChar::isLetter also accepts letters outside ASCII, such as
// "é".
bool isAsciiLetter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool isIdentifierChar(QChar c) {
  return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_';
}

// The keywords of IEC 61131-3 (third edition) and its elementary types: a tag equal to one
// would not compile as a variable name.
const QSet<QString>& keywords() {
  // Built on the first call and shared from then on. The words must stand in upper case, because
  // callers look them up by key(); an entry in lower case would match nothing.
  static const QSet<QString> words = [] {
    QSet<QString> w;
    for (const char* k : {"ABSTRACT",
                          "ACTION",
                          "AND",
                          "ANY",
                          "ARRAY",
                          "AT",
                          "BOOL",
                          "BY",
                          "BYTE",
                          "CASE",
                          "CHAR",
                          "CLASS",
                          "CONFIGURATION",
                          "CONSTANT",
                          "CONTINUE",
                          "DATE",
                          "DATE_AND_TIME",
                          "DINT",
                          "DO",
                          "DT",
                          "DWORD",
                          "ELSE",
                          "ELSIF",
                          "END_ACTION",
                          "END_CASE",
                          "END_CLASS",
                          "END_CONFIGURATION",
                          "END_FOR",
                          "END_FUNCTION",
                          "END_FUNCTION_BLOCK",
                          "END_IF",
                          "END_INTERFACE",
                          "END_METHOD",
                          "END_NAMESPACE",
                          "END_PROGRAM",
                          "END_REPEAT",
                          "END_RESOURCE",
                          "END_STEP",
                          "END_STRUCT",
                          "END_TRANSITION",
                          "END_TYPE",
                          "END_VAR",
                          "END_WHILE",
                          "EN",
                          "ENO",
                          "EXIT",
                          "EXTENDS",
                          "FALSE",
                          "FINAL",
                          "FOR",
                          "FROM",
                          "FUNCTION",
                          "FUNCTION_BLOCK",
                          "IF",
                          "IMPLEMENTS",
                          "INT",
                          "INTERFACE",
                          "INTERNAL",
                          "INITIAL_STEP",
                          "LDATE",
                          "LDATE_AND_TIME",
                          "LDT",
                          "LINT",
                          "LREAL",
                          "LTIME",
                          "LTIME_OF_DAY",
                          "LTOD",
                          "LWORD",
                          "METHOD",
                          "MOD",
                          "NAMESPACE",
                          "NON_RETAIN",
                          "NOT",
                          "NULL",
                          "OF",
                          "ON",
                          "OR",
                          "OVERLAP",
                          "OVERRIDE",
                          "PRIORITY",
                          "PRIVATE",
                          "PROGRAM",
                          "PROTECTED",
                          "PUBLIC",
                          "READ_ONLY",
                          "READ_WRITE",
                          "REAL",
                          "REF",
                          "REF_TO",
                          "REPEAT",
                          "RESOURCE",
                          "RETAIN",
                          "RETURN",
                          "SINT",
                          "STEP",
                          "STRING",
                          "STRUCT",
                          "SUPER",
                          "TASK",
                          "THEN",
                          "THIS",
                          "TIME",
                          "TIME_OF_DAY",
                          "TO",
                          "TOD",
                          "TRANSITION",
                          "TRUE",
                          "TYPE",
                          "UDINT",
                          "UINT",
                          "ULINT",
                          "UNTIL",
                          "USING",
                          "USINT",
                          "VAR",
                          "VAR_ACCESS",
                          "VAR_CONFIG",
                          "VAR_EXTERNAL",
                          "VAR_GLOBAL",
                          "VAR_IN_OUT",
                          "VAR_INPUT",
                          "VAR_OUTPUT",
                          "VAR_TEMP",
                          "WCHAR",
                          "WHILE",
                          "WITH",
                          "WORD",
                          "WSTRING",
                          "XOR"})
      w.insert(QString::fromLatin1(k));
    return w;
  }();
  return words;
}

// Every character that is no identifier character an underscore, runs of underscores one, none
// at the end, cut to the longest length.
QString identifierOf(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const QChar d = isIdentifierChar(c) ? c : QChar(u'_');
    // "AI 3..U" becomes "AI_3_U": the second dot also maps to an underscore and is dropped. An
    // underscore at the front stays.
    if (d == u'_' && out.endsWith(u'_')) continue;
    out += d;
  }
  // The cut comes before the trimming because it can leave an underscore at the end: 31 letters,
  // "_" and "x" are cut to 32 characters and then trimmed to 31. A text of nothing but other
  // characters ends up empty.
  if (out.size() > kMaxLength) out.truncate(kMaxLength);
  while (out.endsWith(u'_')) out.chop(1);
  return out;
}

}  // namespace

// The checks build on each other: the empty text goes first so that front() is valid, and the
// length next so that the later messages quote a short tag.
QString identifierRefusal(const QString& tag) {
  if (tag.isEmpty()) return QCoreApplication::translate("channels::tags", "The tag is empty.");
  if (tag.size() > kMaxLength)
    return QCoreApplication::translate("channels::tags",
                                       "The tag \"%1\" is longer than %2 characters.")
        .arg(tag.left(kMaxLength) + QStringLiteral("..."))
        .arg(kMaxLength);
  if (!isAsciiLetter(tag.front()) && tag.front() != u'_')
    return QCoreApplication::translate(
               "channels::tags", "The tag \"%1\" does not begin with a letter or an underscore.")
        .arg(tag);
  for (qsizetype i = 0; i < tag.size(); ++i) {
    const QChar c = tag.at(i);
    if (!isIdentifierChar(c))
      return QCoreApplication::translate(
                 "channels::tags",
                 "The tag \"%1\" holds \"%2\": a tag holds only the letters A to Z, digits and "
                 "underscores.")
          .arg(tag, QString(c));
    // Only the end or a second underscore needs catching here; any other bad character after the
    // underscore is reported on the next pass. The end is tested first, which keeps at(i + 1) in
    // range. "_A" passes, "A__B" and "A_" do not.
    if (c == u'_' && (i + 1 == tag.size() || tag.at(i + 1) == u'_'))
      return QCoreApplication::translate(
                 "channels::tags",
                 "The tag \"%1\" has an underscore that no letter or digit follows.")
          .arg(tag);
  }
  // Only the whole tag counts: "while" is refused, "while_1" is not.
  if (keywords().contains(key(tag)))
    return QCoreApplication::translate("channels::tags",
                                       "The tag \"%1\" is a keyword of IEC 61131-3.")
        .arg(tag);
  // A null string, not merely an empty one: matchTags tests the result with isNull().
  return {};
}

// Walks from one "{" to the next "}" and compares the name between them. A "}" without a "{"
// before it is let through and later becomes an underscore like any other such character.
QString patternRefusal(const QString& pattern) {
  qsizetype i = 0;
  while ((i = pattern.indexOf(u'{', i)) >= 0) {
    const qsizetype end = pattern.indexOf(u'}', i);
    if (end < 0)
      return QCoreApplication::translate("channels::tags",
                                         "The tag pattern \"%1\" has a \"{\" without its \"}\".")
          .arg(pattern);
    const QStringView name = QStringView(pattern).mid(i + 1, end - i - 1);
    // Letter case matters, as it does in the replacements of defaultTag, so "{Kind}" is refused. A
    // new placeholder has to be added here, in the message and in defaultTag.
    if (name != u"kind" && name != u"dir" && name != u"pos" && name != u"ch" && name != u"type")
      return QCoreApplication::translate(
                 "channels::tags",
                 "The tag pattern \"%1\" names \"{%2}\"; the pattern knows {kind}, {dir}, {pos}, "
                 "{ch} and {type}.")
          .arg(pattern, name.toString());
    // The search goes on behind the closing brace, so each placeholder is looked at once and the
    // loop ends.
    i = end + 1;
  }
  return {};
}

QString defaultTag(const QString& pattern, QStringView kind, bool output, int position, int channel,
                   const QString& moduleType) {
  QString text = pattern.isEmpty() ? kDefaultPattern.toString() : pattern;
  // Each replacement runs over the text the earlier ones left. The module type goes in last, so
  // braces in its name are not taken for placeholders. The default pattern gives "DI_PARA_3_2" for
  // kind DI_PARA, position 3, channel 2.
  text.replace(QStringLiteral("{kind}"), kind.toString())
      .replace(QStringLiteral("{dir}"), output ? QStringLiteral("Q") : QStringLiteral("I"))
      .replace(QStringLiteral("{pos}"), QString::number(position))
      .replace(QStringLiteral("{ch}"), QString::number(channel))
      .replace(QStringLiteral("{type}"), moduleType);
  QString tag = identifierOf(text);
  // A pattern such as "---" leaves nothing usable, yet a channel needs a name.
  if (tag.isEmpty() || tag == u"_") return QStringLiteral("CH");
  // "{pos}_{ch}" at position 3, channel 2 gives "3_2", which becomes "_3_2". The extra character
  // can pass the limit, so the text goes through identifierOf again.
  if (isAsciiDigit(tag.front())) tag = identifierOf(u'_' + tag);
  // Tested after the digit step, on the tag as it then stands: a pattern "Step" gives "Step_CH".
  if (keywords().contains(key(tag))) tag = identifierOf(tag + QStringLiteral("_CH"));
  return tag;
}

// Does not look for other tags: cutting can make two long tags alike, so the caller has to test
// the result and try the next number.
QString withSuffix(const QString& tag, int n) {
  const QString suffix = u'_' + QString::number(n);
  // The room left depends on the number: a tag of 32 characters keeps 30 before "_2" and 29 before
  // "_10". Underscores the cut leaves at the end are then dropped, since the suffix brings its own
  // and two in a row are not allowed.
  QString base = tag.left(kMaxLength - suffix.size());
  while (base.endsWith(u'_')) base.chop(1);
  return base + suffix;
}

// "Pump_1" and "PUMP_1" give the same key. Maps and sets of tags must be filled and searched
// through this function, or tags differing only in letter case would pass as different.
QString key(const QString& tag) {
  return tag.toUpper();
}

}  // namespace channels::tags

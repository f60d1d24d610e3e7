#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads ";"-separated lines the way spreadsheet programs do: a field that begins with a double
// quote runs to the closing quote, and two quotes inside it stand for one. Lines end in CR LF;
// the bytes are Windows-1252, read here as Latin-1 with the euro byte mapped.
namespace csvtest {

inline QList<QStringList> readCsv(const QByteArray& bytes) {
  QString text = QString::fromLatin1(bytes);
  text.replace(QChar(0x80), QChar(0x20AC));
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"' && field.isEmpty()) {
      quoted = true;
    } else if (c == u';') {
      row << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      row << field;
      rows << row;
      row.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !row.isEmpty()) rows << (row << field);
  return rows;
}

}  // namespace csvtest

#pragma once

// Reads an order list file back as a spreadsheet program would, with readers of their own: a
// workbook through Python's openpyxl, a CSV file through Python's csv module (UTF-8 with its
// byte-order mark, ";" between fields). Answers the cells row by row as texts (numbers in their
// shortest form with "."), the number formats of the workbook's cells, and whether the CSV file
// began with the byte-order mark.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace ordertest {

struct ReadBack {
  std::vector<QStringList> cells;
  std::vector<QStringList> formats;  // workbook only
  bool byteOrderMark = false;        // CSV only
  QString failure;                   // what the reader said when it failed
};

inline constexpr const char* kReader = R"PY(
import csv, json, sys
path, kind = sys.argv[1], sys.argv[2]
out = {"cells": [], "formats": [], "bom": False}
def text(v):
    if v is None: return ""
    if isinstance(v, float):
        r = repr(round(v, 4))
        return r[:-2] if r.endswith(".0") else r
    return str(v)
if kind == "xlsx":
    import openpyxl
    sheet = openpyxl.load_workbook(path).worksheets[0]
    out["title"] = sheet.title
    for row in sheet.iter_rows():
        out["cells"].append([text(c.value) for c in row])
        out["formats"].append([c.number_format if isinstance(c.value, (int, float)) else "" for c in row])
else:
    raw = open(path, "rb").read()
    out["bom"] = raw.startswith(b"\xef\xbb\xbf")
    lines = raw.decode("utf-8-sig").split("\r\n")
    assert lines[-1] == "", "the last line ends in CR LF"
    for row in csv.reader(lines[:-1], delimiter=";"):
        out["cells"].append(row)
print(json.dumps(out))
)PY";

inline QStringList strings(const QJsonValue& v) {
  QStringList out;
  for (const QJsonValue& x : v.toArray()) out << x.toString();
  return out;
}

inline ReadBack readBack(const QString& path, bool workbook) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QString::fromLatin1(kReader), path,
           workbook ? QStringLiteral("xlsx") : QStringLiteral("csv")});
  ReadBack r;
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    r.failure = QString::fromUtf8(p.readAllStandardError());
    return r;
  }
  const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  for (const QJsonValue& row : o.value(QStringLiteral("cells")).toArray())
    r.cells.push_back(strings(row));
  for (const QJsonValue& row : o.value(QStringLiteral("formats")).toArray())
    r.formats.push_back(strings(row));
  r.byteOrderMark = o.value(QStringLiteral("bom")).toBool();
  if (workbook && o.value(QStringLiteral("title")).toString() != u"Order list")
    r.failure = QStringLiteral("sheet title ") + o.value(QStringLiteral("title")).toString();
  return r;
}

}  // namespace ordertest

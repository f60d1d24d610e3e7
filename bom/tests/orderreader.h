#pragma once

// Reads an order list file back as a spreadsheet program would, with readers of their own: a
// workbook through Python's openpyxl, a CSV file through Python's csv module (UTF-8 with its
// byte-order mark, ";" between fields). Answers the cells row by row as texts (numbers in their
// shortest form with ".", a formula cell's stored value, a date as "YYYY-MM-DD"), the number
// formats of the workbook's number and date cells and its formulas, and whether the CSV file began
// with the byte-order mark.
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
  std::vector<QStringList> formats;   // workbook only
  std::vector<QStringList> formulas;  // workbook only: "=A7*F7" where a cell holds a formula
  bool byteOrderMark = false;         // CSV only
  QString failure;                    // what the reader said when it failed
};

inline constexpr const char* kReader = R"PY(
import csv, datetime, json, sys
path, kind = sys.argv[1], sys.argv[2]
out = {"cells": [], "formats": [], "formulas": [], "bom": False}
def text(v):
    if v is None: return ""
    if isinstance(v, float):
        r = repr(round(v, 4))
        return r[:-2] if r.endswith(".0") else r
    if isinstance(v, datetime.datetime): return v.date().isoformat()
    return str(v)
if kind == "xlsx":
    import openpyxl
    # The values as stored (a formula's computed value), then the formulas themselves.
    sheet = openpyxl.load_workbook(path, data_only=True).worksheets[0]
    out["title"] = sheet.title
    for row in sheet.iter_rows():
        out["cells"].append([text(c.value) for c in row])
        out["formats"].append([c.number_format if isinstance(c.value, (int, float, datetime.datetime)) else "" for c in row])
    for row in openpyxl.load_workbook(path).worksheets[0].iter_rows():
        out["formulas"].append([c.value if c.data_type == "f" else "" for c in row])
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
  for (const QJsonValue& row : o.value(QStringLiteral("formulas")).toArray())
    r.formulas.push_back(strings(row));
  r.byteOrderMark = o.value(QStringLiteral("bom")).toBool();
  if (workbook && o.value(QStringLiteral("title")).toString() != u"Order list")
    r.failure = QStringLiteral("sheet title ") + o.value(QStringLiteral("title")).toString();
  return r;
}

}  // namespace ordertest

#pragma once

// Reads the channel list's files back with readers of their own: a workbook through Python's
// openpyxl, a CSV file through Python's csv module, a PLCopen file through Python's
// xml.etree, and checks the PLCopen file with xmllint against the published schema.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace channeltest {

struct ReadBack {
  std::vector<QStringList> cells;  // the rows; PLCopen: name, address, type, documentation
  QStringList kinds;               // workbook: the data types of the cells that are no number
  bool byteOrderMark = false;      // CSV
  QString sheetTitle;              // workbook
  QString failure;                 // what the reader said when it failed
};

inline constexpr const char* kReader = R"PY(
import csv, json, sys
path, kind = sys.argv[1], sys.argv[2]
out = {"cells": [], "kinds": [], "bom": False, "title": ""}
def text(v):
    if v is None: return ""
    if isinstance(v, float) and v == int(v): return str(int(v))
    return str(v)
if kind == "xlsx":
    import openpyxl
    sheet = openpyxl.load_workbook(path).worksheets[0]
    out["title"] = sheet.title
    for row in sheet.iter_rows():
        out["cells"].append([text(c.value) for c in row])
        for c in row:
            if c.value is not None and not isinstance(c.value, (int, float)):
                out["kinds"].append(c.data_type)
elif kind == "plcopen":
    import xml.etree.ElementTree as ET
    ns = {"p": "http://www.plcopen.org/xml/tc6_0201", "x": "http://www.w3.org/1999/xhtml"}
    root = ET.parse(path).getroot()
    lists = root.findall("p:instances/p:configurations/p:configuration/p:globalVars", ns)
    assert len(lists) == 1, "one global variable list"
    for v in lists[0].findall("p:variable", ns):
        t = [e.tag.split("}")[1] for e in v.find("p:type", ns)]
        doc = v.find("p:documentation/x:p", ns)
        out["cells"].append([v.get("name"), v.get("address"), t[0],
                             "" if doc is None else (doc.text or "")])
else:
    raw = open(path, "rb").read()
    out["bom"] = raw.startswith(b"\xef\xbb\xbf")
    text_ = raw.decode("utf-8-sig")
    assert text_.endswith("\r\n"), "the last line ends in CR LF"
    import io
    for row in csv.reader(io.StringIO(text_, newline=""), delimiter=kind[-1]):
        out["cells"].append(row)
print(json.dumps(out))
)PY";

inline QStringList strings(const QJsonValue& v) {
  QStringList out;
  for (const QJsonValue& x : v.toArray()) out << x.toString();
  return out;
}

// kind: "xlsx", "plcopen", "csv;" or "csv,".
inline ReadBack readBack(const QString& path, const QString& kind) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QString::fromLatin1(kReader), path, kind});
  ReadBack r;
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    r.failure = QString::fromUtf8(p.readAllStandardError());
    if (r.failure.isEmpty()) r.failure = QStringLiteral("the reader did not finish");
    return r;
  }
  const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  for (const QJsonValue& row : o.value(QStringLiteral("cells")).toArray())
    r.cells.push_back(strings(row));
  r.kinds = strings(o.value(QStringLiteral("kinds")));
  r.byteOrderMark = o.value(QStringLiteral("bom")).toBool();
  r.sheetTitle = o.value(QStringLiteral("title")).toString();
  return r;
}

// The schema, or an empty string where the shared folder is absent.
inline QString tc6Schema() {
  const QString path = QStringLiteral(TAVRIX_TC6_SCHEMA);
  return QFile::exists(path) ? path : QString();
}

// xmllint's verdict on the file against the schema: empty when valid.
inline QString schemaFailure(const QString& path, const QString& schema) {
  QProcess p;
  p.start(QStringLiteral("xmllint"),
          {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, path});
  if (!p.waitForFinished(30000)) return QStringLiteral("xmllint did not finish");
  if (p.exitCode() != 0) return QString::fromUtf8(p.readAllStandardError());
  return {};
}

}  // namespace channeltest

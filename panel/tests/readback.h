/*
 * Runs a Python script, held here as a string, in a child process for each call and hands its
 * findings to the caller as a QJsonObject. The path and the kind of file go in as arguments, one
 * JSON object comes back on standard output, and a Python exception comes back as a traceback with
 * a non-zero exit code. Nothing is kept between calls.
 */
#pragma once

// Reads the panel builder's files back with readers of their own: the DXF file through ezdxf
// (with its audit), the SVG file through Python's xml.etree, the markers through Python's csv.
// Each answers what it read as JSON.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace paneltest {

// The object is printed only at the very end, so an exception midway yields no partial result. Any
// kind other than "dxf" or "svg" is read as CSV. Outlines and solids are reduced to bounding
// boxes: corners (2,1), (12,1), (12,6), (2,6) give x 2, y 1, w 10, h 5. SVG rects are listed only
// from groups directly under the root, texts from any depth.
inline constexpr const char* kReader = R"PY(
import json, sys
path, kind = sys.argv[1], sys.argv[2]
out = {}
def r(v): return round(float(v), 4)
if kind == "dxf":
    import ezdxf
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    out["errors"] = [str(e.message) for e in auditor.errors]
    out["fixes"] = [str(f.message) for f in auditor.fixes]
    out["version"] = doc.dxfversion
    out["insunits"] = doc.header.get("$INSUNITS", None)
    out["layers"] = sorted(l.dxf.name for l in doc.layers)
    msp = doc.modelspace()
    out["outlines"] = []
    for p in msp.query("POLYLINE"):
        pts = [(r(v.dxf.location.x), r(v.dxf.location.y)) for v in p.vertices]
        xs = [x for x, _ in pts]; ys = [y for _, y in pts]
        out["outlines"].append({"layer": p.dxf.layer, "closed": p.is_closed, "count": len(pts),
            "x": min(xs), "y": min(ys), "w": r(max(xs) - min(xs)), "h": r(max(ys) - min(ys))})
    out["solids"] = []
    for s in msp.query("SOLID"):
        pts = [s.dxf.vtx0, s.dxf.vtx1, s.dxf.vtx2, s.dxf.vtx3]
        xs = [p.x for p in pts]; ys = [p.y for p in pts]
        out["solids"].append({"layer": s.dxf.layer, "color": s.dxf.color, "x": r(min(xs)),
            "y": r(min(ys)), "w": r(max(xs) - min(xs)), "h": r(max(ys) - min(ys))})
    out["texts"] = [{"layer": t.dxf.layer, "text": t.dxf.text, "x": r(t.dxf.insert.x),
        "y": r(t.dxf.insert.y), "rotation": r(t.dxf.get("rotation", 0)),
        "height": r(t.dxf.height)} for t in msp.query("TEXT")]
    out["dimensions"] = []
    for d in msp.query("DIMENSION"):
        block = doc.blocks.get(d.dxf.geometry)
        figures = [t.dxf.text for t in block.query("TEXT")] if block else []
        out["dimensions"].append({"layer": d.dxf.layer, "measurement": r(d.get_measurement()),
            "x1": r(d.dxf.defpoint2.x), "x2": r(d.dxf.defpoint3.x), "figures": figures})
    out["lines"] = len(msp.query("LINE"))
elif kind == "svg":
    import xml.etree.ElementTree as ET
    ns = "{http://www.w3.org/2000/svg}"
    root = ET.parse(path).getroot()
    out["root"] = root.tag
    out["width"], out["height"], out["viewBox"] = root.get("width"), root.get("height"), root.get("viewBox")
    out["layers"] = [g.get("id") for g in root.findall(ns + "g")]
    out["rects"] = []
    for g in root.findall(ns + "g"):
        for e in g.iter(ns + "rect"):
            out["rects"].append({"layer": g.get("id"), "class": e.get("class"), "x": r(e.get("x")),
                "y": r(e.get("y")), "w": r(e.get("width")), "h": r(e.get("height"))})
    out["texts"] = [{"text": "".join(t.itertext()), "x": r(t.get("x")), "y": r(t.get("y")),
        "transform": t.get("transform") or ""} for t in root.iter(ns + "text")]
else:
    import csv
    raw = open(path, "rb").read()
    out["bom"] = raw.startswith(b"\xef\xbb\xbf")
    out["crlf"] = raw.count(b"\r\n") == raw.count(b"\n")
    with open(path, newline="", encoding="utf-8-sig") as f:
        out["rows"] = list(csv.reader(f))
print(json.dumps(out))
)PY";

// What the reader made of the file; a failure leaves the object empty and says why.
inline QJsonObject readBack(const QString& path, const char* kind, QString* failure = nullptr) {
  QProcess p;
  // With -c, Python sets sys.argv[0] to "-c", so path and kind arrive as argv[1] and argv[2]. No
  // shell is involved, so spaces in path need no quoting. The script must stay plain ASCII, since
  // fromLatin1 would garble UTF-8 characters.
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QString::fromLatin1(kReader), path, QString::fromLatin1(kind)});
  // The wait blocks for up to 30 seconds and also returns false if Python could not be started;
  // the exit code is looked at only once the process has finished.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    if (failure) *failure = QString::fromUtf8(p.readAllStandardError());
    return {};
  }
  // Output that does not parse as a JSON object also gives an empty object here, with failure left
  // untouched.
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace paneltest

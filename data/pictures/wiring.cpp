/*
 * Draws a module's wiring diagram: numbered terminals on the left, field devices in the middle and
 * two supply rails on the right, one row for each terminal. wiringDiagram first works out the row
 * pitch and which rails are needed, then paints rails and module body, and last walks the
 * terminals, where the role of each decides its lead and symbol. Bus nodes get their network ports
 * below the rows. The helpers share the painter and leave their pen, brush or font set on it, so
 * code that draws shapes after them has to set its own again.
 */
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "data/pictures/painting.h"
#include "data/pictures/pictures.h"

namespace pictures {

namespace {

const QColor kInk(0x1c, 0x1e, 0x21);
const QColor kGrey(0x6a, 0x70, 0x76);
const QColor kPlus(0xd2, 0x2b, 0x2b);
const QColor kZero(0x25, 0x5f, 0xc2);
const QColor kLine(0x8b, 0x4a, 0x1c);  // L, brown

// Columns of the diagram, left to right.
constexpr double kModuleLeft = 16, kModuleRight = 150;
// The terminals start exactly at the module's right edge, so kTermLeft and kModuleRight have to
// move together.
constexpr double kTermLeft = 150, kTermRight = 178;
constexpr double kDevice = 300;  // centre of the field devices
// Device tags start 16 px right of kDevice and are 92 px wide, so they end at 408, just short of
// the plus rail.
constexpr double kRailPlus = 418, kRailZero = 452;
constexpr double kRowsTop = 84;

// Flat caps end the line exactly at a and b. Other caps would add half the pen width, and leads
// would poke into the symbols they should just touch.
void wire(QPainter& p, QPointF a, QPointF b, const QColor& c = kInk, double w = 1.3) {
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

// Marks a real connection. Leads to the zero rail cross the plus rail on their way, and the
// missing dot there tells the reader that the two are not joined. Leaves the painter without a pen
// and with a coloured brush.
void dot(QPainter& p, QPointF c, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(c, 3, 3);
}

// Unlike fittedText this keeps the given size, so the caller has to choose px to suit the
// rectangle. The flags are Qt alignment flags.
void smallText(QPainter& p, const QRectF& r, const QString& t, int flags, double px = 9,
               const QColor& c = kGrey, bool bold = false) {
  p.setFont(pixelFont(px, bold, true));
  p.setPen(c);
  p.drawText(r, flags, t);
}

// Hangs the symbol below the given point: a 6 px stem, then three bars 16, 10 and 4 px wide.
void earth(QPainter& p, QPointF at) {
  p.setPen(QPen(kInk, 1.3));
  p.drawLine(at, at + QPointF(0, 6));
  p.drawLine(at + QPointF(-8, 6), at + QPointF(8, 6));
  p.drawLine(at + QPointF(-5, 9), at + QPointF(5, 9));
  p.drawLine(at + QPointF(-2, 12), at + QPointF(2, 12));
}

// A two-terminal device on a horizontal wire, centred at c; the wire is drawn up to its ends,
// kDevice - 14 and kDevice + 14.
void device(QPainter& p, Device d, QPointF c, const QString& tag) {
  // The white brush matters for the closed shapes below, which would otherwise be filled with
  // whatever the last dot or box left behind.
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::white);
  const double l = c.x() - 14, r = c.x() + 14, y = c.y();
  switch (d) {
    case Device::Switch:
      // normally open contact
      p.drawLine(QPointF(l, y), QPointF(l + 6, y));
      // The blade rises 9 px over 18 px. Above the fixed contact it is 8 px over the wire, while
      // the contact's tip reaches 4 px up, which leaves a visible gap of 4 px.
      p.drawLine(QPointF(l + 6, y), QPointF(r - 4, y - 9));
      p.drawLine(QPointF(r - 6, y), QPointF(r, y));
      p.drawLine(QPointF(r - 6, y - 4), QPointF(r - 6, y));
      break;
    case Device::ProximitySensor: {
      const QRectF box(c.x() - 10, y - 10, 20, 20);
      p.drawLine(QPointF(l, y), QPointF(box.left(), y));
      p.drawLine(QPointF(box.right(), y), QPointF(r, y));
      p.drawRect(box);
      QPolygonF dia{QPointF(c.x(), y - 7), QPointF(c.x() + 7, y), QPointF(c.x(), y + 7),
                    QPointF(c.x() - 7, y)};
      p.drawPolygon(dia);
      break;
    }
    case Device::Lamp:
      p.drawLine(QPointF(l, y), QPointF(c.x() - 9, y));
      p.drawLine(QPointF(c.x() + 9, y), QPointF(r, y));
      p.drawEllipse(c, 9, 9);
      // The cross ends on the circle: 9 divided by the square root of 2 is about 6.4.
      p.drawLine(c + QPointF(-6.4, -6.4), c + QPointF(6.4, 6.4));
      p.drawLine(c + QPointF(-6.4, 6.4), c + QPointF(6.4, -6.4));
      break;
    case Device::Coil:
    case Device::Valve: {
      const QRectF box(c.x() - 12, y - 7, 24, 14);
      p.drawLine(QPointF(l, y), QPointF(box.left(), y));
      p.drawLine(QPointF(box.right(), y), QPointF(r, y));
      p.drawRect(box);
      // The diagonal is all that tells a valve from a plain coil.
      if (d == Device::Valve) p.drawLine(box.bottomLeft(), box.topRight());
      break;
    }
    case Device::Transmitter:
    case Device::Actuator: {
      const QRectF box(c.x() - 13, y - 8, 26, 16);
      p.drawLine(QPointF(l, y), QPointF(box.left(), y));
      p.drawLine(QPointF(box.right(), y), QPointF(r, y));
      p.drawRect(box);
      // an arrow out of the transmitter, into the actuator
      const double ax = d == Device::Transmitter ? -1 : 1;
      // The sign ax mirrors the arrow. For a transmitter it runs from c.x() + 6 to c.x() - 6,
      // towards the module on the left; for an actuator it runs the other way. The two short
      // strokes form the head and are mirrored with it.
      p.drawLine(QPointF(c.x() - 6 * ax, y + 3), QPointF(c.x() + 6 * ax, y - 3));
      p.drawLine(QPointF(c.x() + 6 * ax, y - 3), QPointF(c.x() + 6 * ax - 4 * ax, y - 4));
      p.drawLine(QPointF(c.x() + 6 * ax, y - 3), QPointF(c.x() + 6 * ax - 1.5 * ax, y + 0.8));
      break;
    }
    default:
      // Devices without a symbol here become a plain line, so that the wire is not broken between
      // its two ends.
      p.drawLine(QPointF(l, y), QPointF(r, y));
      break;
  }
  if (!tag.isEmpty())
    smallText(p, QRectF(c.x() + 16, y - 14, 92, 11), tag, Qt::AlignLeft | Qt::AlignVCenter, 8.5);
}

// A two-wire device between the wires at y1 (+) and y2 (-), at x = kDevice.
void pairDevice(QPainter& p, Device d, double y1, double y2, const QString& tag) {
  const double x = kDevice, mid = (y1 + y2) / 2;
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::white);
  switch (d) {
    case Device::Thermocouple: {
      // Both legs meet in the junction 18 px to the right. The minus leg is drawn with a thicker
      // pen, so that the two conductors can be told apart.
      const QPointF hot(x + 18, mid);
      p.drawLine(QPointF(x, y1), hot);
      p.setPen(QPen(kInk, 2.6));
      p.drawLine(QPointF(x, y2), hot);
      dot(p, hot, kInk);
      break;
    }
    case Device::Resistance: {
      // The line goes through the full height first; the white box then covers its middle. Drawn
      // the other way round, the line would show inside the resistor.
      p.drawLine(QPointF(x, y1), QPointF(x, y2));
      const QRectF box(x - 5, mid - (y2 - y1) * 0.32, 10, (y2 - y1) * 0.64);
      p.drawRect(box);
      p.drawLine(QPointF(x - 9, box.bottom() + 2), QPointF(x + 9, box.top() - 2));
      break;
    }
    default: {  // a voltage source
      // The radius shrinks with narrow rows: at a pitch of 28 it stays at 10, at 18.75 it becomes
      // about 7.9, so a piece of lead remains above and below the circle.
      const double rad = std::min(10.0, (y2 - y1) * 0.42);
      p.drawLine(QPointF(x, y1), QPointF(x, mid - rad));
      p.drawLine(QPointF(x, mid + rad), QPointF(x, y2));
      p.drawEllipse(QPointF(x, mid), rad, rad);
      smallText(p, QRectF(x - rad, mid - rad, 2 * rad, 2 * rad), QStringLiteral("U"),
                Qt::AlignCenter, 9, kInk, true);
      break;
    }
  }
  smallText(p, QRectF(x + 24, mid - 6, 90, 12), tag, Qt::AlignLeft | Qt::AlignVCenter, 8.5);
}

// Relay contacts are named from their channel, for example "K2 NO" for the normally open contact
// of channel 2; other roles show the label stored with the terminal.
QString innerLabel(const Terminal& t) {
  switch (t.role) {
    case Role::RelayCommon:
      return QStringLiteral("K%1 COM").arg(t.channel);
    case Role::RelayNc:
      return QStringLiteral("K%1 NC").arg(t.channel);
    case Role::RelayNo:
      return QStringLiteral("K%1 NO").arg(t.channel);
    default:
      return t.label;
  }
}

// Tells on which rail the far side of a signal's device ends: true for plus, false for zero. The
// sinking flag counts in opposite ways: a digital input with it set goes to zero, while any other
// kind with it set goes to plus. The rail selection and the terminal loop both ask here, so that a
// lead cannot end on a rail that was left out.
bool returnsToPlus(const ModuleInfo& m) {
  return m.kind == Kind::DigitalIn ? !m.sinking : m.sinking;
}

// Compares the network name exactly, including case and spaces; a name not listed gets the neutral
// "controller".
QString counterpart(const ModuleInfo& m) {
  if (m.network == QLatin1String("PROFINET")) return QStringLiteral("IO controller");
  if (m.network == QLatin1String("MODBUS TCP")) return QStringLiteral("Modbus TCP client");
  if (m.network == QLatin1String("EtherCAT")) return QStringLiteral("EtherCAT master");
  if (m.network == QLatin1String("PROFIBUS DP")) return QStringLiteral("DP master");
  if (m.network == QLatin1String("CANopen")) return QStringLiteral("CANopen master");
  if (m.network == QLatin1String("DeviceNet")) return QStringLiteral("DeviceNet scanner");
  return QStringLiteral("controller");
}

// The kind is looked at before the device, so a bus node, power module or distributor gets its own
// line whatever its device is. For the rest the device decides, and the mains flag counts last.
QString footerOf(const ModuleInfo& m) {
  switch (m.kind) {
    case Kind::BusNode:
      return QStringLiteral("US: system supply, UP: I/O supply of the modules");
    case Kind::Power:
      return m.type == QLatin1String("PM2")
                 ? QStringLiteral("Feeds 5 V DC / 2 A system and 24 V DC / 4 A I/O supply")
                 : QStringLiteral("Feeds 24 V DC / 10 A I/O supply; starts a new potential group");
    case Kind::Distributor:
      return QStringLiteral("All clamps of one potential are bridged inside the module");
    default:
      break;
  }
  switch (m.device) {
    case Device::ProximitySensor:
      return QStringLiteral("3-wire sensors take 24 V / 0 V from the module's own clamps");
    case Device::Resistance:
      return QStringLiteral("2-wire connection: keep the leads short or correct their resistance");
    case Device::Thermocouple:
      return QStringLiteral("Use thermocouple extension cable; cold-junction compensation inside");
    case Device::VoltageSource:
      return QStringLiteral("Differential inputs: use shielded twisted-pair cable");
    case Device::Transmitter:
    case Device::Actuator:
      return QStringLiteral("Use shielded cable and earth the shield at one end only");
    default:
      return m.mains ? QStringLiteral("Contacts rated AC 230 V / 3 A; protect each circuit")
                     : QStringLiteral("+24 V / 0 V: I/O supply of the bus node or power module");
  }
}

}  // namespace

QImage wiringDiagram(const ModuleInfo& m, const QString& description) {
  // No alpha channel is needed: the diagram is stored as JPEG, which has no transparency, so it
  // gets an opaque white ground.
  QImage img(kWiringWidth, kWiringHeight, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // title
  p.setFont(pixelFont(18, true));
  p.setPen(kInk);
  // Measured while the title font is still set, because smallText puts its own font on the
  // painter. The subtitle's rectangle starts after this width and so keeps clear of a long type
  // name.
  const double titleW = QFontMetricsF(p.font()).horizontalAdvance(m.type);
  p.drawText(QRectF(16, 8, titleW + 4, 24), Qt::AlignLeft | Qt::AlignVCenter, m.type);
  smallText(p, QRectF(24 + titleW, 8, kWiringWidth - 40 - titleW, 24),
            QStringLiteral("Wiring diagram"), Qt::AlignRight | Qt::AlignVCenter, 11, kGrey, true);
  p.setFont(pixelFont(10, false, true));
  p.setPen(kGrey);
  p.drawText(QRectF(16, 32, kWiringWidth - 32, 14), Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetricsF(p.font()).elidedText(description, Qt::ElideRight, kWiringWidth - 32));
  p.setPen(QPen(kindColour(m.kind), 2));
  p.drawLine(QPointF(16, 50), QPointF(kWiringWidth - 16, 50));

  const int n = static_cast<int>(m.terminals.size());
  // Rows are at most 28 px high and shrink when there are many: 8 terminals of a slice keep 28, 12
  // get 25. A bus node has just 200 px for its rows, because the ports need the space below. The
  // max guards against dividing by zero when there are no terminals.
  const double pitch = std::min(28.0, (m.kind == Kind::BusNode ? 200.0 : 300.0) / std::max(1, n));
  // Gives the centre of a row, not its top: at a pitch of 28, row 0 lies at 98 and row 1 at 126.
  auto rowY = [&](int i) { return kRowsTop + pitch * (i + 0.5); };
  const double rowsBottom = kRowsTop + pitch * n;

  // supply rails: +24 V and 0 V, or L and N for the relay contacts; only those that a terminal
  // or a field device uses
  const bool mains = m.mains;
  const QColor plusColour = mains ? kLine : kPlus;
  const QString plusName = mains ? QStringLiteral("L") : QStringLiteral("+24V");
  const QString zeroName = mains ? QStringLiteral("N") : QStringLiteral("0V");
  // Three-wire sensors take their supply from the module's own clamps: in each group of six
  // terminals (DIa, DIb, 24V, 24V, 0V, 0V) the sensor of DIa uses the first 24V and 0V.
  const bool threeWire = m.device == Device::ProximitySensor;
  bool usesPlus = false, usesZero = false;
  for (const Terminal& t : m.terminals) {
    // Sensors wired to the module's own clamps touch neither rail, so both flags stay false for
    // them.
    if (threeWire) continue;
    const bool signalToPlus = t.role == Role::Signal && returnsToPlus(m);
    usesPlus |= t.role == Role::Plus24 || t.role == Role::RelayCommon || signalToPlus;
    usesZero |= t.role == Role::Zero || t.role == Role::RelayNo ||
                (t.role == Role::Signal && !signalToPlus);
  }
  // With a power supply box the rails start 10 px below it and short wires close the gap; without
  // one they start under their names.
  const double railTop = m.feedsSupply ? 92 : 72;
  if (m.feedsSupply) {
    // the 24 V DC power supply feeding the rails
    const QRectF psu(kRailPlus - 24, 56, kRailZero - kRailPlus + 48, 26);
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(QColor(0xf2, 0xf3, 0xf5));
    p.drawRect(psu);
    smallText(p, psu.adjusted(0, 0, 0, -8), QStringLiteral("PSU 24 V DC"), Qt::AlignCenter, 8.5,
              kInk, true);
    smallText(p, QRectF(kRailPlus - 8, psu.bottom() - 10, 16, 10), QStringLiteral("+"),
              Qt::AlignCenter, 9, kPlus, true);
    smallText(p, QRectF(kRailZero - 8, psu.bottom() - 10, 16, 10), QStringLiteral("\u2013"),
              Qt::AlignCenter, 9, kZero, true);
    wire(p, QPointF(kRailPlus, psu.bottom()), QPointF(kRailPlus, railTop), plusColour, 2);
    wire(p, QPointF(kRailZero, psu.bottom()), QPointF(kRailZero, railTop), kZero, 2);
  } else {
    if (usesPlus)
      smallText(p, QRectF(kRailPlus - 20, 56, 40, 12), plusName, Qt::AlignCenter, 10, plusColour,
                true);
    if (usesZero)
      smallText(p, QRectF(kRailZero - 20, 56, 40, 12), zeroName, Qt::AlignCenter, 10, kZero, true);
  }
  // A module that feeds the supply shows both rails even if no terminal uses them. The rails are
  // drawn before the terminals, so the connection dots land on top of them.
  if (usesPlus || m.feedsSupply)
    wire(p, QPointF(kRailPlus, railTop), QPointF(kRailPlus, rowsBottom + 6), plusColour, 2);
  if (usesZero || m.feedsSupply)
    wire(p, QPointF(kRailZero, railTop), QPointF(kRailZero, rowsBottom + 6), kZero, 2);

  // the module with its terminals
  const double moduleBottom = m.kind == Kind::BusNode ? 392 : rowsBottom + 6;
  // A bus node's body has a fixed bottom, because it has to enclose the ports as well. Other
  // modules end 6 px below the last row, level with the rails.
  const QRectF module(kModuleLeft, kRowsTop - 10, kModuleRight - kModuleLeft,
                      moduleBottom - kRowsTop + 10);
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(QColor(0xf1, 0xf2, 0xf4));
  p.drawRect(module);
  p.setPen(Qt::NoPen);
  p.setBrush(kindColour(m.kind));
  p.drawRect(QRectF(module.left() + 1, module.top() + 1, 14, module.height() - 1));
  // After the turn by -90 degrees the text's width runs along the module's height, which is why
  // the rectangle swaps the two. Without the restore, everything drawn later would be turned and
  // shifted too.
  p.save();
  p.translate(module.left() + 8, module.center().y());
  p.rotate(-90);
  smallText(p, QRectF(-module.height() / 2, -7, module.height(), 14), m.type, Qt::AlignCenter, 10,
            Qt::white, true);
  p.restore();

  for (int i = 0; i < n; ++i) {
    const Terminal& t = m.terminals[static_cast<std::size_t>(i)];
    const double y = rowY(i);
    if (threeWire && t.role == Role::Signal) {
      // Relies on the signals standing in the first two places of their group. For terminal index
      // 7, base is 6 and k is 1, so the sensor takes plus from index 9 and zero from index 11.
      const int base = i - i % 6, k = i % 6;
      // the first sensor of a group stands right, the second left, so that the leads of the
      // first cross no wire
      const double x = k == 0 ? 350 : 272;
      const double yPlus = rowY(base + 2 + k), yZero = rowY(base + 4 + k);
      wire(p, QPointF(kTermRight, y), QPointF(x - 10, y));
      wire(p, QPointF(kTermRight, yPlus), QPointF(x - 5, yPlus));
      wire(p, QPointF(kTermRight, yZero), QPointF(x + 5, yZero));
      // The supply legs leave the sensor's lower edge, 10 px below its centre, and run down to the
      // rows of their clamps.
      wire(p, QPointF(x - 5, y + 10), QPointF(x - 5, yPlus), kPlus);
      wire(p, QPointF(x + 5, y + 10), QPointF(x + 5, yZero), kZero);
      dot(p, QPointF(x - 5, yPlus), kInk);
      dot(p, QPointF(x + 5, yZero), kInk);
      const QRectF box(x - 10, y - 10, 20, 20);
      p.setPen(QPen(kInk, 1.3));
      p.setBrush(Qt::white);
      p.drawRect(box);
      p.drawPolygon(
          QPolygonF{QPointF(x, y - 7), QPointF(x + 7, y), QPointF(x, y + 7), QPointF(x - 7, y)});
      smallText(p, QRectF(x + 12, y - 16, 40, 11), m.deviceText, Qt::AlignLeft | Qt::AlignVCenter,
                8.5);
    }
    // The label's area begins right of the coloured strip and ends 6 px before the terminal box.
    smallText(p, QRectF(kModuleLeft + 18, y - 7, kTermLeft - kModuleLeft - 24, 14), innerLabel(t),
              Qt::AlignRight | Qt::AlignVCenter, 9.5, kInk);
    // Two pixels stay free above and below, so neighbouring terminals do not touch. The number
    // shrinks with the row: 11 px at a pitch of 28, about 9.4 px at 18.75.
    const QRectF term(kTermLeft, y - pitch / 2 + 2, kTermRight - kTermLeft, pitch - 4);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(term);
    smallText(p, term, QString::number(i + 1), Qt::AlignCenter, std::min(11.0, pitch * 0.5), kInk,
              true);

    const QPointF from(kTermRight, y);
    // The supply clamps of three-wire modules still get their label and box above, but no lead
    // here, since the signal rows have already drawn it.
    if (threeWire) continue;
    switch (t.role) {
      case Role::Plus24:
        wire(p, from, QPointF(kRailPlus, y));
        dot(p, QPointF(kRailPlus, y), plusColour);
        break;
      case Role::Zero:
        wire(p, from, QPointF(kRailZero, y));
        dot(p, QPointF(kRailZero, y), kZero);
        break;
      case Role::Earth:
        wire(p, from, QPointF(232, y));
        earth(p, QPointF(232, y));
        break;
      case Role::RelayCommon:
        wire(p, from, QPointF(kRailPlus, y));
        dot(p, QPointF(kRailPlus, y), plusColour);
        break;
      case Role::RelayNc:
        // The lead stops at 216, which is the left edge of the open circle, radius 3 around 219.
        wire(p, from, QPointF(216, y));
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(219, y), 3, 3);
        smallText(p, QRectF(226, y - 6, 60, 12), QStringLiteral("not used"),
                  Qt::AlignLeft | Qt::AlignVCenter, 8.5);
        break;
      // The load sits between the contact and the N rail; the common contact brings in L, so the
      // circuit closes through the relay.
      case Role::RelayNo: {
        wire(p, from, QPointF(kDevice - 14, y));
        device(p, Device::Lamp, QPointF(kDevice, y), QStringLiteral("230 V AC load"));
        wire(p, QPointF(kDevice + 14, y), QPointF(kRailZero, y));
        dot(p, QPointF(kRailZero, y), kZero);
        break;
      }
      case Role::PairPlus:
        // The next row is taken as the minus side without looking at its role, so a pair has to be
        // listed plus first, minus directly after. A plus in the last row has no partner and gets
        // no wiring.
        if (i + 1 < n) {
          const double y2 = rowY(i + 1);
          wire(p, from, QPointF(kDevice, y));
          wire(p, QPointF(kTermRight, y2), QPointF(kDevice, y2));
          pairDevice(p, m.device, y, y2, m.deviceText);
        }
        break;
      case Role::PairMinus:
        break;  // drawn with its PairPlus
      case Role::Signal: {
        const bool plus = returnsToPlus(m);
        const double rail = plus ? kRailPlus : kRailZero;
        QString tag = m.deviceText;
        // Coils are numbered by channel, so that several relays on one module can be told apart;
        // the other devices share the module's text.
        if (m.device == Device::Coil) tag = QStringLiteral("K%1").arg(t.channel);
        wire(p, from, QPointF(kDevice - 14, y));
        device(p, m.device, QPointF(kDevice, y), tag);
        wire(p, QPointF(kDevice + 14, y), QPointF(rail, y));
        dot(p, QPointF(rail, y), plus ? plusColour : kZero);
        break;
      }
    }
  }
  if (m.kind == Kind::BusNode) {
    // the network ports
    const bool ethernetPorts = m.network == QLatin1String("PROFINET") ||
                               m.network == QLatin1String("MODBUS TCP") ||
                               m.network == QLatin1String("EtherCAT");
    const QColor net = m.network == QLatin1String("PROFIBUS DP") ? QColor(0x7b, 0x3f, 0xa0)
                       : ethernetPorts                           ? QColor(0x2e, 0x8b, 0x57)
                                                                 : QColor(0x4a, 0x4f, 0x55);
    // Even with full rows, which end at 284, the second port lies at 364 and its box ends at 377,
    // inside the module body that reaches down to 392.
    const double y1 = rowsBottom + 40, y2 = rowsBottom + 80;
    const QString port1 = m.network == QLatin1String("EtherCAT") ? QStringLiteral("X1 IN")
                          : ethernetPorts                        ? QStringLiteral("X1 P1")
                                                                 : QStringLiteral("X1");
    const QString port2 =
        m.network == QLatin1String("EtherCAT") ? QStringLiteral("X2 OUT") : QStringLiteral("X2 P2");
    // Draws one port from left to right: name inside the module, jack at the terminal column, a
    // thick cable in the network's colour and the box of the partner.
    auto port = [&](double y, const QString& name, const QString& target) {
      smallText(p, QRectF(kModuleLeft + 18, y - 7, kTermLeft - kModuleLeft - 24, 14), name,
                Qt::AlignRight | Qt::AlignVCenter, 9.5, kInk, true);
      const QRectF jack(kTermLeft, y - 10, kTermRight - kTermLeft, 20);
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(0xdd, 0xe0, 0xe3));
      p.drawRect(jack);
      wire(p, QPointF(kTermRight, y), QPointF(330, y), net, 3);
      const QRectF box(330, y - 13, 132, 26);
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(0xf2, 0xf3, 0xf5));
      p.drawRect(box);
      smallText(p, box, target, Qt::AlignCenter, 9.5, kInk, true);
    };
    smallText(p, QRectF(190, y1 - 30, 200, 12), m.network, Qt::AlignLeft | Qt::AlignVCenter, 10,
              net, true);
    if (ethernetPorts) {
      port(y1, port1, counterpart(m));
      port(y2, port2, QStringLiteral("next device"));
    } else {
      port(y1, port1, counterpart(m));
      // A fieldbus has one connector here, and the next node hangs on a branch of the same cable
      // at x = 250. The dot marks that join, in contrast to the two separate Ethernet ports.
      wire(p, QPointF(250, y1), QPointF(250, y2), net, 3);
      dot(p, QPointF(250, y1), net);
      wire(p, QPointF(250, y2), QPointF(330, y2), net, 3);
      const QRectF box(330, y2 - 13, 132, 26);
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(0xf2, 0xf3, 0xf5));
      p.drawRect(box);
      smallText(p, box, QStringLiteral("next node"), Qt::AlignCenter, 9.5, kInk, true);
      smallText(p, QRectF(186, y2 + 14, 200, 12), QStringLiteral("terminate the bus at both ends"),
                Qt::AlignLeft | Qt::AlignVCenter, 8.5);
    }
  }

  smallText(p, QRectF(16, kWiringHeight - 18, kWiringWidth - 32, 12), footerOf(m),
            Qt::AlignLeft | Qt::AlignVCenter, 9);
  return img;
}

}  // namespace pictures

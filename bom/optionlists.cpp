/*
 * Holds the fixed texts of the option lists and of the default mounting rail, and takes the
 * article id back out of a row text. A row is one text with two parts: the id up to the first
 * blank, then the description. The two arrays belong together by index: entry i of optionListNames
 * names the list at i in optionRowTexts, so index 2 is "Protection" in the one and the ECB rows in
 * the other. The tables are built on first use and handed out by const reference, while articleId
 * keeps no state.
 */
#include "bom/optionlists.h"

namespace bom {

// The order of the pairs is tied to optionRowTexts: moving "Network" to the front here without
// moving its rows there would put that name over the transformers. The compiler cannot notice, as
// both arrays still have kOptionListCount entries. A new list needs that count raised and an entry
// in both arrays; with the count raised alone, the gap is filled with default values, which for
// the rows means an empty list.
const std::array<OptionListName, kOptionListCount>& optionListNames() {
  // Local to the function, so it is built at the first call and is ready even for a static
  // initialiser in another source file, whose order is not fixed. C++ runs the construction once
  // even when several threads arrive together. The outer braces belong to std::array, the next
  // ones to the array inside it.
  static const std::array<OptionListName, kOptionListCount> names = {{
      {QStringLiteral("Transformers"), QStringLiteral("Optie_Tr")},
      {QStringLiteral("Power Supplies"), QStringLiteral("Optie_Ps")},
      {QStringLiteral("Protection"), QStringLiteral("Optie_Prot")},
      {QStringLiteral("Network"), QStringLiteral("Optie_Ne")},
      {QStringLiteral("Emc filters"), QStringLiteral("Optie_EMC")},
      {QStringLiteral("Emc filters Book-style"), QStringLiteral("Optie_EMC_B")},
  }};
  // The reference stays valid until the statics are destroyed at exit, so callers may keep it, or
  // pointers into it, while the program runs.
  return names;
}

// Each row has to begin with its id and a blank, because articleId cuts at the first one:
// "PSU1-24-2.5 Power supply" gives "PSU1-24-2.5". An id with a blank inside would be cut short,
// and a row with a blank in front would give an empty id. csvLines refuses the whole export when a
// ticked article id is not in the catalogue, so an id changed here needs its counterpart there.
// Where a text is written in two pieces, they are joined with nothing between, so one piece must
// carry the blank, as in "24 " and "V AC".
const std::array<QStringList, kOptionListCount>& optionRowTexts() {
  // Each list in the order the dialog shows it; each row's article id is the Type of an
  // accessory of the sample catalogue.
  static const std::array<QStringList, kOptionListCount> lists = {{
      {
          // Transformers
          QStringLiteral("TR63 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 63 VA"),
          QStringLiteral(
              "TR100 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 100 VA"),
          QStringLiteral(
              "TR160 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 160 VA"),
          QStringLiteral(
              "TR250 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 250 VA"),
          QStringLiteral(
              "TR400 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 400 VA"),
          QStringLiteral(
              "TR630 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 630 VA"),
          QStringLiteral(
              "TR1000 Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 1000 VA"),
          QStringLiteral(
              "TRS40 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 V AC, 40 VA"),
          QStringLiteral(
              "TRS63 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 V AC, 63 VA"),
          QStringLiteral("TRS100 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 "
                         "V AC, 100 VA"),
          QStringLiteral("TRS160 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 "
                         "V AC, 160 VA"),
          QStringLiteral("TRS250 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 "
                         "V AC, 250 VA"),
          QStringLiteral("TRS400 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 "
                         "V AC, 400 VA"),
          QStringLiteral("TRS630 Safety isolating transformer, prim. 230 V AC, sec. 2 x 12 V / 24 "
                         "V AC, 630 VA"),
          QStringLiteral("TRI250 Isolation transformer 1-ph, 230 V AC / 230 V AC, 250 VA, with "
                         "shield winding"),
          QStringLiteral("TRI400 Isolation transformer 1-ph, 230 V AC / 230 V AC, 400 VA, with "
                         "shield winding"),
          QStringLiteral("TRI630 Isolation transformer 1-ph, 230 V AC / 230 V AC, 630 VA, with "
                         "shield winding"),
          QStringLiteral("TRI1000 Isolation transformer 1-ph, 230 V AC / 230 V AC, 1000 VA, with "
                         "shield winding"),
          QStringLiteral("TRI1600 Isolation transformer 1-ph, 230 V AC / 230 V AC, 1600 VA, with "
                         "shield winding"),
          QStringLiteral("TRI2500 Isolation transformer 1-ph, 230 V AC / 230 V AC, 2500 VA, with "
                         "shield winding"),
          QStringLiteral("TRI4000 Isolation transformer 1-ph, 230 V AC / 230 V AC, 4000 VA, with "
                         "shield winding"),
      },
      {
          // Power Supplies
          QStringLiteral(
              "PSU1-24-1 Power supply 1-ph, 100-240 V AC / 24 V DC, 1 A, 24 W, DIN rail"),
          QStringLiteral(
              "PSU1-24-2.5 Power supply 1-ph, 100-240 V AC / 24 V DC, 2.5 A, 60 W, DIN rail"),
          QStringLiteral(
              "PSU1-24-3.8 Power supply 1-ph, 100-240 V AC / 24 V DC, 3.8 A, 90 W, DIN rail"),
          QStringLiteral(
              "PSU1-24-5 Power supply 1-ph, 100-240 V AC / 24 V DC, 5 A, 120 W, DIN rail"),
          QStringLiteral(
              "PSU1-24-10 Power supply 1-ph, 100-240 V AC / 24 V DC, 10 A, 240 W, DIN rail"),
          QStringLiteral(
              "PSU1-24-20 Power supply 1-ph, 100-240 V AC / 24 V DC, 20 A, 480 W, DIN rail"),
          QStringLiteral(
              "PSU1-12-5 Power supply 1-ph, 100-240 V AC / 12 V DC, 5 A, 60 W, DIN rail"),
          QStringLiteral(
              "PSU1-48-5 Power supply 1-ph, 100-240 V AC / 48 V DC, 5 A, 240 W, DIN rail"),
          QStringLiteral(
              "PSU3-24-5 Power supply 3-ph, 3 x 400-500 V AC / 24 V DC, 5 A, 120 W, DIN rail"),
          QStringLiteral(
              "PSU3-24-10 Power supply 3-ph, 3 x 400-500 V AC / 24 V DC, 10 A, 240 W, DIN rail"),
          QStringLiteral(
              "PSU3-24-20 Power supply 3-ph, 3 x 400-500 V AC / 24 V DC, 20 A, 480 W, DIN rail"),
          QStringLiteral(
              "PSU3-24-40 Power supply 3-ph, 3 x 400-500 V AC / 24 V DC, 40 A, 960 W, DIN rail"),
          QStringLiteral(
              "PSU3-48-10 Power supply 3-ph, 3 x 400-500 V AC / 48 V DC, 10 A, 480 W, DIN rail"),
          QStringLiteral(
              "PSU3-48-20 Power supply 3-ph, 3 x 400-500 V AC / 48 V DC, 20 A, 960 W, DIN rail"),
          QStringLiteral("PSU-RED20 Redundancy module 2 x 20 A, 24 V DC, decoupling diodes, "
                         "monitoring contact"),
      },
      {
          // Protection
          QStringLiteral(
              "ECB1-0.5 Electronic circuit protection 1-ch, 24 V DC, 0.5 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-1 Electronic circuit protection 1-ch, 24 V DC, 1 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-2 Electronic circuit protection 1-ch, 24 V DC, 2 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-3 Electronic circuit protection 1-ch, 24 V DC, 3 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-4 Electronic circuit protection 1-ch, 24 V DC, 4 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-6 Electronic circuit protection 1-ch, 24 V DC, 6 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-8 Electronic circuit protection 1-ch, 24 V DC, 8 A fixed, signal contact"),
          QStringLiteral(
              "ECB1-10 Electronic circuit protection 1-ch, 24 V DC, 10 A fixed, signal contact"),
          QStringLiteral("ECB2-ADJ Electronic circuit protection 2-ch, 24 V DC, adjustable 1..10 "
                         "A, signal contact"),
          QStringLiteral("ECB4-ADJ Electronic circuit protection 4-ch, 24 V DC, adjustable 1..10 "
                         "A, group signal"),
          QStringLiteral("ECB4-ADJ-S Electronic circuit protection 4-ch, 24 V DC, adjustable 1..10 "
                         "A, status per channel"),
          QStringLiteral("ECB8-ADJ Electronic circuit protection 8-ch, 24 V DC, adjustable 1..10 "
                         "A, group signal"),
          QStringLiteral("ECB8-ADJ-S Electronic circuit protection 8-ch, 24 V DC, adjustable 1..10 "
                         "A, status per channel"),
          QStringLiteral(
              "ECB-FEED Feed-in module for electronic circuit protection, 40 A, 24 V DC"),
          QStringLiteral("ECB-BRIDGE Bridge set for electronic circuit protection modules, 10 pcs"),
          QStringLiteral(
              "ECB-END End module for electronic circuit protection, group signal output"),
          QStringLiteral(
              "ECB-MARK Marker strips for electronic circuit protection modules, 50 pcs"),
      },
      {
          // Network
          QStringLiteral(
              "NSW5 Unmanaged Ethernet switch, 5 x RJ45 10/100 Mbit/s, 24 V DC, DIN rail"),
          QStringLiteral(
              "NSW5-G Unmanaged Ethernet switch, 5 x RJ45 10/100/1000 Mbit/s, 24 V DC, DIN rail"),
          QStringLiteral(
              "NSW8 Unmanaged Ethernet switch, 8 x RJ45 10/100 Mbit/s, 24 V DC, DIN rail"),
          QStringLiteral(
              "NSW8-G Unmanaged Ethernet switch, 8 x RJ45 10/100/1000 Mbit/s, 24 V DC, DIN rail"),
          QStringLiteral(
              "NSW16 Unmanaged Ethernet switch, 16 x RJ45 10/100 Mbit/s, 24 V DC, DIN rail"),
          QStringLiteral(
              "NSW7-2FO Unmanaged Ethernet switch, 7 x RJ45 + 2 x fibre SC multimode, 24 V DC"),
          QStringLiteral(
              "ETH-CABLE-100 Industrial Ethernet cable CAT5e, 4-wire, shielded, green, 100 m drum"),
          QStringLiteral("ETH-PATCH-0.5 Patch cable CAT5e, RJ45/RJ45, shielded, 0.5 m"),
          QStringLiteral("ETH-PATCH-1 Patch cable CAT5e, RJ45/RJ45, shielded, 1 m"),
          QStringLiteral("ETH-PATCH-2 Patch cable CAT5e, RJ45/RJ45, shielded, 2 m"),
          QStringLiteral("ETH-PATCH-5 Patch cable CAT5e, RJ45/RJ45, shielded, 5 m"),
          QStringLiteral("RJ45-FC RJ45 field connector, IP20, tool-free assembly, CAT5e"),
          QStringLiteral("DP-CABLE-100 Profibus bus cable, 2-wire, shielded, violet, 100 m drum"),
          QStringLiteral(
              "DP-PLUG-90 Profibus connector, D-sub 9, 90 degree outlet, switchable termination"),
          QStringLiteral("DP-PLUG-90-PG Profibus connector, D-sub 9, 90 degree outlet, termination "
                         "and PG socket"),
          QStringLiteral(
              "CAN-PLUG-9 CANopen connector, D-sub 9, 90 degree outlet, switchable termination"),
          QStringLiteral("DN-TAP-5 DeviceNet tap, 5-pin open style, with termination resistor"),
      },
      {
          // Emc filters
          QStringLiteral("EMF1-1 EMC filter 1-ph, 250 V AC, 1 A, chassis mount, faston terminals"),
          QStringLiteral("EMF1-3 EMC filter 1-ph, 250 V AC, 3 A, chassis mount, faston terminals"),
          QStringLiteral("EMF1-6 EMC filter 1-ph, 250 V AC, 6 A, chassis mount, faston terminals"),
          QStringLiteral(
              "EMF1-10 EMC filter 1-ph, 250 V AC, 10 A, chassis mount, faston terminals"),
          QStringLiteral(
              "EMF1-16 EMC filter 1-ph, 250 V AC, 16 A, chassis mount, faston terminals"),
          QStringLiteral(
              "EMF1-20 EMC filter 1-ph, 250 V AC, 20 A, chassis mount, faston terminals"),
          QStringLiteral(
              "EMF1-30 EMC filter 1-ph, 250 V AC, 30 A, chassis mount, faston terminals"),
          QStringLiteral("EMF3-7 EMC filter 3-ph, 480 V AC, 7 A, chassis mount, screw terminals"),
          QStringLiteral("EMF3-16 EMC filter 3-ph, 480 V AC, 16 A, chassis mount, screw terminals"),
          QStringLiteral("EMF3-25 EMC filter 3-ph, 480 V AC, 25 A, chassis mount, screw terminals"),
          QStringLiteral("EMF3-36 EMC filter 3-ph, 480 V AC, 36 A, chassis mount, screw terminals"),
          QStringLiteral("EMF3-50 EMC filter 3-ph, 480 V AC, 50 A, chassis mount, screw terminals"),
          QStringLiteral("EMF3-80 EMC filter 3-ph, 480 V AC, 80 A, chassis mount, screw terminals"),
          QStringLiteral(
              "EMF3-110 EMC filter 3-ph, 480 V AC, 110 A, chassis mount, screw terminals"),
          QStringLiteral(
              "EMF3-150 EMC filter 3-ph, 480 V AC, 150 A, chassis mount, screw terminals"),
          QStringLiteral(
              "EMF3-180 EMC filter 3-ph, 480 V AC, 180 A, chassis mount, screw terminals"),
          QStringLiteral(
              "EMF3N-16 EMC filter 3-ph + N, 480/275 V AC, 16 A, chassis mount, screw terminals"),
          QStringLiteral(
              "EMF3N-25 EMC filter 3-ph + N, 480/275 V AC, 25 A, chassis mount, screw terminals"),
          QStringLiteral(
              "EMF3N-36 EMC filter 3-ph + N, 480/275 V AC, 36 A, chassis mount, screw terminals"),
      },
      {
          // Emc filters Book-style
          QStringLiteral(
              "EMB3-7 EMC filter book-style 3-ph, 480 V AC, 7 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-16 EMC filter book-style 3-ph, 480 V AC, 16 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-30 EMC filter book-style 3-ph, 480 V AC, 30 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-42 EMC filter book-style 3-ph, 480 V AC, 42 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-55 EMC filter book-style 3-ph, 480 V AC, 55 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-75 EMC filter book-style 3-ph, 480 V AC, 75 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-100 EMC filter book-style 3-ph, 480 V AC, 100 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-130 EMC filter book-style 3-ph, 480 V AC, 130 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-180 EMC filter book-style 3-ph, 480 V AC, 180 A, for drives, side mount"),
          QStringLiteral(
              "EMB3-250 EMC filter book-style 3-ph, 480 V AC, 250 A, for drives, side mount"),
          QStringLiteral(
              "EMB1-8 EMC filter book-style 1-ph, 250 V AC, 8 A, for drives, side mount"),
          QStringLiteral(
              "EMB1-16 EMC filter book-style 1-ph, 250 V AC, 16 A, for drives, side mount"),
          QStringLiteral(
              "EMB1-25 EMC filter book-style 1-ph, 250 V AC, 25 A, for drives, side mount"),
          QStringLiteral("EMB3N-16 EMC filter book-style 3-ph + N, 480/275 V AC, 16 A, side mount"),
          QStringLiteral("EMB3N-36 EMC filter book-style 3-ph + N, 480/275 V AC, 36 A, side mount"),
      },
  }};
  // The lists differ in length, from 15 rows for the power supplies to 21 for the transformers, so
  // a loop over rows takes the size of its own list. Binding the result to a const reference
  // avoids copying the array. A copy made with plain auto shares its data with this table at
  // first, and writing to it detaches it, so the table itself stays unchanged.
  return lists;
}

// The rail is kept apart from the option lists and in another form: its short code and its
// description are two texts, where a row of optionRowTexts joins them with a blank, so there is
// nothing here for articleId to cut.
const RailDefault& railDefault() {
  // Filled by position, so the three texts must follow the order in which RailDefault declares its
  // members. The last one has a decimal comma whatever the locale, and numbertext::readDecimal,
  // which takes only a point, gives nullopt for it. It also differs from what Amount::toString
  // writes, which drops trailing zeros: 9.4 comes out as "9,4" with a decimal comma.
  static const RailDefault rail = {
      QStringLiteral("RAIL35X7.5"),
      QStringLiteral("Mounting rail 35 x 7.5 mm, perforated, galvanised steel, 1 m"),
      QStringLiteral("9,40")};
  return rail;
}

// Returns a QString of its own, so the id may outlive the row text. Ids have to be compared whole
// and not by their start: TR1000 also begins with TR100, and ECB4-ADJ-S with ECB4-ADJ. The id is
// not checked here; whether the catalogue knows it shows only at a lookup.
QString articleId(const QString& rowText) {
  // Only the plain blank ends an id; a tab or a no-break space would stay part of it. Points and
  // hyphens are passed over, as in "ETH-PATCH-0.5".
  const qsizetype blank = rowText.indexOf(u' ');
  // Without a blank indexOf gives -1, and the text counts as an id alone and comes back unchanged;
  // an empty text stays empty. Otherwise the index of the blank is also the length of the id: in
  // "TR63 Control transformer" it is 4, and the first four characters are "TR63".
  return blank < 0 ? rowText : rowText.left(blank);
}

}  // namespace bom

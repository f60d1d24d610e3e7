#pragma once

// A data file of the channel tests' own: a bus node of each layout and modules of every size
// and kind the channel list places.
#include <initializer_list>

#include "channels/station.h"
#include "testsupport/datafile_fixture.h"

namespace channeltest {

inline datafile::CatalogueRow module(const char* type, const char* levnr, schema::Field field,
                                     int count) {
  datafile::CatalogueRow r = testsupport::catalogueRow(type, 102, levnr);
  r.velnr = QStringLiteral("VT-") + QString::fromLatin1(levnr);
  for (std::size_t i = 0; i < schema::kChannelFields.size(); ++i)
    if (schema::kChannelFields[i] == field) r.channels[i] = count;
  return r;
}

inline datafile::Contents contents() {
  using schema::Field;
  datafile::Contents c;
  c.catalogue.push_back(testsupport::catalogueRow("BN-PN", 375, "63729"));
  c.catalogue.push_back(testsupport::catalogueRow("BN-MB", 375, "63731"));
  c.catalogue.push_back(module("DI2", "63847", Field::DI, 2));
  c.catalogue.push_back(module("DI4", "63867", Field::DI, 4));
  c.catalogue.push_back(module("DI8", "63907", Field::DI, 8));
  c.catalogue.push_back(module("DI4_PARA", "63868", Field::DI_PARA, 4));
  c.catalogue.push_back(module("AI2_U", "63858", Field::AI_U, 2));
  c.catalogue.push_back(module("AI4_I", "63889", Field::AI_I, 4));
  c.catalogue.push_back(module("DO2", "63947", Field::DO, 2));
  c.catalogue.push_back(module("DO4", "63967", Field::DO, 4));
  c.catalogue.push_back(module("DO8", "64007", Field::DO, 8));
  c.catalogue.push_back(module("AO2_U", "63958", Field::AO_U, 2));
  c.catalogue.push_back(module("AO4_UPN", "63990", Field::AO_UPN, 4));
  c.catalogue.push_back(module("PM", "63757", Field::DI, 0));
  // An output module with input columns too: its outputs are channels 3 and 4.
  c.catalogue.push_back(module("MIXO", "63948", Field::DI, 2));
  c.catalogue.back().channels[11] = 2;  // DO
  // Channels on a module that is no input or output module count nowhere, as on the panel.
  c.catalogue.push_back(module("PD", "63800", Field::DI, 4));
  return c;
}

inline channels::StationEntries station(std::initializer_list<const char*> types) {
  channels::StationEntries s;
  for (const char* t : types) s.entries.push_back({QString::fromLatin1(t), {}});
  return s;
}

}  // namespace channeltest

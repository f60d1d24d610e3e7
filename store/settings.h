#pragma once

#include <QString>

// The program's settings, read from the user's standard configuration location
// (…/Velta/Tavrix.conf, an INI file); each absent setting takes its default. Every value is
// the text written in the file (no lists, no variants, no escapes). The password is never
// logged or shown.
struct AppSettings {
  QString databasePassword;
  QString firmInfoSite;
  QString firmShopSite;
  QString makerSite;
  QString makerShopSite;
  QString salesMailAddress;
  QString salesWebAddress;
  QString techMailAddress;
  QString techWebAddress;
  // The channel list: the pattern of the default tags (channels/tags.h; empty for
  // "{kind}_{pos}_{ch}"), and whether %IW and %QW count words ("1") rather than bytes.
  QString channelTagPattern;
  QString wordAddressesInWords;

  static QString filePath();
  static AppSettings load();
};

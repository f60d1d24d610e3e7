#pragma once

#include <QByteArray>

// The help document is kept as a web archive (MHTML: a multipart/related message whose first
// part is the HTML page and whose further parts are its pictures, each named by its
// Content-Location). Browsers on Linux open no web archive, so it is also shipped as one HTML
// file that holds its pictures as data: addresses.
namespace helphtml {

// The page of the archive with every reference to one of its pictures replaced by the
// picture's data: address. Throws CommandError when the archive cannot be read.
QByteArray selfContained(const QByteArray& mhtml);

}  // namespace helphtml

/*
 * Draws the program's icon at eight sizes and sets the application's names and window icon. Images
 * and icon are made in separate steps because QImage works without an application object while
 * QPixmap needs one, so iconOf() must run after it exists.
 */
#include "app/appsetup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "picture/programicon.h"

namespace {

QIcon iconOf(const std::vector<QImage>& images) {
  QIcon icon;
  for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

}  // namespace

std::vector<QImage> programIconImages() {
  std::vector<QImage> images;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    images.push_back(programicon::image(size));
  return images;
}

QIcon programWindowIcon() {
  return iconOf(programIconImages());
}

void setUpApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("Velta Tavrix configurator"));
  QCoreApplication::setOrganizationName(QStringLiteral("Velta"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Velta.TavrixConfigurator"));
}

void setUpApplication(QApplication& app) {
  setUpApplication(app, programIconImages());
}

// The application parameter is not read, as the setters are static; it obliges the caller to have
// made the object first.
void setUpApplication(QApplication&, const std::vector<QImage>& iconImages) {
  setUpApplicationNames();
  QApplication::setWindowIcon(iconOf(iconImages));
}

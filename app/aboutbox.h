#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

// The about box: product name, the comments, five lines on author, licence, releases and
// contact, and the button "OK". It also holds the two logos that the printed report draws, as
// the hidden pictures ProgramIcon (the firm's logo) and IconKest (the hardware maker's logo);
// they are never shown. Created once at start and shown modally by HelpAbout1Execute.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // The firm's logo, 322 x 63 (the same picture as Image3).
  const QImage& programIcon() const { return programIcon_; }
  // The hardware maker's logo, 221 x 68.
  const QImage& iconKest() const { return iconKest_; }

 private:
  QImage programIcon_;
  QImage iconKest_;
};

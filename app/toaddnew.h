#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

#include "wizards/channelcounts.h"

class QLabel;
class ChannelCountEdits;

// The bulk add dialog ToAddNew: a picture of a slice module, the nine channel counts, OKBtn
// "Add to the current configuration" (the default) and CancelBtn. Created once at start; the
// counts stay from one use to the next.
class TToAddNew : public QDialog {
  Q_OBJECT

 public:
  explicit TToAddNew(QWidget* parent = nullptr);

  // Shows the dialog modally. Answers the counts on OK, nothing on Cancel, Escape or the close
  // button.
  std::optional<wizards::ChannelCounts> choose();

  ChannelCountEdits* countEdits() const { return counts_; }
  // The slice module's picture as decoded from the program's resources.
  const QImage& picture() const { return picture_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void done(int result) override;

  QImage picture_;
  ChannelCountEdits* counts_ = nullptr;
};

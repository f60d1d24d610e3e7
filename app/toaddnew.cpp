/*
 * Builds the fixed-size bulk add dialog and runs it modally. The constructor places the frame,
 * picture, heading and count fields by hand. choose() then runs exec(), during which showEvent
 * centres the window and sets the focus, and done() has the count fields interpret their texts.
 * The counts are read after an accepted exec(), from the same fields at each use, so earlier
 * numbers show again.
 */
#include "app/toaddnew.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include "app/countedits.h"
#include "app/dialogframe.h"
#include "app/screencentre.h"
#include "base/commanderror.h"
#include "picture/decode.h"

namespace {

constexpr int kClientWidth = 569;
constexpr int kClientHeight = 488;
constexpr QSize kPictureSize{51, 105};

// The slice module drawn by the build (app/toaddnewpicture_main.cpp), a JPEG among the program's
// resources; a null image if it cannot be read, and the dialog works without it.
QImage slicePicture() {
  QFile file(QStringLiteral(":/tavrix/ToAddNew.jpg"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  try {
    return decodeJpeg(file.readAll());
  } catch (const CommandError&) {
    return {};
  }
}

}  // namespace

TToAddNew::TToAddNew(QWidget* parent)
    : QDialog(parent, dialogframe::kFixedDialog), picture_(slicePicture()) {
  setObjectName(QStringLiteral("ToAddNew"));
  setWindowTitle(tr("To add new components to your remote I/O system"));
  setAccessibleName(windowTitle());
  setFixedSize(kClientWidth, kClientHeight);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Panel1"));
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  // Leaves a margin of 8 pixels left and right (569 - 16 = 553 wide) and ends at y 428, with 60
  // pixels of the client height below it.
  frame->setGeometry(8, 8, kClientWidth - 16, 420);

  auto* image = new QLabel(frame);
  image->setObjectName(QStringLiteral("Image1"));
  image->setAccessibleName(tr("Slice module"));
  image->setGeometry(QRect(QPoint(12, 12), kPictureSize));
  image->setScaledContents(true);  // stretched into 51 x 105
  // With a null picture the label stays empty but keeps its place and accessible name.
  if (!picture_.isNull()) image->setPixmap(QPixmap::fromImage(picture_));

  QLabel* heading =
      dialogframe::label(frame, "Label1", tr("What do you want to add to your remote I/O system"),
                         QRect(76, 12, 465, 44));
  heading->setWordWrap(true);
  heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont headingFont = heading->font();
  headingFont.setPixelSize(16);
  headingFont.setBold(true);
  heading->setFont(headingFont);

  counts_ = new ChannelCountEdits(frame);
  counts_->move(16, 156);

  addCountDialogButtons(this, counts_, tr("Add to the current configuration"));
}

std::optional<wizards::ChannelCounts> TToAddNew::choose() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  return counts_->counts();
}

void TToAddNew::done(int result) {
  // QDialog's accept and reject both end here. The texts are interpreted before QDialog::done lets
  // exec() return, because choose() reads the counts right after that.
  if (result == QDialog::Accepted) counts_->interpretTexts();
  QDialog::done(result);
}

void TToAddNew::showEvent(QShowEvent* event) {
  screencentre::centre(this);
  QDialog::showEvent(event);
  // The dialog object is reused, so without this the focus would stay where the last use left it.
  counts_->first()->setFocus();
}

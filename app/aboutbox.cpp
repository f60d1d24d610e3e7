/*
 * Builds the whole fixed-size about box in the constructor, placing child widgets at pixel
 * positions instead of through a layout. The two logos are fetched first as images, which the
 * accessors hand out and which also fill two hidden labels. The text box gets its text and
 * geometry before its font is chosen, because the fit measures both. Qt's parent ownership frees
 * the widgets, so no pointers to them are kept.
 */
#include "app/aboutbox.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

#include "app/screencentre.h"
#include "picture/logos.h"

namespace {

constexpr int kClientWidth = 358;
constexpr int kClientHeight = 281;

// Callers step y by 22, so the 20-pixel rows leave a gap of 2; the last row, at 202, ends at 222,
// inside the panel's height of 229. The panel owns the label.
QLabel* line(QWidget* panel, const char* name, const QString& text, int y) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(12, y, 318, 20);
  return label;
}

// The largest font, from the box's own size down, in which every line of the text box fits the
// width of its viewport.
void fitLines(QPlainTextEdit* edit) {
  const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
  // Takes off the frame and document margin on both sides and 2 spare pixels: with a 1-pixel frame
  // and a margin of 4, a width of 326 leaves 326 - 2 - 8 - 2 = 314.
  const int room = edit->width() - 2 * edit->frameWidth() -
                   2 * static_cast<int>(edit->document()->documentMargin()) - 2;
  QFont font = edit->font();
  // pixelSize() is -1 for a font set in points, so the search then starts at 13. If even 7 pixels
  // is too wide, the loop ends with 7 still set and that size is used.
  for (int pixels = std::max(font.pixelSize(), 13); pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& l : lines) widest = std::max(widest, metrics.horizontalAdvance(l));
    if (widest <= room) break;
  }
  edit->setFont(font);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      programIcon_(logos::firmLogo()),
      iconKest_(logos::makerLogo()) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  setFixedSize(kClientWidth, kClientHeight);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(8, 8, 342, 229);

  auto* product = new QLabel(tr("The Velta Tavrix configurator"), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  QFont productFont = product->font();
  productFont.setPixelSize(19);
  product->setFont(productFont);
  product->setAlignment(Qt::AlignCenter);
  product->setGeometry(8, 8, 326, 28);

  auto* comments = new QPlainTextEdit(panel);
  comments->setObjectName(QStringLiteral("Comments"));
  comments->setReadOnly(true);
  comments->setPlainText(
      tr("Comments : This program is deliverd as is. \n"
         "                    We do not take any liability for the use of this "
         "program."));
  // Two lines as written: no wrapping, and a font small enough for the longer line to show
  // whole in the box's width.
  comments->setLineWrapMode(QPlainTextEdit::NoWrap);
  comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  comments->setGeometry(8, 42, 326, 64);
  fitLines(comments);
  QPalette cream = comments->palette();
  cream.setColor(QPalette::Base, QColor(0xff, 0xfb, 0xf0));
  comments->setPalette(cream);

  line(panel, "Author", tr("Author: Velta Technical Product Support"), 114);
  line(panel, "Licence", tr("This program is freeware."), 136);
  line(panel, "FirstRelease", tr("First release: version 0.1, 2026-12-20"), 158);
  // TAVRIX_VERSION must be a string literal, as QStringLiteral needs one.
  line(panel, "ThisRelease",
       tr("This release: version %1, 2026-12-20").arg(QStringLiteral(TAVRIX_VERSION)), 180);
  line(panel, "Contact", tr("Contact: support@example.com"), 202);

  // The logos live here for the printed report; the box never shows them.
  auto* programIcon = new QLabel(this);
  programIcon->setObjectName(QStringLiteral("ProgramIcon"));
  programIcon->setPixmap(QPixmap::fromImage(programIcon_));
  programIcon->setGeometry(0, 0, programIcon_.width(), programIcon_.height());
  // An explicit hide holds when the dialog is shown; without it the label would cover the top left
  // of the panel.
  programIcon->hide();
  auto* iconKest = new QLabel(this);
  iconKest->setObjectName(QStringLiteral("IconKest"));
  iconKest->setPixmap(QPixmap::fromImage(iconKest_));
  iconKest->setGeometry(0, 0, iconKest_.width(), iconKest_.height());
  iconKest->hide();

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  ok->setGeometry(141, 245, 75, 27);
  // Accepting ends a modal run and hides the dialog without destroying it, so the same box can be
  // shown again.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // Centred on the screen, not on the main window.
  screencentre::centreWhenShown(this);
}

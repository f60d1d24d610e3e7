/*
 * Lets the user edit three project texts in a modal dialog that is kept and reused. The
 * constructor builds the edits through one helper, which fixes their fonts, places and length
 * limit. An edit then runs in a fixed order: the texts are copied in, the dialog runs, and the
 * texts are copied back.
 */
#include "app/prjinfo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/screencentre.h"
#include "bom/selection.h"

namespace {

// A labelled edit: the label in Arial above the edit, the edit text in Tahoma.
QLineEdit* labelledEdit(QWidget* parent, const char* name, const QString& caption, int y) {
  QFont labelFont(QStringLiteral("Arial"));
  // Sizes in pixels keep the text in step with the fixed pixel geometry, whatever the screen's
  // resolution setting.
  labelFont.setPixelSize(13);
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
  label->setFont(labelFont);
  // The label ends 2 pixels above its edit: for y = 72 it starts at 54 and, being 16 high, fills
  // the rows up to 69.
  label->setGeometry(40, y - 18, 313, 16);

  QFont editFont(QStringLiteral("Tahoma"));
  editFont.setPixelSize(16);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setAccessibleName(caption);
  edit->setFont(editFont);
  // The limit also cuts text set by the program, so a longer text loaded here is stored back
  // shortened.
  edit->setMaxLength(bom::ProjectInfo::kMaxLength);
  edit->setGeometry(40, y, 313, 27);
  label->setBuddy(edit);
  return edit;
}

}  // namespace

TPrjInfo::TPrjInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("PrjInfo"));
  setWindowTitle(tr("Project information"));
  setAccessibleName(windowTitle());
  setFixedSize(411, 349);

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(13, 16, 386, 273);

  PrjNaam = labelledEdit(this, "PrjNaam", tr("Project Name"), 72);
  PrjKlant = labelledEdit(this, "PrjKlant", tr("Customer"), 136);
  PrjAuteur = labelledEdit(this, "PrjAuteur", tr("Author"), 200);
  // Until the first edit the fields show the texts of a default ProjectInfo.
  load(bom::ProjectInfo());

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setAccessibleName(ok->text());
  ok->setGeometry(324, 310, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Esc rejects a dialog, which is what Cancel does too.
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  cancel->setAccessibleName(cancel->text());
  cancel->setGeometry(13, 310, 75, 25);
  // Without auto-default, Cancel does not take over the default role when focused, so Enter still
  // goes to OK.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrjInfo::load(const bom::ProjectInfo& project) {
  PrjNaam->setText(project.naam);
  PrjKlant->setText(project.klant);
  PrjAuteur->setText(project.auteur);
}

void TPrjInfo::storeInto(bom::ProjectInfo& project) const {
  project.naam = PrjNaam->text();
  project.klant = PrjKlant->text();
  project.auteur = PrjAuteur->text();
}

void TPrjInfo::edit(bom::ProjectInfo& project) {
  load(project);
  // The result of exec is ignored on purpose of the flow below: the texts are written back however
  // the dialog was closed, Cancel and Esc included.
  exec();
  storeInto(project);
}

void TPrjInfo::showEvent(QShowEvent* event) {
  screencentre::centre(this);
  QDialog::showEvent(event);
}

#pragma once

#include <QStringList>

#include "calc/infopanel.h"
#include "document/reimage.h"
#include "picture/tests/picture_fixture.h"

namespace picturetest {

// The picture fixture with the whole redraw: composed, stored into the working configuration,
// calculated into the panel.
class RedrawTest : public PictureTest {
 protected:
  void redraw(const SysInfo& s) {
    sysInfo = s;
    ReImage(store, sysInfo, view, panel);
  }
  // The working configuration's fields up to the last one that is not empty.
  QStringList working() const {
    QStringList fields;
    for (int i = 0; i < 65; ++i)
      fields << store.workingField(i == 0 ? QStringLiteral("BN") : QStringLiteral("pos%1").arg(i));
    while (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }

  InfoPanel panel;
};

}  // namespace picturetest

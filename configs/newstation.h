#pragma once

class SysInfo;

// What New does to the station before its redraw, and the width New cuts the picture to after
// it (afterNewRedraw in document/reimage.h).
namespace configs {

inline constexpr int kNewPictureWidth = 150;

void emptyStation(SysInfo& sysInfo);

}  // namespace configs

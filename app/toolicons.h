#pragma once

#include <QIcon>

// The 16 x 16 icons of the tool bar: from the desktop's icon theme where it has them, else drawn
// here, so the tool bar looks the same on a bare system.
enum class ToolIcon { New, Open, Save, Print, ProjectName, ListPrice, Wizard, AddIO };

QIcon toolIcon(ToolIcon which);

// The icon as drawn here: painted for the size and device pixel ratio it is asked for (crisp on
// a high-density screen), with its outlines in the palette's text colour on a dark palette.
QIcon drawnToolIcon(ToolIcon which);

#pragma once

class QObject;

// Every tool tip of the program shown as the text it is: a tool tip that Qt would take for
// markup (a catalogue type such as "<h1>x</h1>" in the band's figures or in Undo's text) is
// shown escaped, as plain text. The widgets keep their tool tips as set. Installed once on the
// application, for as long as owner lives.
namespace plaintooltips {

void install(QObject* owner);

}  // namespace plaintooltips

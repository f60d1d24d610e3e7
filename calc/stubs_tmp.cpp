// Temporary placeholders until the calculation lands; replaced by bereken.cpp and
// berekenvoeding.cpp.
#include "bereken.h"
#include "berekenvoeding.h"
#include "infopanel.h"

// The five lists differ only in their headings: Item and Value for INFlist, Type and Nr of bits
// for the channel lists.
InfoPanel::InfoPanel()
    : INFlist(QStringLiteral("Item"), QStringLiteral("Value"), {}),
      DIlist(QStringLiteral("Type"), QStringLiteral("Nr of bits"), {}),
      DOlist(QStringLiteral("Type"), QStringLiteral("Nr of bits"), {}),
      AIlist(QStringLiteral("Type"), QStringLiteral("Nr of bits"), {}),
      AOlist(QStringLiteral("Type"), QStringLiteral("Nr of bits"), {}) {}
void InfoPanel::resetComputed() {}
void Bereken(Store&, const SysInfo&, InfoPanel&) {}
// Returns 0 for any store, as the argument is not read.
int ProcessImageInputs(const Store&) { return 0; }
int ProcessImageOutputs(const Store&) { return 0; }
void BerekenVoeding(Store&, SysInfo&) {}

#pragma once

#include "store/datafile.h"

// The sample catalogue as a catalogue folder holds it: every row with its pictures, the fixed
// catalogue tree and the fixed BOM option lists. The folder that the build writes from it, and
// that make-catalogue builds, is what a firm may start its own from.
namespace sample {

datafile::Contents folderContents();

}  // namespace sample

/*
 * Copies the shared sample contents, then sets the catalogue tree and option lists on the copy.
 */
#include "data/samplefolder.h"

#include "data/sample.h"
#include "editing/catalogus.h"

namespace sample {

datafile::Contents folderContents() {
  datafile::Contents contents = sample::contents();
  contents.tree = catalogus::groups();
  contents.options = sample::optionLists();
  return contents;
}

}  // namespace sample

#include "appwindows.h"

#include "tavrixmain.h"

AppWindows::AppWindows(UserInterface* ui) : tavrix_(std::make_unique<TTavrix>(ui)) {
  // 2. the about box
  // 3. the BOM options dialog
  // 4. the new-system wizard
  // 5. the project information dialog
  // 6. the wiring diagram window
  // 7. the open-slot dialog
  // 8. the save-slot dialog
  // 9. the add-I/O dialog
}

AppWindows::~AppWindows() = default;

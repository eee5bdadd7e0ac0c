#pragma once
// Puts the program's launcher on the desktop: a copy of the desktop entry that the
// installation placed in the applications menu, in its "2006 Norvane" group.
#include <string>

#include "platform/folders.h"

namespace nvq::companions {

inline constexpr const char* kShortcutMakerTitle = "nvq-createicon";
inline constexpr const char* kShortcutFile = "2006 Norvane.desktop";

struct ShortcutStatus {
  std::string Text1;  // desktop folder
  std::string Text2;  // start-menu folder
  std::string Text3;  // the shortcut's path inside it
  std::string Text4;  // the shortcut's full path
  std::string Text5;  // the shortcut's name when it exists
  bool copied = false;
  std::string reason;
};

// Copies start-menu folder + "2006 Norvane/2006 Norvane.desktop" into the desktop folder,
// replacing an earlier copy, and marks the copy as a program the desktop may start.
ShortcutStatus createDesktopShortcut(const platform::Folders& folders);

// "Unable to create icon", and why.
std::string unableToCreateIconMessage(const ShortcutStatus& status);

}  // namespace nvq::companions

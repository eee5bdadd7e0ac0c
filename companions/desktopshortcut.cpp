/*
 * Copies the installed launcher to the desktop in stages, filling a ShortcutStatus on the way. A
 * stage that fails returns at once with its reason and `copied` still false, and
 * unableToCreateIconMessage turns that reason into the user's message.
 */
#include "companions/desktopshortcut.h"

#include <filesystem>
#include <system_error>

#include "common/textfile.h"
#include "common/settingsfiles.h"

namespace nvq::companions {

namespace fs = std::filesystem;

ShortcutStatus createDesktopShortcut(const platform::Folders& folders) {
  ShortcutStatus s;
  // The paths are filled in before the checks, so the caller has them even when a check fails.
  s.Text2 = folders.startMenuFolder();
  s.Text1 = folders.desktopFolder();
  s.Text3 = std::string("2006 Norvane/") + kShortcutFile;
  s.Text4 = inFolder(s.Text2, s.Text3);
  if (s.Text1.empty() || s.Text2.empty()) {
    s.reason = "The desktop or the applications menu folder is unknown.";
    return s;
  }
  std::error_code ec;
  if (!fs::is_regular_file(s.Text4, ec)) {
    // A copy run from the build tree, or one the install script did not put in place.
    s.reason = "This copy of the program is not installed. The desktop icon is a copy of the launcher \"2006 Norvane\" "
               "that the install (scripts/install.sh) puts in the applications menu, and there is none at " +
               s.Text4 + ".";
    return s;
  }
  // Set only once the installed launcher is found; until then it stays empty.
  s.Text5 = kShortcutFile;
  // The result is not tested here: if the folder is still missing, the write below fails and
  // supplies the reason.
  fs::create_directories(s.Text1, ec);
  const std::string target = inFolder(s.Text1, kShortcutFile);
  std::string why;
  auto launcher = readFileBytes(s.Text4);
  if (!launcher) {
    s.reason = "Cannot read the launcher " + s.Text4 + ".";
    return s;
  }
  if (!writeFileBytes(target, *launcher, &why)) {
    s.reason = "Cannot copy the launcher to " + target + ": " + why + ".";
    return s;
  }
  // Desktops start only a launcher marked executable.
  ec.clear();
  // `add` leaves the other permission bits as they are. If this step fails, the copy stays on the
  // desktop although `copied` is false.
  fs::permissions(target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add, ec);
  if (ec) {
    s.reason = "Cannot mark the launcher " + target + " executable: " + ec.message() + ".";
    return s;
  }
  s.copied = true;
  return s;
}

std::string unableToCreateIconMessage(const ShortcutStatus& status) {
  return status.reason.empty() ? "Unable to create icon" : "Unable to create icon\n\n" + status.reason;
}

}  // namespace nvq::companions

#pragma once
// The folders the Windows program took from the system: its own folder, the fixed paths on
// drive C, the desktop and the Start menu. Every folder is given with a trailing "/", so a
// bare file name can be appended as the program did with its backslash.
#include <string>

namespace nvq::platform {

class Folders {
 public:
  virtual ~Folders() = default;
  // The folder of the running program: settings and data files live there.
  virtual std::string programFolder() const = 0;
  // The program's own folder among the user's configuration ("norvane2006"), made on first
  // use; the fixed C: paths of the Windows program map into it.
  virtual std::string configFolder() const = 0;
  virtual std::string desktopFolder() const = 0;
  // Where desktop entries of the user's applications menu go.
  virtual std::string startMenuFolder() const = 0;

  // "c:\xnvqnet06.dat" -> configFolder() + "xnvqnet06.dat": a path with a drive letter keeps
  // only its file name (a trailing dot dropped, as Windows reads it). Other paths come back
  // unchanged; a drive path without a usable file name ("c:\", "c:\..") gives "".
  std::string mapWindowsFixedPath(const std::string& windowsPath) const;
};

// The folders of this user's desktop session, read from the environment at each call:
// $XDG_CONFIG_HOME (else ~/.config), the XDG_DESKTOP_DIR line of its "user-dirs.dirs" (else
// ~/Desktop) and $XDG_DATA_HOME/applications (else ~/.local/share/applications).
class LinuxFolders : public Folders {
 public:
  std::string programFolder() const override;
  std::string configFolder() const override;
  std::string desktopFolder() const override;
  std::string startMenuFolder() const override;

  // The folder of /proc/self/exe with a trailing "/"; "" when it cannot be read.
  static std::string executableFolder();
  static std::string homeFolder();
};

// The program folder of this user's installation: the one scripts/install.sh recorded in
// the configuration folder ("installed-program-folder.txt"), else where it installs by
// default, $XDG_DATA_HOME/norvane2006 (else ~/.local/share/norvane2006). Without a
// trailing "/". Nothing is made.
std::string installedProgramFolder();

// The desktop folder named by the text of a "user-dirs.dirs" file, as xdg-user-dir reads it:
// XDG_DESKTOP_DIR="$HOME/..." or an absolute path; "" when the text names none.
std::string desktopFromUserDirs(const std::string& fileText, const std::string& home);

}  // namespace nvq::platform

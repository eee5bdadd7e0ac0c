#pragma once
// Ties client files (".nvq") to the main program: the registry entries the Windows program
// wrote (kept in the registry stand-in), and on the Linux desktop a desktop entry with the
// client files' MIME type plus a shared-mime-info package that names "*.nvq".
#include <string>

#include "platform/programstarter.h"
#include "platform/registrystore.h"

namespace nvq::companions {

inline constexpr const char* kClientFileMimeType = "application/x-norvane-document";
inline constexpr const char* kDesktopEntryName = "norvane2006.desktop";
inline constexpr const char* kMimePackageName = "norvane2006.xml";

// `"<program>" %1`: the placeholder stays unquoted because the main program takes its whole
// command line as the client file's path.
std::string openCommand(const std::string& mainProgramPath);

// Writes the three entries under HKEY_CLASSES_ROOT; the results are not looked at, so an
// entry that cannot be written is passed over and the next one is tried.
void registerfiles(platform::RegistryStore& registry, const std::string& mainProgramPath);

// The desktop entry that opens client files in the main program. It is kept out of the
// applications menu: the installation's own launcher stands there.
std::string desktopEntryText(const std::string& mainProgramPath);
// The shared-mime-info package for "*.nvq".
std::string mimePackageText();

// A path as one argument of a desktop entry's Exec line (quoted, escaped as the desktop
// entry format asks).
std::string desktopExecArgument(const std::string& path);
// True for a path that an Exec line may carry bare: one that neither the desktop entry
// format nor xdg-open's own reading of the line (which splits on blanks and takes quotes
// and backslashes as part of the name) needs quoted.
bool isPlainExecPath(const std::string& path);

struct DesktopRegistration {
  std::string applicationsFolder;  // ~/.local/share/applications/
  std::string mimeFolder;          // ~/.local/share/mime/
  // Where the link to a main program whose path is not plain goes (~/.local/bin/norvane2006).
  std::string programLink;
};
// $XDG_DATA_HOME (else ~/.local/share) with "applications/" and "mime/".
DesktopRegistration userDesktopRegistration();

struct DesktopRegistrationResult {
  bool desktopEntryWritten = false;
  bool mimePackageWritten = false;
  bool linkMade = false;                // the entry names the program through programLink
  bool mimeDatabaseUpdated = false;     // update-mime-database was started
  bool desktopDatabaseUpdated = false;  // update-desktop-database was started
  bool defaultSet = false;              // xdg-mime default was started
};
// Writes both files (making the folders) and asks the desktop's tools, when installed, to
// read them. A main program whose path is not plain is named through a link at
// `where.programLink`, when that path is plain. Failures are passed over, as with the
// registry entries.
DesktopRegistrationResult registerWithDesktop(const DesktopRegistration& where, const std::string& mainProgramPath,
                                              platform::ProgramStarter& starter);

// True when the installed program folder (platform::installedProgramFolder()) is another
// than the one of `mainProgramPath` and still holds the main program: a copy run from
// elsewhere (a build tree) then leaves the file type with the installed program.
bool anotherProgramIsInstalled(const std::string& installedFolder, const std::string& mainProgramPath);

}  // namespace nvq::companions

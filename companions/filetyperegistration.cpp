/*
 * Ties *.nvq files to the main program in two independent ways: registerfiles sets keys in a
 * RegistryStore, while registerWithDesktop writes a desktop entry and a MIME package and then
 * starts the desktop's tools on them. The program's path steers the second way: programForEntry
 * settles whether the entry names the path itself or a link to it, and desktopEntryText writes
 * that name bare or quoted. Each tool is started only after the file it depends on has been
 * written, and a step that fails leaves its flag in the result false.
 */
#include "companions/filetyperegistration.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/textfile.h"
#include "common/settingsfiles.h"
#include "platform/folders.h"

namespace nvq::companions {

namespace fs = std::filesystem;

std::string openCommand(const std::string& mainProgramPath) {
  return "\"" + mainProgramPath + "\" %1";
}

void registerfiles(platform::RegistryStore& registry, const std::string& mainProgramPath) {
  const std::string root = "HKEY_CLASSES_ROOT\\";
  registry.createKey(root + ".nvq");
  // The extension refers to its class by name, so this value must match the class key below, or
  // the open command cannot be reached from ".nvq".
  registry.setValue(root + ".nvq", "", "Norvane.Document");
  registry.createKey(root + "Norvane.Document\\shell\\open\\command");
  registry.setValue(root + "Norvane.Document", "", "Norvane Document");
  registry.setValue(root + "Norvane.Document\\shell\\open\\command", "", openCommand(mainProgramPath));
}

std::string desktopExecArgument(const std::string& path) {
  // Inside quotes, `"`, "`", "$" and "\" take a backslash; then the whole value is a desktop
  // entry string, in which every backslash is written twice, and "%" is a field code unless
  // doubled.
  std::string quoted = "\"";
  // The order of the two passes matters: `/a$b` becomes `"/a\$b"` here, and the second pass turns
  // that into `"/a\\$b"`. A backslash in the path ends up as four.
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string out;
  for (char c : quoted) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '%')
      out += "%%";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

bool isPlainExecPath(const std::string& path) {
  if (path.empty()) return false;
  // The bytes are read as unsigned because those of non-ASCII UTF-8 characters are 0x80 and up; as
  // signed chars they would be negative and fail that test.
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80 ||
                 std::string_view("/._+,:@=-").find(static_cast<char>(c)) != std::string_view::npos;
    if (!plain) return false;
  }
  return true;
}

std::string desktopEntryText(const std::string& mainProgramPath) {
  // xdg-open on a desktop it does not know reads the program as the line's first word and
  // looks it up as it stands, so a plain path goes in bare.
  const std::string program =
      isPlainExecPath(mainProgramPath) ? mainProgramPath : desktopExecArgument(mainProgramPath);
  // "%f" is added after the path has been escaped, so it stays a field code, while a "%" in the
  // path is doubled by desktopExecArgument.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=2006 Norvane\n"
         "Comment=Norvane Document\n"
         "Exec=" + program + " %f\n"
         "Icon=norvane2006\n"
         "MimeType=" + std::string(kClientFileMimeType) + ";\n"
         "NoDisplay=true\n"
         "Terminal=false\n";
}

std::string mimePackageText() {
  // The type name comes from the same constant as the entry's MimeType line; if the two differed,
  // the desktop would not link these files to the entry.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" + std::string(kClientFileMimeType) + "\">\n"
         "    <comment>Norvane Document</comment>\n"
         "    <icon name=\"norvane2006\"/>\n"
         "    <glob pattern=\"*.nvq\"/>\n"
         // Every client file begins with its year's marker, "XNVQ00" to "XNVQ06".
         "    <magic priority=\"60\">\n"
         "      <match type=\"string\" offset=\"0\" value=\"XNVQ0\"/>\n"
         "    </magic>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

DesktopRegistration userDesktopRegistration() {
  std::string dataHome;
  // Only an absolute path counts: an unset, empty or relative XDG_DATA_HOME falls back to the home
  // folder.
  if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d == '/') dataHome = d;
  else dataHome = platform::LinuxFolders::homeFolder() + "/.local/share";
  dataHome = withTrailingSeparator(dataHome);
  return {dataHome + "applications/", dataHome + "mime/", platform::LinuxFolders::homeFolder() + "/.local/bin/norvane2006"};
}

namespace {

bool isSymlink(const std::string& path) {
  // symlink_status does not follow the link, so a link whose target is gone still counts as one.
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

// The main program as the desktop entry names it: itself when its path is plain, else
// through the link (made anew), else itself quoted.
std::string programForEntry(const DesktopRegistration& where, const std::string& mainProgramPath, bool& linkMade) {
  std::error_code ec;
  const std::string& link = where.programLink;
  // The link is of use only if its own path is plain, since otherwise the entry would need quoting
  // all the same.
  if (isPlainExecPath(mainProgramPath) || link.empty() || !isPlainExecPath(link)) {
    // A link left by an earlier registration from a folder that needed one is ours.
    if (isPlainExecPath(mainProgramPath) && !link.empty() && isSymlink(link)) fs::remove(link, ec);
    return mainProgramPath;
  }
  if (fs::exists(fs::symlink_status(link, ec)) && !isSymlink(link)) return mainProgramPath;  // someone else's file
  fs::create_directories(fs::path(link).parent_path(), ec);
  // create_symlink fails on a name already in use, whereas rename replaces an old link in one
  // step. The new link is therefore made beside it, and a failure leaves the old one in place.
  const std::string part = link + ".part";
  fs::remove(part, ec);
  fs::create_symlink(mainProgramPath, part, ec);
  if (ec) return mainProgramPath;
  fs::rename(part, link, ec);
  if (ec) {
    fs::remove(part, ec);
    return mainProgramPath;
  }
  linkMade = true;
  return link;
}

}  // namespace

DesktopRegistrationResult registerWithDesktop(const DesktopRegistration& where, const std::string& mainProgramPath,
                                              platform::ProgramStarter& starter) {
  DesktopRegistrationResult result;
  std::error_code ec;
  fs::create_directories(where.applicationsFolder, ec);
  // This has to run before the entry is written, because the returned name goes into its Exec
  // line.
  const std::string program = programForEntry(where, mainProgramPath, result.linkMade);
  result.desktopEntryWritten =
      writeFileBytes(inFolder(where.applicationsFolder, kDesktopEntryName), desktopEntryText(program));
  std::string packages = inFolder(where.mimeFolder, "packages");
  fs::create_directories(packages, ec);
  result.mimePackageWritten = writeFileBytes(inFolder(packages, kMimePackageName), mimePackageText());

  // The tool is given the MIME folder itself and finds the package in its "packages" subfolder.
  if (result.mimePackageWritten && platform::findInPath("update-mime-database"))
    result.mimeDatabaseUpdated = starter.start("update-mime-database", {where.mimeFolder}).started;
  if (result.desktopEntryWritten && platform::findInPath("update-desktop-database"))
    result.desktopDatabaseUpdated = starter.start("update-desktop-database", {where.applicationsFolder}).started;
  if (result.desktopEntryWritten && platform::findInPath("xdg-mime"))
    result.defaultSet = starter.start("xdg-mime", {"default", kDesktopEntryName, kClientFileMimeType}).started;
  return result;
}

bool anotherProgramIsInstalled(const std::string& installedFolder, const std::string& mainProgramPath) {
  std::error_code ec;
  const fs::path installed = fs::path(installedFolder) / "xnvq06";
  if (installedFolder.empty() || !fs::is_regular_file(installed, ec)) return false;
  // equivalent compares the files, not the spelling of the paths, so a path through a link counts
  // as the same program. On an error it returns false, which alone would read as "another"; the
  // check of ec after it turns that into false.
  return !fs::equivalent(installed, mainProgramPath, ec) && !ec;
}

}  // namespace nvq::companions

#include "companions/filetyperegistration.h"

#include <cstdlib>
#include <filesystem>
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

std::string desktopEntryText(const std::string& mainProgramPath) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=2006 Norvane\n"
         "Comment=Norvane Document\n"
         "Exec=" + desktopExecArgument(mainProgramPath) + " %f\n"
         "MimeType=" + std::string(kClientFileMimeType) + ";\n"
         "NoDisplay=true\n"
         "Terminal=false\n";
}

std::string mimePackageText() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" + std::string(kClientFileMimeType) + "\">\n"
         "    <comment>Norvane Document</comment>\n"
         "    <glob pattern=\"*.nvq\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

DesktopRegistration userDesktopRegistration() {
  std::string dataHome;
  if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d == '/') dataHome = d;
  else dataHome = platform::LinuxFolders::homeFolder() + "/.local/share";
  dataHome = withTrailingSeparator(dataHome);
  return {dataHome + "applications/", dataHome + "mime/"};
}

DesktopRegistrationResult registerWithDesktop(const DesktopRegistration& where, const std::string& mainProgramPath,
                                              platform::ProgramStarter& starter) {
  DesktopRegistrationResult result;
  std::error_code ec;
  fs::create_directories(where.applicationsFolder, ec);
  result.desktopEntryWritten =
      writeFileBytes(inFolder(where.applicationsFolder, kDesktopEntryName), desktopEntryText(mainProgramPath));
  std::string packages = inFolder(where.mimeFolder, "packages");
  fs::create_directories(packages, ec);
  result.mimePackageWritten = writeFileBytes(inFolder(packages, kMimePackageName), mimePackageText());

  if (result.mimePackageWritten && platform::findInPath("update-mime-database"))
    result.mimeDatabaseUpdated = starter.start("update-mime-database", {where.mimeFolder}).started;
  if (result.desktopEntryWritten && platform::findInPath("xdg-mime"))
    result.defaultSet = starter.start("xdg-mime", {"default", kDesktopEntryName, kClientFileMimeType}).started;
  return result;
}

}  // namespace nvq::companions

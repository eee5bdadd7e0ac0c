// The README's install and uninstall commands, run for a made-up user whose home folder is a
// scratch folder: what a desktop needs is in place after installing, the desktop-shortcut
// maker finds the launcher, and after uninstalling nothing of ours is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using nvq::testing::readFile;
using nvq::testing::writeFile;

std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

class InstallTest : public ::testing::Test {
 protected:
  // Runs `command` with only the environment a fresh desktop session would give it.
  int run(const std::string& command) {
    std::string line = "env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=" + shellQuoted(home.str()) +
                       " NVQ_BUILD_DIR=" + shellQuoted(NVQ_BUILD_DIR) + " QT_QPA_PLATFORM=offscreen " + command +
                       " >" + shellQuoted(home / "log.txt") + " 2>&1";
    int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int script(const std::string& name, const std::string& folder = {}) {
    return run("bash " + shellQuoted(std::string(NVQ_SOURCE_DIR) + "/scripts/" + name) +
               (folder.empty() ? "" : " " + shellQuoted(folder)));
  }
  std::string log() { return readFile(home / "log.txt"); }

  nvq::testing::ScratchFolder home;
  std::string share = home / ".local/share";
  std::string launcher = share + "/applications/2006 Norvane/2006 Norvane.desktop";
  std::string icon = share + "/icons/hicolor/scalable/apps/norvane2006.svg";
  std::string registrarEntry = share + "/applications/norvane2006.desktop";
  std::string mimeType = share + "/mime/application/x-norvane-document.xml";
  std::string desktopCopy = home / "Desktop/2006 Norvane.desktop";
};

TEST_F(InstallTest, InstallsLauncherIconAndFileTypeAndUninstallLeavesNothing) {
  ASSERT_EQ(script("install.sh"), 0) << log();
  const std::string folder = share + "/norvane2006";
  for (const char* name : {"xnvq06", "nvq-help", "nvqcopy", "nvq-createicon", "2006-NVQ-register",
                           "2006-Norvane-Checking-For-Updates", "nvq-viewguide", "nvq-reinstall", "index.htm",
                           "nvqhistory.txt", "nvqhelp.txt", "nvqnoc1"})
    EXPECT_TRUE(fs::exists(folder + "/" + name)) << name;

  // The programs go in stripped, whatever the build they come from: no symbol table, no
  // debugging sections.
  ASSERT_EQ(run("readelf -S -W " + shellQuoted(folder + "/xnvq06") + " " + shellQuoted(folder + "/nvq-help")), 0);
  EXPECT_NE(log().find(".text"), std::string::npos) << log();
  EXPECT_EQ(log().find(".symtab"), std::string::npos) << log();
  EXPECT_EQ(log().find(".debug_"), std::string::npos) << log();

  std::string entry = readFile(launcher);
  EXPECT_NE(entry.find("Name=2006 Norvane\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Exec=\"" + folder + "/xnvq06\"\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=norvane2006\n"), std::string::npos);
  EXPECT_NE(readFile(icon).find("<svg"), std::string::npos);

  // A double-clicked client file: the type is known by its name, and the registrar's entry,
  // the default for it, opens it in the installed program.
  EXPECT_NE(readFile(share + "/mime/globs2").find("application/x-norvane-document:*.nvq"), std::string::npos);
  EXPECT_TRUE(fs::exists(mimeType));
  const std::string opens = "Exec=" + folder + "/xnvq06 %f\n";
  EXPECT_NE(readFile(registrarEntry).find(opens), std::string::npos) << readFile(registrarEntry);
  EXPECT_NE(readFile(home / ".config/mimeapps.list").find("application/x-norvane-document=norvane2006.desktop"),
            std::string::npos);
  EXPECT_NE(readFile(share + "/applications/mimeinfo.cache").find("application/x-norvane-document=norvane2006.desktop"),
            std::string::npos);

  // A run from the build tree (its registrar, as its first start starts it) leaves the file
  // type with the installed program.
  ASSERT_EQ(run(shellQuoted(std::string(NVQ_PROGRAM_DIR) + "/2006-NVQ-register")), 0) << log();
  EXPECT_NE(readFile(registrarEntry).find(opens), std::string::npos) << readFile(registrarEntry);

  // The desktop-shortcut maker, as the first start's question runs it.
  ASSERT_EQ(run(shellQuoted(folder + "/nvq-createicon")), 0) << log();
  EXPECT_EQ(readFile(desktopCopy), entry);
  EXPECT_TRUE((fs::status(desktopCopy).permissions() & fs::perms::owner_exec) != fs::perms::none);

  ASSERT_EQ(script("uninstall.sh"), 0) << log();
  for (const std::string& path : {folder, launcher, share + "/applications/2006 Norvane", icon, registrarEntry,
                                  mimeType, desktopCopy, home / ".config/norvane2006"})
    EXPECT_FALSE(fs::exists(path)) << path;
  EXPECT_FALSE(fs::exists(share + "/icons"));
  EXPECT_FALSE(fs::exists(share + "/applications"));
  EXPECT_EQ(readFile(home / ".config/mimeapps.list").find("norvane"), std::string::npos);
}

TEST_F(InstallTest, ReinstallKeepsSettingsAndClientFilesAndUninstallKeepsClientFiles) {
  // A folder the user names, with characters the launcher's Exec line must quote.
  const std::string folder = home / "Programs/Norvane $ \"2006\"";
  ASSERT_EQ(script("install.sh", folder), 0) << log();
  EXPECT_NE(readFile(launcher).find("Exec=\"" + home.str() + "/Programs/Norvane \\\\$ \\\\\"2006\\\\\"/xnvq06\"\n"),
            std::string::npos)
      << readFile(launcher);

  // The file type names the program through a link whose path xdg-open can read.
  const std::string link = home / ".local/bin/norvane2006";
  EXPECT_EQ(fs::read_symlink(link), folder + "/xnvq06");
  EXPECT_NE(readFile(registrarEntry).find("Exec=" + link + " %f\n"), std::string::npos) << readFile(registrarEntry);

  writeFile(folder + "/nvq-firmname.txt", "Smith & Jones\r\n");
  writeFile(folder + "/nvqsrtx.txt", "the user's own district list\r\n");
  writeFile(folder + "/nvqnoc1", "the official schedule\r\n");
  writeFile(folder + "/smith.nvq", "a client file");
  fs::remove(folder + "/nvqhelp.txt");
  // Installing again needs no folder named: the one installed last is used.
  ASSERT_EQ(script("install.sh"), 0) << log();
  EXPECT_EQ(readFile(folder + "/nvq-firmname.txt"), "Smith & Jones\r\n");
  EXPECT_EQ(readFile(folder + "/nvqsrtx.txt"), "the user's own district list\r\n");
  EXPECT_EQ(readFile(folder + "/nvqnoc1"), "the official schedule\r\n");
  EXPECT_EQ(readFile(folder + "/smith.nvq"), "a client file");
  EXPECT_TRUE(fs::exists(folder + "/nvqhelp.txt")) << "shipped files are put back";

  ASSERT_EQ(script("uninstall.sh"), 0) << log();
  EXPECT_NE(log().find("client files were kept"), std::string::npos) << log();
  EXPECT_EQ(readFile(folder + "/smith.nvq"), "a client file");
  std::size_t left = 0;
  for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(folder)) ++left;
  EXPECT_EQ(left, 1u) << "only the client file stays";
  EXPECT_FALSE(fs::exists(launcher));
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));

  // The folder the uninstall left is still ours: installing into it again works and keeps
  // the client file.
  ASSERT_EQ(script("install.sh", folder), 0) << log();
  EXPECT_TRUE(fs::exists(folder + "/xnvq06"));
  EXPECT_EQ(readFile(folder + "/smith.nvq"), "a client file");
}

TEST_F(InstallTest, RefusesAFolderOfSomethingElseAndADesktopFolder) {
  const std::string other = home / "work";
  fs::create_directories(other);
  writeFile(other + "/notes.txt", "mine");
  EXPECT_NE(script("install.sh", other), 0);
  EXPECT_NE(log().find("already holds files"), std::string::npos) << log();
  EXPECT_NE(script("install.sh", home / "Desktop/norvane"), 0);
  EXPECT_FALSE(fs::exists(launcher));
  // Uninstalling with that folder named deletes none of its files.
  EXPECT_EQ(script("uninstall.sh", other), 0) << log();
  EXPECT_EQ(readFile(other + "/notes.txt"), "mine");
}

TEST_F(InstallTest, TheInstallBuildHasOnlyTheProgramsOfTheFolder) {
  // The configuration the install builds with: no test, journey or benchmark target.
  const std::string build = home / "build-install";
  ASSERT_EQ(run("cmake -S " + shellQuoted(NVQ_SOURCE_DIR) + " -B " + shellQuoted(build) +
                " -G Ninja -DCMAKE_BUILD_TYPE=Release -DNVQ_BUILD_TESTS=OFF"),
            0)
      << log();
  ASSERT_EQ(run("cmake --build " + shellQuoted(build) + " --target help"), 0) << log();
  const std::string targets = log();
  for (const char* program : {"xnvq06:", "2006-NVQ-register:", "nvq-createicon:", "nvqwpselect:"})
    EXPECT_NE(targets.find(program), std::string::npos) << program;
  for (const char* left_out : {"test_", "_bench", "e2e_expected_support", "trivialwindow"})
    EXPECT_EQ(targets.find(left_out), std::string::npos) << left_out;
}

}  // namespace

/*
 * Checks where the program keeps and looks for its files on Linux. The fixture moves HOME into a
 * scratch folder and unsets the XDG variables for config and data; single tests then set one again
 * in a narrower scope. This works on one folders object because the environment is read at the
 * time of each call. The mapping of Windows paths and the parsing of the user-dirs text are run
 * through tables.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "support/scratch.h"

using namespace nvq::platform;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;
using nvq::testing::writeFile;

namespace {

class FoldersTest : public ::testing::Test {
 protected:
  // The order counts: home is built from dir, and homeEnv from home.
  ScratchFolder dir;
  std::string home = dir / "home";
  ScopedEnv homeEnv{"HOME", home};
  ScopedEnv configEnv{"XDG_CONFIG_HOME", std::nullopt};
  ScopedEnv dataEnv{"XDG_DATA_HOME", std::nullopt};
  LinuxFolders folders;
};

TEST_F(FoldersTest, ProgramFolderIsTheRunningProgramsFolder) {
  EXPECT_EQ(folders.programFolder(), std::string(NVQ_BUILD_DIR) + "/tests/");
}

TEST_F(FoldersTest, ConfigFolderIsOurOwnAndMadePrivate) {
  EXPECT_EQ(folders.configFolder(), home + "/.config/norvane2006/");
  struct stat st;
  ASSERT_EQ(::stat((home + "/.config/norvane2006").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  {
    // The closing slash of the variable must not be doubled in the result.
    ScopedEnv config("XDG_CONFIG_HOME", dir / "cfg/");
    EXPECT_EQ(folders.configFolder(), dir / "cfg/norvane2006/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cfg/norvane2006"));
  }
  // Only an absolute XDG_CONFIG_HOME counts.
  ScopedEnv relative("XDG_CONFIG_HOME", "cfg");
  EXPECT_EQ(folders.configFolder(), home + "/.config/norvane2006/");
}

TEST_F(FoldersTest, FixedDrivePathsMapToTheirNameInTheConfigFolder) {
  ScopedEnv config("XDG_CONFIG_HOME", dir / "cfg");
  std::string cfg = dir / "cfg/norvane2006/";
  // A path on drive c keeps its last name alone and loses a closing dot, so "c:\\nvqnoc1." ends in
  // "nvqnoc1". Without a usable name, as in "c:\\..", the result is empty; paths without a drive
  // come back unchanged.
  struct Case {
    std::string windows;
    std::string mapped;
  } cases[] = {
      {"c:\\xnvqnet06.dat", cfg + "xnvqnet06.dat"},
      {"C:\\progra~1\\2005no~1\\nvqwpcheck.txt", cfg + "nvqwpcheck.txt"},
      {"c:/xnvqnet06.dat", cfg + "xnvqnet06.dat"},
      {"c:xnvqnet06.dat", cfg + "xnvqnet06.dat"},
      {"c:\\nvqnoc1.", cfg + "nvqnoc1"},
      {"c:\\", ""},
      {"c:\\..", ""},
      {"c:\\temp\\..\\..", ""},
      {"nvqmem.txt", "nvqmem.txt"},
      {"/etc/passwd", "/etc/passwd"},
  };
  for (const auto& c : cases) EXPECT_EQ(folders.mapWindowsFixedPath(c.windows), c.mapped) << c.windows;
}

TEST_F(FoldersTest, DesktopComesFromUserDirsElseHomeDesktop) {
  EXPECT_EQ(folders.desktopFolder(), home + "/Desktop/");
  std::filesystem::create_directories(home + "/.config");
  writeFile(home + "/.config/user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  EXPECT_EQ(folders.desktopFolder(), home + "/Schreibtisch/");
  // user-dirs.dirs is looked for in the config folder, so moving that elsewhere hides the file
  // under HOME and the default returns.
  ScopedEnv config("XDG_CONFIG_HOME", dir / "cfg");
  EXPECT_EQ(folders.desktopFolder(), home + "/Desktop/");
}

TEST(UserDirs, DesktopLineIsReadAsXdgUserDirReadsIt) {
  const std::string home = "/home/ann";
  // $HOME counts only when a slash or the closing quote follows, so "$HOMEDesk" gives nothing.
  // Relative and unquoted values give nothing either, and of two valid lines the last wins.
  struct Case {
    std::string text;
    std::string desktop;
  } cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/ann/Desktop/"},
      {"XDG_DESKTOP_DIR=\"$HOME/My Desk\"\r\n", "/home/ann/My Desk/"},
      {"XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/ann/"},
      {"XDG_DESKTOP_DIR=\"/data/desk/\"\n", "/data/desk/"},
      {"XDG_DESKTOP_DIR=\"$HOME/say \\\"hi\\\"\"\n", "/home/ann/say \"hi\"/"},
      {"  XDG_DESKTOP_DIR=\"$HOME/Indented\"\n", "/home/ann/Indented/"},
      {"#XDG_DESKTOP_DIR=\"$HOME/Commented\"\n", ""},
      {"XDG_DESKTOP_DIR=\"Desktop\"\n", ""},
      {"XDG_DESKTOP_DIR=\"$HOMEDesk\"\n", ""},
      {"XDG_DESKTOP_DIR=$HOME/Unquoted\n", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", ""},
      {"XDG_DESKTOP_DIR=\"$HOME/First\"\nXDG_DESKTOP_DIR=\"$HOME/Last\"\n", "/home/ann/Last/"},
  };
  for (const auto& c : cases) EXPECT_EQ(desktopFromUserDirs(c.text, home), c.desktop) << c.text;
}

TEST_F(FoldersTest, StartMenuFolderFollowsXdgDataHome) {
  EXPECT_EQ(folders.startMenuFolder(), home + "/.local/share/applications/");
  ScopedEnv data("XDG_DATA_HOME", dir / "data");
  EXPECT_EQ(folders.startMenuFolder(), dir / "data/applications/");
}

TEST_F(FoldersTest, TheInstalledProgramFolderIsTheRecordedOneElseTheDefaultPlace) {
  EXPECT_EQ(installedProgramFolder(), home + "/.local/share/norvane2006");
  ScopedEnv dataHome("XDG_DATA_HOME", "/data/home");
  EXPECT_EQ(installedProgramFolder(), "/data/home/norvane2006");
  std::filesystem::create_directories(home + "/.config/norvane2006");
  writeFile(home + "/.config/norvane2006/installed-program-folder.txt", "/srv/nvq\n");
  // The recorded folder wins although XDG_DATA_HOME is still set, and the newline after it is cut
  // off.
  EXPECT_EQ(installedProgramFolder(), "/srv/nvq");
}

}  // namespace

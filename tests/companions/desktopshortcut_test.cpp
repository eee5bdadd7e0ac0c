/*
 * Runs createDesktopShortcut against a start menu and a desktop that both lie inside a scratch
 * folder. A test first puts a launcher into the start menu, or leaves it out, then makes the copy
 * and checks the returned result together with the files on disk. The same result then feeds
 * unableToCreateIconMessage, so a failed copy is checked up to the words the user reads.
 */
#include "companions/desktopshortcut.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fakeplatform.h"
#include "support/filesafety.h"
#include "support/scratch.h"

namespace nvq::companions {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

class ShortcutFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both names end in a slash because file names are joined to them by plain concatenation.
    // Neither folder is made here, so the first test also needs createDesktopShortcut to create
    // the desktop folder.
    folders.startMenu = root.str() + "/applications/";
    folders.desktop = root.str() + "/Desktop/";
  }
  void installLauncher(const std::string& text) {
    fs::create_directories(folders.startMenu + "2006 Norvane");
    testing::writeFile(folders.startMenu + "2006 Norvane/2006 Norvane.desktop", text);
  }
  testing::ScratchFolder root;
  testing::FakeFolders folders;
};

TEST_F(ShortcutFixture, CopiesTheLauncherToTheDesktopAndRunningTwiceLeavesOne) {
  installLauncher("[Desktop Entry]\nName=2006 Norvane\n");
  for (int run = 0; run < 2; ++run) {
    auto s = createDesktopShortcut(folders);
    EXPECT_TRUE(s.copied) << s.reason;
    EXPECT_EQ(s.Text5, "2006 Norvane.desktop");
    EXPECT_EQ(s.Text4, folders.startMenu + "2006 Norvane/2006 Norvane.desktop");
  }
  std::vector<std::string> onDesktop;
  for (const auto& e : fs::directory_iterator(folders.desktop)) onDesktop.push_back(e.path().filename().string());
  // Comparing the whole listing, not just looking for the launcher, also catches a second copy or
  // a working file left beside it.
  EXPECT_EQ(onDesktop, std::vector<std::string>{"2006 Norvane.desktop"});
  EXPECT_EQ(readFile(folders.desktop + "2006 Norvane.desktop"), "[Desktop Entry]\nName=2006 Norvane\n");
  // Desktops start only launchers marked executable.
  auto perms = fs::status(folders.desktop + "2006 Norvane.desktop").permissions();
  EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(ShortcutFixture, AnEarlierCopyIsReplaced) {
  installLauncher("new");
  fs::create_directories(folders.desktop);
  testing::writeFile(folders.desktop + "2006 Norvane.desktop", "old");
  // A link planted where the copy was once made beside it leads nowhere.
  testing::PlantedLink planted(folders.desktop + "2006 Norvane.desktop.part", root / "victim.txt");
  EXPECT_TRUE(createDesktopShortcut(folders).copied);
  EXPECT_EQ(readFile(folders.desktop + "2006 Norvane.desktop"), "new");
  EXPECT_TRUE(planted.victimUntouched());
}

TEST_F(ShortcutFixture, WithoutTheLauncherNothingIsCopied) {
  auto s = createDesktopShortcut(folders);
  EXPECT_FALSE(s.copied);
  EXPECT_TRUE(s.Text5.empty());
  EXPECT_FALSE(fs::exists(folders.desktop + "2006 Norvane.desktop"));
  // The message says why: a run from the build tree has no launcher to copy.
  const std::string message = unableToCreateIconMessage(s);
  // With start position 0, rfind can match only at the very beginning, so this is a starts-with
  // test.
  EXPECT_EQ(message.rfind("Unable to create icon\n\nThis copy of the program is not installed.", 0), 0u) << message;
  EXPECT_NE(message.find("scripts/install.sh"), std::string::npos);
  EXPECT_NE(message.find(s.Text4), std::string::npos);
}

}  // namespace
}  // namespace nvq::companions

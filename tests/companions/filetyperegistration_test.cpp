/*
 * Checks the two ways the file type is registered: as registry entries through registerfiles, and
 * as a desktop entry plus a MIME package through registerWithDesktop. The registry tests write to
 * a file-backed store and to one that refuses writes. The desktop tests write into scratch folders
 * and hand over a fake program starter, so the desktop tools are recorded and not run. Between the
 * two stand the rules for putting a program path on an Exec line, which decide whether the path
 * goes in bare, through a link or in quotes.
 */
#include "companions/filetyperegistration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fakeplatform.h"
#include "support/scratch.h"

namespace nvq::companions {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScratchFolder;

TEST(Registrar, WritesTheThreeEntriesAndRunningTwiceLeavesTheSame) {
  ScratchFolder folder;
  platform::FileRegistryStore registry(folder / "registry.reg");
  for (int run = 0; run < 2; ++run) {
    registerfiles(registry, "/opt/2006 Norvane/xnvq06");
    EXPECT_EQ(registry.value("HKEY_CLASSES_ROOT\\.nvq", ""), "Norvane.Document");
    EXPECT_EQ(registry.value("HKEY_CLASSES_ROOT\\Norvane.Document", ""), "Norvane Document");
    // The program path is quoted because it holds a space; without the quotes the command would
    // break off after /opt/2006.
    EXPECT_EQ(registry.value("HKEY_CLASSES_ROOT\\Norvane.Document\\shell\\open\\command", ""),
              "\"/opt/2006 Norvane/xnvq06\" %1");
  }
  EXPECT_TRUE(registry.keyExists("HKEY_CLASSES_ROOT\\Norvane.Document\\shell\\open"));
}

TEST(Registrar, ARefusedWriteIsPassedOverAndTheNextEntryTried) {
  // A store that cannot create keys refuses every value; the registrar still goes through.
  class RefusingStore : public testing::MemoryRegistryStore {
   public:
    int attempts = 0;
    bool createKey(const std::string&) override { ++attempts; return false; }
    bool setValue(const std::string&, const std::string&, const std::string&) override { ++attempts; return false; }
  } store;
  registerfiles(store, "/p/xnvq06");
  // Both overrides add to the same counter, so 5 is key creations and value writes together.
  // Giving up at the first refusal would leave it at 1.
  EXPECT_EQ(store.attempts, 5);
}

TEST(DesktopExec, PathsAreQuotedAndEscapedForTheExecLine) {
  EXPECT_EQ(desktopExecArgument("/opt/2006 Norvane/xnvq06"), "\"/opt/2006 Norvane/xnvq06\"");
  // Two layers of escaping add up here. The quoting rule puts a backslash before the quote, dollar
  // sign and backtick, and the string rule of desktop entries doubles that backslash, so two stand
  // before each character in the file.
  EXPECT_EQ(desktopExecArgument("/a\"b$c`d"), "\"/a\\\\\"b\\\\$c\\\\`d\"");
  // A backslash is itself escaped by both layers: one becomes two, and two become four.
  EXPECT_EQ(desktopExecArgument("/a\\b"), "\"/a\\\\\\\\b\"");
  // A percent sign starts a field code such as %f on an Exec line, so a literal one is doubled.
  EXPECT_EQ(desktopExecArgument("/100%/x"), "\"/100%%/x\"");
}

TEST(DesktopExec, OnlyPathsNoReaderNeedsQuotedGoInBare) {
  // Letters outside ASCII, as in zoë, do not call for quotes.
  for (const char* plain : {"/home/ann/.local/share/norvane2006/xnvq06", "/opt/nvq-2006_v1.2+x,y:z@h=1/xnvq06",
                            "/home/zoë/xnvq06"})
    EXPECT_TRUE(isPlainExecPath(plain)) << plain;
  // The empty path counts as not plain, so it is never written bare.
  for (const char* quoted : {"", "/opt/2006 Norvane/xnvq06", "/a\tb", "/a\"b", "/a'b", "/a\\b", "/a$b", "/a%b",
                             "/a*b", "/a?b", "/a[b]", "/a~b", "/a;b", "/a&b", "/a(b)", "/a#b", "/a`b", "/a<b>"})
    EXPECT_FALSE(isPlainExecPath(quoted)) << quoted;
}

TEST(DesktopRegistration, WritesTheEntryAndThePackageAndAsksTheDesktopTools) {
  ScratchFolder folder;
  // None of these folders exists yet; registerWithDesktop has to create them, including the
  // packages folder under mime.
  DesktopRegistration where{folder.str() + "/applications/", folder.str() + "/mime/", folder.str() + "/bin/norvane2006"};
  testing::FakeProgramStarter starter;
  auto r = registerWithDesktop(where, "/opt/nvq/xnvq06", starter);
  EXPECT_TRUE(r.desktopEntryWritten);
  EXPECT_TRUE(r.mimePackageWritten);

  std::string entry = readFile(folder / "applications/norvane2006.desktop");
  EXPECT_NE(entry.find("Exec=/opt/nvq/xnvq06 %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=norvane2006\n"), std::string::npos);
  // The path is plain, so it stands in the Exec line directly and no link is made.
  EXPECT_FALSE(r.linkMade);
  EXPECT_NE(entry.find("MimeType=application/x-norvane-document;\n"), std::string::npos);
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  std::string package = readFile(folder / "mime/packages/norvane2006.xml");
  EXPECT_NE(package.find("<glob pattern=\"*.nvq\"/>"), std::string::npos);
  EXPECT_NE(package.find("type=\"application/x-norvane-document\""), std::string::npos);
  // Found by content too, and shown with the program's icon.
  EXPECT_NE(package.find("<match type=\"string\" offset=\"0\" value=\"XNVQ0\"/>"), std::string::npos);
  EXPECT_NE(package.find("<icon name=\"norvane2006\"/>"), std::string::npos);

  // The tools are started only where installed, each with its own argument list.
  for (const auto& call : starter.calls()) {
    if (call.program == "update-mime-database") {
      EXPECT_EQ(call.arguments, std::vector<std::string>{where.mimeFolder});
    } else if (call.program == "update-desktop-database") {
      EXPECT_EQ(call.arguments, std::vector<std::string>{where.applicationsFolder});
    } else {
      EXPECT_EQ(call.program, "xdg-mime");
      EXPECT_EQ(call.arguments,
                (std::vector<std::string>{"default", "norvane2006.desktop", "application/x-norvane-document"}));
    }
  }
  // Whether a tool is found depends on the machine running the test, so each flag is compared with
  // the same PATH lookup. The test therefore holds with or without the tools installed.
  EXPECT_EQ(r.mimeDatabaseUpdated, platform::findInPath("update-mime-database").has_value());
  EXPECT_EQ(r.desktopDatabaseUpdated, platform::findInPath("update-desktop-database").has_value());
  EXPECT_EQ(r.defaultSet, platform::findInPath("xdg-mime").has_value());
}

TEST(DesktopRegistration, AProgramWhosePathNeedsQuotesIsNamedThroughALink) {
  ScratchFolder folder;
  const std::string program = folder / "Norvane 2006/xnvq06";
  fs::create_directories(folder / "Norvane 2006");
  testing::writeFile(program, "program");
  DesktopRegistration where{folder.str() + "/applications/", folder.str() + "/mime/", folder.str() + "/bin/norvane2006"};
  testing::FakeProgramStarter starter;
  // The second run meets the link made by the first and has to take it as its own, not as a
  // stranger's file.
  for (int run = 0; run < 2; ++run) {
    auto r = registerWithDesktop(where, program, starter);
    EXPECT_TRUE(r.linkMade);
    EXPECT_EQ(fs::read_symlink(where.programLink), program);
    EXPECT_NE(readFile(folder / "applications/norvane2006.desktop").find("Exec=" + where.programLink + " %f\n"),
              std::string::npos);
  }
  // Registered again from a plain path, the link is no longer needed.
  auto r = registerWithDesktop(where, "/opt/nvq/xnvq06", starter);
  EXPECT_FALSE(r.linkMade);
  // symlink_status looks at the link itself and not at its target. The link has to be gone before
  // the next write, which would otherwise go through it into the program file.
  EXPECT_FALSE(fs::exists(fs::symlink_status(where.programLink)));

  // A file of someone else's at the link's place is left alone, and the path goes in quoted.
  testing::writeFile(where.programLink, "theirs");
  r = registerWithDesktop(where, program, starter);
  EXPECT_FALSE(r.linkMade);
  EXPECT_EQ(readFile(where.programLink), "theirs");
  EXPECT_NE(readFile(folder / "applications/norvane2006.desktop").find("Exec=\"" + program + "\" %f\n"),
            std::string::npos);
}

TEST(DesktopRegistration, ACopyElsewhereLeavesTheFileTypeWithTheInstalledProgram) {
  ScratchFolder folder;
  const std::string installed = folder / "installed", build = folder / "build/bin";
  fs::create_directories(installed);
  fs::create_directories(build);
  testing::writeFile(installed + "/xnvq06", "installed");
  testing::writeFile(build + "/xnvq06", "built");
  EXPECT_TRUE(anotherProgramIsInstalled(installed, build + "/xnvq06"));
  EXPECT_FALSE(anotherProgramIsInstalled(installed, installed + "/xnvq06"));
  // A trailing slash and a /./ in the path are other spellings of the same file, so comparing the
  // bare strings would give the wrong answer.
  EXPECT_FALSE(anotherProgramIsInstalled(installed + "/", installed + "/./xnvq06"));
  // No installed program: a copy run from anywhere registers.
  EXPECT_FALSE(anotherProgramIsInstalled(folder / "nothing-here", build + "/xnvq06"));
  EXPECT_FALSE(anotherProgramIsInstalled("", build + "/xnvq06"));
}

TEST(DesktopRegistration, AnUnwritableFolderIsPassedOver) {
  ScratchFolder folder;
  testing::writeFile(folder / "file", "x");  // a file where the folders should go
  // A plain file in the middle of the path makes creating the folders fail even for root, whom
  // missing write permission would not stop.
  DesktopRegistration where{folder.str() + "/file/applications/", folder.str() + "/file/mime/", {}};
  testing::FakeProgramStarter starter;
  auto r = registerWithDesktop(where, "/p/xnvq06", starter);
  EXPECT_FALSE(r.desktopEntryWritten);
  EXPECT_FALSE(r.mimePackageWritten);
  // With neither file written there is nothing for the desktop tools to pick up, so none is
  // started.
  EXPECT_TRUE(starter.calls().empty());
}

TEST(DesktopRegistration, FollowsXdgDataHome) {
  testing::ScopedEnv env("XDG_DATA_HOME", "/data/home");
  auto where = userDesktopRegistration();
  EXPECT_EQ(where.applicationsFolder, "/data/home/applications/");
  EXPECT_EQ(where.mimeFolder, "/data/home/mime/");
  testing::ScopedEnv home("HOME", "/home/ann");
  // The link's place follows HOME, not XDG_DATA_HOME, which is still set at this point.
  EXPECT_EQ(userDesktopRegistration().programLink, "/home/ann/.local/bin/norvane2006");
}

}  // namespace
}  // namespace nvq::companions

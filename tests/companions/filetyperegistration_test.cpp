#include "companions/filetyperegistration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fakeplatform.h"
#include "support/scratch.h"

namespace nvq::companions {
namespace {

using testing::readFile;
using testing::ScratchFolder;

TEST(Registrar, WritesTheThreeEntriesAndRunningTwiceLeavesTheSame) {
  ScratchFolder folder;
  platform::FileRegistryStore registry(folder / "registry.reg");
  for (int run = 0; run < 2; ++run) {
    registerfiles(registry, "/opt/2006 Norvane/xnvq06");
    EXPECT_EQ(registry.value("HKEY_CLASSES_ROOT\\.nvq", ""), "Norvane.Document");
    EXPECT_EQ(registry.value("HKEY_CLASSES_ROOT\\Norvane.Document", ""), "Norvane Document");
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
  EXPECT_EQ(store.attempts, 5);
}

TEST(DesktopExec, PathsAreQuotedAndEscapedForTheExecLine) {
  EXPECT_EQ(desktopExecArgument("/opt/2006 Norvane/xnvq06"), "\"/opt/2006 Norvane/xnvq06\"");
  EXPECT_EQ(desktopExecArgument("/a\"b$c`d"), "\"/a\\\\\"b\\\\$c\\\\`d\"");
  EXPECT_EQ(desktopExecArgument("/a\\b"), "\"/a\\\\\\\\b\"");
  EXPECT_EQ(desktopExecArgument("/100%/x"), "\"/100%%/x\"");
}

TEST(DesktopRegistration, WritesTheEntryAndThePackageAndAsksTheDesktopTools) {
  ScratchFolder folder;
  DesktopRegistration where{folder.str() + "/applications/", folder.str() + "/mime/"};
  testing::FakeProgramStarter starter;
  auto r = registerWithDesktop(where, "/opt/nvq/xnvq06", starter);
  EXPECT_TRUE(r.desktopEntryWritten);
  EXPECT_TRUE(r.mimePackageWritten);

  std::string entry = readFile(folder / "applications/norvane2006.desktop");
  EXPECT_NE(entry.find("Exec=\"/opt/nvq/xnvq06\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("MimeType=application/x-norvane-document;\n"), std::string::npos);
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  std::string package = readFile(folder / "mime/packages/norvane2006.xml");
  EXPECT_NE(package.find("<glob pattern=\"*.nvq\"/>"), std::string::npos);
  EXPECT_NE(package.find("type=\"application/x-norvane-document\""), std::string::npos);

  // The tools are started only where installed, each with its own argument list.
  for (const auto& call : starter.calls()) {
    if (call.program == "update-mime-database") {
      EXPECT_EQ(call.arguments, std::vector<std::string>{where.mimeFolder});
    } else {
      EXPECT_EQ(call.program, "xdg-mime");
      EXPECT_EQ(call.arguments,
                (std::vector<std::string>{"default", "norvane2006.desktop", "application/x-norvane-document"}));
    }
  }
  EXPECT_EQ(r.mimeDatabaseUpdated, platform::findInPath("update-mime-database").has_value());
  EXPECT_EQ(r.defaultSet, platform::findInPath("xdg-mime").has_value());
}

TEST(DesktopRegistration, AnUnwritableFolderIsPassedOver) {
  ScratchFolder folder;
  testing::writeFile(folder / "file", "x");  // a file where the folders should go
  DesktopRegistration where{folder.str() + "/file/applications/", folder.str() + "/file/mime/"};
  testing::FakeProgramStarter starter;
  auto r = registerWithDesktop(where, "/p/xnvq06", starter);
  EXPECT_FALSE(r.desktopEntryWritten);
  EXPECT_FALSE(r.mimePackageWritten);
  EXPECT_TRUE(starter.calls().empty());
}

TEST(DesktopRegistration, FollowsXdgDataHome) {
  testing::ScopedEnv env("XDG_DATA_HOME", "/data/home");
  auto where = userDesktopRegistration();
  EXPECT_EQ(where.applicationsFolder, "/data/home/applications/");
  EXPECT_EQ(where.mimeFolder, "/data/home/mime/");
}

}  // namespace
}  // namespace nvq::companions

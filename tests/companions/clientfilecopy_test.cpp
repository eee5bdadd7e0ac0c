/*
 * Checks the copying of client files from one folder to another: the names are listed first, then
 * copied in the order given, with a callback asked before an existing file is replaced. The result
 * keeps apart a failure, which stops the run, and a file the user chose to keep, which is just not
 * counted. The last test checks which source folder is offered at first, taken from a setting file
 * in the program folder or else the home folder.
 */
#include "companions/clientfilecopy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fakeplatform.h"
#include "support/filesafety.h"
#include "support/scratch.h"

namespace nvq::companions {
namespace {

using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;
namespace fs = std::filesystem;

// Each test gets a source with two client files and three entries that must not be taken for one,
// among them a folder whose name ends in .nvq. The target starts empty. The member root has to
// stay declared before from and to, as they are built from it.
class CopyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(from);
    fs::create_directories(to);
    writeFile(from + "/smith.nvq", "smith 2005");
    writeFile(from + "/Adams.DAT", "adams 1999");
    writeFile(from + "/notes.txt", "not a client file");
    writeFile(from + "/old.nvq.bak", "not one either");
    fs::create_directories(from + "/folder.nvq");
  }
  ScratchFolder root;
  std::string from = root / "from";
  std::string to = root / "to";
};

TEST_F(CopyFixture, OnlyClientFilesAreListedInNameOrder) {
  EXPECT_EQ(listClientFiles(from), (std::vector<std::string>{"Adams.DAT", "smith.nvq"}));
  EXPECT_TRUE(listClientFiles(root / "missing").empty());
}

TEST_F(CopyFixture, CopiesEveryListedFileAndCountsThem) {
  auto names = listClientFiles(from);
  int asked = 0;
  // The comma expression counts the call and then returns true. The count has to stay 0, since the
  // target holds none of these names and there is nothing to ask about.
  auto r = copyClientFiles(from, to, names, [&](const std::string&) { return ++asked, true; });
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(r.copied, 2);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(readFile(to + "/smith.nvq"), "smith 2005");
  EXPECT_EQ(readFile(to + "/Adams.DAT"), "adams 1999");
  EXPECT_FALSE(fs::exists(to + "/notes.txt"));
  EXPECT_TRUE(fs::exists(from + "/smith.nvq"));  // nothing is deleted
}

// The copy is written as a fresh file of its own: a link planted at the name of the partial
// copy leads nowhere. A pipe among the sources stops the copy at once.
TEST_F(CopyFixture, APlantedLinkIsNotFollowedAndAPipeIsNotRead) {
  testing::PlantedLink planted(to + "/smith.nvq.part", root / "victim.txt");
  // No callback is needed here, as the target has no smith.nvq yet; the planted link bears the
  // name with .part added.
  auto r = copyClientFiles(from, to, {"smith.nvq"}, {});
  EXPECT_FALSE(r.failed) << r.reason;
  EXPECT_TRUE(planted.victimUntouched());
  EXPECT_EQ(readFile(to + "/smith.nvq"), "smith 2005");
  EXPECT_EQ(testing::permissionsOf(to + "/smith.nvq"), fs::perms::owner_read | fs::perms::owner_write);

  testing::makeNamedPipe(from + "/pipe.nvq");
  auto piped = copyClientFiles(from, to, {"pipe.nvq"}, {});
  EXPECT_TRUE(piped.failed);
  EXPECT_NE(piped.reason.find("named pipe"), std::string::npos) << piped.reason;
  EXPECT_FALSE(fs::exists(to + "/pipe.nvq"));
}

TEST_F(CopyFixture, AnExistingFileIsReplacedOnlyOnTheUsersWord) {
  writeFile(to + "/smith.nvq", "smith 2006 work");
  std::vector<std::string> asked;
  auto keep = copyClientFiles(from, to, {"smith.nvq"}, [&](const std::string& n) {
    asked.push_back(n);
    return false;
  });
  // A refusal is no failure: the run succeeds with 0 copied and the newer work stays.
  EXPECT_FALSE(keep.failed);
  EXPECT_EQ(keep.copied, 0);
  EXPECT_EQ(asked, std::vector<std::string>{"smith.nvq"});
  EXPECT_EQ(readFile(to + "/smith.nvq"), "smith 2006 work");

  auto replace = copyClientFiles(from, to, {"smith.nvq"}, [](const std::string&) { return true; });
  EXPECT_EQ(replace.copied, 1);
  EXPECT_EQ(readFile(to + "/smith.nvq"), "smith 2005");
  EXPECT_FALSE(fs::exists(to + "/smith.nvq.part"));
}

TEST_F(CopyFixture, TheSameFolderOnBothSidesFailsBeforeAnyCopy) {
  // The added slash makes the two names differ as text, so comparing the strings would not find
  // them equal. The callback agrees to every replacement, so it is not what holds the copy back.
  auto r = copyClientFiles(from, from + "/", listClientFiles(from), [](const std::string&) { return true; });
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.copied, 0);
  EXPECT_EQ(readFile(from + "/smith.nvq"), "smith 2005");
}

TEST_F(CopyFixture, AFailureStopsAndKeepsWhatWasCopiedBefore) {
  // The second file vanished after the list was made.
  auto r = copyClientFiles(from, to, {"Adams.DAT", "gone.nvq", "smith.nvq"}, {});
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.copied, 1);
  EXPECT_TRUE(fs::exists(to + "/Adams.DAT"));
  EXPECT_FALSE(fs::exists(to + "/smith.nvq"));

  // The target folder is expected to exist; the copy fails instead of creating it.
  auto unwritable = copyClientFiles(from, root / "no-such-folder", {"smith.nvq"}, {});
  EXPECT_TRUE(unwritable.failed);
}

TEST(DefaultFromFolder, LastYearsFolderFromTheSettingWhenItExistsElseTheHomeFolder) {
  ScratchFolder program;
  const std::string p = program.str() + "/";
  // No setting file exists yet, which leads to the home folder just as a useless setting does.
  EXPECT_EQ(defaultFromFolder(p, "/home/ann"), "/home/ann");
  fs::create_directories(program / "2005 Norvane");
  struct Case {
    std::string setting;
    std::string from;
  } cases[] = {
      {"  " + program / "2005 Norvane" + " \r\n", program / "2005 Norvane"},
      {program / "2004 Norvane" + "\r\n", "/home/ann"},  // no such folder
      {"2005 Norvane\r\n", "/home/ann"},                 // not a full path
      {"\r\n", "/home/ann"},
  };
  for (const auto& c : cases) {
    // The file is written anew for each case. Blanks and the line end around the path are dropped
    // before the folder is looked up, so the first case finds it. "2005 Norvane" alone is refused
    // although the program folder has a folder of that name.
    writeFile(p + "nvq-lastyearfolder.txt", c.setting);
    EXPECT_EQ(defaultFromFolder(p, "/home/ann"), c.from) << c.setting;
  }
}

}  // namespace
}  // namespace nvq::companions

#include "common/unfinishedwrites.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "clientfiles/clientfolder.h"
#include "common/textfile.h"
#include "support/filesafety.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace {

// A hidden file as a write that was killed leaves it, last changed `age` ago.
void leaveBehind(const std::string& path, std::chrono::minutes age) {
  nvq::testing::writeFile(path, "half a case");
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

constexpr std::chrono::minutes kLongAgo{60};

// The left-overs of a killed write go at the next save of that name; a write that another
// running copy is still doing (locked, or only just begun) and files that are not ours stay.
TEST(UnfinishedWrites, TheNextSaveOfANameRemovesWhatAKilledWriteOfItLeft) {
  nvq::testing::ScratchFolder dir;
  leaveBehind(dir / ".case.nvq.Ab3dE9xZ", kLongAgo);
  leaveBehind(dir / ".case.nvq.Qw8rTy2u", std::chrono::minutes(1));  // just begun
  leaveBehind(dir / ".case.nvq.Lk5jHg4f", kLongAgo);                 // still being written
  int held = ::open((dir / ".case.nvq.Lk5jHg4f").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  leaveBehind(dir / ".other.nvq.Zx1cVb7n", kLongAgo);   // another file's
  leaveBehind(dir / ".case.nvq.backup", kLongAgo);      // no hidden name of ours
  leaveBehind(dir / ".case.nvq.Mn3bVc9x", kLongAgo);
  const bool someoneElsesFile = ::chown((dir / ".case.nvq.Mn3bVc9x").c_str(), 4242, 4242) == 0;
  if (!someoneElsesFile) fs::remove(dir / ".case.nvq.Mn3bVc9x");

  ASSERT_TRUE(nvq::writeFileBytes(dir / "case.nvq", "the case"));
  std::vector<std::string> expected = {".case.nvq.Lk5jHg4f", ".case.nvq.Qw8rTy2u", ".case.nvq.backup",
                                       ".other.nvq.Zx1cVb7n", "case.nvq"};
  if (someoneElsesFile) expected.insert(expected.begin() + 1, ".case.nvq.Mn3bVc9x");
  EXPECT_EQ(nvq::testing::namesIn(dir.str()), expected);

  // Once the other copy's write has ended (it was killed), its file goes too.
  ::close(held);
  ASSERT_TRUE(nvq::writeFileBytes(dir / "case.nvq", "the case again"));
  EXPECT_FALSE(fs::exists(dir / ".case.nvq.Lk5jHg4f"));
  EXPECT_TRUE(fs::exists(dir / ".case.nvq.Qw8rTy2u"));
}

// At the start every left-over of the program's own folders goes, but in the client-file
// folder, which may be the home folder, only those of client files.
TEST(UnfinishedWrites, TheStartRemovesLeftOversOfSettingsDocumentsAndClientFiles) {
  nvq::testing::ScratchFolder program, config, clients;
  leaveBehind(program / ".nvqtxfont.txt.Ab3dE9xZ", kLongAgo);
  leaveBehind(program / ".~form1.tmp.Qw8rTy2u", kLongAgo);
  leaveBehind(program / ".nvq-viewsize.txt.Zx1cVb7n", std::chrono::minutes(2));
  leaveBehind(config / ".registry.txt.Lk5jHg4f", kLongAgo);
  leaveBehind(clients / ".Smith v Smith.nvq.Mn3bVc9x", kLongAgo);
  leaveBehind(clients / ".OLD CASE.DAT.Po0iUy7t", kLongAgo);
  leaveBehind(clients / ".vimrc.original", kLongAgo);
  leaveBehind(clients / ".notes.txt.Ab3dE9xZ", kLongAgo);

  EXPECT_EQ(nvq::removeUnfinishedWritesAtStart(program.str(), config.str(), clients.str()), 5);
  EXPECT_EQ(nvq::testing::namesIn(program.str()), std::vector<std::string>{".nvq-viewsize.txt.Zx1cVb7n"});
  EXPECT_TRUE(nvq::testing::namesIn(config.str()).empty());
  EXPECT_EQ(nvq::testing::namesIn(clients.str()), (std::vector<std::string>{".notes.txt.Ab3dE9xZ", ".vimrc.original"}));
}

// Linux takes names of up to 255 bytes; the hidden name of the write must not pass that.
TEST(UnfinishedWrites, AClientFileNameUpToTheLimitCanBeSaved) {
  nvq::testing::ScratchFolder dir;
  std::string accented;
  while (accented.size() < 250) accented += "\xC3\xA9";  // é
  for (const std::string& name : {std::string(242, 'a') + ".nvq", std::string(251, 'b') + ".nvq",
                                  std::string(246, 'c'), accented + ".nvq"}) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    std::string why;
    EXPECT_TRUE(nvq::writeFileBytes(dir / name, "the case", &why)) << why;
    EXPECT_EQ(nvq::testing::namesIn(dir.str()), std::vector<std::string>{name});
    fs::remove(dir / name);

    const std::string stem = nvq::unfinishedWriteStem(name, 255);
    EXPECT_LE(stem.size() + 2 + nvq::kUnfinishedWriteTail, 255u);
    EXPECT_EQ(nvq::stemOfUnfinishedWrite("." + stem + ".Ab3dE9xZ"), stem);
    if (nvq::isClientFileName(name)) {
      EXPECT_TRUE(nvq::isClientFileName(stem)) << "its left-overs are still a client file's";
    }
    EXPECT_EQ(nvq::utf8ToCp1252(stem).find('?'), std::string::npos) << "no character is cut in two";
  }
  EXPECT_EQ(nvq::unfinishedWriteStem("case.nvq", 255), "case.nvq");
}

}  // namespace

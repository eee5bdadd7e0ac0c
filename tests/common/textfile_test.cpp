/*
 * Checks how text and bytes get to disk and back: UTF-8 lines in memory become Windows-1252 with
 * CR LF in the file, and reading reverses that. The write tests work in throwaway folders, then
 * look at the raw bytes, the mode, the group and the names left in the folder, since a write must
 * either replace the whole file or leave the old one with nothing beside it. The read tests check
 * which kinds of file are refused, and with which reason. The ownership cases need root and are
 * skipped otherwise.
 */
#include "common/textfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/filesafety.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs that run at the same time apart, and the tag does so for the
// tests within one. The folder is not removed by itself: each caller ends with remove_all.
fs::path tempDir(const char* tag) {
  auto d = fs::temp_directory_path() / (std::string("nvq-text-") + tag + "-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// Reads around readTextLines on purpose, so that encoding and line ends are compared as they are
// stored. A file that cannot be opened gives an empty string.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
  auto dir = tempDir("roundtrip");
  auto path = (dir / "f.txt").string();
  ASSERT_TRUE(nvq::writeTextLines(path, {"Caf\xC3\xA9 \xE2\x82\xAC", "", "O'Brien {Jr.}"}));
  // The two bytes of é become E9 and the three of the euro sign become 80. The empty middle string
  // is a CR LF alone, and the last CR LF ends the third line without starting a fourth.
  EXPECT_EQ(bytesOf(path), std::string("Caf\xE9 \x80\r\n\r\nO'Brien {Jr.}\r\n"));
  auto lines = nvq::readTextLines(path);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"Caf\xC3\xA9 \xE2\x82\xAC", "", "O'Brien {Jr.}"}));
  fs::remove_all(dir);
}

TEST(TextFile, ReadsBareLineFeedsAndALastLineWithoutEnd) {
  auto dir = tempDir("lf");
  auto path = dir / "f.txt";
  std::ofstream(path, std::ios::binary) << "a\nb\r\n\nc";
  auto lines = nvq::readTextLines(path.string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_FALSE(nvq::readTextLines((dir / "missing.txt").string()));
  fs::remove_all(dir);
}

// Linux lets a folder be opened for reading and fails only at the read itself, so a successful
// open does not prove that there is a file.
TEST(TextFile, AFolderWhereAFileIsExpectedReadsAsNoFile) {
  auto dir = tempDir("folder");
  fs::create_directory(dir / "nvqhelp.txt");
  EXPECT_FALSE(nvq::readTextLines((dir / "nvqhelp.txt").string()));
  fs::remove_all(dir);
}

// One question mark stands for one character, not one byte: the three bytes E4 B8 AD give a single
// "?". FF and FE cannot start a sequence and give one each. After a lone C3 the "b" is no
// continuation byte, so it is kept.
TEST(TextFile, CharactersOutsideWindows1252BecomeQuestionMarks) {
  EXPECT_EQ(nvq::utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");
  EXPECT_EQ(nvq::utf8ToCp1252("\xFF\xFE"), "??");
  EXPECT_EQ(nvq::utf8ToCp1252("a\xC3" "b\xC3\xA9"), "a?b\xE9") << "a broken sequence loses its first byte";
  EXPECT_EQ(nvq::utf8ToCp1252("a\xE2\x82"), "a?") << "a sequence cut off at the end is one character";
  EXPECT_EQ(nvq::utf8ToCp1252("\xF0\x9F\x98\x80\xE2\x82\xAC"), "?\x80") << "four bytes, then the euro sign";
}

TEST(TextFile, AFailedWriteLeavesTheOldFileIntactAndNothingBeside) {
  nvq::testing::ScratchFolder dir;
  auto path = dir / "case.nvq";
  ASSERT_TRUE(nvq::writeTextLines(path, {"old"}));
  std::string error;
  {
    // The new text is longer than four bytes, so the write fails partway. The inner block ends the
    // limit before the checks below.
    nvq::testing::FileSizeLimit limit(4);
    EXPECT_FALSE(nvq::writeTextLines(path, {"a new case, longer than four bytes"}, &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(nvq::readTextLines(path)->at(0), "old");
  EXPECT_EQ(nvq::testing::namesIn(dir.str()), std::vector<std::string>{"case.nvq"});
}

// A link planted where the program once wrote its new file ("<name>.new~"), or under any
// name in the folder, is never written through; the file takes its name as a file of its own.
TEST(TextFile, APlantedLinkIsNeverWrittenThrough) {
  nvq::testing::ScratchFolder dir;
  auto path = dir / "settings.txt";
  nvq::testing::PlantedLink fresh(path + ".new~", dir / "victim-new");
  ASSERT_TRUE(nvq::writeTextLines(path, {"first"}));
  // The first write creates the file and the second replaces it; both paths have to stay off the
  // planted link.
  ASSERT_TRUE(nvq::writeTextLines(path, {"second"}));
  EXPECT_TRUE(fresh.victimUntouched());
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(nvq::readTextLines(path)->at(0), "second");
  EXPECT_EQ(nvq::testing::namesIn(dir.str()),
            (std::vector<std::string>{"settings.txt", "settings.txt.new~", "victim-new"}));
}

TEST(TextFile, NewFilesAreOwnerOnlyWhenAskedAndReplacedOnesKeepTheirMode) {
  using P = fs::perms;
  nvq::testing::ScratchFolder dir;
  // The mask is fixed so that the expected 0644 of a new shared file does not depend on the
  // environment of the test run; the old mask is put back right after the two writes.
  mode_t oldMask = ::umask(022);
  EXPECT_TRUE(nvq::writeFileBytes(dir / "shared", "x"));
  EXPECT_TRUE(nvq::writeFileBytes(dir / "private", "x", nullptr, nvq::FileAccess::OwnerOnlyWhenNew));
  ::umask(oldMask);
  EXPECT_EQ(nvq::testing::permissionsOf(dir / "shared"), P::owner_read | P::owner_write | P::group_read | P::others_read);
  EXPECT_EQ(nvq::testing::permissionsOf(dir / "private"), P::owner_read | P::owner_write);

  // A replaced file keeps what it had, unless it must be owner-only whatever it was.
  fs::permissions(dir / "private", P::owner_read | P::owner_write | P::group_read);
  EXPECT_TRUE(nvq::writeFileBytes(dir / "private", "y", nullptr, nvq::FileAccess::OwnerOnlyWhenNew));
  EXPECT_EQ(nvq::testing::permissionsOf(dir / "private"), P::owner_read | P::owner_write | P::group_read);
  // OwnerOnly differs from OwnerOnlyWhenNew just here: it takes the 0644 of the existing file down
  // to 0600, where the other left 0640 alone.
  EXPECT_TRUE(nvq::writeFileBytes(dir / "shared", "y", nullptr, nvq::FileAccess::OwnerOnly));
  EXPECT_EQ(nvq::testing::permissionsOf(dir / "shared"), P::owner_read | P::owner_write);
}

// Only the user's own file lends its mode to the new one. Someone else's file planted at
// the name, or a link or a hard link to one, must not make the saved case readable to all.
TEST(TextFile, OnlyAFileOfTheUsersOwnLendsItsMode) {
  constexpr uid_t kSomeoneElse = 4242;
  constexpr gid_t kOfficeGroup = 4343;
  nvq::testing::ScratchFolder dir;
  nvq::testing::writeFile(dir / "probe", "x");
  // The numeric ids need no accounts behind them, but giving a file away takes root's rights, so
  // this probe decides whether the test can run.
  if (::chown((dir / "probe").c_str(), kSomeoneElse, kOfficeGroup) != 0)
    GTEST_SKIP() << "files of another user can only be made as root";

  enum class Planted { SymlinkToTheirs, HardLinkToTheirs, TheirFile, HardLinkToOurs, OursInTheirGroup };
  struct Case {
    Planted planted;
    nvq::FileAccess access;
    mode_t expected;
    gid_t expectedGroup;
  };
  // Where the old file must not lend its mode, the result is that of a new file: 0600 for
  // OwnerOnlyWhenNew, and 0644 for Shared, which is 0666 less the mask 022. A file of our own that
  // has a second hard link counts as new too. Only the last case keeps the old mode and group.
  const Case cases[] = {
      {Planted::SymlinkToTheirs, nvq::FileAccess::OwnerOnlyWhenNew, 0600, ::getegid()},
      {Planted::SymlinkToTheirs, nvq::FileAccess::Shared, 0644, ::getegid()},
      {Planted::HardLinkToTheirs, nvq::FileAccess::OwnerOnlyWhenNew, 0600, ::getegid()},
      {Planted::TheirFile, nvq::FileAccess::OwnerOnlyWhenNew, 0600, ::getegid()},
      {Planted::HardLinkToOurs, nvq::FileAccess::OwnerOnlyWhenNew, 0600, ::getegid()},
      // Shared with the office group: it stays with that group, not with ours.
      {Planted::OursInTheirGroup, nvq::FileAccess::OwnerOnlyWhenNew, 0640, kOfficeGroup},
  };
  mode_t oldMask = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.planted));
    const std::string path = dir / "case.nvq", other = dir / "other";
    // Removing the name takes away a link itself and not its target, so each case starts with both
    // names free.
    std::filesystem::remove(path);
    std::filesystem::remove(other);
    // The other file gets mode 0666, which no case expects, so a mode wrongly taken from it shows
    // up below.
    nvq::testing::writeFile(other, "someone else's file");
    ::chmod(other.c_str(), 0666);
    if (c.planted != Planted::HardLinkToOurs) ASSERT_EQ(::chown(other.c_str(), kSomeoneElse, kSomeoneElse), 0);
    switch (c.planted) {
      case Planted::SymlinkToTheirs: fs::create_symlink(other, path); break;
      case Planted::HardLinkToTheirs:
      case Planted::HardLinkToOurs: fs::create_hard_link(other, path); break;
      case Planted::TheirFile: fs::rename(other, path); break;
      case Planted::OursInTheirGroup:
        fs::rename(other, path);
        ASSERT_EQ(::chown(path.c_str(), ::geteuid(), kOfficeGroup), 0);
        ::chmod(path.c_str(), 0640);
        break;
    }
    ASSERT_TRUE(nvq::writeFileBytes(path, "the case", nullptr, c.access));
    struct stat st;
    // lstat looks at the name itself: with stat, a symlink left in place would pass as the regular
    // file behind it.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.expected);
    EXPECT_EQ(st.st_gid, c.expectedGroup);
    EXPECT_EQ(nvq::testing::readFile(path), "the case");
    // Where the other file was renamed to the path it is gone by now; in the link cases it must
    // still hold its own text.
    if (fs::exists(other)) EXPECT_EQ(nvq::testing::readFile(other), "someone else's file");
  }
  ::umask(oldMask);
}

TEST(TextFile, AReadOnlyFileOrASpecialFileIsNotReplaced) {
  nvq::testing::ScratchFolder dir;
  auto path = dir / "locked.nvq";
  nvq::testing::writeFile(path, "kept");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  std::string error;
  // Cleared first, so that the EACCES below can only come from this write. Replacing a file by
  // rename needs rights on the folder and not on the file, so a read-only file has to be refused
  // by an explicit check.
  errno = 0;
  EXPECT_FALSE(nvq::writeFileBytes(path, "new", &error));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(error, "The file is read-only");
  EXPECT_EQ(nvq::testing::readFile(path), "kept");

  nvq::testing::makeNamedPipe(dir / "pipe");
  EXPECT_FALSE(nvq::writeFileBytes(dir / "pipe", "new", &error));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_EQ(nvq::testing::namesIn(dir.str()), (std::vector<std::string>{"locked.nvq", "pipe"}));
}

// Only regular files are read (a link to one is fine), and never beyond the limit: a pipe
// nobody writes to and an endless device are refused at once.
TEST(TextFile, OnlyRegularFilesAreReadAndOnlyUpToTheLimit) {
  nvq::testing::ScratchFolder dir;
  nvq::testing::writeFile(dir / "real", "12345");
  fs::create_symlink(dir / "real", dir / "link");
  nvq::testing::makeNamedPipe(dir / "pipe");
  nvq::testing::makeEndlessFile(dir / "endless");
  // The limit is inclusive: five bytes pass with a limit of 5 and are TooLarge with 4. An empty
  // expected reason matches whatever text comes back, as find("") succeeds at 0.
  struct Case {
    const char* name;
    std::size_t limit;
    nvq::ReadProblem problem;
    const char* reason;
  } cases[] = {
      {"real", 5, nvq::ReadProblem::None, ""},
      {"link", 5, nvq::ReadProblem::None, ""},
      {"real", 4, nvq::ReadProblem::TooLarge, "larger than 4 bytes"},
      {"pipe", 5, nvq::ReadProblem::NotAFile, "named pipe"},
      {"endless", 5, nvq::ReadProblem::NotAFile, "device"},
      {"missing", 5, nvq::ReadProblem::Missing, "No such file"},
  };
  for (const auto& c : cases) {
    // The old content shows that a refused read empties the string instead of leaving stale bytes
    // to the caller.
    std::string bytes = "stale", reason;
    EXPECT_EQ(nvq::readFileInto(dir / c.name, bytes, c.limit, &reason), c.problem) << c.name;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    EXPECT_EQ(bytes, c.problem == nvq::ReadProblem::None ? "12345" : "") << c.name;
  }
  EXPECT_FALSE(nvq::readTextLines(dir / "pipe"));
  EXPECT_FALSE(nvq::readTextLines(dir / "endless"));
}

TEST(TextFile, AWriteIntoAMissingFolderFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(nvq::writeTextLines("/nonexistent-nvq-folder/x.txt", {"x"}, &error));
  EXPECT_NE(error.find("No such file"), std::string::npos);
}

}  // namespace

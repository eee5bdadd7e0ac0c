#include "common/settingsfiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

#include "common/caserecord.h"
#include "common/textfile.h"
#include "support/filesafety.h"

namespace fs = std::filesystem;
using namespace nvq;

namespace {

class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("nvq-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void writeBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string readBytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(SettingsFiles, AutomaticUpdatesStayOnUnlessTheFileSaysZero) {
  EXPECT_TRUE(automaticUpdatesOn(dir_.string()));
  writeBytes(kAutoUpdateFile, " 0 \r\n");
  EXPECT_FALSE(automaticUpdatesOn(dir_.string()));
  writeBytes(kAutoUpdateFile, " 1 \r\n");
  EXPECT_TRUE(automaticUpdatesOn(dir_.string()));
  writeBytes(kAutoUpdateFile, "garbage");
  EXPECT_TRUE(automaticUpdatesOn(dir_.string()));
}

TEST_F(SettingsFiles, ColourValuesInEitherForm) {
  struct Case {
    std::string text;
    std::optional<std::uint32_t> value;
  } cases[] = {
      {" 14745599 ", 14745599u},  {"&H00EEFFF5", 0x00EEFFF5u}, {"&H80000005", 0x80000005u},
      {"&H00A0C4E2&", 0x00A0C4E2u}, {"&hff", 0xFFu},           {"-2147483643", 0x80000005u},
      {"blue", std::nullopt},     {"", std::nullopt},         {"&H", std::nullopt},
      {"&H123456789", std::nullopt}, {"12.5", std::nullopt},  {"&HGG", std::nullopt},
      {"4294967295", 0xFFFFFFFFu},  {"4294967296", std::nullopt}, {"-2147483649", std::nullopt},
      // Far beyond any integer type: garbled, and no conversion is tried (the sanitizer
      // build of the settings fuzz target checks the latter).
      {std::string(121, '9'), std::nullopt}, {"1e300", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseColourValue(c.text), c.value) << c.text;
  EXPECT_FALSE(readColourFile(path("none.txt")));
  writeBytes("c.txt", "&H00F0F0FF\r\n");
  EXPECT_EQ(readColourFile(path("c.txt")), 0x00F0F0FFu);
}

TEST_F(SettingsFiles, RememberWritesTheFourteenValuesInTheirOrder) {
  Caserecord r;
  ASSERT_TRUE(writeRemembered(dir_.string(), r));
  std::string fourteenEmptyLines;
  for (int i = 0; i < 14; ++i) fourteenEmptyLines += "\r\n";
  EXPECT_EQ(readBytes(kRememberedFile), fourteenEmptyLines);
  r.county = "Polk";
  r.lawyername = "Ann Lee";
  r.firmfax = "555-0101";
  // A link planted where the file was once written beside itself leads nowhere.
  nvq::testing::PlantedLink planted(path(kRememberedFile) + ".new~", path("victim.txt"));
  ASSERT_TRUE(writeRemembered(dir_.string(), r));
  EXPECT_TRUE(planted.victimUntouched());
  auto lines = readTextLines(path(kRememberedFile));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 14u);
  EXPECT_EQ((*lines)[0], "Polk");
  EXPECT_EQ((*lines)[1], "Ann Lee");
  EXPECT_EQ((*lines)[13], "555-0101");
}

TEST_F(SettingsFiles, AMissingRememberedFileIsCreatedEmptyAndReadsAsEmptyValues) {
  Caserecord r;
  EXPECT_TRUE(loadRememberedOrCreate(dir_.string(), r));
  std::string expected;
  for (int i = 0; i < 15; ++i) expected += "\r\n";
  EXPECT_EQ(readBytes(kRememberedFile), expected);
  EXPECT_EQ(r.county.get(), "");
  EXPECT_EQ(r.firmfax.get(), "");

  // The next start reads the file it made: every value empty, nothing for a typed county to
  // follow.
  Caserecord next;
  EXPECT_FALSE(loadRememberedOrCreate(dir_.string(), next));
  next.forEachField([&](const char* name, FieldBase& f, int, const char*) {
    for (const char* remembered : kRememberedFields)
      if (std::string(name) == remembered) EXPECT_EQ(f.text(), "") << name;
  });
}

TEST_F(SettingsFiles, RememberedValuesAreReadWithoutTheBlanksAroundThem) {
  // As the program's earlier versions made the file: lines of two blanks, or values with
  // blanks about them.
  writeBytes(kRememberedFile, "  Polk \r\n  \r\n\tLee Law\r\n  \r\n");
  Caserecord r;
  EXPECT_FALSE(loadRememberedOrCreate(dir_.string(), r));
  EXPECT_EQ(r.county.get(), "Polk");
  EXPECT_EQ(r.lawyername.get(), "");
  EXPECT_EQ(r.firmname.get(), "Lee Law");
  EXPECT_EQ(r.firmstreet.get(), "");
}

TEST_F(SettingsFiles, AShortRememberedFileFillsWhatItHasAndIsNotRewritten) {
  writeBytes(kRememberedFile, "Story\r\nBo Jay\r\nJay Law\r\n");
  Caserecord r;
  EXPECT_FALSE(loadRememberedOrCreate(dir_.string(), r));
  EXPECT_EQ(r.county.get(), "Story");
  EXPECT_EQ(r.lawyername.get(), "Bo Jay");
  EXPECT_EQ(r.firmname.get(), "Jay Law");
  EXPECT_EQ(r.firmstreet.get(), "");
  EXPECT_EQ(readBytes(kRememberedFile), "Story\r\nBo Jay\r\nJay Law\r\n");
}

// A remembered-values file that is there but cannot be read is neither replaced by the
// empty one at start-up nor overwritten by Remember, which would write back the values it
// could not read: the firm's address and the court values would go.
TEST_F(SettingsFiles, ARememberedFileThatCannotBeReadIsLeftAsItIs) {
  writeBytes(kRememberedFile, "Polk\r\nAnn Lee\r\n");
  fs::resize_file(path(kRememberedFile), kLargestTextFile + 1);
  Caserecord r;
  EXPECT_FALSE(loadRememberedOrCreate(dir_.string(), r));
  EXPECT_EQ(r.county.get(), "");
  EXPECT_EQ(fs::file_size(path(kRememberedFile)), kLargestTextFile + 1);
  r.lawyername = "Bo Jay";
  std::string error;
  EXPECT_FALSE(writeRemembered(dir_.string(), r, &error));
  EXPECT_NE(error.find(path(kRememberedFile) + " could not be read (it is larger than"), std::string::npos) << error;
  EXPECT_EQ(fs::file_size(path(kRememberedFile)), kLargestTextFile + 1);
  EXPECT_EQ(readBytes(kRememberedFile).substr(0, 15), "Polk\r\nAnn Lee\r\n");
}

TEST_F(SettingsFiles, FirmNameFile) {
  EXPECT_FALSE(readFirmNameFile(dir_.string()));
  ASSERT_TRUE(writeFirmNameFile(dir_.string(), "Smith & Jones, P.C."));
  EXPECT_EQ(readFirmNameFile(dir_.string()), "Smith & Jones, P.C.");
  ASSERT_TRUE(writeFirmNameFile(dir_.string(), ""));
  EXPECT_EQ(readFirmNameFile(dir_.string()), "");
}

TEST_F(SettingsFiles, LineEndRepair) {
  struct Case {
    const char* before;
    const char* after;  // nullptr: left unchanged
  } cases[] = {
      {"", "\r\n"},
      {"one\ntwo\nthree", "one\r\ntwo\r\nthree\r\n"},
      {"one\ntwo\nthree\n", "one\r\ntwo\r\nthree\r\n"},
      {"one\ntwo\n\n", "one\r\ntwo\r\n\r\n"},
      {"a\nb\rc\n", "a\r\nb\r\nc\r\n"},
      {"a\n\r\n", "a\r\n\r\n"},
      {"one\r\ntwo\r\n", nullptr},
      {"one\r\ntwo\nthree", nullptr},  // the first line holds no LF
      {"one\rtwo", nullptr},
  };
  for (const auto& c : cases) {
    writeBytes("f.txt", c.before);
    LineEndRepair r = repairLineEnds(path("f.txt"));
    EXPECT_EQ(r, c.after ? LineEndRepair::Rewritten : LineEndRepair::Unchanged) << c.before;
    EXPECT_EQ(readBytes("f.txt"), c.after ? c.after : c.before) << c.before;
  }
  EXPECT_EQ(repairLineEnds(path("absent.txt")), LineEndRepair::Missing);
}

TEST_F(SettingsFiles, AFileThatNeedsNoRepairKeepsItsModificationTime) {
  writeBytes("ok.txt", "line\r\nline\r\n");
  auto old = fs::last_write_time(path("ok.txt")) - std::chrono::hours(1);
  fs::last_write_time(path("ok.txt"), old);
  EXPECT_EQ(repairLineEnds(path("ok.txt")), LineEndRepair::Unchanged);
  EXPECT_EQ(fs::last_write_time(path("ok.txt")), old);
}

TEST_F(SettingsFiles, RepairKeepsTheBytesOfOtherCharacters) {
  writeBytes("w.txt", std::string("caf\xE9\n\x81\x9D", 7));
  EXPECT_EQ(repairLineEnds(path("w.txt")), LineEndRepair::Rewritten);
  EXPECT_EQ(readBytes("w.txt"), std::string("caf\xE9\r\n\x81\x9D\r\n", 10));
}

TEST_F(SettingsFiles, WordProcessorCarryOver) {
  std::string first = path("first.txt"), second = path("second.txt"), dest = path("nvqwpcheck.txt");
  // Neither of last year's files: the chooser is wanted.
  EXPECT_EQ(carryOverWordProcessorChoice({first, second}, dest), WordProcessorCarryOver::StartChooser);
  EXPECT_FALSE(fs::exists(dest));

  // The second file names Word in capitals: copied unchanged.
  writeBytes("second.txt", "C:\\OFFICE\\WINWORD.EXE /n\r\nnext line\r\n");
  EXPECT_EQ(carryOverWordProcessorChoice({first, second}, dest), WordProcessorCarryOver::Written);
  EXPECT_EQ(readBytes("nvqwpcheck.txt"), "C:\\OFFICE\\WINWORD.EXE /n\r\n");

  // The first file wins when it can be read; it names no known word processor.
  fs::remove(dest);
  writeBytes("first.txt", "notepad.exe\r\n");
  EXPECT_EQ(carryOverWordProcessorChoice({first, second}, dest), WordProcessorCarryOver::NothingToCarry);
  EXPECT_FALSE(fs::exists(dest));

  // An empty first file cannot be read: the second is tried.
  writeBytes("first.txt", "");
  writeBytes("second.txt", "c:\\corel\\wpwin12.exe\r\n");
  EXPECT_EQ(carryOverWordProcessorChoice({first, second}, dest), WordProcessorCarryOver::Written);
  EXPECT_EQ(readBytes("nvqwpcheck.txt"), "c:\\corel\\wpwin12.exe\r\n");
}

}  // namespace

// The one-value settings files: what the old program wrote reads back, and a damaged file
// reads as no value instead of a wrong one.
#include "common/settingsfile.h"

#include <gtest/gtest.h>

#include "support/filesafety.h"
#include "support/scratch.h"

namespace nvq::testing {
namespace {

// Blanks around the number are dropped, then all that is left has to be a plain finite decimal. So
// " 130 " gives 130, while "12abc" is refused whole instead of giving 12. The forms inf, nan and
// 0x10, which strtod would accept, give no value, and neither does 1e999, which is beyond the
// range of a double.
TEST(SettingsFile, NumbersInPrintFormAndDamage) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{" 130 ", 130}, {"-2.5 ", -2.5}, {"6090", 6090}, {"  ", std::nullopt},
               {"", std::nullopt}, {"12abc", std::nullopt}, {"inf", std::nullopt},
               {"nan", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(parseNumberSetting(c.text), c.value) << '"' << c.text << '"';
}

// On disk a number has a blank where a minus sign would stand, the digits, a blank and CR LF. Zero
// is tried beside 1 because the reader returns an optional: a stored 0 has to come back as a value
// that is present, not as the empty result.
TEST(SettingsFile, NumbersAreWrittenInPrintFormAndReadBackAsNumbers) {
  ScratchFolder dir;
  const std::string path = dir / "n.txt";
  ASSERT_TRUE(writeNumberSetting(path, 1));
  EXPECT_EQ(readFile(path), " 1 \r\n");
  EXPECT_EQ(readNumberSetting(path), 1.0);
  ASSERT_TRUE(writeNumberSetting(path, 0));
  EXPECT_EQ(readFile(path), " 0 \r\n");
  EXPECT_EQ(readNumberSetting(path), 0.0);
}

TEST(SettingsFile, AMissingOrGarbledNumberFileGivesNoValue) {
  ScratchFolder dir;
  EXPECT_FALSE(readNumberSetting(dir / "absent.txt"));
  const std::string path = dir / "g.txt";
  // The last text has a blank first item; the 1 after its comma must not be taken in its place.
  for (const char* garbled : {"", "yes", "1x", "\x01\x02", "  ,1"}) {
    writeFile(path, garbled);
    EXPECT_FALSE(readNumberSetting(path)) << garbled;
  }
  // The value ends at the first comma, so neither the 7 nor the second line spoils the -2.5.
  writeFile(path, "-2.5 ,7\r\nrest");
  EXPECT_EQ(readNumberSetting(path), -2.5);
  writeFile(path, " 1 \r\n");
  EXPECT_EQ(readNumberSetting(path), 1);
  writeFile(path, " 0 , 1\r\n");
  EXPECT_EQ(readNumberSetting(path), 0) << "the first item only";
}

TEST(SettingsFile, NumberLinesReadUpToTheFirstBadLine) {
  ScratchFolder dir;
  const std::string path = dir / "numbers.txt";
  EXPECT_TRUE(readNumberLines(path, 4).empty()) << "a missing file gives nothing";

  ASSERT_TRUE(writeNumberLines(path, {6090, 3240, 9750, 6450}));
  EXPECT_EQ(readFile(path), " 6090 \r\n 3240 \r\n 9750 \r\n 6450 \r\n");
  EXPECT_EQ(readNumberLines(path, 4), (std::vector<double>{6090, 3240, 9750, 6450}));

  // Reading stops at "wide" instead of skipping it. Otherwise 300, on the fourth line, would come
  // back as the third value, and a caller that goes by position would mistake it.
  writeFile(path, " 100 \r\n 200 \r\nwide\r\n 300 \r\n");
  EXPECT_EQ(readNumberLines(path, 4), (std::vector<double>{100, 200}));
  writeFile(path, " 100 \n");  // bare LF, one line
  EXPECT_EQ(readNumberLines(path, 4), (std::vector<double>{100}));
}

TEST(SettingsFile, OneLineFile) {
  ScratchFolder dir;
  const std::string path = dir / "line.txt";
  EXPECT_FALSE(readFirstLine(path));
  ASSERT_TRUE(writeLineSetting(path, "HP LaserJet  4 (Büro)"));
  EXPECT_EQ(readFile(path), "HP LaserJet  4 (B\xFCro)\r\n") << "Windows-1252 on disk";
  EXPECT_EQ(readFirstLine(path), "HP LaserJet  4 (Büro)") << "blanks kept";
}

// A settings file that is a pipe or an endless device reads as no value, at once, and
// writing one replaces nothing of it; a link planted where the file was once written
// beside itself leads nowhere.
TEST(SettingsFile, SpecialFilesAndPlantedLinks) {
  ScratchFolder dir;
  // A plain open of a pipe without a writer blocks, and the endless file has no end to reach, so a
  // reader that did not check the kind of file first would hang here rather than fail an
  // expectation.
  makeNamedPipe(dir / "pipe.txt");
  makeEndlessFile(dir / "endless.txt");
  for (const char* name : {"pipe.txt", "endless.txt"}) {
    EXPECT_FALSE(readNumberSetting(dir / name)) << name;
    EXPECT_FALSE(readFirstLine(dir / name)) << name;
    EXPECT_TRUE(readNumberLines(dir / name, 2).empty()) << name;
    EXPECT_FALSE(writeLineSetting(dir / name, "x")) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.txt"));

  PlantedLink number(dir / "n.txt.new~", dir / "victim-n"), line(dir / "l.txt.new~", dir / "victim-l"),
      lines(dir / "ls.txt.new~", dir / "victim-ls");
  EXPECT_TRUE(writeNumberSetting(dir / "n.txt", 1));
  EXPECT_TRUE(writeLineSetting(dir / "l.txt", "Arial"));
  EXPECT_TRUE(writeNumberLines(dir / "ls.txt", {1, 2}));
  EXPECT_TRUE(number.victimUntouched() && line.victimUntouched() && lines.victimUntouched());
  EXPECT_EQ(readNumberSetting(dir / "n.txt"), 1.0);
  EXPECT_EQ(readFirstLine(dir / "l.txt"), "Arial");
  EXPECT_EQ(readNumberLines(dir / "ls.txt", 2), (std::vector<double>{1, 2}));
}

TEST(SettingsFile, FilesOfAFolder) {
  EXPECT_EQ(inFolder("/opt/nvq", "a.txt"), "/opt/nvq/a.txt");
  EXPECT_EQ(inFolder("/opt/nvq/", "a.txt"), "/opt/nvq/a.txt") << "one separator only";
  // An empty folder name becomes "/" and does not stay empty.
  EXPECT_EQ(withTrailingSeparator(""), "/");
}

}  // namespace
}  // namespace nvq::testing

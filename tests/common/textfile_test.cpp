#include "common/textfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

fs::path tempDir(const char* tag) {
  auto d = fs::temp_directory_path() / (std::string("nvq-text-") + tag + "-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
  auto dir = tempDir("roundtrip");
  auto path = (dir / "f.txt").string();
  ASSERT_TRUE(nvq::writeTextLines(path, {"Caf\xC3\xA9 \xE2\x82\xAC", "", "O'Brien {Jr.}"}));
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

TEST(TextFile, AFolderWhereAFileIsExpectedReadsAsNoFile) {
  auto dir = tempDir("folder");
  fs::create_directory(dir / "nvqhelp.txt");
  EXPECT_FALSE(nvq::readTextLines((dir / "nvqhelp.txt").string()));
  fs::remove_all(dir);
}

TEST(TextFile, CharactersOutsideWindows1252BecomeQuestionMarks) {
  EXPECT_EQ(nvq::utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");
  EXPECT_EQ(nvq::utf8ToCp1252("\xFF\xFE"), "??");
  EXPECT_EQ(nvq::utf8ToCp1252("a\xC3" "b\xC3\xA9"), "a?b\xE9") << "a broken sequence loses its first byte";
  EXPECT_EQ(nvq::utf8ToCp1252("a\xE2\x82"), "a?") << "a sequence cut off at the end is one character";
  EXPECT_EQ(nvq::utf8ToCp1252("\xF0\x9F\x98\x80\xE2\x82\xAC"), "?\x80") << "four bytes, then the euro sign";
}

TEST(TextFile, AFailedWriteLeavesTheOldFileIntact) {
  auto dir = tempDir("blocked");
  auto path = (dir / "case.nvq").string();
  ASSERT_TRUE(nvq::writeTextLines(path, {"old"}));
  // Something in the way of the new file beside it makes the write fail before the old
  // file is touched.
  fs::create_directories(path + ".new~");
  std::string error;
  EXPECT_FALSE(nvq::writeTextLines(path, {"new"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(nvq::readTextLines(path)->at(0), "old");
  fs::remove_all(dir);
}

TEST(TextFile, AWriteIntoAMissingFolderFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(nvq::writeTextLines("/nonexistent-nvq-folder/x.txt", {"x"}, &error));
  EXPECT_NE(error.find("No such file"), std::string::npos);
}

}  // namespace

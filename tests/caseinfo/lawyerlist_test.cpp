#include "caseinfo/lawyerlist.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/filesafety.h"
#include "tests/support/scratch.h"

namespace nvq {
namespace {

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LawyerList, RowPutsNameAndPinInTheirColumns) {
  std::string row = lawyerRow("  Ann Smith ", " 12345 ");
  EXPECT_EQ(row, "Ann Smith" + std::string(31, ' ') + std::string(15, ' ') + "12345");
  EXPECT_EQ(lawyerNamePart(row), "Ann Smith");
  EXPECT_EQ(lawyerPinPart(row), "12345");
  EXPECT_EQ(lawyerRow("A", "").size(), 60u);
  EXPECT_EQ(lawyerPinPart(lawyerRow("A", "")), "");
  // Too long: cut to the column widths.
  std::string longRow = lawyerRow(std::string(45, 'n'), std::string(25, 'p'));
  EXPECT_EQ(longRow, std::string(40, 'n') + std::string(20, 'p'));
}

TEST(LawyerList, PartsAreTakenByPositionWhateverTheLength) {
  // A short line: the name is its first 40 characters, the PIN its last 20, overlapping.
  std::string shortRow = "Bob Jones 77";
  EXPECT_EQ(lawyerNamePart(shortRow), "Bob Jones 77");
  EXPECT_EQ(lawyerPinPart(shortRow), "Bob Jones 77");
}

TEST(LawyerList, SortedInsertKeepsDuplicates) {
  std::vector<std::string> rows;
  insertLawyerRow(rows, lawyerRow("carl", "1"));
  insertLawyerRow(rows, lawyerRow("Bea", "2"));
  EXPECT_EQ(insertLawyerRow(rows, lawyerRow("Adam", "3")), 0u);
  insertLawyerRow(rows, lawyerRow("Bea", "2"));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(lawyerNamePart(rows[0]), "Adam");
  EXPECT_EQ(lawyerNamePart(rows[1]), "Bea");
  EXPECT_EQ(lawyerNamePart(rows[2]), "Bea");
  EXPECT_EQ(lawyerNamePart(rows[3]), "carl");
}

TEST(LawyerList, FileRoundTrip) {
  testing::ScratchFolder dir;
  const std::string path = dir / kLawyerListFile;
  EXPECT_TRUE(readLawyerList(path).empty());  // missing file: empty list
  {
    std::ofstream out(path, std::ios::binary);
    out << "Zed\r\n\r\n   \nAnn\r\n";  // empty lines go, lines of blanks stay
  }
  auto rows = readLawyerList(path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "   ");
  EXPECT_EQ(rows[1], "Ann");
  EXPECT_EQ(rows[2], "Zed");
  ASSERT_TRUE(writeLawyerList(path, rows));
  EXPECT_EQ(fileBytes(path), "   \r\nAnn\r\nZed\r\n");
  EXPECT_FALSE(writeLawyerList(dir / "no-such-folder/nvqlawy.txt", rows));

  // The list is written as a fresh file: a link planted beside it leads nowhere.
  testing::PlantedLink planted(path + ".new~", dir / "victim.txt");
  ASSERT_TRUE(writeLawyerList(path, {"Bea"}));
  EXPECT_TRUE(planted.victimUntouched());
  EXPECT_EQ(fileBytes(path), "Bea\r\n");
}

}  // namespace
}  // namespace nvq

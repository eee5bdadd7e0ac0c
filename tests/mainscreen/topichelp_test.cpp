// Topic help files: the record format, and the help file the program ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/textfile.h"
#include "mainscreen/topichelp.h"
#include "support/scratch.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class TopicHelp : public ::testing::Test {
 protected:
  std::string write(const std::vector<std::string>& lines) {
    std::string path = folder / "help.txt";
    EXPECT_TRUE(writeTextLines(path, lines));
    return path;
  }
  ScratchFolder folder;
};

TEST_F(TopicHelp, FindsARecordByItsLeadingNumber) {
  std::string path = write({"1", "Parent Names", "skipped", "Enter the names.", "", "Both of them.", "@",
                            "2  (income)", "Income", "skipped", "Amounts.", "@ end of record 2",
                            "3", "Empty", "@", "4", "Cut short", "skipped", "No end line"});
  HelpLookup one = findHelpTopic(path, 1);
  EXPECT_EQ(one.status, HelpLookup::Status::Found);
  EXPECT_EQ(one.topic.title, "Parent Names");
  EXPECT_EQ(one.topic.body, "Enter the names.\r\rBoth of them.\r");

  HelpLookup two = findHelpTopic(path, 2);
  EXPECT_EQ(two.topic.title, "Income");
  EXPECT_EQ(two.topic.body, "Amounts.\r");

  // A third line "@" is an empty body; a record without its end line ends with the file.
  EXPECT_EQ(findHelpTopic(path, 3).topic.body, "");
  EXPECT_EQ(findHelpTopic(path, 3).topic.title, "Empty");
  EXPECT_EQ(findHelpTopic(path, 4).topic.body, "No end line\r");

  EXPECT_EQ(findHelpTopic(path, 9).status, HelpLookup::Status::NotFound);
}

TEST_F(TopicHelp, EveryLineCountsBodyLinesToo) {
  // A body line that begins with 3, before record 3, is taken as record 3's start.
  std::string path = write({"1", "One", "skipped", "3 things to know", "First thing", "skipped", "Body", "@",
                            "3", "Three", "skipped", "Real body", "@"});
  HelpLookup three = findHelpTopic(path, 3);
  EXPECT_EQ(three.topic.title, "First thing");
  EXPECT_EQ(three.topic.body, "Body\r");
  // A line without a number counts as 0.
  EXPECT_EQ(findHelpTopic(path, 0).topic.title, "skipped");
}

TEST_F(TopicHelp, AFileThatCannotBeReadSaysWhy) {
  HelpLookup missing = findHelpTopic(folder / "none.txt", 1);
  EXPECT_EQ(missing.status, HelpLookup::Status::Unreadable);
  EXPECT_EQ(missing.error, 53);
  std::filesystem::create_directory(folder / "folder.txt");
  EXPECT_EQ(findHelpTopic(folder / "folder.txt", 1).error, 75);
}

TEST(LeadingNumber, ReadsAsTheLineBegins) {
  EXPECT_EQ(leadingNumber("12"), 12);
  EXPECT_EQ(leadingNumber("  7 apples"), 7);
  EXPECT_EQ(leadingNumber("2.5"), 2.5);
  EXPECT_EQ(leadingNumber("-3"), -3);
  EXPECT_EQ(leadingNumber("Title"), 0);
  EXPECT_EQ(leadingNumber(""), 0);
}

TEST(IpersPhone, ASettingWithTheAgencysLineAsItsDefault) {
  ScratchFolder folder;
  std::string programFolder = folder.str() + "/";
  EXPECT_EQ(ipersPhoneNumber(programFolder), kDefaultIpersPhone);
  ASSERT_TRUE(writeTextLines(folder / kIpersPhoneFile, {"515-555-0142"}));
  EXPECT_EQ(ipersPhoneNumber(programFolder), "515-555-0142");
}

// The help file that ships in the program folder: a topic for every record the main
// screen and the overrides page ask for (the section-list rows 0 to 12), each found as
// itself, in the file's own format.
TEST(ShippedHelpFile, HasATopicForEverySectionRow) {
  std::string path = std::string(NVQ_SOURCE_DIR) + "/data/program/nvqhelp.txt";
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = bytes[i];
    if (c == '\n') EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
    if (c == '\r') EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
    EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c) << " at " << i;
  }
  const char* titles[] = {"Norvane 2006 Main Screen", "Parent Names", "Income", "Other Income",
                          "Qualified Additional Dependents", "Tax Information", "Other Deductions",
                          "Number of Children for Support", "Calculation Overrides",
                          "Monthly Support Amount", "Common Information", "Keys of the Main Screen",
                          "Affidavit of Financial Status"};
  for (int row = 0; row <= 12; ++row) {
    HelpLookup topic = findHelpTopic(path, row);
    ASSERT_EQ(topic.status, HelpLookup::Status::Found) << row;
    EXPECT_EQ(topic.topic.title, titles[row]) << row;
    EXPECT_FALSE(topic.topic.body.empty()) << row;
  }
  // Each record begins at its own number line: no other line reads as a number.
  auto lines = readTextLines(path);
  ASSERT_TRUE(lines);
  int numbered = 0;
  for (const std::string& line : *lines)
    if (leadingNumber(line) != 0 || line == "0") ++numbered;
  EXPECT_EQ(numbered, 13);
}

}  // namespace

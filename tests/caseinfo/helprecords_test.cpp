// Help records found by their number, with the layout's edge cases.
#include <gtest/gtest.h>

#include "caseinfo/helprecords.h"
#include "common/textfile.h"
#include "documents/form1fixture.h"

namespace nvq::testing {
namespace {

TEST(HelpRecords, FindsTheRecordByItsNumberAndStopsTheBodyAtTheMarker) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "affhelp.txt";
  // The line after a title is skipped, whatever it holds: record 7 loses its first "@" that way,
  // and the second ends its empty body. Text behind the "@" does not matter.
  ASSERT_TRUE(writeTextLines(path, {"3", "Dates", "", "First line", "  Second line  ", "@ end", "7", "Empty", "@",
                                    "@", " 14 ", "Fees", "skipped", "Body"}));
  HelpRecord r;
  ASSERT_EQ(findHelpRecord(path, 3, &r), HelpRecordLookup::Found);
  EXPECT_EQ(r.title, "Dates");
  EXPECT_EQ(r.body, "First line\rSecond line\r");
  ASSERT_EQ(findHelpRecord(path, 7, &r), HelpRecordLookup::Found);
  EXPECT_EQ(r.body, "");
  // The number is found despite the blanks around it, and with no marker the body runs to the end
  // of the file.
  ASSERT_EQ(findHelpRecord(path, 14, &r), HelpRecordLookup::Found);
  EXPECT_EQ(r.title, "Fees");
  EXPECT_EQ(r.body, "Body\r");
  EXPECT_EQ(findHelpRecord(path, 9, &r), HelpRecordLookup::NoRecord);
  EXPECT_EQ(findHelpRecord(folder.path() + "missing.txt", 3, &r), HelpRecordLookup::Unreadable);
}

}  // namespace
}  // namespace nvq::testing

/*
 * Tests the text row that carries a child's name, birth date and four yes/no answers in fixed
 * columns. Rows go out through childRow and come back through childRowParts, which must recover
 * what went in. checkChild takes new entries together with the rows already listed and returns
 * messages, a new row or both, so a message alone does not mean refusal.
 */
#include "caseinfo/childlist.h"

#include <gtest/gtest.h>

namespace nvq {
namespace {

const std::array<bool, 4> kNoNoNoYes{false, false, false, true};

// The columns are 23 for the name, a blank, 8 for the date and four pairs of blank and letter: 23
// + 1 + 8 + 8 = 40. The date starts at index 24, so its first slash is at 26.
TEST(ChildList, RowHasFixedColumns) {
  std::string row = childRow("Anna", "03/04/01", kNoNoNoYes);
  EXPECT_EQ(row, "Anna" + std::string(19, ' ') + " 03/04/01 N N N Y");
  EXPECT_EQ(row.size(), 40u);
  EXPECT_EQ(row.find('/'), 26u);
  // A name of full width gets no blanks added; an accented name still ends in its column.
  EXPECT_EQ(childRow(std::string(23, 'x'), "01/01/01", kNoNoNoYes).size(), 40u);
  std::string accented = childRow("José", "01/01/01", kNoNoNoYes);
  EXPECT_EQ(accented.size(), 41u);  // one character of two bytes
  EXPECT_EQ(accented.substr(accented.size() - 17), " 01/01/01 N N N Y");
}

TEST(ChildList, RowsAreReadBackByTheirColumns) {
  struct Case {
    std::string row;
    ChildRowParts parts;
  } cases[] = {
      {childRow("Anna", "03/04/01", kNoNoNoYes), {"Anna", "03/04/01", " N N N Y"}},
      // A "/" in the name is no date.
      {childRow("Smith/Jones Anna", "04/12/99", {true, false, false, true}), {"Smith/Jones Anna", "04/12/99", " Y N N Y"}},
      {childRow("A/B/C", "01/01/01", kNoNoNoYes), {"A/B/C", "01/01/01", " N N N Y"}},
      {childRow("José/Ortiz", "12/31/05", kNoNoNoYes), {"José/Ortiz", "12/31/05", " N N N Y"}},
      {childRow(std::string(23, 'x'), "01/01/01", kNoNoNoYes), {std::string(23, 'x'), "01/01/01", " N N N Y"}},
      {"Zoe", {"Zoe", "", ""}},  // cut short: what is there
  };
  for (const auto& c : cases) {
    ChildRowParts got = childRowParts(c.row);
    EXPECT_EQ(got.name, c.parts.name) << c.row;
    EXPECT_EQ(got.birthDate, c.parts.birthDate) << c.row;
    EXPECT_EQ(got.answers, c.parts.answers) << c.row;
  }
}

TEST(ChildList, StopsAtTheFirstProblem) {
  // The name is looked at before the date, and one message ends the check: with both empty, the
  // name message comes alone.
  struct Case { const char* name; const char* date; const char* message; } cases[] = {
      {"", "", "Please enter a name"},
      {"Anna", "", "Please enter a birth date in the format mm/dd/yy"},
      {"Anna", "01/02/5", "Please finish the year of birth\r\r(example: 01/02/95 or 01/02/05)"},
      {"Anna", "01/02/", "Please enter a birth date in the format mm/dd/yy"},
  };
  for (const auto& c : cases) {
    AddChildOutcome out = checkChild(c.name, c.date, kNoNoNoYes, {});
    ASSERT_EQ(out.messages.size(), 1u) << c.date;
    EXPECT_EQ(out.messages[0], c.message);
    EXPECT_FALSE(out.row);
    EXPECT_EQ(out.name, c.name);  // nothing padded
  }
}

TEST(ChildList, WarnsAboutOldChildrenAndAddsThemAnyway) {
  // The cases sit on both sides of two edges in the two-digit year: 03 passes and 04 warns, 69
  // warns and 70 passes.
  struct Case { const char* date; bool warns; } cases[] = {
      {"12/31/99", false}, {"01/15/02", false}, {"01/15/03", false}, {"01/15/70", false},
      {"01/15/04", true},  {"01/15/45", true},  {"01/15/69", true},
  };
  for (const auto& c : cases) {
    AddChildOutcome out = checkChild("Anna", c.date, kNoNoNoYes, {});
    EXPECT_TRUE(out.row) << c.date;
    EXPECT_EQ(!out.messages.empty(), c.warns) << c.date;
    if (c.warns) {
      EXPECT_EQ(out.messages[0], "That is a very old child!");
    }
  }
}

TEST(ChildList, RefusesTheSameChildTwice) {
  std::vector<std::string> rows{childRow("Anna", "03/04/01", kNoNoNoYes)};
  AddChildOutcome same = checkChild("Anna", "03/04/01", kNoNoNoYes, rows);
  EXPECT_FALSE(same.row);
  ASSERT_EQ(same.messages.size(), 1u);
  EXPECT_EQ(same.messages[0], "This information already exists");
  EXPECT_EQ(same.name.size(), 23u);  // the fields keep the padded text
  // One different answer is enough for a new row, so name and date alone do not make a duplicate.
  AddChildOutcome other = checkChild("Anna", "03/04/01", {true, false, false, true}, rows);
  EXPECT_TRUE(other.row);
}

}  // namespace
}  // namespace nvq

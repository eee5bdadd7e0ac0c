/*
 * Checks the lines writeClientFile makes from a case, the computed results, the screen state, the
 * weekly option and a password. Values are looked up by their place in the layout, since a line
 * too many or too few would shift those after it. Some tests also take notes through escaping and
 * back, and the last one reads a fixture and writes it again to compare both directions.
 */
#include "clientfiles/clientfile.h"

#include <gtest/gtest.h>

#include "clientfiletestsupport.h"
#include "support/scripteddialogs.h"

namespace {

using namespace nvq;
using nvq::testing::clearedCase;
using nvq::testing::everyFieldSet;
using nvq::testing::fixtureLines;

// Split is set to 0 here, so its line holds a number and not the empty text of a value that was
// never set.
std::vector<std::string> writeEmptyCase(const std::string& password = "") {
  MainScreenState state;
  state.split = 0;
  return writeClientFile(clearedCase(), CalcState{}, state, false, password);
}

// The 808 lines are 783 fixed ones, the begin stream, 22 list counts, the child count and the end
// stream. Without children there is no empty line before the end stream.
TEST(ClientFileWriter, AnEmptyCaseHas808LinesWithItsFixedValues) {
  auto lines = writeEmptyCase();
  ASSERT_EQ(lines.size(), 808u);
  // Takes the line number of the layout, counted from 1.
  auto at = [&](int n) { return lines[n - 1]; };
  EXPECT_EQ(at(1), "XNVQ06");
  EXPECT_EQ(at(81), "1");  // dependents2
  EXPECT_EQ(at(87), "Single");
  EXPECT_EQ(at(88), "Head of House");
  EXPECT_EQ(at(94), "C");
  EXPECT_EQ(at(95), "C");
  EXPECT_EQ(at(96), "Petitioner");
  // Numbers are written with a blank on either side, while text stands as it is.
  EXPECT_EQ(at(97), " 1 ");
  EXPECT_EQ(at(100), " 0 ");  // *EIC
  EXPECT_EQ(at(113), " 0 ");
  EXPECT_EQ(at(151), " 0 ");  // split
  EXPECT_EQ(at(152), "");     // splitx never set
  EXPECT_EQ(at(285), "0 to 127");
  EXPECT_EQ(at(286), " 0 ");
  EXPECT_EQ(at(288), " (none selected) ");
  EXPECT_EQ(at(783), "");
  EXPECT_EQ(at(784), "begin stream");
  for (int n = 785; n <= 806; ++n) EXPECT_EQ(at(n), " 0 ") << "count line " << n;
  EXPECT_EQ(at(807), " 0 ");
  EXPECT_EQ(at(808), "end stream");
}

TEST(ClientFileWriter, ReserveLinesAndCreditTotalsStayEmptyWhateverTheCaseHolds) {
  Caserecord r = everyFieldSet();
  CalcState calc;
  // Every computed variable gets a value, so one that strayed into a reserved line would show up
  // there.
  calc.forEachVariable([](const char*, Variant& v) { v = 12.5; });
  MainScreenState state;
  state.split = 2;
  state.nctaxcredit = 7;
  auto lines = writeClientFile(r, calc, state, true, "");
  // Both ends of each pair belong to the range; {76, 76} is a single line.
  std::vector<std::pair<int, int>> reserved = {{76, 76},   {90, 90},   {92, 92},  {172, 184},
                                               {204, 204}, {220, 282}, {292, 293}, {407, 782}};
  for (auto [from, to] : reserved)
    for (int n = from; n <= to; ++n) EXPECT_EQ(lines[n - 1], "") << "line " << n;
  EXPECT_EQ(lines[285], " 1 ");  // the weekly option
  EXPECT_EQ(lines[150], " 2 ");
}

TEST(ClientFileWriter, ComputedResultsFollowTheirOrderInPrintForm) {
  CalcState calc;
  calc.pe1 = 2;
  calc.pe2 = 1;
  calc.sd1 = "Ma";
  calc.gp = 0.25;
  calc.msa = -12.5;
  calc.totalassets = 1000;
  calc.nmi1 = "1,234.50";  // left formatted by the analysis
  auto lines = writeClientFile(clearedCase(), calc, MainScreenState{}, false, "");
  auto at = [&](int n) { return lines[n - 1]; };
  EXPECT_EQ(at(294), " 2 ");
  EXPECT_EQ(at(295), " 1 ");
  EXPECT_EQ(at(296), "");  // fpe1, never set
  EXPECT_EQ(at(312), "Ma");
  EXPECT_EQ(at(348), "1,234.50");
  EXPECT_EQ(at(364), " 0.25 ");
  // The minus sign takes the place of the leading blank.
  EXPECT_EQ(at(365), "-12.5 ");
  EXPECT_EQ(at(368), " 1000 ");
  EXPECT_EQ(computedResultNames().front(), std::string("pe1"));
  EXPECT_EQ(computedResultNames().back(), std::string("ase2"));
}

TEST(ClientFileWriter, ItemListSectionAndChildrenAsTheLayoutShowsThem) {
  // One vehicle, two household expenses, two children.
  Caserecord r = clearedCase();
  r.affidavitlists.storeassetlist("VEHICLES", {"car"});
  r.affidavitlists.storeexpenselist("Household Expenses", {"food", "rent"});
  r.qadclist = std::vector<std::string>{"child one", "child two"};
  auto lines = writeClientFile(r, CalcState{}, MainScreenState{}, false, "");
  // Index 784 is the first asset count, right after the begin stream.
  std::vector<std::string> tail(lines.begin() + 784, lines.end());
  std::vector<std::string> expected = {" 0 ", " 1 "};
  for (int i = 0; i < 7; ++i) expected.push_back(" 0 ");
  expected.push_back("car");
  expected.push_back(" 2 ");
  // With the 2 before them these make twelve expense counts. The thirteenth comes after the rows,
  // as the " 0 " behind "rent", followed by the child count.
  for (int i = 0; i < 11; ++i) expected.push_back(" 0 ");
  for (const char* s : {"food", "rent", " 0 ", " 2 ", "child one", "child two", "", "end stream"})
    expected.push_back(s);
  EXPECT_EQ(tail, expected);
}

TEST(ClientFileWriter, CountsNeverSetAreEmptyLinesAndShortListsStayConsistent) {
  Caserecord r;  // the lists of a program that has not cleared a case yet
  // Count and rows are set separately here, so they can disagree: two rows promised, one held.
  r.affidavitlists.list(2).count = 2;  // a count above the rows held
  r.affidavitlists.list(2).rows = {"only row"};
  auto lines = writeClientFile(r, CalcState{}, MainScreenState{}, false, "");
  EXPECT_EQ(lines[784], "");     // REAL ESTATE: never stored
  EXPECT_EQ(lines[786], " 2 ");  // LIFE INSURANCE
  EXPECT_EQ(lines[793], "only row");
  EXPECT_EQ(lines[794], "");     // the missing row, so the next count is where it belongs
  EXPECT_EQ(lines[795], "");     // first expense count, never stored
}

TEST(ClientFileWriter, NotesKeepToOneLineAndOtherValuesLoseStrayLineBreaks) {
  Caserecord r = clearedCase();
  r.notes = "a\r\nb\\c\nd";
  r.name1 = "pasted\nname";
  r.qadclist = std::vector<std::string>{"row\rbroken"};
  auto lines = writeClientFile(r, CalcState{}, MainScreenState{}, false, "");
  // One child adds two lines to the 808: its row and the empty line after the children.
  ASSERT_EQ(lines.size(), 810u);
  // The pair \r\n becomes one \n, and the backslash is doubled so that it cannot be taken for the
  // start of a break.
  EXPECT_EQ(lines[381], "a\\nb\\\\c\\nd");
  EXPECT_EQ(unescapeNotes(lines[381]), "a\nb\\c\nd");
  EXPECT_EQ(lines[1], "pasted name");
  EXPECT_EQ(lines[807], "row broken");
}

// A backslash before a letter such as c or s, or at the very end, is no escape and stays. Text
// that really contains \n survives because escaping doubles its backslash first.
TEST(ClientFileWriter, NotesOfOlderFilesWithBackslashesReadUnchanged) {
  EXPECT_EQ(unescapeNotes("C:\\cases\\smith"), "C:\\cases\\smith");
  EXPECT_EQ(unescapeNotes("ends in \\"), "ends in \\");
  EXPECT_EQ(unescapeNotes(escapeNotes("\\n is not a break")), "\\n is not a break");
}

TEST(ClientFileWriter, RewritesTheFullFixtureLineForLine) {
  // Reading the hand-made file and writing the case again gives the same lines: every value
  // sits where the layout puts it.
  auto lines = fixtureLines("xnvq06-full.nvq");
  nvq::testing::ScriptedDialogs dialogs;
  ClientFileResult result = readClientFile(lines, clearedCase(), dialogs, "full");
  ASSERT_TRUE(result.loaded()) << result.message;
  MainScreenState state;
  // The split values are not part of the Caserecord, so they have to be carried over to the state
  // by hand or their lines would differ.
  state.split = result.split;
  state.splitx = result.splitx;
  state.splity = result.splity;
  auto written = writeClientFile(result.caserecord, CalcState{}, state, true, "");
  // Must hold before the loop, which uses the indexes of one vector on the other.
  ASSERT_EQ(written.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(written[i], lines[i]) << "line " << i + 1;
}

}  // namespace

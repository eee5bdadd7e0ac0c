/*
 * Checks how the lines of a client file turn into a case, and how a case that was read is put on
 * the main screen. Input lines come from a fixture or from writeClientFile, often with single
 * lines replaced by index, so that a test can aim at one value of the layout. readClientFile gets
 * those lines, a cleared case to start from and dialogs that answer from a script, and hands back
 * a result with the case or with the problem and its message. Expected messages and prompts are
 * scripted before the read. The last test passes a result on to applyClientFile.
 */
#include "clientfiles/clientfile.h"

#include <gtest/gtest.h>

#include "clientfiletestsupport.h"
#include "support/scripteddialogs.h"

namespace {

using namespace nvq;
using nvq::testing::clearedCase;
using nvq::testing::everyFieldSet;
using nvq::testing::fixture;
using nvq::testing::fixtureLines;
using nvq::testing::ScriptedDialogs;

// Reads through this helper start from a cleared case, so a value the lines do not supply shows up
// as the cleared one. The lines are already in memory, so case.nvq need not exist.
ClientFileResult readLines(const std::vector<std::string>& lines, ScriptedDialogs& dialogs) {
  return readClientFile(lines, clearedCase(), dialogs, "case.nvq");
}

std::vector<std::string> emptyCaseLines() {
  MainScreenState state;
  state.split = 0;
  return writeClientFile(clearedCase(), CalcState{}, state, false, "");
}

// ---- round trip --------------------------------------------------------------------------

TEST(ClientFileReader, ReadsBackEveryFieldOfTheCaseItWrote) {
  // The reader starts from a cleared case, so a dropped field is noticed only if the value written
  // differs from the cleared one.
  Caserecord original = everyFieldSet();
  MainScreenState state;
  state.split = 2;
  state.splitx = "1";
  state.splity = "2";
  CalcState calc;
  // Two computed results go into the file as well and must not disturb the case that is read back.
  calc.pe1 = 3;
  calc.sd2 = "He";
  auto lines = writeClientFile(original, calc, state, true, "");

  ScriptedDialogs dialogs;
  ClientFileResult r = readLines(lines, dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_EQ(r.layout, ClientFileLayout::Current);
  EXPECT_FALSE(r.passwordProtected);
  EXPECT_TRUE(r.caserecord.sameValues(original));
  // The fields that differ would name themselves here.
  original.forEachField([&](const char* name, const FieldBase& f, int, const char*) {
    EXPECT_EQ(r.caserecord.field(name)->text(), f.text()) << name;
  });
  EXPECT_EQ(r.caserecord.notes.get(), original.notes.get());
  EXPECT_EQ(r.caserecord.qadclist.get().size(), 2u);
  // split, splitx and splity are written from the screen state and not from the Caserecord, so
  // sameValues cannot cover them. They are checked on the result itself.
  EXPECT_EQ(r.split.num(), 2);
  EXPECT_EQ(r.splitx.str(), "1");
  EXPECT_EQ(r.splity.str(), "2");
  // Asset counts are indexed in the order of their count lines: 0 is the first and 8 the ninth and
  // last.
  EXPECT_EQ(r.assetCounts[0].num(), 2);
  EXPECT_EQ(r.assetCounts[8].num(), 1);
  EXPECT_EQ(r.caserecord.suggesteditemsplaced[10], "-1");
  EXPECT_EQ(r.caserecord.suggesteditemsplaced[11], "");
  // An unprotected file of the current layout gives the reader no reason to show a dialog.
  EXPECT_TRUE(dialogs.shown().empty());
}

// Both fixtures must give equal cases, so computed results stored in a file have no say in the
// fields read. A reader that copied one of them into the case would make the two differ.
TEST(ClientFileReader, ComputedResultsAreForReferenceOnly) {
  ScriptedDialogs dialogs;
  ClientFileResult full = readLines(fixtureLines("xnvq06-full.nvq"), dialogs);
  ClientFileResult withResults = readLines(fixtureLines("xnvq06-results.nvq"), dialogs);
  ASSERT_TRUE(full.loaded() && withResults.loaded());
  EXPECT_TRUE(full.caserecord.sameValues(withResults.caserecord));
}

// ---- the layouts ---------------------------------------------------------------------------

TEST(ClientFileReader, TheFullCurrentFileFillsTheCase) {
  ScriptedDialogs dialogs;
  ClientFileResult r = readLines(fixtureLines("xnvq06-full.nvq"), dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  const Caserecord& c = r.caserecord;
  EXPECT_EQ(r.marker, "XNVQ06");
  EXPECT_EQ(c.name1.get(), "Robert Hansen");
  EXPECT_EQ(c.pemp1name.get(), "Deere & Company");
  EXPECT_EQ(c.petitioner.get(), "NC");
  EXPECT_EQ(c.represent.get(), "Respondent");
  EXPECT_EQ(c.otherfedtaxa1.get(), 1);
  EXPECT_EQ(c.othereica1.get(), 1);
  EXPECT_EQ(c.otherficab2.get(), 0);
  EXPECT_EQ(c.rincsource2check.get(), 1);
  EXPECT_EQ(c.pincsource3check.get(), 1);
  EXPECT_EQ(c.lockcredits.get(), 1);
  EXPECT_EQ(c.spouseexemption2.get(), 1);
  EXPECT_EQ(c.dependents17plus1.get(), "1");
  EXPECT_EQ(c.visitdays.get(), "128 to 147");
  EXPECT_EQ(c.schooldistrict1.get(), "Ames 3%");
  // The note takes up one line of the file. Its \n has become a line break and its doubled
  // backslash a single one.
  EXPECT_EQ(c.notes.get(), "Called on 3/1.\nClient wants C:\\cases copy.");
  EXPECT_EQ(c.remp2gyi.get(), "3000");
  // Lists 0 to 8 are the asset categories and 9 to 21 the expense categories, in the order of
  // their count lines. The zero for list 2 shows that rows do not spill over from the lists before
  // it.
  EXPECT_EQ(c.affidavitlists.list(0).used(), 3);
  EXPECT_EQ(c.affidavitlists.list(1).used(), 1);
  EXPECT_EQ(c.affidavitlists.list(9).used(), 2);
  EXPECT_EQ(c.affidavitlists.list(15).used(), 1);
  EXPECT_EQ(c.affidavitlists.list(21).used(), 1);
  EXPECT_EQ(c.affidavitlists.list(2).used(), 0);
  ASSERT_EQ(c.qadclist.get().size(), 2u);  // the empty line after them is no third child
  EXPECT_EQ(c.qadclist.get()[1].substr(0, 12), "Jacob Hansen");
  EXPECT_EQ(r.splitx.str(), "1");
}

// Each fixture holds values in older wording, noted beside the checks, which have to come out in
// the current wording. "Joint" and "Separated" both end as Married-Separated, so that distinction
// is gone once the file has been read.
TEST(ClientFileReader, EarlierYearsReadWithTheirOlderValuesConverted) {
  for (int year = 0; year <= 5; ++year) {
    // Year 0 differs in its file extension, while its marker XNVQ00 follows the same pattern as
    // the others.
    std::string name = year == 0 ? "xnvq00.dat" : "xnvq0" + std::to_string(year) + ".nvq";
    SCOPED_TRACE(name);
    ScriptedDialogs dialogs;
    ClientFileResult r = readLines(fixtureLines(name), dialogs);
    ASSERT_TRUE(r.loaded()) << r.message;
    const Caserecord& c = r.caserecord;
    EXPECT_EQ(r.marker, "XNVQ0" + std::to_string(year));
    EXPECT_EQ(c.name1.get(), "Older Parent 200" + std::to_string(year));
    EXPECT_EQ(c.filingstatus1.get(), "Married-Separated");  // "Joint"
    EXPECT_EQ(c.filingstatus2.get(), "Married-Separated");  // "Separated"
    EXPECT_EQ(c.petitioner.get(), "NC");                    // "Petitioner", "Respondent"
    EXPECT_EQ(c.represent.get(), "Petitioner");
    EXPECT_EQ(c.visitdays.get(), "0 to 127");               // "1"
    EXPECT_EQ(c.dependents17plus1.get(), "2");
    EXPECT_EQ(c.dependents17plus2.get(), "0");
    EXPECT_EQ(c.otherstatetaxa1.get(), 0);                  // empty line
    EXPECT_EQ(r.split.num(), 1);
    EXPECT_EQ(c.affidavitlists.rowsInUse(9).size(), 1u);
  }
}

// The note takes three lines instead of one, so what follows it sits two lines further down. The
// empty middle line belongs to the note and must not end it. If the reader lost count, the fields
// and the child checked below would come from the wrong lines.
TEST(ClientFileReader, NotesOfSeveralLinesInOlderFilesPushTheRestDown) {
  ScriptedDialogs dialogs;
  ClientFileResult r = readLines(fixtureLines("xnvq05-multiline-notes.nvq"), dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_EQ(r.caserecord.notes.get(), "First line of the note\n\nThird line");
  EXPECT_EQ(r.caserecord.pdob.get(), "01/02/70");
  EXPECT_EQ(r.caserecord.pemp2gyi.get(), "5000");
  ASSERT_EQ(r.caserecord.qadclist.get().size(), 1u);
  EXPECT_EQ(r.caserecord.qadclist.get()[0].substr(0, 9), "Ann Older");
}

TEST(ClientFileReader, The1999LayoutReadsThroughItsOwnReader) {
  ScriptedDialogs dialogs;
  // This message comes up on a successful read too, so it has to be scripted although nothing is
  // wrong with the file.
  dialogs.expectMessage("This is a 1999 Norvane file");
  ClientFileResult r = readLines(fixtureLines("xnvq99.dat"), dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  const Caserecord& c = r.caserecord;
  EXPECT_EQ(r.layout, ClientFileLayout::Layout1999);
  EXPECT_EQ(c.name1.get(), "Nineteen Ninety");
  EXPECT_EQ(c.filingstatus1.get(), "Married-Separated");  // "Separated"
  EXPECT_EQ(c.filingstatus2.get(), "Married-Separated");  // "Joint": no tax table otherwise
  EXPECT_EQ(c.petitioner.get(), "NC");                    // "PETITIONER", "respondent"
  EXPECT_EQ(c.represent.get(), "Petitioner");             // line 96 changes nothing
  EXPECT_EQ(c.otherstatetaxa1.get(), 0);
  EXPECT_EQ(c.otherficaa1.get(), 1);                      // 1.4, to the nearest whole number
  EXPECT_EQ(c.pincsource1check.get(), 1);
  EXPECT_EQ(c.assetowner.get(), "Wife");
  EXPECT_EQ(c.deductionamountb2.get(), "12.00");
  // Lists, sorted as the list boxes hand them over.
  EXPECT_EQ(c.affidavitlists.rowsInUse(0).size(), 3u);
  // The expense categories start at index 9, so 11 is the third of them.
  auto transport = c.affidavitlists.rowsInUse(11);
  ASSERT_EQ(transport.size(), 2u);
  EXPECT_EQ(transport[0].substr(0, 8), "Bus pass");
  EXPECT_EQ(c.qadclist.get().size(), 2u);
  // The block after the lists: the line after the children is skipped.
  EXPECT_EQ(c.lawyerpin.get(), "PIN99");
  EXPECT_EQ(r.split.num(), 2);
  EXPECT_EQ(c.fedcreditdesc1.get(), "Old credit");
  EXPECT_EQ(c.rssn.get(), "987-65-4321");
  EXPECT_EQ(c.remp1phone.get(), "319-555-0199");
  EXPECT_EQ(c.pcsamt.get(), "PC");
  EXPECT_EQ(c.remp1street.get(), "Old Shop");
  EXPECT_EQ(c.firmfax.get(), "319-555-0100");
  EXPECT_EQ(c.lockcredits.get(), 1);
  EXPECT_EQ(c.ccnetexpenseoverride2.get(), "20.00");
  // What the 1999 edition did not have stays as clearing the case leaves it.
  EXPECT_EQ(c.pincsource3check.get(), 0);
  EXPECT_EQ(c.rincsource3check.get(), 0);
  EXPECT_EQ(c.visitdays.get(), "0 to 127");
  EXPECT_EQ(c.schooldistrict1.get(), kNoSchoolDistrict);
  EXPECT_FALSE(r.passwordProtected);
}

// With empty lists there are no rows to step over, and a reader that still took one would fill
// lawyerpin from the wrong line. The password is asked for after the 1999 message.
TEST(ClientFileReader, A1999FileWithEmptyListsGoesStraightToTheBlock) {
  ScriptedDialogs dialogs;
  dialogs.expectMessage("This is a 1999 Norvane file").expectInput("password protected", "Tiger");
  ClientFileResult r = readLines(fixtureLines("xnvq99-password.dat"), dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_EQ(r.caserecord.lawyerpin.get(), "PIN99");
  EXPECT_TRUE(r.caserecord.qadclist.get().empty());
  EXPECT_TRUE(r.passwordProtected);
}

// ---- older values, one line at a time ----------------------------------------------------

struct LineCase {
  // Counted from 1 as in the layout, so the test subtracts one to get the index.
  int line;
  const char* text;
  const char* field;
  // Compared with the text form of the field, which lets number and string fields share one table.
  const char* expected;
};

// Check values are trimmed and rounded to the nearest whole number, and text that is empty or no
// number counts as 0: " 1 " and "0.6" both give 1, "yes" gives 0. For visitdays, "1", "12" and an
// empty line all give the first range, while a range in the current wording passes unchanged.
TEST(ClientFileReader, ConvertsOlderValuesAsTheyAreRead) {
  const LineCase cases[] = {
      {97, " 1 ", "otherfedtaxa1", "1"},
      {97, "", "otherfedtaxa1", "0"},
      {97, "yes", "otherfedtaxa1", "0"},
      {97, "0.6", "otherfedtaxa1", "1"},
      {87, "Joint", "filingstatus1", "Married-Separated"},
      {88, "Separated", "filingstatus2", "Married-Separated"},
      {87, "Head of House", "filingstatus1", "Head of House"},
      {285, "1", "visitdays", "0 to 127"},
      {285, "12", "visitdays", "0 to 127"},
      {285, "", "visitdays", "0 to 127"},
      {285, "167 and more", "visitdays", "167 and more"},
      {283, " 2 ", "dependents17plus1", "2"},
      {284, "", "dependents17plus2", "0"},
      {113, " 2 ", "pincsource1check", "2"},
      {382, "one\\ntwo", "notes", "one\ntwo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " \"" + c.text + "\"");
    // Fresh lines for each entry, so that just the one line under test departs from the empty
    // case.
    auto lines = emptyCaseLines();
    lines[c.line - 1] = c.text;
    ScriptedDialogs dialogs;
    ClientFileResult r = readLines(lines, dialogs);
    ASSERT_TRUE(r.loaded()) << r.message;
    EXPECT_EQ(r.caserecord.field(c.field)->text(), c.expected);
  }
}

// Only this year's files escape the note; before, a backslash was a backslash.
TEST(ClientFileReader, NotesAreUnescapedOnlyInThisYearsFiles) {
  const struct {
    const char* marker;
    const char* notes;
  } cases[] = {
      {"XNVQ06", "Files in C:\new\notes"},  // two line breaks, as this year's save means them
      {"XNVQ05", "Files in C:\\new\\notes"},
      {"XNVQ00", "Files in C:\\new\\notes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker);
    auto lines = emptyCaseLines();
    // The marker is all that changes between entries. The note has the same text each time, so a
    // different result comes from the year alone.
    lines[0] = c.marker;
    // The file holds a backslash followed by the letter n, twice. Under XNVQ06 this reads as
    // "Files in C:", a break, "ew", a break and "otes"; under the older markers both backslashes
    // stay.
    lines[kNotesLine - 1] = "Files in C:\\new\\notes";
    ScriptedDialogs dialogs;
    ClientFileResult r = readLines(lines, dialogs);
    ASSERT_TRUE(r.loaded()) << r.message;
    EXPECT_EQ(r.caserecord.notes.get(), c.notes);
  }
}

// Of the older wordings, Petitioner on the first line with Respondent on the second gives NC. The
// reverse, the same role twice and two empty lines all give C, so neither line decides alone.
TEST(ClientFileReader, ThePetitionerComesFromBothRoleLines) {
  const struct {
    const char* first;
    const char* second;
    const char* petitioner;
  } cases[] = {
      {"NC", "NC", "NC"},
      {"C", "C", "C"},
      {"Petitioner", "Respondent", "NC"},
      {"Respondent", "Petitioner", "C"},
      {"Petitioner", "Petitioner", "C"},
      {"", "", "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    auto lines = emptyCaseLines();
    lines[93] = c.first;
    lines[94] = c.second;
    ScriptedDialogs dialogs;
    ClientFileResult r = readLines(lines, dialogs);
    ASSERT_TRUE(r.loaded());
    EXPECT_EQ(r.caserecord.petitioner.get(), c.petitioner);
  }
}

TEST(ClientFileReader, ListRowsGoInSortedAndNegativeCountsReadNoRows) {
  auto lines = emptyCaseLines();
  // Three REAL ESTATE rows out of order, a negative VEHICLES count, a fractional count.
  lines[784] = " 3 ";
  // A negative count takes no rows from the file, so the next row belongs to the category after
  // it.
  lines[785] = "-2";
  // The fraction is cut off and not rounded as for check values: 1.9 takes one row. Taking two
  // would swallow the first expense count as a row.
  lines[786] = " 1.9 ";
  // Index 793 is the first line after the nine asset counts at 784 to 792. Rows follow in count
  // order: three for list 0, none for list 1, one for list 2.
  lines.insert(lines.begin() + 793, {"b farm", "A house", "c lot", "policy"});
  ScriptedDialogs dialogs;
  ClientFileResult r = readLines(lines, dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  const auto& lists = r.caserecord.affidavitlists;
  EXPECT_EQ(lists.rowsInUse(0), (std::vector<std::string>{"A house", "b farm", "c lot"}));
  EXPECT_EQ(lists.list(1).used(), 0);
  EXPECT_EQ(lists.rowsInUse(2), (std::vector<std::string>{"policy"}));
  // The count is handed on as the file gave it, even though no rows were read for it.
  EXPECT_EQ(r.assetCounts[1].num(), -2);
  // Empty lists from 3 on show that the reader found its place again at the expense counts after
  // "policy".
  for (int c = 3; c < kAffidavitCategoryCount; ++c) EXPECT_EQ(lists.list(c).used(), 0) << c;
}

// ---- files that are refused ----------------------------------------------------------------

TEST(ClientFileReader, RefusesFilesThatAreNotClientFiles) {
  // The marker has to match exactly: lower case, a later year, a missing digit, an empty line and
  // ordinary text are all turned down.
  for (const char* marker : {"xnvq06", "XNVQ07", "XNVQ6", "", "Dear client,"}) {
    SCOPED_TRACE(marker);
    auto lines = emptyCaseLines();
    lines[0] = marker;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("is not a client file of this program");
    ClientFileResult r = readLines(lines, dialogs);
    EXPECT_EQ(r.problem, OpenProblem::NotAClientFile);
    EXPECT_FALSE(r.loaded());
  }
  ScriptedDialogs dialogs;
  dialogs.expectMessage("is not a client file of this program");
  // Without a first line there is no marker to look at, and the answer is the same.
  EXPECT_EQ(readLines({}, dialogs).problem, OpenProblem::NotAClientFile);
}

TEST(ClientFileReader, DamagedFilesAreRefusedWhole) {
  auto full = fixtureLines("xnvq06-full.nvq");
  // The indexes in the table rest on this size. Asset counts are at 784 to 792 with four rows
  // after them, then twelve expense counts at 797 to 808 and their three rows at 809 to 811. The
  // last expense count is at 812 with its row at 813, the child count at 814, the children at 815
  // and 816, the empty line at 817 and the end stream at 818. A change to the fixture moves these.
  ASSERT_EQ(full.size(), 819u);
  struct Damage {
    const char* what;
    // Changes a copy of the full file, by cutting off its end or by overwriting one line.
    std::function<void(std::vector<std::string>&)> apply;
  } damages[] = {
      {"only the marker", [](auto& l) { l.resize(1); }},
      {"cut inside the fixed part", [](auto& l) { l.resize(500); }},
      {"cut before the item lists", [](auto& l) { l.resize(783); }},
      {"cut inside the asset counts", [](auto& l) { l.resize(790); }},
      {"cut inside the expense rows", [](auto& l) { l.resize(811); }},
      {"cut before the line after the children", [](auto& l) { l.resize(817); }},
      {"no end stream", [](auto& l) { l.resize(818); }},
      {"no begin stream", [](auto& l) { l[783] = "begin"; }},
      {"impossible asset count", [](auto& l) { l[784] = " 99999 "; }},
      {"huge asset count", [](auto& l) { l[784] = std::string(400, '9'); }},
      {"impossible child count", [](auto& l) { l[814] = " 7 "; }},
      {"check value out of range", [](auto& l) { l[96] = " 7 "; }},
      {"negative check value", [](auto& l) { l[210] = "-1"; }},
      {"split beyond a number", [](auto& l) { l[150] = "99999999999999"; }},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.what);
    auto lines = full;
    d.apply(lines);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("is damaged or incomplete");
    ClientFileResult r = readLines(lines, dialogs);
    EXPECT_EQ(r.problem, OpenProblem::Damaged);
    EXPECT_NE(r.message.find("The case on screen has not been changed."), std::string::npos);
  }
}

// The 1999 reader announces the layout first and then reports the missing part in its own words,
// so two messages are scripted. The problem code is the same Damaged as for current files.
TEST(ClientFileReader, ACut1999FileIsRefusedWithItsOwnMessage) {
  auto full = fixtureLines("xnvq99.dat");
  for (std::size_t size : {100u, 160u, 174u, 178u, 200u, 315u}) {  // 174: inside the expense lines
    SCOPED_TRACE(size);
    auto lines = full;
    lines.resize(size);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("This is a 1999 Norvane file")
        .expectMessage("Unable to continue opening this 1999 data file.  The program has attempted to "
                       "read the file however some of the file appears to be missing.");
    EXPECT_EQ(readLines(lines, dialogs).problem, OpenProblem::Damaged);
  }
}

// ---- applying ------------------------------------------------------------------------------

TEST(ApplyClientFile, AssignsTheCaseWithTheLoadGuardsUp) {
  ScriptedDialogs dialogs;
  ClientFileResult r = readLines(fixtureLines("xnvq06-full.nvq"), dialogs);
  ASSERT_TRUE(r.loaded());
  Caserecord live = clearedCase();
  // The fixture holds 1 for this field, so starting from 0 makes the assignment a real change. It
  // is set before subscribing, so the callback does not see this step.
  live.othereica1 = 0;
  MainScreenState state;
  state.split = 2;
  state.splitowe = "NC";
  // Both start at 0, the value the guards have again at the end, so -3 and 1 can come only from
  // the callback.
  int ooldSeen = 0, f7oldSeen = 0;
  live.othereica1.subscribe([&] {
    ooldSeen = state.oold;
    f7oldSeen = state.f7old;
  });
  applyClientFile(r, live, state);
  EXPECT_EQ(ooldSeen, -3);
  EXPECT_EQ(f7oldSeen, 1);
  // Both guards have to be down again when applyClientFile returns.
  EXPECT_EQ(state.oold, 0);
  EXPECT_EQ(state.f7old, 0);
  EXPECT_TRUE(live.sameValues(r.caserecord));
  EXPECT_EQ(state.split.num(), 0);  // the file's value
  // The "NC" set before the call is gone, so nothing of the previous case stays in this value.
  EXPECT_EQ(state.splitowe, "");
  EXPECT_EQ(state.rr.num(), 3);
  EXPECT_EQ(state.vv.num(), 1);
  EXPECT_EQ(state.splitx.str(), "1");
}

}  // namespace

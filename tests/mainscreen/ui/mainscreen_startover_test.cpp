// Start Over and the reset of a case on the main screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/textfile.h"
#include "entryfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Fills a case, starts over and compares the record, the controls and the order of the reset steps
// with those of a new case. fillCase() sets values that differ from a fresh case, so anything the
// reset misses shows. The tests go through the question box with Command3 or call clear()
// directly, and the remembered county, lawyer and firm values come back from nvqmem.txt, which a
// test writes or removes after fillCase().
const std::vector<std::string> kRemembered = {
    "Polk",     "Ann Lee",  "Lee & Park", "1 Main St", "Des Moines", "IA",       "50309",
    "555-0100", "20",       "Ames",       "50010",     "555-0199",   "PIN-7", "555-0101"};

class StartOver : public EntryTest {
 protected:
  // A case well under way: inputs, case information, split custody with its line.
  void fillCase(MainScreen& s) {
    // Writes straight into the record and the state instead of typing. otherfedtaxa1 and
    // othereica2 get the opposite of their fresh values, 1 and 0.
    record.name1 = "Pat Doe";
    record.wage1 = "54000.00";
    record.ccexpense2 = "3000.00";
    record.ccchildren2 = "1";
    record.filingstatus1 = "Married-Separated";
    record.childrenforsupport = "3";
    record.otherfedtaxa1 = 0;
    record.othereica2 = 1;
    record.fedcredit1 = "200.00";
    record.lockcredits = 1;
    record.fedtaxoverride2 = "1000.00";
    record.docket = "CDCD 123";
    record.notes = "call back";
    record.lawyername = "Old Lawyer";
    record.petitioner = "NC";
    record.qadclist = std::vector<std::string>{"Ann"};
    state.split = 2;
    state.splitowe = "NC";
    state.splitowe1 = "$120.00";
    // Sets the controls as a split case would have them, with both buttons disabled, so the reset
    // has to restore text and enabled state alike.
    s.Command20->setText("UnSplit");
    s.Command20->setEnabled(false);
    s.Command17->setEnabled(false);
    s.Label8->setText("Owed by Pat Doe");
    s.Label8->show();
    s.Label13->setText("C:/cases/doe.nvq");
    s.selectSection(6);
    // Zeroed last, so that recalculations set off while filling the case are not counted as the
    // reset's.
    calcRuns = splitRuns = 0;
  }
};

TEST_F(StartOver, WhileAPeriodWaitsOnlyTheListGetsTheFocus) {
  MainScreen& s = ready();
  chooseSection(2);
  // The amount is entered without choosing a period, so it stays pending. It must survive the
  // click, and the question must not appear.
  enterAmount(s.Text5, "10");
  click(s.Command3);
  EXPECT_TRUE(s.List3->hasFocus());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(record.selfemp1.get(), "10.00");
}

TEST_F(StartOver, NoChangesNothing) {
  MainScreen& s = ready();
  fillCase(s);
  // A copy taken after filling, for comparing all values once the question has been answered with
  // No.
  Caserecord before = record;
  dialogs.expectMessage("All information will be erased!", Answer::No);
  click(s.Command3);
  const auto& question = dialogs.shown().back();
  EXPECT_EQ(question.text, "All information will be erased!\r\rDo you want to continue ?");
  EXPECT_EQ(question.title, "CLEARING ALL INFORMATION!");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.icon, Icon::Critical);
  // The second button, No, is the default, so a hasty Enter does not erase the case.
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_TRUE(record.sameValues(before));
  EXPECT_EQ(state.split.num(), 2);
  EXPECT_EQ(s.Command20->text(), "UnSplit");
  EXPECT_EQ(calcRuns, 0);
}

TEST_F(StartOver, YesBeginsANewCase) {
  std::vector<std::string> steps;
  seams.discardCreditsPage = [&] { steps.push_back("credits page"); };
  seams.discardViewingWindow = [&] {
    steps.push_back("viewing window");
    // Emptying the figures together with the viewing window lets the test see whether the reset
    // drops them after its last calculation or before it.
    calcState = CalcState{};
  };
  seams.clearAffidavitWindow = [&] { steps.push_back("affidavit window"); };
  MainScreen& s = ready();
  s.seams().calc = [&] {
    steps.push_back("calc");
    ++calcRuns;
    calculator->calc();
  };
  ASSERT_TRUE(writeTextLines(file("nvqmem.txt"), kRemembered));
  fillCase(s);
  s.recalculate();
  // The case must have a real support figure first, or finding it empty at the end would prove
  // nothing.
  ASSERT_GT(calcState.msa.num(), 0);
  steps.clear();

  dialogs.expectMessage("All information will be erased!", Answer::Yes);
  click(s.Command3);

  // The expected result is built separately: a default record plus the remembered lines, compared
  // field by field with the one the reset left.
  Caserecord fresh;
  fresh.readRemembered(programFolder());
  // The case variables went with the viewing window; it puts its own defaults back when
  // it is built again.
  fresh.represent = "";
  fresh.petitioner = "";
  fresh.forEachField([&](const char* name, FieldBase& f, int, const char*) {
    EXPECT_EQ(record.field(name)->text(), f.text()) << name;
  });
  EXPECT_EQ(record.lawyername.get(), "Ann Lee");
  EXPECT_EQ(record.firmfax.get(), "555-0101");
  EXPECT_EQ(record.otherfedtaxa1.get(), 1);
  EXPECT_EQ(record.othereica2.get(), 0);
  EXPECT_EQ(record.lockcredits.get(), 0);
  EXPECT_EQ(record.fedcredit2.get(), "");  // the credits page's entries are gone
  EXPECT_TRUE(record.notes.get().empty());
  EXPECT_TRUE(s.Check1->isChecked());
  EXPECT_EQ(s.Text3->text(), "");
  EXPECT_EQ(s.Combo11->currentText(), "Single");
  EXPECT_EQ(s.List2->count(), 0);

  EXPECT_FALSE(state.splitOn());
  EXPECT_EQ(state.splitowe, "");
  EXPECT_EQ(s.Command20->text(), "Split");
  EXPECT_TRUE(s.Command20->isEnabled());
  EXPECT_TRUE(s.Command17->isEnabled());
  EXPECT_TRUE(s.Label8->text().isEmpty());
  EXPECT_TRUE(s.Label8->isHidden());
  EXPECT_TRUE(s.Label13->text().isEmpty());
  EXPECT_EQ(s.List1->currentRow(), 0);
  EXPECT_FALSE(s.Label32->isHidden());
  EXPECT_EQ(s.monthlySupport(), "$50.00");

  // The reset recalculates (the flags as they go back, then once at its end), and only
  // then are the figures let go.
  ASSERT_FALSE(steps.empty());
  // Compares the last four steps only, since the flags going back may cause calculations earlier
  // on.
  EXPECT_EQ(std::vector<std::string>(steps.end() - 4, steps.end()),
            (std::vector<std::string>{"affidavit window", "calc", "credits page", "viewing window"}));
  // The screen still shows $50.00 while the figure behind it is empty: the text was set by the
  // last calculation, and the figures were discarded after it.
  EXPECT_TRUE(calcState.msa.isEmpty());
}

TEST_F(StartOver, WithoutTheRememberedValuesTheyAreEmpty) {
  MainScreen& s = ready();
  fillCase(s);
  std::filesystem::remove(file("nvqmem.txt"));
  dialogs.expectMessage("All information will be erased!", Answer::Yes);
  click(s.Command3);
  // The case held "Old Lawyer", so an empty name shows that Start Over does not keep the old value
  // when the file is missing.
  EXPECT_EQ(record.lawyername.get(), "");
  EXPECT_EQ(record.county.get(), "");
  EXPECT_EQ(s.monthlySupport(), "$50.00");
  EXPECT_FALSE(std::filesystem::exists(file("nvqmem.txt")));  // not created here
}

TEST_F(StartOver, ClearShowsTheNewCasesSupport) {
  MainScreen& s = ready();
  fillCase(s);
  // One line supplies the county alone. The file is there but short, and the fields without a line
  // keep what they had.
  ASSERT_TRUE(writeTextLines(file("nvqmem.txt"), {"Story"}));
  // Called directly, so no question is asked and none has to be expected.
  s.clear();
  EXPECT_EQ(record.county.get(), "Story");
  EXPECT_EQ(record.lawyername.get(), "Old Lawyer");  // its line is missing: kept
  EXPECT_EQ(record.petitioner.get(), "C");
  EXPECT_EQ(s.monthlySupport(), expectedSupport());
  EXPECT_EQ(s.Command20->text(), "Split");
  // No split pass ran over the half-reset case.
  EXPECT_FALSE(state.splitOn());
}

}  // namespace

// The main screen's keys, its topic help and clickable captions, and the exit.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <filesystem>

#include "common/textfile.h"
#include "entryfixture.h"
#include "clientfiles/clientfolder.h"

using namespace nvq;
using namespace nvq::testing;
namespace fs = std::filesystem;

namespace {

// The tests here take the screen from ready() and drive it with key() and click(). A message is
// expected, with the answer to give, before the action that brings it up, because the action does
// not return until the message has been answered. Titles, buttons and full texts are read from
// dialogs.shown() afterwards.
class Keys : public EntryTest {
 protected:
  // The help file that ships with the program.
  void installHelp() {
    // Without overwrite_existing, copy_file fails if the target is already there.
    fs::copy_file(std::string(NVQ_PROGRAM_DIR) + "/nvqhelp.txt", file("nvqhelp.txt"),
                  fs::copy_options::overwrite_existing);
  }
  // A record is written as its number, its title, a dashed line, the body lines and a closing "@".
  // ASSERT_TRUE needs a void function and leaves just this helper when it fails, so the calling
  // test would still run on.
  void writeHelp(const std::vector<std::string>& lines) { ASSERT_TRUE(writeTextLines(file("nvqhelp.txt"), lines)); }
};

// What Enter does depends on the box it is pressed in. Text1 and Text2 hand the focus to each
// other, Text29 keeps it and puts the cursor at the start, and the amount and choice boxes give it
// back to List1.
TEST_F(Keys, EnterMovesToTheSectionListAndTheNameAndDescriptionBoxesTakeTheirTurn) {
  MainScreen& s = ready();
  chooseSection(1);
  click(s.Text1);
  key(Qt::Key_Return);
  EXPECT_TRUE(s.Text2->hasFocus());
  // Qt reports the keypad key as Key_Enter and the main one as Key_Return, so the way back covers
  // the second code.
  key(Qt::Key_Enter);
  EXPECT_TRUE(s.Text1->hasFocus());

  chooseSection(3);
  click(s.Text29);
  // Typing leaves the cursor at position 4, so the 0 checked below can come only from Enter.
  type("Rent");
  key(Qt::Key_Return);
  EXPECT_TRUE(s.Text29->hasFocus());
  EXPECT_EQ(s.Text29->cursorPosition(), 0);
  EXPECT_EQ(s.Text29->text(), "Rent");

  // An amount box is left by Enter, which goes no further.
  click(s.Text5);
  key(Qt::Key_Return);
  EXPECT_TRUE(s.List1->hasFocus());
  EXPECT_EQ(s.Text5->text(), "");
  EXPECT_EQ(calcRuns, 1);  // left empty

  // A choice box is left too, and recalculates.
  chooseSection(5);
  // The focus is set directly because a click can open a combo box's list, and the open list would
  // then receive the key.
  s.Combo9->setFocus();
  key(Qt::Key_Return);
  EXPECT_TRUE(s.List1->hasFocus());
  // calcRuns is a running total. Text5 brought it to 1, so 2 means one run for Combo9, and a
  // section change that recalculated would upset the count.
  EXPECT_EQ(calcRuns, 2);
}

TEST_F(Keys, AltF2ShowsTheConfigurationDialog) {
  int shown = 0;
  // The seam puts a counter in place of the dialog, so nothing modal opens and the number of
  // requests can be compared.
  seams.showConfiguration = [&] { ++shown; };
  MainScreen& s = ready();
  click(s.List1);
  key(Qt::Key_F2, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  // Plain F2 must leave the count at 1, which shows that Alt is part of the shortcut.
  key(Qt::Key_F2);
  EXPECT_EQ(shown, 1);
}

// A short help file written here, in place of the shipped one, lets the shown texts be compared to
// the last character.
TEST_F(Keys, F1ShowsTheTopicOfTheSelectedSection) {
  int overrides = 0;
  seams.showOverridesPage = [&] { ++overrides; };
  MainScreen& s = ready();
  // Each body line is shown with a "\r" after it, and the dashed line appears in neither text nor
  // title. The three body lines of record 2, the middle one empty, therefore become "Type yearly
  // amounts.\r\rChoose a period.\r".
  writeHelp({"2", "Income", "----", "Type yearly amounts.", "", "Choose a period.", "@",
             "6", "Other Deductions", "----", "Deductions.", "@",
             "8", "Calculation Overrides", "----", "@"});

  // Row 0 has no record in this file, just like row 9 further down, yet it stays silent where row
  // 9 answers that there is no help.
  s.selectSection(0);
  key(Qt::Key_F1);
  EXPECT_TRUE(dialogs.shown().empty());  // the welcome row has none

  s.selectSection(2);
  // An expectation names a part of the message. This one is met although the whole text goes on to
  // a second paragraph, so the full text is compared separately.
  dialogs.expectMessage("Type yearly amounts.");
  key(Qt::Key_F1);
  auto topic = dialogs.shown().back();
  EXPECT_EQ(topic.text, "Type yearly amounts.\r\rChoose a period.\r");
  EXPECT_EQ(topic.title, "Help - Income");
  EXPECT_EQ(topic.buttons, Buttons::OK);

  // The overrides row shows the overrides page before and after its (empty) topic.
  s.selectSection(8);
  // The count starts again after the selection, so the 2 checked below belongs to F1 alone.
  overrides = 0;
  // An empty expectation is contained in whatever text is shown and proves nothing about it, hence
  // the comparison with "" after the key.
  dialogs.expectMessage("");
  key(Qt::Key_F1);
  EXPECT_EQ(dialogs.shown().back().text, "");
  EXPECT_EQ(dialogs.shown().back().title, "Help - Calculation Overrides");
  EXPECT_EQ(overrides, 2);

  // The deductions topic offers the IPERS and child-care information.
  s.selectSection(6);
  // One key press runs through three messages. Yes to the first leads to IPERS, Yes there leads to
  // child care, and that last one has just an OK button.
  dialogs.expectMessage("Click YES for more information about IPERS and Child Care", Answer::Yes)
      .expectMessage("IPERS - MANDATORY PENSION Information", Answer::Yes)
      .expectMessage("CHILD CARE INFORMATION");
  key(Qt::Key_F1);
  const auto& shown = dialogs.shown();
  // Messages from the earlier key presses are in the same list, so the three are counted from its
  // end. size() is unsigned, and with fewer than three entries the subtraction would wrap to a
  // huge index, so the test must stop here.
  ASSERT_GE(shown.size(), 3u);
  // The first "\r" ends the body line "Deductions."; the other two separate the added question
  // from it.
  EXPECT_EQ(shown[shown.size() - 3].text,
            "Deductions.\r\r\rClick YES for more information about IPERS and Child Care");
  EXPECT_EQ(shown[shown.size() - 3].buttons, Buttons::YesNo);
  EXPECT_EQ(shown[shown.size() - 2].text,
            "IPERS - MANDATORY PENSION Information\r\r"
            "General Class (Teachers, Clerk's of Court, etc.)\r"
            "    Employee pays in 3.70% of their GROSS income.\r"
            "Protection Class (Most police and firefighters)\r"
            "    Employee pays in 5.64% of their GROSS income.\r"
            "Sheriffs,  Deputy Sheriffs and Airport Firefighters.\r"
            "    Employee pays in 5.91% of their GROSS income.\r\r"
            "The IPERS information line is 1-800-622-3849.\r\r"
            "Click YES for more information about Child Care Expenses");
  EXPECT_EQ(shown[shown.size() - 2].buttons, Buttons::YesNo);
  EXPECT_EQ(shown.back().buttons, Buttons::OK);

  // A row without a record, an empty row among them.
  s.selectSection(9);
  // The help file is present but holds records 2, 6 and 8, so this is the answer for a missing
  // record, not for a missing file.
  dialogs.expectMessage("No help is available for this subject");
  key(Qt::Key_F1);
  EXPECT_EQ(dialogs.shown().back().title, "Sorry");
}

// showHelpRecord() is called directly, as a page listing the records would do it. It takes the
// record number as its argument and returns the button pressed.
TEST_F(Keys, TheOverridesPageShowsARecordWithOkOnly) {
  MainScreen& s = ready();
  installHelp();
  dialogs.expectMessage("Spousal support paid under a prior order");
  // F1 on section 6 asks a yes/no question after the same record; here the record comes with OK
  // and no chain follows.
  EXPECT_EQ(s.showHelpRecord(6), Answer::OK);
  EXPECT_EQ(dialogs.shown().back().buttons, Buttons::OK);
  EXPECT_EQ(dialogs.shown().back().title, "Help - Other Deductions");
  // Opened from the content list with the welcome row selected: record 0.
  dialogs.expectMessage("The main screen gathers everything");
  s.showHelpRecord(0);
  EXPECT_EQ(dialogs.shown().back().title, "Help - Norvane 2006 Main Screen");
}

// No help file is written in this test. F1 then gives two messages in this order: the error
// report, and after it the same answer as for a record that cannot be found.
TEST_F(Keys, F1WithoutAHelpFileSaysSoOnce) {
  MainScreen& s = ready();
  s.selectSection(2);
  dialogs.expectMessage("Unexpected Error: 53...Attempting to resolve...")
      .expectMessage("No help is available for this subject");
  key(Qt::Key_F1);
  EXPECT_TRUE(dialogs.allShown());
}

TEST_F(Keys, F1OnTheClientFilesPanelAndWhileTheIpersHelperWorks) {
  MainScreen& s = ready();
  installHelp();
  s.Command4->click();
  // With the panel still hidden, F1 would be answered for the selected section and the check below
  // would test the wrong path, so the test stops here.
  ASSERT_FALSE(s.Frame13->isHidden());
  dialogs.expectMessage(kClientFilesHelpText);
  key(Qt::Key_F1);
  EXPECT_EQ(dialogs.shown().back().title, kClientFilesHelpTitle);

  s.selectSection(6);
  state.ip = 2;
  // The IPERS message is expected straight away, without the deductions topic and its question
  // before it. No ends the chain ahead of the child-care text.
  dialogs.expectMessage("IPERS - MANDATORY PENSION Information", Answer::No);
  key(Qt::Key_F1);
  EXPECT_TRUE(dialogs.allShown());
}

// The titles come from the shipped help file, so renaming a topic there breaks this test even if
// the clicks still work.
TEST_F(Keys, TheInputCaptionsShowTheTopicOfTheSection) {
  int wageCalculator = 0;
  seams.showWageCalculator = [&] { ++wageCalculator; };
  MainScreen& s = ready();
  installHelp();
  // A row to select, the caption to click in it, and the title expected after "Help - ".
  struct Case {
    int section;
    QWidget* control;
    const char* title;
  } cases[] = {
      {2, s.Label4, "Income"},        {2, s.Label5, "Income"},
      {4, s.Label9, "Qualified Additional Dependents"},
      {5, s.Label14, "Tax Information"}, {5, s.Label16, "Tax Information"},
      {5, s.Label17, "Tax Information"}, {5, s.Label18, "Tax Information"},
      {6, s.Label19, "Other Deductions"}, {6, s.Label22, "Other Deductions"},
      {6, s.Label26, "Other Deductions"}, {6, s.Label31, "Other Deductions"},
      {7, s.Label29, "Number of Children for Support"},
      {3, s.Label33, "Other Income"}, {3, s.Label36, "Other Income"}, {3, s.Label37, "Other Income"},
      {3, s.Label56, "Other Income"}, {3, s.Label57, "Other Income"},
  };
  for (const auto& c : cases) {
    s.selectSection(c.section);
    // The topic of section 6 ends in a yes/no question, and No keeps the IPERS and child-care
    // messages from following. The other topics need no answer, and "" accepts their text whatever
    // it is, leaving the check to the title.
    if (c.section == 6) dialogs.expectMessage("Click YES", Answer::No);
    else dialogs.expectMessage("");
    click(c.control);
    EXPECT_EQ(dialogs.shown().back().title, std::string("Help - ") + c.title) << c.control->objectName().toStdString();
  }

  // The wage caption opens the wage calculator first; the FICA caption goes to its row.
  s.selectSection(2);
  dialogs.expectMessage("");
  click(s.Label3);
  EXPECT_EQ(wageCalculator, 1);
  EXPECT_EQ(dialogs.shown().back().title, "Help - Income");
  dialogs.expectMessage("");
  // Row 2 is still selected when the caption is clicked. The title "Other Income" shows that the
  // move to row 3 comes before the topic is looked up.
  click(s.Label55);
  EXPECT_EQ(s.List1->currentRow(), 3);
  EXPECT_EQ(dialogs.shown().back().title, "Help - Other Income");

  // Frames by a click on their background; the income frame, two choice boxes and the
  // custodial interest box by a double click.
  auto background = [](QWidget* frame) {
    // Finds a point of the frame that no visible child covers, since a click on a child would go
    // to the child first. The search runs upwards from the bottom in steps of 4 pixels: in a frame
    // 100 high it tries y = 97, 93 and so on, with x = 3, 7, 11 in each row. If everything is
    // covered, (1, 1) is used.
    for (int y = frame->height() - 3; y > 0; y -= 4)
      for (int x = 3; x < frame->width(); x += 4)
        if (!frame->childAt(x, y)) return QPoint(x, y);
    return QPoint(1, 1);
  };
  const std::pair<int, Frame*> frames[] = {{1, s.Frame1}, {4, s.Frame3}, {7, s.Frame6}, {3, s.Frame7}};
  for (const auto& [row, frame] : frames) {
    s.selectSection(row);
    dialogs.expectMessage("");
    click(frame, background(frame));
    EXPECT_TRUE(dialogs.allShown()) << frame->objectName().toStdString();
  }
  // Frame5 is kept out of the table because its topic asks the yes/no question and needs an
  // answer.
  s.selectSection(6);
  dialogs.expectMessage("Click YES", Answer::No);
  click(s.Frame5, background(s.Frame5));
  dialogs.expectMessage("Click YES", Answer::No);
  // In an editable combo box the line edit inside it receives the mouse, so the double click is
  // sent there.
  QTest::mouseDClick(s.Combo15->lineEdit(), Qt::LeftButton);
  QApplication::processEvents();
  // A list left open by the double click would catch the clicks that follow.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  EXPECT_TRUE(dialogs.allShown());

  s.selectSection(2);
  dialogs.expectMessage("");
  QTest::mouseDClick(s.Frame2, Qt::LeftButton, Qt::NoModifier, background(s.Frame2));
  dialogs.expectMessage("");
  QTest::mouseDClick(s.Text10, Qt::LeftButton);
  EXPECT_TRUE(dialogs.allShown());
  // A single click on the interest box is no help request.
  click(s.Text10);
  EXPECT_TRUE(dialogs.allShown());
}

// ---- exit -----------------------------------------------------------------------------------------

class Exit : public EntryTest {
 protected:
  // The first three files are those that a confirmed exit removes. The other two miss the pattern
  // by one part each: keep.tmp has no leading "~", and ~notes.txt does not end in .tmp. The
  // upper-case .TMP checks that the case of the ending does not matter.
  void leaveFiles() {
    for (const char* name : {"nvqtemp.txt", "~form1.tmp", "~Cover_Page.TMP", "keep.tmp", "~notes.txt"})
      ASSERT_TRUE(writeTextLines(file(name), {"x"}));
  }
  bool exists(const char* name) { return fs::exists(file(name)); }
};

// The amount is typed but not yet left when Esc is pressed, so an exit question that took the
// focus away for good or reformatted the box would show up here.
TEST_F(Exit, EscAsksAndNoLeavesEverythingAsItWas) {
  MainScreen& s = ready();
  chooseSection(2);
  click(s.Text5);
  type("1234");
  dialogs.expectMessage("You are about to exit the program", Answer::No);
  key(Qt::Key_Escape);
  const auto& question = dialogs.shown().back();
  EXPECT_EQ(question.text,
            "You are about to exit the program\r\rAny new information that has not been saved will be "
            "lost!\r\rAre you sure you want to exit?");
  EXPECT_EQ(question.title, "NORVANE 2006");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.icon, Icon::Critical);
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(s.Text5->hasFocus());
  EXPECT_EQ(s.Text5->text(), "1234");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(s.List3->isHidden());
}

TEST_F(Exit, YesCleansUpTheProgramFolderAndEnds) {
  MainScreen& s = ready();
  leaveFiles();
  dialogs.expectMessage("You are about to exit the program", Answer::Yes);
  s.Command1->click();
  // ended counts the requests to end the program; the test process itself goes on, which is why
  // the folder can be examined afterwards.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(s.isVisible());
  EXPECT_FALSE(exists("nvqtemp.txt"));
  EXPECT_FALSE(exists("~form1.tmp"));
  EXPECT_FALSE(exists("~Cover_Page.TMP"));
  EXPECT_TRUE(exists("keep.tmp"));
  EXPECT_TRUE(exists("~notes.txt"));
  // The remembered file has to outlast the exit, as the next load reads the case's county and firm
  // data from it.
  EXPECT_TRUE(exists("nvqmem.txt"));
}

TEST_F(Exit, TheCloseBoxAsksTooAndNothingToCleanIsNoMessage) {
  MainScreen& s = ready();
  dialogs.expectMessage("You are about to exit the program", Answer::Yes);
  // close() sends the same close event as the window's close box, so the question has to come from
  // there and not from the Exit button alone.
  s.close();
  EXPECT_EQ(ended, 1);
  // The single message is the exit question: temporary files that are not there to delete are
  // passed over in silence.
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

// With the viewing window up, closing skips both the question and the cleanup, so the temporary
// files stay in place.
TEST_F(Exit, WhileTheViewingWindowIsShownTheMainScreenClosesWithoutAsking) {
  seams.viewingWindowVisible = [] { return true; };
  MainScreen& s = ready();
  leaveFiles();
  s.close();
  EXPECT_FALSE(s.isVisible());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(exists("~form1.tmp"));
}

TEST_F(Exit, AltF9AsksAsExitDoes) {
  MainScreen& s = ready();
  leaveFiles();
  chooseSection(2);
  click(s.Text5);
  type("1234");
  dialogs.expectMessage("You are about to exit the program", Answer::No);
  key(Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(s.Text5->text(), "1234");
  // The file is still there after No, so the cleanup waits for the answer and does not run ahead
  // of the question.
  EXPECT_TRUE(exists("~form1.tmp"));

  dialogs.expectMessage("You are about to exit the program", Answer::Yes);
  key(Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(exists("~form1.tmp"));
  EXPECT_FALSE(exists("nvqtemp.txt"));
}

}  // namespace

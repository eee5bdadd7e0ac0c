// The main screen's load: its steps, their order and what each leaves behind.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "common/settingsfiles.h"
#include "mainscreenfixture.h"

namespace fs = std::filesystem;
using namespace nvq;
using namespace nvq::testing;

namespace {

// Most tests go through loaded(), which builds the screen and loads it in one step. Where
// something must be passed to load() or read before it, the test calls make() and then load()
// itself.
class MainScreenLoad : public MainScreenTest {};

// The refusal comes before anything else: load() returns false and asks for the program's end,
// while the startup callback is not called, no file is written and no program started. The folder
// is spelled "DeskTop" and lies one level above the program folder, so the check must ignore case
// and look at parent folders too.
TEST_F(MainScreenLoad, AProgramFolderUnderADesktopFolderIsRefusedAndNothingIsWritten) {
  ScratchFolder config;
  // Points the configuration folder at a scratch one, so that the installed folder named in the
  // message comes from the file written below and not from the machine running the test.
  ScopedEnv configHome("XDG_CONFIG_HOME", config.str());
  fs::create_directories(config.path() / "norvane2006");
  writeFile(config / "norvane2006/installed-program-folder.txt", "/opt/apps/norvane 2006\n");
  fs::create_directories(folder.path() / "My DeskTop" / "nvq");
  std::string desktop = (folder.path() / "My DeskTop" / "nvq").string();
  // Built by hand because the program folder has to be the one under the desktop.
  screen = std::make_unique<MainScreen>(
      ProgramServices{record, state, dialogs, starter, desktop, {}, "http://x.example", [this] { ++ended; }});
  dialogs.expectMessage("This program cannot be run from the desktop.");
  bool closedStartup = false;
  EXPECT_FALSE(screen->load("Firm", [&] { closedStartup = true; }));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(closedStartup);
  // Not even nvqmem.txt may appear, which a normal load creates when it is missing.
  EXPECT_TRUE(fs::is_empty(desktop));
  EXPECT_TRUE(starter.calls().empty());
  EXPECT_NE(dialogs.shown()[0].text.find(
                "on your desktop.\r\n\r\nTo create a desktop icon properly, go to the /opt/apps/norvane 2006 folder "
                "and double click on the file called nvq-createicon.  Thank you!"),
            std::string::npos);
}

// Checks the state after a first load with no files from earlier runs: lists filled, default
// choices made and the welcome row selected.
TEST_F(MainScreenLoad, PreparesTheScreenForANewCase) {
  bool closedStartup = false;
  make();
  ASSERT_TRUE(screen->load("Smith Law", [&] { closedStartup = true; }));
  MainScreen& s = *screen;

  EXPECT_TRUE(closedStartup);
  EXPECT_EQ(state.startdir, programFolder());
  EXPECT_EQ(state.firmname, "Smith Law");
  EXPECT_EQ(s.monthlySupport(), "$50.00");
  EXPECT_EQ(s.windowTitle().toStdString(), MainScreen::kCaption);

  ASSERT_EQ(s.List1->count(), 13);
  EXPECT_EQ(s.List1->item(0)->text(), "CHILD SUPPORT INFORMATION");
  EXPECT_EQ(s.List1->item(9)->text(), "");
  EXPECT_EQ(s.List1->item(12)->text(), "AFFIDAVIT OF FINANCIAL STATUS");
  EXPECT_EQ(s.List1->currentRow(), 0);
  EXPECT_TRUE(s.Label32->text().startsWith("Welcome to Norvane 2006\n\nThis section contains"));
  // Row 0 shows the welcome text in Label32, so no section's input frame may be visible yet.
  for (Frame* f : {s.Frame1, s.Frame2, s.Frame3, s.Frame4, s.Frame5, s.Frame6, s.Frame7, s.Frame13})
    EXPECT_TRUE(f->isHidden()) << f->objectName().toStdString();

  ASSERT_EQ(s.List4->count(), 17);
  EXPECT_EQ(s.List4->item(0)->text(), "  Worksheet Form #1");
  EXPECT_EQ(s.List4->item(10)->text(), "  Show Weekly Support - No");
  EXPECT_EQ(s.List4->item(16)->text(), "  Show Uncovered Med % - No");
  ASSERT_EQ(s.List5->count(), 2);
  EXPECT_EQ(s.List5->item(1)->text(), "Finance Calculator");
  // The three lists stay hidden after the load, even though List4 and List5 already have their
  // entries.
  EXPECT_TRUE(s.List3->isHidden() && s.List4->isHidden() && s.List5->isHidden());

  ASSERT_EQ(s.Combo14->count(), 4);
  EXPECT_EQ(s.Combo14->itemText(3), "167 and more");
  EXPECT_EQ(s.Combo14->currentText(), "0 to 127");
  EXPECT_EQ(s.Combo5->currentText(), "1");
  EXPECT_EQ(s.Combo12->currentText(), "Head of House");
  EXPECT_TRUE(s.Check1->isChecked());
  EXPECT_FALSE(s.Check4->isChecked());
  EXPECT_FALSE(s.Check4->isEnabled());
  EXPECT_TRUE(s.Combo3->isHidden() && !s.Combo3->isEnabled());

  EXPECT_EQ(s.Label39->text(), "2007 Order Status\nand Order Form");
  EXPECT_TRUE(s.Label44->text().startsWith("CLICK HERE for...\n - FREE program updates"));
  EXPECT_EQ(s.Label11->text(),
            "This is the default location where files will be saved.\nThe program remembers where you last saved a file.");
  // The positions are given in twips, 1440 to the inch, and twipsPoint() turns them into the
  // pixels that pos() reports.
  EXPECT_EQ(s.Frame2->pos(), twipsPoint(3120, 55));
  EXPECT_EQ(s.Frame7->pos(), twipsPoint(3120, 2575));
  EXPECT_EQ(s.Label32->pos(), twipsPoint(3500, 600));
}

TEST_F(MainScreenLoad, AMissingRememberedFileIsCreatedAndAPresentOneFillsTheCase) {
  loaded();
  std::string expected;
  // The new file is 15 empty lines, each ended by "\r\n", which makes 30 bytes.
  for (int i = 0; i < 15; ++i) expected += "\r\n";
  EXPECT_EQ(readFile(file("nvqmem.txt")), expected);
  EXPECT_EQ(record.county.get(), "");

  // The screen's inputs are tied to record, so the old screen goes before record is replaced.
  screen.reset();
  Caserecord fresh;
  writeFile(file("nvqmem.txt"), "Polk\r\nAnn Lee\r\nLee Law\r\n1 Main\r\nDes Moines\r\nIA\r\n50309\r\n"
                                "555-0100\r\n20\r\nAmes\r\n50010\r\n555-0199\r\nAT0001\r\n555-0101\r\n");
  record = fresh;
  loaded();
  EXPECT_EQ(record.county.get(), "Polk");
  EXPECT_EQ(record.firmname.get(), "Lee Law");
  EXPECT_EQ(record.lawyerpin.get(), "AT0001");
  EXPECT_EQ(record.firmfax.get(), "555-0101");
}

TEST_F(MainScreenLoad, TheUpdateCheckerStartsUnlessSwitchedOff) {
  // Of these contents just the 0 stops the checker. A missing file or one that holds no number
  // counts as switched on.
  struct Case {
    std::optional<std::string> file;
    bool starts;
  } cases[] = {{" 0 \r\n", false}, {" 1 \r\n", true}, {std::nullopt, true}, {"rubbish\r\n", true}};
  for (const auto& c : cases) {
    // The file of the round before must go, or the missing-file case would read its " 1 " and pass
    // for the wrong reason.
    fs::remove(file(kAutoUpdateFile));
    if (c.file) writeFile(file(kAutoUpdateFile), *c.file);
    FakeProgramStarter fresh;
    starter = fresh;
    loaded();
    int starts = 0;
    // The load may start other programs too, so the calls are filtered by name before they are
    // counted.
    for (const auto& call : starter.calls())
      if (call.program == file("2006-Norvane-Checking-For-Updates.exe")) {
        ++starts;
        EXPECT_TRUE(call.arguments.empty());
      }
    EXPECT_EQ(starts, c.starts ? 1 : 0) << (c.file ? *c.file : "missing");
    screen.reset();
  }
}

TEST_F(MainScreenLoad, TheCommandLineFileIsKeptAndHandedToOpenAFile) {
  std::vector<std::string> order;
  seams.loadViewingWindow = [&] { order.push_back("viewing window"); };
  // Records f2open at the moment of the call, which shows that load() has stored the path before
  // it asks for the file to be opened.
  seams.openClientFile = [&] { order.push_back("open " + state.f2open); };
  loaded("/home/client/Jones; rm -rf ~.nvq");
  // The path arrives as one unchanged string, with its spaces and semicolon, and the viewing
  // window is loaded before the file is opened into it.
  EXPECT_EQ(order, (std::vector<std::string>{"viewing window", "open /home/client/Jones; rm -rf ~.nvq"}));
  for (const auto& c : starter.calls())  // the path is never started as a program
    EXPECT_EQ(c.program.find("Jones"), std::string::npos);

  screen.reset();
  order.clear();
  // state outlives the screen, so the path of the first load is cleared by hand; otherwise the
  // last check would see it.
  state.f2open.clear();
  loaded();
  // Without a file on the command line the viewing window is not loaded either.
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(state.f2open, "");
}

TEST_F(MainScreenLoad, AStrayCalculatorIsDeletedButTheCalculatorStandInStays) {
  writeFile(file("calc.exe"), "stray");
  writeFile(file("calc"), "stand-in");
  // The file is matched by its full name, so "calc" without the ending is left alone.
  loaded();
  EXPECT_FALSE(fs::exists(file("calc.exe")));
  EXPECT_TRUE(fs::exists(file("calc")));
}

TEST_F(MainScreenLoad, TheDefaultClientFolderIsRestoredWhenItStillExists) {
  fs::create_directories(folder.path() / "clients");
  writeFile(file("nvq2006f.ini"), file("clients") + "\r\n");
  loaded();
  EXPECT_EQ(screen->clientFolder().toStdString(), file("clients"));

  screen.reset();
  writeFile(file("nvq2006f.ini"), file("gone") + "\r\n");
  // make() and load() are separate here so that the folder can be read in between: a remembered
  // folder that no longer exists must leave that value as it was.
  make();
  QString before = screen->clientFolder();
  screen->load();
  EXPECT_EQ(screen->clientFolder(), before);
}

// The help file has bare "\n" line ends and comes back with "\r\n", while affhelp.txt already has
// them and must stay the same byte for byte. The district list is also written with "\n", and its
// entries reach the seam without any line end.
TEST_F(MainScreenLoad, SupportFilesAreRepairedAndTheirListsAndOptionsLoaded) {
  writeFile(file("nvqhelp.txt"), "1\nTitle\nx\nBody\n@\n");
  writeFile(file("affhelp.txt"), "1\r\nKept\r\n");
  writeFile(file("nvqsrtx.txt"), "Ames 03%\nBoone 04%\n");
  writeFile(file("nvq-passcheck.txt"), "1\r\n");
  std::vector<std::string> districts;
  seams.fillSchoolDistrictLists = [&](const std::vector<std::string>& d) { districts = d; };
  loaded();
  EXPECT_EQ(readFile(file("nvqhelp.txt")), "1\r\nTitle\r\nx\r\nBody\r\n@\r\n");
  EXPECT_EQ(readFile(file("affhelp.txt")), "1\r\nKept\r\n");
  EXPECT_EQ(districts, (std::vector<std::string>{"Ames 03%", "Boone 04%"}));
  EXPECT_EQ(screen->schoolDistricts(), districts);
  EXPECT_TRUE(screen->Check21->isChecked());
  // Ticking the option from the load writes it back in print form.
  EXPECT_EQ(readFile(file("nvq-passcheck.txt")), " 1 \r\n");
}

TEST_F(MainScreenLoad, WithoutTheSupportFilesTheListsStayEmptyAndTheOptionOff) {
  bool called = false;
  seams.fillSchoolDistrictLists = [&](const std::vector<std::string>& d) {
    // The expectation inside the lambda counts for nothing if the lambda is not run, so the flag
    // proves that the seam is called even with an empty list.
    called = true;
    EXPECT_TRUE(d.empty());
  };
  loaded();
  EXPECT_TRUE(called);
  EXPECT_FALSE(screen->Check21->isChecked());
  // An option that was never ticked leaves no file behind; loading alone must not write one.
  EXPECT_FALSE(fs::exists(file("nvq-passcheck.txt")));
}

// The link works both ways: typing reaches the record at once, and a value written to the record
// appears in its control without a separate refresh.
TEST_F(MainScreenLoad, TheInputsAreTheCasesValues) {
  MainScreen& s = loaded();
  QTest::keyClicks(s.Text1, "Pat Doe");
  EXPECT_EQ(record.name1.get(), "Pat Doe");
  QTest::keyClicks(s.Text28, "1200");
  EXPECT_EQ(record.otheramounta1.get(), "1200");

  // QLineEdit sends textEdited for typing but not for text set by the program. A count of 0 shows
  // that a value from the record is not mistaken for the user's input.
  QSignalSpy edited(s.Text3, &QLineEdit::textEdited);
  record.wage1 = "52000.00";  // as OPEN A FILE or Reverse would write it
  EXPECT_EQ(s.Text3->text(), "52000.00");
  EXPECT_EQ(edited.count(), 0);
  record.filingstatus1 = "Married-Separated";
  EXPECT_EQ(s.Combo11->currentText(), "Married-Separated");
  record.othereicb2 = 1;
  EXPECT_TRUE(s.Check16->isChecked());
  record.qadclist = std::vector<std::string>{"Ann", "Bo"};
  EXPECT_EQ(s.List2->count(), 2);

  // The names take at most 30 typed characters; a longer name from a file shows whole.
  QTest::keyClicks(s.Text2, std::string(35, 'x').c_str());
  EXPECT_EQ(record.name2.get(), std::string(30, 'x'));
  record.name2 = std::string(40, 'y');
  EXPECT_EQ(s.Text2->text().size(), 40);
}

}  // namespace

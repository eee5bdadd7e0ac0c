// The client-files panel on the real main screen: SAVE A FILE and OPEN A FILE through their
// buttons with scripted file dialogs and message boxes, the folder view, DELETE A FILE, and
// the file named on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "calc/calculator.h"
#include "common/format.h"
#include "common/textcase.h"
#include "common/textfile.h"
#include "app/wiring/clientfilecommands.h"
#include "mainscreen/ui/custodybuttons.h"
#include "mainscreen/ui/mainscreenfixture.h"
#include "support/filesafety.h"
#include "support/scriptedfiledialogs.h"

using namespace nvq;
using namespace nvq::testing;
namespace fs = std::filesystem;

namespace {

// A finished client file in the source tree. The tests copy it into their own folder and open the
// copy, so the original stays as it is.
const std::string kFixture = std::string(NVQ_SOURCE_DIR) + "/tests/clientfiles/data/xnvq06-full.nvq";

// Runs the panel on a real calculator and real files in the test's folder; the dialogs alone are
// scripted. A test queues the answers it expects before the click that needs them, since the click
// returns only when the whole command is done.
class ClientFiles : public MainScreenTest {
 protected:
  void SetUp() override {
    // The five files go beside the test's other files under their own names. copy_file throws when
    // a source is missing, so a wrong NVQ_PROGRAM_DIR shows up here and not as a wrong figure
    // later.
    for (const char* schedule : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc4", "nvqnoc5"})
      fs::copy_file(std::string(NVQ_PROGRAM_DIR) + "/" + schedule, file(schedule));
    fs::create_directories(clients());
  }
  void TearDown() override {
    // The reverse of the order in wired(): custody was given *calculator, and all three were given
    // the screen, so they have to go before the base class cleans up.
    commands.reset();
    custody.reset();
    calculator.reset();
    MainScreenTest::TearDown();
  }

  std::string clients() const { return file("clients"); }
  std::string client(const std::string& name) const { return clients() + "/" + name; }

  // The main screen as the program wires it: the calculation and the client-file commands
  // are in place before the load (which may open the command-line file).
  MainScreen& wired(const std::string& commandLine = {}) {
    MainScreen& s = make(commandLine);
    calculator = std::make_unique<Calculator>(record, calcState, state, twenty, s, dialogs, programFolder(),
                                              file("net.dat"));
    // The lambda looks the calculator up when it is called, so the pointer has to be set whenever
    // the screen can ask for a calculation.
    s.seams().calc = [this] { calculator->calc(); };
    custody = std::make_unique<CustodyButtons>(s, *calculator, calcState);
    commands = std::make_unique<ClientFileCommands>(s, calcState, fileDialogs);
    // A failed load is recorded as a failure but does not stop the test, as the function still has
    // a screen to return.
    EXPECT_TRUE(s.load());
    return s;
  }

  // The panel shown on its folder of client files.
  void showPanel(MainScreen& s, const std::string& folder) {
    s.Command4->click();
    // A failed ASSERT ends this helper only; the test that called it goes on.
    ASSERT_TRUE(s.Dir1->setPath(QString::fromStdString(folder)));
  }

  void doubleClick(MainScreen& s, const QString& name) {
    QListWidgetItem* item = s.Dir1->itemFor(name);
    // Guards the item used below: a name that is not listed is reported by name instead of leading
    // to a null pointer.
    ASSERT_NE(item, nullptr) << name.toStdString();
    QListWidget* list = s.Dir1->list();
    QPoint at = list->visualItemRect(item).center();
    // visualItemRect() gives a place within the viewport, so the events go to the viewport and not
    // to the list. A plain click comes before the double click, as with a real mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }

  std::vector<std::string> lines(const std::string& path) {
    // A file that cannot be read counts as one without lines. Comparing the whole result copes
    // with that, but a test that takes a single line by index needs a file long enough.
    return readTextLines(path).value_or(std::vector<std::string>{});
  }

  // Members are destroyed in reverse order, so these three, on which the objects below are built,
  // are declared first and outlive them.
  CalcState calcState;
  TwentyPercentFlags twenty;
  ScriptedFileDialogs fileDialogs;
  std::unique_ptr<Calculator> calculator;
  std::unique_ptr<CustodyButtons> custody;
  std::unique_ptr<ClientFileCommands> commands;
};

// A case entered on the screen, as the user would: names typed, a box unticked, amounts and
// choices in their bound fields, a child, notes of two lines.
void enterCase(MainScreen& s, Caserecord& r) {
  s.selectSection(1);
  QTest::keyClicks(s.Text1, "Pat Doe");
  QTest::keyClicks(s.Text2, "Chris Doe");
  // From here on the values go straight into the record instead of through the widgets. The tests
  // read some of them back from the screen, such as wage1 from Text3.
  r.wage1 = "52000.00";
  r.wage2 = "31000.00";
  r.otherdesca1 = "Rental income";
  r.otheramounta1 = "2400.00";
  r.uniondues1 = "480.00";
  r.filingstatus1 = "Married-Separated";
  r.childrenforsupport = "2";
  r.docket = "CV 2006-1142";
  r.notes = "Hearing moved.\nBring the 2005 return.";
  // One child is one string, padded with spaces to fixed columns; the opened file has to give it
  // back with the same spacing.
  r.qadclist = std::vector<std::string>{"Sam Doe                 04/12/01 Y Y N N"};
  s.Check2->click();  // the other income is not taxed in Iowa
}

TEST_F(ClientFiles, ACaseSavedThroughTheButtonOpensBackIntoAClearedScreen) {
  // Set before wired(), so that it is in place for the load. The 1 is the value looked for in the
  // saved file below.
  seams.viewingOptions = [] { return ViewingOptions{1, 0}; };
  MainScreen& s = wired();
  // From a fresh case, as after Start Over, so that every count is set.
  record.clear(programFolder());
  state.endSplitMode();
  enterCase(s, record);
  s.recalculate();
  // The support figure is taken as the measure for the rest of the test, so the run behind it must
  // not have failed.
  ASSERT_FALSE(calculator->lastRunFailed());
  const std::string support = s.monthlySupport();
  EXPECT_NE(support, "$50.00");

  showPanel(s, clients());
  // The name is given without an extension, so two messages follow: first the one about the new
  // name "Doe family.nvq", then the one about the save.
  fileDialogs.expectSave(client("Doe family"));
  dialogs.expectMessage("The file name will be saved with the extension NVQ.\r\rYour data file has been renamed to " +
                        client("Doe family.nvq"));
  dialogs.expectMessage("  has been saved");
  s.Command11->click();
  ASSERT_EQ(fileDialogs.shown().size(), 1u);
  const FileDialogRequest& saveRequest = fileDialogs.shown()[0].request;
  EXPECT_EQ(saveRequest.title, "Save File");
  EXPECT_EQ(saveRequest.folder, clients());
  EXPECT_EQ(saveRequest.fileName, "");
  ASSERT_EQ(saveRequest.filters.size(), 2u);
  EXPECT_EQ(saveRequest.filters[0].patterns, (std::vector<std::string>{"*.nvq"}));
  EXPECT_EQ(dialogs.shown().back().title, "File Saved Successfully");
  const std::string saved = client("Doe family.nvq");
  ASSERT_TRUE(fs::exists(saved));
  // The list already holds the new file, without the panel being shown again.
  EXPECT_EQ(s.Dir1->fileNames(), QStringList{"Doe family.nvq"});
  EXPECT_EQ(lines(saved)[285], " 1 ") << "the viewing window's weekly option";
  EXPECT_EQ(lines(saved)[782], "") << "no password without the option";

  // A cleared screen, as after Start Over.
  record.clear(programFolder());
  state.endSplitMode();
  s.recalculate();
  // Emptied by hand, so that the "Open file:" text checked later can come from the opening alone.
  s.Label13->clear();
  ASSERT_EQ(s.Text1->text(), "");
  ASSERT_TRUE(s.Check2->isChecked());
  // The cleared screen has to show another figure, or the equal support after opening would prove
  // nothing.
  ASSERT_NE(s.monthlySupport(), support);

  showPanel(s, clients());
  // The highlighted file becomes the one the dialog starts on, and the scripted answer accepts it.
  // The request checked below therefore holds the full path and not an empty name as in the save.
  ASSERT_TRUE(s.Dir1->selectFile("Doe family.nvq"));
  fileDialogs.expectOpenAcceptingItsFile();
  dialogs.expectMessage("Noncustodial Parent:   Pat Doe  (Respondent)");
  s.Command10->click();
  // shown() keeps the dialogs of the whole test, so index 0 is still the save and index 1 the
  // opening.
  const FileDialogRequest& openRequest = fileDialogs.shown()[1].request;
  EXPECT_EQ(openRequest.title, "Open Client File");
  EXPECT_EQ(openRequest.folder, clients());
  EXPECT_EQ(openRequest.fileName, saved);

  EXPECT_EQ(s.Text1->text(), "Pat Doe");
  EXPECT_EQ(s.Text2->text(), "Chris Doe");
  EXPECT_EQ(s.Text3->text(), "52000.00");
  EXPECT_EQ(s.Text27->text(), "Rental income");
  EXPECT_EQ(s.Combo11->currentText(), "Married-Separated");
  EXPECT_EQ(s.Combo13->currentText(), "2");
  // The cleared screen had this box ticked, so finding it unticked shows that the file's value was
  // applied and not just left over.
  EXPECT_FALSE(s.Check2->isChecked());
  EXPECT_TRUE(s.Check1->isChecked());
  ASSERT_EQ(s.List2->count(), 1);
  EXPECT_EQ(s.List2->item(0)->text(), "Sam Doe                 04/12/01 Y Y N N");
  EXPECT_EQ(record.notes.get(), "Hearing moved.\nBring the 2005 return.");
  EXPECT_EQ(record.docket.get(), "CV 2006-1142");
  EXPECT_EQ(s.monthlySupport(), support);
  // Ties the figure on the screen to the calculator's own result, so a label filled from the file
  // without a calculation would be noticed unless both agree.
  EXPECT_EQ(s.monthlySupport(), formatMoney(calcState.msa.num()));
  EXPECT_EQ(s.Label13->text().toStdString(), "Open file: " + saved);
  EXPECT_EQ(s.List1->currentRow(), 1);
  // Opening ends with the panel hidden and section 1 in its place, with the names in view.
  EXPECT_TRUE(s.Frame13->isHidden());
  EXPECT_FALSE(s.Frame1->isHidden());
  EXPECT_EQ(state.oold, 0);
  EXPECT_EQ(state.f7old, 0);

  // Saved again, the case gives the same file.
  showPanel(s, clients());
  // This name already has its extension, so the message about renaming is not expected. Comparing
  // the two files as a whole also covers the fields that were not checked one by one.
  fileDialogs.expectSave(client("again.nvq"));
  dialogs.expectMessage("  has been saved");
  s.Command11->click();
  EXPECT_EQ(readFile(client("again.nvq")), readFile(saved));
}

TEST_F(ClientFiles, ACaseInSplitCustodyOpensInSplitCustody) {
  MainScreen& s = wired();
  record.clear(programFolder());
  enterCase(s, record);
  // Split custody is set in the state and not through the button: the 2 children of enterCase()
  // are divided 1 and 1, the same numbers the message on opening has to name.
  state.split = 2;
  state.splitx = 1;
  state.splity = 1;
  s.recalculate();
  ASSERT_EQ(s.Command20->text(), "UnSplit");
  const std::string offset = s.monthlySupport();
  showPanel(s, clients());
  fileDialogs.expectSave(client("split.nvq"));
  dialogs.expectMessage("  has been saved");
  s.Command11->click();

  record.clear(programFolder());
  state.endSplitMode();
  // The button is set back by hand, so that "UnSplit" at the end can come from the opening alone.
  // The support must differ as well before the file is opened.
  s.Command20->setText("Split");
  s.recalculate();
  ASSERT_NE(s.monthlySupport(), offset);

  fileDialogs.expectOpen(client("split.nvq"));
  dialogs.expectMessage("Split Custody\rPetitioner has 1 child, Respondent has 1 child");
  s.Command10->click();
  EXPECT_TRUE(state.splitOn());
  EXPECT_EQ(s.Command20->text(), "UnSplit");
  EXPECT_EQ(s.monthlySupport(), offset);
}

TEST_F(ClientFiles, AWrongPasswordLeavesTheScreenAsItWas) {
  MainScreen& s = wired();
  enterCase(s, record);
  s.recalculate();
  showPanel(s, clients());
  // With this box ticked, saving asks for a password twice before it writes the file.
  s.Check21->click();
  fileDialogs.expectSave(client("locked.nvq"));
  dialogs.expectInput("Enter a password for this file", "s3cret")
      .expectInput("Enter the password again...", "s3cret")
      .expectMessage("  has been saved");
  s.Command11->click();
  for (const auto& shown : dialogs.shown()) {
    // shown() mixes messages and input boxes; masking matters for the input boxes alone.
    if (shown.input) {
      EXPECT_TRUE(shown.masked) << shown.text;
    }
  }

  // Another case on the screen.
  record.name1 = "Lee Park";
  // The name and the wage now differ from the saved case, so a refused file that still filled in
  // part of the screen would show in these two or in the support.
  record.wage1 = "18000.00";
  s.recalculate();
  s.Label13->setText("Open file: earlier.nvq");
  const std::string support = s.monthlySupport();

  // Two ways to fail: the right letters in capitals, which shows that case counts, and no value at
  // all, as when the user cancels the prompt. Both have to end in the same message and leave the
  // panel open.
  for (std::optional<std::string> entry : {std::optional<std::string>("S3CRET"), std::optional<std::string>()}) {
    fileDialogs.expectOpen(client("locked.nvq"));
    dialogs.expectInput("This file is password protected. \r\rPlease enter the password...", entry)
        .expectMessage("The password you entered was not correct!");
    s.Command10->click();
    EXPECT_TRUE(dialogs.shown().back().text.find("not correct") != std::string::npos);
    EXPECT_EQ(s.Text1->text(), "Lee Park");
    EXPECT_EQ(s.Text3->text(), "18000.00");
    EXPECT_EQ(record.name2.get(), "Chris Doe") << "nothing of the file's case";
    EXPECT_EQ(s.monthlySupport(), support);
    EXPECT_EQ(s.Label13->text(), "Open file: earlier.nvq");
    EXPECT_FALSE(s.Frame13->isHidden());
    EXPECT_EQ(state.oold, 0);
    EXPECT_EQ(state.f7old, 0);
  }

  // The same file opens with the right password, so the refusals above were due to the password
  // and not to a damaged file.
  fileDialogs.expectOpen(client("locked.nvq"));
  dialogs.expectInput("This file is password protected.", "s3cret").expectMessage("Noncustodial Parent:   Pat Doe");
  s.Command10->click();
  EXPECT_EQ(s.Text1->text(), "Pat Doe");
  // The last entry is the message about the opened case, so the password prompt is the one before
  // it.
  EXPECT_TRUE(dialogs.shown()[dialogs.shown().size() - 2].masked);
}

TEST_F(ClientFiles, CancelOrAFileThatIsNoClientFileChangesNothing) {
  MainScreen& s = wired();
  enterCase(s, record);
  s.recalculate();
  const std::string support = s.monthlySupport();
  // The name fits a client file but the content does not, so the refusal has to come from reading
  // the file.
  writeFile(client("notes.nvq"), "shopping list\r\n");
  showPanel(s, clients());

  // Three presses that must change nothing: an opening that is cancelled, a foreign file, and a
  // save that is cancelled. A message is expected for the foreign file alone.
  fileDialogs.expectOpen(std::nullopt);
  s.Command10->click();
  fileDialogs.expectOpen(client("notes.nvq"));
  dialogs.expectMessage("is not a client file of this program");
  s.Command10->click();
  fileDialogs.expectSave(std::nullopt);
  s.Command11->click();

  EXPECT_EQ(s.Text1->text(), "Pat Doe");
  EXPECT_EQ(s.monthlySupport(), support);
  EXPECT_EQ(s.Label13->text(), "");
  EXPECT_FALSE(s.Frame13->isHidden());
  EXPECT_EQ(s.Dir1->fileNames(), QStringList{"notes.nvq"});
}

TEST_F(ClientFiles, ThePanelListsClientFilesAndRemembersItsFolder) {
  // Four of the seven belong in the list, whatever the case of their extension. "letter.txt" and
  // "b.nvq.bak" end in something else, and "nvq" has no extension at all.
  for (const char* name : {"b.nvq", "A.NVQ", "old.Dat", "c.DAT", "letter.txt", "b.nvq.bak", "nvq"})
    writeFile(client(name), "x");
  fs::create_directories(client("2005 cases"));
  fs::create_directories(client(".cache"));
  // A folder whose name looks like a client file; it has to appear among the folders and not among
  // the files, while ".cache" appears in neither list.
  fs::create_directories(client("folder.nvq"));
  MainScreen& s = wired();
  showPanel(s, clients());

  EXPECT_EQ(s.Dir1->fileNames(), (QStringList{"A.NVQ", "b.nvq", "c.DAT", "old.Dat"}));
  EXPECT_EQ(s.Dir1->folderNames(), (QStringList{"2005 cases", "folder.nvq"}));
  // The setting is a single line with the folder's path, rewritten at each move.
  EXPECT_EQ(lines(file("nvq2006f.ini")), std::vector<std::string>{clients()});

  // Into a subfolder by a double click, back by the button; each move is remembered.
  doubleClick(s, "2005 cases");
  EXPECT_EQ(s.Dir1->path().toStdString(), client("2005 cases"));
  EXPECT_TRUE(s.Dir1->fileNames().isEmpty());
  EXPECT_EQ(lines(file("nvq2006f.ini")), std::vector<std::string>{client("2005 cases")});
  s.Dir1->upButton()->click();
  EXPECT_EQ(s.Dir1->path().toStdString(), clients());
  EXPECT_EQ(lines(file("nvq2006f.ini")), std::vector<std::string>{clients()});

  // A folder typed that cannot be shown leaves the view and the setting as they were.
  s.Dir1->pathBox()->setText(QString::fromStdString(file("gone")));
  QTest::keyClick(s.Dir1->pathBox(), Qt::Key_Return);
  EXPECT_EQ(s.Dir1->path().toStdString(), clients());
  EXPECT_EQ(s.Dir1->pathBox()->text().toStdString(), clients());
  EXPECT_EQ(lines(file("nvq2006f.ini")), std::vector<std::string>{clients()});
  s.Dir1->pathBox()->setText(QString::fromStdString(client("2005 cases")));
  QTest::keyClick(s.Dir1->pathBox(), Qt::Key_Return);
  EXPECT_EQ(lines(file("nvq2006f.ini")), std::vector<std::string>{client("2005 cases")});

  // A file that appeared meanwhile shows when the panel is shown again.
  s.Dir1->setPath(QString::fromStdString(clients()));
  writeFile(client("new.nvq"), "x");
  s.Command4->click();
  EXPECT_TRUE(s.Dir1->fileNames().contains("new.nvq"));

  // The next start comes back to the folder.
  commands.reset();
  custody.reset();
  calculator.reset();
  screen.reset();
  MainScreen& again = wired();
  EXPECT_EQ(again.Dir1->path().toStdString(), clients());
  EXPECT_EQ(again.clientFolder().toStdString(), clients());
}

TEST_F(ClientFiles, ADoubleClickedFileOpensThroughTheDialogStartingOnIt) {
  fs::copy_file(kFixture, client("hansen.nvq"));
  MainScreen& s = wired();
  showPanel(s, clients());

  // The user cancels the dialog: nothing is opened.
  fileDialogs.expectOpen(std::nullopt);
  doubleClick(s, "hansen.nvq");
  // The double click leaves the bare file name in state.temp even though the dialog was cancelled.
  EXPECT_EQ(state.temp, "hansen.nvq");
  EXPECT_EQ(s.Text1->text(), "");

  fileDialogs.expectOpenAcceptingItsFile();
  dialogs.expectMessage("Noncustodial Parent:   Robert Hansen");
  doubleClick(s, "hansen.nvq");
  ASSERT_EQ(fileDialogs.shown().size(), 2u);
  EXPECT_EQ(fileDialogs.shown()[1].request.fileName, client("hansen.nvq"));
  EXPECT_EQ(s.Text1->text(), "Robert Hansen");
  EXPECT_EQ(s.Text2->text(), "Maria Hansen");
  EXPECT_EQ(s.Label13->text().toStdString(), "Open file: " + client("hansen.nvq"));
  EXPECT_TRUE(s.Frame13->isHidden());
}

TEST_F(ClientFiles, DeleteAsksAndDeletesTheHighlightedFile) {
  writeFile(client("keep.nvq"), "x");
  writeFile(client("gone.DAT"), "x");
  MainScreen& s = wired();
  showPanel(s, clients());

  // Nothing is highlighted yet, so the first press gives the advice and asks no question.
  dialogs.expectMessage("Highlight the file you wish to delete and then click delete again to delete that file.");
  s.Command12->click();

  QTest::mouseClick(s.Dir1->list()->viewport(), Qt::LeftButton, {},
                    s.Dir1->list()->visualItemRect(s.Dir1->itemFor("gone.DAT")).center());
  // The question names the highlighted file, so the click must have selected it before DELETE is
  // pressed.
  ASSERT_EQ(s.Dir1->fileName(), "gone.DAT");
  // No comes first because the file has to survive it for the second pass; after Yes it must be
  // gone. One comparison covers both: the file exists exactly when the answer was No.
  for (Answer answer : {Answer::No, Answer::Yes}) {
    dialogs.expectMessage("Do you wish to delete the file... \r" + std::string("gone.DAT") + "?", answer);
    s.Command12->click();
    const auto& question = dialogs.shown().back();
    EXPECT_EQ(question.title, "DELETING FILE!");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    // The second of the Yes and No buttons is the default, so pressing Enter by habit deletes
    // nothing.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(fs::exists(client("gone.DAT")), answer == Answer::No);
  }
  EXPECT_EQ(state.temp, "gone.DAT");
  EXPECT_EQ(s.Dir1->fileNames(), QStringList{"keep.nvq"});
  EXPECT_TRUE(fs::exists(client("keep.nvq")));

  // A click on the panel itself is a press of HELP!.
  dialogs.expectMessage("SAVING FILES");
  QTest::mouseClick(s.Frame13, Qt::LeftButton, {}, QPoint(4, s.Frame13->height() - 4));
}

TEST_F(ClientFiles, TheFileNamedOnTheCommandLineOpensAtStartUpOnce) {
  // Both the folder and the file name contain spaces, so the path has to arrive as one piece.
  fs::create_directories(file("my clients"));
  const std::string path = file("my clients") + "/Hansen 2006 case.nvq";
  fs::copy_file(kFixture, path);
  // Queued before wired(), because the file is opened during the load inside it.
  dialogs.expectMessage("Noncustodial Parent:   Robert Hansen");
  MainScreen& s = wired(path);
  EXPECT_TRUE(fileDialogs.shown().empty());
  EXPECT_EQ(s.Text1->text(), "Robert Hansen");
  EXPECT_EQ(s.Label13->text().toStdString(), "Open file: " + path);
  // The 1 records that the file named at the start has had its turn. The press of OPEN below
  // therefore shows a dialog instead of opening the same path again.
  EXPECT_EQ(state.commandline, 1);
  EXPECT_EQ(state.f2open, path);
  const std::string support = s.monthlySupport();
  EXPECT_NE(support, "$50.00");
  s.recalculate();
  EXPECT_EQ(s.monthlySupport(), support) << "the support shown is the case's";

  // Later presses ask.
  fileDialogs.expectOpen(std::nullopt);
  s.Command10->click();
  EXPECT_EQ(s.Text1->text(), "Robert Hansen");
}

TEST_F(ClientFiles, AMissingCommandLineFileIsReportedAndTheStartGoesOn) {
  // Neither the folder nor the file is created here.
  const std::string path = file("my clients") + "/No Such.nvq";
  dialogs.expectMessage(path + "  -  NOT FOUND");
  bool startupClosed = false;
  // Built by hand and not through wired(), because load() needs a second argument here: a callback
  // that tells whether the start-up stage was closed.
  MainScreen& s = make(path);
  calculator = std::make_unique<Calculator>(record, calcState, state, twenty, s, dialogs, programFolder(),
                                            file("net.dat"));
  commands = std::make_unique<ClientFileCommands>(s, calcState, fileDialogs);
  EXPECT_TRUE(s.load({}, [&] { startupClosed = true; }));
  EXPECT_TRUE(startupClosed);
  EXPECT_EQ(s.Text1->text(), "");
  EXPECT_EQ(s.Label13->text(), "");
  // A file that was not found uses up its turn as well, so the flag is set although nothing was
  // opened.
  EXPECT_EQ(state.commandline, 1);
}

// A pipe nobody writes to, or a link to an endless device, named on the command line: the
// start goes on at once, with the file's "could not be read" report.
TEST_F(ClientFiles, APipeOrADeviceOnTheCommandLineIsRefusedAndTheStartGoesOn) {
  makeNamedPipe(file("pipe.nvq"));
  makeEndlessFile(file("endless.nvq"));
  // The messages are queued in the order of the loop below, the pipe first.
  dialogs.expectMessage("The file " + file("pipe.nvq") + " could not be read.")
      .expectMessage("The file " + file("endless.nvq") + " could not be read.");
  for (const char* name : {"pipe.nvq", "endless.nvq"}) {
    SCOPED_TRACE(name);
    MainScreen& s = make(file(name));
    calculator = std::make_unique<Calculator>(record, calcState, state, twenty, s, dialogs, programFolder(),
                                              file("net.dat"));
    commands = std::make_unique<ClientFileCommands>(s, calcState, fileDialogs);
    // The state outlives the pass, and the first pass leaves the flag at 1; without this line the
    // second file would not be tried.
    state.commandline = 0;
    bool startupClosed = false;
    EXPECT_TRUE(s.load({}, [&] { startupClosed = true; }));
    EXPECT_TRUE(startupClosed);
    EXPECT_EQ(state.commandline, 1);
    EXPECT_EQ(s.Label13->text(), "");
    // Both were built on this pass's screen, so they go before the next pass makes another.
    commands.reset();
    calculator.reset();
  }
}

// The panel drawn for a reviewer: build/screenshots/clientfiles-panel.png.
TEST_F(ClientFiles, ThePanelIsDrawn) {
  for (const char* name : {"Anderson 2006.nvq", "Baker custody.NVQ", "Clark-old.dat", "Davis modification.nvq"})
    writeFile(client(name), "x");
  fs::create_directories(client("2005 cases"));
  MainScreen& s = wired();
  // The screen is shown and its waiting events are handled before the picture is taken, so that
  // the layout and the highlighted row are in place.
  s.show();
  showPanel(s, clients());
  s.Dir1->selectFile("Baker custody.NVQ");
  QCoreApplication::processEvents();
  QImage panel = s.Frame13->grab().toImage();
  QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
  // mkpath() creates missing parent folders too and succeeds when the folder is already there,
  // while save() does not create folders.
  QDir().mkpath(dir);
  EXPECT_TRUE(panel.save(dir + "/clientfiles-panel.png"));
  EXPECT_TRUE(s.grab().toImage().save(dir + "/mainscreen-clientfiles-folderview.png"));
  // The view lies inside the panel, above the copy link.
  EXPECT_TRUE(s.Frame13->rect().contains(s.Dir1->geometry()));
  EXPECT_LE(s.Dir1->geometry().bottom(), s.Label2->geometry().top());
}

}  // namespace

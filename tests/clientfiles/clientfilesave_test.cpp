/*
 * Checks what saving a case does to the disk, to the main screen's state and to the dialogs the
 * user sees. A test fills the fixture's case, scripts the expected dialogs in order with their
 * answers, saves through the fixture's helper, and then compares the outcome, the dialogs shown
 * and the bytes of the file. Case, state and refresh count belong to the fixture, so they carry
 * over between several saves in one test. Cancelled and failed saves are held to a common rule:
 * the file that was there before keeps its content.
 */
#include "clientfiles/clientfilesave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "clientfiletestsupport.h"
#include "clientfiles/clientfile.h"
#include "support/filesafety.h"
#include "support/scripteddialogs.h"

namespace {

using namespace nvq;
using nvq::testing::clearedCase;
using nvq::testing::fileBytes;
using nvq::testing::ScriptedDialogs;

// The comparison is case-sensitive and looks at the last extension only. A final ".dat" is
// replaced by ".nvq", a final ".nvq" stays, and anything else gets ".nvq" added: "smith.DAT"
// becomes "smith.DAT.nvq". The flag is true whenever the path differs from the chosen name.
TEST(ClientFileSavePath, TheExtensionRule) {
  const struct {
    const char* chosen;
    const char* path;
    bool renamed;
  } cases[] = {
      {"smith", "smith.nvq", true},
      {"smith.dat", "smith.nvq", true},
      {"smith.nvq", "smith.nvq", false},
      {"smith.NVQ", "smith.NVQ.nvq", true},
      {"smith.DAT", "smith.DAT.nvq", true},
      {"smith.dat.txt", "smith.dat.txt.nvq", true},
  };
  for (const auto& c : cases) {
    bool renamed = false;
    EXPECT_EQ(clientFileSavePath(c.chosen, &renamed), c.path) << c.chosen;
    EXPECT_EQ(renamed, c.renamed) << c.chosen;
  }
}

class SaveClientFile : public nvq::testing::ScratchFolder {
 protected:
  // Runs one save with default calculation results. The state is the fixture's own, so a test can
  // set it beforehand and read afterwards what the save changed.
  SaveResult save(const std::string& name, ScriptedDialogs& dialogs, bool passwordOption = false) {
    SaveRequest request;
    request.chosenName = name;
    request.passwordOption = passwordOption;
    // Counts the calls, so that a test can tell a save that refreshed the file list from one that
    // left it alone.
    request.refreshFileList = [this] { ++refreshes_; };
    return saveClientFile(request, case_, CalcState{}, state_, dialogs);
  }
  Caserecord case_ = clearedCase();
  MainScreenState state_;
  int refreshes_ = 0;
};

TEST_F(SaveClientFile, WritesTheFileInWindows1252WithCrLfAndSaysSo) {
  case_.name1 = "Jörg Müller";
  // Starts at a nonzero value so that the reset to 0 by a successful save can be seen. A failed
  // save must leave it, as the read-only test checks.
  state_.f7old = 1;
  ScriptedDialogs dialogs;
  std::string target = path("hansen.nvq");
  // A part of the text is enough for the script; the full wording is compared below.
  dialogs.expectMessage("has been saved");
  // The blanks around the name must be trimmed, or the file would be created under another name
  // than the target.
  SaveResult r = save("  " + target + "  ", dialogs);
  ASSERT_EQ(r.outcome, SaveOutcome::Saved);
  EXPECT_EQ(r.path, target);
  EXPECT_EQ(state_.f2save, target);
  EXPECT_EQ(state_.f7old, 0);
  EXPECT_EQ(refreshes_, 2);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "File Saved Successfully");
  // The path as it is: a Linux file name in capitals would name another file.
  EXPECT_EQ(dialogs.shown()[0].text, "The file  " + target + "  has been saved");

  std::string bytes = fileBytes(target);
  // Six characters and CR LF make the eight bytes compared.
  EXPECT_EQ(bytes.substr(0, 8), "XNVQ06\r\n");
  // One byte for each umlaut shows Windows-1252; UTF-8 would need two.
  EXPECT_NE(bytes.find("J\xF6rg M\xFCller\r\n"), std::string::npos);
  // Ten characters and CR LF are the last twelve bytes, so nothing may follow the closing line.
  EXPECT_EQ(bytes.substr(bytes.size() - 12), "end stream\r\n");
  EXPECT_EQ(readTextLines(target)->size(), 808u);
  // No working file may stay beside the saved one.
  EXPECT_FALSE(nvq::testing::fs::exists(target + ".new~"));
}

TEST_F(SaveClientFile, ANameWithoutTheExtensionIsRenamedFirst) {
  ScriptedDialogs dialogs;
  // The rename notice has to come before the success message, because the script is in the order
  // of the dialogs.
  dialogs.expectMessage("The file name will be saved with the extension NVQ.\r\rYour data file has been renamed to ")
      .expectMessage("has been saved");
  SaveResult r = save(path("smith.dat"), dialogs);
  EXPECT_EQ(r.path, path("smith.nvq"));
  EXPECT_TRUE(nvq::testing::fs::exists(path("smith.nvq")));
  // Nothing is written under the name as typed; only the renamed path exists.
  EXPECT_FALSE(nvq::testing::fs::exists(path("smith.dat")));
}

TEST_F(SaveClientFile, OverwritingAsksAndNoKeepsTheOldFile) {
  ASSERT_TRUE(writeTextLines(path("old.nvq"), {"old content"}));
  ScriptedDialogs no;
  no.expectMessage("aready exists.\r\rAre you absolutely sure you want to overwrite it?", Answer::No);
  EXPECT_EQ(save(path("old.nvq"), no).outcome, SaveOutcome::Cancelled);
  // The helper that wrote the old file ends its line with CR LF, hence the two extra bytes.
  EXPECT_EQ(fileBytes(path("old.nvq")), "old content\r\n");
  EXPECT_EQ(no.shown()[0].title, "Overwrite file?");
  // Button 2 of a Yes/No box is No, so pressing Enter without reading keeps the file.
  EXPECT_EQ(no.shown()[0].defaultButton, 2);
  EXPECT_EQ(no.shown()[0].buttons, Buttons::YesNo);

  // A longer old file is replaced whole: no tail of it is left.
  // It also keeps the old file's permissions.
  std::vector<std::string> longer(900, "x");
  // With 900 lines against the 808 of the saved case, writing over the old file without cutting it
  // would leave old lines at the end.
  ASSERT_TRUE(writeTextLines(path("old.nvq"), longer));
  namespace fs = nvq::testing::fs;
  fs::permissions(path("old.nvq"), fs::perms::owner_read | fs::perms::owner_write);
  ScriptedDialogs yes;
  yes.expectMessage("aready exists", Answer::Yes).expectMessage("has been saved");
  EXPECT_EQ(save(path("old.nvq"), yes).outcome, SaveOutcome::Saved);
  EXPECT_EQ(readTextLines(path("old.nvq"))->size(), 808u);
  EXPECT_EQ(fs::status(path("old.nvq")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A mismatch starts the whole entry over: both passwords are asked for again, not just the second.
// Only the pair that agrees, "three" and "three", leads to a save.
TEST_F(SaveClientFile, TwoDifferentPasswordsAreAskedAgain) {
  ScriptedDialogs dialogs;
  dialogs.expectInput("Enter a password for this file or press CANCEL to skip the password", "one")
      .expectInput("Enter the password again...", "two")
      .expectMessage("You typed two different passwords. Please try again.")
      .expectInput("Enter a password", "three")
      .expectInput("Enter the password again", "three")
      .expectMessage("has been saved");
  ASSERT_EQ(save(path("p.nvq"), dialogs, true).outcome, SaveOutcome::Saved);
  for (const auto& shown : dialogs.shown()) {
    // Messages are in the same list and have no typed text to hide, so only the input boxes are
    // checked for masking.
    if (shown.input) {
      EXPECT_TRUE(shown.masked) << shown.text;
    }
  }
  auto lines = readTextLines(path("p.nvq")).value();
  // A result of 0 from rfind at position 0 means "starts with". Index 782, the 783rd line, holds
  // an Argon2id hash and not the typed password.
  EXPECT_EQ(lines[782].rfind("$argon2id$", 0), 0u);
  // The typed password must not stay in the screen's state once the file is written.
  EXPECT_TRUE(state_.password.empty());
}

// An empty entry and a cancelled box end the same way: the user is told that nothing was saved,
// and no file appears.
TEST_F(SaveClientFile, AnEmptyOrCancelledPasswordSavesNothing) {
  ScriptedDialogs empty;
  empty.expectInput("Enter a password", "").expectMessage("The file has not been saved");
  EXPECT_EQ(save(path("a.nvq"), empty, true).outcome, SaveOutcome::Cancelled);

  ScriptedDialogs cancelSecond;
  // Here the first password is good and only the repetition is cancelled, which std::nullopt
  // stands for; an empty string is an entry confirmed with nothing typed.
  cancelSecond.expectInput("Enter a password", "pw")
      .expectInput("Enter the password again", std::nullopt)
      .expectMessage("The file has not been saved");
  EXPECT_EQ(save(path("a.nvq"), cancelSecond, true).outcome, SaveOutcome::Cancelled);
  EXPECT_FALSE(nvq::testing::fs::exists(path("a.nvq")));
  // The counter spans both saves above, so neither of them refreshed the list.
  EXPECT_EQ(refreshes_, 0);
}

TEST_F(SaveClientFile, WithoutTheOptionThePasswordLineIsEmpty) {
  ScriptedDialogs dialogs;
  dialogs.expectMessage("has been saved");
  // A password left in the state must not reach a file saved without the option. The line at index
  // 782 stays in its place but is empty, so the lines after it do not move.
  state_.password = "left from before";
  ASSERT_EQ(save(path("open.nvq"), dialogs).outcome, SaveOutcome::Saved);
  EXPECT_EQ(readTextLines(path("open.nvq"))->at(782), "");
  EXPECT_TRUE(state_.password.empty());
}

TEST_F(SaveClientFile, AFailedWriteKeepsTheOldFileAndSaysWhichFileAndWhy) {
  ASSERT_TRUE(writeTextLines(path("kept.nvq"), {"previous case"}));
  ScriptedDialogs dialogs;
  dialogs.expectMessage("aready exists", Answer::Yes).expectMessage("could not be saved");
  // Declared outside the block so that the result can be checked after the size limit has gone out
  // of scope.
  SaveResult r;
  {
    // No file may grow as large as a client file: the disk is full, in effect.
    nvq::testing::FileSizeLimit full(100);
    // The limit is 100 bytes, while 808 lines need at least 1616 for their line ends alone, so the
    // write must break off partway.
    r = save(path("kept.nvq"), dialogs);
  }
  EXPECT_EQ(r.outcome, SaveOutcome::Failed);
  EXPECT_FALSE(r.error.empty());
  // The last dialog is the report. It has to name the file, give the same reason as the result and
  // say that the old file is unchanged.
  const std::string& told = dialogs.shown().back().text;
  EXPECT_NE(told.find(path("kept.nvq")), std::string::npos);
  EXPECT_NE(told.find(r.error), std::string::npos);
  EXPECT_NE(told.find("The file that was there before is unchanged."), std::string::npos);
  EXPECT_EQ(fileBytes(path("kept.nvq")), "previous case\r\n");
  EXPECT_EQ(refreshes_, 0);

  // The folder "gone" does not exist and the save does not create it. There is no old file either,
  // so no overwrite question comes first.
  ScriptedDialogs noFolder;
  noFolder.expectMessage("could not be saved");
  EXPECT_EQ(save(path("gone/new.nvq"), noFolder).outcome, SaveOutcome::Failed);
}

// Part of the report of every failed save below.
void expectNotSaved(const ScriptedDialogs& dialogs, const std::string& why) {
  // Guards the call to back(), which is undefined on an empty list. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  ASSERT_FALSE(dialogs.shown().empty());
  const std::string& told = dialogs.shown().back().text;
  EXPECT_NE(told.find("could not be saved"), std::string::npos) << told;
  EXPECT_NE(told.find(why), std::string::npos) << told;
  // A report of failure must not also contain the words of success.
  EXPECT_EQ(told.find("has been saved"), std::string::npos) << told;
}

// Replacing a file by renaming another over it needs write access to the folder, not to the file,
// so a read-only mode would not by itself prevent the replacement. The user's Yes to the overwrite
// question does not override the mode.
TEST_F(SaveClientFile, AReadOnlyFileIsNotReplaced) {
  ASSERT_TRUE(writeTextLines(path("locked.nvq"), {"previous case"}));
  nvq::testing::fs::permissions(path("locked.nvq"), nvq::testing::fs::perms::owner_read);
  state_.f7old = 1;
  ScriptedDialogs dialogs;
  dialogs.expectMessage("aready exists", Answer::Yes).expectMessage("could not be saved");
  EXPECT_EQ(save(path("locked.nvq"), dialogs).outcome, SaveOutcome::Failed);
  expectNotSaved(dialogs, "The file is read-only.\r\rThe file that was there before is unchanged.");
  EXPECT_EQ(fileBytes(path("locked.nvq")), "previous case\r\n");
  EXPECT_EQ(nvq::testing::permissionsOf(path("locked.nvq")), nvq::testing::fs::perms::owner_read);
  // Only a successful save resets this value.
  EXPECT_EQ(state_.f7old, 1);
}

// A link planted at the name the save once wrote beside the file leads nowhere; the case
// file stays a file of its own, owner-only when new and with its own mode when replaced.
TEST_F(SaveClientFile, APlantedLinkIsNotFollowedAndNewFilesAreOwnerOnly) {
  using P = nvq::testing::fs::perms;
  // The link sits at the name "case.nvq.new~" and leads to victim.txt, so a write through that
  // name would end up in the victim.
  nvq::testing::PlantedLink planted(path("case.nvq.new~"), path("victim.txt"));
  ScriptedDialogs first;
  first.expectMessage("has been saved");
  ASSERT_EQ(save(path("case.nvq"), first).outcome, SaveOutcome::Saved);
  EXPECT_EQ(nvq::testing::permissionsOf(path("case.nvq")), P::owner_read | P::owner_write);

  // Group read is added so that the mode differs from the owner-only mode of a new file; otherwise
  // a kept mode and a fresh one would look alike.
  nvq::testing::fs::permissions(path("case.nvq"), P::owner_read | P::owner_write | P::group_read);
  // A new name tells the second save's content from the first; it is stored at index 1, the second
  // line.
  case_.name1 = "Second Save";
  ScriptedDialogs again;
  again.expectMessage("aready exists", Answer::Yes).expectMessage("has been saved");
  ASSERT_EQ(save(path("case.nvq"), again).outcome, SaveOutcome::Saved);
  EXPECT_TRUE(planted.victimUntouched());
  EXPECT_FALSE(nvq::testing::fs::is_symlink(path("case.nvq")));
  EXPECT_EQ(readTextLines(path("case.nvq"))->at(1), "Second Save");
  EXPECT_EQ(nvq::testing::permissionsOf(path("case.nvq")), P::owner_read | P::owner_write | P::group_read);
  // The full listing shows that no working file of any name is left. The link and its victim
  // remain because the test put them there.
  EXPECT_EQ(nvq::testing::namesIn(dir_.string()),
            (std::vector<std::string>{"case.nvq", "case.nvq.new~", "victim.txt"}));
}

// OPEN A FILE refuses a file over its limit, so the save must not write one.
TEST_F(SaveClientFile, ACaseTooLargeToOpenAgainIsNotSaved) {
  ASSERT_TRUE(writeTextLines(path("big.nvq"), {"previous case"}));
  // The division rounds down, so one more row always passes the limit. With a limit of 1000 and a
  // width of 64, for example, 15 + 1 rows make 1024 characters.
  std::vector<std::string> rows(kLargestClientFile / kAssetLineWidth + 1, std::string(kAssetLineWidth, 'x'));
  case_.affidavitlists.storeassetlist("REAL ESTATE", rows);
  // Makes sure the list took all the rows; if it had dropped some, the case might fit and the test
  // would prove nothing.
  ASSERT_EQ(case_.affidavitlists.list(0).used(), static_cast<int>(rows.size()));
  ScriptedDialogs dialogs;
  dialogs.expectMessage("aready exists", Answer::Yes).expectMessage("could not be saved");
  EXPECT_EQ(save(path("big.nvq"), dialogs).outcome, SaveOutcome::Failed);
  expectNotSaved(dialogs, "The case is too large for a client file");
  EXPECT_EQ(fileBytes(path("big.nvq")), "previous case\r\n");
}

// A name of blanks is empty after trimming. It counts as cancelled, without even a message.
TEST_F(SaveClientFile, AnEmptyNameSavesNothingSilently) {
  ScriptedDialogs dialogs;
  EXPECT_EQ(save("   ", dialogs).outcome, SaveOutcome::Cancelled);
  EXPECT_TRUE(dialogs.shown().empty());
}

// What Windows-1252 cannot hold would come back as "?": the user is told where, before the
// file is touched, and No keeps the old file.
TEST_F(SaveClientFile, CharactersTheFileCannotHoldAreNamedFirst) {
  ASSERT_TRUE(writeTextLines(path("case.nvq"), {"previous case"}));
  case_.name1 = "Jörg Straße";               // all in Windows-1252: nothing to say
  case_.name2 = "Łukasz Nowak";
  case_.notes = "Hearing \u2192 March\nsecond line";
  case_.pstreet = "12 Main St \u2116 4";
  case_.qadclist = std::vector<std::string>{"Zoë \u263A"};
  case_.affidavitlists.storeassetlist("REAL ESTATE", {"House \u2605"});
  // One entry for each of the five fields set above with a character outside Windows-1252. The
  // affidavit lists are reported together, not by category.
  const std::vector<std::string> named = {"Main screen: Custodial Parent Name",
                                          "Client Info: Street (noncustodial parent)",
                                          "Client Info: Case Notes",
                                          "Client Info: Qualified Additional Dependents",
                                          "Affidavit: item lists"};
  std::vector<std::string> entries = entriesAClientFileCannotHold(case_);
  // Both lists are sorted, so the order of the report is not part of the check.
  std::sort(entries.begin(), entries.end());
  std::vector<std::string> want = named;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(entries, want);

  ScriptedDialogs no;
  // The overwrite question comes first. Yes there does not settle the second question, and No to
  // that one still cancels the save.
  no.expectMessage("aready exists", Answer::Yes)
      .expectMessage("These entries hold characters that a client file cannot keep:", Answer::No);
  EXPECT_EQ(save(path("case.nvq"), no).outcome, SaveOutcome::Cancelled);
  EXPECT_EQ(fileBytes(path("case.nvq")), "previous case\r\n");
  ASSERT_EQ(no.shown().size(), 2u);
  const auto& question = no.shown()[1];
  // The four blanks before and the carriage return after tie each match to a whole line of the
  // message.
  for (const std::string& entry : named)
    EXPECT_NE(question.text.find("    " + entry + "\r"), std::string::npos) << entry;
  // A name that fits Windows-1252 entirely must not be listed.
  EXPECT_EQ(question.text.find("Non Custodial Parent Name"), std::string::npos);
  EXPECT_NE(question.text.find("stored as \"?\""), std::string::npos);
  EXPECT_EQ(question.title, "Norvane 2006");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.defaultButton, 2);

  ScriptedDialogs yes;
  yes.expectMessage("aready exists", Answer::Yes)
      .expectMessage("cannot keep", Answer::Yes)
      .expectMessage("has been saved");
  EXPECT_EQ(save(path("case.nvq"), yes).outcome, SaveOutcome::Saved);
  std::string bytes = fileBytes(path("case.nvq"));
  // Only the character that does not fit becomes "?"; the rest of the name is kept.
  EXPECT_NE(bytes.find("\r\n?ukasz Nowak\r\n"), std::string::npos);
  // The literal is split because a hex escape takes every hex digit that follows: without the
  // break, the "e" would be read as part of \xDF.
  EXPECT_NE(bytes.find("J\xF6rg Stra\xDF" "e\r\n"), std::string::npos);
}

// A case that Windows-1252 holds whole is saved without a question.
TEST_F(SaveClientFile, ACaseTheFileHoldsIsSavedWithoutAQuestion) {
  case_.name1 = "Renée Ångström";
  case_.notes = "Fee \u20AC 300 \u2013 paid";  // the euro sign and the dash are in Windows-1252
  // The empty list is what lets the save go ahead without asking.
  EXPECT_TRUE(entriesAClientFileCannotHold(case_).empty());
  ScriptedDialogs dialogs;
  dialogs.expectMessage("has been saved");
  EXPECT_EQ(save(path("plain.nvq"), dialogs).outcome, SaveOutcome::Saved);
}

}  // namespace

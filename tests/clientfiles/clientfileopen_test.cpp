/*
 * Checks opening client files by path, from the kind and size of the file through the marker to
 * the password, and the password check values themselves. openClientFile gets the path, where the
 * request came from, the case on screen, a folder and scripted dialogs, and reports either a
 * loaded case or one problem. Protected files are made by saving a case first, so saving and
 * opening are tested against each other. Tests that need an altered line pass the lines straight
 * to readClientFile.
 */
#include <gtest/gtest.h>

#include "clientfiletestsupport.h"
#include "clientfiles/clientfile.h"
#include "clientfiles/clientfilesave.h"
#include "clientfiles/clientpassword.h"
#include "support/filesafety.h"
#include "support/scripteddialogs.h"

namespace {

using namespace nvq;
using nvq::testing::clearedCase;
using nvq::testing::fixture;
using nvq::testing::fixtureLines;
using nvq::testing::ScriptedDialogs;

// Each test gets its own onScreen_, which is passed to every open. A test can fill it beforehand
// and check afterwards that opening a file neither changed it nor took values from it.
class OpenClientFile : public nvq::testing::ScratchFolder {
 protected:
  // Requests count as coming from the open dialog unless a test says otherwise; the source decides
  // how some files are refused.
  ClientFileResult open(const std::string& path, ScriptedDialogs& dialogs,
                        OpenSource source = OpenSource::OpenDialog) {
    return openClientFile(path, source, onScreen_, dir_.string(), dialogs);
  }
  // Saves the case with the password option ticked and the given password.
  std::string saveProtected(const Caserecord& c, const std::string& password) {
    // The password is asked for twice before the file is saved, so the script holds two equal
    // answers and then the message.
    ScriptedDialogs dialogs;
    dialogs.expectInput("Enter a password", password)
        .expectInput("Enter the password again", password)
        .expectMessage("has been saved");
    MainScreenState state;
    SaveRequest request;
    request.chosenName = path("protected.nvq");
    request.passwordOption = true;
    EXPECT_EQ(saveClientFile(request, c, CalcState{}, state, dialogs).outcome, SaveOutcome::Saved);
    return path("protected.nvq");
  }
  Caserecord onScreen_ = clearedCase();
};

// The same file gets two answers. From the open dialog the user learns which program wrote it;
// from the command line it is simply not a client file.
TEST_F(OpenClientFile, TheDosProgramsFilesAreRefusedFromTheDialogOnly) {
  ScriptedDialogs dialogs;
  dialogs.expectMessage(
      "This file was produced by the Norvane DOS program and is no longer supported.\r\r"
      "You can, however, open this file and save it in 2001 or previous year versions of the Norvane.");
  EXPECT_EQ(open(fixture("dos-program.dat"), dialogs).problem, OpenProblem::DosProgramFile);

  ScriptedDialogs commandLine;
  commandLine.expectMessage("is not a client file of this program");
  EXPECT_EQ(open(fixture("dos-program.dat"), commandLine, OpenSource::CommandLine).problem,
            OpenProblem::NotAClientFile);
}

// The path appears in the message exactly as it was given.
TEST_F(OpenClientFile, AMissingFileIsNamedAsItIs) {
  ScriptedDialogs dialogs;
  dialogs.expectMessage("/no/such/file.nvq  -  NOT FOUND");
  EXPECT_EQ(open("/no/such/file.nvq", dialogs, OpenSource::CommandLine).problem, OpenProblem::NotFound);
}

// A folder exists, so the answer is Unreadable and not NotFound.
TEST_F(OpenClientFile, AFolderCannotBeRead) {
  ScriptedDialogs dialogs;
  dialogs.expectMessage("could not be read");
  EXPECT_EQ(open(dir_.string(), dialogs).problem, OpenProblem::Unreadable);
}

// A pipe or a device given as a client file (on the command line too) is refused at once
// with the "could not be read" report, and the case on screen stays.
TEST_F(OpenClientFile, APipeOrADeviceIsRefusedAtOnce) {
  // Opening a pipe for reading can wait forever for a writer, and an endless device has no last
  // byte. The kind of file therefore has to be checked before reading, or this test would hang.
  nvq::testing::makeNamedPipe(path("pipe.nvq"));
  nvq::testing::makeEndlessFile(path("endless.nvq"));
  const struct {
    const char* name;
    const char* why;
  } cases[] = {{"pipe.nvq", "It is not a regular file, but a named pipe."},
               {"endless.nvq", "It is not a regular file, but a device."}};
  for (const auto& c : cases) {
    for (OpenSource source : {OpenSource::CommandLine, OpenSource::OpenDialog}) {
      ScriptedDialogs dialogs;
      dialogs.expectMessage("could not be read");
      ClientFileResult r = open(path(c.name), dialogs, source);
      EXPECT_EQ(r.problem, OpenProblem::Unreadable) << c.name;
      EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
      EXPECT_NE(r.message.find("The case on screen has not been changed."), std::string::npos) << r.message;
    }
  }
}

TEST_F(OpenClientFile, AFileOverTheLimitIsSaidToBeTooLarge) {
  std::string big = path("big.nvq");
  { std::ofstream(big, std::ios::binary) << "XNVQ06\r\n"; }
  // One byte over the limit, with a valid marker at the start, so it is the size that gets the
  // file refused. The message differs from that for a wrong marker, but the problem code is the
  // same.
  nvq::testing::fs::resize_file(big, kLargestClientFile + 1);
  ScriptedDialogs dialogs;
  dialogs.expectMessage("The file " + big + " is too large to be a client file of this program.");
  EXPECT_EQ(open(big, dialogs).problem, OpenProblem::NotAClientFile);
}

TEST_F(OpenClientFile, AByteOrderMarkBeforeTheMarkerIsSkipped) {
  std::string marked = path("marked.nvq");
  // The three bytes EF BB BF are the UTF-8 byte order mark. Left in place they would be part of
  // the first line, which would then no longer equal XNVQ06.
  std::ofstream(marked, std::ios::binary) << "\xEF\xBB\xBF" + nvq::testing::fileBytes(fixture("xnvq06-full.nvq"));
  ScriptedDialogs dialogs;
  ClientFileResult r = open(marked, dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_EQ(r.marker, "XNVQ06");
  EXPECT_EQ(r.caserecord.name1.get(), "Robert Hansen");
}

// Each field set here is one that the file either fills itself or leaves as a cleared case has it.
// If the reader started from the case on screen, its notes, party name and visit days would turn
// up in the opened case.
TEST_F(OpenClientFile, WhatTheFileDoesNotHoldIsThatOfAClearedCase) {
  onScreen_.name1 = "On screen";
  onScreen_.notes = "notes of the case on screen";
  onScreen_.pname = "party on screen";
  onScreen_.visitdays = "167 and more";
  ScriptedDialogs dialogs;
  dialogs.expectMessage("This is a 1999 Norvane file");
  ClientFileResult r = open(fixture("xnvq99.dat"), dialogs);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_EQ(r.caserecord.name1.get(), "Nineteen Ninety");
  EXPECT_EQ(r.caserecord.notes.get(), "");
  EXPECT_EQ(r.caserecord.pname.get(), "");
  EXPECT_EQ(r.caserecord.visitdays.get(), "0 to 127");
  EXPECT_EQ(onScreen_.name1.get(), "On screen");
  EXPECT_EQ(onScreen_.notes.get(), "notes of the case on screen");
}

TEST_F(OpenClientFile, APasswordCheckValueIsADigestAndNeverThePassword) {
  Caserecord c = clearedCase();
  c.name1 = "Protected";
  std::string file = saveProtected(c, "Open Sesame");
  auto lines = readTextLines(file).value();
  ASSERT_EQ(lines.size(), 808u);
  // rfind with position 0 looks at the start of the line only, so 0 means that the line begins
  // with this prefix.
  EXPECT_EQ(lines[782].rfind("$argon2id$", 0), 0u);
  // The whole file is searched, so the password may not turn up on some other line either.
  EXPECT_EQ(nvq::testing::fileBytes(file).find("Open Sesame"), std::string::npos);
  EXPECT_EQ(classifyPasswordLine(lines[782]), PasswordLine::Digest);

  ScriptedDialogs right;
  right.expectInput("This file is password protected. \r\rPlease enter the password...", "Open Sesame");
  ClientFileResult r = open(file, right);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_TRUE(r.passwordProtected);
  EXPECT_EQ(r.caserecord.name1.get(), "Protected");
  // The password prompt is the first dialog shown, and its input has to be masked.
  EXPECT_TRUE(right.shown()[0].masked);
}

TEST_F(OpenClientFile, AWrongEmptyOrCancelledPasswordOpensNothing) {
  std::string file = saveProtected(clearedCase(), "Open Sesame");
  // The three answers are a wrong case, an empty text and, as an empty optional, a cancelled
  // prompt. All end in the same message and problem, so cancelling is no separate outcome.
  for (std::optional<std::string> answer : {std::optional<std::string>("open sesame"),
                                            std::optional<std::string>(""), std::optional<std::string>()}) {
    SCOPED_TRACE(answer.value_or("(cancel)"));
    ScriptedDialogs dialogs;
    dialogs.expectInput("password protected", answer).expectMessage("The password you entered was not correct!");
    ClientFileResult r = open(file, dialogs);
    EXPECT_EQ(r.problem, OpenProblem::WrongPassword);
    EXPECT_FALSE(r.loaded());
  }
}

// Here the password line holds the password itself and is compared with upper and lower case kept
// apart: "Secret" opens the file, "secret" does not.
TEST_F(OpenClientFile, PasswordsStoredAsTypedByOlderVersionsStillWork) {
  ScriptedDialogs right;
  right.expectInput("password protected", "Secret");
  ClientFileResult r = open(fixture("xnvq04-password.nvq"), right);
  ASSERT_TRUE(r.loaded()) << r.message;
  EXPECT_EQ(r.caserecord.name1.get(), "Protected Parent");

  ScriptedDialogs wrongCase;
  wrongCase.expectInput("password protected", "secret").expectMessage("not correct");
  EXPECT_EQ(open(fixture("xnvq04-password.nvq"), wrongCase).problem, OpenProblem::WrongPassword);

  ScriptedDialogs y1999;
  // A 1999 file announces its layout before asking, so that message comes first in the script.
  y1999.expectMessage("1999").expectInput("password protected", "tiger").expectMessage("not correct");
  EXPECT_EQ(open(fixture("xnvq99-password.dat"), y1999).problem, OpenProblem::WrongPassword);
}

TEST_F(OpenClientFile, ABlankPasswordLineAsksNothing) {
  auto lines = fixtureLines("xnvq04-password.nvq");
  lines[782] = " ";
  ScriptedDialogs dialogs;
  ClientFileResult r = readClientFile(lines, clearedCase(), dialogs, "blank");
  EXPECT_TRUE(r.loaded());
  EXPECT_FALSE(r.passwordProtected);

  // In the 1999 layout anything that sorts before a blank means no password too.
  auto old = fixtureLines("xnvq99-password.dat");
  // The last line of this fixture holds the password. A tab is character 9 and a blank is 32, so
  // the tab sorts before it.
  old.back() = "\t";
  ScriptedDialogs y1999;
  y1999.expectMessage("1999");
  EXPECT_TRUE(readClientFile(old, clearedCase(), y1999, "old").loaded());
}

TEST_F(OpenClientFile, ACheckValueDemandingHugeCostsIsRefusedUnasked) {
  auto lines = fixtureLines("xnvq04-password.nvq");
  // In these values m is the memory in KiB and t the number of passes, so the first asks for 4 GiB
  // and the second for 99999 passes. The third has no parameters to read.
  for (const char* digest :
       {"$argon2id$v=19$m=4194304,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA",
        "$argon2id$v=19$m=65536,t=99999,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA",
        "$argon2id$garbage"}) {
    SCOPED_TRACE(digest);
    lines[782] = digest;
    ScriptedDialogs dialogs;
    // Only a message is scripted and no input: the line is judged before the user is asked, since
    // checking a password would mean paying those costs.
    dialogs.expectMessage("password check value");
    EXPECT_EQ(readClientFile(lines, clearedCase(), dialogs, "f").problem, OpenProblem::Damaged);
  }
}

TEST(PasswordCheckValue, IsSaltedSoTheSamePasswordGivesDifferentValues) {
  auto a = passwordCheckValue("same");
  auto b = passwordCheckValue("same");
  // Both values have to exist before they are dereferenced below.
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  // Each value carries its own salt, so the password matches both although the two texts differ.
  EXPECT_TRUE(passwordMatches(*a, "same"));
  EXPECT_TRUE(passwordMatches(*b, "same"));
  EXPECT_FALSE(passwordMatches(*a, "Same"));
  EXPECT_FALSE(passwordMatches(*a, ""));
  EXPECT_EQ(classifyPasswordLine(""), PasswordLine::None);
  EXPECT_EQ(classifyPasswordLine(" "), PasswordLine::None);
  // Two blanks are already a password as typed; just the empty line and the single blank mean
  // none.
  EXPECT_EQ(classifyPasswordLine("  "), PasswordLine::AsTyped);
}

}  // namespace

/*
 * Follows a document from the stored choice of word processor to the program that opens it.
 * Command lines are split and joined, installed programs are looked up along a path, and the
 * choice is written to and read from a small text file. openInWordProcessor then copies the
 * document into a private folder and tries the candidate commands in turn until one starts.
 * FakeProgramStarter records these starts and can be told to fail some with a given errno, so no
 * real program runs. The last test covers the clearing away of old copies.
 */
#include "platform/wordprocessor.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "support/fakeplatform.h"
#include "support/scratch.h"

using namespace nvq::platform;
using nvq::testing::FakeProgramStarter;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;
using nvq::testing::readFile;
using nvq::testing::writeFile;
using nvq::testing::writeScript;

namespace {

using Words = std::vector<std::string>;

// Blanks and tabs in a row count as one separator, quotes keep a blank inside a word, and
// backslashes stay as they are, so Windows paths survive. A pair of quotes with nothing between
// them is a word too: a "" b gives three words, the middle one empty.
TEST(CommandLine, SplitsAtBlanksOutsideQuotesAndJoinsBack) {
  struct Case {
    std::string line;
    Words words;
  } cases[] = {
      {"/usr/bin/abiword", {"/usr/bin/abiword"}},
      {"  /usr/bin/soffice   --writer\t-n ", {"/usr/bin/soffice", "--writer", "-n"}},
      {"\"/opt/My Office/writer\" --norestore", {"/opt/My Office/writer", "--norestore"}},
      {"\"C:\\Program Files\\Microsoft Office\\Office10\\WINWORD.EXE\" /n",
       {"C:\\Program Files\\Microsoft Office\\Office10\\WINWORD.EXE", "/n"}},
      {"a \"\" b", {"a", "", "b"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
    // Joining need not give back the original line, as extra blanks are lost, but it must quote
    // empty words and words with blanks, or splitting would give different words.
    EXPECT_EQ(splitCommandLine(joinCommandLine(c.words)), c.words) << c.line;
  }
}

TEST(WordProcessors, OfferedAreThoseFoundAlongThePath) {
  ScratchFolder dir;
  std::filesystem::create_directories(dir.path() / "bin");
  std::filesystem::create_directories(dir.path() / "more");
  writeScript(dir / "bin/soffice", "");
  writeScript(dir / "more/xdg-open", "");
  // Lacks the execute permission, so it must not be offered until the test grants that below.
  writeFile(dir / "bin/abiword", "installed but not executable");
  std::string path = dir / "bin" + ":" + dir / "more";

  auto found = installedWordProcessors(path);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].command, Words{dir / "bin/soffice"});
  EXPECT_EQ(found[1].command, Words{dir / "more/xdg-open"});
  EXPECT_NE(found[1].name.find("default"), std::string::npos);

  // Goes into the second folder of the path, yet has to be listed first: the order of the result
  // is one of preference among programs, not the order of the folders.
  writeScript(dir / "more/libreoffice", "");
  std::filesystem::permissions(dir / "bin/abiword", std::filesystem::perms::owner_all);
  found = installedWordProcessors(path);
  // Four programs are executable now but only three are offered. soffice and libreoffice share one
  // entry, and libreoffice wins it although soffice is in the earlier folder.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].command, Words{dir / "more/libreoffice"});
  EXPECT_EQ(found[1].name, "AbiWord");
  EXPECT_TRUE(installedWordProcessors(dir / "nowhere").empty());
}

TEST(WordProcessors, ChoiceIsWrittenAsOneLineAndFoundAgain) {
  ScratchFolder dir;
  std::vector<WordProcessor> list = {{"LibreOffice Writer", {"/usr/bin/soffice"}},
                                     {"My Office", {"/opt/My Office/writer", "-n"}}};
  std::string file = dir / "nvqwpcheck.txt";
  ASSERT_TRUE(writeWordProcessorChoice(file, list[1].command));
  // Only the word with a blank is quoted, and the line ends in CR LF.
  EXPECT_EQ(readFile(file), "\"/opt/My Office/writer\" -n\r\n");
  // The missing first file is passed over, and the line end is not part of what is returned.
  auto line = readWordProcessorChoice({dir / "missing.txt", file});
  EXPECT_EQ(line, "\"/opt/My Office/writer\" -n");
  // Indexes count from 0, so 1 is the second entry; -1 stands both for a line that matches nothing
  // and for no choice at all.
  EXPECT_EQ(indexOfChoice(list, line), 1);
  EXPECT_EQ(indexOfChoice(list, std::string("C:\\PROGRA~1\\WINWORD.EXE")), -1);
  EXPECT_EQ(indexOfChoice(list, std::nullopt), -1);

  std::string why;
  EXPECT_FALSE(writeWordProcessorChoice(dir / "no/such/folder/nvqwpcheck.txt", list[0].command, &why));
  EXPECT_FALSE(why.empty());
  // An empty command is refused before the file is touched: the earlier choice must still be
  // there.
  EXPECT_FALSE(writeWordProcessorChoice(file, {}, &why));
  EXPECT_EQ(readFile(file), "\"/opt/My Office/writer\" -n\r\n");
}

TEST(WordProcessors, ChoiceFileInTheCurrentFolderComesFirst) {
  ScratchFolder dir;
  writeFile(dir / "cwd.txt", "/usr/bin/abiword\r\nignored\r\n");
  writeFile(dir / "program.txt", "/usr/bin/soffice\r\n");
  writeFile(dir / "empty.txt", "");
  EXPECT_EQ(readWordProcessorChoice({dir / "cwd.txt", dir / "program.txt"}), "/usr/bin/abiword");
  EXPECT_EQ(readWordProcessorChoice({dir / "gone.txt", dir / "program.txt"}), "/usr/bin/soffice");
  // The first file that exists decides, even when it is empty. An empty string therefore means a
  // file without a choice, while nullopt means that no file was found.
  EXPECT_EQ(readWordProcessorChoice({dir / "empty.txt", dir / "program.txt"}), "");
  EXPECT_EQ(readWordProcessorChoice({dir / "gone.txt"}), std::nullopt);
}

TEST(LauncherArguments, PathSplitAtItsBlanksIsPutBackTogether) {
  EXPECT_EQ(documentPathFromArguments({"/opt/2006 Norvane/~form1.tmp"}), "/opt/2006 Norvane/~form1.tmp");
  // The arguments are joined with one blank between them, which restores a path that was passed
  // without quotes.
  EXPECT_EQ(documentPathFromArguments({"/opt/2006", "Norvane/~form1.tmp"}), "/opt/2006 Norvane/~form1.tmp");
  EXPECT_EQ(documentPathFromArguments({}), "");
}

class LauncherTest : public ::testing::Test {
 protected:
  // The members are declared below but are initialised before this body runs, so dir and document
  // can be used here.
  LauncherTest() {
    std::filesystem::create_directories(dir.path() / "bin");
    std::filesystem::create_directories(dir.path() / "program");
    std::filesystem::create_directories(dir.path() / "tmp");
    writeScript(dir / "bin/xdg-open", "");
    writeFile(document, "{\\rtf1\\ansi \\deflang1033\\deff0 Form 1}\r\n");
  }
  std::string opener() const { return dir / "bin/xdg-open"; }

  ScratchFolder dir;
  // Needs dir declared above it. With only this folder on PATH, xdg-open is the one program found
  // unless a test adds another, which keeps the expected call counts fixed.
  ScopedEnv path{"PATH", dir / "bin"};
  std::string document = dir / "program/~form1.tmp";
  FakeProgramStarter starter;
};

TEST_F(LauncherTest, TemporaryDocumentIsHandedOverAsRtfInAPrivateFolder) {
  OpenResult r = openInWordProcessor(document, std::string("/opt/wp/writer --norestore"), starter, dir / "tmp");
  ASSERT_TRUE(r.opened) << r.message;
  std::filesystem::path opened(r.openedPath);
  // The copy changes its extension from .tmp to .rtf and keeps the rest of its name.
  EXPECT_EQ(opened.filename(), "~form1.rtf");
  // Two levels up, because the copy sits in a folder of its own inside the temporary folder.
  EXPECT_EQ(opened.parent_path().parent_path(), dir.path() / "tmp");
  struct stat st;
  ASSERT_EQ(::stat(opened.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(readFile(r.openedPath), readFile(document));
  EXPECT_TRUE(std::filesystem::exists(document));
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "/opt/wp/writer");
  // The options of the chosen command come first and the document's path last.
  EXPECT_EQ(starter.calls()[0].arguments, (Words{"--norestore", r.openedPath}));

  // Each hand-over gets a folder of its own: a document still open is never overwritten.
  OpenResult again = openInWordProcessor(document, std::nullopt, starter, dir / "tmp");
  EXPECT_NE(again.openedPath, r.openedPath);
}

// The blank forms of the program folder go over as private copies too: what the user types
// and saves in the word processor must not reach the form every later client gets.
TEST_F(LauncherTest, ShippedFormsAreHandedOverAsPrivateCopies) {
  // Names ending in .rtf or .doc are kept as they are. The temporary extension is recognised in
  // capitals too, so ~FORM2.TMP becomes ~FORM2.rtf.
  for (std::string name : {"questionaire.rtf", "sharedexpense.doc", "2007orderform.rtf", "~FORM2.TMP"}) {
    SCOPED_TRACE(name);
    std::string file = dir / ("program/" + name);
    writeFile(file, "the blank form");
    // The original is readable by others, so the narrower permissions checked on the copy cannot
    // have been taken over from it.
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    OpenResult r = openInWordProcessor(file, std::string("\"/opt/My Office/writer\""), starter, dir / "tmp");
    ASSERT_TRUE(r.opened) << r.message;
    std::filesystem::path opened(r.openedPath);
    EXPECT_EQ(opened.filename(), name == "~FORM2.TMP" ? "~FORM2.rtf" : name);
    EXPECT_EQ(opened.parent_path().parent_path(), dir.path() / "tmp");
    EXPECT_EQ(std::filesystem::status(opened).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(starter.calls().back().program, "/opt/My Office/writer");
    EXPECT_EQ(starter.calls().back().arguments, Words{r.openedPath});

    writeFile(r.openedPath, "the client's answers");  // saved in the word processor
    EXPECT_EQ(readFile(file), "the blank form");
  }
}

TEST_F(LauncherTest, DesktopDefaultWhenNothingOrSomethingUnusableIsChosen) {
  const std::string windowsLine = "C:\\PROGRA~1\\MICROS~1\\OFFICE11\\WINWORD.EXE";
  // The line has no blanks, so splitting it gives a single word, and the program to fail is the
  // whole line.
  starter.fail(windowsLine);
  for (std::optional<std::string> choice : {std::optional<std::string>(), std::optional<std::string>(""),
                                            std::optional<std::string>(windowsLine)}) {
    std::size_t before = starter.calls().size();
    OpenResult r = openInWordProcessor(document, choice, starter, dir / "tmp");
    ASSERT_TRUE(r.opened) << r.message;
    EXPECT_EQ(starter.calls().back().program, opener());
    EXPECT_EQ(starter.calls().back().arguments, Words{r.openedPath});
    // The starter keeps its calls across the loop, hence the difference. The unusable choice costs
    // one failed start before the opener, making 2; an absent or empty choice goes straight to the
    // opener, making 1.
    EXPECT_EQ(starter.calls().size() - before, choice && !choice->empty() ? 2u : 1u);
  }
}

// A chosen word processor that fails while another opens the document is said once,
// naming the chosen one, why it failed and the one that opened the document; a choice that
// opens it, or no choice at all, gives no word.
TEST_F(LauncherTest, AFallBackFromTheChosenWordProcessorIsSaidOnce) {
  writeScript(dir / "bin/libreoffice", "");
  // Both candidates ahead of the opener fail, with different errors, so the checks can tell whose
  // reason the message gives.
  starter.fail("/opt/wp/writer", ENOENT).fail(dir / "bin/libreoffice", ENOEXEC);
  OpenResult r = openInWordProcessor(document, std::string("/opt/wp/writer --norestore"), starter, dir / "tmp");
  ASSERT_TRUE(r.opened) << r.message;
  EXPECT_EQ(starter.calls().back().program, opener());
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the text.
  EXPECT_EQ(r.message.rfind("The word processor you chose could not be started:\r/opt/wp/writer --norestore: ", 0), 0u)
      << r.message;
  EXPECT_NE(r.message.find(std::strerror(ENOENT)), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("opened with " + opener() + " instead"), std::string::npos) << r.message;
  // The first and the last occurrence are at the same position only if there is exactly one.
  EXPECT_EQ(r.message.find("could not be started"), r.message.rfind("could not be started")) << "said once";
  EXPECT_EQ(r.message.find("libreoffice"), std::string::npos) << "only the chosen one is named as failed";

  for (std::optional<std::string> choice : {std::optional<std::string>(opener()), std::optional<std::string>(),
                                            std::optional<std::string>("")}) {
    OpenResult quiet = openInWordProcessor(document, choice, starter, dir / "tmp");
    ASSERT_TRUE(quiet.opened);
    EXPECT_EQ(quiet.message, "");
  }
}

TEST_F(LauncherTest, RelativePathIsMadeAbsolute) {
  std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path() / "program");
  // A name with a leading dash could be taken for an option by the program; as an absolute path it
  // starts with a slash instead.
  writeFile("-rf.rtf", "x");
  OpenResult r = openInWordProcessor("-rf.rtf", std::nullopt, starter, dir / "tmp");
  // The current folder belongs to the whole process, so it is put back before the assertions: a
  // failing ASSERT returns at once and would leave later tests in a scratch folder that is gone.
  std::filesystem::current_path(before);
  ASSERT_TRUE(r.opened) << r.message;
  EXPECT_EQ(starter.calls().back().arguments, Words{r.openedPath});
  EXPECT_EQ(r.openedPath.front(), '/');
  EXPECT_EQ(std::filesystem::path(r.openedPath).filename(), "-rf.rtf");
}

TEST_F(LauncherTest, FailuresGiveAMessageAndStartNothingNeedless) {
  OpenResult missing = openInWordProcessor(dir / "program/~gone.tmp", std::nullopt, starter, dir / "tmp");
  EXPECT_FALSE(missing.opened);
  EXPECT_NE(missing.message.find("could not be found"), std::string::npos);
  OpenResult none = openInWordProcessor("", std::nullopt, starter, dir / "tmp");
  EXPECT_FALSE(none.opened);
  OpenResult folder = openInWordProcessor(dir / "program", std::nullopt, starter, dir / "tmp");
  EXPECT_FALSE(folder.opened);
  // The base folder for copies does not exist, so the hand-over ends before a program is tried.
  OpenResult noTemp = openInWordProcessor(document, std::nullopt, starter, dir / "no/such/tmp");
  EXPECT_FALSE(noTemp.opened);
  EXPECT_NE(noTemp.message.find("could not be prepared"), std::string::npos);
  // The four failures above are found while the document is being prepared, so none of them may
  // reach the starter.
  EXPECT_TRUE(starter.calls().empty());

  starter.fail("/opt/wp/writer").fail(opener(), ENOEXEC);
  OpenResult failed = openInWordProcessor(document, std::string("/opt/wp/writer"), starter, dir / "tmp");
  EXPECT_FALSE(failed.opened);
  EXPECT_NE(failed.message.find(std::strerror(ENOEXEC)), std::string::npos) << failed.message;
  // One start for the choice and one for the opener; the message carries the reason of the last
  // one as well.
  EXPECT_EQ(starter.calls().size(), 2u);
}

// The launcher looks for a word processor as the chooser offers them: the stored choice,
// then LibreOffice Writer or another installed one, then the desktop's opener, each once.
TEST(HandOverCommands, FollowTheChoosersOrder) {
  ScratchFolder dir;
  std::filesystem::create_directories(dir.path() / "bin");
  writeScript(dir / "bin/libreoffice", "");
  writeScript(dir / "bin/abiword", "");
  writeScript(dir / "bin/xdg-open", "");
  // The search path is passed as an argument here, so PATH itself does not matter.
  const std::string path = dir / "bin";
  EXPECT_EQ(handOverCommands(std::string("\"/opt/My Office/writer\" -n"), path),
            (std::vector<Words>{{"/opt/My Office/writer", "-n"}, {dir / "bin/libreoffice"}, {dir / "bin/abiword"},
                                {dir / "bin/xdg-open"}}));
  // The choice is also among the installed programs: it moves to the front, and the others keep
  // their order behind it.
  EXPECT_EQ(handOverCommands(dir / "bin/abiword", path),
            (std::vector<Words>{{dir / "bin/abiword"}, {dir / "bin/libreoffice"}, {dir / "bin/xdg-open"}}))
      << "the choice is not tried twice";
  // An empty choice counts as none, so the list begins with the first installed program.
  EXPECT_EQ(handOverCommands(std::string(""), path).front(), Words{dir / "bin/libreoffice"});
  // Nothing installed: the desktop's opener is still named, so a failure can say so.
  EXPECT_EQ(handOverCommands(std::nullopt, dir / "nowhere"), std::vector<Words>{{"xdg-open"}});
}

// A word processor that cannot start, and everything after it failing too: the message
// names each command tried with its reason, and the private copy goes at once.
TEST_F(LauncherTest, WhenNoWordProcessorStartsTheMessageNamesWhatWasTried) {
  writeScript(dir / "bin/libreoffice", "");
  // Three different errors, so each reason in the message can be matched to its own command.
  starter.fail("/opt/wp/writer", ENOENT).fail(dir / "bin/libreoffice", EACCES).fail(opener(), ENOEXEC);
  OpenResult r = openInWordProcessor(document, std::string("/opt/wp/writer --norestore"), starter, dir / "tmp");
  EXPECT_FALSE(r.opened);
  ASSERT_EQ(starter.calls().size(), 3u);
  EXPECT_EQ(starter.calls()[0].program, "/opt/wp/writer");
  EXPECT_EQ(starter.calls()[1].program, dir / "bin/libreoffice");
  EXPECT_EQ(starter.calls()[2].program, opener());
  // The message names the document the caller passed in, not the private copy, which is gone by
  // then.
  EXPECT_NE(r.message.find(document), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("/opt/wp/writer --norestore: " + std::string(std::strerror(ENOENT))), std::string::npos)
      << r.message;
  EXPECT_NE(r.message.find(dir / "bin/libreoffice: " + std::string(std::strerror(EACCES))), std::string::npos);
  EXPECT_NE(r.message.find(opener() + ": " + std::string(std::strerror(ENOEXEC))), std::string::npos);
  // An empty temporary folder shows that the copy's own folder was removed along with the copy.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "tmp")) << "the copy for nobody was removed";
  EXPECT_TRUE(std::filesystem::exists(document));

  // The first that starts takes the document; those after it are not tried.
  FakeProgramStarter fresh;
  fresh.fail("/opt/wp/writer");
  OpenResult opened = openInWordProcessor(document, std::string("/opt/wp/writer"), fresh, dir / "tmp");
  EXPECT_TRUE(opened.opened) << opened.message;
  // The chosen one fails and libreoffice starts, so xdg-open, third in line, must not be called.
  ASSERT_EQ(fresh.calls().size(), 2u);
  EXPECT_EQ(fresh.calls()[1].program, dir / "bin/libreoffice");
}

// A folder is removed only if its name has the nvq-wp- prefix and it is over a day old. The three
// folders made first cover old with the prefix, new with it and old without it.
TEST(HandOverCopies, ThoseOlderThanADayAreRemovedAndNothingElse) {
  ScratchFolder dir;
  const std::filesystem::path base = dir.path();
  for (const char* name : {"nvq-wp-old123", "nvq-wp-new456", "other-old789"}) {
    std::filesystem::create_directories(base / name);
    writeFile((base / name / "~form1.rtf").string(), "figures");
  }
  std::filesystem::create_directories(base / "elsewhere");
  writeFile((base / "elsewhere/keep.rtf").string(), "not ours to remove");
  // The link has the right prefix and its target is made old below, so code that followed it would
  // delete keep.rtf.
  std::filesystem::create_directory_symlink(base / "elsewhere", base / "nvq-wp-link00");
  // The times are set after the files are written, because adding a file to a folder renews the
  // folder's own time. 48 hours is well past the limit of one day.
  const auto twoDaysAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  for (const char* name : {"nvq-wp-old123", "other-old789", "elsewhere"})
    std::filesystem::last_write_time(base / name, twoDaysAgo);

  // The result is the number of copies removed, here just nvq-wp-old123; a base folder that does
  // not exist gives 0, as checked at the end.
  EXPECT_EQ(removeOldHandOverCopies(base.string()), 1);
  EXPECT_FALSE(std::filesystem::exists(base / "nvq-wp-old123"));
  EXPECT_TRUE(std::filesystem::exists(base / "nvq-wp-new456/~form1.rtf")) << "a fresh copy may still be read";
  EXPECT_TRUE(std::filesystem::exists(base / "other-old789")) << "not one of ours";
  EXPECT_TRUE(std::filesystem::exists(base / "elsewhere/keep.rtf")) << "a link is not followed";
  EXPECT_EQ(removeOldHandOverCopies((base / "no such folder").string()), 0);
}

}  // namespace

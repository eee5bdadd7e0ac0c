/*
 * Drives the guidelines window and the help window through their buttons, labels and browser
 * signals, and checks what comes out. Started programs land in a recording starter and messages in
 * scripted dialogs, so the results can be read back after the click. The help tests share a
 * fixture that writes two small linked pages before it opens the viewer on them. The last test
 * follows the links of the shipped pages breadth first, starting at the index.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <deque>
#include <set>

#include "companions/ui/guidelinesviewer.h"
#include "companions/ui/helpviewer.h"
#include "support/fakeplatform.h"
#include "support/filesafety.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"
#include "toolkit/programsetup.h"
#include "toolkit/twips.h"

namespace nvq::companions {
namespace {

using testing::ScratchFolder;
using testing::writeFile;
namespace fs = std::filesystem;

// Gives the same answer whatever file is asked about, so the result does not depend on the
// programs registered on the test machine. The spreadsheet test relies on this answer to reach its
// message.
class NoAssociation : public AssociatedPrograms {
 public:
  AssociationLookup findExecutable(const std::string&, const std::string&) override { return {31, {}}; }
};

TEST(GuidelinesViewerWindow, ButtonsStartTheirProgramsAndTheViewerStays) {
  testing::FakeProgramStarter starter;
  NoAssociation associations;
  testing::ScriptedDialogs dialogs;
  ScratchFolder folder;
  writeFile(folder / "guidelines.rtf", "{\\rtf1}");
  GuidelinesViewer w(folder.str() + "/", "http://site.example", starter, associations, dialogs);
  QSignalSpy ended(&w, &GuidelinesViewer::ended);
  EXPECT_EQ(w.windowTitle(), "Viewer - Child Support Guidelines");
  EXPECT_EQ(w.Command2->text(), "View entire guidelines in Microsoft Word format");
  w.Command2->click();
  w.Command5->click();
  // ASSERT stops the test here when a call is missing, because the indexing below would otherwise
  // read past the end.
  ASSERT_EQ(starter.calls().size(), 2u);
  // The first program is named by its full path in the program folder, the second by its bare
  // name.
  EXPECT_EQ(starter.calls()[0].program, folder / "nvq-wp.exe");
  EXPECT_EQ(starter.calls()[1].program, "linkrelay.exe");
  EXPECT_EQ(ended.count(), 0);
}

TEST(GuidelinesViewerWindow, NoViewerForTheSpreadsheetShowsItsMessageAndEnds) {
  testing::FakeProgramStarter starter;
  NoAssociation associations;
  testing::ScriptedDialogs dialogs;
  dialogs.setProgramTitle(kGuidelinesViewerTitle);
  // Has to be scripted before the click, because the message is shown and answered while click()
  // is still running.
  dialogs.expectMessage("No viewer for an Excel (XLS) spreadsheet");
  GuidelinesViewer w("/p/", "http://site.example", starter, associations, dialogs);
  QSignalSpy ended(&w, &GuidelinesViewer::ended);
  w.Command1->click();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(dialogs.shown()[0].title, "nvq-viewguide");
  EXPECT_TRUE(starter.calls().empty());
}

TEST(GuidelinesViewerWindow, CloseEndsTheProgram) {
  testing::FakeProgramStarter starter;
  NoAssociation associations;
  testing::ScriptedDialogs dialogs;
  GuidelinesViewer w("/p/", "http://site.example", starter, associations, dialogs);
  QSignalSpy ended(&w, &GuidelinesViewer::ended);
  w.show();
  QTest::mouseClick(w.Label1, Qt::LeftButton);
  EXPECT_EQ(ended.count(), 1);
}

// In the program's font, "Close" lies wholly inside the window, and the window is wide
// enough for its caption bar to show the whole title.
TEST(GuidelinesViewerWindow, CloseIsInsideAndTheTitleHasRoom) {
  // The font belongs to the one QApplication that all tests in the process share, so it is kept
  // here and put back at the end.
  const QFont before = QApplication::font();
  nvq::setUpProgram();
  testing::FakeProgramStarter starter;
  NoAssociation associations;
  testing::ScriptedDialogs dialogs;
  GuidelinesViewer w("/p/", "http://site.example", starter, associations, dialogs);
  // geometry() is in the coordinates of the label's parent, while rect() starts at 0,0 of the
  // window. The comparison therefore holds only as long as Label1 is a direct child of the window.
  EXPECT_TRUE(w.rect().contains(w.Label1->geometry())) << w.Label1->x() << "," << w.Label1->y();
  EXPECT_GE(w.width(), twips::widthForTitle(w.windowTitle()));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "still a window of fixed size";
  // The checks above are EXPECTs, so a failure still reaches these two lines and later tests get
  // the usual font and Qt's default quit behaviour back.
  QApplication::setFont(before);
  QApplication::setQuitOnLastWindowClosed(true);
}

// A start page that links to one local page and one web address, with a viewer already open on it.
class HelpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder / "index.htm",
              "<html><body><p>Start page</p><a href=\"topic.htm\">Topic</a>"
              "<a href=\"http://help.example/more.htm\">More</a></body></html>");
    writeFile(folder / "topic.htm", "<html><body><p>Topic page</p></body></html>");
    // Comes after both files are written, since the viewer loads its start page while it is being
    // built. The folder is passed with its closing slash.
    w = std::make_unique<HelpViewer>(folder.str() + "/", "http://site.example", starter, dialogs);
  }
  std::string shownText() const { return w->WebBrowser1->toPlainText().toStdString(); }
  ScratchFolder folder;
  testing::FakeProgramStarter starter;
  testing::ScriptedDialogs dialogs;
  // Declared last so that it is destroyed first, while the starter and dialogs handed to it still
  // exist.
  std::unique_ptr<HelpViewer> w;
};

TEST_F(HelpFixture, OpensTheStartPageAndBackRightAfterStartDoesNothing) {
  EXPECT_EQ(w->windowTitle(), "Norvane 2006 - Online Help Files");
  EXPECT_NE(shownText().find("Start page"), std::string::npos);
  QTest::mouseClick(w->Label1, Qt::LeftButton);
  EXPECT_NE(shownText().find("Start page"), std::string::npos);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(HelpFixture, LinksBackForwardAndStart) {
  // Emitting the signal stands in for a click on the link. The address is relative, so the viewer
  // itself must resolve it against the program folder.
  emit w->WebBrowser1->anchorClicked(QUrl("topic.htm"));
  EXPECT_NE(shownText().find("Topic page"), std::string::npos);
  QTest::mouseClick(w->Label1, Qt::LeftButton);  // Back
  EXPECT_NE(shownText().find("Start page"), std::string::npos);
  QTest::mouseClick(w->Label2, Qt::LeftButton);  // Forward
  EXPECT_NE(shownText().find("Topic page"), std::string::npos);
  QTest::mouseClick(w->Label5, Qt::LeftButton);  // Start
  EXPECT_NE(shownText().find("Start page"), std::string::npos);
  QTest::mouseClick(w->Label3, Qt::LeftButton);  // Refresh
  EXPECT_NE(shownText().find("Start page"), std::string::npos);
}

// A pipe nobody writes to, or a link to an endless device, in a page's place shows nothing
// at once; the viewer goes on.
TEST_F(HelpFixture, APipeOrADeviceAsAPageShowsNothing) {
  testing::makeNamedPipe(folder / "pipe.htm");
  testing::makeEndlessFile(folder / "endless.htm");
  // A plain read would block on the pipe and would not reach an end on the device, so a regression
  // shows up as a hang rather than a failed check.
  for (const char* page : {"pipe.htm", "endless.htm"}) {
    emit w->WebBrowser1->anchorClicked(QUrl(page));
    EXPECT_EQ(shownText().find("Start page"), std::string::npos) << page;
    QTest::mouseClick(w->Label5, Qt::LeftButton);  // Start
    EXPECT_NE(shownText().find("Start page"), std::string::npos) << page;
  }
  // The old file has to go first, because a pipe cannot be created at a path that exists. A second
  // viewer is then needed, as the first has long since loaded its start page.
  fs::remove(folder / "index.htm");
  testing::makeNamedPipe(folder / "index.htm");
  // A start page that is no regular file is treated as one that is missing.
  HelpViewer again(folder.str() + "/", "http://site.example", starter, dialogs);
  EXPECT_TRUE(again.WebBrowser1->toPlainText().contains("This help page is not installed"));
  EXPECT_TRUE(again.WebBrowser1->toPlainText().contains("index.htm"));
}

TEST_F(HelpFixture, WebLinksGoToTheBrowserAndOtherKindsAreNotOpened) {
  emit w->WebBrowser1->anchorClicked(QUrl("http://help.example/more.htm"));
  emit w->WebBrowser1->anchorClicked(QUrl("javascript:alert(1)"));
  // Two links were clicked but one call is recorded: the http address went out as the relay's
  // argument, the javascript one went nowhere.
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "linkrelay.exe");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{"http://help.example/more.htm"});
  EXPECT_NE(shownText().find("Start page"), std::string::npos);
}

TEST_F(HelpFixture, TheHelpLabelExplainsAndExitEnds) {
  dialogs.expectMessage("Welcome to the help pages for the Norvane 2005");
  QTest::mouseClick(w->Label6, Qt::LeftButton);
  const auto& m = dialogs.shown().at(0);
  EXPECT_EQ(m.title, "Norvane 2005 - Help on viewing the help features...");
  EXPECT_NE(m.text.find("can be accessed by going to http://site.example/help/\r\n\r\nIf your employer"),
            std::string::npos);
  // A spy counts only signals emitted after it is built, so it must precede the click.
  QSignalSpy ended(w.get(), &HelpViewer::ended);
  QTest::mouseClick(w->Label4, Qt::LeftButton);
  EXPECT_EQ(ended.count(), 1);
}

TEST_F(HelpFixture, ATooSmallWindowKeepsTheLastLayout) {
  w->resize(900, 700);
  QRect browser = w->WebBrowser1->geometry();
  QRect frame = w->Frame1->geometry();
  // With a browser of no height, the comparison after the second resize would prove little.
  EXPECT_GT(browser.height(), 0);
  // An inch has 1440 twips, so at 96 pixels per inch a pixel is 15 twips and 40 pixels are 600.
  w->resize(900, 40);  // well under 1500 twips
  EXPECT_EQ(w->WebBrowser1->geometry(), browser);
  EXPECT_EQ(w->Frame1->geometry(), frame);
}


TEST(HelpViewerPages, AMissingStartPageSaysWhatIsMissingAndWhere) {
  ScratchFolder empty;
  testing::FakeProgramStarter starter;
  testing::ScriptedDialogs dialogs;
  HelpViewer w(empty.str() + "/", "http://site.example", starter, dialogs);
  const std::string text = w.WebBrowser1->toPlainText().toStdString();
  EXPECT_NE(text.find("This help page is not installed"), std::string::npos) << text;
  EXPECT_NE(text.find("index.htm was not found in the program folder, " + empty.str()), std::string::npos) << text;
}

// The help pages that ship: every page the index leads to, and every page those lead to,
// opens in the viewer.
TEST(HelpViewerPages, EveryLinkFromTheShippedIndexOpensAPage) {
  testing::FakeProgramStarter starter;
  testing::ScriptedDialogs dialogs;
  HelpViewer w(std::string(NVQ_PROGRAM_DIR) + "/", "http://site.example", starter, dialogs);
  // Reads the links of the page loaded at the moment of the call. A link whose text is split into
  // several formats is listed once per piece.
  auto links = [&w] {
    std::vector<QString> found;
    for (QTextBlock b = w.WebBrowser1->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty()) found.push_back(href);
    return found;
  };
  const QUrl index = w.startPage();
  ASSERT_EQ(w.WebBrowser1->source(), index);
  // The index counts as visited from the start, and a page is queued only when first inserted
  // here, so pages linking to one another cannot keep the loop going.
  std::set<QString> visited{index.toString()};
  std::deque<QUrl> pages{index};
  std::size_t fromIndex = 0;
  while (!pages.empty()) {
    QUrl page = pages.front();
    pages.pop_front();
    w.WebBrowser1->setSource(page);
    // Collected before any link is followed, since following one replaces the document being read.
    std::vector<QString> hrefs = links();
    if (page == index) fromIndex = hrefs.size();
    for (const QString& href : hrefs) {
      // The previous link left the browser on its target. Going back to the page makes the next
      // relative address resolve from the right place.
      w.WebBrowser1->setSource(page);
      emit w.WebBrowser1->anchorClicked(QUrl(href));
      const QUrl target = page.resolved(QUrl(href));
      EXPECT_EQ(w.WebBrowser1->source(), target) << href.toStdString() << " on " << page.toString().toStdString();
      const std::string text = w.WebBrowser1->toPlainText().toStdString();
      EXPECT_EQ(text.find("This help page is not installed"), std::string::npos) << href.toStdString();
      EXPECT_GT(text.size(), 200u) << href.toStdString();
      // The key is the whole address including any fragment, so two anchors in one page count as
      // two entries.
      if (visited.insert(target.toString()).second) pages.push_back(target);
    }
  }
  EXPECT_GE(fromIndex, 9u) << "the index leads to every subject";
  // Nine different targets plus the index itself make ten. Without these minimums, an index that
  // had lost its links would pass, because the loop would check nothing.
  EXPECT_GE(visited.size(), 10u);
  EXPECT_TRUE(starter.calls().empty()) << "no help page leaves the program folder";
}

}  // namespace
}  // namespace nvq::companions

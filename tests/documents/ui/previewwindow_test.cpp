// The preview window as the user meets it: a document written by document production
// shows page by page; zoom, the viewing font, copying, printing and the hand-off to the
// word processor do what the menus say and remember what they should.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

#include "documents/previewdocument.h"
#include "documents/ui/printerlist.h"
#include "documents/ui/previewwindow.h"
#include "toolkit/activation.h"
#include "toolkit/twips.h"
#include "documents/viewsettings.h"
#include "documents/ui/windowtest_support.h"
#include "support/fakeplatform.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"
#include "support/scriptedfiledialogs.h"

namespace nvq::testing {
namespace {

const std::string kFixture = NVQ_TEST_DATA_DIR "/threepages.rtf";

// Every font family used by the document's text.
std::set<QString> familiesOf(const QTextDocument& doc) {
  std::set<QString> families;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid()) families.insert(it.fragment().charFormat().font().family());
  return families;
}

class PreviewWindowTest : public ::testing::Test {
 protected:
  PreviewWindowTest() {
    printers.pdfFolder = QString::fromStdString(dir.str());
    window = std::make_unique<PreviewWindow>(folder(), dialogs, starter, printers, current);
    window->showMainScreen = [this] { ++mainScreenShown; };
  }
  ~PreviewWindowTest() override {
    window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string folder() const { return dir.str() + "/"; }
  std::string file(const char* name) const { return folder() + name; }
  // The fixture written into the program folder under `name`, as document production does.
  std::string document(const std::string& name = "~form1.tmp") {
    std::filesystem::copy_file(kFixture, folder() + name,
                               std::filesystem::copy_options::overwrite_existing);
    return folder() + name;
  }
  bool load(const std::string& name = "~form1.tmp") { return window->showInPreview(document(name), name); }

  ScratchFolder dir;
  ScriptedDialogs dialogs;
  FakeProgramStarter starter;
  PdfPrinters printers;
  CurrentPrinter current;
  std::unique_ptr<PreviewWindow> window;
  int mainScreenShown = 0;
};

TEST_F(PreviewWindowTest, ShowsTheDocumentOnItsPages) {
  EXPECT_EQ(window->windowTitle().toStdString(), PreviewWindow::kDesignCaption);
  ASSERT_TRUE(load());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("PREVIEW - ~form1.tmp"));
  EXPECT_EQ(window->fileName(), QStringLiteral("~form1.tmp"));
  EXPECT_EQ(window->TXTextControl1->pageCount(), 3);
  EXPECT_TRUE(window->document()->toPlainText().contains(QString::fromUtf8("O'Brien {Jr.} \\ Smith, café")));

  // Neither the window's size nor the zoom re-wraps the text: the pages stay the printed ones.
  window->resize(300, 200);
  window->zoomIn();
  QApplication::processEvents();
  EXPECT_EQ(window->TXTextControl1->pageCount(), 3);
  savePicture(window.get(), "preview-small");
}

// The window is shown (the window manager asked to map it) before the new document's pages
// are laid out, the larger part of the work, so that the two happen at once; by the time
// the window paints, the document is in place on its pages. Shown again from the menu
// after it was hidden, the same.
TEST_F(PreviewWindowTest, TheWindowIsAskedForBeforeThePagesAreLaidOut) {
  struct AtShow : QObject {
    PreviewWindow* window;
    QStringList shownText;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show) shownText << window->document()->toPlainText();
      return false;
    }
  } atShow;
  atShow.window = window.get();
  window->installEventFilter(&atShow);
  ASSERT_TRUE(load());
  window->hide();
  writeFile(file("~form2.tmp"), "{\\rtf1 Worksheet Form 2\\par}");
  ASSERT_TRUE(window->showInPreview(file("~form2.tmp"), "~form2.tmp"));
  ASSERT_EQ(atShow.shownText.size(), 2);
  EXPECT_TRUE(atShow.shownText[0].isEmpty()) << "the first document was laid out before the window was shown";
  EXPECT_TRUE(atShow.shownText[1].contains(QStringLiteral("Smith"))) << "the second document was laid out first";
  EXPECT_EQ(window->document()->toPlainText(), QStringLiteral("Worksheet Form 2"));
  EXPECT_EQ(window->TXTextControl1->pageCount(), 1);
}

TEST_F(PreviewWindowTest, AFileItCannotReadIsRefusedAndTheOldDocumentStays) {
  EXPECT_FALSE(window->showInPreview(file("~missing.tmp"), "~missing.tmp"));
  EXPECT_FALSE(window->isVisible()) << "a failed load shows nothing";

  ASSERT_TRUE(load());
  writeFile(file("~form2.tmp"), "Dear Sir, this is no RTF.\r\n");
  EXPECT_FALSE(window->showInPreview(file("~form2.tmp"), "~form2.tmp"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("PREVIEW - ~form1.tmp"));
  EXPECT_EQ(window->TXTextControl1->pageCount(), 3);
}

// The whole way from a builder's text to the screen, through the document frame.
TEST_F(PreviewWindowTest, DocumentProductionShowsItHereOrHandsItToTheWordProcessor) {
  DocumentOutput out{folder(), dialogs, *window};
  const std::string rtf = readFile(kFixture);
  PreviewOutcome shown = previewdocument(out, documentkinds::kCoverPage, rtf);
  EXPECT_EQ(shown.result, PreviewResult::Previewed);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("PREVIEW - ~Cover_Page.tmp"));
  EXPECT_TRUE(starter.calls().empty());

  // Text the reader refuses: "nvq-wp" gets the file, as its one argument, and no message.
  PreviewOutcome handed = previewdocument(out, documentkinds::kWorksheetForm2, "not a document");
  EXPECT_EQ(handed.result, PreviewResult::HandedToWordProcessor);
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, folder() + "nvq-wp");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{folder() + "~form2.tmp"});
  EXPECT_EQ(window->windowTitle(), QStringLiteral("PREVIEW - ~Cover_Page.tmp"));

  // And when "nvq-wp" is not there, the document's message with step 557.
  starter.fail(folder() + "nvq-wp", ENOENT);
  dialogs.expectMessage("An error occured generating the Cover Page.  Error code: 53, 557");
  EXPECT_EQ(previewdocument(out, documentkinds::kCoverPage, "garbage").result, PreviewResult::Failed);
}

TEST_F(PreviewWindowTest, ZoomStepsAndTheirLimits) {
  ASSERT_TRUE(load());
  const std::string fontFile = file(viewsettings::kViewingFontFile);
  EXPECT_EQ(window->TXTextControl1->zoom(), 100);
  window->zoomIn();
  EXPECT_EQ(window->TXTextControl1->zoom(), 130) << "both steps apply from 100";
  EXPECT_EQ(readFile(fontFile), window->fontName().toStdString() + "\r\n 130 \r\n");
  window->zoomOut();
  EXPECT_EQ(window->TXTextControl1->zoom(), 110);
  window->zoomOut();
  EXPECT_EQ(window->TXTextControl1->zoom(), 90);

  std::vector<int> out;
  for (int i = 0; i < 10; ++i) {
    window->zoomOut();
    out.push_back(window->TXTextControl1->zoom());
  }
  EXPECT_EQ(out, (std::vector<int>{80, 70, 60, 50, 40, 30, 20, 20, 20, 20}));

  std::vector<int> in;
  for (int i = 0; i < 20; ++i) {
    window->zoomIn();
    in.push_back(window->TXTextControl1->zoom());
  }
  EXPECT_EQ(in, (std::vector<int>{30, 40, 50, 60, 70, 80, 90, 100, 130, 150, 170, 190, 210, 230,
                                  250, 270, 290, 310, 330, 350}));
  window->zoomIn();
  window->zoomIn();
  EXPECT_EQ(window->TXTextControl1->zoom(), 390);

  // At the top nothing happens, and the file is not written again.
  std::filesystem::remove(fontFile);
  window->zoomIn();
  EXPECT_EQ(window->TXTextControl1->zoom(), 390);
  EXPECT_FALSE(std::filesystem::exists(fontFile));
}

TEST_F(PreviewWindowTest, TheViewingFontFileIsAppliedAtActivationOverTheWholeText) {
  writeFile(file(viewsettings::kViewingFontFile), "DejaVu Sans\r\n 150 \r\n");
  ASSERT_TRUE(load());
  EXPECT_EQ(window->TXTextControl1->zoom(), 150);
  EXPECT_EQ(familiesOf(*window->document()), std::set<QString>{"DejaVu Sans"})
      << "the Arial heading too";
  EXPECT_EQ(window->fontName(), QStringLiteral("DejaVu Sans"));

  // Default Font: the file is emptied and the document shows in its own fonts again, at the
  // zoom it had.
  window->defaultFont();
  EXPECT_TRUE(std::filesystem::exists(file(viewsettings::kViewingFontFile)));
  EXPECT_EQ(std::filesystem::file_size(file(viewsettings::kViewingFontFile)), 0u);
  EXPECT_EQ(familiesOf(*window->document()),
            (std::set<QString>{"Liberation Sans", "Liberation Serif"}));
  EXPECT_EQ(window->TXTextControl1->zoom(), 150);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("PREVIEW - ~form1.tmp"));

  // The emptied file hands over nothing at the next activation.
  window->activation();
  EXPECT_EQ(window->TXTextControl1->zoom(), 150);
  EXPECT_EQ(familiesOf(*window->document()),
            (std::set<QString>{"Liberation Sans", "Liberation Serif"}));
}

TEST_F(PreviewWindowTest, DamagedViewingFontFilesChangeNothingButTheWindowIsStillBroughtBack) {
  ASSERT_TRUE(load());
  const auto own = familiesOf(*window->document());
  for (const char* content : {"", "\r\n\r\n", "\r\nhuge\r\n", "\r\n 5000 \r\n", "\r\n 5 \r\n"}) {
    writeFile(file(viewsettings::kViewingFontFile), content);
    window->move(-200, -300);
    window->activation();
    EXPECT_EQ(window->TXTextControl1->zoom(), 100) << '"' << content << '"';
    EXPECT_EQ(window->pos(), QPoint(0, 0)) << '"' << content << '"';
  }
  EXPECT_EQ(familiesOf(*window->document()), own);
}

TEST_F(PreviewWindowTest, ActivationBringsBackAWindowThatLeftTheScreen) {
  ASSERT_TRUE(load());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  struct Case {
    QPoint at, expected;
  } cases[] = {
      {{-50, 40}, {0, 40}},
      {{40, -50}, {40, 0}},
      {{screen.width() + 10, 40}, {0, 40}},
      {{40, screen.height() + 10}, {40, 0}},
      {{screen.width() - 20, screen.height() - 20}, {screen.width() - 20, screen.height() - 20}},
  };
  for (const auto& c : cases) {
    window->move(c.at);
    window->activation();
    EXPECT_EQ(window->pos(), c.expected) << c.at.x() << "," << c.at.y();
  }
}

TEST_F(PreviewWindowTest, FontForViewing) {
  ASSERT_TRUE(load());
  window->zoomIn();
  QFont offered;
  window->chooseFont = [&](const QFont& current, QWidget*) -> std::optional<QString> {
    offered = current;
    return QStringLiteral("DejaVu Serif");
  };
  window->fontForViewing();
  EXPECT_EQ(offered.family(), QStringLiteral("Liberation Sans")) << "the font the text starts in";
  EXPECT_EQ(familiesOf(*window->document()), std::set<QString>{"DejaVu Serif"});
  EXPECT_EQ(readFile(file(viewsettings::kViewingFontFile)), "DejaVu Serif\r\n 130 \r\n");

  // Cancelled: nothing changes, nothing is written.
  std::filesystem::remove(file(viewsettings::kViewingFontFile));
  window->chooseFont = [](const QFont&, QWidget*) { return std::optional<QString>(); };
  window->fontForViewing();
  EXPECT_EQ(familiesOf(*window->document()), std::set<QString>{"DejaVu Serif"});
  EXPECT_FALSE(std::filesystem::exists(file(viewsettings::kViewingFontFile)));
}

TEST_F(PreviewWindowTest, CopyPutsTheDocumentOnTheClipboard) {
  ASSERT_TRUE(load());
  dialogs.expectMessage(
      "This document has been copied to the 'clipboard'.  You can paste this document into "
      "another application.");
  window->copyToClipboard();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime);
  EXPECT_EQ(mime->data("text/rtf").toStdString(), readFile(kFixture)) << "the document's own RTF";
  EXPECT_TRUE(mime->text().contains("Guideline line 15"));
  EXPECT_TRUE(mime->text().contains(QString::fromUtf8("O'Brien {Jr.} \\ Smith, café")));
  EXPECT_TRUE(mime->hasHtml());
}

TEST_F(PreviewWindowTest, PrintAsksThenPrintsEveryPageOnTheCurrentPrinter) {
  ASSERT_TRUE(load());
  dialogs.expectMessage("This will print a draft copy", Answer::No);
  window->printDocument();
  EXPECT_TRUE(printers.setUpFor.isEmpty()) << "No: nothing reaches the printer";
  const auto& asked = dialogs.shown().back();
  EXPECT_EQ(asked.title, "Draft Printing");
  EXPECT_EQ(asked.buttons, Buttons::YesNo);
  EXPECT_EQ(asked.text,
            "This will print a draft copy to your printer.\r\n\r\nPrinting through your word "
            "processor may produce higher quality documents and is recommended.\r\n\r\nContinue?");

  // The system's default printer until one is chosen; a bigger zoom and a small window
  // print the same three sheets.
  window->zoomIn();
  window->resize(320, 240);
  dialogs.expectMessage("This will print a draft copy", Answer::Yes);
  window->printDocument();
  EXPECT_EQ(printers.setUpFor, QStringList{""});
  EXPECT_EQ(pdfPageCount(printers.pdfPath("")), 3);

  current.deviceName = "Front Desk";
  dialogs.expectMessage("This will print a draft copy", Answer::Yes);
  window->printDocument();
  EXPECT_EQ(printers.setUpFor.back(), QStringLiteral("Front Desk"));
  EXPECT_EQ(pdfPageCount(printers.pdfPath("Front Desk")), 3);
}

// The print job and the saved PDF carry the document's name, whichever file it was written
// under, so a clerk knows the job in the printer's queue.
TEST_F(PreviewWindowTest, ThePrintJobAndThePdfAreTitledWithTheDocumentsName) {
  ScriptedFileDialogs files;
  window->fileDialogs = &files;
  const struct {
    const char* file;
    const char* title;
  } cases[] = {{"~form1.tmp", "Worksheet Form 1"},
               {"~Financial_Affidavit_at_3-07-09PM.tmp", "Financial Affidavit"},
               {"~form2 at 3-07-09PM.tmp", "Worksheet Form 2"},
               {"~analysis.tmp", "Tax and Guideline Analysis"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(load(c.file));
    current.deviceName.clear();
    dialogs.expectMessage("This will print a draft copy", Answer::Yes);
    window->printDocument();
    EXPECT_EQ(pdfTitle(printers.pdfPath("")), QString::fromUtf8(c.title));

    current.deviceName = CurrentPrinter::kSaveAsPdf;
    dialogs.expectMessage("This will print a draft copy", Answer::Yes).expectMessage("The pages have been saved");
    files.expectSave(file("saved.pdf"));
    std::filesystem::remove(file("saved.pdf"));
    window->printDocument();
    EXPECT_EQ(pdfTitle(QString::fromStdString(file("saved.pdf"))), QString::fromUtf8(c.title));
  }
}

TEST_F(PreviewWindowTest, APrinterThatFailsGivesTheNumberAndZero) {
  ASSERT_TRUE(load());
  printers.fail = true;
  dialogs.expectMessage("This will print a draft copy", Answer::Yes).expectMessage("482 0");
  window->printDocument();
  EXPECT_EQ(dialogs.shown().back().text, "482 0");
}

// With no printer installed the user is told so and may save the pages as a PDF file, named
// after the document and printed through the preview's own page layout.
TEST_F(PreviewWindowTest, WithoutAPrinterThePagesCanBeSavedAsAPdf) {
  ScriptedFileDialogs files;
  window->fileDialogs = &files;
  printers.names.clear();
  ASSERT_TRUE(load("~Financial_Affidavit.tmp"));
  dialogs.expectMessage("No printer is installed", Answer::No);
  window->printDocument();
  EXPECT_TRUE(files.shown().empty()) << "No: no file is asked for";

  const std::string pdf = file("Affidavit for court");
  dialogs.expectMessage("No printer is installed", Answer::Yes).expectMessage("The pages have been saved");
  files.expectSave(pdf);
  window->printDocument();
  EXPECT_EQ(dialogs.shown()[1].text,
            "No printer is installed on this computer, so the document cannot be printed here.\r\r"
            "Do you want to save its pages as a PDF file instead?");
  EXPECT_EQ(dialogs.shown()[1].buttons, Buttons::YesNo);
  ASSERT_EQ(files.shown().size(), 1u);
  EXPECT_EQ(files.shown()[0].request.fileName, "Financial_Affidavit.pdf");
  EXPECT_EQ(files.shown()[0].request.filters.at(0).patterns, std::vector<std::string>{"*.pdf"});
  EXPECT_TRUE(printers.setUpFor.isEmpty()) << "no printer was asked for";
  EXPECT_EQ(pdfPageCount(QString::fromStdString(pdf + ".pdf")), window->TXTextControl1->pageCount());
  EXPECT_EQ(pdfPageCount(QString::fromStdString(pdf + ".pdf")), 3);

  // A file of that name is replaced only when the user says so.
  dialogs.expectMessage("No printer is installed", Answer::Yes).expectMessage("already exists", Answer::No);
  files.expectSave(pdf + ".pdf");
  window->printDocument();
  EXPECT_EQ(dialogs.shown().back().text.rfind("The file " + pdf + ".pdf already exists.", 0), 0u);
}

TEST_F(PreviewWindowTest, SaveAsPdfFromThePrinterListAndAFileThatCannotBeWritten) {
  ScriptedFileDialogs files;
  window->fileDialogs = &files;
  ASSERT_TRUE(load());
  current.deviceName = CurrentPrinter::kSaveAsPdf;
  dialogs.expectMessage("This will print a draft copy", Answer::Yes).expectMessage("The pages have been saved");
  files.expectSave(file("form1.pdf"));
  const mode_t oldMask = ::umask(022);
  window->printDocument();
  ::umask(oldMask);
  EXPECT_EQ(files.shown().at(0).request.fileName, "form1.pdf");
  EXPECT_TRUE(printers.setUpFor.isEmpty());
  EXPECT_EQ(pdfPageCount(QString::fromStdString(file("form1.pdf"))), 3);
  // The pages carry the case's figures: private, as the documents are.
  EXPECT_EQ(std::filesystem::status(file("form1.pdf")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  dialogs.expectMessage("This will print a draft copy", Answer::Yes).expectMessage("The PDF file could not be written");
  files.expectSave(file("no such folder/form1.pdf"));
  window->printDocument();
  EXPECT_NE(dialogs.shown().back().text.find("no such folder/form1.pdf"), std::string::npos);

  dialogs.expectMessage("This will print a draft copy", Answer::Yes);
  files.expectSave(std::nullopt);
  window->printDocument();  // cancelled: nothing more is said
}

TEST_F(PreviewWindowTest, TheWordProcessorGetsTheFileShownUnderItsOwnName) {
  ASSERT_TRUE(load("~form1 at 3-07-09PM.tmp"));
  window->print->trigger();
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, folder() + "nvq-wp");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{folder() + "~form1 at 3-07-09PM.tmp"})
      << "the path is one argument, blanks and all";
  EXPECT_EQ(mainScreenShown, 0);

  starter.fail(folder() + "nvq-wp", EACCES);
  window->print->trigger();
  EXPECT_EQ(mainScreenShown, 1) << "a failed start shows the main screen instead";
  EXPECT_EQ(window->startWordProcessor(folder() + "x.tmp"), 70);
}

TEST_F(PreviewWindowTest, ReturnAndEscShowTheMainScreenAndLeaveThePreviewOpen) {
  ASSERT_TRUE(load());
  window->Exit->trigger();
  EXPECT_EQ(mainScreenShown, 1);
  pressKey(window->TXTextControl1, Qt::Key_Escape);
  EXPECT_EQ(mainScreenShown, 2);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(PreviewWindowTest, TheTestingMenuRunsItsToolsAndKeepsItsTick) {
  int twenty = 0, altered = 0;
  window->twentyPercentTool = [&] { ++twenty; };
  window->alteredFinancialAffidavit = [&] {
    ++altered;
    throw std::runtime_error("a builder failure stays in the builder");
  };
  ASSERT_TRUE(window->twenty->isChecked());
  window->twenty->trigger();
  window->d->trigger();
  EXPECT_EQ(twenty, 1);
  EXPECT_EQ(altered, 1);
  EXPECT_TRUE(window->twenty->isChecked());
}

TEST_F(PreviewWindowTest, MenuCaptionsAsDesigned) {
  QStringList captions;
  for (QAction* a : window->menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"PRINT and Edit in Word Processor", "     Zoom In     ",
                                   "     Zoom Out     ", "     Options     ",
                                   "               RETURN               ", "."}));
  QStringList items;
  for (QAction* a : window->options->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Print", "Select Printer", "Font For Viewing", "Default Font",
                                "Copy to Clipboard"}));
}

TEST_F(PreviewWindowTest, PlaceAndSizeAreRememberedOverAClose) {
  // First use: the screen's size, which at the designed place would hang off the screen,
  // so the window takes the screen's free area.
  ASSERT_TRUE(load());
  const QRect free = twips::availableArea();
  const QSize screenSized =
      twips::clientSizeOfWindow(twips::fromPixelsX(free.width()), twips::fromPixelsY(free.height()));
  EXPECT_EQ(window->pos(), free.topLeft());
  EXPECT_EQ(window->size(), screenSized);

  window->move(30, 45);
  window->resize(640, 480);
  window->zoomIn();
  std::filesystem::remove(file(viewsettings::kViewingFontFile));
  window->close();
  const auto saved = readNumberLines(file(viewsettings::kGeometryFile), 4);
  const QSizeF outer = twips::outerSizeOfWindow(QSize(640, 480));
  EXPECT_EQ(saved, (std::vector<double>{double(twips::fromPixelsX(30)), double(twips::fromPixelsY(45)),
                                        outer.width(), outer.height()}));

  // The next document creates the window anew from the file, at the zoom of a new control.
  window->move(300, 300);
  ASSERT_TRUE(load("~form2.tmp"));
  EXPECT_EQ(window->pos(), QPoint(30, 45));
  EXPECT_EQ(window->size(), QSize(640, 480));
  EXPECT_EQ(window->TXTextControl1->zoom(), 100);
  savePicture(window.get(), "preview");

  // A file that ends early keeps what it has and takes the screen's size: fitted too.
  window->close();
  writeFile(file(viewsettings::kGeometryFile), " 1500 \r\n 750 \r\n");
  ASSERT_TRUE(load());
  EXPECT_EQ(window->pos(), free.topLeft());
  EXPECT_EQ(window->size(), screenSized);

  // The designed place and size overhang the test screen (800 x 600) on the right: the
  // window keeps its size and moves in.
  window->close();
  writeFile(file(viewsettings::kGeometryFile), " 6090 \r\n 3240 \r\n 9750 \r\n 6450 \r\n");
  ASSERT_TRUE(load());
  EXPECT_EQ(window->size(), twips::clientSizeOfWindow(9750, 6450));
  EXPECT_EQ(window->y(), twips::toPixelsY(3240));
  EXPECT_EQ(window->x(), free.right() + 1 - twips::toPixelsX(9750));
}

// The shared-custody calculator closes when another window of the program comes forward;
// the preview is one of them.
TEST_F(PreviewWindowTest, ThePreviewComingForwardIsAChangeOfWindow) {
  QWidget calculator;
  int closed = 0;
  WindowActivation::instance().track(&calculator, {}, [&] { ++closed; });
  calculator.show();
  WindowActivation::instance().windowActivated(&calculator);
  ASSERT_TRUE(load());
  WindowActivation::instance().windowActivated(window.get());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(WindowActivation::instance().current(), window.get());
  WindowActivation::instance().untrack(&calculator);
}

TEST_F(PreviewWindowTest, SelectPrinterOpensTheListAndActivationClosesIt) {
  ASSERT_TRUE(load());
  window->menuselectprinter->trigger();
  QPointer<PrinterList> list = window->printerList();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  window->activation();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(list) << "the list is gone, to be built anew next time";
}

}  // namespace
}  // namespace nvq::testing

namespace nvq::testing {
namespace {

// Counts the paints of the widgets it watches, and what they painted.
class PaintsSeen : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints[watched];
      painted[watched] += static_cast<QPaintEvent*>(e)->region();
    }
    return false;
  }
  std::map<QObject*, int> paints;
  std::map<QObject*, QRegion> painted;
};

TEST_F(PreviewWindowTest, TheFocusComingAndGoingRepaintsTheViewsFrameAloneAndChangesNoPixel) {
  ASSERT_TRUE(load());
  window->resize(900, 700);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  PageView* view = window->TXTextControl1;
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible()) << "three pages are taller than the window";
  view->clearFocus();
  QApplication::processEvents();
  const QImage unfocused = view->grab().toImage();

  PaintsSeen seen;
  for (QObject* o : {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport()), static_cast<QObject*>(bar)})
    o->installEventFilter(&seen);
  for (bool focused : {true, false}) {
    if (focused)
      view->setFocus(Qt::OtherFocusReason);
    else
      view->clearFocus();
    ASSERT_EQ(view->hasFocus(), focused);
    QApplication::processEvents();
    EXPECT_EQ(seen.paints[view->viewport()], 0) << "the pages painted again";
    EXPECT_EQ(seen.paints[bar], 0) << "the scroll bar painted again";
    EXPECT_EQ(seen.paints[view], 1) << "the frame, which may show the focus";
    EXPECT_TRUE((seen.painted[view] & view->contentsRect()).isEmpty());
    for (QObject* o : {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport()), static_cast<QObject*>(bar)})
      o->removeEventFilter(&seen);
    EXPECT_EQ(view->grab().toImage(), unfocused) << "focused: " << focused;
    seen.paints.clear();
    seen.painted.clear();
    for (QObject* o : {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport()), static_cast<QObject*>(bar)})
      o->installEventFilter(&seen);
  }
}

TEST_F(PreviewWindowTest, PagesShowAsSheetsOneBelowTheOther) {
  writeFile(file(viewsettings::kViewingFontFile), "\r\n 50 \r\n");
  ASSERT_TRUE(load());
  window->resize(900, 760);
  QApplication::processEvents();
  PageView* view = window->TXTextControl1;
  ASSERT_EQ(view->zoom(), 50);
  const QPointF first = view->pageOrigin(0), second = view->pageOrigin(1);
  EXPECT_EQ(first.x(), second.x());
  // Half the real size of a letter sheet, 11 inches high, at the screen's resolution.
  const double sheet = 11 * view->logicalDpiY() * 0.5;
  EXPECT_NEAR(second.y() - first.y(), sheet + 12, 2);
  savePicture(window.get(), "preview-pages");
}

}  // namespace
}  // namespace nvq::testing

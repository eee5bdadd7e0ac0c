/*
 * Drives the about box through its buttons and through window activation, and reads back what its
 * label and text box show. The box takes the firm name from the shared state, and the folders and
 * the history from its context, each time it is activated; a test therefore changes these first
 * and activates the box afterwards. The later fixture puts the box beside a real main screen, so
 * that the folder shown comes from the user's own clicks there.
 */
#include "mainscreen/ui/aboutbox.h"

#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "mainscreen/ui/satellitewindows.h"
#include "mainscreenfixture.h"
#include "satellitefixture.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class AboutBoxTest : public SatelliteTest {
 protected:
  // The activation at the end has the texts built, so the state, the client folder and the history
  // file a test wants to see must be in place before this call.
  AboutBox* open() {
    auto* box = keep(new AboutBox(context(), state, "http://www.norvane.com"));
    box->showAt(QPoint(400, 80));
    activate(box);
    return box;
  }
  MainScreenState state;
};

TEST_F(AboutBoxTest, ShowsTheFirmAndTheFoldersAndRebuildsThemAtEachActivation) {
  state.firmname = "Smith & Lee Law";
  clientFolder = "/home/pat/Clients";
  writeFile(file("nvqhistory.txt"), "2006.1 first release\r\n2006.2 new tables\r\n");
  AboutBox* box = open();

  EXPECT_EQ(box->windowTitle(), "About the Norvane 2006");
  // The box stands level with the top of the main screen, 3250 twips to the right of its corner:
  // about 2.26 inches at 1440 twips to the inch.
  EXPECT_EQ(box->pos(), mainScreen.pos() + QPoint(twips::toPixelsX(3250), 0));
  // Index 2 is the third line, the firm's place in the text block; the label has line feeds where
  // the block has CRs.
  EXPECT_EQ(box->Label1->text().split('\n').at(2), "Smith & Lee Law");
  const QString folders = box->Text1->toPlainText();
  // toPlainText() gives a single line feed for each CR LF of the folder text.
  EXPECT_TRUE(folders.startsWith("Current file directory:  /home/pat/Clients\nCalculation Directory: " +
                                 QString::fromStdString(folder.str()) + "\n\n"));
  EXPECT_TRUE(folders.endsWith("3:27pm\n\n2006.1 first release\n2006.2 new tables\n\n\n")) << folders.toStdString();
  EXPECT_TRUE(box->Text1->isReadOnly());
  EXPECT_EQ(box->firmname, "Smith & Lee Law");
  EXPECT_EQ(box->startdir, programFolder());

  // Back from the main screen, the texts are built again.
  state.firmname = "Smith & Lee";
  // The activation goes to the main screen and back, as when the user changes windows; changing
  // the state alone is not expected to alter a box already open.
  activate(&mainScreen);
  activate(box);
  EXPECT_EQ(box->Label1->text().split('\n').at(2), "Smith & Lee");
  EXPECT_TRUE(box->isVisible()) << "the box has no rule of its own for losing the activation";
}

TEST_F(AboutBoxTest, AMissingHistoryLeavesTheRestShown) {
  AboutBox* box = open();
  EXPECT_EQ(box->Label1->text().split('\n').at(2), "") << "no firm name, an empty line";
  EXPECT_TRUE(box->Text1->toPlainText().endsWith("3:27pm\n\n"));
  EXPECT_TRUE(box->Label1->text().endsWith("http://www.norvane.com\n\n"));
}

TEST_F(AboutBoxTest, DesktopIconStartsBothProgramsAndReportsOnlyTheShortcutMaker) {
  AboutBox* box = open();
  box->Command2->click();
  // The order counts: the shortcut maker comes first, then the registrar.
  EXPECT_EQ(startedPrograms(),
            (std::vector<std::string>{file("nvq-createicon.exe"), file("2006-NVQ-register.exe")}));
  EXPECT_TRUE(starter.calls()[0].arguments.empty());

  starter.fail(file("nvq-createicon.exe"));
  dialogs.expectMessage("Unable to create the desktop icon");
  box->Command2->click();
  // A failed start is recorded too, so two clicks with two programs each make four. The
  // configuration dialog differs here: it leaves the registrar out when the shortcut maker cannot
  // start.
  EXPECT_EQ(startedPrograms().size(), 4u) << "the registrar is still started";
  EXPECT_EQ(startedPrograms().back(), file("2006-NVQ-register.exe"));
}

TEST_F(AboutBoxTest, OkClosesTheBox) {
  // A QPointer turns null when its object is destroyed, so the check below proves that the box was
  // deleted and not just hidden.
  QPointer<AboutBox> box = open();
  box->Command1->click();
  settle();
  EXPECT_TRUE(box.isNull());
}

TEST_F(AboutBoxTest, Screenshot) {
  state.firmname = "Smith & Lee Law Offices";
  clientFolder = "/home/pat/Clients";
  writeFile(file("nvqhistory.txt"), "2006.1 first release\r\n2006.2 new tax tables\r\n");
  AboutBox* box = open();
  QImage image = shoot(box, "aboutbox");
  // The picture is measured in device pixels and the box in logical ones, so on a display with a
  // ratio of 2 the picture is twice as wide and high.
  EXPECT_EQ(image.size(), box->size() * box->devicePixelRatio());
}

// The box beside the real main screen, wired as the program wires it: the folder it names
// is the one the user went to in the client-files panel.
class AboutBoxBesideTheMainScreen : public MainScreenTest {
 protected:
  void SetUp() override {
    // Set before the satellites exist: the lambda captures the fixture and looks the pointer up
    // when About is clicked, by which time it has been filled.
    seams.showAboutBox = [this](QPoint at) { satellites->showAboutBox(at); };
    MainScreen& s = loaded();
    s.show();
    satellites = std::make_unique<SatelliteWindows>(
        SatelliteContext{dialogs, starter, programFolder(), [&s] { return s.frameGeometry().topLeft(); },
                         [&s] { s.show(); }, [&s] { return s.clientFolder().toStdString(); }},
        state, SatelliteWindows::Addresses{"http://www.norvane.com", "https://secure.example"},
        ConfigurationSeams{}, [] {});
  }
  void TearDown() override {
    // The callbacks given to the satellites refer to the main screen, so the satellites go first,
    // before the base fixture takes down its own parts.
    satellites.reset();
    MainScreenTest::TearDown();
  }
  // Reports the activation straight to the tracker, so the test does not depend on the window
  // system handing over the focus.
  static void activate(QWidget* w) { WindowActivation::instance().windowActivated(w); }
  QString firstFolderLine() const {
    return satellites->aboutBox()->Text1->toPlainText().section('\n', 0, 0);
  }
  static QString named(const std::string& folder) { return QString::fromStdString(folder); }

  std::unique_ptr<SatelliteWindows> satellites;
};

TEST_F(AboutBoxBesideTheMainScreen, NamesTheClientFileListsFolderAsItIs) {
  std::filesystem::create_directories(file("Client Files/Smith 2006"));
  MainScreen& s = *screen;
  s.Command4->click();  // the client-files panel
  QLineEdit* path = s.Dir1->pathBox();
  path->setFocus();
  // With the old path selected, the typed one replaces it instead of being added to it.
  path->selectAll();
  QTest::keyClicks(path, QString::fromStdString(file("Client Files")));
  QTest::keyClick(path, Qt::Key_Return);

  s.Command21->click();  // About
  ASSERT_NE(satellites->aboutBox(), nullptr);
  activate(satellites->aboutBox());
  EXPECT_EQ(firstFolderLine(), "Current file directory:  " + named(file("Client Files")));

  // Into a subfolder with a double click on the main screen, then back to the box.
  activate(&s);
  QListWidget* list = s.Dir1->list();
  QListWidgetItem* item = s.Dir1->itemFor("Smith 2006");
  ASSERT_NE(item, nullptr);
  // visualItemRect() counts from the viewport's corner, so the mouse events below go to the
  // viewport and not to the list around it.
  const QPoint at = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  activate(satellites->aboutBox());
  // The box stayed open throughout; it is the new activation that brings in the subfolder.
  EXPECT_EQ(firstFolderLine(), "Current file directory:  " + named(file("Client Files/Smith 2006")));
}

}  // namespace

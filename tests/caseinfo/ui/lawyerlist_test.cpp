#include "caseinfo/ui/lawyerlist.h"

#include <QDir>
#include <QImage>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "caseinfo/lawyerlist.h"
#include "common/textfile.h"
#include "caseinfofixture.h"
#include "toolkit/eventhook.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class LawyerListTest : public CaseInfoTest {
 protected:
  std::string listPath() { return folder / "nvqlawy.txt"; }
  void writeList(const std::string& bytes) { std::ofstream(listPath(), std::ios::binary) << bytes; }
  std::string fileBytes() {
    std::ifstream in(listPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  LawyerList& openList() {
    LawyerList* l = host->showLawyerList();
    return *l;
  }
};

TEST_F(LawyerListTest, ListsTheFileSortedAndPicksALawyer) {
  writeList("Zed Young                                          Z-9\r\n\r\n" + lawyerRow("Ann Smith", "12345") + "\r\n");
  CaseInformationWindow& w = openOn(5);
  LawyerList& l = openList();
  EXPECT_EQ(l.windowTitle(), "List of Lawyers");
  EXPECT_EQ(l.pos(), w.frameGeometry().topLeft() + twips::point(1000, 500));
  ASSERT_EQ(l.List1->count(), 2);
  EXPECT_EQ(l.List1->currentRow(), 0);
  EXPECT_EQ(l.List1->item(0)->text().toStdString(), lawyerRow("Ann Smith", "12345"));
  l.List1->setCurrentRow(1);
  l.pick();
  EXPECT_EQ(record.lawyername.get(), "Zed Young");
  EXPECT_EQ(record.lawyerpin.get(), "Z-9");
  EXPECT_EQ(mainScreenShown, 1);
  settle();
  EXPECT_EQ(host->lawyerList(), nullptr);
  EXPECT_EQ(host->window(), nullptr);
}

// Placed only after it shows, a window stands with its title bar where its inside should
// be (above the top of the screen here): both windows are in their place as they show.
TEST_F(LawyerListTest, TheCaseInformationWindowAndTheListStandInTheirPlaceAsTheyShow) {
  std::map<std::string, QPoint> placeAtShow;
  EventHook shows(qApp, [&](QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      placeAtShow[o->objectName().toStdString()] = static_cast<QWidget*>(o)->pos();
    return false;
  });
  shows.watch(qApp);
  CaseInformationWindow& w = openOn(5);
  EXPECT_EQ(placeAtShow["Form4"], mainGeometry.topLeft());
  openList();
  EXPECT_EQ(placeAtShow["Form10"], w.frameGeometry().topLeft() + twips::point(1000, 500));
}

TEST_F(LawyerListTest, ReturnLeavesTheCaseInformationPageAsItWas) {
  CaseInformationWindow& w = openOn(5);
  QLineEdit* name = w.Text1[1];
  LawyerList& l = openList();
  QTest::mouseClick(l.Command3, Qt::LeftButton);
  settle();
  EXPECT_EQ(host->lawyerList(), nullptr);
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.v, 5);
  EXPECT_EQ(w.Text1[1], name);
  EXPECT_EQ(mainScreenShown, 0);
}

TEST_F(LawyerListTest, AddCutsLongEntriesAndRewritesTheFile) {
  writeList(lawyerRow("Bea Brown", "7") + "\r\n");
  LawyerList& l = openList();
  // Opened without the case information window: beside its designed place, moved onto the
  // test screen, which is too small for it there.
  EXPECT_EQ(l.y(), twips::toPixelsY(LawyerList::kDesignTop));
  // On the screen, give or take the frame the test platform adds once the window shows.
  constexpr int kFrame = 2;
  EXPECT_TRUE(twips::availableArea().adjusted(-kFrame, -kFrame, kFrame, kFrame).contains(l.geometry()));
  const std::string longName(41, 'a');
  dialogs.expectInput("Enter the name of the lawyer", "  " + longName + " ")
      .expectMessage("Name has been shortened to 40 characters!")
      .expectInput("Enter the PIN", std::string(21, '9'))
      .expectMessage("PIN has been shortened to 20 characters!")
      .expectMessage("Is this correct?", Answer::Yes);
  l.add();
  const std::string added = std::string(40, 'a') + std::string(20, '9');
  EXPECT_EQ(l.rows(), (std::vector<std::string>{added, lawyerRow("Bea Brown", "7")}));
  EXPECT_EQ(fileBytes(), added + "\r\n" + lawyerRow("Bea Brown", "7") + "\r\n");
  const auto& confirm = dialogs.shown().back();
  EXPECT_NE(confirm.text.find("Lawyer: " + std::string(40, 'a') + "\rPIN:          " + std::string(20, '9')),
            std::string::npos);
  EXPECT_EQ(confirm.buttons, Buttons::YesNo);

  // A name of blanks adds nothing; a cancelled PIN is an empty one; No keeps the list.
  dialogs.expectInput("Enter the name", "   ");
  l.add();
  dialogs.expectInput("Enter the name", "Cy").expectInput("Enter the PIN", std::nullopt).expectMessage("Is this correct?", Answer::No);
  l.add();
  EXPECT_EQ(l.rows().size(), 2u);
  dialogs.expectInput("Enter the name", "Cy").expectInput("Enter the PIN", std::nullopt).expectMessage("Is this correct?", Answer::Yes);
  l.add();
  ASSERT_EQ(l.rows().size(), 3u);
  EXPECT_EQ(l.rows()[2], "Cy" + std::string(58, ' '));
}

TEST_F(LawyerListTest, AddReportsAFileThatCannotBeWritten) {
  writeList("");
  std::filesystem::permissions(listPath(), std::filesystem::perms::owner_read);  // read-only
  LawyerList& l = openList();
  EXPECT_EQ(l.List1->count(), 0);
  dialogs.expectInput("Enter the name", "Ann").expectInput("Enter the PIN", "1").expectMessage("Is this correct?", Answer::Yes)
      .expectMessage("An error occurred in area: 75-0\r\rIf this error continues, you may need to manually delete a file called nvqlawy.txt.");
  l.add();
  EXPECT_EQ(l.List1->count(), 1);  // stays listed until the window closes
}

TEST_F(LawyerListTest, DeleteAsksAndRewritesEvenOnCancel) {
  LawyerList& l = openList();
  dialogs.expectMessage("Select someone to remove by clicking the name once");
  l.remove();
  l.close();
  settle();

  writeList("b\r\na\r\nc\r\n");
  LawyerList& m = openList();
  m.List1->setCurrentRow(1);
  dialogs.expectMessage("This will remove b from the list.\r\rProceed?", Answer::Cancel);
  m.remove();
  EXPECT_EQ(fileBytes(), "a\r\nb\r\nc\r\n");  // sorted, same rows
  m.List1->setCurrentRow(2);
  dialogs.expectMessage("This will remove c from the list.", Answer::OK);
  m.remove();
  EXPECT_EQ(fileBytes(), "a\r\nb\r\n");
  EXPECT_EQ(m.List1->currentRow(), 0);  // the first row, not the neighbour
}

// A list that is there but cannot be read is not an empty list: the user is told which
// file and why, and Add and Delete leave it as it is.
TEST_F(LawyerListTest, AListThatCannotBeReadIsSaidAndNeverRewritten) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const std::string big = lawyerRow("Ann Smith", "12345") + "\r\n";
  const Case cases[] = {
      {"too large", [&] { writeList(big); std::filesystem::resize_file(listPath(), kLargestTextFile + 1); },
       "it is larger than"},
      {"a folder", [&] { std::filesystem::create_directory(listPath()); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(listPath());
    c.make();
    const auto before = std::filesystem::is_regular_file(listPath()) ? fileBytes() : std::string();
    dialogs.expectMessage("The list of lawyers could not be read from " + listPath() + ":\r\r" + c.reason);
    LawyerList& l = openList();
    QCoreApplication::processEvents();  // the message comes once the window is up
    EXPECT_EQ(l.List1->count(), 0);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_NE(dialogs.shown().back().text.find("lawyers cannot be added or deleted until it can be read"),
              std::string::npos);
    // Refused before any question is asked.
    dialogs.expectMessage("could not be read from " + listPath());
    l.add();
    dialogs.expectMessage("could not be read from " + listPath());
    l.remove();
    if (std::filesystem::is_regular_file(listPath())) {
      EXPECT_EQ(std::filesystem::file_size(listPath()), kLargestTextFile + 1);
      EXPECT_EQ(fileBytes().substr(0, big.size()), before.substr(0, big.size()));
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(listPath()));
    }
    l.close();
    settle();
  }
}

// Another copy of the program on the same folder changes the list while this window is
// open: Add and Delete change one row of the file as it is then, and keep the other copy's.
TEST_F(LawyerListTest, AddAndDeleteChangeTheFileAsItIsNowNotAsItWasRead) {
  const std::string ann = lawyerRow("Ann Smith", "1"), bea = lawyerRow("Bea Brown", "2"),
                    cy = lawyerRow("Cy Dunn", "3"), dee = lawyerRow("Dee Ford", "4");
  writeList(ann + "\r\n" + bea + "\r\n");
  LawyerList& l = openList();
  ASSERT_EQ(l.List1->count(), 2);

  writeList(ann + "\r\n" + bea + "\r\n" + dee + "\r\n");  // the other copy adds Dee
  dialogs.expectInput("Enter the name", "Cy Dunn").expectInput("Enter the PIN", "3").expectMessage("Is this correct?", Answer::Yes);
  l.add();
  EXPECT_EQ(fileBytes(), ann + "\r\n" + bea + "\r\n" + cy + "\r\n" + dee + "\r\n");
  EXPECT_EQ(l.rows(), (std::vector<std::string>{ann, bea, cy, dee}));
  EXPECT_EQ(l.List1->currentItem()->text().toStdString(), cy);

  writeList(bea + "\r\n" + cy + "\r\n" + dee + "\r\n");  // the other copy deletes Ann
  l.List1->setCurrentRow(3);
  dialogs.expectMessage("This will remove Dee Ford from the list.", Answer::OK);
  l.remove();
  EXPECT_EQ(fileBytes(), bea + "\r\n" + cy + "\r\n");
  EXPECT_EQ(l.rows(), (std::vector<std::string>{bea, cy}));
}

TEST_F(LawyerListTest, HelpFromTheLabelsAndTheButton) {
  LawyerList& l = openList();
  dialogs.expectMessage("This feature allows you to enter in the names and PIN's of different lawyers");
  QTest::mouseClick(l.Label2, Qt::LeftButton);
  dialogs.expectMessage("enter the lawyers name and afterwards enter the PIN.");
  QTest::mouseClick(l.Command4, Qt::LeftButton);
}

TEST_F(LawyerListTest, Screenshot) {
  writeList(lawyerRow("Ann Smith", "12345") + "\r\n" + lawyerRow("Bea Brown", "AT0007") + "\r\n");
  LawyerList& l = openList();
  const QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
  QDir().mkpath(dir);
  EXPECT_TRUE(l.grab().toImage().save(dir + "/lawyerlist.png"));
}

}  // namespace

// The case information window behind a real main screen.
#include <QTest>

#include "app/wiring/caseinformationwiring.h"
#include "common/textfile.h"
#include "mainscreen/ui/mainscreenfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class CaseInfoWiring : public MainScreenTest {};

TEST_F(CaseInfoWiring, CommonInformationOpensTheWindowAndTheMainScreenDiscardsIt) {
  MainScreen& s = loaded();
  auto host = connectCaseInformation(s);
  state.firmname = "Doe & Roe";
  s.show();
  s.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));

  // Selecting section 10 opens the window in place of the main screen, which is hidden and gives
  // the window its size.
  s.selectSection(10);
  CaseInformationWindow* w = host->window();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(w->size(), s.size());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));

  // Under index 6, Text1[1] shows the firm name set above and Text1[2] edits the street.
  w->List1->setListIndex(6);
  EXPECT_EQ(w->Text1[1]->text(), "Doe & Roe");
  w->Text1[2]->setFocus();
  QTest::keyClicks(w->Text1[2], "1 Court St");
  QTest::mouseClick(w->Command1[1], Qt::LeftButton);
  EXPECT_EQ(record.firmstreet.get(), "1 Court St");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  // A deferred deletion waits for an event loop to carry it out. Sending those events by hand does
  // it now, so that the null check below sees the window gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(host->window(), nullptr);
  EXPECT_TRUE(s.isVisible());
}

TEST_F(CaseInfoWiring, RememberWritesTheLawyerAndFirmFile) {
  MainScreen& s = loaded();
  auto host = connectCaseInformation(s);
  s.show();
  s.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  // Opened through the host this time, without going through the section list.
  CaseInformationWindow* w = host->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->List1->setListIndex(5);
  w->Text1[1]->setFocus();
  QTest::keyClicks(w->Text1[1], "Ann Smith");
  dialogs.expectMessage("The lawyer and law firm information has been saved.");
  QTest::mouseClick(w->Command1[4], Qt::LeftButton);
  auto lines = readTextLines(file("nvqmem.txt"));
  ASSERT_TRUE(lines);
  // The name is expected on the second line, so the size is asserted first; reading element 1 of a
  // shorter list would be undefined.
  ASSERT_GE(lines->size(), 2u);
  EXPECT_EQ((*lines)[1], "Ann Smith");
}

}  // namespace

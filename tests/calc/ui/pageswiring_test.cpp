// The two pages wired to the main screen as the program wires them: the school-district
// lists arrive with the main screen's load, the section row and the button show the pages,
// and a typed override reaches the main screen's result.
#include <QCheckBox>
#include <QComboBox>

#include "calc/calculator.h"
#include "calc/ui/creditspage.h"
#include "calc/ui/overridespage.h"
#include "common/textfile.h"
#include "mainscreen/ui/mainscreenfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Joins a real calculator and the two pages to a real main screen, with callbacks as the only
// links. The screen's seams run the calculation and show the pages; the pages' callbacks lead back
// to the screen to recalculate, to return or to find its corner.
class PagesWiring : public MainScreenTest {
 protected:
  void SetUp() override {
    // STORY is written before ADAIR, yet the test expects ADAIR at index 0 of Combo4, so the
    // file's order must not pass straight through to the list.
    ASSERT_TRUE(writeTextLines(file("nvqsrtx.txt"), {"STORY     - Example Lake Community (illustrative)       10%",
                                                     "ADAIR     - Example Valley Community (illustrative)      2%"}));
    MainScreen& s = make();
    calculator = std::make_unique<Calculator>(record, calcState, state, twenty, s, dialogs,
                                              NVQ_SOURCE_DIR "/tests/calc/data", file("xnvqnet06.dat"));
    overrides = std::make_unique<OverridesPage>(record, state, dialogs);
    credits = std::make_unique<CreditsPage>(record, state, dialogs, starter, programFolder());

    WindowSeams& seams = s.seams();
    seams.calc = [this] { calculator->calc(); };
    auto show = [](QWidget* w) {
      w->show();
      w->raise();
      w->activateWindow();
    };
    seams.showOverridesPage = [this, show] { show(overrides.get()); };
    seams.showCreditsPage = [this, show] { show(credits.get()); };
    seams.fillSchoolDistrictLists = [this](const std::vector<std::string>& lines) {
      credits->addSchoolDistricts(lines);
    };
    auto backToMain = [&s] {
      s.show();
      s.raise();
      s.activateWindow();
    };
    auto corner = [&s] { return s.frameGeometry().topLeft(); };
    // A page never calls the calculator itself: the request goes to the main screen, whose calc
    // seam runs it, so the screen's own result is renewed as well.
    overrides->recalculate = [&s] { s.recalculate(); };
    overrides->showMainScreen = backToMain;
    overrides->ident = [&s] { s.ident(); };
    overrides->sectionIndex = [&s] { return s.List1->currentRow(); };
    overrides->mainScreenCorner = corner;
    credits->recalculate = [&s] { s.recalculate(); };
    credits->showMainScreen = backToMain;
    credits->ident = [&s] { s.ident(); };
    credits->mainScreenCorner = corner;
    // Loading comes last because it hands the district lines to fillSchoolDistrictLists, which
    // needs both the seam and the credits page in place.
    ASSERT_TRUE(s.load());
  }
  // The pages' callbacks hold references to the main screen, so both pages are destroyed before
  // the base fixture's own teardown runs.
  void TearDown() override {
    overrides.reset();
    credits.reset();
    MainScreenTest::TearDown();
  }

  CalcState calcState;
  TwentyPercentFlags twenty;
  std::unique_ptr<Calculator> calculator;
  std::unique_ptr<OverridesPage> overrides;
  std::unique_ptr<CreditsPage> credits;
};

TEST_F(PagesWiring, TheLoadFillsTheDistrictListsAndTheButtonShowsTheCreditsPage) {
  EXPECT_EQ(credits->Combo3->count(), 2);
  EXPECT_TRUE(credits->Combo4->itemText(0).startsWith("ADAIR"));
  screen->Command23->click();
  EXPECT_TRUE(credits->isVisible());
}

TEST_F(PagesWiring, RowEightShowsTheOverridesPageAndAnOverrideReachesTheResult) {
  record.wage1 = "60000";
  record.wage2 = "30000";
  screen->recalculate();
  const std::string before = screen->monthlySupport();
  ASSERT_FALSE(before.empty());

  screen->selectSection(8);
  EXPECT_TRUE(overrides->isVisible());
  record.fedtaxoverride1 = "0";
  // Leaving the box turns "0" into "0.00" and recalculates. Zero is a real override here: the
  // federal tax becomes 0 instead of being computed.
  overrides->leaveBox(overrides->Text31);
  EXPECT_EQ(record.fedtaxoverride1.get(), "0.00");
  EXPECT_NE(screen->monthlySupport(), before);
  EXPECT_DOUBLE_EQ(calcState.ftl1.num(), 0);
}

}  // namespace

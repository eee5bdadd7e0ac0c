// The credits page, the overrides page and the viewing window behind a real main screen,
// as the program wires them: none is built at start, and one built at its first use shows
// what a window built at start and kept up to date all along shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "app/wiring/sidewindows.h"
#include "common/textfile.h"
#include "documents/viewsettings.h"
#include "mainscreenfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

QStringList items(QComboBox* box) {
  QStringList l;
  for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
  return l;
}

class SideWindowsTest : public MainScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeTextLines(file("nvqsrtx.txt"), {"STORY     - Example Lake Community (illustrative)       10%",
                                                     "ADAIR     - Example Valley Community (illustrative)      2%"}));
    seams.calc = [this] { ++calcs; };
    make();
    windows = std::make_unique<SideWindows>(*screen, calcState, options, [this] { return reversing; });
  }
  void TearDown() override {
    windows.reset();
    MainScreenTest::TearDown();
  }
  void startOver() {
    dialogs.expectMessage("All information will be erased!", Answer::Yes);
    screen->Command3->click();
  }
  void writeSetting(const char* name, const std::string& text) {
    ASSERT_TRUE(writeTextLines(file(name), {text}));
  }

  CalcState calcState;
  ViewingOptions options;
  bool reversing = false;
  int calcs = 0;
  std::unique_ptr<SideWindows> windows;
};

TEST_F(SideWindowsTest, TheCreditsPageIsBuiltWhenFirstShownWithTheListsTheLoadGave) {
  // A page built at start, fed as the program fed it, is what the late one must match.
  CreditsPage eager(record, state, dialogs, starter, programFolder());
  auto lazyFill = screen->seams().fillSchoolDistrictLists;
  screen->seams().fillSchoolDistrictLists = [&](const std::vector<std::string>& lines) {
    eager.addSchoolDistricts(lines);
    lazyFill(lines);
  };
  ASSERT_TRUE(screen->load());
  record.schooldistrict1 = std::string("ADAIR     - Example Valley Community (illustrative)      2%");
  record.schooldistrict2 = std::string("typed by hand");
  EXPECT_EQ(windows->credits.ifBuilt(), nullptr);

  screen->Command23->click();
  CreditsPage* page = windows->credits.ifBuilt();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(items(page->Combo3).size(), 2);
  for (auto [late, early] : {std::pair{page->Combo3, eager.Combo3}, std::pair{page->Combo4, eager.Combo4}}) {
    EXPECT_EQ(items(late), items(early));
    EXPECT_EQ(late->currentIndex(), early->currentIndex());
    EXPECT_EQ(late->currentText(), early->currentText());
  }
  EXPECT_TRUE(page->Combo4->itemText(0).startsWith("ADAIR"));
  EXPECT_EQ(page->Combo4->currentText(), "typed by hand");
}

TEST_F(SideWindowsTest, StartOverEmptiesTheDistrictListsWhetherThePageWasBuiltOrNot) {
  ASSERT_TRUE(screen->load());
  startOver();
  EXPECT_EQ(windows->credits.ifBuilt(), nullptr) << "Start Over builds nothing";
  EXPECT_EQ(windows->credits.get().Combo3->count(), 0) << "as the page built at start is left";

  // Built, the page is hidden and emptied; its next district lines come from its own file read.
  windows->credits->addSchoolDistricts({"ADAIR x 2%"});
  windows->credits->show();
  startOver();
  EXPECT_FALSE(windows->credits->isVisible());
  EXPECT_EQ(windows->credits->Combo4->count(), 0);
}

TEST_F(SideWindowsTest, TheSpouseExemptionValuesRecalculateWithoutThePage) {
  // A page built at start, with its own rule, counts its recalculations beside the program's.
  int eagerCalcs = 0;
  OverridesPage eager(record, state, dialogs);
  eager.recalculate = [&] { ++eagerCalcs; };
  eager.exchanging = [this] { return reversing; };
  ASSERT_TRUE(screen->load());
  auto fromNow = [&] { eagerCalcs = calcs = 0; };

  fromNow();
  record.spouseexemption1 = 1;  // by code, as a client file or Reverse sets it
  EXPECT_EQ(calcs, 1);
  EXPECT_EQ(eagerCalcs, 1);

  fromNow();
  state.f7old = 1;
  record.spouseexemption2 = 1;
  state.f7old = 0;
  reversing = true;
  record.spouseexemption2 = 0;
  reversing = false;
  EXPECT_EQ(calcs, 0);
  EXPECT_EQ(eagerCalcs, 0);

  record.spouseexemption2 = 1;
  record.fedtaxoverride1 = std::string("12.00");
  record.keepspousalsupport = 1;
  fromNow();
  startOver();
  const int startOverCalcs = calcs - 1;  // Start Over's own calculation is not the page's
  EXPECT_EQ(startOverCalcs, eagerCalcs);
  EXPECT_GT(eagerCalcs, 0) << "clearing the ticked values recalculates";
  EXPECT_EQ(windows->overrides.ifBuilt(), nullptr);

  // The page built now shows what the page built at start shows.
  record.spouseexemption1 = 1;
  screen->selectSection(8);
  OverridesPage* page = windows->overrides.ifBuilt();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  for (auto [late, early] : {std::pair{page->Check1, eager.Check1}, std::pair{page->Check2, eager.Check2},
                             std::pair{page->Check3, eager.Check3}})
    EXPECT_EQ(late->isChecked(), early->isChecked());
  EXPECT_TRUE(page->Check2->isChecked());
  ASSERT_EQ(page->boxes().size(), eager.boxes().size());
  for (size_t i = 0; i < page->boxes().size(); ++i) EXPECT_EQ(page->boxes()[i]->text(), eager.boxes()[i]->text());

  // Clicked on the late page, a box recalculates once, as on the page built at start.
  fromNow();
  page->Check3->click();
  EXPECT_EQ(calcs, 1);
  EXPECT_EQ(eagerCalcs, 1);
}

TEST_F(SideWindowsTest, TheViewingDefaultsAreLoadedAtStartAndTheWindowBuiltWhenFirstShown) {
  // Loaded again by Start Over below; the defaults at start came from no files.
  EXPECT_EQ(record.represent.text(), "Petitioner");
  EXPECT_EQ(record.petitioner.text(), "NC");
  ASSERT_TRUE(screen->load());

  // A client file's roles and the menu's option, with the window never built.
  record.represent = std::string("Respondent");
  record.petitioner = std::string("C");
  screen->seams().setViewingOption(false, true);
  EXPECT_EQ(options.showmedpercent, 1);
  EXPECT_FALSE(screen->seams().viewingWindowVisible());
  screen->seams().hideViewingWindow();
  EXPECT_EQ(windows->viewing.ifBuilt(), nullptr);

  ViewingWindow& w = windows->viewing.get();
  EXPECT_EQ(record.represent.text(), "Respondent") << "building the window keeps the file's roles";
  EXPECT_TRUE(w.Check1->isChecked());
  EXPECT_FALSE(w.Check2->isChecked());
  EXPECT_EQ(w.List4->count(), 6);
  w.show();
  EXPECT_TRUE(screen->seams().viewingWindowVisible());
  screen->seams().setViewingOption(true, true);
  EXPECT_TRUE(w.Check2->isChecked());
  EXPECT_EQ(options.showweekly, 1);
}

TEST_F(SideWindowsTest, StartOverLoadsTheViewingDefaultsWhetherTheWindowWasBuiltOrNot) {
  ASSERT_TRUE(screen->load());
  writeSetting(viewsettings::kWeeklyFile, "1");
  for (bool built : {false, true}) {
    SCOPED_TRACE(built ? "built" : "never built");
    if (built) windows->viewing->show();
    record.represent = std::string("Respondent");
    options.showweekly = 0;
    options.showmedpercent = 1;
    calcState.v = 3;
    startOver();
    EXPECT_EQ(record.represent.text(), "Petitioner");
    EXPECT_EQ(calcState.v, 0);
    EXPECT_EQ(options.showweekly, 1);
    EXPECT_EQ(options.showmedpercent, 0);
    EXPECT_EQ(windows->viewing.ifBuilt() != nullptr, built);
    if (built) {
      EXPECT_FALSE(windows->viewing->isVisible());
      EXPECT_TRUE(windows->viewing->Check2->isChecked());
      EXPECT_FALSE(windows->viewing->Check1->isChecked());
    }
  }
}

}  // namespace

// The additional tax credits page over a real calculation: computed credits and the lock,
// the school-district lists and their surtax, the load guard, leaving and closing the page,
// the key filter, help and the surtax list editor.
#include "calc/ui/creditspage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>

#include "pagesfixture.h"
#include "support/pasting.h"
#include "toolkit/activation.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// The lines are out of alphabetical order so that the sorting can be seen, the rates have one and
// two digits, and the last line has no rate at all.
const char* const kList =
    "ADAIR     - Example Valley Community (illustrative)      2%\r\n"
    "STORY     - Example Lake Community (illustrative)       10%\r\n"
    "BOONE     - Example Hills Community (illustrative)       5%\r\n"
    "BENTON    - No rate on this line\r\n";

// Holds a page built over the base fixture's record, main screen and dialogs, with its callbacks
// replaced by counters. The tests use those counts to tell a change that must recalculate from one
// that must stay quiet.
class Credits : public PagesTest {
 protected:
  Credits() {
    writeFile("nvqsrtx.txt", kList);
    page = std::make_unique<CreditsPage>(record, mainScreen, dialogs, starter, programFolder());
    page->recalculate = counted();
    page->showMainScreen = [this] { ++mainShown; };
  }
  // The page goes first, while the record, main screen and dialogs it was built over still exist
  // in the base class.
  ~Credits() override { page.reset(); }
  // The window system activates only a shown window.
  void activate() {
    page->show();
    WindowActivation::instance().windowActivated(page.get());
  }
  // Chooses the list entry that begins with `start`, as a click on it does.
  static void choose(QComboBox* box, const QString& start) {
    // Setting the index from code does not emit activated, which Qt keeps for the user's own
    // choice, so the signal is sent by hand after it. A failed ASSERT leaves only this helper, not
    // the calling test.
    int i = box->findText(start, Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << start.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  std::unique_ptr<CreditsPage> page;
  int mainShown = 0;
};

TEST_F(Credits, TheCalculationFillsTheCreditsUnlessTheyAreLocked) {
  calculator->calc();
  // The custodial parent claims the one child: the child tax credit of 1,000.
  EXPECT_EQ(page->Text6->text(), "1000.00");
  EXPECT_EQ(page->Text2->text(), "0.00");

  showActive(page.get());
  type(page->Text6, "250");
  calculator->calc();
  EXPECT_EQ(page->Text6->text(), "1000.00");  // the typed amount is replaced

  // Setting the lock only marks the record and runs no calculation; its effect shows at the next
  // one, which leaves the typed 250 alone.
  page->Check1->click();
  EXPECT_EQ(record.lockcredits.get(), 1);
  EXPECT_EQ(recalculations, 0);
  page->Text6->selectAll();
  type(page->Text6, "250");
  calculator->calc();
  EXPECT_EQ(page->Text6->text(), "250");
  // The kept amount also reaches the tax and not just the box: 1,840 - 250 = 1,590.
  EXPECT_NEAR(state.ftl2.num(), 1840 - 250, 1e-6);
}

TEST_F(Credits, ChoosingADistrictAddsItsSurtaxToTheIowaTax) {
  activate();
  ASSERT_EQ(page->Combo3->count(), 4);
  // Sorted, as the lists keep themselves.
  EXPECT_TRUE(page->Combo3->itemText(0).startsWith("ADAIR"));
  EXPECT_TRUE(page->Combo3->itemText(3).startsWith("STORY"));
  EXPECT_EQ(page->Combo4->count(), 4);
  EXPECT_EQ(page->Combo3->currentText().toStdString(), kNoSchoolDistrict);

  calculator->calc();
  // The Iowa tax with no surtax, the base for the checks below. A 10 % district must give exactly
  // a tenth of it as surtax and 1.10 times it as the total.
  const double untaxed = state.estl1.num();
  EXPECT_DOUBLE_EQ(state.ncsts.num(), 0);

  choose(page->Combo3, "STORY");
  EXPECT_EQ(recalculations, 1);
  EXPECT_TRUE(record.schooldistrict1.get().ends_with("10%"));
  EXPECT_NEAR(state.ncstsp.num(), 0.10, 1e-12);
  EXPECT_NEAR(state.ncsts.num(), untaxed * 0.10, 1e-6);
  EXPECT_NEAR(state.estl1.num(), untaxed * 1.10, 1e-6);

  choose(page->Combo4, "ADAIR");  // one digit, a blank before it
  EXPECT_EQ(recalculations, 2);
  EXPECT_NEAR(state.cstsp.num(), 0.02, 1e-12);

  choose(page->Combo3, "BENTON");  // no final "%": no surtax
  EXPECT_DOUBLE_EQ(state.ncsts.num(), 0);
  // Back at the starting figure after several runs, so the surtax is worked out afresh and does
  // not pile up on the earlier total.
  EXPECT_NEAR(state.estl1.num(), untaxed, 1e-6);
}

TEST_F(Credits, ATypedRateRecalculatesAndIsCompletedWhenThePageIsLeft) {
  showActive(page.get());
  page->Combo3->setFocus();
  // Selected text is replaced by the key; otherwise the 5 would be added to the text already in
  // the box.
  page->Combo3->lineEdit()->selectAll();
  QTest::keyClick(page->Combo3, Qt::Key_5);
  // The key and the change it makes each recalculate.
  EXPECT_EQ(recalculations, 2);
  EXPECT_EQ(record.schooldistrict1.get(), "5");
  EXPECT_DOUBLE_EQ(state.ncsts.num(), 0);  // not a rate yet

  // Leaving completes both districts: the bare 5 gets its percent sign, and the untouched one is
  // stored as the "none" text.
  page->Command2->click();  // RETURN
  EXPECT_EQ(record.schooldistrict1.get(), "5%");
  EXPECT_EQ(record.schooldistrict2.get(), "(none selected)");
  EXPECT_EQ(page->Combo3->currentText(), "5%");
  EXPECT_EQ(mainShown, 1);
  EXPECT_FALSE(page->isVisible());

  // The runs during typing saw a bare 5 and took no surtax. A run after the completion reads 5% as
  // 0.05.
  calculator->calc();
  EXPECT_NEAR(state.ncstsp.num(), 0.05, 1e-12);
}

TEST_F(Credits, TheLoadGuardKeepsTheCustodialDistrictQuiet) {
  activate();
  // While this is set, a choice or typed text in the custodial list still reaches the record but
  // starts no calculation.
  mainScreen.f7old = 1;
  choose(page->Combo4, "BOONE");
  EXPECT_EQ(recalculations, 0);
  // setText does not emit textEdited, so the signal that stands for the user's typing is sent
  // separately.
  page->Combo4->lineEdit()->setText("7");
  emit page->Combo4->lineEdit()->textEdited("7");
  EXPECT_EQ(recalculations, 0);
  EXPECT_EQ(record.schooldistrict2.get(), "7");

  // Values a client file sets from code never recalculate.
  record.schooldistrict1 = "ADAIR     - Example Valley Community (illustrative)      2%";
  EXPECT_TRUE(page->Combo3->currentText().startsWith("ADAIR"));
  EXPECT_EQ(recalculations, 0);

  mainScreen.f7old = 0;
  choose(page->Combo4, "BOONE");
  EXPECT_EQ(recalculations, 1);
}

TEST_F(Credits, DependentsSeventeenAndOlderRecalculateWhenChosen) {
  record.dependents2 = "2";
  calculator->calc();
  // Both dependents count at 1,000 each. Once one of them is given as seventeen or older, one is
  // left and the credit falls to 1,000.
  EXPECT_NEAR(state.ctc2.num(), 2000, 1e-6);
  choose(page->Combo2, "1");
  EXPECT_EQ(record.dependents17plus2.get(), "1");
  EXPECT_EQ(recalculations, 1);
  EXPECT_NEAR(state.ctc2.num(), 1000, 1e-6);
}

TEST_F(Credits, ShortListsAreNotFilledTwice) {
  // One entry is already there before the file is read. Simply adding the file's four lines would
  // make five, and a second activation nine.
  page->addSchoolDistricts({"ADAIR     - Example Valley Community (illustrative)      2%"});
  activate();
  activate();
  EXPECT_EQ(page->Combo3->count(), 4);
  EXPECT_EQ(page->Combo4->count(), 4);

  page->emptySchoolDistrictLists();
  EXPECT_EQ(page->Combo3->count(), 0);
  std::remove((folder / "nvqsrtx.txt").c_str());
  activate();  // a missing list: the lists stay as they are
  EXPECT_EQ(page->Combo3->count(), 0);
}

TEST_F(Credits, TheCloseBoxLeavesThePageAndKeepsItsEntries) {
  showActive(page.get());
  record.fedcreditdesc1 = "Adoption credit";
  // The blank before the digit goes too: " 4" is stored as "4%", so the close box completes a rate
  // just as RETURN does.
  record.schooldistrict2 = " 4";
  page->close();
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(mainShown, 1);
  EXPECT_EQ(record.fedcreditdesc1.get(), "Adoption credit");
  EXPECT_EQ(record.schooldistrict2.get(), "4%");
  EXPECT_EQ(page->Text1->text(), "Adoption credit");
}

TEST_F(Credits, AmountBoxesTakeDigitsAndLeaveFormattedWithoutRecalculating) {
  showActive(page.get());
  // Eight digits before the point, and ten characters in all.
  type(page->Text4, "12a3456789.25");
  EXPECT_EQ(page->Text4->text(), "12345678.2");
  page->Text8->setFocus();
  QCoreApplication::processEvents();
  // Formatting on leaving adds the second decimal, so the stored text may be one character longer
  // than typing allows.
  EXPECT_EQ(record.statecredit1.get(), "12345678.20");
  type(page->Text8, "7.5");
  page->Text7->setFocus();
  EXPECT_EQ(record.statecredit2.get(), "7.50");
  page->Text8->setFocus();
  page->Text8->clear();
  page->Text7->setFocus();
  EXPECT_EQ(record.statecredit2.get(), "7.50");  // code's clear() is not the user's
  EXPECT_EQ(recalculations, 0);

  type(page->Text1, "A description longer than twenty-five");
  EXPECT_EQ(page->Text1->text().size(), 25);
}

TEST_F(Credits, PastedAmountsGoThroughTheKeyFilter) {
  showActive(page.get());
  const std::pair<QLineEdit*, Text*> boxes[] = {{page->Text2, &record.fedcredit1},
                                                {page->Text4, &record.statecredit1},
                                                {page->Text6, &record.fedcredit2},
                                                {page->Text8, &record.statecredit2}};
  RefusedSignals refused;
  for (PasteWay way : pasteWays()) {
    for (const auto& [box, field] : boxes) {
      const std::string where = std::string(pasteWayName(way)) + " into " + box->objectName().toStdString();
      box->setFocus(Qt::MouseFocusReason);
      *field = "";
      // The dollar sign and commas are taken out before the figure is judged.
      paste(way, box, "$1,500");
      EXPECT_EQ(box->text(), "1500") << where;
      *field = "";
      // A letter, nine digits before the point, eleven characters: each refuses the figure whole.
      for (const char* changed : {"12a3.25", "123456789.2", "12345678.25"}) {
        // Unlike typing, a paste is all or nothing: one bad character leaves the box and the
        // record empty and must give exactly one refusal signal.
        const int before = refused.count;
        paste(way, box, changed);
        EXPECT_EQ(box->text(), "") << where << ": " << changed;
        EXPECT_EQ(field->get(), "") << where << ": " << changed;
        EXPECT_EQ(refused.count, before + 1) << where << ": " << changed;
      }
      // Twelve characters as pasted but ten without the commas, so it fits: the length is measured
      // after they are removed.
      paste(way, box, "12,345,678.2");
      EXPECT_EQ(field->get(), "12345678.2") << where;
    }
  }
  EXPECT_EQ(recalculations, 0);
}

TEST_F(Credits, HelpOffersTheIrsTextAndTheLockHasItsOwnNote) {
  dialogs.expectMessage("In this area you can enter the description and totals", Answer::Yes)
      .expectMessage("CHILD TAX CREDIT\r(HR 2014, The Taxpayer Relief Act of 1997)");
  page->Command1->click();
  EXPECT_EQ(dialogs.shown().front().buttons, Buttons::YesNo);
  // The second of the two buttons is No, so the long text opens only on a deliberate Yes.
  EXPECT_EQ(dialogs.shown().front().defaultButton, 2);

  dialogs.expectMessage("Would you like the Federal IRS English version", Answer::No);
  page->helpLabels.front()->clicked();

  dialogs.expectMessage("Would you like the Federal IRS English version", Answer::No);
  // The double-click is built by hand and sent straight to the box. It must ask the same question
  // as the help label above.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(page->Text3, &dbl);

  dialogs.expectMessage("The Child Tax Credit is automatically calculated by the program.");
  page->Command3->click();
}

TEST_F(Credits, TheSurtaxLabelsOpenTheListInTheTextEditor) {
  dialogs.expectMessage("Do you want to VIEW or CHANGE the School Surtax list", Answer::No);
  page->Label10->clicked();
  EXPECT_TRUE(starter.calls().empty());
  EXPECT_EQ(dialogs.shown().back().title, "Surtax Changes");

  // A click and a double-click on the labels ask the same question. Only Yes starts the editor,
  // with the list in the program folder as its one argument.
  dialogs.expectMessage("Do you want to VIEW or CHANGE the School Surtax list", Answer::Yes);
  page->Label9->doubleClicked();
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "notepad");
  EXPECT_EQ(starter.calls()[0].arguments, (std::vector<std::string>{folder / "nvqsrtx.txt"}));
}

TEST_F(Credits, TheColourSettingPaintsTheCustodialBoxes) {
  // The number holds blue in its high byte and red in its low one: 14745599 is E0FFFF, so red FF,
  // green FF and blue E0. Reading it as red first would give a light cyan. The file must exist
  // before the page is activated, as that is when the colour is applied here.
  writeFile("nvq-ccolor.txt", "14745599\r\n");  // &H00E0FFFF: a light yellow
  const QColor before = page->Text1->palette().color(QPalette::Base);
  activate();
  const QColor yellow(0xFF, 0xFF, 0xE0);
  for (QWidget* w : std::initializer_list<QWidget*>{page->Text5, page->Text8, page->Combo2, page->Combo4})
    EXPECT_EQ(w->palette().color(QPalette::Base), yellow) << w->objectName().toStdString();
  EXPECT_EQ(page->Text1->palette().color(QPalette::Base), before);
}

TEST_F(Credits, Screenshot) {
  activate();
  calculator->calc();
  record.fedcreditdesc2 = "Child tax credit";
  record.statecreditdesc1 = "Tuition credit";
  record.schooldistrict1 = "STORY     - Example Lake Community (illustrative)       10%";
  writeFile("nvq-ccolor.txt", "14745599\r\n");
  // The page was activated before the colour file existed, so the colours have to be applied by a
  // direct call.
  page->ccolors();
  page->show();
  QImage image = shoot(page.get(), "creditspage");
  // The image is measured in device pixels: at a ratio of 2 it is twice the page's width and
  // height.
  EXPECT_EQ(image.size(), page->size() * page->devicePixelRatio());
}

}  // namespace

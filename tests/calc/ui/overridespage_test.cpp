// The overrides page over a real calculation: typing an override and leaving the box
// changes the result, the key filter and the Enter cycle, Clear, the spouse-exemption boxes
// and the load guard, the custodial colour, help and leaving the page.
#include "calc/ui/overridespage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeySequence>

#include "pagesfixture.h"
#include "support/pasting.h"
#include "toolkit/activation.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class Overrides : public PagesTest {
 protected:
  Overrides() {
    page = std::make_unique<OverridesPage>(record, mainScreen, dialogs);
    page->recalculate = counted();
    page->showMainScreen = [this] { ++mainShown; };
  }
  ~Overrides() override { page.reset(); }
  // Shown and active, the focus on Done, nothing counted yet.
  void showPage() {
    showActive(page.get());
    page->Command2->setFocus();
    recalculations = 0;
  }
  std::unique_ptr<OverridesPage> page;
  int mainShown = 0;
};

TEST_F(Overrides, ATypedFederalTaxOverrideChangesTheResultWhenTheBoxIsLeft) {
  calculator->calc();
  const double computed = state.ftl1.num();
  const double support = state.msa.num();
  ASSERT_NEAR(computed, 9445, 1e-6);
  showActive(page.get());

  type(page->Text31, "1x2-3.4.5");  // the letter, the minus and the second point are dropped
  EXPECT_EQ(page->Text31->text(), "123.45");
  EXPECT_EQ(record.fedtaxoverride1.get(), "123.45");
  EXPECT_EQ(recalculations, 0);

  leaveTo(page->Text32);
  EXPECT_EQ(page->Text31->text(), "123.45");
  EXPECT_EQ(recalculations, 1);
  EXPECT_DOUBLE_EQ(state.ftl1.num(), 123.45);
  // The Iowa taxable income deducts the federal tax as replaced.
  EXPECT_NEAR(state.ntis1.num(), 60000 - 123.45 - 1650, 1e-6);
  EXPECT_GT(state.msa.num(), support);

  // Emptied and left again: the computed tax comes back.
  page->Text31->setFocus();
  page->Text31->selectAll();
  QTest::keyClick(page->Text31, Qt::Key_Backspace);
  leaveTo(page->Text32);
  EXPECT_EQ(record.fedtaxoverride1.get(), "");
  EXPECT_NEAR(state.ftl1.num(), computed, 1e-6);
  EXPECT_NEAR(state.msa.num(), support, 1e-9);
}

TEST_F(Overrides, LeavingFormatsTheNumberAndAlwaysRecalculates) {
  showPage();
  type(page->Text42, "0");
  leaveTo(page->Command2);
  EXPECT_EQ(page->Text42->text(), "0.00");
  EXPECT_DOUBLE_EQ(state.ficatax2.num(), 0);  // "0.00" is an override of 0
  EXPECT_EQ(recalculations, 1);

  // Left without a change: the calculation runs all the same.
  page->Text42->setFocus();
  leaveTo(page->Command2);
  EXPECT_EQ(recalculations, 2);

  // A lone point stays as it is, and counts as 0.
  type(page->Text43, ".");
  leaveTo(page->Command2);
  EXPECT_EQ(page->Text43->text(), ".");
  EXPECT_DOUBLE_EQ(state.fs2.num(), 0);
}

TEST_F(Overrides, TaxBoxesTakeTenCharactersChildCareBoxesMore) {
  showActive(page.get());
  type(page->Text31, "12345678901");
  EXPECT_EQ(page->Text31->text(), "1234567890");
  type(page->Text4, "123456789012");
  EXPECT_EQ(page->Text4->text(), "123456789012");
}

TEST_F(Overrides, PastedTextGoesThroughTheKeyFilterOfAllTwentyBoxes) {
  showPage();
  QLineEdit* const taxBoxes[] = {page->Text31, page->Text32, page->Text37, page->Text38, page->Text39, page->Text40,
                                 page->Text41, page->Text42, page->Text43, page->Text44, page->Text73, page->Text74};
  QLineEdit* const childCareBoxes[] = {page->Text1, page->Text2, page->Text3, page->Text4,
                                       page->Text5, page->Text6, page->Text7, page->Text8};
  RefusedSignals refused;
  int refusals = 0;
  for (PasteWay way : pasteWays()) {
    for (int kind = 0; kind < 2; ++kind) {
      for (QLineEdit* box : kind == 0 ? std::vector<QLineEdit*>(std::begin(taxBoxes), std::end(taxBoxes))
                                      : std::vector<QLineEdit*>(std::begin(childCareBoxes), std::end(childCareBoxes))) {
        const std::string where = std::string(pasteWayName(way)) + " into " + box->objectName().toStdString();
        box->setFocus(Qt::MouseFocusReason);
        box->clear();
        paste(way, box, "-1,234.5");  // a sign would be dropped: refused whole
        EXPECT_EQ(box->text(), "") << where;
        paste(way, box, "$ 1,234.5");
        EXPECT_EQ(box->text(), "1234.5") << where;
        box->clear();
        paste(way, box, "123456789012");
        // The tax boxes take ten characters, so refuse the figure; the child-care boxes take it.
        EXPECT_EQ(box->text(), kind == 0 ? "" : "123456789012") << where;
        refusals += kind == 0 ? 2 : 1;
        EXPECT_EQ(refused.count, refusals) << where;
        leaveTo(page->Command2);
      }
    }
  }
  EXPECT_EQ(record.fedtaxoverride1.get(), "");
  EXPECT_EQ(record.ccnetexpenseoverride2.get(), "123456789012.00");

  // The paste keys paste here, through the filter as well.
  std::vector<QKeyCombination> keys{QKeyCombination(Qt::ControlModifier, Qt::Key_V)};
  if (QKeySequence::keyBindings(QKeySequence::Paste).contains(QKeySequence(Qt::ShiftModifier | Qt::Key_Insert)))
    keys.push_back(QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert));
  for (QKeyCombination k : keys) {
    page->Text31->setFocus(Qt::MouseFocusReason);
    page->Text31->clear();
    QGuiApplication::clipboard()->setText("$2,500.75");
    QTest::keyClick(page->Text31, k.key(), k.keyboardModifiers());
    EXPECT_EQ(page->Text31->text(), "2500.75") << QKeySequence(k).toString().toStdString();
  }
}

TEST_F(Overrides, EnterMovesThroughTheCycleAndIsDropped) {
  showActive(page.get());
  const std::pair<QLineEdit*, QLineEdit*> steps[] = {
      {page->Text31, page->Text32}, {page->Text39, page->Text40}, {page->Text44, page->Text1},
      {page->Text4, page->Text5},   {page->Text8, page->Text31}};
  for (const auto& [from, to] : steps) {
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
    EXPECT_EQ(from->text(), "");
  }
  EXPECT_EQ(page->nextInCycle(page->Text73), page->Text40);
  EXPECT_EQ(page->nextInCycle(page->Text74), page->Text1);
  EXPECT_EQ(recalculations, 9);  // every box left, by Enter or by the focus moving
}

TEST_F(Overrides, AChildCareOverrideHoldsWithoutChildCareExpenses) {
  record.ccfedcreditoverride2 = "300";
  record.ccnetexpenseoverride1 = "150";
  calculator->calc();
  EXPECT_DOUBLE_EQ(state.temp2f.num(), 300);
  EXPECT_DOUBLE_EQ(state.ncce1.num(), 150);
}

TEST_F(Overrides, ClearEmptiesTheTwentyBoxesOnly) {
  for (QLineEdit* box : page->boxes()) box->setText("1");
  for (Text* t : {&record.fedtaxoverride1, &record.eicoverride2, &record.ccnetexpenseoverride2})
    *t = "5";
  record.keepspousalsupport = 1;
  page->Command3->click();
  for (QLineEdit* box : page->boxes()) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
  EXPECT_EQ(record.fedtaxoverride1.get(), "");
  EXPECT_EQ(record.eicoverride2.get(), "");
  EXPECT_EQ(record.ccnetexpenseoverride2.get(), "");
  EXPECT_EQ(record.keepspousalsupport.get(), 1);
  EXPECT_EQ(recalculations, 0);
}

// The boxes are case fields a client file may just have filled: a page created afterwards
// shows them and empties nothing.
TEST_F(Overrides, APageCreatedLaterKeepsTheCasesOverrides) {
  page.reset();
  record.fedtaxoverride1 = "1200.00";
  record.ccnetexpenseoverride2 = "300.00";
  page = std::make_unique<OverridesPage>(record, mainScreen, dialogs);
  EXPECT_EQ(record.fedtaxoverride1.get(), "1200.00");
  EXPECT_EQ(record.ccnetexpenseoverride2.get(), "300.00");
  EXPECT_EQ(page->Text31->text(), "1200.00");
  EXPECT_EQ(page->Text8->text(), "300.00");
}

TEST_F(Overrides, TheBoxesShowWhatCodeWrites) {
  record.statestddedoverride2 = "2500.00";
  record.ccstaterefundoverride1 = "40.00";
  EXPECT_EQ(page->Text44->text(), "2500.00");
  EXPECT_EQ(page->Text3->text(), "40.00");
  EXPECT_EQ(recalculations, 0);
  EXPECT_TRUE(page->Text73->isHidden());
  EXPECT_TRUE(page->Label73->isHidden());
}

TEST_F(Overrides, SpouseExemptionBoxesRecalculateExceptWhileAFileIsRead) {
  page->Check2->click();
  EXPECT_EQ(record.spouseexemption1.get(), 1);
  EXPECT_EQ(recalculations, 1);
  record.spouseexemption2 = 1;  // set by another part of the program
  EXPECT_TRUE(page->Check3->isChecked());
  EXPECT_EQ(recalculations, 2);

  mainScreen.f7old = 1;
  record.spouseexemption1 = 0;
  record.spouseexemption2 = 0;
  EXPECT_FALSE(page->Check2->isChecked());
  EXPECT_EQ(recalculations, 2);
  mainScreen.f7old = 0;

  // The keep-spousal-support box waits for the next recalculation.
  page->Check1->click();
  EXPECT_EQ(record.keepspousalsupport.get(), 1);
  EXPECT_EQ(recalculations, 2);
}

TEST_F(Overrides, AnExchangeDuringItsOwnRecalculationDoesNotStartAnother) {
  // The split-custody pass exchanges the two boxes while the recalculation they started
  // runs; the exchange must not start the chain again.
  page->recalculate = [this] {
    ++recalculations;
    int one = record.spouseexemption1, two = record.spouseexemption2;
    record.spouseexemption1 = two;
    record.spouseexemption2 = one;
  };
  page->Check2->click();
  EXPECT_EQ(recalculations, 1);
  EXPECT_EQ(record.spouseexemption2.get(), 1);

  // Reverse's own exchange is quiet too; it recalculates when it is done.
  bool reversing = true;
  page->exchanging = [&] { return reversing; };
  record.spouseexemption1 = 1;
  EXPECT_EQ(recalculations, 1);
}

TEST_F(Overrides, TheColourSettingPaintsOnlyTheCustodialColumn) {
  writeFile("nvq-ccolor.txt", "&H00F0F0FF\r\n");  // blue-green-red: a light pink
  const QColor before = page->Text31->palette().color(QPalette::Base);
  page->ccolors();
  const QColor pink(0xFF, 0xF0, 0xF0);
  for (QLineEdit* box : {page->Text40, page->Text44, page->Text74, page->Text5, page->Text8})
    EXPECT_EQ(box->palette().color(QPalette::Base), pink) << box->objectName().toStdString();
  for (QLineEdit* box : {page->Text31, page->Text39, page->Text1, page->Text4})
    EXPECT_EQ(box->palette().color(QPalette::Base), before) << box->objectName().toStdString();

  writeFile("nvq-ccolor.txt", "no colour\r\n");
  page->ccolors();  // silently nothing
  EXPECT_EQ(page->Text40->palette().color(QPalette::Base), pink);
}

TEST_F(Overrides, ExplanationThenTheFocusGoesToTheFederalTaxBox) {
  showActive(page.get());
  page->Text8->setFocus();
  dialogs.expectMessage("This allows you to decide whether or not spousal support payments");
  page->Command4->click();
  EXPECT_NE(dialogs.shown().back().text.find("enterd into 'Other Deductions' will not be removed"),
            std::string::npos);
  EXPECT_EQ(QApplication::focusWidget(), page->Text31);
}

TEST_F(Overrides, HelpShowsTheMainScreenTopicAndComesBackForRowEight) {
  int topics = 0, row = 8;
  page->showTopicHelp = [&] {
    ++topics;
    page->hide();  // the topic box takes over
  };
  page->sectionIndex = [&] { return row; };
  page->Command1->click();
  EXPECT_EQ(topics, 1);
  EXPECT_TRUE(page->isVisible());

  row = 3;
  page->Label31->clicked();
  EXPECT_EQ(topics, 2);
  EXPECT_FALSE(page->isVisible());

  showActive(page.get());
  QTest::keyClick(page->windowHandle(), Qt::Key_F1);
  EXPECT_EQ(topics, 3);
}

TEST_F(Overrides, DoneAndEscLeaveThePageWithoutRecalculating) {
  int idents = 0;
  page->ident = [&] { ++idents; };
  page->Label46->clicked();
  EXPECT_EQ(idents, 1);

  showActive(page.get());
  page->Command2->click();
  EXPECT_EQ(mainShown, 1);
  EXPECT_FALSE(page->isVisible());

  showPage();
  QTest::keyClick(page->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(recalculations, 0);
}

TEST_F(Overrides, ActivationPlacesThePageBesideTheMainScreen) {
  page->mainScreenCorner = [] { return QPoint(100, 40); };
  page->show();
  WindowActivation::instance().windowActivated(page.get());
  EXPECT_EQ(page->pos(), QPoint(100 + twips::toPixelsX(2600), 40));
}

TEST_F(Overrides, Screenshot) {
  record.fedtaxoverride1 = "4000.00";
  record.statetaxoverride2 = "1250.50";
  record.ccnetexpenseoverride1 = "0.00";
  writeFile("nvq-ccolor.txt", "&H00F0F0FF\r\n");
  page->ccolors();
  page->show();
  QImage image = shoot(page.get(), "overridespage");
  EXPECT_EQ(image.size(), page->size() * page->devicePixelRatio());
}

}  // namespace

// The affidavit window as the user drives it: pages shown by the section list, rows added,
// replaced and deleted on the item pages and handed to the item lists in list-box order,
// the suggested expense items, the amount boxes and the help records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "caseinfo/ui/affidavitwindow.h"
#include "documents/ui/windowtest_support.h"
#include "support/pasting.h"
#include "support/scripteddialogs.h"

namespace nvq::testing {
namespace {

// Categories of the item lists, which differ from the section rows that show them. In these tests
// an asset section is its category plus 5 (section 13 shows 8), and an expense or installment
// section is its category plus 10 (section 19 shows 9, section 31 shows 21).
constexpr int kRealEstate = 0, kLessOtherDebts = 8, kHouse = 9, kRecreation = 17, kMisc = 20, kInstallments = 21;

// Drives a real, shown window over a record that the tests can read and change directly. The
// callbacks to the rest of the program are replaced by counters and fixed answers. The record,
// dialogs and services are declared before the window, so they outlive it.
class AffidavitWindowTest : public ::testing::Test {
 public:
  AffidavitWindowTest() {
    record.affidavitlists.clearaffidavitlists();
    services.programFolder = NVQ_PROGRAM_DIR;
    services.returnToMainScreen = [this] { ++returns; };
    services.dofinancialaffidavit = [this] { ++builds; };
    services.monthlySupport = [this] { return support; };
    // Stands for a calculator that could not be started, which makes Command7 show its message.
    services.startCalculator = [] { return false; };
    window = std::make_unique<AffidavitWindow>(record, dialogs, services);
    window->show();
    window->activateWindow();
    // Keyboard focus belongs to the active window. Without this wait, the focus changes that the
    // tests rely on for formatting and storing might not happen yet.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Reads the rows from the record, while shown() reads them from the list box; comparing the two
  // proves that the screen and the stored data agree.
  std::vector<std::string> stored(int category) const { return record.affidavitlists.rowsInUse(category); }
  std::vector<std::string> shown(QListWidget* list) const { return listRows(list); }
  // Sends real key presses, so the key filters of the box run. Nothing is cleared first: a test
  // that types into a filled box must empty its field beforehand, or the keys are added to the old
  // text.
  void type(QLineEdit* box, const char* text) {
    box->setFocus();
    QTest::keyClicks(box, text);
  }
  // Moves the focus into the box and out again to the section list, because amounts are formatted
  // when their box loses the focus.
  void leave(QLineEdit* box) {
    box->setFocus();
    window->List1->setFocus();
  }

  Caserecord record;
  ScriptedDialogs dialogs;
  AffidavitServices services;
  std::unique_ptr<AffidavitWindow> window;
  int returns = 0;
  int builds = 0;
  std::string support = "$412.00";
};

TEST_F(AffidavitWindowTest, SectionRowsShowTheirPages) {
  window->setSection(2);
  EXPECT_TRUE(window->Label18->isVisible());
  EXPECT_TRUE(window->Label18->text().startsWith("This program allows you"));
  window->setSection(5);
  EXPECT_FALSE(window->Label18->isVisible());
  EXPECT_TRUE(window->Frame2->isVisible());
  EXPECT_EQ(window->Label3->text(), "REAL ESTATE");
  // Command18 switches the section list between 2000 and 2995 on an asset page. The expense page
  // further down has a width of its own, 2955, which is easily misread as the same figure.
  EXPECT_EQ(window->sectionListWidth(), 2000);
  EXPECT_TRUE(window->Command18->isVisible());
  window->Command18->click();
  EXPECT_EQ(window->sectionListWidth(), 2995);
  window->Command18->click();
  EXPECT_EQ(window->sectionListWidth(), 2000);

  window->setSection(19);
  EXPECT_FALSE(window->Frame2->isVisible());
  EXPECT_TRUE(window->Frame6->isVisible());
  EXPECT_TRUE(window->Command19->isVisible());
  EXPECT_EQ(window->sectionListWidth(), 2955);

  // Row 1 has no page: everything is hidden, but the window stays open. Row 0, at the end of this
  // test, is the one that returns to the main screen.
  window->setSection(1);
  for (QWidget* page : std::initializer_list<QWidget*>{window->Frame1, window->Frame2, window->Frame3, window->Frame4,
                                                       window->Frame5, window->Frame6, window->Frame7, window->Frame8,
                                                       window->Label18})
    EXPECT_FALSE(page->isVisible()) << page->objectName().toStdString();
  EXPECT_EQ(returns, 0);

  window->setSection(32);
  EXPECT_EQ(window->Label32->text(), "Current Child Support Calculation is $412.00");
  // The support figure is fetched when the page is shown, so a later change does not reach the
  // label by itself.
  support = "$1.00";
  EXPECT_EQ(window->Label32->text(), "Current Child Support Calculation is $412.00");

  window->setSection(0);
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(AffidavitWindowTest, AssetsAreAddedReplacedAndDeletedAndStoredSorted) {
  window->setSection(5);
  type(window->Text3, "Farm");
  type(window->Text4, "120000");
  type(window->Text5, "u");
  // A single typed "u" is turned into the whole word, which then stands in the amount column like
  // a figure.
  EXPECT_EQ(record.assetdebt.get(), "Unknown");
  window->Command1->click();
  EXPECT_EQ(record.assetdesc.get(), "");
  EXPECT_FALSE(window->Command17->isVisible());  // nothing left to clear
  type(window->Text3, "cabin");
  window->Combo1->setFocus();
  // The owner is chosen by a key: "3" selects "With 3rd Party", which the row stores as the letter
  // T.
  QTest::keyClicks(window->Combo1, "3");
  EXPECT_EQ(record.assetowner.get(), "With 3rd Party");
  type(window->Text4, "734.56");
  window->Command1->click();

  // The owner letter stands at index 32, after the padded description. The value takes the next 13
  // characters with its leading blanks and the debt the last 12, both right-aligned: 32 + 1 + 13 +
  // 12 = 58. A debt left empty stays blank in the row.
  const std::string farm = "Farm                            J    120000.00     Unknown";
  const std::string cabin = "cabin                           T       734.56            ";
  // The order ignores letter case, so "cabin" comes before "Farm" although capitals sort first by
  // character code.
  EXPECT_EQ(stored(kRealEstate), (std::vector<std::string>{cabin, farm}));
  EXPECT_EQ(shown(window->List2), stored(kRealEstate));
  EXPECT_EQ(farm.size(), 58u);

  // Typing a description that a row has turns Add into Replace with the row's values.
  type(window->Text3, "FARM");
  EXPECT_EQ(window->Command1->text(), "Replace");
  EXPECT_TRUE(window->Command2->isVisible());
  EXPECT_EQ(record.assetvalue.get(), "120000.00");
  EXPECT_EQ(record.assetdebt.get(), "Unknown");
  // The match has just put "Unknown" into the debt, so it is emptied before the new figure is
  // typed.
  record.assetdebt = "";
  type(window->Text5, "5000.00");
  window->Command1->click();
  EXPECT_FALSE(window->Command17->isVisible());
  EXPECT_FALSE(window->Command2->isVisible());
  EXPECT_EQ(window->Command1->text(), "Add");
  // The asset page keeps the spelling as typed, so the replaced row now reads "FARM". The expense
  // page does the opposite and takes over the spelling of the row.
  EXPECT_EQ(stored(kRealEstate)[1], "FARM                            J    120000.00     5000.00");
  EXPECT_EQ(stored(kRealEstate).size(), 2u);

  // A clicked row comes back into the boxes; a blank value reads 0.00.
  clickRow(window->List2, 0);
  EXPECT_EQ(record.assetdesc.get(), "cabin");
  EXPECT_EQ(record.assetowner.get(), "With 3rd Party");
  EXPECT_EQ(record.assetvalue.get(), "734.56");
  EXPECT_EQ(record.assetdebt.get(), "0.00");
  window->Command2->click();
  EXPECT_EQ(stored(kRealEstate).size(), 1u);
  EXPECT_EQ(record.assetdesc.get(), "");

  // Another category starts empty; coming back shows exactly the stored rows.
  window->setSection(13);
  EXPECT_EQ(window->List2->count(), 0);
  EXPECT_TRUE(stored(kLessOtherDebts).empty());
  window->setSection(5);
  EXPECT_EQ(shown(window->List2), stored(kRealEstate));
}

TEST_F(AffidavitWindowTest, AnEmptyDescriptionOrAnOverlongValueIsRefused) {
  window->setSection(6);
  // The expected message is named before the click, since the dialog comes up while the click is
  // being handled.
  dialogs.expectMessage("Please enter an asset description in the above boxes.");
  window->Command1->click();
  type(window->Text3, "Car");
  // Written straight into the field, because the box itself would not take so long a figure. Its
  // 14 characters exceed the 11 that the message allows.
  record.assetvalue = "12345678901.00";
  dialogs.expectMessage("at most 11 characters");
  window->Command1->click();
  EXPECT_EQ(window->List2->count(), 0);
}

// The limit counts the figure with its decimals. "1234567" has 7 characters, but as "1234567.00"
// it needs 10 and is too wide for the 9 of the expense column. "123456.78" fills those 9 exactly,
// and "1234567.89" fills the 10 of an installment column.
TEST_F(AffidavitWindowTest, AnAmountWiderThanItsColumnIsRefusedBeforeARowIsMade) {
  struct Case {
    int section;
    QLineEdit* description;
    Text* amount;
    QPushButton* add;
    QListWidget* list;
    int category;
    std::string value;
    bool fits;
  } cases[] = {
      {30, window->Text12, &record.expenseamount, window->Command11, window->List3, kMisc, "1234567.89", false},
      {30, window->Text12, &record.expenseamount, window->Command11, window->List3, kMisc, "1234567", false},
      {30, window->Text12, &record.expenseamount, window->Command11, window->List3, kMisc, "123456.78", true},
      {31, window->Text14, &record.installpayment, window->Command13, window->List4, kInstallments, "1234567890.00", false},
      {31, window->Text14, &record.installbalance, window->Command13, window->List4, kInstallments, "12345678901", false},
      {31, window->Text14, &record.installbalance, window->Command13, window->List4, kInstallments, "1234567.89", true},
  };
  for (const auto& c : cases) {
    window->setSection(c.section);
    type(c.description, "Boat");
    *c.amount = c.value;
    const auto before = stored(c.category);
    if (!c.fits) dialogs.expectMessage(c.section == 30 ? "The monthly amount may have at most 9 characters."
                                                       : "The monthly payment and the balance due may have at most 10 "
                                                         "characters each.");
    c.add->click();
    if (c.fits) {
      ASSERT_EQ(stored(c.category).size(), before.size() + 1) << c.value;
      const std::string row = stored(c.category).back();
      // An expense row is 30 for the description and 9 for the amount. An installment row is 30
      // and two amounts of 10, each behind two blanks: 30 + 12 + 12 = 54.
      EXPECT_EQ(row.size(), c.section == 30 ? 39u : 54u) << row;
      EXPECT_NE(row.find(c.value), std::string::npos) << row;
    } else {
      EXPECT_EQ(stored(c.category), before) << c.value;
      EXPECT_EQ(c.list->count(), static_cast<int>(before.size())) << c.value;
      // Comparing the first seven characters leaves room for decimals that formatting may have
      // added to the entry.
      EXPECT_EQ(c.amount->get().substr(0, 7), c.value.substr(0, 7));  // the entry stays to be mended
      *c.amount = "";
      // Typing adds to what a box holds, so the description is emptied before the next case types
      // its own.
      c.description->clear();
    }
  }
}

TEST_F(AffidavitWindowTest, InstallmentRowsKeepTheirColumns) {
  window->setSection(31);
  EXPECT_TRUE(window->Frame7->isVisible());
  type(window->Text14, "Loan");
  type(window->Text15, "50");
  type(window->Text16, "900");
  leave(window->Text16);
  window->Command13->click();
  const std::string row = "Loan" + std::string(26, ' ') + "  " + "     50.00" + "  " + "    900.00";
  EXPECT_EQ(stored(kInstallments), std::vector<std::string>{row});
  EXPECT_EQ(row.size(), 54u);

  // The match ignores letter case here too and loads the amounts of the row, which is why the
  // payment reads 50.00 again.
  type(window->Text14, "loan");
  EXPECT_EQ(window->Command13->text(), "Replace");
  EXPECT_EQ(record.installpayment.get(), "50.00");
  clickRow(window->List4, 0);
  window->Command14->click();
  EXPECT_TRUE(shown(window->List4).empty());
  EXPECT_EQ(record.affidavitlists.list(kInstallments).used(), 0);
}

// Suggestions are at first just shown, so visiting a page leaves the record unchanged. The first
// added or replaced item stores the whole list with it: ten rows for the house after one
// replacement, and 6 + 1 = 7 for recreation.
TEST_F(AffidavitWindowTest, SuggestedExpensesAreStoredOnlyWithTheFirstChange) {
  window->setSection(19);
  ASSERT_EQ(window->List3->count(), 10);
  EXPECT_EQ(window->List3->item(0)->text().toStdString(), "Association Fees                   0.00");
  window->setSection(20);
  window->setSection(19);
  EXPECT_EQ(window->List3->count(), 10);
  EXPECT_TRUE(stored(kHouse).empty());

  // A description equal to a row but for letter case takes the row's own spelling.
  type(window->Text12, "telephone");
  EXPECT_EQ(window->Command11->text(), "Replace Item");
  EXPECT_EQ(record.expensedesc.get(), "Telephone");
  EXPECT_EQ(window->Text12->text(), "Telephone");
  EXPECT_EQ(record.expenseamount.get(), "0.00");
  // The matched row brought its 0.00 along, and typing "45" behind that would not give 45.
  record.expenseamount = "";
  type(window->Text13, "45");
  window->Command11->click();
  ASSERT_EQ(stored(kHouse).size(), 10u);
  EXPECT_EQ(stored(kHouse)[8], "Telephone" + std::string(21, ' ') + "    45.00");
  // Typing can go on past a match.
  type(window->Text12, "TELEPHONE bill");
  // After the ninth letter the text matches and is respelled "Telephone"; the remaining keys
  // follow it. The result matches no row any more, so the button goes back to adding.
  EXPECT_EQ(record.expensedesc.get(), "Telephone bill");
  EXPECT_EQ(window->Command11->text(), "Add Item");
  window->Command8->click();
  EXPECT_EQ(record.suggesteditemsplaced[0], "-1");

  // Recreation: a new item stores the six suggestions with it, and no second copy appears.
  window->setSection(27);
  type(window->Text12, "Bowling");
  type(window->Text13, "20");
  window->Command11->click();
  EXPECT_EQ(stored(kRecreation).size(), 7u);
  window->setSection(27);
  EXPECT_EQ(window->List3->count(), 7);

  window->setSection(30);
  EXPECT_EQ(window->List3->count(), 0);
  dialogs.expectMessage("Please select an item to delete by clicking on that item");
  window->Command16->click();
  dialogs.expectMessage("Please enter a description to add");
  window->Command11->click();
  type(window->Text12, "Stamps");
  window->Command11->click();
  // An expense may be added without an amount. The 33 blanks are 24 that fill the description to
  // 30 and the 9 of the empty amount column.
  EXPECT_EQ(stored(kMisc), std::vector<std::string>{"Stamps" + std::string(33, ' ')});

  // Tips off and on again: the suggestions come back on top of the stored rows.
  window->setSection(19);
  // The ten stored rows and the ten suggestions make 20. The next click takes the list back to
  // ten, which must still be in list-box order.
  window->Command19->click();
  EXPECT_EQ(window->Command19->text(), "No Tips");
  EXPECT_EQ(window->List3->count(), 20);
  window->Command19->click();
  EXPECT_EQ(window->List3->count(), 10);
  std::vector<std::string> sorted = shown(window->List3);
  listBoxOrder(sorted);
  EXPECT_EQ(shown(window->List3), sorted);
}

TEST_F(AffidavitWindowTest, AmountBoxesTakeDigitsAndOnePointAndAreFormattedOnLeaving) {
  window->setSection(16);
  // The letter and the second point are dropped as they are typed: 1, 2, point, 5 and 0 remain,
  // giving "12.50".
  type(window->Text8, "1a2.5.0");
  EXPECT_EQ(record.disability1.get(), "12.50");
  leave(window->Text8);
  EXPECT_EQ(record.disability1.get(), "12.50");
  type(window->Text20, "3.5");
  leave(window->Text20);
  EXPECT_EQ(record.disability2.get(), "3.50");
  window->setSection(14);
  type(window->Text6, "150");
  leave(window->Text6);
  // The retainer boxes are an exception: leaving them adds no decimals, so "150" stays as typed.
  EXPECT_EQ(record.retainer1.get(), "150");
  window->setSection(3);
  window->Command21->click();
  // The buttons fill the month with blanks instead of emptying it, and the two dates differ in
  // width: 9 for the sworn month, 10 for the status month.
  EXPECT_EQ(record.swornmonth.get(), std::string(9, ' '));
  window->Command20->click();
  EXPECT_EQ(record.statusmonth.get(), std::string(10, ' '));
}

TEST_F(AffidavitWindowTest, PastedAmountsGoThroughTheKeyFilterOfEveryAmountBox) {
  struct Box {
    QLineEdit* box;
    Text* field;
    int section;
    int limit;  // 0: none
  } boxes[] = {
      {window->Text4, &record.assetvalue, 5, 11},          {window->Text5, &record.assetdebt, 5, 11},
      {window->Text6, &record.retainer1, 14, 10},          {window->Text7, &record.retainer2, 14, 10},
      {window->Text8, &record.disability1, 16, 0},         {window->Text9, &record.deductionamounta1, 16, 0},
      {window->Text10, &record.deductionamountb1, 16, 0},  {window->Text20, &record.disability2, 16, 0},
      {window->Text22, &record.deductionamounta2, 16, 0},  {window->Text24, &record.deductionamountb2, 16, 0},
      {window->Text13, &record.expenseamount, 30, 10},     {window->Text15, &record.installpayment, 31, 10},
      {window->Text16, &record.installbalance, 31, 10},    {window->Text17, &record.reqchildsupport, 32, 0},
      {window->Text18, &record.reqspousalsupport, 32, 0},  {window->Text19, &record.reqattorneyfees, 32, 0},
  };
  // With 13 characters this is longer than both limits in the table, 10 and 11, so just the boxes
  // without a limit accept it.
  const std::string digits = "12345678901.5";
  RefusedSignals refused;
  for (PasteWay way : pasteWays()) {
    for (const Box& b : boxes) {
      const std::string where = std::string(pasteWayName(way)) + " into " + b.box->objectName().toStdString();
      window->setSection(b.section);
      b.box->setFocus();
      QCoreApplication::processEvents();
      *b.field = "";
      // The dress goes; a figure longer than the box takes is refused whole.
      const int before = refused.count;
      paste(way, b.box, "$12,345,678,901.5 ");
      const bool fits = !b.limit || static_cast<int>(digits.size()) <= b.limit;
      EXPECT_EQ(b.field->get(), fits ? digits : "") << where;
      EXPECT_EQ(b.box->text().toStdString(), b.field->get()) << where;
      // The count is read anew for each box, so whatever the later paste of "3a" adds to it does
      // not disturb the next comparison.
      EXPECT_EQ(refused.count, before + (fits ? 0 : 1)) << where;
      *b.field = "12";
      // One bad character refuses the whole paste; the 3 must not slip in and turn 12 into 123.
      paste(way, b.box, "3a");  // a letter: nothing goes in
      EXPECT_EQ(b.field->get(), "12") << where;
      EXPECT_EQ(b.box->text(), "12") << where;
      *b.field = "";
    }
  }
  // Typed, a "u" makes the asset values "Unknown"; pasted, it is a letter like any other.
  window->setSection(5);
  window->Text4->setFocus();
  paste(PasteWay::ContextMenu, window->Text4, "u");
  EXPECT_EQ(record.assetvalue.get(), "");
  QTest::keyClick(window->Text4, Qt::Key_U);
  EXPECT_EQ(record.assetvalue.get(), "Unknown");
}

TEST_F(AffidavitWindowTest, ATypedDateInTheChoiceBoxesIsStored) {
  window->setSection(3);
  // Selects the present text first, so that the typed text replaces the choice in the box.
  auto typeInto = [](QComboBox* box, const char* text) {
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, text);
  };
  typeInto(window->Combo4, "Sept.");
  typeInto(window->Combo5, "15th");
  typeInto(window->Combo6, "2007");
  // Takes the focus out of the last box, so that the year too has been left before the record is
  // read.
  window->List1->setFocus();
  EXPECT_EQ(record.statusmonth.get(), "Sept.");
  EXPECT_EQ(record.statusday.get(), "15th");
  EXPECT_EQ(record.statusyear.get(), "2007");

  // Still in the box when the window goes: stored as shown.
  typeInto(window->Combo7, "Oct");
  window->hide();
  // An editable combo box may complete the typed letters to one of its entries. The record is
  // therefore compared with the text shown, and just the first three letters are fixed.
  EXPECT_EQ(record.swornmonth.get(), window->Combo7->currentText().toStdString());
  EXPECT_EQ(record.swornmonth.get().substr(0, 3), "Oct");
}

TEST_F(AffidavitWindowTest, HelpShowsTheRecordOfTheSelectedRow) {
  window->setSection(14);
  dialogs.expectMessage("retainer fee paid to each parent's attorney");
  QTest::mouseDClick(window->List1->viewport(), Qt::LeftButton, {},
                     window->List1->visualItemRect(window->List1->item(14)).center());
  ASSERT_FALSE(dialogs.shown().empty());
  EXPECT_EQ(dialogs.shown().back().title, "Help - Retainer Fee - Attorney");

  // Every row the window can ask for has a record.
  for (int row = 1; row <= 32; ++row) {
    // An empty expectation fits whatever text the row brings up; the texts are examined together
    // after the loop.
    dialogs.expectMessage("");
    window->setSection(row);
    QTest::mouseDClick(window->List1->viewport(), Qt::LeftButton, {},
                       window->List1->visualItemRect(window->List1->item(row)).center());
  }
  // Each of the 32 rows showed one dialog, so the last 32 belong to the loop and the earlier
  // retainer help is left out.
  for (std::size_t i = dialogs.shown().size() - 32; i < dialogs.shown().size(); ++i)
    EXPECT_NE(dialogs.shown()[i].text, "No help is available for this subject") << i;
}

TEST_F(AffidavitWindowTest, ButtonsReachTheRestOfTheProgram) {
  window->Command5->click();
  EXPECT_EQ(builds, 1);
  dialogs.expectMessage("No calculator found");
  window->Command7->click();
  dialogs.expectMessage("Highlight an item at the far left and press the F1 key");
  window->Command6->click();
  EXPECT_EQ(dialogs.shown().back().title, "Help - Norvane");
  window->Command9->click();
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(AffidavitWindowTest, Pictures) {
  // The rows are put into the record directly, and the list keeps its count apart from them, so
  // both must be set.
  record.affidavitlists.list(kRealEstate).rows = {"Farm                            J       120000     5000.00"};
  record.affidavitlists.list(kRealEstate).count = 1;
  const std::pair<int, const char*> pages[] = {{2, "affidavit_intro"}, {3, "affidavit_dates"},
                                               {5, "affidavit_assets"}, {16, "affidavit_income"},
                                               {17, "affidavit_residence"}, {19, "affidavit_expenses"},
                                               {31, "affidavit_installments"}, {32, "affidavit_requests"}};
  const QString dir = QStringLiteral(NVQ_BUILD_DIR "/screenshots");
  QDir().mkpath(dir);
  for (const auto& [row, name] : pages) {
    window->setSection(row);
    // The pictures are compared with nothing: the test fails only if one cannot be saved, which is
    // why the folder is made first.
    EXPECT_TRUE(window->grab().save(dir + "/" + name + ".png")) << name;
  }
}

}  // namespace
}  // namespace nvq::testing

namespace nvq::testing {
namespace {

// The keys go to the window handle and not to a box, so they take the way of real key presses and
// the window can act on them before the focused widget does.
TEST_F(AffidavitWindowTest, TheWindowSeesEnterAndEscFirst) {
  window->setSection(30);
  type(window->Text12, "Dentist");
  type(window->Text13, "80");
  // On an expense page Enter does the work of the Add button and formats the amount on the way.
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(stored(kMisc), std::vector<std::string>{"Dentist" + std::string(23, ' ') + "    80.00"});

  window->setSection(5);
  type(window->Text4, "12");
  // On an asset page Enter moves the focus and adds no row: from the value to the item list, from
  // the debt to the section list. Leaving the value formats it as usual.
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), window->List2);
  EXPECT_EQ(record.assetvalue.get(), "12.00");
  type(window->Text5, "3");
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), window->List1);

  // Esc leaves the window in the same way as row 0 and Command9: one return to the main screen,
  // and the window is hidden.
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace nvq::testing

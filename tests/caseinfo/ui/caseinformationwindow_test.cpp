/*
 * Drives a live case information window with synthetic keys, clicks and pastes, and checks what
 * reaches the shared case record. A test fills the record first, opens the window, picks a row of
 * the section list so that the page for it is built, then edits a field and moves the focus away,
 * because leaving a field is what stores it. The numbered widget members belong to the page on
 * show, so they are looked up again after the row changes. Dialogs are answered from a script
 * queued before the action that raises them.
 */
#include "caseinfo/ui/caseinformationwindow.h"

#include <QDir>
#include <QImage>
#include <fstream>

#include "caseinfofixture.h"
#include "support/pasting.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Slots of a family can be null, so this counts widgets and not slots; 0 means the page has no
// such field.
int membersOf(const CaseInformationWindow::Family<QLineEdit>& f) {
  int n = 0;
  for (const auto& m : f) n += m ? 1 : 0;
  return n;
}

TEST_F(CaseInfoTest, OpensOnTheStartPageOverTheMainScreen) {
  CaseInformationWindow& w = open();
  EXPECT_EQ(w.windowTitle(), "Norvane 2006  -  Information For Forms and Documents");
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_EQ(w.v, 0);
  ASSERT_TRUE(w.Label1[1]);
  EXPECT_TRUE(w.Label1[1]->text().startsWith("INFORMATION FOR FORMS AND DOCUMENTS\n\nCOMMON INFORMATION"));
  // The place and size come from the fixture's main screen geometry, which the window asks for
  // through a callback.
  EXPECT_EQ(w.pos(), mainGeometry.topLeft());
  EXPECT_EQ(w.size(), mainGeometry.size());
  ASSERT_TRUE(w.Command1[1]);
  EXPECT_EQ(w.Command1[1]->text(), "Return");
  EXPECT_EQ(w.Command1[1]->pos(), twips::point(8325, 6210));
  EXPECT_EQ(w.cc, "16777215");  // no colour file: white
  // A second activation (the lawyer list closing) builds nothing again.
  QLabel* start = w.Label1[1];
  // The same pointer afterwards proves that the label was kept, not rebuilt with equal text.
  w.opening();
  EXPECT_EQ(w.Label1[1], start);
}

TEST_F(CaseInfoTest, RowsOfOneGroupKeepThePageAndEmptyRowsClearIt) {
  CaseInformationWindow& w = openOn(7);
  EXPECT_EQ(w.v, 7);
  QLineEdit* county = w.Text1[1];
  ASSERT_TRUE(county);
  w.List1->setListIndex(8);
  // v names the page on show, not the highlighted row: rows 7 and 8 share page 7, so moving
  // between them must keep the widgets and whatever they hold.
  EXPECT_EQ(w.v, 7);
  EXPECT_EQ(w.Text1[1], county);
  w.List1->setListIndex(11);
  // A row without fields still becomes the current page, which is why v moves to 11 while the
  // families empty.
  EXPECT_EQ(w.v, 11);
  EXPECT_EQ(membersOf(w.Text1), 0);
  EXPECT_FALSE(w.Label1[1]);
  EXPECT_FALSE(w.Text2[1]);
  EXPECT_TRUE(w.Command1[1]);  // Return stays
}

TEST_F(CaseInfoTest, ParentPageStoresWhatIsTypedAndFiltersDates) {
  record.name1 = "Pat Doe";
  record.name2 = "Chris Doe";
  CaseInformationWindow& w = openOn(3);
  EXPECT_EQ(record.pname.get(), "Pat Doe");  // an empty stored name takes the main screen's
  EXPECT_EQ(w.Text1[2]->text(), "Chris Doe");
  typeAndLeave(w, w.Text1[4], "12 Elm St");
  EXPECT_EQ(record.rstreet.get(), "12 Elm St");
  typeAndLeave(w, w.Text1[7], "Iowa");
  EXPECT_EQ(record.pstate.get(), "Io");  // a state takes 2 characters
  // Typed slashes end a part early and pad it: 5/ becomes 05/, 7/ becomes 07/.
  typeAndLeave(w, w.Text1[27], "5/7/06");
  EXPECT_EQ(record.pdob.get(), "05/07/06");
  // Here no slash is typed: 123106 fills the date and the slashes are put in, then the surplus 9
  // and the x are dropped.
  typeAndLeave(w, w.Text1[30], "1231069x");
  EXPECT_EQ(record.rmdate.get(), "12/31/06");
  // The helper presses End first, so the X lands behind the name already shown.
  typeAndLeave(w, w.Text1[1], "X");
  EXPECT_EQ(record.pname.get(), "Pat DoeX");
  EXPECT_EQ(record.name1.get(), "Pat Doe");  // the main screen's name stays
  // Other fields take any key.
  typeAndLeave(w, w.Text1[23], "123-45/6789");
  EXPECT_EQ(record.pssn.get(), "123-45/6789");
}

TEST_F(CaseInfoTest, PastedDatesGoThroughTheDateKeyFilter) {
  // Each pair is the pasted text and what the box must show. In 13/45/99 the 3 and the 5 do not
  // survive, and the remaining 1 and 4 are padded to 01 and 04; in May 7 only the digit is left.
  const std::pair<QString, QString> cases[] = {
      {"5/7/06", "05/07/06"}, {"12-31-06", "12/31/06"}, {"13/45/99", "01/04/99"}, {"May 7", "7"}};
  // A null stored pointer marks the field of page 26, for which only the shown text is checked.
  struct Field {
    int row, member;
    Text* stored;  // on the parent page, where leaving stores the field
  } fields[] = {{3, 27, &record.pdob}, {3, 28, &record.rdob}, {3, 29, &record.pmdate}, {3, 30, &record.rmdate},
                {26, 2, nullptr}};
  CaseInformationWindow& w = open();
  for (PasteWay way : pasteWays()) {
    for (const Field& f : fields) {
      w.List1->setListIndex(f.row);
      QLineEdit* box = w.Text1[f.member];
      ASSERT_TRUE(box);
      for (const auto& [pasted, shows] : cases) {
        const std::string where = std::string(pasteWayName(way)) + " into member " + std::to_string(f.member) +
                                  ": " + pasted.toStdString();
        box->setFocus();
        // The box still holds the date of the previous case, which would mix with the paste.
        box->clear();
        paste(way, box, pasted);
        EXPECT_EQ(box->text(), shows) << where;
        // The record is compared only after this, since the focus change does the storing.
        w.List1->setFocus();
        if (f.stored) EXPECT_EQ(f.stored->get(), shows.toStdString()) << where;
      }
    }
  }
  // Other fields take what is pasted.
  w.List1->setListIndex(3);
  w.Text1[23]->setFocus();
  paste(PasteWay::ContextMenu, w.Text1[23], "123-45/6789");
  w.List1->setFocus();
  EXPECT_EQ(record.pssn.get(), "123-45/6789");
}

TEST_F(CaseInfoTest, CustodialFieldsTakeTheColourFromTheColourFile) {
  std::ofstream(folder / "nvq-ccolor.txt") << " 14745599 \r\n";  // Lemon Chiffon
  CaseInformationWindow& w = openOn(4);
  // Only the line end is cut; the blanks stay in cc, and the number still has to be understood
  // with them around it.
  EXPECT_EQ(w.cc, " 14745599 ");
  const QColor custodial = w.Text1[2]->palette().color(QPalette::Base);
  EXPECT_EQ(custodial, QColor(0xFF, 0xFF, 0xE0));  // blue-green-red E0 FF FF
  EXPECT_NE(w.Text1[1]->palette().color(QPalette::Base), custodial);
}

TEST_F(CaseInfoTest, RolesPageShowsAndStoresWhoPetitions) {
  record.petitioner = "";
  record.represent = "";
  CaseInformationWindow& w = openOn(2);
  EXPECT_EQ(w.Label1[2]->text(), "Noncustodial Parent is the ");
  EXPECT_EQ(w.Label1[3]->text(), "Custodial Parent is the ");
  EXPECT_EQ(w.Combo1[1]->currentText(), "Petitioner");
  EXPECT_EQ(w.Combo1[2]->currentText(), "Respondent");
  // With nothing stored, the custodial parent is shown as petitioner and the noncustodial parent
  // as respondent.
  EXPECT_EQ(w.Combo1[3]->currentText(), "Petitioner");
  EXPECT_EQ(record.petitioner.get(), "");  // nothing stored by showing
  // The noncustodial parent chosen as petitioner: the other box turns, and the focus goes
  // to the section list.
  w.Combo1[2]->setFocus();
  // Qt emits activated only for a user's choice, not for an index set from code, so the signal is
  // sent by hand after the index is in place.
  w.Combo1[2]->setCurrentIndex(0);
  emit w.Combo1[2]->activated(0);
  EXPECT_EQ(record.petitioner.get(), "NC");
  // The represent box had only been showing Petitioner; choosing a role stores its value too.
  EXPECT_EQ(record.represent.get(), "Petitioner");
  EXPECT_EQ(w.Combo1[3]->currentText(), "Respondent");
  EXPECT_TRUE(w.List1->hasFocus());
  // The represent box alone leaves the petitioner as it is.
  w.Combo1[1]->setCurrentIndex(1);
  emit w.Combo1[1]->activated(1);
  EXPECT_EQ(record.represent.get(), "Respondent");
  EXPECT_EQ(record.petitioner.get(), "NC");
  w.Combo1[3]->setCurrentIndex(0);
  emit w.Combo1[3]->activated(0);
  EXPECT_EQ(record.petitioner.get(), "C");
  // The two parent boxes stay opposite in both directions, whichever of them is changed.
  EXPECT_EQ(w.Combo1[2]->currentText(), "Respondent");
}

TEST_F(CaseInfoTest, LawFirmPageShowsTheInstallationsFirmAndRemembers) {
  state.firmname = "Doe & Roe";
  // A different name in the record shows which source wins: the page takes the firm from the main
  // screen's state, and the record ends up with that name.
  record.firmname = "Old Firm";
  CaseInformationWindow& w = openOn(6);
  EXPECT_EQ(w.Text1[1]->text(), "Doe & Roe");
  EXPECT_TRUE(w.Text1[1]->isReadOnly());
  typeAndLeave(w, w.Text1[1], "zzz");
  EXPECT_EQ(w.Text1[1]->text(), "Doe & Roe");
  EXPECT_EQ(record.firmname.get(), "Doe & Roe");
  // Remember right after typing: the button takes the focus, so the field is stored first.
  w.Text1[6]->setFocus();
  QTest::keyClicks(w.Text1[6], "555-0100");
  QTest::mouseClick(w.Command1[4], Qt::LeftButton);
  EXPECT_EQ(record.firmphone.get(), "555-0100");
  EXPECT_EQ(rememberCalls, 1);
  // A failed write is said, not swallowed.
  rememberWorks = false;
  dialogs.expectMessage("could not be saved");
  QTest::mouseClick(w.Command1[4], Qt::LeftButton);
}

TEST_F(CaseInfoTest, LawyerPageRemembersTheNameBeingTyped) {
  CaseInformationWindow& w = openOn(5);
  w.Text1[1]->setFocus();
  QTest::keyClicks(w.Text1[1], "Ann Smith");
  QTest::mouseClick(w.Command1[4], Qt::LeftButton);
  // The fixture copies the lawyer's name at the moment of the remember call, so this fails if the
  // field is stored only after the call.
  EXPECT_EQ(rememberedLawyer, "Ann Smith");
}

TEST_F(CaseInfoTest, CaseNotesAreStoredWhenLeftByReturn) {
  CaseInformationWindow& w = openOn(10);
  typeAndLeave(w, w.Text1[3], "EQ-123");
  EXPECT_EQ(record.docket.get(), "EQ-123");
  w.Text2[1]->setFocus();
  QTest::keyClicks(w.Text2[1], "called the clerk");
  QTest::mouseClick(w.Command1[1], Qt::LeftButton);
  EXPECT_EQ(record.notes.get(), "called the clerk");
  EXPECT_EQ(mainScreenShown, 1);
  // Unloading defers the deletion, so the host's window is checked after the posted deletions have
  // run; w must not be used from here on.
  settle();
  EXPECT_EQ(host->window(), nullptr);
}

TEST_F(CaseInfoTest, EscapeStoresTheFieldAndReturns) {
  CaseInformationWindow& w = openOn(30);
  w.Text1[2]->setFocus();
  QTest::keyClicks(w.Text1[2], "Recovery Unit");
  // Sent to the native window handle, the key takes the application's normal route instead of
  // going straight to the field.
  QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(record.copyto2.get(), "Recovery Unit");
  EXPECT_EQ(mainScreenShown, 1);
  // The window is hidden but not yet deleted, as settle has not run, so w can still be asked.
  EXPECT_FALSE(w.isVisible());
}

TEST_F(CaseInfoTest, ClickingASectionRowStoresTheFieldBeforeThePageChanges) {
  CaseInformationWindow& w = openOn(7);
  w.Text1[1]->setFocus();
  QTest::keyClicks(w.Text1[1], "Polk");
  // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
  // list itself.
  const QRect row = w.List1->visualItemRect(w.List1->item(14));
  QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, row.center());
  // Page 14 has a first text field as well, so the county must be stored while that member still
  // means the county.
  EXPECT_EQ(record.county.get(), "Polk");
  EXPECT_EQ(w.v, 14);
  EXPECT_EQ(w.Text1[1]->text().toStdString(), record.incimpp.get());
}

TEST_F(CaseInfoTest, TheCloseBoxStoresTheFieldTooAndTheNextOpeningStartsAfresh) {
  CaseInformationWindow& w = openOn(9);
  w.Text1[3]->setFocus();
  QTest::keyClicks(w.Text1[3], "LA-77");
  w.close();
  EXPECT_EQ(record.docket.get(), "LA-77");
  // Exactly one: unloading the window from the main screen callback must not count as a second
  // return.
  EXPECT_EQ(mainScreenShown, 1);
  settle();
  CaseInformationWindow& again = open();
  EXPECT_EQ(again.v, 0);
  EXPECT_EQ(again.List1->currentRow(), 0);
  again.List1->setListIndex(9);
  // The text comes back from the record, which outlives the window.
  EXPECT_EQ(again.Text1[3]->text(), "LA-77");
}

TEST_F(CaseInfoTest, WorksheetPagesShareDeviationsAndStoreChecksAtOnce) {
  // Set before the page exists, so that the later check can tell whether ticking the box while
  // building writes anything back.
  record.rincsource1check = 1;
  CaseInformationWindow& w = openOn(16);
  typeAndLeave(w, w.Text1[5], "none");
  EXPECT_EQ(record.deviations.get(), "none");
  typeAndLeave(w, w.Text1[2], "20000");
  EXPECT_EQ(record.incimpr.get(), "20000");
  w.List1->setListIndex(23);
  EXPECT_EQ(w.v, 23);
  // Deviations is the fifth text field on page 16 and the first on page 23; both read the same
  // record entry.
  EXPECT_EQ(w.Text1[1]->text(), "none");
  EXPECT_TRUE(w.Check1[2]->isChecked());
  EXPECT_EQ(record.rincsource1check.get(), 1);  // building stored nothing
  QTest::mouseClick(w.Check1[4], Qt::LeftButton);
  // No focus change is needed here: a check box stores on the click, 1 for ticked and 0 for
  // cleared.
  EXPECT_EQ(record.rincsource2check.get(), 1);
  QTest::mouseClick(w.Check1[4], Qt::LeftButton);
  EXPECT_EQ(record.rincsource2check.get(), 0);
  // Despite the record's name for it, this field takes free text and no date filter.
  typeAndLeave(w, w.Text1[3], "any text 1/2");
  EXPECT_EQ(record.form2date.get(), "any text 1/2");
}

TEST_F(CaseInfoTest, ChildListAddsRowsAndWritesThemBack) {
  CaseInformationWindow& w = open();
  w.List1->setListIndex(26);  // as the content list opens it
  EXPECT_EQ(w.v, 26);
  EXPECT_EQ(w.Combo1[4]->currentText(), "Yes");
  w.Text1[1]->setFocus();
  QTest::keyClicks(w.Text1[1], "Anna");
  w.Text1[2]->setFocus();
  QTest::keyClicks(w.Text1[2], "3/4/01");
  EXPECT_EQ(w.Text1[2]->text(), "03/04/01");
  QTest::mouseClick(w.Command1[2], Qt::LeftButton);
  // The name fills 24 columns: 4 letters, 19 blanks and the one before the date. The last flag is
  // Y because the fourth box showed Yes.
  const std::string row = "Anna" + std::string(19, ' ') + " 03/04/01 N N N Y";
  ASSERT_EQ(record.qadclist.get().size(), 1u);
  EXPECT_EQ(record.qadclist.get()[0], row);
  EXPECT_EQ(w.List2[1]->item(0)->text().toStdString(), row);
  EXPECT_EQ(w.Text1[1]->text(), "");
  EXPECT_EQ(w.Combo1[4]->currentText(), "No");  // Clear after every added child

  // An old child is warned about and added; the same child again is refused.
  w.Text1[1]->setText("Ben");
  // Adding has cleared the fields, so both are filled again; setText skips the keyboard, so the
  // date is given in its finished form.
  w.Text1[2]->setText("01/15/45");
  dialogs.expectMessage("That is a very old child!");
  QTest::mouseClick(w.Command1[2], Qt::LeftButton);
  w.Text1[1]->setText("Ben");
  w.Text1[2]->setText("01/15/45");
  // The order matters: the age warning comes before the check for duplicates, so even a refused
  // child is warned about.
  dialogs.expectMessage("That is a very old child!").expectMessage("This information already exists");
  QTest::mouseClick(w.Command1[2], Qt::LeftButton);
  EXPECT_EQ(record.qadclist.get().size(), 2u);

  // Remove asks about the highlighted row only.
  dialogs.expectMessage("Highlight a line to delete");
  QTest::mouseClick(w.Command1[3], Qt::LeftButton);
  w.List2[1]->setCurrentRow(0);
  dialogs.expectMessage("Remove Anna", Answer::No);
  QTest::mouseClick(w.Command1[3], Qt::LeftButton);
  // Answering No leaves both rows in the record.
  EXPECT_EQ(record.qadclist.get().size(), 2u);
  dialogs.expectMessage("Remove Anna", Answer::Yes);
  QTest::mouseClick(w.Command1[3], Qt::LeftButton);
  ASSERT_EQ(record.qadclist.get().size(), 1u);
  EXPECT_EQ(record.qadclist.get()[0].substr(0, 3), "Ben");
  const auto& shown = dialogs.shown().back();
  EXPECT_EQ(shown.title, "Remove");
  EXPECT_EQ(shown.defaultButton, 2);
}

TEST_F(CaseInfoTest, ChildListExplainsAnUnfinishedYear) {
  record.qadclist = std::vector<std::string>{"Zoe                     01/01/99 N N N N"};
  CaseInformationWindow& w = openOn(26);
  EXPECT_EQ(w.List2[1]->count(), 1);
  w.Text1[1]->setText("Anna");
  // A year of one digit cannot be placed in a century, so the child is refused.
  w.Text1[2]->setText("01/02/5");
  dialogs.expectMessage("(example: 01/02/95 or 01/02/05)");
  QTest::mouseClick(w.Command1[2], Qt::LeftButton);
  EXPECT_EQ(record.qadclist.get().size(), 1u);
  // A refusal keeps what was typed so it can be corrected, whereas a successful add clears it.
  EXPECT_EQ(w.Text1[1]->text(), "Anna");
}

// Each page rendered to a PNG under the build folder, for a reviewer to look at.
TEST_F(CaseInfoTest, Screenshots) {
  record.name1 = "Pat Doe";
  record.name2 = "Chris Doe";
  record.pstreet = "12 Elm St";
  record.pemp1name = "Acme Corp";
  state.firmname = "Doe & Roe";
  record.qadclist = std::vector<std::string>{"Zoe                     01/01/99 N N N Y"};
  std::ofstream(folder / "nvq-ccolor.txt") << " 14745599 \r\n";
  CaseInformationWindow& w = open();
  const QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
  // Saving an image does not create folders, so the path is made first.
  QDir().mkpath(dir);
  QImage start = w.grab().toImage();
  EXPECT_TRUE(start.save(dir + "/caseinfo-00.png"));
  for (int row : {2, 3, 4, 5, 6, 7, 12, 14, 19, 21, 26, 28, 30}) {
    w.List1->setListIndex(row);
    // Lets pending layout and paint events run before the page is captured.
    QCoreApplication::processEvents();
    QImage image = w.grab().toImage();
    EXPECT_NE(image, start) << row;
    // The row is padded to two digits, so row 2 gives caseinfo-02.png and the files sort in page
    // order.
    EXPECT_TRUE(image.save(dir + QString("/caseinfo-%1.png").arg(row, 2, 10, QChar('0'))));
  }
}

}  // namespace

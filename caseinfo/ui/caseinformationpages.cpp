// The pages of the case information window and their store operations: roles, parents,
// employers, lawyer, law firm, county and case, Worksheet Form 1, Worksheet Form 2, copy to.
#include <QPalette>

#include "caseinfo/ui/caseinformationwindow.h"
#include "toolkit/binding.h"
#include "toolkit/twips.h"

namespace nvq {
namespace {

using Member = Text Caserecord::*;

// One line of a two-column page: the caption, the top of its two fields in twips, the record field
// behind each of them, and their shared width. A limit of 0 means that makeText sets no length
// limit.
struct PairRow {
  const char* caption;
  int top;
  Member noncustodial, custodial;
  int width;
  int limit;
};

// The parent page, noncustodial field then custodial field per row: members 1 to 32.
const PairRow kParentRows[] = {
    {"Name", 400, &Caserecord::pname, &Caserecord::rname, 2000, 0},
    {"Street", 750, &Caserecord::pstreet, &Caserecord::rstreet, 2000, 0},
    {"City", 1100, &Caserecord::pcity, &Caserecord::rcity, 2000, 0},
    {"State", 1450, &Caserecord::pstate, &Caserecord::rstate, 450, 2},
    {"Zip Code", 1800, &Caserecord::pzip, &Caserecord::rzip, 1000, 5},
    {"(Mailing) Street", 2250, &Caserecord::pstreetm, &Caserecord::rstreetm, 2000, 0},
    {"(Mailing) City", 2600, &Caserecord::pcitym, &Caserecord::rcitym, 2000, 0},
    {"(Mailing) State", 2950, &Caserecord::pstatem, &Caserecord::rstatem, 450, 2},
    {"(Mailing) Zip Code", 3300, &Caserecord::pzipm, &Caserecord::rzipm, 1000, 5},
    {"Home Phone", 3750, &Caserecord::phomephone, &Caserecord::rhomephone, 2000, 0},
    {"Work Phone", 4100, &Caserecord::pworkphone, &Caserecord::rworkphone, 2000, 0},
    {"Social Security Number", 4450, &Caserecord::pssn, &Caserecord::rssn, 2000, 0},
    {"County of Residence", 4800, &Caserecord::pcountyrez, &Caserecord::rcountyrez, 2000, 0},
    {"Birth Date (mm/dd/yy)", 5150, &Caserecord::pdob, &Caserecord::rdob, 2000, 8},
    {"Marriage Date (mm/dd/yy)", 5500, &Caserecord::pmdate, &Caserecord::rmdate, 2000, 8},
    {"Driver's License Number", 5850, &Caserecord::pdln, &Caserecord::rdln, 2000, 0},
};

// The employer page: members 1 to 28.
const PairRow kEmployerRows[] = {
    {"EMPLOYER #1 NAME", 400, &Caserecord::pemp1name, &Caserecord::remp1name, 2000, 0},
    {"Street", 750, &Caserecord::pemp1street, &Caserecord::remp1street, 2000, 0},
    {"City", 1100, &Caserecord::pemp1city, &Caserecord::remp1city, 2000, 0},
    {"State", 1450, &Caserecord::pemp1state, &Caserecord::remp1state, 450, 2},
    {"Zip Code", 1800, &Caserecord::pemp1zip, &Caserecord::remp1zip, 1000, 5},
    {"Phone", 2150, &Caserecord::pemp1phone, &Caserecord::remp1phone, 2000, 0},
    {"Gross Yearly Income", 2500, &Caserecord::pemp1gyi, &Caserecord::remp1gyi, 2000, 0},
    {"EMPLOYER #2 NAME", 3050, &Caserecord::pemp2name, &Caserecord::remp2name, 2000, 0},
    {"Street", 3400, &Caserecord::pemp2street, &Caserecord::remp2street, 2000, 0},
    {"City", 3750, &Caserecord::pemp2city, &Caserecord::remp2city, 2000, 0},
    {"State", 4100, &Caserecord::pemp2state, &Caserecord::remp2state, 450, 2},
    {"Zip Code", 4450, &Caserecord::pemp2zip, &Caserecord::remp2zip, 1000, 5},
    {"Phone", 4800, &Caserecord::pemp2phone, &Caserecord::remp2phone, 2000, 0},
    {"Gross Yearly Income", 5150, &Caserecord::pemp2gyi, &Caserecord::remp2gyi, 2000, 0},
};

// Member i of a two-column page: odd members the noncustodial, even the custodial parent.
template <std::size_t N>
Member pairField(const PairRow (&rows)[N], int i) {
  // Two members belong to each row, so (i - 1) / 2 finds the row and the parity picks the parent.
  // Member 27 gives row 13, the birth date, and being odd the noncustodial side. Numbers outside 1
  // to 2 * N give a null pointer, which the store methods take as nothing to store.
  if (i < 1 || i > static_cast<int>(2 * N)) return nullptr;
  const PairRow& row = rows[(i - 1) / 2];
  return i % 2 ? row.noncustodial : row.custodial;
}

const char* const kHeading = "NONCUSTODIAL PARENT        CUSTODIAL PARENT";

// Entry 0 of this table and the ones below is null because control members count from 1. The
// position of an entry is the member number of its control, so a table and the load method of its
// page must change together.
const Member kLawyerFields[] = {nullptr, &Caserecord::lawyername, &Caserecord::lawyerpin};
const Member kFirmFields[] = {nullptr,
                              &Caserecord::firmname,
                              &Caserecord::firmstreet,
                              &Caserecord::firmcity,
                              &Caserecord::firmstate,
                              &Caserecord::firmzip,
                              &Caserecord::firmphone,
                              &Caserecord::firmfax};
const Member kCountyFields[] = {nullptr, &Caserecord::county, &Caserecord::exhibit, &Caserecord::docket};
const Member kForm1Fields[] = {nullptr,           &Caserecord::incimpp,    &Caserecord::incimpr,
                               &Caserecord::estincp, &Caserecord::estincr, &Caserecord::deviations,
                               &Caserecord::requestedsupportamt};
// Deviations and requested support point at the same record fields as members 5 and 6 of Worksheet
// Form 1, so a value stored on one page is what the other shows when it is built.
const Member kForm2Fields[] = {nullptr, &Caserecord::deviations, &Caserecord::requestedsupportamt,
                               &Caserecord::form2date, &Caserecord::form2dependents};
using CheckMember = Check Caserecord::*;
const CheckMember kForm2Checks[] = {nullptr,
                                    &Caserecord::pincsource1check,
                                    &Caserecord::rincsource1check,
                                    &Caserecord::pincsource2check,
                                    &Caserecord::rincsource2check,
                                    &Caserecord::pincsource3check,
                                    &Caserecord::rincsource3check};
const Member kCopyToFields[] = {nullptr, &Caserecord::copyto1, &Caserecord::copyto2};

// Entry i of a field table, or null when i is 0, negative or past the end. The store methods
// depend on this, since i can still hold a number from a page with more fields.
template <std::size_t N>
Member fieldAt(const Member (&fields)[N], int i) {
  return i >= 1 && i < static_cast<int>(N) ? fields[i] : nullptr;
}

QLabel* blue(QLabel* l) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  l->setPalette(p);
  return l;
}

}  // namespace

// ---- roles ----------------------------------------------------------------------------------------

void CaseInformationWindow::loadpetitioner() {
  Caserecord& r = services_.caserecord;
  const std::string nc = r.name1.get(), c = r.name2.get();
  makeLabel(1, "You represent the ", 3500, 700, 2000);
  makeLabel(2, (nc.empty() ? std::string("Noncustodial Parent") : nc) + " is the ", 3500, 1200, 2000);
  makeLabel(3, (c.empty() ? std::string("Custodial Parent") : c) + " is the ", 3500, 1700, 2000);
  const QStringList roles{"Petitioner", "Respondent"};
  makeCombo(1, roles, r.represent.get().empty() ? "Petitioner" : r.represent.get(), 5500, 600, 2000);
  // A stored value other than "NC", an empty one included, shows the custodial parent as the
  // petitioner. Boxes 2 and 3 start as opposites, and storepetitioner turns one when the other is
  // changed.
  const bool ncPetitions = r.petitioner.get() == "NC";
  makeCombo(2, roles, ncPetitions ? "Petitioner" : "Respondent", 5500, 1100, 2000);
  makeCombo(3, roles, ncPetitions ? "Respondent" : "Petitioner", 5500, 1600, 2000);
}

// Runs when a choice box on this page is left. i names the box: whichever of boxes 2 and 3 was
// left is taken as right and the other is set to the opposite role, while box 1 is stored whatever
// i is.
void CaseInformationWindow::storepetitioner() {
  if (v != 2 || !Combo1[1]) return;
  Caserecord& r = services_.caserecord;
  r.represent = Combo1[1]->currentText().toStdString();
  if (!Combo1[2] || !Combo1[3]) return;
  // Setting the index from code does not raise the activated signal that makeCombo connects, so
  // turning the opposite box does not start another round of storing.
  auto show = [](QComboBox* box, const char* role) { box->setCurrentIndex(box->findText(role)); };
  if (i == 2) {
    const bool petitions = Combo1[2]->currentText() == "Petitioner";
    if (petitions || Combo1[2]->currentText() == "Respondent") {
      show(Combo1[3], petitions ? "Respondent" : "Petitioner");
      r.petitioner = petitions ? "NC" : "C";
    }
  } else if (i == 3) {
    const bool petitions = Combo1[3]->currentText() == "Petitioner";
    if (petitions || Combo1[3]->currentText() == "Respondent") {
      show(Combo1[2], petitions ? "Respondent" : "Petitioner");
      r.petitioner = petitions ? "C" : "NC";
    }
  }
}

// ---- parents and employers ---------------------------------------------------------------------

void CaseInformationWindow::loadparentinfo() {
  Caserecord& r = services_.caserecord;
  blue(makeAutoLabel(1, kHeading, 5000, 200));
  // The name fields show the main screen's names; an empty stored name takes them first.
  if (r.pname.get().empty()) r.pname = r.name1.get();
  if (r.rname.get().empty()) r.rname = r.name2.get();
  // Members run across the two columns, 1 and 2 on the first row and 31 and 32 on the last, while
  // labels start at 2 because the heading is label 1. pairField relies on this numbering.
  int member = 1;
  int label = 2;
  for (const PairRow& row : kParentRows) {
    // This caption gets 100 twips more on its left, and its right edge stays in line with the
    // others: 3000 + 1900 and 3100 + 1800 both give 4900.
    const bool marriage = row.noncustodial == &Caserecord::pmdate;
    makeLabel(label++, row.caption, marriage ? 3000 : 3100, row.top + 50, marriage ? 1900 : 1800);
    const bool names = row.noncustodial == &Caserecord::pname;
    makeText(member, names ? r.name1.get() : (r.*row.noncustodial).get(), 5000, row.top, row.width, row.limit);
    colourCustodial(makeText(member + 1, names ? r.name2.get() : (r.*row.custodial).get(), 7200,
                             row.top, row.width, row.limit));
    member += 2;
  }
  // The birth and marriage dates: what is pasted goes through their key filter.
  for (int k = 27; k <= 30; ++k) typeInsertedText(Text1[k]);
}

// text1LostFocus sets i and then calls the store methods one after another; the test of v lets
// just the page on show write. A field that has been destroyed, or a number past the table, stores
// nothing.
void CaseInformationWindow::storetext1v3parentinfo() {
  if (v != 3) return;
  if (Member m = pairField(kParentRows, i); m && Text1[i])
    services_.caserecord.*m = Text1[i]->text().toStdString();
}

void CaseInformationWindow::loademployerinfo() {
  Caserecord& r = services_.caserecord;
  blue(makeAutoLabel(1, kHeading, 5000, 200));
  int member = 1;
  int label = 2;
  for (const PairRow& row : kEmployerRows) {
    const bool name = row.noncustodial == &Caserecord::pemp1name || row.noncustodial == &Caserecord::pemp2name;
    makeLabel(label++, row.caption, name ? 3000 : 3100, row.top + 50, name ? 1900 : 1800,
              Qt::AlignRight | Qt::AlignTop, name);
    makeText(member, (r.*row.noncustodial).get(), 5000, row.top, row.width, row.limit);
    colourCustodial(makeText(member + 1, (r.*row.custodial).get(), 7200, row.top, row.width, row.limit));
    member += 2;
  }
  // The fourteen rows use labels 2 to 15, so the parents' names take 16 and 17. Names are cut to
  // 2000 twips: the first then ends at 7000, short of the second at 7300.
  makeAutoLabel(16, r.name1.get(), 5000, 1);
  makeAutoLabel(17, r.name2.get(), 7300, 1);
  for (int k : {16, 17})
    if (Label1[k]->width() > twips::toPixelsX(2000)) Label1[k]->setFixedWidth(twips::toPixelsX(2000));
}

void CaseInformationWindow::storetext1v4employerinfo() {
  if (v != 4) return;
  if (Member m = pairField(kEmployerRows, i); m && Text1[i])
    services_.caserecord.*m = Text1[i]->text().toStdString();
}

// ---- lawyer, law firm, county and case -----------------------------------------------------------

void CaseInformationWindow::loadlawyerinfo() {
  Caserecord& r = services_.caserecord;
  makeLabel(1, "Lawyer Name", 3100, 450, 1800);
  makeLabel(2, "Lawyer PIN", 3100, 800, 1800);
  makeText(1, r.lawyername.get(), 5000, 400, 2000);
  makeText(2, r.lawyerpin.get(), 5000, 750, 2000);
  // Button 4 leads to remember and button 6 to the lawyer list, through the numbers in
  // command1Click. The law firm page uses button 4 for the same action.
  makeButton(4, "Remember This Information", 5000, 1200, 3000);
  makeButton(6, "List of Lawyers", 5000, 1600, 3000);
}

void CaseInformationWindow::storetext1v5lawyerinfo() {
  if (v != 5) return;
  if (Member m = fieldAt(kLawyerFields, i); m && Text1[i])
    services_.caserecord.*m = Text1[i]->text().toStdString();
}

void CaseInformationWindow::loadlawfirminfo() {
  Caserecord& r = services_.caserecord;
  makeLabel(1, "Firm Name", 3100, 450, 1800, Qt::AlignRight | Qt::AlignTop, true);
  const char* captions[] = {"Street", "City", "State", "Zip Code", "Phone", "Fax"};
  for (int k = 0; k < 6; ++k) makeLabel(k + 2, captions[k], 3100, 800 + 350 * k, 1800);
  // The installation's firm name, which the user sets once for the program: shown, not typed.
  QLineEdit* firm = makeText(1, services_.state.firmname, 5000, 400, 2000);
  // A read-only field can still take the focus, and leaving it runs storetext1v6firminfo like the
  // others, which puts the shown firm name into the record's firmname.
  firm->setReadOnly(true);
  makeText(2, r.firmstreet.get(), 5000, 750, 2000);
  makeText(3, r.firmcity.get(), 5000, 1100, 2000);
  makeText(4, r.firmstate.get(), 5000, 1450, 450);
  makeText(5, r.firmzip.get(), 5000, 1800, 1000);
  makeText(6, r.firmphone.get(), 5000, 2150, 2000);
  makeText(7, r.firmfax.get(), 5000, 2500, 2000);
  makeButton(4, "Remember This", 5000, 3000, 3500);
}

void CaseInformationWindow::storetext1v6firminfo() {
  if (v != 6) return;
  if (Member m = fieldAt(kFirmFields, i); m && Text1[i])
    services_.caserecord.*m = Text1[i]->text().toStdString();
}

void CaseInformationWindow::loadcountycaseinfo() {
  Caserecord& r = services_.caserecord;
  const char* captions[] = {"County Where Filing", "Exhibit #", "Docket #", "Case Notes"};
  for (int k = 0; k < 4; ++k) makeLabel(k + 1, captions[k], 3100, 450 + 350 * k, 1800);
  makeText(1, r.county.get(), 5000, 400, 2000);
  makeText(2, r.exhibit.get(), 5000, 750, 2000);
  makeText(3, r.docket.get(), 5000, 1100, 2000);
  // The notes need a multi-line box, so the steps that adopt does for the other controls are
  // repeated by hand: delete the earlier member, then set the name, the member number and the
  // event filter. Without the last two, leaving the box would store nothing.
  QPlainTextEdit* notes = new QPlainTextEdit(this);
  if (Text2[1]) delete Text2[1].data();
  Text2[1] = notes;
  notes->setObjectName("Text2_1");
  notes->setProperty("nvqMember", 1);
  notes->installEventFilter(this);
  notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  notes->setTabChangesFocus(true);
  notes->setPlainText(QString::fromStdString(r.notes.get()));
  twips::place(notes, 5000, 1450, 4000, 3000);
  notes->show();
  QLabel* note = makeLabel(5,
                           "Case Notes are new this year.  Case Notes do not appear on any forms or "
                           "documents.  This is an area for you to enter 'in-house' or progress notes "
                           "about the case as needed.",
                           5000, 4500, 3000, Qt::AlignLeft | Qt::AlignTop);
  note->setWordWrap(true);
  // makeLabel makes each label 255 twips high, so a wrapped text of several lines needs its height
  // set afterwards.
  twips::resize(note, 3000, 1200);
}

// Rows 7 to 10 share this page, so v may be any of them. The notes are stored whichever field was
// left; when the notes box itself is left, i still names an earlier control, and if that number
// fits a field here, the field is just stored again from its own text.
void CaseInformationWindow::storetext1v7countynote() {
  if (v < 7 || v > 10) return;
  Caserecord& r = services_.caserecord;
  if (Member m = fieldAt(kCountyFields, i); m && Text1[i]) r.*m = Text1[i]->text().toStdString();
  if (Text2[1]) r.notes = Text2[1]->toPlainText().toStdString();
}

// ---- worksheets and copy to ---------------------------------------------------------------------

void CaseInformationWindow::loadform1() {
  Caserecord& r = services_.caserecord;
  QLabel* heading = blue(makeLabel(5, kHeading, 5000, 150, 4000, Qt::AlignLeft | Qt::AlignTop));
  heading->setWordWrap(false);
  makeLabel(1, "Imputed Income", 3100, 450, 1800);
  makeLabel(2, "Estimated Income", 3100, 800, 1800);
  makeLabel(3, "Deviations", 3100, 1150, 1800);
  makeLabel(4, "Requested Child Support", 2900, 1500, 2000);
  makeText(1, r.incimpp.get(), 5000, 400, 2000);
  colourCustodial(makeText(2, r.incimpr.get(), 7200, 400, 2000));
  makeText(3, r.estincp.get(), 5000, 750, 2000);
  colourCustodial(makeText(4, r.estincr.get(), 7200, 750, 2000));
  makeText(5, r.deviations.get(), 5000, 1100, 2000);
  makeText(6, r.requestedsupportamt.get(), 5000, 1450, 2000);
}

// The page is the same for rows 14 to 17, and i alone picks the field: 1 to 4 are the two parents'
// incomes, 5 the deviations and 6 the requested support.
void CaseInformationWindow::storetext1v14form1() {
  if (v < 14 || v > 17) return;
  if (Member m = fieldAt(kForm1Fields, i); m && Text1[i])
    services_.caserecord.*m = Text1[i]->text().toStdString();
}

void CaseInformationWindow::loadform2() {
  Caserecord& r = services_.caserecord;
  const char* captions[] = {"Deviations", "Requested Child Support", "Date On Worksheet", "Dependents"};
  for (int k = 0; k < 4; ++k) makeLabel(k + 1, captions[k], 3100, 450 + 350 * k, 1800);
  // The longest caption needs the room the Worksheet Form 1 page gives it.
  twips::place(Label1[2], 2900, 800, 2000, 255);
  const char* sources[] = {"INCOME SOURCES", "(Method Used To Determine Income)",
                           "Parent Financial Statement", "Other Sources"};
  const int sourceTops[] = {2000, 2250, 2600, 2950};
  for (int k = 0; k < 4; ++k)
    makeLabel(k + 5, sources[k], 3100, sourceTops[k], 2800, Qt::AlignLeft | Qt::AlignTop, k == 0);
  blue(makeLabel(9, "Noncustodial    Custodial", 5300, 2250, 2800, Qt::AlignRight | Qt::AlignTop));
  makeLabel(10, "CSRU Median Income", 3100, 3320, 2800, Qt::AlignLeft | Qt::AlignTop);
  makeText(1, r.deviations.get(), 5000, 400, 2000);
  makeText(2, r.requestedsupportamt.get(), 5000, 750, 2000);
  makeText(3, r.form2date.get(), 5000, 1100, 2000);
  makeText(4, r.form2dependents.get(), 5000, 1450, 2000);
  // Two boxes share a row: (k - 1) / 2 picks the top and the parity the column. Box 3 gets tops[1]
  // = 2900 at 6700, noncustodial, and box 4 the same height at 7700, custodial.
  const int tops[] = {2560, 2900, 3300};
  for (int k = 1; k <= 6; ++k)
    makeCheck(k, (r.*kForm2Checks[k]).get(), k % 2 ? 6700 : 7700, tops[(k - 1) / 2]);
}

void CaseInformationWindow::storetext1v21form2() {
  if (v < 21 || v > 25) return;
  Caserecord& r = services_.caserecord;
  // Text fields and check boxes both count from 1 and share i, so leaving text field 2 also stores
  // check box 2. Nothing is lost by it, because each value is read from its own control. Numbers 5
  // and 6 reach a check box alone.
  if (Member m = fieldAt(kForm2Fields, i); m && Text1[i]) r.*m = Text1[i]->text().toStdString();
  // The record keeps a ticked box as 1 and a clear one as 0, and loadform2 ticks a box for a value
  // other than 0.
  if (i >= 1 && i <= 6 && Check1[i]) r.*kForm2Checks[i] = Check1[i]->isChecked() ? 1 : 0;
}

void CaseInformationWindow::loadcopyto() {
  Caserecord& r = services_.caserecord;
  QLabel* intro = makeLabel(1,
                            "If you 'carbon copy' or 'cc' other parties, you can enter two of these "
                            "people or offices here.",
                            3900, 450, 4800, Qt::AlignLeft | Qt::AlignTop);
  intro->setWordWrap(true);
  twips::resize(intro, 4800, 600);
  makeLabel(2, "Copy to #1", 3100, 1250, 1800);
  makeLabel(3, "Copy to #2", 3100, 1600, 1800);
  makeText(1, r.copyto1.get(), 5100, 1200, 2000);
  makeText(2, r.copyto2.get(), 5100, 1550, 2000);
}

// Rows 30 and 31 show one page, so choosing the second copy-to row leaves both fields in place,
// and v stays at the row that built the page until a key is typed in a field.
void CaseInformationWindow::storetext1v30copyto() {
  if (v != 30 && v != 31) return;
  if (Member m = fieldAt(kCopyToFields, i); m && Text1[i])
    services_.caserecord.*m = Text1[i]->text().toStdString();
}

}  // namespace nvq

// The affidavit of financial status and its altered present-income form.
#include "documents/financialaffidavit.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "common/format.h"
#include "common/parentfields.h"
#include "common/rtfescape.h"
#include "common/settingsfiles.h"
#include "common/textcolumns.h"
#include "common/textcase.h"
#include "common/textfile.h"
#include "documents/buildfailure.h"

namespace nvq {

namespace {

// Stretches of the build named in the error message.
namespace stage {
// build() stores one of these in stage_ before each stretch, so its catch block can report the
// last one entered. An altered build passes over 5003 and 5005.
constexpr int kCalculation = 5001;
constexpr int kFrame = 5002;
constexpr int kDivisionOne = 5003;
constexpr int kIncome = 5004;
constexpr int kExpenses = 5005;
constexpr int kClosing = 5006;
}  // namespace stage

// Categories by their place in the lists.
constexpr int kRealEstate = 0, kVehicles = 1, kLifeInsurance = 2, kSecurities = 3,
              kCashAndBank = 4, kHouseholdContents = 5, kOtherAssets = 6, kPensions = 7,
              kLessOtherDebts = 8, kFirstExpense = 9, kInstallments = 21;

// \tqr right-aligns only the stop that follows it: 3440 and 4000 are left stops, while 5800, 7500
// and 9200 line up the right edges of the amounts. \pard clears earlier stops, so every paragraph
// with its own layout has to name its stops again.
const char* const kCategoryParagraph = "\\pard \\tx3440\\tx4000\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200";
const char* const kDeductionParagraph = "\\pard \\tqr\\tx2300\\tx2450";
const std::string kRule = "\\plain\\f0\\fs20" + std::string(91, '_') + "\\par";

// The columns of a fixed-column row, counted in characters from 1: a letter such as "é"
// takes one column. Short rows give what they have.
class RowColumns {
 public:
  // Whether the row is plain ASCII is worked out once here, because each later column lookup
  // depends on it.
  explicit RowColumns(const std::string& row)
      : row_(row), ascii_(isPlainAscii(row)) {}
  // Columns from..to.
  std::string range(std::size_t from, std::size_t to) const {
    // The end is the offset of the column after `to`, so range(33, 33) gives one character. Both
    // offsets stop at the row's length, so a row that ends before `from` gives an empty string and
    // substr never throws, as long as `from` is not beyond to + 1.
    const std::size_t begin = byteOf(from);
    return row_.substr(begin, byteOf(to + 1) - begin);
  }
  std::string from(std::size_t column) const { return row_.substr(byteOf(column)); }

 private:
  // Byte offset of the character at `column`; plain ASCII, nearly every row, takes one byte
  // a column.
  std::size_t byteOf(std::size_t column) const {
    // Columns 0 and 1 both mean the start of the row; this also keeps column - 1 below from
    // wrapping round at zero.
    if (column <= 1) return 0;
    // Column 36 is byte 35 in a row of 40 bytes, but byte 20, the end, in a row of 20.
    if (ascii_) return std::min(column - 1, row_.size());
    // Each pass steps over one lead byte and then its continuation bytes (10xxxxxx in UTF-8). In
    // "é1", column 2 is therefore byte offset 2, not 1.
    std::size_t i = 0;
    for (std::size_t c = 1; c < column && i < row_.size(); ++c) {
      ++i;
      while (i < row_.size() && (static_cast<unsigned char>(row_[i]) & 0xC0) == 0x80) ++i;
    }
    return std::min(i, row_.size());
  }

  // A reference, not a copy: the row must outlive this object, so never build one from a temporary
  // string.
  const std::string& row_;
  bool ascii_;
};

// Does the field hold a number (and nothing else but blanks)?
bool holdsNumber(std::string_view field) {
  // Accepts blanks around the number, one leading minus and one decimal point, and asks for at
  // least one digit. "-12.50" and "5." pass; "-", "." and "1,234" do not, so valueColumn() prints
  // that last one as it was typed.
  const std::string t = columns::trim(field);
  if (t.empty()) return false;
  std::size_t i = t[0] == '-' ? 1 : 0;
  bool digit = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') digit = true;
    else if (t[i] == '.' && !point) point = true;
    else return false;
  }
  return digit;
}

// A value column of a row: its number in the row's format, else its text as it stands.
std::string valueColumn(const std::string& field, std::string (*format)(double)) {
  // This decides only what is printed. The callers work out their sums from readAmount() on the
  // same field, also when the text is shown unformatted.
  if (holdsNumber(field)) return format(readAmount(field));
  return rtfEscape(field);
}

// About how wide text is at ten points, in twips: capitals at three quarters of an em, blanks
// at a quarter, everything else at half, a little more than Times New Roman gives them.
int estimatedTwips(const std::string& text) {
  // An em at ten points is 200 twips, which gives the 150, 50 and 100 below: "Ann B" comes to 150
  // + 100 + 100 + 50 + 150 = 550.
  int twips = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // the rest of a UTF-8 character
    // The lead byte of a character outside ASCII counts as a capital, the wider guess, and its
    // other bytes have been skipped, so "é" adds 150 once.
    twips += c == ' ' ? 50 : (c >= 'A' && c <= 'Z') || c >= 0x80 ? 150 : 100;
  }
  return twips;
}

// The text in lines that each fit `twips`, broken at blanks; a word longer than a line is cut.
// Text that fits stays one line, as it stands.
std::vector<std::string> wrapToWidth(const std::string& text, int twips) {
  // The test ignores blanks at the ends, but the text is handed back with them. The result has at
  // least one line on each way out, and retainerFees() relies on that when it calls lines.back().
  if (estimatedTwips(columns::trim(text)) <= twips) return {text};
  std::vector<std::string> lines;
  std::string current;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = text.find(' ', at);
    std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
    at = blank == std::string::npos ? text.size() : blank + 1;
    // Two blanks in a row give an empty word. Skipping it means that text which has to be wrapped
    // comes out with single blanks between its words.
    if (word.empty()) continue;
    const std::string joined = current.empty() ? word : current + " " + word;
    if (estimatedTwips(joined) <= twips) {
      current = joined;
      continue;
    }
    // The word does not fit behind the current line, so that line is finished first; the word then
    // starts a new one, or is cut up if it is too wide even alone.
    if (!current.empty()) lines.push_back(current);
    current.clear();
    while (estimatedTwips(word) > twips) {
      // Both count bytes: cut runs ahead over the word, and fits is the longest prefix so far that
      // stays within the width.
      std::size_t cut = 0, fits = 0;
      while (cut < word.size() && estimatedTwips(word.substr(0, cut + 1)) <= twips) {
        // Moves past the rest of a multi-byte character, so that the cut falls between characters
        // and not inside one.
        ++cut;
        while (cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) ++cut;
        fits = cut;
      }
      // Without this, a width narrower than the first character would erase nothing from the word,
      // and the loop would not end.
      if (fits == 0) fits = 1;
      lines.push_back(word.substr(0, fits));
      word.erase(0, fits);
    }
    // What is left of a cut word opens the next line, and the following words may still join it
    // there.
    current = word;
  }
  if (!current.empty() || lines.empty()) lines.push_back(current);
  return lines;
}

// Amounts printed only when they show above zero at two decimals.
bool showsAboveZero(double v) { return std::round(v * 100) > 0; }

double amount(const Text& field) { return readAmount(field.get()); }

}  // namespace

// A parent as the income block prints it.
struct FinancialAffidavit::Parent {
  bool custodial;  // block A; the noncustodial parent's is block B
  ParentRecord record;
  ParentFigures figures;
};

// name1 is the noncustodial parent and name2 the custodial one. With petitioner "C" and represent
// "Respondent" the affiant is name1. The values must match exactly; with any other value of either
// field the name is empty, and the statement, signature and jurat print a blank in its place.
std::string FinancialAffidavit::affiantName() const {
  const Caserecord& r = c_.caserecord;
  const std::string& petitioner = r.petitioner.get();
  const std::string& represent = r.represent.get();
  const bool ncPetitions = petitioner == "NC";
  const bool cPetitions = petitioner == "C";
  if (!ncPetitions && !cPetitions) return {};
  if (represent == "Petitioner") return ncPetitions ? r.name1.get() : r.name2.get();
  if (represent == "Respondent") return ncPetitions ? r.name2.get() : r.name1.get();
  return {};
}

// The brace opened here is closed by footer(), so everything written between the two must keep its
// braces balanced; field text goes through rtfEscape() for that reason. The font table has one
// font, which is why every \plain, which resets the character format, is followed by \f0 and a
// size.
void FinancialAffidavit::header() {
  line("{\\rtf1\\ansi \\deflang1033\\deff0");
  line("{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}");
  line("\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
       "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere");
  line(" \\fs20\\pard ");
}

void FinancialAffidavit::captionsAndParties() {
  const Caserecord& r = c_.caserecord;
  const std::string& petitioner = r.petitioner.get();
  // Upper case comes before escaping: the other way round would also raise the letters in the
  // escape sequences, and RTF control words are case-sensitive.
  const std::string ncName = rtfEscape(upperCase(r.name1.get()));
  const std::string cName = rtfEscape(upperCase(r.name2.get()));
  // Both stay empty when the petitioner is neither "NC" nor "C". The marriage line then ends after
  // "OF", and the petitioner's line is a bare comma.
  std::string petitionerName, respondentName;
  if (petitioner == "NC") {
    petitionerName = ncName;
    respondentName = cName;
  } else if (petitioner == "C") {
    petitionerName = cName;
    respondentName = ncName;
  }

  line("\\qc ");
  line("\\plain\\f0\\fs20\\qc IN THE IOWA DISTRICT COURT FOR " + rtfEscape(upperCase(r.county.get())) +
       " COUNTY \\par");
  line("\\par");
  std::string marriage = "\\ql\\qc IN RE THE MARRIAGE OF ";
  if (petitioner == "NC" || petitioner == "C")
    marriage += petitionerName + " AND " + respondentName;
  line(marriage);
  line("\\par\\par\\pard");

  line(petitionerName + ",");
  line("\\par\\par");
  line("\\pard \\tx2000\\tx5000");
  std::string petitionerLine = "\\plain\\f0\\fs20\\tab Petitioner,";
  if (!r.docket.get().empty()) petitionerLine += "\\tab " + rtfEscape(r.docket.get());
  line(petitionerLine);
  line("\\par\\par");
  line("\\plain\\f0\\fs20 and Concerning,\\par\\par");
  // The respondent line names the noncustodial parent unless the noncustodial parent
  // petitions, also when the petitioner is not known.
  line(" " + (petitioner == "NC" ? cName : ncName) + ",");
  line("\\par");
  line("\\pard \\tx5000");
  line("\\plain\\f0\\fs20\\tab AFFIDAVIT OF FINANCIAL STATUS\\par");
  line("\\pard \\tx2000");
  line("\\plain\\f0\\fs20\\tab Respondent.\\par\\par\\par");
}

void FinancialAffidavit::affiantStatement(Kind kind) {
  const Caserecord& r = c_.caserecord;
  line("\\pard \\tx720");
  line("\\plain\\f0\\fs20\\tab I, " + rtfEscape(affiantName()) + ", the " + rtfEscape(r.represent.get()) +
       " in the above-entitled");
  // RTF readers drop line ends, so the blank at the start of each piece is what keeps the words
  // apart.
  line(" matter, being first duly sworn, state that the following");
  if (kind == Kind::Full) {
    line(" is a true and complete statement of my assets and liabilities,");
    line(" under Division I (and my present income and expenses under");
    line(" Division II, if applicable) as of the ");
  } else {
    line(" is a true and complete statement of my");
    line(" present income");
    line(" as of the ");
  }
  line(rtfEscape(r.statusday.get()) + " day of " + rtfEscape(r.statusmonth.get()) + "," + " " +
       rtfEscape(r.statusyear.get()) + ".");
  line("\\par\\par");
}

// Appends the rows of an asset category and returns the sum of their net values.
double FinancialAffidavit::assetRows(int category, bool otherDebts) {
  // With otherDebts set, the rows print the same way, but the sum changes sign so that debts add
  // up to a positive total.
  double total = 0;
  for (const std::string& row : c_.caserecord.affidavitlists.rowsInUse(category)) {
    const RowColumns fields(row);
    // The row layout is fixed: description in columns 1 to 32, ownership letter in 33, market
    // value in 36 to 46, encumbrance in 47 to 58. A change to the layout of the stored rows must
    // be made here too.
    const std::string market = fields.range(36, 46);
    const std::string encumbrance = fields.range(47, 58);
    const double net = readAmount(market) - readAmount(encumbrance);
    line("\\pard \\tx4000\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200");
    line("\\plain\\f0\\fs20 " + rtfEscape(columns::trim(fields.range(1, 32))) + "\\tab " +
         rtfEscape(fields.range(33, 33)) + "\\tab " + valueColumn(market, formatGrouped) + "\\tab " +
         valueColumn(encumbrance, formatGrouped) + "\\tab " + formatGrouped(net) + "\\par");
    // A market value of 100000 with an encumbrance of 60000 adds 40000. A debt row with market
    // value 0 and encumbrance 5000 prints a net of -5000 but adds 5000 to the debts.
    total += otherDebts ? -net : net;
  }
  return total;
}

void FinancialAffidavit::retainerFees() {
  const Caserecord& r = c_.caserecord;
  line(kCategoryParagraph);
  // Goes by whether the fields hold text, not by their amounts: a retainer typed as "0" still gets
  // its row.
  if (r.retainer1.get().empty() && r.retainer2.get().empty()) {
    line("\\plain\\f0\\fs20 Lawyer Retainer Fee \\tab - None\\par");
  } else {
    line("\\plain\\f0\\fs20 Lawyer Retainer Fee \\par");
    const double fee1 = amount(r.retainer1), fee2 = amount(r.retainer2);
    // Joins the running total that divisionOne() prints later, so the fees must be added before
    // the TOTAL ASSETS line is written.
    c_.calcstate.totalassets = c_.calcstate.totalassets.num() + fee1 + fee2;
    line("\\pard \\tx1500\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200");
    // A long name wraps inside its column, between the 1500 stop and the market value
    // (right-aligned at 5800): the amounts stay on the name's last line, in their columns.
    auto feeRow = [&](const Text& name, double fee) {
      const std::string shown = formatPlain(fee);
      // What is left of the 4300 twips between the stops after the fee and a gap of 200. A fee
      // shown as "1500.00" is taken as 700 wide, which leaves 3400, about 34 small letters.
      const int column = 5800 - 1500 - estimatedTwips(shown) - 200;
      // The raw name is wrapped and each line escaped afterwards. Escaping first would make the
      // name measure too wide and could let a cut fall inside an escape sequence.
      const std::vector<std::string> lines = wrapToWidth(name.get(), column);
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) line("\\plain\\f0\\fs20\\tab " + rtfEscape(lines[i]) + "\\par");
      // A retainer has no encumbrance, so the market value and the net value are the same figure.
      line("\\plain\\f0\\fs20\\tab " + rtfEscape(lines.back()) + "\\tab " + shown + "\\tab 0.00\\tab " + shown +
           "\\par");
    };
    if (!r.retainer1.get().empty()) feeRow(r.name1, fee1);
    if (!r.retainer2.get().empty()) feeRow(r.name2, fee2);
  }
  line(kRule);
}

void FinancialAffidavit::divisionOne() {
  CalcState& s = c_.calcstate;
  line("\\qc DIVISION I - NET WORTH STATEMENT\\par\\par");
  line("ASSETS\\par\\par");
  line("\\pard \\tx3300\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200");
  line("\\plain\\f0\\fs20\\tab Ownership*\\par");
  line("Description\\tab (H,W,J,C,T)\\tab Market Value\\tab Encumbrance\\tab Net Value\\par");
  line(kRule);

  // Prints one category and adds its net to s.totalassets. build() must have set that to zero
  // before, or the figure would carry on from an earlier document.
  auto category = [&](int index, const char* caption) {
    line(kCategoryParagraph);
    if (c_.caserecord.affidavitlists.list(index).used() <= 0) {
      line(std::string(caption) + "\\tab - None\\par");
    } else {
      line(std::string(caption) + "\\par");
      s.totalassets = s.totalassets.num() + assetRows(index, false);
    }
    line(kRule);
  };
  // These calls fix the printed order, which is not the order of the lists: Pensions (7) and the
  // retainer fees come before Other Assets (6).
  category(kRealEstate, "\\plain\\f0\\fs20 Real Estate ");
  category(kVehicles, "\\plain\\f0\\fs20 Vehicles ");
  category(kLifeInsurance, "\\plain\\f0\\fs20 Life Insurance ");
  category(kSecurities, "\\plain\\f0\\fs20 Securities ");
  category(kCashAndBank, "\\plain\\f0\\fs20 Cash and Bank Accounts ");
  category(kHouseholdContents, "\\plain\\f0\\fs20 Household Contents ");
  category(kPensions, "\\plain\\f0\\fs20 Pensions ");
  retainerFees();
  category(kOtherAssets, "\\plain\\f0\\fs20 Other Assets ");

  line("\\pard ");
  line("\\pard \\tqr\\tx4000");
  line("\\plain\\f0\\fs20 TOTAL ASSETS:\\tab " + formatMoney(s.totalassets.num()) + "\\par\\par");

  line("\\plain\\f0\\fs20 Less Other Debts\\par");
  line("\\par");
  // Kept apart from totalassets and taken off only in the NET WORTH line: assets of 150000 and
  // debts of 5000 give 145000. Unlike the asset categories, an empty list gets no "- None" here,
  // just a zero total.
  const double otherDebts = assetRows(kLessOtherDebts, true);
  line(kRule);
  line("\\pard \\tqr\\tx4000");
  line("\\plain\\f0\\fs20 TOTAL OTHER DEBTS:\\tab " + formatMoney(otherDebts) + "\\par\\par");
  line("\\pard \\tqr\\tx4000");
  line("\\plain\\f0\\fs20 NET WORTH:\\tab " + formatMoney(s.totalassets.num() - otherDebts) + "\\par\\par");
  line("\\plain\\f0\\fs18 \\qc *Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third Party\\par");
  line("\\par");
  line("\\par");
}

void FinancialAffidavit::divisionTwoHeading(Kind kind) {
  // The altered form has no Division I, so it carries no division heading either.
  if (kind == Kind::Full) line("\\plain\\f0\\fs20 \\qc DIVISION II - CURRENT INCOME AND EXPENSES\\par\\par");
  line("\\pard \\ql");
}

void FinancialAffidavit::incomeBlock(const Parent& p, Kind kind) {
  const bool custodial = p.custodial;
  const ParentRecord& r = p.record;
  const double ti = p.figures.ti.num(), eic = p.figures.eic.num(), nmi = p.figures.nmi.num(),
               ftl = p.figures.ftl.num(), pe = p.figures.pe.num(), add = p.figures.add.num();
  const bool full = kind == Kind::Full;
  line("\\pard \\tx360");
  if (custodial) {
    line("\\plain\\f0\\fs20 A.\\tab Income sources for " + rtfEscape(r.name.get()) + "\\par");
    line("\\par");
  } else {
    line("\\plain\\f0\\fs20 B.\\tab Income Sources for " + rtfEscape(r.name.get()) + "\\par\\par");
  }

  line("\\pard \\tx360\\tx1440");
  line("\\plain\\f0\\fs20\\tab Source:\\tab " + rtfEscape(r.emp1name.get()) + "\\par");
  line("\\plain\\f0\\fs20\\tab\\tab " + rtfEscape(r.emp2name.get()) + "\\par");
  const bool secondEmployer = !r.emp2name.get().empty();
  // The empty line that a second employer brings comes before the "including" lines in block B,
  // but after them in block A, where the matching test stands below.
  if (!custodial && secondEmployer) line("\\par");
  if (full) {
    const std::string of = custodial ? " of $" : " of  $";
    if (!r.otheramounta.get().empty())
      line("\\plain\\f0\\fs20\\tab\\tab including " + rtfEscape(r.otherdesca.get()) + of +
           rtfEscape(r.otheramounta.get()) + "\\par");
    // Either way the source list ends with an empty line: the second amount brings its own with a
    // double \par, and without it a single \par is written.
    if (r.otheramountb.get().empty())
      line("\\par");
    else
      line("\\plain\\f0\\fs20\\tab\\tab including " + rtfEscape(r.otherdescb.get()) + of +
           rtfEscape(r.otheramountb.get()) + "\\par\\par");
  }
  if (custodial && secondEmployer) line("\\par");

  line("\\pard \\tx360\\tqr\\tx2300\\tx2450");
  // ti and eic are yearly and are divided here: 36000 and 1200 print as 3100 per month.
  std::string gross = "\\plain\\f0\\fs20\\tab Gross:\\tab " + formatMoney((ti + eic) / 12) + "\\tab per month";
  if (eic > 0) gross += " (includes Earned Income Credit)";
  line(gross + "\\par");
  // nmi is already monthly, and so are the rows marked affidavitsOwn, so these are taken off
  // undivided: 2500 less a row of 100 gives 2400.
  double net = nmi;
  for (const ParentRow& row : kAffidavitDeductionRows)
    if (row.affidavitsOwn) net -= rowAmount(row, r, p.figures);
  // The altered form does not list the additional dependents among its deductions, so their
  // monthly share goes onto the net instead: an add of 1200 raises it by 100.
  if (!full && add > 0) net += add / 12;
  line("\\plain\\f0\\fs20\\tab Net:\\tab " + formatMoney(net) + "\\tab per month\\par");
  line("\\par");
  line("\\plain\\f0\\fs20\\tab Deductions:\\par");

  auto deduction = [&](double monthly, const std::string& label) {
    line(kDeductionParagraph);
    line("\\plain\\f0\\fs20\\tab " + formatGrouped(monthly) + label);
  };
  // The label already says "self", so one is taken off: a pe of 3 reads "self plus 2 dependent
  // exemptions", a pe of 2 "self plus 1 dependent exemption".
  const double claimed = pe - 1;
  deduction(ftl / 12, "\\tab Federal Tax with self plus " + numberText(claimed) +
                        (claimed == 1 ? " dependent exemption" : " dependent exemptions") + "\\par");
  for (const ParentRow& row : kAffidavitDeductionRows) {
    const double total = rowAmount(row, r, p.figures);
    // Rows not marked affidavitsOwn hold yearly totals and are divided by 12; the marked ones are
    // monthly as they stand, as in the net above.
    const double monthly = row.affidavitsOwn ? total : total / 12;
    // A row with a fixed caption prints even at zero. A row whose label comes from the parent's
    // record prints only when it rounds above zero, so 0.004 leaves it out and 0.006 shows it.
    // This test also guards the dereference of describedBy.
    if (!row.describedBy) {
      deduction(monthly, "\\tab " + std::string(row.caption) + "\\par");
    } else if (showsAboveZero(monthly)) {
      const FieldBase& description = recordValue(r, *row.describedBy);
      deduction(monthly, "\\tab " + rtfEscape(description.text()) + "\\par");
    }
  }
  if (full && showsAboveZero(add / 12)) deduction(add / 12, "\\tab Qualified Additional Dependents\\par");

  if (full) {
    line("\\par");
    line(custodial ? "\\par" : "\\par\\par");
  } else {
    line(custodial ? "\\par" : "\\par\\par");
  }
}

void FinancialAffidavit::residentialArrangements(Kind kind) {
  const Caserecord& r = c_.caserecord;
  // In the altered form the signature follows; the block keeps with it (\keepn).
  line(kind == Kind::Altered ? "\\pard \\keepn\\tx360" : "\\pard \\tx360");
  line("\\plain\\f0\\fs20 C.\\tab Residential Arrangements\\par\\par");
  line("\\plain\\f0\\fs20\\tab Are both spouses living in the same dwelling? " + rtfEscape(r.samedwelling.get()) +
       "\\par\\par");
  line("\\plain\\f0\\fs20\\tab If there are children, which spouse or other person has physical care of the "
       "children?\\par");
  line("\\plain\\f0\\fs20\\tab   " + rtfEscape(r.physicalcare.get()) + "\\par\\par");
  line("\\plain\\f0\\fs20\\tab Do the children reside in the family dwelling or elsewhere? " +
       rtfEscape(r.childrenreside.get()) + "\\par\\par");
  line("\\par");
}

void FinancialAffidavit::personalExpenses() {
  CalcState& s = c_.calcstate;
  const Affidavitlists& lists = c_.caserecord.affidavitlists;
  line("\\plain\\f0\\fs20 D.\\tab Personal Monthly Expenses\\par");
  line("\\par");
  double total = 0;
  s.totalex = 0;
  // The expense categories are neighbouring lists starting at 9, so the kinds of expense need no
  // code of their own here.
  for (int category = kFirstExpense; category < kFirstExpense + kExpenseCategoryCount; ++category) {
    // Only the very first row of the first expense list gets the money format. The flag is used up
    // by that row even if its value is zero and it is not printed.
    bool first = category == kFirstExpense;
    for (const std::string& row : lists.rowsInUse(category)) {
      // The amount stands right-aligned after the 30 columns of the description.
      const RowColumns fields(row);
      const double value = readAmount(fields.from(31));
      // Counted before the test below, so a row that is not printed still enters the total.
      total += value;
      const std::string shown = first ? formatMoney(value) : formatGrouped(value);
      first = false;
      if (value > 0) {
        line("\\pard \\tx360\\tqr\\tx6000");
        line("\\plain\\f0\\fs20\\tab " + rtfEscape(fields.range(1, 30)) + "\\tab " + shown + "\\par");
      }
    }
  }
  s.totalex = total;
  if (total == 0) line("             None\\par\\par");
  line("\\par");
  // totalex held the number until here and now holds the formatted text, which the total line
  // reads back with str().
  s.totalex = formatMoney(total);
  line("\\pard \\tx360\\tqr\\tx6000");
  line("\\plain\\f0\\fs20\\tab TOTAL MONTHLY EXPENSES:\\tab " + s.totalex.str() + "\\par");
  line("\\par");
}

void FinancialAffidavit::installments() {
  line("\\pard \\tx360\\tqr\\tx4000\\tqr\\tx6000");
  line("\\plain\\f0\\fs20 E.\\tab Installment Payments and Other Debts\\par");
  line("\\par");
  // The rows are a table: a description wraps inside its cell (from the 360 stop to just
  // before the payment heading), the payments and balances stand right-aligned at 4000 and
  // 6000, and a list that runs onto the next page repeats its column headings (\trhdr).
  // The cells have no side padding (\trgaph0), so every reader puts the text at the edges
  // \trleft and \cellx give.
  const std::string cells = "\\trgaph0\\trleft360\\cellx2440\\cellx4000\\cellx6000";
  // Writes the content of one row only. The \trowd line with the cell edges must come right before
  // each call, since it defines the row that \row closes.
  auto tableRow = [&](const std::string& description, const std::string& payment, const std::string& balance) {
    line("\\pard\\intbl\\plain\\f0\\fs20 " + description + "\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 " + payment +
         "\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 " + balance + "\\cell\\row");
  };
  line("\\trowd\\trhdr" + cells);
  tableRow("", "Monthly Payment", "Balance Due");
  double balanceTotal = 0;
  bool first = true;
  for (const std::string& row : c_.caserecord.affidavitlists.rowsInUse(kInstallments)) {
    // The first row gets the money format, the rest the grouped one. auto gives no target type, so
    // the casts name the signature valueColumn() takes.
    auto format = first ? static_cast<std::string (*)(double)>(formatMoney)
                        : static_cast<std::string (*)(double)>(formatGrouped);
    first = false;
    const RowColumns fields(row);
    // Payments stand in columns 33 to 42 and balances in 45 to 54, behind a description of 30
    // columns; the columns between them are not read.
    const std::string payment = fields.range(33, 42);
    const std::string balance = fields.range(45, 54);
    line("\\trowd" + cells);
    tableRow(rtfEscape(fields.range(1, 30)), valueColumn(payment, format), valueColumn(balance, format));
    // Only balances are summed; the payments are shown but not totalled.
    balanceTotal += readAmount(balance);
  }
  // A paragraph without \intbl leaves the table. Without this line the text below would be taken
  // as part of another row.
  line("\\pard \\tx360\\tqr\\tx4000\\tqr\\tx6000");
  if (balanceTotal == 0) line("None");
  line("\\par\\par");
  // The totals and the requests keep with the signature that follows them (\keepn).
  line("\\pard \\keepn\\tx360\\tqr\\tx6000");
  line("\\plain\\f0\\fs20\\tab TOTAL BALANCE DUE FOR INSTALLMENT\\par");
  line("\\plain\\f0\\fs20\\tab PAYMENTS AND OTHER DEBTS:\\tab " + formatMoney(balanceTotal) + "\\par");
  line("\\par");
}

void FinancialAffidavit::affiantRequests() {
  const Caserecord& r = c_.caserecord;
  const double child = amount(r.reqchildsupport), spousal = amount(r.reqspousalsupport),
               fees = amount(r.reqattorneyfees);
  // Leaves out the whole section, heading included, when nothing is asked for; otherwise each
  // request gets a line only if its amount is above zero.
  if (child == 0 && spousal == 0 && fees == 0) return;
  line("\\pard \\keepn\\tx360\\tqr\\tx2000\\tx2150");
  line("\\plain\\f0\\fs20 AFFIANT REQUESTS:\\par");
  line("\\par");
  if (child > 0) line("\\plain\\f0\\fs20\\tab\\tab " + formatMoney(child) + "\\tab per month child support\\par");
  if (spousal > 0) line("\\plain\\f0\\fs20\\tab\\tab " + formatMoney(spousal) + "\\tab per month alimony\\par");
  if (fees > 0) line("\\plain\\f0\\fs20\\tab\\tab " + formatMoney(fees) + "\\tab per month attorney fees\\par");
  line("\\par");
  line("\\par");
}

// The signature, the jurat and the footer stay on one page (\keepn), with the text before
// them: a full last page sends them over together, never the footer or the signatures alone.
void FinancialAffidavit::signatureAndJurat() {
  const Caserecord& r = c_.caserecord;
  // The same lookup as in affiantStatement(), so the person who signs and swears is the one named
  // at the top.
  const std::string affiant = rtfEscape(affiantName());
  line("\\par");
  line("\\pard \\keepn\\tx5000");
  line("\\plain\\f0\\fs20\\tab " + std::string(32, '_') + "\\par");
  line("\\pard \\keepn\\tx5000");
  line("\\plain\\f0\\fs20\\tab " + affiant + "\\par\\par\\par");
  line("\\pard \\keepn\\tx360");
  line("\\plain\\f0\\fs20\\tab Subscribed and sworn to before me by the said " + affiant + " on this " +
       rtfEscape(r.swornday.get()) + " day of " + rtfEscape(r.swornmonth.get()) + ", " +
       rtfEscape(r.swornyear.get()) + "." + "\\par\\par\\par");
  line("\\pard \\keepn\\tx5000");
  line("\\plain\\f0\\fs20\\tab " + std::string(34, '_') + "\\par");
  line("\\plain\\f0\\fs20\\tab Notary Public in the State of Iowa\\par");
  line("\\par\\par\\par");
}

// Returns the first fitting line whole and trimmed, not just the number in it, so a label such as
// "Phone" stays in the credit. The result is empty when no line fits. The pattern asks for six
// digits before the last separator; a ZIP+4 code has five.
std::string publisherTelephone(const std::vector<std::string>& contactLines) {
  // A North American number, "(515) 555-0100", "515-555-0100" or "1-800-555-0199"; a ZIP+4
  // code on the city line is none.
  static const std::regex number(R"(\(?\d{3}\)?[-. ]?\d{3}[-. ]\d{4})");
  for (const auto& line : contactLines) {
    // A line that mentions a fax or holds an e-mail address is passed over entirely, even if a
    // telephone number stands on it too.
    if (asciiLowerCase(line).find("fax") != std::string::npos || line.find('@') != std::string::npos) continue;
    if (std::regex_search(line, number)) return columns::trim(line);
  }
  return {};
}

void FinancialAffidavit::footer(Kind kind) {
  if (kind == Kind::Full) {
    // \fs counts half points, so \fs12 is six-point type against the ten points of the body.
    line("\\plain\\f0\\fs12\\par\\par\\par Prepared by " + rtfEscape(c_.mainscreen.firmname) + "\\par");
  } else {
    std::string credit = "Prepared with Norvane 2006, Drussel & Karvey Publishing";
    // Read at each build: the installation's setting, as the About box shows it.
    const auto contact = readTextLines(c_.mainscreen.startdir + kPublisherFile);
    // When the contact file gives no lines, or none with a telephone number, the credit is printed
    // without one and the build goes on.
    const std::string phone = contact ? publisherTelephone(*contact) : std::string();
    if (!phone.empty()) credit += ", " + phone;
    line("\\plain\\f0\\fs12\\par\\par\\par " + rtfEscape(credit) + "\\par");
  }
  // Closes the group opened in header(), so nothing may be written after it.
  line("}");
}

void FinancialAffidavit::build(Kind kind) {
  // Set before anything can fail: the early return in the catch block leaves this result standing,
  // and only the preview call at the end replaces it.
  lastOutcome_ = {PreviewResult::Failed, {}};
  CalcState& s = c_.calcstate;
  stage_ = stage::kCalculation;
  text_.clear();
  try {
    // Must come first, because the income blocks read their figures from the calcstate it works
    // on. An error number is thrown as a BuildFailure, so it reaches the user through the same
    // message as any other failure, with the calculation stage.
    const int error = c_.calc();
    // Figures of a calculation that did not finish describe no case; nothing is built.
    if (error != 0) throw BuildFailure{error};
    s.totalassets = 0;
    s.v = 5;

    stage_ = stage::kFrame;
    header();
    captionsAndParties();
    affiantStatement(kind);
    if (kind == Kind::Full) {
      stage_ = stage::kDivisionOne;
      divisionOne();
    }

    stage_ = stage::kIncome;
    divisionTwoHeading(kind);
    const Parent custodial{true, parentRecord(c_.caserecord, Which::Custodial), parentFigures(s, Which::Custodial)};
    const Parent noncustodial{false, parentRecord(c_.caserecord, Which::Noncustodial),
                              parentFigures(s, Which::Noncustodial)};
    incomeBlock(custodial, kind);
    incomeBlock(noncustodial, kind);
    residentialArrangements(kind);
    if (kind == Kind::Full) {
      stage_ = stage::kExpenses;
      personalExpenses();
      installments();
      affiantRequests();
    }
    stage_ = stage::kClosing;
    signatureAndJurat();
    footer(kind);
    // Stored only once the text is complete; a build that fails on the way does not reach this
    // line.
    s.fhh = text_;
  } catch (...) {
    // One handler serves every stage: the message is made from the document kind, the current
    // error and the last stage entered.
    c_.dialogs.message(documentErrorText(documentkinds::kFinancialAffidavit, currentBuildError(), stage_));
    return;
  }
  // Stands outside the try block, so an exception from the preview is not reported as a build
  // error but goes on to the caller.
  lastOutcome_ = previewdocument(c_.output(), documentkinds::kFinancialAffidavit, s.fhh);
}

void FinancialAffidavit::dofinancialaffidavit() { build(Kind::Full); }

// The altered form goes without Division I, the expenses, the installments and the requests, and
// its footer carries the publisher's credit in place of the firm's name.
void FinancialAffidavit::deb() { build(Kind::Altered); }

}  // namespace nvq

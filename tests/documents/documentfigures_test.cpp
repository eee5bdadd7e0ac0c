// Over many generated cases, every support and income figure the documents print is the
// figure the calculation gave for it: the main screen's support box, the guideline amount,
// the net incomes and what the every-other-year calculator was handed. One filing set
// carries one amount.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>

#include "calc/calcfixture.h"
#include "calc/calculator.h"
#include "calc/scenariopasses.h"
#include "common/format.h"
#include "documents/analysisreport.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

// The document's text as it reads: paragraphs become lines, tabs stay tabs, control words
// and group braces go.
std::string plainText(const std::string& rtf) {
  std::string out;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 1 >= rtf.size()) break;
    const char next = rtf[i + 1];
    if (next == '\\' || next == '{' || next == '}') {
      out += next;
      ++i;
      continue;
    }
    if (next == '\'') {  // a character outside ASCII: no figure holds one
      out += '?';
      i += 3;
      continue;
    }
    std::size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    const std::string word = rtf.substr(i + 1, j - i - 1);
    if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) {
      ++j;
      while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
    }
    if (j < rtf.size() && rtf[j] == ' ') ++j;
    if (word == "par" || word == "page") out += '\n';
    else if (word == "tab") out += '\t';
    i = j - 1;
  }
  return out;
}

// The figures on each line that holds `label`, after the label: "$1,234.50", "-$3.00"
// and the analysis's plain "1234.50". With `opening`, only lines that begin with the label.
std::vector<std::vector<std::string>> figuresAfter(const std::string& text, const std::string& label,
                                                   bool opening = false) {
  static const std::regex figure(R"(-?\$?-?[0-9][0-9,]*\.[0-9][0-9])");
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) continue;
    if (opening && line.find_first_not_of(" \t") != at) continue;
    const std::string rest = line.substr(at + label.size());
    std::vector<std::string> found;
    for (std::sregex_iterator m(rest.begin(), rest.end(), figure), end; m != end; ++m) found.push_back(m->str());
    lines.push_back(found);
  }
  return lines;
}

// The one figure after a label that the document prints once.
std::string onlyFigure(const std::string& text, const std::string& label) {
  const auto lines = figuresAfter(text, label);
  if (lines.size() != 1 || lines[0].size() != 1) return "(" + std::to_string(lines.size()) + " lines)";
  return lines[0][0];
}

std::string money(double v) { return formatMoney(v); }
std::string plain(double v) { return formatPlain(v); }
std::string grouped(double v) { return formatGrouped(v); }

using Lines = std::vector<std::vector<std::string>>;

// A figure of the calculation by its name and the parent (1 or 2): ("ftl", 2) is ftl2.
double figure(const CalcState& s, const std::string& name, int parent = 0) {
  const std::string wanted = parent ? name + std::to_string(parent) : name;
  double value = -999999;
  s.forEachVariable([&](const char* n, const Variant& v) {
    if (wanted == n) value = v.num();
  });
  return value;
}

// A row that shows one figure of the calculation for each parent, in the format it prints.
struct FigureRow {
  const char* label;
  const char* name;
  std::string (*format)(double);
  double per = 1;  // 12 for a monthly figure of a yearly one
};

// A small seeded generator of its own, so that the cases are the same on every library.
class Cases {
 public:
  explicit Cases(std::uint64_t seed) : state_(seed) {}
  int pick(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }
  template <std::size_t N>
  const char* oneOf(const char* const (&choices)[N]) {
    return choices[pick(static_cast<int>(N))];
  }
  // Yearly amounts from nothing to well above the guideline cap, most of them small enough
  // to reach the minimum orders.
  std::string income() {
    static const int scale[] = {0, 2000, 5000, 8000, 9000, 10000, 11000, 12000, 14000, 20000, 35000, 60000, 100000, 180000};
    const int base = scale[pick(14)];
    return fixedDecimal(base + pick(base / 4 + 1) + pick(100) / 100.0, 2);
  }
  std::string smallAmount() { return pick(3) == 0 ? fixedDecimal(pick(3000) + pick(100) / 100.0, 2) : ""; }

 private:
  std::uint64_t state_;
};

class CalculatorsOutput : public RecordingOutput {
 public:
  CalculatorsOutput(EveryOtherYearValues& e, SharedCustodyValues& s) : eoy_(e), shared_(s) {}
  void passResult(ScenarioCalculator which, int year, double amount) override {
    RecordingOutput::passResult(which, year, amount);
    storeScenarioResult(eoy_, shared_, which, year, amount);
  }

 private:
  EveryOtherYearValues& eoy_;
  SharedCustodyValues& shared_;
};

// The documents built over the real calculation (a schedule of its own), with the
// every-other-year calculator wired as the program wires it.
class DocumentFigures : public Form1Fixture {
 protected:
  DocumentFigures() {
    options.showweekly = 1;
    writeSchedule();
    // The documents' text is what is checked; their files are not needed.
    real.write = [](const std::string&, const std::string&) { return 0; };
  }

  // Low percentages (4 % per child and one more per income band), so that ordinary incomes
  // meet the minimum orders and the visitation floors.
  void writeSchedule() {
    for (int children = 1; children <= 5; ++children) {
      std::ofstream f(folder.path() + "nvqnoc" + std::to_string(children), std::ios::binary);
      for (int i = 1; i <= 64; ++i) {
        f << 250 * i;
        for (int k = 2; k <= 15; ++k) f << "," << 4 * children + k - 2;
        f << "\r\n";
      }
    }
  }

  void generate(Cases& g) {
    Caserecord& r = caserecord;
    r.wage1 = g.income();
    r.wage2 = g.income();
    r.selfemp1 = g.pick(5) == 0 ? g.income() : "";
    r.uniondues1 = g.smallAmount();
    r.pension2 = g.smallAmount();
    r.medins1 = g.smallAmount();
    r.priorcs2 = g.smallAmount();
    r.ccchildren2 = g.pick(2) ? "1" : "0";
    r.ccexpense2 = r.ccchildren2.get() == "1" ? g.smallAmount() : "";
    r.fedtaxoverride1 = g.pick(8) == 0 ? g.smallAmount() : "";
    r.dependents1 = std::to_string(g.pick(4));
    r.dependents2 = std::to_string(g.pick(4));
    static const char* const statuses[] = {"Single", "Head of House", "Married-Separated"};
    r.filingstatus1 = g.oneOf(statuses);
    r.filingstatus2 = g.oneOf(statuses);
    static const char* const children[] = {"1", "2", "3", "4", "5", "6"};
    r.childrenforsupport = g.oneOf(children);
    static const char* const visits[] = {"0 to 127", "128 to 147", "148 to 166", "167 and more"};
    r.visitdays = g.oneOf(visits);
    static const char* const sides[] = {"NC", "C"};
    r.petitioner = g.oneOf(sides);
  }

  // The case as the main screen shows it: the support box, the guideline amount, the
  // net incomes.
  struct Figures {
    double box, msa, nmi1, nmi2;
  };
  Figures calculated() {
    calculator.calc();
    EXPECT_FALSE(calculator.lastRunFailed());
    return {output.box.value_or(-1), calcstate.msa.num(), calcstate.nmi1.num(), calcstate.nmi2.num()};
  }
  // The same with fewer support children; the case is left as it was.
  Figures withChildren(int children) {
    const std::string kept = caserecord.childrenforsupport.get();
    caserecord.childrenforsupport = std::to_string(children);
    const Figures f = calculated();
    caserecord.childrenforsupport = kept;
    calculator.calc();
    return f;
  }

  // The visitation rows print the adjusted amount only when it differs from the guideline
  // amount or the credit is given; either way the figure is the support box's.
  static void checkAdjusted(const std::vector<std::vector<std::string>>& adjusted, const Figures& f,
                            const char* where) {
    SCOPED_TRACE(where);
    if (money(f.box) != money(f.msa)) ASSERT_EQ(adjusted.size(), 1u) << "the box differs from the guideline amount";
    for (const auto& figures : adjusted) EXPECT_EQ(figures, std::vector<std::string>{money(f.box)});
  }

  // Rows of one line each, the noncustodial parent's figure first, the custodial parent's
  // after it; in a table (`tabular`) the label opens its line and a tab follows it.
  template <std::size_t N>
  void expectSideBySide(const std::string& t, const FigureRow (&rows)[N], bool tabular) {
    for (const FigureRow& row : rows)
      EXPECT_EQ(figuresAfter(t, std::string(row.label) + (tabular ? "\t" : ""), tabular),
                (Lines{{row.format(figure(calcstate, row.name, 1) / row.per),
                        row.format(figure(calcstate, row.name, 2) / row.per)}}))
          << row.label;
  }

  void checkWorksheetForm1(const Figures& f) {
    WorksheetForm1(real).doform1();
    const std::string t = plainText(fhh());
    SCOPED_TRACE("Worksheet Form 1");
    EXPECT_EQ(onlyFigure(t, "Custodial parent's net monthly income:"), money(f.nmi2));
    EXPECT_EQ(onlyFigure(t, "Noncustodial parent's net monthly income:"), money(f.nmi1));
    const bool custodialPetitions = caserecord.petitioner.get() == "C";
    EXPECT_EQ(onlyFigure(t, "Average Monthly Income: (Petitioner)"), money(custodialPetitions ? f.nmi2 : f.nmi1));
    EXPECT_EQ(onlyFigure(t, "Average Monthly Income: (Respondent)"), money(custodialPetitions ? f.nmi1 : f.nmi2));
    // Sections I and II: the petitioner's figures, then the respondent's.
    const int petitioner = custodialPetitions ? 2 : 1, respondent = 3 - petitioner;
    const FigureRow rows[] = {{"TOTAL:", "ti", money},
                              {"Gross Annual Taxable Income:", "syr", money},
                              {"less personal exemptions,", "fpe", grouped},
                              {"Net taxable income - federal:", "ntif", money},
                              {"Final federal tax liability:", "ftl", grouped},
                              {"Net taxable income - state:", "ntis", money},
                              {"State tax liability (tables):", "stl", money},
                              {"less pers/dep. credits:", "iacred", grouped},
                              {"Annual earned income:", "ficayr", money},
                              {"Annual Social Security and Medicare tax liability", "ficatax", grouped},
                              {"additional qualified dependents:", "add", grouped},
                              {"Net child care expenses:", "ncce", grouped},
                              {"Net Annual Income:", "nai", money}};
    for (const FigureRow& row : rows)
      EXPECT_EQ(figuresAfter(t, row.label), (Lines{{row.format(figure(calcstate, row.name, petitioner))},
                                                   {row.format(figure(calcstate, row.name, respondent))}}))
          << row.label;
    EXPECT_EQ(onlyFigure(t, "Guideline monthly amount of support"), money(f.msa));
    EXPECT_EQ(onlyFigure(t, "Guideline weekly amount of support"), money(f.msa * 12 / 52));
    const auto adjusted = figuresAfter(t, "Guideline Monthly Amount - Adjusted");
    checkAdjusted(adjusted, f, "section IV");
    if (adjusted.empty()) {
      EXPECT_NE(t.find("overnights per year)  - None"), std::string::npos);
    } else {
      EXPECT_EQ(onlyFigure(t, "Guideline amount of child support"), money(f.msa));
      EXPECT_EQ(onlyFigure(t, "Guideline Weekly Amount - Adjusted"), money(f.box * 12 / 52));
    }
  }

  void checkWorksheetForm2(const Figures& f) {
    WorksheetForm2(real).doform2();
    const std::string all = plainText(fhh());
    SCOPED_TRACE("Worksheet Form 2");
    const std::size_t fewer = all.find("VIII.");
    ASSERT_NE(fewer, std::string::npos);
    const std::string t = all.substr(0, fewer);
    const FigureRow rows[] = {{"Noncustodial Parent Income:", "ti", money},
                              {"Total Gross Monthly Income:", "ti", money, 12},
                              {"Federal Income Tax:", "ftl", grouped, 12},
                              {"State Income Tax:", "estl", grouped, 12},
                              {"Social Security:", "ficatax", grouped, 12}};
    expectSideBySide(t, rows, false);
    EXPECT_EQ(figuresAfter(t, "appropriate inc. tax credit):"), (Lines{{grouped(calcstate.ncce2.num() / 12)}}));
    EXPECT_EQ(figuresAfter(t, "Dependents Deduction:", true),
              (Lines{{grouped(calcstate.add1.num() / 12)}, {grouped(calcstate.add2.num() / 12)}}));
    EXPECT_EQ(figuresAfter(t, "Total Net Monthly Income:", true),
              (std::vector<std::vector<std::string>>{{money(f.nmi1), money(f.nmi2)}}));
    EXPECT_EQ(onlyFigure(t, "Noncustodial Parent's Total Net Monthly Income:"), money(f.nmi1));
    EXPECT_EQ(onlyFigure(t, "Custodial Parent's Total Net Monthly Income:"), money(f.nmi2));
    EXPECT_EQ(onlyFigure(t, "Guidelines Percentage/Specified Dollar Amount:"), money(f.msa));
    EXPECT_EQ(figuresAfter(t, "IV.", true),
              (std::vector<std::vector<std::string>>{{money(f.nmi1), money(f.msa), money(f.msa * 12 / 52)}}));
    checkAdjusted(figuresAfter(t, "Guideline Amount Adjusted for Extraordinary Visitation"), f, "section V");

    // Section VIII: one and two children fewer, each with the figures of its own calculation.
    const int n = std::stoi(caserecord.childrenforsupport.get());
    const std::string rest = all.substr(fewer);
    for (const char* row : {"VIII-b.", "VIII-d."}) {
      const int children = n - (row[5] == 'b' ? 1 : 2);
      if (children < 1) continue;
      SCOPED_TRACE(std::string(row) + " " + std::to_string(children) + " children");
      const Figures g = withChildren(children);
      auto figures = figuresAfter(rest, row);
      ASSERT_EQ(figures.size(), 1u);
      std::vector<std::string> expected{money(g.nmi1), money(g.msa)};
      const bool adjusts = figures[0].size() > 2;
      if (money(g.box) != money(g.msa)) EXPECT_TRUE(adjusts) << "the box differs from the guideline amount";
      if (adjusts) {
        expected.push_back(money(g.box));
        expected.push_back(money(g.box * 12 / 52));
      }
      EXPECT_EQ(figures[0], expected);
    }
  }

  void checkAnalysis(const Figures& f) {
    AnalysisReport(real).pressAnalysis();
    // The what-if passes after the effects heading have claims of their own.
    const std::string all = plainText(fhh());
    const std::string t = all.substr(0, all.find("EFFECTS OF CLAIMING"));
    SCOPED_TRACE("analysis");
    const FigureRow rows[] = {{"TOTAL INCOME:", "ti", plain},
                              {"Federal Income", "fyr", plain},
                              {"Personal Exemptions Value", "fpe", plain},
                              {"Federal Standard Deduction", "fs", plain},
                              {"Net Federal Taxable Income", "ntif", plain},
                              {"Beginning Federal Tax Liability", "bftl", plain},
                              {"Final Federal Tax Liability", "ftl", plain},
                              {"State Income", "syr", plain},
                              {"-less federal tax liability", "ftl", plain},
                              {"-less state standard deduction", "iowasd", plain},
                              {"Net Iowa Taxable Income", "ntis", plain},
                              {"Beginning Iowa Tax Liability", "stl", plain},
                              {"- less Iowa pers/dep credits", "iacred", plain},
                              {"FICA Income", "ficayr", plain},
                              {"Total FICA Liability", "ficatax", plain},
                              {"Qualified Additional Dependents", "add", plain},
                              {"Net Child Care Expenses", "ncce", plain},
                              {"Total Other Annual Liabilities", "toad", plain},
                              {"Total Income", "ti", plain},
                              {"- less federal Tax Liability", "ftl", plain},
                              {"- less state Tax Liability", "estl", plain},
                              {"- less FICA Liability", "ficatax", plain},
                              {"- less Other Annual Liabilities", "toad", plain},
                              {"Net Annual Income", "nai", plain}};
    expectSideBySide(t, rows, true);
    EXPECT_EQ(figuresAfter(t, "Net Monthly Income", true),
              (std::vector<std::vector<std::string>>{{plain(f.nmi1), plain(f.nmi2)}}));
    EXPECT_EQ(onlyFigure(t, "Monthly Child Support Amount"), plain(f.msa));
    checkAdjusted(figuresAfter(t, "Child support after adjustment:"), f, "visitation");
  }

  // The two years as the every-other-year calculator computed them, and Worksheet Form 1
  // made from its window.
  void checkEveryOtherYear() {
    EveryOtherYearPasses passes(caserecord, calcstate, everyOtherYear, calculator);
    passes.load();
    passes.calculate();
    const double year1 = everyOtherYear.year1.num(), year2 = everyOtherYear.year2.num();
    passes.createWorksheet([this] { WorksheetForm1(real).doform1(); });
    const std::string t = plainText(fhh());
    SCOPED_TRACE("every other year");
    EXPECT_EQ(figuresAfter(t, " owes "), (std::vector<std::vector<std::string>>{{money(year1), money(year2)}}));
    EXPECT_EQ(onlyFigure(t, "the average monthly child support amount owed is"), money((year1 + year2) / 2));
  }

  CalculatorsOutput output{everyOtherYear, sharedCustody};
  TwentyPercentFlags twenty;
  Calculator calculator{caserecord, calcstate, mainscreen, twenty, output, dialogs,
                        folder.path(), folder.path() + "xnvqnet06.dat"};
  DocumentContext real = calculatingContext(calculator);
};

TEST_F(DocumentFigures, EveryDocumentPrintsTheCalculationsFigures) {
  Cases g(20061);
  int minimumOrdersWithVisitation = 0, raisedToTheFloor = 0;
  for (int i = 0; i < 600; ++i) {
    generate(g);
    const Figures f = calculated();
    std::ostringstream what;
    what << "case " << i << ": wages " << caserecord.wage1.get() << " / " << caserecord.wage2.get() << ", "
         << caserecord.childrenforsupport.get() << " children, " << caserecord.visitdays.get() << ", box "
         << money(f.box) << ", guideline " << money(f.msa);
    SCOPED_TRACE(what.str());
    if (calcstate.mincs.num() == 1 && caserecord.visitdays.get() != "0 to 127") ++minimumOrdersWithVisitation;
    const std::string& visits = caserecord.visitdays.get();
    const double rate = visits[0] == '1' ? (visits[1] == '2' ? 0.15 : visits[1] == '4' ? 0.20 : 0.25) : 0;
    if (rate > 0 && money(f.box) != money(f.msa) && money(f.box) != money(f.msa * (1 - rate))) ++raisedToTheFloor;

    checkWorksheetForm1(f);
    checkWorksheetForm2(f);
    checkAnalysis(f);
    checkEveryOtherYear();
    if (::testing::Test::HasFailure()) break;  // one case's report is enough to go on
  }
  // The cases reach the corners the rules have: minimum orders with visitation, and
  // credits cut back by the floor.
  EXPECT_GT(minimumOrdersWithVisitation, 10);
  EXPECT_GT(raisedToTheFloor, 10);
}

}  // namespace
}  // namespace nvq::testing

// The main screen's life: creation, the load that prepares the program for work, the
// settings-file operations (remember, ccolors, binary2text) and the close signal.
#include "mainscreen/ui/mainscreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

#include "common/format.h"
#include "common/parentfields.h"
#include "common/textfile.h"
#include "clientfiles/clientfolder.h"
#include "common/settingsfiles.h"
#include "platform/folders.h"
#include "toolkit/activation.h"
#include "toolkit/binding.h"
#include "toolkit/closesignal_qt.h"
#include "toolkit/keypreview.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// The second paragraph names the installation's program folder and the shortcut maker as
// they are on this system, not the Windows program's folder on drive C.
std::string desktopRefusal() {
  return "This program cannot be run from the desktop.  This message may appear if you created a "
         "desktop icon incorrectly.  Please remove any Norvane desktop icons on your desktop.\r\n\r\n"
         "To create a desktop icon properly, go to the " + platform::installedProgramFolder() +
         " folder and double click on the file called nvq-createicon.  Thank you!";
}

const char* const kSectionRows[] = {"CHILD SUPPORT INFORMATION",
                                    "- Parent Names",
                                    "- Income",
                                    "- Other Income",
                                    "- Qualified Additional Dependents",
                                    "- Tax Information",
                                    "- Other Deductions",
                                    "- Number of Children for Support",
                                    "- Calculation Overrides",
                                    "",
                                    "COMMON INFORMATION",
                                    "",
                                    "AFFIDAVIT OF FINANCIAL STATUS"};

const char* const kFormsPrintRows[] = {"  Worksheet Form #1",
                                       "  Worksheet Form #2",
                                       "  Cover Page",
                                       "  Financial Affidavit",
                                       "  Client Questionnaire",
                                       "  Analysis",
                                       "",
                                       "  Shared Custody",
                                       "  Claiming Every Other Year",
                                       "",
                                       "  Show Weekly Support - No",
                                       "",
                                       "  Select A Word Processor",
                                       "",
                                       "  Missing information?",
                                       "",
                                       "  Show Uncovered Med % - No"};

std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Runs one step of a sequence whose every step goes on after a failure of the one before.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

// Each parent's boxes that a load empties, by their names in the per-parent table, in the
// order in which they are emptied: the names and incomes a pair at a time, then the
// deductions and the other income one parent after the other.
constexpr ParentValue kEmptiedInPairs[] = {ParentValue::name, ParentValue::wage, ParentValue::selfemp,
                                           ParentValue::alimony, ParentValue::interest};
constexpr ParentValue kEmptiedDeductions[] = {ParentValue::uniondues, ParentValue::pension, ParentValue::medins,
                                              ParentValue::unreimbmed, ParentValue::priorcs, ParentValue::priorss,
                                              ParentValue::priorms, ParentValue::ccexpense};
constexpr ParentValue kEmptiedOtherIncome[] = {ParentValue::otherdesca, ParentValue::otheramounta,
                                               ParentValue::otherdescb, ParentValue::otheramountb};
// The main screen's other values of a parent, which the load sets to their defaults below.
constexpr ParentValue kGivenDefaults[] = {
    ParentValue::qadc,         ParentValue::dependents,   ParentValue::aged,           ParentValue::blind,
    ParentValue::filingstatus, ParentValue::ccchildren,   ParentValue::otherfedtaxa,   ParentValue::otherstatetaxa,
    ParentValue::otherficaa,   ParentValue::otherfedtaxb, ParentValue::otherstatetaxb, ParentValue::otherficab};

constexpr std::string_view kMainScreenFields[] = {
#define NVQ_NAME(name, type, line, control) #name,
    NVQ_CASE_FIELDS_FORM1(NVQ_NAME)
#undef NVQ_NAME
};

template <std::size_t N>
constexpr bool listed(const ParentValue (&list)[N], ParentValue v) {
  return std::ranges::find(list, v) != std::end(list);
}
constexpr bool emptied(ParentValue v) {
  return listed(kEmptiedInPairs, v) || listed(kEmptiedDeductions, v) || listed(kEmptiedOtherIncome, v);
}
// A value of the main screen is emptied, as text, or given its default; the load leaves the
// other windows' values alone.
constexpr bool resetAsItShould(ParentValue v, std::string_view field) {
  const bool mine = std::ranges::find(kMainScreenFields, field) != std::end(kMainScreenFields);
  if (!mine) return !emptied(v) && !listed(kGivenDefaults, v);
  return emptied(v) ? isTextValue(v) && !listed(kGivenDefaults, v) : listed(kGivenDefaults, v);
}
#define NVQ_RESET(name, nc, c)                          \
  static_assert(resetAsItShould(ParentValue::name, #nc), \
                "the load resets the main screen's " #nc " and only them: emptied or given a default");
NVQ_PARENT_CASE_FIELDS(NVQ_RESET)
#undef NVQ_RESET

}  // namespace

MainScreen::MainScreen(ProgramServices services, WindowSeams seams, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), seams_(std::move(seams)) {
  buildWindow();
  bindCaseRecord();
  connectShell();
  connectClientFilesPanel();
  connectEntry();
  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) { return keyPressed(e); });
  WindowActivation::instance().track(
      this, [this] { activate(); },
      // The client-files panel closes when another window of the program takes over.
      [this] { Frame13->hide(); });
}

MainScreen::~MainScreen() { WindowActivation::instance().untrack(this); }

bool MainScreen::load(const std::string& startupFirmName, std::function<void()> closeStartupWindow) {
  MainScreenState& st = services_.state;
  Caserecord& r = services_.caserecord;
  const std::string& folder = services_.programFolder;

  st.startdir = withTrailingSeparator(folder);
  if (lowerCase(st.startdir).find("desktop") != std::string::npos) {
    services_.dialogs.message(desktopRefusal());
    if (services_.endProgram) services_.endProgram();
    return false;
  }
  if (!startupFirmName.empty()) st.firmname = startupFirmName;

  // Captions joined by line breaks are shown a line each.
  Label39->setText("2007 Order Status\nand Order Form");

  step([&] {
    List1->clear();
    for (const char* row : kSectionRows) List1->addItem(row);
    // The three section headings stand out from their rows.
    for (int heading : {0, 10, 12}) {
      QFont f = List1->font();
      f.setBold(true);
      List1->item(heading)->setFont(f);
    }
    selectSection(0);
  });

  Label44->setText(
      "CLICK HERE for...\n - FREE program updates\n - FREE Legal Forms\n- Visit our website\n- Program Configuration");
  Label11->setText(
      "This is the default location where files will be saved.\nThe program remembers where you last saved a file.");

  // Every input to its default; the check boxes hold theirs already, so none of their
  // clicks runs here.
  step([&] {
    constexpr Which kParents[] = {Which::Noncustodial, Which::Custodial};
    for (ParentValue v : kEmptiedInPairs)
      for (Which parent : kParents) parentField(r, v, parent).setText("");
    for (std::span<const ParentValue> group :
         {std::span<const ParentValue>(kEmptiedDeductions), std::span<const ParentValue>(kEmptiedOtherIncome)})
      for (Which parent : kParents)
        for (ParentValue v : group) parentField(r, v, parent).setText("");
    r.qadc1 = "0";
    r.qadc2 = "0";
    r.dependents1 = "0";
    r.eicchildren1 = "0";
    r.dependents2 = "1";
    r.eicchildren2 = "0";
    r.aged1 = "No";
    r.aged2 = "No";
    r.blind1 = "No";
    r.blind2 = "No";
    r.filingstatus1 = "Single";
    r.filingstatus2 = "Head of House";
    r.childrenforsupport = "1";
    Combo14->clear();
    Combo14->addItems({"0 to 127", "128 to 147", "148 to 166", "167 and more"});
    r.visitdays = "0 to 127";
    Combo14->setCurrentIndex(Combo14->findText(QString::fromStdString(r.visitdays.get())));
    r.ccchildren1 = "0";
    r.ccchildren2 = "0";
    Check* flags[16] = {&r.otherfedtaxa1, &r.otherstatetaxa1, &r.otherficaa1, &r.othereica1,
                        &r.otherfedtaxb1, &r.otherstatetaxb1, &r.otherficab1, &r.othereicb1,
                        &r.otherfedtaxa2, &r.otherstatetaxa2, &r.otherficaa2, &r.othereica2,
                        &r.otherfedtaxb2, &r.otherstatetaxb2, &r.otherficab2, &r.othereicb2};
    for (int i = 0; i < 16; ++i) *flags[i] = (i % 4 == 3) ? 0 : 1;
    setMonthlySupport("");
  });

  step([&] {
    // A menu not built yet gets its rows when it is.
    menuRowsLoaded_ = true;
    if (ListBox* menu = List4.ifBuilt()) putFormsPrintRows(menu);
    if (ListBox* menu = List5.ifBuilt()) putCalculatorRows(menu);
  });

  for (Frame* f : {Frame1, Frame3, Frame4, Frame5, Frame6, Frame13}) twips::move(f, 3120, 105);
  twips::move(Frame2, 3120, 55);
  twips::move(Frame7, 3120, 2575);
  twips::move(Label32, 3500, 600);

  step([&] { loadRememberedOrCreate(folder, r); });
  setMonthlySupport("$50.00");

  step([&] {
    if (auto dir = readDefaultClientFolder(folder)) Dir1->setPath(QString::fromStdString(*dir));
  });

  step([&] {
    QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                    : QRect();
    move(screen.topLeft() + twips::point(30, 0));
  });

  step([&] { binary2text(); });

  step([&] {
    if (automaticUpdatesOn(folder))
      startProgram(inFolder(folder, "2006-Norvane-Checking-For-Updates.exe"));
  });

  // The client file named on the command line is only ever opened as a client file.
  step([&] {
    if (!services_.commandLine.empty()) {
      if (seams_.loadViewingWindow) seams_.loadViewingWindow();
      st.f2open = services_.commandLine;
      Command10->click();
    }
  });

  // A stray calculator here would be started in place of the desktop's own.
  std::remove(inFolder(folder, "calc.exe").c_str());

  if (closeStartupWindow) closeStartupWindow();
  return true;
}

void MainScreen::putFormsPrintRows(ListBox* menu) {
  menu->clear();
  for (const char* row : kFormsPrintRows) menu->addItem(row);
}

void MainScreen::putCalculatorRows(ListBox* menu) {
  menu->clear();
  menu->addItems({"Desktop Calculator", "Finance Calculator"});
}

bool MainScreen::remember(std::string* error) {
  if (!writeRemembered(services_.programFolder, services_.caserecord, error)) return false;
  services_.dialogs.message("The lawyer and law firm information has been saved.\r\r");
  return true;
}

void MainScreen::ccolors() {
  // Opened by its bare name, in the current folder.
  auto colour = colourCustodialBoxes(
      readColourFile(kColourFile),
      {Text2, Text4, Text6, Text8, Text10, Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26,
       Text33, Text34, Text35, Text36, Combo2, Combo5, Combo6, Combo8, Combo10, Combo12, Combo17});
  if (colour && seams_.colourSharedCustodyBoxes) seams_.colourSharedCustodyBoxes(*colour);
}

void MainScreen::binary2text() {
  const std::string& folder = services_.programFolder;
  for (const std::string& name : lineEndRepairFiles()) repairLineEnds(inFolder(folder, name));

  auto districts = readTextLines(inFolder(folder, "nvqsrtx.txt"));
  schoolDistricts_ = districts ? *districts : std::vector<std::string>{};
  if (seams_.fillSchoolDistrictLists) seams_.fillSchoolDistrictLists(schoolDistricts_);

  if (readPasswordOption(folder)) Check21->setChecked(true);
}

void MainScreen::recalculate() {
  if (seams_.calc) seams_.calc();
  if (seams_.split) seams_.split();
}

void MainScreen::closeSignal() {
  if (services_.endProgram) services_.endProgram();
}

bool MainScreen::listenForCloseSignal(std::string* error, std::optional<std::string> socketPath) {
  if (!closeSignalListener_) {
    closeSignalListener_ = new CloseSignalListener(kCaption, this);
    connect(closeSignalListener_, &CloseSignalListener::closeRequested, this, [this] { closeSignal(); });
  }
  return closeSignalListener_->listen(error, std::move(socketPath));
}

void MainScreen::setMonthlySupport(const std::string& text) {
  Label95->setText(QString::fromStdString(text.empty() ? text : formatMoney(Variant(text))));
}

std::string MainScreen::monthlySupport() const { return Label95->text().toStdString(); }

void MainScreen::clearMonthlySupport() { setMonthlySupport(""); }

void MainScreen::showMonthlySupport(double amount) {
  Label95->setText(QString::fromStdString(formatMoney(amount)));
}

void MainScreen::showBeyondGuidelines(const std::string& caption) {
  Label40->setText(QString::fromStdString(caption));
  Label40->show();
}

void MainScreen::hideBeyondGuidelines() { Label40->hide(); }

void MainScreen::passResult(ScenarioCalculator which, int year, double amount) {
  if (seams_.passScenarioResult) seams_.passScenarioResult(which, year, amount);
}

}  // namespace nvq

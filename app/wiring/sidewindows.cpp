/*
 * Holds three windows built on demand and keeps what they need until then. The seams filled here
 * look at each call whether the window exists: a built one is told directly, otherwise the value
 * goes to the shared options or to the district lines kept here. Showing a page builds it; hiding,
 * discarding and asking for visibility do not.
 */
#include "app/wiring/sidewindows.h"

#include <QCheckBox>
#include <QListWidget>

#include "mainscreen/ui/mainscreen.h"
#include "toolkit/bringforward.h"

namespace nvq {

template <class Page>
void SideWindows::connectPage(Page& page) {
  page.recalculate = [this] { main_.recalculate(); };
  page.showMainScreen = [this] { bringForward(&main_); };
  page.ident = [this] { main_.ident(); };
  page.mainScreenCorner = [this] { return main_.frameGeometry().topLeft(); };
}

void SideWindows::loadViewingDefaults() {
  nvq::loadViewingDefaults(main_.services().caserecord, viewingOptions_, main_.services().programFolder);
}

// The windows are declared after the members their builders use, so those members exist first and
// are destroyed last. The builders run at first use, not during construction.
SideWindows::SideWindows(MainScreen& main, CalcState& calcState, ViewingOptions& viewingOptions,
                         std::function<bool()> exchanging)
    : main_(main),
      calcState_(calcState),
      viewingOptions_(viewingOptions),
      spouseExemption_(main.services().caserecord, main.services().state),
      viewing([this] {
        ProgramServices& p = main_.services();
        auto w = std::make_unique<ViewingWindow>(p.caserecord, calcState_, viewingOptions_, p.programFolder,
                                                 ViewingWindow::Building::ShowsTheOptions);
        // Taken over at this moment, so the actions must be filled in before the window is first
        // used.
        w->actions = viewingActions;
        w->showMainScreen = [this] { bringForward(&main_); };
        return w;
      }),
      credits([this] {
        ProgramServices& p = main_.services();
        auto c = std::make_unique<CreditsPage>(p.caserecord, p.state, p.dialogs, p.starter, p.programFolder);
        connectPage(*c);
        c->addSchoolDistricts(schoolDistricts_);
        // The page now has the lines, and later ones go to it directly, so the store is emptied.
        schoolDistricts_.clear();
        return c;
      }),
      overrides([this] {
        ProgramServices& p = main_.services();
        auto o = std::make_unique<OverridesPage>(p.caserecord, p.state, p.dialogs, spouseExemption_);
        connectPage(*o);
        o->sectionIndex = [this] { return main_.List1->currentRow(); };
        o->showTopicHelp = [this] { main_.showHelpRecord(main_.List1->currentRow()); };
        return o;
      }) {
  WindowSeams& seams = main.seams();

  spouseExemption_.recalculate = [&main] { main.recalculate(); };
  spouseExemption_.exchanging = std::move(exchanging);

  // At once: a client file opened at start brings its own roles over these.
  loadViewingDefaults();

  seams.showOverridesPage = [this] { bringForward(&overrides.get()); };
  seams.showCreditsPage = [this] { bringForward(&credits.get()); };
  seams.fillSchoolDistrictLists = [this](const std::vector<std::string>& lines) {
    if (CreditsPage* c = credits.ifBuilt()) c->addSchoolDistricts(lines);
    else schoolDistricts_.insert(schoolDistricts_.end(), lines.begin(), lines.end());
  };
  seams.discardCreditsPage = [this] {
    // The store and the page are both emptied, so old lines cannot turn up in a page built later.
    schoolDistricts_.clear();
    if (CreditsPage* c = credits.ifBuilt()) {
      c->hide();
      c->emptySchoolDistrictLists();
    }
  };

  // A window not built shows no boxes; the options are what its boxes would write.
  seams.setViewingOption = [this](bool weekly, bool ticked) {
    // With no window, weekly and ticked both true set showweekly to 1; weekly false sets
    // showmedpercent instead.
    if (ViewingWindow* v = viewing.ifBuilt()) (weekly ? v->Check2 : v->Check1)->setChecked(ticked);
    else (weekly ? viewingOptions_.showweekly : viewingOptions_.showmedpercent) = ticked ? 1 : 0;
  };
  seams.hideViewingWindow = [this] {
    if (ViewingWindow* v = viewing.ifBuilt()) v->hide();
  };
  seams.discardViewingWindow = [this] {
    ViewingWindow* v = viewing.ifBuilt();
    if (v) v->hide();
    // Assigned through the reference, so whatever else refers to the same calculation state sees
    // it reset too; the viewing defaults are loaded only after that.
    calcState_ = CalcState{};
    if (v) v->load();
    else loadViewingDefaults();
  };
  seams.viewingWindowVisible = [this] {
    ViewingWindow* v = viewing.ifBuilt();
    return v && v->isVisible();
  };
}

}  // namespace nvq

#pragma once
// The credits page, the overrides page and the viewing-and-printing window behind the main
// screen, each built the first time it is used: most sessions open none of them, and each
// built at start delays the main screen. What they stand for lives outside them until then,
// so that building one late shows what one built at start would: the school-district lines
// of the main screen's load, the spouse-exemption rule on the case record, and the viewing
// window's roles and options, loaded here at once (before a client file can bring its own).
#include <functional>
#include <string>
#include <vector>

#include "calc/ui/creditspage.h"
#include "calc/ui/overridespage.h"
#include "common/calcstate.h"
#include "common/windowvalues.h"
#include "documents/ui/viewingwindow.h"
#include "toolkit/lazywindow.h"

namespace nvq {

class MainScreen;

class SideWindows {
 public:
  // Fills the main screen's seams for the three windows. `exchanging` is true while Reverse
  // exchanges the parents. Must live as long as the main screen.
  SideWindows(MainScreen& main, CalcState& calcState, ViewingOptions& viewingOptions,
              std::function<bool()> exchanging);
  SideWindows(const SideWindows&) = delete;
  SideWindows& operator=(const SideWindows&) = delete;

  // The documents of the viewing window's list; the window takes them when it is built.
  ViewingActions viewingActions;

 private:
  MainScreen& main_;
  CalcState& calcState_;
  ViewingOptions& viewingOptions_;
  // What the credits page's district lists would hold; handed over when it is built.
  std::vector<std::string> schoolDistricts_;
  SpouseExemptionRecalculation spouseExemption_;

  // The hooks the credits and overrides pages share: the main screen's recalculation, its
  // return, its ident and its corner.
  template <class Page>
  void connectPage(Page& page);
  // The viewing window's roles and options from their files, without the window.
  void loadViewingDefaults();

 public:
  LazyWindow<ViewingWindow> viewing;
  LazyWindow<CreditsPage> credits;
  LazyWindow<OverridesPage> overrides;
};

}  // namespace nvq

#pragma once
// The calculation with Reverse, split custody and the IPERS helper wired as the main screen
// wires them, over a recording stand-in for the main screen's controls.
#include <memory>
#include <string>
#include <vector>

#include "calc/calcfixture.h"
#include "calc/ipers.h"
#include "calc/splitcustody.h"
#include "mainscreen/reverse.h"

namespace nvq::testing {

// Records what the three operations do to the main screen, in order: "period guard",
// "row 0", "ident", "owed Owed by Ann", "owed hidden", "caption UnSplit",
// "focus sections", "focus pension 1".
class FakeMainScreen : public ReverseScreen, public SplitCustodyScreen, public IpersScreen {
 public:
  bool periodListGuard() override {
    if (!periodListOpen) return false;
    events.push_back("period guard");
    return true;
  }
  int sectionRow() override { return row; }
  void selectSection(int r) override {
    row = r;
    events.push_back("row " + std::to_string(r));
  }
  void ident() override { events.push_back("ident"); }
  void showOwedBy(const std::string& caption) override {
    owedBy = caption;
    owedByVisible = true;
    events.push_back("owed " + caption);
  }
  void hideOwedBy() override {
    owedBy.clear();
    owedByVisible = false;
    events.push_back("owed hidden");
  }
  void setSplitCaption(const std::string& c) override {
    caption = c;
    events.push_back("caption " + c);
  }
  void focusSectionList() override { events.push_back("focus sections"); }
  void focusPensionBox(int parent) override {
    events.push_back("focus pension " + std::to_string(parent));
  }

  bool contains(const std::string& e) const {
    for (const auto& x : events)
      if (x == e) return true;
    return false;
  }

  bool periodListOpen = false;
  int row = 6;
  std::string owedBy;
  bool owedByVisible = false;
  std::string caption = "Split";
  std::vector<std::string> events;
};

class SplitFixture : public CalcFixture {
 protected:
  // The synthetic schedule of tests/calc/data, wherever the test lives.
  static std::string calcData() { return std::string(NVQ_SOURCE_DIR) + "/tests/calc/data"; }

  // Everything over the synthetic schedule (or another program folder).
  void wire(const std::string& programFolder = calcData()) {
    make(programFolder);
    reverse = std::make_unique<Reverse>(record, state, mainScreen, *calculator, dialogs, screen,
                                        [this] { splitCustody->split(); });
    splitCustody = std::make_unique<SplitCustody>(*calculator, record, state, mainScreen, dialogs,
                                                  output, screen, [this] {
                                                    ++reversePresses;
                                                    reverse->press();
                                                  });
    ipersHelper = std::make_unique<Ipers>(record, mainScreen, dialogs, screen, [this] {
      ++recalculations;
      calculator->calc();
      splitCustody->split();
    });
  }

  // How many runs of the calculation the output saw since the last call.
  int calcRuns() { return output.runsSinceLastAsked(); }

  // Parents whose net monthly income is their wage / 12: 3,000 and 2,000.
  void twoEarners() {
    untaxed();
    record.name1 = "Ann";
    record.name2 = "Bob";
    record.wage1 = "36000.00";
    record.wage2 = "24000.00";
  }

  FakeMainScreen screen;
  std::unique_ptr<Reverse> reverse;
  std::unique_ptr<SplitCustody> splitCustody;
  std::unique_ptr<Ipers> ipersHelper;
  int reversePresses = 0;
  int recalculations = 0;
};

}  // namespace nvq::testing

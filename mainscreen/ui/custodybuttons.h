#pragma once
// The main screen's Reverse, Split and IPERS buttons, the locks of split-custody mode on
// the number of support children and the visitation bracket, and the bracket's rule for the
// Split and Reverse buttons. The work is done by the core (Reverse, SplitCustody, Ipers);
// this class hands them the main screen's controls and connects the buttons.
//
// It also becomes the main screen's split-custody pass (`seams().split`), so every
// recalculation of the main screen runs the offset through it. It is destroyed before the
// main screen and the calculation.
#include <QObject>
#include <memory>

#include "calc/calculator.h"
#include "calc/ipers.h"
#include "calc/splitcustody.h"
#include "common/calcstate.h"
#include "mainscreen/reverse.h"

namespace nvq {

class MainScreen;

class CustodyButtons : public QObject,
                       public ReverseScreen,
                       public SplitCustodyScreen,
                       public IpersScreen {
 public:
  CustodyButtons(MainScreen& screen, Calculator& calculator, CalcState& state);
  ~CustodyButtons() override;

  Reverse& reverse() { return *reverse_; }
  SplitCustody& splitCustody() { return *split_; }
  Ipers& ipers() { return *ipers_; }

  // ---- what the core asks of the main screen ------------------------------------------------
  bool periodListGuard() override;
  int sectionRow() override;
  void selectSection(int row) override;
  void ident() override;
  void showOwedBy(const std::string& caption) override;
  void hideOwedBy() override;
  void setSplitCaption(const std::string& caption) override;
  void focusSectionList() override;
  void focusPensionBox(int parent) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void visitationChosen();

  MainScreen& screen_;
  std::unique_ptr<Reverse> reverse_;
  std::unique_ptr<SplitCustody> split_;
  std::unique_ptr<Ipers> ipers_;
  bool refusing_ = false;
};

}  // namespace nvq

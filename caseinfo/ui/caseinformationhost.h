#pragma once
// Keeps the one case information window of the program and the lawyer list that opens over
// it: each opening builds the window afresh, and the main screen's activation discards it.
#include <QPointer>
#include <string>

#include "caseinfo/ui/caseinformationwindow.h"
#include "caseinfo/ui/lawyerlist.h"

namespace nvq {

class CaseInformationHost {
 public:
  // The services' showLawyerList is filled in here when it is empty.
  CaseInformationHost(CaseInformationServices services, std::string programFolder);
  ~CaseInformationHost();

  // Builds Form4 anew over the main screen and shows it on its start page.
  CaseInformationWindow* show();
  // Discards the window (the main screen's activation); nothing when none is open.
  void unload();
  CaseInformationWindow* window() const { return window_; }

  // Opens the lawyer list over the case information window, or at its designed place when
  // that window is not open (the main screen's F1 help on the lawyer row).
  LawyerList* showLawyerList();
  LawyerList* lawyerList() const { return lawyerList_; }

 private:
  CaseInformationServices services_;
  std::string programFolder_;
  QPointer<CaseInformationWindow> window_;
  QPointer<LawyerList> lawyerList_;
};

}  // namespace nvq

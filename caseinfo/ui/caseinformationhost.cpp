#include "caseinfo/ui/caseinformationhost.h"

namespace nvq {

CaseInformationHost::CaseInformationHost(CaseInformationServices services, std::string programFolder)
    : services_(std::move(services)), programFolder_(std::move(programFolder)) {
  if (!services_.showLawyerList) services_.showLawyerList = [this](QWidget*) { showLawyerList(); };
}

CaseInformationHost::~CaseInformationHost() {
  delete lawyerList_.data();
  delete window_.data();
}

CaseInformationWindow* CaseInformationHost::show() {
  if (window_) {
    window_->unload();
    window_ = nullptr;
  }
  window_ = new CaseInformationWindow(services_);
  // The window's first activation builds and places it. It comes before the window shows:
  // the window system activates it later, and a window placed after it shows stands with
  // its title bar where its inside should be (a later activation then finds it built).
  window_->opening();
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_;
}

void CaseInformationHost::unload() {
  if (window_) window_->unload();
  window_ = nullptr;
}

LawyerList* CaseInformationHost::showLawyerList() {
  if (lawyerList_) lawyerList_->close();
  // A pick shows the main screen, which discards the case information window in any case.
  auto backToMain = [this] {
    if (services_.showMainScreen) services_.showMainScreen();
    unload();
  };
  lawyerList_ = new LawyerList(services_.caserecord, services_.dialogs, programFolder_, backToMain,
                               window_);
  lawyerList_->opening();
  lawyerList_->show();
  lawyerList_->raise();
  lawyerList_->activateWindow();
  return lawyerList_;
}

}  // namespace nvq

#include "app/wiring/lazypreview.h"

#include "documents/ui/previewwindow.h"

namespace nvq {

LazyPreview::LazyPreview(std::string programFolder, Dialogs& dialogs, platform::ProgramStarter& starter,
                         Printers& printers, CurrentPrinter& currentPrinter)
    : programFolder_(std::move(programFolder)),
      dialogs_(dialogs),
      starter_(starter),
      printers_(printers),
      currentPrinter_(currentPrinter) {}

LazyPreview::~LazyPreview() = default;

PreviewWindow& LazyPreview::window() {
  if (!window_) {
    window_ = std::make_unique<PreviewWindow>(programFolder_, dialogs_, starter_, printers_, currentPrinter_);
    // Read at each use, so what is filled in after the build still counts.
    auto forward = [](const std::function<void()>& f) {
      return [&f] {
        if (f) f();
      };
    };
    window_->showMainScreen = forward(showMainScreen);
    window_->twentyPercentTool = forward(twentyPercentTool);
    window_->alteredFinancialAffidavit = forward(alteredFinancialAffidavit);
  }
  return *window_;
}

void LazyPreview::bringForward() {
  PreviewWindow& w = window();
  w.show();
  w.raise();
  w.activateWindow();
}

void LazyPreview::closePrinterList() {
  if (window_) window_->closePrinterList();
}

bool LazyPreview::showInPreview(const std::string& path, const std::string& fileName) {
  return window().showInPreview(path, fileName);
}

int LazyPreview::startWordProcessor(const std::string& documentPath) {
  return PreviewWindow::startWordProcessor(starter_, programFolder_, documentPath);
}

}  // namespace nvq

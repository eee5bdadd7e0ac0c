/*
 * Stands in for the preview window and builds it only when a call needs it, handing it hooks that
 * lead back to this object's functions. Closing the printer list and starting the word processor
 * do not build it.
 */
#include "app/wiring/lazypreview.h"

#include "documents/ui/previewwindow.h"
#include "toolkit/bringforward.h"

namespace nvq {

LazyPreview::LazyPreview(std::string programFolder, Dialogs& dialogs, platform::ProgramStarter& starter,
                         Printers& printers, CurrentPrinter& currentPrinter)
    : programFolder_(std::move(programFolder)),
      dialogs_(dialogs),
      starter_(starter),
      printers_(printers),
      currentPrinter_(currentPrinter),
      window_([this] {
        auto w = std::make_unique<PreviewWindow>(programFolder_, dialogs_, starter_, printers_, currentPrinter_);
        // Read at each use, so what is filled in after the build still counts.
        auto forward = [](const std::function<void()>& f) {
          // f refers to the member itself, so the hook stays valid after forward returns, for as
          // long as this object lives.
          return [&f] {
            if (f) f();
          };
        };
        w->showMainScreen = forward(showMainScreen);
        w->twentyPercentTool = forward(twentyPercentTool);
        w->alteredFinancialAffidavit = forward(alteredFinancialAffidavit);
        return w;
      }) {}

// window_ is declared last and so is destroyed first, while the functions its hooks reach still
// exist.
LazyPreview::~LazyPreview() = default;

PreviewWindow& LazyPreview::window() { return window_.get(); }
PreviewWindow* LazyPreview::built() const { return window_.ifBuilt(); }

void LazyPreview::bringForward() { nvq::bringForward(&window()); }

void LazyPreview::closePrinterList() {
  if (PreviewWindow* w = built()) w->closePrinterList();
}

bool LazyPreview::showInPreview(const std::string& path, const std::string& fileName) {
  return window().showInPreview(path, fileName);
}

int LazyPreview::startWordProcessor(const std::string& documentPath) {
  return PreviewWindow::startWordProcessor(starter_, programFolder_, documentPath);
}

}  // namespace nvq

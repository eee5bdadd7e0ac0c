#pragma once
// The preview window behind document production, built when it is first needed (the first
// document shown, or the window brought forward empty): most sessions start without
// previewing anything, and a start that builds it pays for its menus and page view all
// the same. What the window asks of the other windows is kept here and reaches the window
// whenever it is built.
#include <functional>
#include <memory>
#include <string>

#include "common/dialogs.h"
#include "documents/documentviewer.h"
#include "documents/ui/printers.h"
#include "platform/programstarter.h"
#include "toolkit/lazywindow.h"

namespace nvq {

class PreviewWindow;

class LazyPreview : public DocumentViewer {
 public:
  // programFolder: as the window takes it, with a trailing "/".
  LazyPreview(std::string programFolder, Dialogs& dialogs, platform::ProgramStarter& starter,
              Printers& printers, CurrentPrinter& currentPrinter);
  ~LazyPreview() override;

  // Built on the first call.
  PreviewWindow& window();
  // Null while it was never built.
  PreviewWindow* built() const;

  // Shows, raises and activates the window, empty when no document was shown yet.
  void bringForward();
  // A window never built has no printer list open.
  void closePrinterList();

  bool showInPreview(const std::string& path, const std::string& fileName) override;
  // Needs no window: the launcher gets the file whether or not the preview exists.
  int startWordProcessor(const std::string& documentPath) override;

  std::function<void()> showMainScreen;             // RETURN, Esc, a failed hand-off
  std::function<void()> twentyPercentTool;          // "20%" of the testing menu
  std::function<void()> alteredFinancialAffidavit;  // "Altered Financial Affidavit"

 private:
  std::string programFolder_;
  Dialogs& dialogs_;
  platform::ProgramStarter& starter_;
  Printers& printers_;
  CurrentPrinter& currentPrinter_;
  LazyWindow<PreviewWindow> window_;
};

}  // namespace nvq

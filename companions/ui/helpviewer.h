#pragma once
// The help viewer: the help pages of the program folder in a browser view with Start, Back,
// Forward, Refresh, Help and Exit. Links to the web open in the user's browser.
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "common/dialogs.h"
#include "platform/programstarter.h"
#include "toolkit/controls.h"

namespace nvq::companions {

inline constexpr const char* kHelpViewerTitle = "nvq-help";

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  HelpViewer(std::string programFolder, std::string webSite, platform::ProgramStarter& starter, Dialogs& dialogs,
             QWidget* parent = nullptr);

  QTextBrowser* WebBrowser1;
  Frame* Frame1;
  ClickLabel* Label5;  // Start
  ClickLabel* Label1;  // Back
  ClickLabel* Label2;  // Forward
  ClickLabel* Label3;  // Refresh
  ClickLabel* Label6;  // Help
  ClickLabel* Label4;  // Exit

  QUrl startPage() const;
  bool hasEnded() const { return ended_; }

 signals:
  void ended();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void followLink(const QUrl& link);
  // A page of the program folder, or a page saying that it is missing.
  void showPage(const QUrl& page);
  void layoutControls();
  void explain();
  void endProgram();

  std::string programFolder_;
  std::string webSite_;
  platform::ProgramStarter& starter_;
  Dialogs& dialogs_;
  bool ended_ = false;
};

}  // namespace nvq::companions

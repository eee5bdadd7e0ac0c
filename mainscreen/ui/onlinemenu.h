#pragma once
// The online services menu, Form14: a manual update, the maker's legal forms page, its web
// site and the configuration dialog. Created each time it is shown and closed as soon as
// another of the program's windows becomes active, so it never stays behind what it opened.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "mainscreen/ui/satellitecontext.h"

namespace nvq {

class OnlineMenu : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "  NORVANE 2006";
  static constexpr const char* kUpdatesOffWarning =
      "Automatic detection of important, free updates has been turned off.  This is NOT recommended.  You can "
      "still continue to perform manual online updates.";

  // `siteAddress`: the maker's web site (plain web scheme). `showConfiguration` opens the
  // configuration dialog; `endProgram` ends the program at once, with no question and no
  // clean-up, after the updater has been started.
  OnlineMenu(SatelliteContext context, std::string siteAddress, std::function<void()> showConfiguration,
             std::function<void()> endProgram, QWidget* parent = nullptr);
  ~OnlineMenu() override;

  // What each activation does: the place beside the main screen and the focus on the hidden
  // holder, so that no visible button carries the focus mark.
  void activated();

  QLabel* Label4;           // the framed panel
  QPushButton* Command1;    // the manual update
  QPushButton* Command4;    // legal forms
  QPushButton* Command2;    // the web site
  QPushButton* Command5;    // the configuration dialog
  QPushButton* Command6;    // the focus holder, out of sight
  QCheckBox* Check2;        // the menu's copy of the automatic-update switch, out of sight

 private:
  void load();
  void check2Click();
  void command1Click();
  void openPage(const std::string& address);

  SatelliteContext context_;
  std::string siteAddress_;
  std::function<void()> showConfiguration_;
  std::function<void()> endProgram_;
};

}  // namespace nvq

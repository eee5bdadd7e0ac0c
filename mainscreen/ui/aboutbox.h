#pragma once
// The About box, Form12: what the program is, the firm it is set up for, how to reach the
// maker, the folders in use and the history of changes; and a second way to create the
// desktop icon. Created when shown and destroyed when closed.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "common/mainscreenstate.h"
#include "mainscreen/ui/satellitecontext.h"

namespace nvq {

class AboutBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "About the Norvane 2006";

  // `siteAddress`: the maker's web site, shown with the contact lines.
  AboutBox(SatelliteContext context, const MainScreenState& mainScreen, std::string siteAddress,
           QWidget* parent = nullptr);
  ~AboutBox() override;

  // Shows the box with its top-left corner at `at` (the main screen computes the place).
  void showAt(QPoint at);
  // What each activation does: the place, the copies of the main screen's values and both
  // texts built afresh.
  void activated();

  // Copies taken at each activation.
  std::string initdir, startdir, firmname;

  QLabel* Image1;
  QLabel* Label1;
  QPlainTextEdit* Text1;
  QPushButton* Command2;  // "Create a Desktop Icon"
  QPushButton* Command1;  // "OK"

 private:
  void command2Click();

  SatelliteContext context_;
  const MainScreenState& mainScreen_;
  std::string siteAddress_;
};

}  // namespace nvq

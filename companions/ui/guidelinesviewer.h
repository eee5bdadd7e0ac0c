#pragma once
// The guidelines viewer's window: four ways to open the child support guidelines.
#include <QPushButton>
#include <QWidget>

#include "companions/launchers.h"
#include "toolkit/controls.h"

namespace nvq::companions {

class GuidelinesViewer : public QWidget {
  Q_OBJECT
 public:
  GuidelinesViewer(std::string programFolder, std::string webSite, platform::ProgramStarter& starter,
                   AssociatedPrograms& associations, Dialogs& dialogs, QWidget* parent = nullptr);

  QPushButton* Command2;  // entire guidelines
  QPushButton* Command1;  // spreadsheet tables
  QPushButton* Command3;  // guidelines language
  QPushButton* Command5;  // online
  ClickLabel* Label1;     // Close

  bool hasEnded() const { return ended_; }

 signals:
  void ended();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void endProgram();

  std::string programFolder_;
  std::string webSite_;
  platform::ProgramStarter& starter_;
  AssociatedPrograms& associations_;
  Dialogs& dialogs_;
  bool ended_ = false;
};

}  // namespace nvq::companions

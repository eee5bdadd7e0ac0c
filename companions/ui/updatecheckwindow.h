#pragma once
// The update checker's window: a notice for one second, then the check, with the window out
// of sight. Every path of the check ends the program (ended()).
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "companions/updatecheck.h"
#include "toolkit/controls.h"

namespace nvq::companions {

class UpdateCheckWindow : public QWidget {
  Q_OBJECT
 public:
  UpdateCheckWindow(std::string programFolder, std::string address, UpdateListDownloader& downloader,
                    Dialogs& dialogs, platform::CloseSignalSender& closeSignal, platform::ProgramStarter& starter,
                    QWidget* parent = nullptr);
  ~UpdateCheckWindow() override;

  QTimer* Timer1;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Command1;  // Cancel
  QPushButton* Command2;  // Try Again (out of sight)
  ClickLabel* Label7;     // TRY AGAIN
  ClickLabel* Label6;     // EXIT
  QListWidget* Dir1;
  QLabel* Label1;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Text1;

  bool checkStarted() const { return checkStarted_; }
  bool hasEnded() const { return ended_; }
  std::optional<UpdateCheckOutcome> outcome() const { return outcome_; }

 signals:
  void ended();

 private:
  void command2Click();
  void endProgram();
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::string programFolder_;
  std::string address_;
  UpdateListDownloader& downloader_;
  Dialogs& dialogs_;
  platform::CloseSignalSender& closeSignal_;
  platform::ProgramStarter& starter_;
  bool checkStarted_ = false;
  bool ended_ = false;
  bool waitCursor_ = false;
  std::optional<UpdateCheckOutcome> outcome_;
};

}  // namespace nvq::companions

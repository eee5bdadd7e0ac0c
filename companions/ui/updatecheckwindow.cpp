/*
 * Shows a small frameless notice, then lets a timer click Command2, whose handler runs the whole
 * update check in one blocking call. The handler copies the resulting status into the labels and
 * ends the program whatever the outcome. Cancel, EXIT and Escape in the list lead to endProgram as
 * well, and before the first tick they prevent the check altogether. checkStarted_ and ended_ keep
 * the check and the ended() signal to one each, and waitCursor_ pairs the wait cursor with its
 * removal.
 */
#include "companions/ui/updatecheckwindow.h"

#include <QApplication>
#include <QKeyEvent>

#include "toolkit/twips.h"

namespace nvq::companions {

UpdateCheckWindow::UpdateCheckWindow(std::string programFolder, std::string address,
                                     UpdateListDownloader& downloader, Dialogs& dialogs,
                                     platform::CloseSignalSender& closeSignal, platform::ProgramStarter& starter,
                                     QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool),
      programFolder_(std::move(programFolder)),
      address_(std::move(address)),
      downloader_(downloader),
      dialogs_(dialogs),
      closeSignal_(closeSignal),
      starter_(starter) {
  setWindowTitle(kUpdateCheckTitle);
  twips::move(this, 1140, 1740);
  twips::resize(this, 4305, 885);

  Label2 = new QLabel("Checking for updates to the 2006 Norvane", this);
  Label2->setAlignment(Qt::AlignCenter);
  twips::place(Label2, 120, 120, 4065, 255);
  Command1 = new QPushButton("Cancel", this);
  twips::place(Command1, 1440, 480, 1095, 315);
  // Begins at 840 in a window 885 high, so no more than its top 45 twips fall inside.
  Label3 = new QLabel("Comparing internet files to files in this directory --->", this);
  twips::place(Label3, 120, 840, 4065, 255);

  // The status fields and the spare controls lie outside the window's area.
  Command2 = new QPushButton("Try Again", this);
  twips::place(Command2, 120, 1440, 1095, 315);
  Label7 = new ClickLabel("TRY AGAIN", this);
  twips::place(Label7, 1320, 1440, 1095, 255);
  Label6 = new ClickLabel("EXIT", this);
  twips::place(Label6, 2520, 1440, 1095, 255);
  Dir1 = new QListWidget(this);
  twips::place(Dir1, 120, 1800, 1095, 615);
  // Key presses go to the list while it has the focus, so the window needs a filter to see Escape
  // there.
  Dir1->installEventFilter(this);
  Label1 = new QLabel(this);
  twips::place(Label1, 120, 2520, 4065, 255);
  Label4 = new QLabel(this);
  twips::place(Label4, 120, 2880, 4065, 255);
  Label5 = new QLabel(this);
  twips::place(Label5, 120, 3240, 4065, 255);
  Text1 = new QLineEdit(this);
  twips::place(Text1, 120, 3600, 4065, 315);

  connect(Command1, &QPushButton::clicked, this, &UpdateCheckWindow::endProgram);
  connect(Label6, &ClickLabel::clicked, this, &UpdateCheckWindow::endProgram);
  connect(Command2, &QPushButton::clicked, this, &UpdateCheckWindow::command2Click);
  // Goes through the button's click, as the timer does, so the three ways to start share one
  // handler and its guard.
  connect(Label7, &ClickLabel::clicked, Command2, &QPushButton::click);

  // Load.
  Label5->setVisible(false);
  Text1->clear();
  Label1->clear();
  Label4->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Override cursors are stacked for the whole application, so this one must be taken off exactly
  // once, by endProgram or, failing that, by the destructor.
  waitCursor_ = true;
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, Command2, &QPushButton::click);
  Timer1->start();
}

UpdateCheckWindow::~UpdateCheckWindow() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
}

bool UpdateCheckWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Dir1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    endProgram();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void UpdateCheckWindow::command2Click() {
  // One check per run: a tick during the check (the question waits for the user) or after
  // it starts nothing.
  if (checkStarted_ || ended_) return;
  // Set before the check runs, because a message box inside it can process events and bring
  // another click back to this handler.
  checkStarted_ = true;
  Timer1->stop();
  // Shrinks the window to a single pixel; it is not hidden or closed while the check runs.
  setGeometry(1, 1, 1, 1);

  UpdateCheckStatus status;
  // Filled by position, so the order here must match the members of UpdateCheckServices.
  UpdateCheckServices services{programFolder_, address_, downloader_, dialogs_, closeSignal_, starter_};
  try {
    outcome_ = runUpdateCheck(services, status);
  } catch (...) {
    outcome_ = UpdateCheckOutcome::ListUnusable;
  }
  Label1->setText(QString::fromStdString(status.Label1));
  Text1->setText(QString::fromStdString(status.Text1));
  Label4->setText(QString::fromStdString(status.Label4));
  if (status.label5Visible) {
    Label5->setText(QString::fromStdString(status.Label5));
    Label5->setVisible(true);
  }
  endProgram();
}

void UpdateCheckWindow::endProgram() {
  if (ended_) return;
  ended_ = true;
  // Stops a tick still to come, so a window cancelled within its first second starts no check.
  Timer1->stop();
  if (waitCursor_) {
    QApplication::restoreOverrideCursor();
    waitCursor_ = false;
  }
  emit ended();
}

}  // namespace nvq::companions

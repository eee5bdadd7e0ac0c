#include "mainscreen/ui/startupwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "common/settingsfiles.h"
#include "common/textfile.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

namespace nvq {

StartupWindow::StartupWindow(Dialogs& dialogs, platform::ProgramStarter& starter,
                             std::string programFolder, std::vector<std::string> lastYearChoiceFiles,
                             QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      dialogs_(dialogs),
      starter_(starter),
      programFolder_(std::move(programFolder)),
      lastYearChoiceFiles_(std::move(lastYearChoiceFiles)) {
  setObjectName("Form3");
  setFixedSize(twips::size(2850, 765));
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(p);
  setAutoFillBackground(true);

  auto label = new QLabel("Norvane 2006 is starting...", this);
  label->setFont(fonts::sans(9.75, true));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(rect());

  Command2 = new QPushButton(this);
  Command2->setObjectName("Command2");
  twips::place(Command2, -2000, -2000, 500, 300);
  connect(Command2, &QPushButton::clicked, this, [this] { command2Click(); });
}

bool StartupWindow::load(bool anotherCopyRunning, MainScreen& mainScreen, MainScreenState& state) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  show();

  if (anotherCopyRunning)
    dialogs_.message("A copy of the Norvane is already running.  Be careful not to confuse these files.");

  startdir = withTrailingSeparator(programFolder_);
  state.startdir = startdir;

  bool firstStart = false;
  obtainFirmName(firstStart);
  if (firstStart) firstRunSetup();

  if (!mainScreen.load(firmname, [this] { close(); })) return false;
  mainScreen.show();
  mainScreen.activateWindow();
  return true;
}

// The firm name is asked for until given and kept in the program folder; the file's
// presence tells a later start that the first-run setup is done. A question closed,
// cancelled or answered with blanks stores no name (the file is made empty, to mark the
// setup done), and the next start asks again.
void StartupWindow::obtainFirmName(bool& firstStart) {
  firmname.clear();
  auto stored = readFirmNameFile(programFolder_);
  firstStart = !stored;
  if (stored && !trimBlanks(*stored).empty()) {
    firmname = *stored;
    return;
  }
  InputRequest ask;
  ask.prompt =
      "Welcome to Norvane 2006.\r\rPlease enter the name of your law firm or agency.  It is shown "
      "in the About box and at the foot of the documents you prepare.";
  ask.title = "Norvane 2006 - First Start";
  auto answer = dialogs_.inputBox(ask);
  if (answer && !trimBlanks(*answer).empty()) {
    firmname = *answer;
    // When the file cannot be written the question comes again at the next start.
    writeFirmNameFile(programFolder_, firmname);
  } else if (firstStart) {
    // One that is there but cannot be read is left as it is.
    const std::string file = inFolder(programFolder_, kFirmNameFile);
    if (!fileUnreadable(file)) writeTextLines(file, {});
  }
}

void StartupWindow::firstRunSetup() {
  Command2->click();
  starter_.start(inFolder(programFolder_, "2006-NVQ-register.exe"));
  // Written by its bare name: into the current folder.
  if (carryOverWordProcessorChoice(lastYearChoiceFiles_, "nvqwpcheck.txt") ==
      WordProcessorCarryOver::StartChooser)
    starter_.start(inFolder(programFolder_, "nvqwpselect.exe"));
}

void StartupWindow::command2Click() {
  if (dialogs_.message("Would you like to create a desktop icon?", Buttons::YesNo) != Answer::Yes) return;
  // By its bare name, as the installation has always started it.
  if (!starter_.start("nvq-createicon.exe").started) dialogs_.message("Unable to create the desktop icon");
}

}  // namespace nvq

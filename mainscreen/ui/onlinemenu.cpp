/*
 * Builds a small fixed-size window whose buttons start helper programs or call back into the main
 * program, and keeps a tick box in step with a number in a settings file. The constructor connects
 * the signals and registers with WindowActivation before it loads the stored number, so a load
 * that changes the tick runs the same handler as a click. Programs start through the context's
 * starter, and a web page that cannot be opened is reported through its dialogs. The two callbacks
 * for configuration and program end may be empty and are tested before use.
 */
#include "mainscreen/ui/onlinemenu.h"

#include "mainscreen/satellitedialogs.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {
// Sizes are in twips, as are the positions in the constructor; at 15 twips to the pixel 4800 is
// 320 pixels.
constexpr int kWidth = 4800;
constexpr int kVisibleHeight = 3090;  // the hidden controls lie below this
}  // namespace

OnlineMenu::OnlineMenu(SatelliteContext context, std::string siteAddress, std::function<void()> showConfiguration,
                       std::function<void()> endProgram, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      context_(std::move(context)),
      siteAddress_(std::move(siteAddress)),
      showConfiguration_(std::move(showConfiguration)),
      endProgram_(std::move(endProgram)) {
  // The window deletes itself when closed, so it has to be created with new, and a pointer to it
  // must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kCaption);
  setFont(fonts::sans());
  setFixedSize(twips::clientSizeOfWindow(kWidth, kVisibleHeight));

  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Label4->setLineWidth(2);
  twips::place(Label4, 120, 120, kWidth - 360, 2340);

  Command1 = layout::button(this, "Command1", "Check for important FREE program updates", 300, 300, kWidth - 720, 420);
  Command4 = layout::button(this, "Command4", "FREE Legal Forms (online)", 300, 840, kWidth - 720, 420);
  Command2 = layout::button(this, "Command2", QString::fromStdString("Visit our website at " + siteAddress_), 300,
                            1380, kWidth - 720, 420);
  Command5 = layout::button(this, "Command5", "Program Configuration", 300, 1920, kWidth - 720, 420);

  // Its top is at 3690 twips, below the 3090 that the window shows. It is placed out of view and
  // not hidden, because a hidden widget cannot hold the focus.
  Command6 = layout::button(this, "Command6", "", 120, kVisibleHeight + 600, 300, 255);
  Check2 = layout::checkBox(this, "Check2", 600, kVisibleHeight + 600, 4000, 255);
  Check2->setText("When checked, automatically go online and look for important free program updates.");
  // Ticked before the connection below is made, so this default does not reach check2Click and
  // writes nothing.
  Check2->setChecked(true);

  connect(Check2, &QCheckBox::toggled, this, [this] { check2Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { command1Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { openPage(legalFormsAddress(siteAddress_)); });
  connect(Command2, &QPushButton::clicked, this, [this] { openPage(siteAddress_); });
  connect(Command5, &QPushButton::clicked, this, [this] {
    if (showConfiguration_) showConfiguration_();
    hide();
  });

  // The first function runs when this window becomes active; the second closes it, and so deletes
  // it, when another one does.
  WindowActivation::instance().track(this, [this] { activated(); }, [this] { close(); });
  WindowActivation::instance().placeWhenShown(this, [this] {
    move(context_.corner() + twips::point(2000, 1000));
    setFixedSize(twips::clientSizeOfWindow(kWidth, kVisibleHeight));
  });
  load();
}

// The registered functions hold a pointer to this window, so they must be gone before it is.
OnlineMenu::~OnlineMenu() { WindowActivation::instance().untrack(this); }

// A stored 0 changes the tick that the constructor set, so check2Click runs, writes the 0 again
// and, if that works, shows the warning. A stored 1 changes nothing and sends no signal.
void OnlineMenu::load() {
  const std::string file = inFolder(context_.programFolder, kAutoUpdateFile);
  auto stored = readNumberSetting(file);
  if (!stored) {
    // A fresh or damaged switch means updates on, and is written so from now on; one that
    // cannot be read is left for the user to look into.
    if (!fileUnreadable(file)) writeNumberSetting(file, 1);
    Check2->setChecked(true);
    return;
  }
  // Anything but 0 leaves updates on, as the start-up reads the file.
  Check2->setChecked(*stored != 0);
}

void OnlineMenu::check2Click() {
  const bool ticked = Check2->isChecked();
  // A failed write ends here without the warning, since the stored switch has not been turned off.
  if (!writeNumberSetting(inFolder(context_.programFolder, kAutoUpdateFile), ticked ? 1 : 0)) return;
  if (!ticked) context_.dialogs.message(kUpdatesOffWarning);
}

void OnlineMenu::activated() {
  // The corner is asked for again at every activation, so the offset counts from where it is now.
  move(context_.corner() + twips::point(2000, 1000));
  setFixedSize(twips::clientSizeOfWindow(kWidth, kVisibleHeight));
  Command6->setFocus();
}

void OnlineMenu::command1Click() {
  const Message question{
      "If you are online, this will update your 2006 Norvane files directly from our file server.\r\r"
      "Any unsaved information that you have entered will be lost!\r\r"
      "Afterwards, the Norvane will automatically restart using our most current files.\r\r"
      "Continue updating?",
      Buttons::YesNo, Icon::None, 2, "Free Online Update"};
  // Any answer but Yes leaves before the updater is started or the program ended.
  if (context_.dialogs.messageBox(question) != Answer::Yes) return;
  // The updater replaces the program's files, so the program must be gone at once; when it
  // cannot be started there is nothing to make way for.
  if (context_.starter.start(inFolder(context_.programFolder, "Norvane-Internet-Update.exe")) && endProgram_)
    endProgram_();
}

void OnlineMenu::openPage(const std::string& address) {
  // The address goes to the helper as its one argument. The failure message names the host of the
  // main site even when the legal forms page was asked for.
  if (context_.starter.start(inFolder(context_.programFolder, "linkrelay.exe"), {address})) return;
  context_.dialogs.message(
      "Unable to load your internet browser.\r\rHowever, you can find us by visiting " + siteHostName(siteAddress_),
      Buttons::OK, Icon::None, 1, "Norvane 2006 - Internet Support");
}

}  // namespace nvq

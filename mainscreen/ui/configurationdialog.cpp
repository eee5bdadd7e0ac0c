/*
 * Shows the installation's options and applies each change as soon as it is made. The constructor
 * builds the controls, connects them and then calls load(), which sets the check boxes from their
 * files through the same handlers that a click runs. Those handlers write the setting back and,
 * for the two display options, pass it on through the seams. EXIT and the loss of activation both
 * end in closeToMainScreen(), which brings the main screen back before closing.
 */
#include "mainscreen/ui/configurationdialog.h"

#include <QLabel>

#include "common/textfile.h"
#include "mainscreen/satellitedialogs.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {
constexpr const char* kWeeklyFile = "nvq-weekly.txt";
constexpr const char* kMedPercentFile = "nvq-medpercent.txt";
}  // namespace

ConfigurationDialog::ConfigurationDialog(SatelliteContext context, ConfigurationSeams seams, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      context_(std::move(context)),
      seams_(std::move(seams)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kCaption);
  setFont(fonts::sans());
  setFixedSize(twips::clientSizeOfWindow(6720, 5640));

  auto* heading = layout::caption(this, "Label1", "Change color of Custodial Parent areas:", 240, 120, 3600, 255);
  heading->setFont(fonts::sans(8.25, true));
  for (int i = 0; i < 5; ++i) {
    auto* option = new QRadioButton(colourChoices()[i].caption, this);
    option->setObjectName(QString("Option%1").arg(i + 1));
    twips::place(option, 480, 420 + i * 285, 2400, 255);
    // The radio buttons use clicked, which a change made from code does not emit, so clearing them
    // in load() stores no colour. The check boxes below use toggled, which any change of state
    // emits. The index is captured by value, because the loop variable is gone when the click
    // comes.
    connect(option, &QRadioButton::clicked, this, [this, i] { optionClick(i); });
    Option[i] = option;
  }
  layout::caption(this, "Label2", "Color Example", 3240, 420, 3000, 255, Qt::AlignCenter);
  Text1 = layout::textBox(this, "Text1", 3240, 720, 3000, 1080);
  Text1->setReadOnly(true);
  Text1->setFocusPolicy(Qt::NoFocus);

  Check1 = layout::checkBox(this, "Check1", 240, 2040, 6240, 255);
  Check1->setText("Show Weekly Child Support -- when checked");
  Check2 = layout::checkBox(this, "Check2", 240, 2340, 6240, 255);
  Check2->setText("Show Medical Percentage on Form #1 -- when checked");
  // A check box's caption does not wrap; the long one stands beside its box and clicks it.
  Check3 = layout::checkBox(this, "Check3", 240, 2700, 255, 255);
  // Ticked before its signal is connected, so this default writes no file. It is what shows when
  // the update setting cannot be read.
  Check3->setChecked(true);
  Check3Caption = layout::caption(this, "Check3Caption",
                                  "When checked, go online each time the program starts and check for important FREE "
                                  "program updates.  All updates during the year are free. WE HIGHLY RECOMMEND THIS BE "
                                  "CHECKED!",
                                  540, 2640, 5940, 660, Qt::AlignLeft | Qt::AlignTop, true);
  connect(Check3Caption, &ClickLabel::clicked, Check3, &QCheckBox::click);

  // The button itself has no text; the label beside it carries the caption and is connected to the
  // same action. Command3 and Label4 are paired the same way.
  Command2 = layout::button(this, "Command2", "", 240, 3480, 300, 255);
  Label3 = layout::caption(this, "Label3", "Create a desktop icon to launch this program", 600, 3480, 5880, 255);
  Command3 = layout::button(this, "Command3", "", 240, 3840, 300, 255);
  Label4 = layout::caption(this, "Label4", "Select a different word processor (such as Word or WordPerfect)", 600,
                           3840, 5880, 255);
  for (ClickLabel* l : {Label3, Label4}) {
    l->setCursor(Qt::PointingHandCursor);
    QPalette link = l->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(link);
  }
  Command1 = layout::button(this, "Command1", "EXIT", 2400, 4380, 1920, 420);

  connect(Check1, &QCheckBox::toggled, this, [this] { viewingOptionClick(true); });
  connect(Check2, &QCheckBox::toggled, this, [this] { viewingOptionClick(false); });
  connect(Check3, &QCheckBox::toggled, this, [this] { check3Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { createDesktopIcon(); });
  connect(Label3, &ClickLabel::clicked, this, [this] { createDesktopIcon(); });
  connect(Command3, &QPushButton::clicked, this, [this] { chooseWordProcessor(); });
  connect(Label4, &ClickLabel::clicked, this, [this] { chooseWordProcessor(); });
  connect(Command1, &QPushButton::clicked, this, [this] { closeToMainScreen(); });

  // Clicking another of the program's windows (the main screen, say) closes the dialog.
  WindowActivation::instance().track(this, {}, [this] { closeToMainScreen(); });
  // Must come last: load() relies on the controls existing and on the toggled connections being in
  // place.
  load();
}

// The tracker's callback holds `this` and must not outlive the window.
ConfigurationDialog::~ConfigurationDialog() { WindowActivation::instance().untrack(this); }

void ConfigurationDialog::load() {
  move(context_.corner() + twips::point(1000, 1000));
  // No choice is shown as made: the file may hold a colour of another window's choosing.
  for (QRadioButton* o : Option) o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);

  // A missing or garbled file ends the load here; what is not set yet keeps its default.
  auto updates = readNumberSetting(inFolder(context_.programFolder, kAutoUpdateFile));
  // Any number but 0 or 1 counts as garbled and also leaves the two display options unread.
  if (!updates || (*updates != 0 && *updates != 1)) return;
  // A stored 1 changes nothing, as the box is already ticked when the constructor runs this. A
  // stored 0 toggles it, so check3Click() writes the 0 again and shows the updates warning each
  // time the dialog opens.
  Check3->setChecked(*updates == 1);

  const std::pair<const char*, QCheckBox*> options[] = {{kWeeklyFile, Check1}, {kMedPercentFile, Check2}};
  for (const auto& [file, box] : options) {
    auto value = readNumberSetting(inFolder(context_.programFolder, file));
    // The files are read in order, so an unreadable weekly file leaves the medical option unread
    // as well. A number other than 0 or 1 only skips its own box.
    if (!value) return;
    if (*value == 1) {
      box->setChecked(true);
    } else if (*value == 0) {
      box->setChecked(false);
      // setChecked() emits toggled only when the state changes. A box that was unticked already
      // stays silent, so the viewing window is told directly here; for a 1 the change from
      // unticked does it through viewingOptionClick().
      if (seams_.setViewingOption) seams_.setViewingOption(box == Check1, false);
    }
  }
}

void ConfigurationDialog::optionClick(int index) {
  cc = colourChoices()[index].stored;
  cselect();
}

void ConfigurationDialog::cselect() {
  // A value that reads as no colour leaves the sample as it was, yet the line is still written
  // below.
  if (auto value = colourValue(cc))
    if (auto colour = windowsColour(*value)) setBoxBackground(Text1, *colour);
  // The colour file is read by its bare name from the program folder, the current folder.
  writeTextLines(inFolder(context_.programFolder, kColourFile), {colourFileLine(cc)});
}

void ConfigurationDialog::viewingOptionClick(bool weekly) {
  const bool ticked = (weekly ? Check1 : Check2)->isChecked();
  // The viewing window is told first, and a failed write does not undo that: the option then holds
  // in that window but is not stored.
  if (seams_.setViewingOption) seams_.setViewingOption(weekly, ticked);
  writeNumberSetting(inFolder(context_.programFolder, weekly ? kWeeklyFile : kMedPercentFile), ticked ? 1 : 0);
}

void ConfigurationDialog::check3Click() {
  const bool ticked = Check3->isChecked();
  // The warning follows only a stored change; when the write fails, the method ends without a
  // message.
  if (!writeNumberSetting(inFolder(context_.programFolder, kAutoUpdateFile), ticked ? 1 : 0)) return;
  if (!ticked) context_.dialogs.message(kUpdatesOffWarning);
}

void ConfigurationDialog::createDesktopIcon() {
  const std::string maker = inFolder(context_.programFolder, "nvq-createicon.exe");
  // The success message waits for the maker's word: a maker that fails says "Unable to
  // create icon" itself, and nothing here may claim the opposite. The dialog may be gone by
  // then; the message needs only the program's dialogs.
  Dialogs& dialogs = context_.dialogs;
  // With the seam, the result here says only that the maker started, and the success message comes
  // later from the callback. That callback captures the dialogs by reference and not `this`, so it
  // may run after the window is deleted. Without the seam no success message is shown.
  const bool started = seams_.startShortcutMaker
                           ? seams_.startShortcutMaker(maker,
                                                       [&dialogs](bool made) {
                                                         if (made) dialogs.message("A desktop icon has been created");
                                                       })
                           : context_.starter.start(maker).started;
  if (!started) {
    context_.dialogs.message("Unable to create the desktop icon");
    return;
  }
  // Reached once the maker has been started, without waiting for it to end.
  context_.starter.start(inFolder(context_.programFolder, "2006-NVQ-register.exe"));
}

void ConfigurationDialog::chooseWordProcessor() {
  context_.starter.start(inFolder(context_.programFolder, "nvqwpselect.exe"));
}

void ConfigurationDialog::closeToMainScreen() {
  if (closing_) return;
  // Set before the main screen is shown, because showing it can take the activation from this
  // dialog and so call this method again through the tracker. The second call then returns at
  // once, and the main screen is shown and the window closed a single time.
  closing_ = true;
  if (context_.showMainScreen) context_.showMainScreen();
  close();
}

}  // namespace nvq

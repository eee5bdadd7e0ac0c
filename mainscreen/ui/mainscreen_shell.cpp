// The main screen's shell: the section list and its frames, the button bar with its hover
// bolding, the buttons and labels that open other windows and programs, the client-files
// panel's own buttons, what every activation re-applies, and the role summary.
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>

#include "common/format.h"
#include "clientfiles/clientfolder.h"
#include "common/settingsfiles.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// The '\r' characters here are line breaks in the message style; the text goes to a label and not
// to a message box, so list1Click passes it through shown() first.
const char* const kWelcome =
    "Welcome to Norvane 2006\r\r"
    "This section contains all the information necessary for the calculation of child support.  "
    "Other sections contain information to create documents such as the Child Support "
    "Worksheets, Cover Page, and the Affidavit of Financial Status.\r\r"
    "The next sections are: \r\r"
    "WORKSHEET INFORMATION\rCOMMON INFORMATION\rAFFIDAVIT OF FINANCIAL STATUS\r\r"
    "Each section works together to gather information necessary to calculate child support "
    "and to produce documents.  Simply click on any item on the left to enter information.";

const char* const kMonthlySupportHelp =
    "The Monthly Child Support Amount is displayed here.  Each time you change information "
    "that could affect the level of support, the program automatically recalculates and "
    "quickly displays the new Monthly Support Amount.  In this way you can see how changes "
    "affect the amount of Child Support";

// Turns each '\r' into one '\n' for text put on a label, so a double '\r' still gives an empty
// line between paragraphs. Texts given to services_.dialogs keep their '\r'.
QString shown(const char* text) {
  QString t = QString::fromUtf8(text);
  t.replace('\r', '\n');
  return t;
}

// Runs a function when the watched control gets the focus.
class FocusHook : public QObject {
 public:
  // The hook makes the watched widget its parent, so Qt deletes it together with that widget. That
  // is why connectShell can create one with new and keep no pointer to it.
  FocusHook(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // The function runs before the widget handles the event itself, and the false below lets the
    // widget still receive it.
    if (e->type() == QEvent::FocusIn) f_();
    return false;
  }

 private:
  std::function<void()> f_;
};

// The plural depends on n > 1: 1 gives "child" and 2 gives "children".
std::string childCount(double n) {
  return numberText(n) + " child" + (n > 1 ? "ren" : "");
}

}  // namespace

// Meant to run once for a window, after its controls and buttonBar_ exist. A second call would
// connect every lambda again, so one click would then run its handler twice.
void MainScreen::connectShell() {
  // ---- section list ---------------------------------------------------------------------
  connect(List1, &ListBox::listClicked, this, [this] { list1Click(); });
  // While List3 is up, focus that reaches the section list is passed straight on to it, the same
  // rule that periodListGuard keeps for clicks. List4 closes in either case.
  new FocusHook(List1, [this] {
    if (List3.isShown()) List3->setFocus();
    List4.hide();
  });

  // ---- hover -------------------------------------------------------------------------------
  for (Button* b : buttonBar_) {
    // The number comes from the object name: mid(7) skips the seven letters of "Command", so
    // "Command15" gives 15. A button in the bar must keep a name of that form, because hoverButton
    // looks the button up by this number.
    int n = b->objectName().mid(7).toInt();
    connect(b, &Button::mouseMoved, this, [this, n] { hoverButton(n); });
  }
  // Rows 2 and 3 of the section list show the same two frames, so the selection can follow the
  // pointer from Frame2 to Frame7 without either frame going away. Moves arrive in quick
  // succession, and selectSection ignores those that would not change the row.
  for (Frame* f : {Frame2, Frame4, Frame5, Frame7})
    connect(f, &Frame::mouseMoved, this, [this, f] {
      if (f == Frame2) selectSection(2);
      if (f == Frame7) selectSection(3);
      hoverBackground();
    });
  connect(Label32, &ClickLabel::mouseMoved, this, [this] { List4.hide(); });

  // ---- buttons and labels that open other windows and programs ----------------------------
  connect(Command1, &QPushButton::clicked, this, [this] { command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { command2Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { command6Click(); });
  connect(Command14, &QPushButton::clicked, this, [this] { command14Click(); });
  connect(Command15, &QPushButton::clicked, this, [this] { command15Click(); });
  connect(Command21, &QPushButton::clicked, this, [this] { command21Click(); });
  connect(Command22, &QPushButton::clicked, this, [this] { command22Click(); });
  connect(Command23, &QPushButton::clicked, this, [this] { command23Click(); });
  connect(Command24, &QPushButton::clicked, this, [this] { command24Click(); });
  connect(Command27, &QPushButton::clicked, this, [this] { command27Click(); });
  connect(Label39, &ClickLabel::clicked, this, [this] { label39Click(); });
  connect(Label41, &ClickLabel::clicked, this, [this] { label41Click(); });
  connect(Label44, &ClickLabel::clicked, this, [this] { label44Click(); });
  connect(Label94, &ClickLabel::clicked, this, [this] { monthlySupportClick(); });
  connect(Label95, &ClickLabel::clicked, this, [this] { monthlySupportClick(); });
  for (ClickLabel* heading : {Label1, Label7, Label10, Label12, Label27, Label34, Label35})
    connect(heading, &ClickLabel::clicked, this, [this] { ident(); });

  // ---- client-files panel ------------------------------------------------------------------
  connect(Command4, &QPushButton::clicked, this, [this] { showClientFiles(); });
  // The seam is tested before the call, here and in the other handlers, so one that is not set
  // makes the click do nothing.
  connect(Command10, &QPushButton::clicked, this, [this] {
    if (seams_.openClientFile) seams_.openClientFile();
  });
  connect(Command11, &QPushButton::clicked, this, [this] {
    if (seams_.saveClientFile) seams_.saveClientFile();
  });
  connect(Command13, &QPushButton::clicked, this, [this] {
    services_.dialogs.message(kClientFilesHelpText, Buttons::OK, Icon::None, 1, kClientFilesHelpTitle);
  });
  connect(Label2, &ClickLabel::clicked, this,
          [this] { startProgram(inFolder(services_.programFolder, "nvqcopy.exe")); });
  // The option is remembered at every change, by a click or by the start-up load; a file
  // that cannot be written leaves it for this run only.
  connect(Check21, &QCheckBox::toggled, this,
          [this](bool on) { writePasswordOption(services_.programFolder, on); });
}

// ---- section list ---------------------------------------------------------------------------

bool MainScreen::periodListGuard() {
  // True tells the caller to stop at once. The call also acts: it puts the focus back on List3, so
  // the user has to finish with that list before the click can count.
  if (!List3.isShown()) return false;
  List3->setFocus();
  return true;
}

// Leaves the list untouched when the row is already current, which matters to the hover handlers
// that call this at every mouse move.
void MainScreen::selectSection(int row) {
  if (List1->currentRow() != row) List1->setListIndex(row);
}

// Rows above 9 include 10 and 12, which open other windows in list1Click. Going back to row 0
// keeps the list from resting on such a row when a button opens something else; row 8, for
// example, stays as it is.
void MainScreen::rowReset() {
  if (List1->currentRow() > 9) selectSection(0);
}

// Works in three steps: choose the frames the row needs, hide the others and show the chosen ones,
// then do what is special to the row. A row with no case in either switch, such as 9, ends with
// the frames and Label32 hidden.
void MainScreen::list1Click() {
  if (periodListGuard()) return;
  int row = List1->currentRow();
  std::vector<QWidget*> show;
  switch (row) {
    case 1: show = {Frame1}; break;
    case 2:
    case 3: show = {Frame2, Frame7}; break;
    case 4: show = {Frame3}; break;
    case 5: show = {Frame4}; break;
    case 6: show = {Frame5}; break;
    case 7: show = {Frame6}; break;
    default: break;
  }
  // A frame that stays shown is not hidden first, so the box that has the focus keeps it.
  for (Frame* f : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame13})
    if (std::find(show.begin(), show.end(), f) == show.end()) f->hide();
  // Emptied as well as hidden, because row 8 shows the label again without setting a text here;
  // otherwise the welcome text of row 0 could come back there.
  Label32->hide();
  Label32->clear();
  for (QWidget* w : show) w->show();

  switch (row) {
    case 0:
      Label32->setText(shown(kWelcome));
      Label32->show();
      break;
    case 8:
      if (seams_.showOverridesPage) seams_.showOverridesPage();
      Label32->show();
      break;
    case 10:
      // The main screen hides only after the other window has been asked for, and only when the
      // seam is set; hiding it regardless could leave the user with no window.
      if (seams_.showCaseInformation) {
        seams_.showCaseInformation();
        hide();
      }
      break;
    case 12:
      if (seams_.showAffidavit) {
        seams_.showAffidavit();
        hide();
      }
      break;
    default: break;
  }
}

// Includes Frame13, the client-files panel, but leaves Label32 and the selected row alone.
void MainScreen::hideInputFrames() {
  for (Frame* f : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame13}) f->hide();
}

// ---- hover bolding ------------------------------------------------------------------------

void MainScreen::nofontbold() {
  // Spares the button whose number is in state.f, so callers must store the new number before they
  // call this. hoverBackground stores 0 to spare none.
  for (int n : managedButtons())
    if (n != services_.state.f) buttonNumbered(n)->setBold(false);
}

void MainScreen::hoverButton(int number) {
  services_.state.f = number;
  nofontbold();
  buttonNumbered(number)->setBold(true);
  switch (number) {
    case 22: case 1: case 2: case 6: case 20: case 3: List4.hide(); break;
    case 15: List5.hide(); break;
    case 24: case 4:
      List4.hide();
      List5.hide();
      break;
    case 5: case 7: showPopupMenu(number); break;
    default: break;  // Affidavit, Reverse and About close neither menu
  }
}

// The pointer has left the buttons: with 0 stored first, nofontbold also clears the button that
// was bold last.
void MainScreen::hoverBackground() {
  services_.state.f = 0;
  nofontbold();
  List4.hide();
  List5.hide();
}

void MainScreen::mouseMoveEvent(QMouseEvent* e) {
  // Qt passes a mouse move that a child ignores up to its parent, so the position is checked. Only
  // a move over the bare window, where childAt finds no child, counts as background.
  if (!childAt(e->position().toPoint())) hoverBackground();
  QWidget::mouseMoveEvent(e);
}

// ---- buttons and labels -----------------------------------------------------------------------

bool MainScreen::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
  // Callers see just whether the start worked; they word their own message for a failure.
  return services_.starter.start(program, arguments).started;
}

void MainScreen::command1Click() {
  if (periodListGuard()) return;
  // close() leads to closeEvent, which asks the exit question and can refuse, so the window may
  // still be open after this line.
  close();
}

void MainScreen::command2Click() {
  if (periodListGuard()) return;
  rowReset();
  if (!startProgram(inFolder(services_.programFolder, "nvq-viewguide.exe")))
    services_.dialogs.message(
        "Unable to find the Guideline Viewer (nvq-viewguide.exe).\r\rIf the problem persists, please "
        "do an online update to re-install missing files.");
}

// Takes neither the period-list guard nor the row reset, so it works while List3 is open and
// leaves the selection as it is.
void MainScreen::command6Click() {
  if (!startProgram(inFolder(services_.programFolder, "nvq-help.exe")))
    services_.dialogs.message(
        "Unable to find the movie file.  Please perform a FREE online update to obtain this and "
        "other needed files.");
}

// Opens the same window as row 12 of the section list, but with the selection taken back from the
// high rows first.
void MainScreen::command14Click() {
  if (periodListGuard()) return;
  rowReset();
  if (seams_.showAffidavit) {
    seams_.showAffidavit();
    hide();
  }
}

void MainScreen::command15Click() {
  // An empty petitioner becomes "C" before the guard is asked, so the default is stored even when
  // the guard stops the click. ident fills in the same value.
  if (services_.caserecord.petitioner.get().empty()) services_.caserecord.petitioner = "C";
  if (periodListGuard()) return;
  rowReset();
  if (seams_.pressAnalysis) seams_.pressAnalysis();
}

void MainScreen::command21Click() {
  if (periodListGuard()) return;
  // Measured from the outer corner of the window, its frame included. At 15 twips to the pixel (96
  // dpi) the 3360 twips are 224 pixels to the right.
  QPoint at = frameGeometry().topLeft() + QPoint(twips::toPixelsX(3360), 0);
  if (seams_.showAboutBox) seams_.showAboutBox(at);
}

void MainScreen::command22Click() {
  if (periodListGuard()) return;
  rowReset();
  if (seams_.showContentList) seams_.showContentList();
}

void MainScreen::command23Click() {
  if (periodListGuard()) return;
  if (seams_.showCreditsPage) seams_.showCreditsPage();
}

void MainScreen::command24Click() {
  if (periodListGuard()) return;
  rowReset();
  // The guard above has made sure that List3 is not shown, so the focus hook leaves the focus here
  // and just closes List4.
  List1->setFocus();
  if (seams_.showCaseInformation) {
    seams_.showCaseInformation();
    hide();
  }
}

void MainScreen::command27Click() {
  if (seams_.showWageCalculator) seams_.showWageCalculator();
}

void MainScreen::label39Click() {
  if (seams_.showOrderPage) seams_.showOrderPage();
}

void MainScreen::label41Click() {
  const std::string& site = services_.siteAddress;
  // The address is the helper program's one argument. If the helper cannot be started, the message
  // gives the same address for the user to enter by hand.
  if (!startProgram(inFolder(services_.programFolder, "linkrelay.exe"), {site}))
    services_.dialogs.message(
        "Unable to load your internet browser.\r\rHowever, you can find us by visiting " + site,
        Buttons::OK, Icon::None, 1, "Norvane 2006 - Internet Support");
}

void MainScreen::label44Click() {
  if (periodListGuard()) return;
  rowReset();
  for (Frame* f : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame13}) f->hide();
  if (seams_.showOnlineMenu) seams_.showOnlineMenu();
}

void MainScreen::monthlySupportClick() { services_.dialogs.message(kMonthlySupportHelp); }

void MainScreen::showClientFiles() {
  if (periodListGuard()) return;
  services_.state.temp.clear();
  Label32->hide();
  // Frame13 is left out of this loop because it is the panel about to be shown.
  for (Frame* f : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7}) f->hide();
  Dir1->refresh();
  // The left edge is in twips: 3150 is 210 pixels at 15 twips to the pixel.
  twips::move(Frame13, 3150, 0);
  Frame13->show();
}

// ---- activation ----------------------------------------------------------------------------

void MainScreen::activate() {
  // Runs at every activation, so each step here has to bear being repeated with nothing changed in
  // between.
  ccolors();

  refreshOptionRows();

  if (seams_.unloadPrinterList) seams_.unloadPrinterList();
  if (seams_.hideViewingWindow) seams_.hideViewingWindow();
  if (seams_.unloadCaseInformation) seams_.unloadCaseInformation();

  // Enabled before it gets the focus, since Qt gives no focus to a disabled widget. The focus hook
  // then passes it on to List3 if that is open.
  List1->setEnabled(true);
  List1->setFocus();

  MainScreenState& st = services_.state;
  if (st.splitOn()) {
    // The split pass comes before the label is worked out; st and r are references, so the code
    // below sees whatever the pass has changed.
    if (seams_.split) seams_.split();
    const Caserecord& r = services_.caserecord;
    std::string owedBy;
    if (st.splitowe == "C")
      owedBy = r.name2.get().empty() ? "Custodial Parent" : r.name2.get();
    else if (st.splitowe == "NC")
      owedBy = r.name1.get().empty() ? "Noncustodial Parent" : r.name1.get();
    // A splitowe other than "C" or "NC" leaves owedBy empty and Label8 as it was. With "NC" and no
    // name1 the label reads "Owed by Noncustodial Parent".
    if (!owedBy.empty()) {
      Label8->setText(QString::fromStdString("Owed by " + owedBy));
      Label8->show();
    }
  }
}

// ---- role summary -------------------------------------------------------------------------

void MainScreen::ident() {
  Caserecord& r = services_.caserecord;
  MainScreenState& st = services_.state;
  // Anything but "NC" makes the custodial parent the petitioner. An empty value therefore gives
  // the same roles as the "C" stored for it further down.
  bool ncPetitions = r.petitioner.get() == "NC";
  std::string ncRole = ncPetitions ? "Petitioner" : "Respondent";
  std::string cRole = ncPetitions ? "Respondent" : "Petitioner";
  std::string text = "Noncustodial Parent:   " + r.name1.get() + "  (" + ncRole + ")\r\r" +
                     "Custodial Parent:          " + r.name2.get() + "  (" + cRole + ")\r\r";

  // These defaults go into the case record itself and not just into the text, so opening the
  // summary changes a case that had them empty.
  if (r.represent.get().empty()) r.represent = "Petitioner";
  if (r.petitioner.get().empty()) r.petitioner = "C";

  std::string ncName = r.name1.get().empty() ? "(Noncustodial Parent)" : r.name1.get();
  std::string cName = r.name2.get().empty() ? "(Custodial Parent)" : r.name2.get();
  bool petitionerIsNc = r.petitioner.get() == "NC";
  std::string represented;
  // With "Respondent" represented and "NC" as petitioner, the represented person is the custodial
  // parent, cName. Any other value of represent leaves the name empty.
  if (r.represent.get() == "Petitioner")
    represented = petitionerIsNc ? ncName : cName;
  else if (r.represent.get() == "Respondent")
    represented = petitionerIsNc ? cName : ncName;
  text += "You represent:" + std::string(14, ' ') + represented + "  (" + r.represent.get() + ")\r";

  if (st.split.num() >= 1) {
    // splitx counts the children that go with "C" and splity those of the other parent. With
    // petitioner "NC", splitx 2 and splity 1, the text says that the petitioner has 1 child and
    // the respondent has 2 children.
    double petitionerChildren = r.petitioner.get() == "C" ? st.splitx.num() : st.splity.num();
    double respondentChildren = r.petitioner.get() == "C" ? st.splity.num() : st.splitx.num();
    text += "\rSplit Custody\rPetitioner has " + childCount(petitionerChildren) +
            ", Respondent has " + childCount(respondentChildren);
  }
  services_.dialogs.message(text);
}

}  // namespace nvq

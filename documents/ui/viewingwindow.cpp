/*
 * Shows the six documents and two worksheet options, and passes each choice on to callbacks the
 * program sets. A chosen row goes through chooseRow() to its entry in `actions`, while a toggled
 * box writes straight into the shared options. The window keeps references to the case record, the
 * calculation state and the options, so these must outlive it. Callbacks run inside
 * ignoringFailures(), and an unset one is skipped.
 */
#include "documents/ui/viewingwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QKeyEvent>

#include "toolkit/twips.h"
#include "documents/viewsettings.h"

namespace nvq {

namespace {

// The order is tied to the switch in chooseRow(), which goes by row number: moving a caption here
// means moving its case there.
const char* const kRows[] = {"Worksheet Form #1",   "Worksheet Form #2",    "Cover Page",
                             "Financial Affidavit", "Client Questionnaire", "Analysis"};

// Colours of the design, given there as Windows values (blue-green-red).
const QColor kBackColour(0xBD, 0xDB, 0xBB);  // &H00BBDBBD&
const QColor kListColour(0xFF, 0xE0, 0xC0);  // &H00C0E0FF&

QFont windowFont(bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8.25);
  f.setBold(bold);
  return f;
}

// Catches everything, whatever its type, because Qt does not support exceptions leaving a slot or
// an event handler.
template <class F>
void ignoringFailures(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

// The file name is appended as it is, so `programFolder` must end with its separator. A file that
// gives no value, or any number but 1, leaves its option at 0.
void loadViewingDefaults(Caserecord& caserecord, ViewingOptions& options, const std::string& programFolder) {
  caserecord.represent = std::string("Petitioner");
  caserecord.petitioner = std::string("NC");
  auto ticked = [&programFolder](const char* file) {
    auto v = readNumberSetting(programFolder + file);
    return v && *v == 1;
  };
  options.showweekly = ticked(viewsettings::kWeeklyFile) ? 1 : 0;
  options.showmedpercent = ticked(viewsettings::kMedPercentFile) ? 1 : 0;
}

ViewingWindow::ViewingWindow(Caserecord& caserecord, CalcState& calcstate, ViewingOptions& options,
                             std::string programFolder, QWidget* parent)
    : ViewingWindow(caserecord, calcstate, options, std::move(programFolder), Building::Loads, parent) {}

ViewingWindow::ViewingWindow(Caserecord& caserecord, CalcState& calcstate, ViewingOptions& options,
                             std::string programFolder, Building building, QWidget* parent)
    : QWidget(parent, Qt::Window),
      caserecord_(caserecord),
      calcstate_(calcstate),
      options_(options),
      programFolder_(std::move(programFolder)) {
  // Without this, closing this window while no other is visible could end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("VIEWING AND PRINTING"));
  setFont(windowFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackColour);
  setPalette(pal);
  setAutoFillBackground(true);
  const QSize client = twips::clientSizeOfWindow(kDesignWidth, kDesignHeight);
  setFixedSize(client);
  move(twips::toPixelsX(kDesignLeft), twips::toPixelsY(kDesignTop));

  Label2 = new QLabel(QStringLiteral("Select A Form To View Below:"), this);
  Label2->setGeometry(twips::rect(240, 120, 3900, 255));

  List4 = new QListWidget(this);
  List4->setGeometry(twips::rect(240, 390, 3900, 1440));
  QPalette listPal = List4->palette();
  listPal.setColor(QPalette::Base, kListColour);
  List4->setPalette(listPal);
  List4->setSelectionMode(QAbstractItemView::SingleSelection);
  List4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Mouse events go to the viewport and not to the list widget itself, so the filter has to sit
  // there.
  List4->viewport()->installEventFilter(this);

  // The captions stand left of the boxes.
  Check2 = new QCheckBox(QStringLiteral("Form 1 - Show weekly child support amount"), this);
  Check2->setLayoutDirection(Qt::RightToLeft);
  Check2->setGeometry(twips::rect(240, 1950, 3900, 255));
  Check1 = new QCheckBox(QStringLiteral("Form 1 - Show uncovered medical percentage"), this);
  Check1->setLayoutDirection(Qt::RightToLeft);
  Check1->setGeometry(twips::rect(240, 2250, 3900, 255));

  Command2 = new QPushButton(QStringLiteral("CLOSE WINDOW"), this);
  Command2->setFont(windowFont(true));
  Command2->setGeometry(twips::rect(1290, 2640, 1800, 420));

  // Stays hidden but must stay enabled: chooseRow() presses it with click(), which does nothing on
  // a disabled button.
  Command8 = new QPushButton(QStringLiteral("ANALYSIS"), this);
  Command8->setVisible(false);

  // A box ticked by the user, by the FORMS-PRINT menu or by the configuration dialog is the
  // option the documents read from then on.
  connect(Check2, &QCheckBox::toggled, this, [this](bool on) { options_.showweekly = on ? 1 : 0; });
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { options_.showmedpercent = on ? 1 : 0; });

  // A mouse click runs its row on release, so clicking the row already chosen builds the
  // document again; a choice made with the keyboard (or from code) runs at once.
  connect(List4, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseRow(List4->row(item)); });
  // During a mouse press the selection changes before the click is complete; itemClicked runs the
  // row then, and without this test one click would build the document twice. The selection can
  // also become empty, which runs nothing.
  connect(List4, &QListWidget::itemSelectionChanged, this, [this] {
    if (mouseChoosing_) return;
    const auto selected = List4->selectedItems();
    if (!selected.isEmpty()) chooseRow(List4->row(selected.front()));
  });

  connect(Command2, &QPushButton::clicked, this, [this] { closeWindow(); });
  connect(Command8, &QPushButton::clicked, this, [this] {
    ignoringFailures([this] {
      if (actions.analysis) actions.analysis();
    });
  });

  // The connections are already in place here, but `optionsLoaded` is still empty because the
  // owner can set it only after construction. It is therefore called by later load() calls, not by
  // this one.
  if (building == Building::Loads) load();
  else showLoaded();
}

// Overwrites the roles in the case record as well as the options. The boxes are set before
// `optionsLoaded` runs, so the callback finds window and options in agreement.
void ViewingWindow::load() {
  loadViewingDefaults(caserecord_, options_, programFolder_);
  showLoaded();
  if (optionsLoaded) ignoringFailures(optionsLoaded);
}

void ViewingWindow::showLoaded() {
  {
    // Refilling the list must not report a selection change. The block ends with this scope,
    // before the boxes are set.
    const QSignalBlocker quiet(List4);
    List4->clear();
    for (const char* row : kRows) List4->addItem(QString::fromLatin1(row));
  }
  // Each box writes only its own option back, the value it already holds.
  Check2->setChecked(options_.showweekly == 1);
  Check1->setChecked(options_.showmedpercent == 1);
}

// A row outside 0 to 5, such as the -1 that stands for no item, does nothing.
void ViewingWindow::chooseRow(int row) {
  // The builders report their own failures; anything that still reaches the list is
  // ignored.
  ignoringFailures([this, row] {
    switch (row) {
      case 0:
        if (actions.doform1) actions.doform1();
        break;
      case 1:
        if (actions.doform2) actions.doform2();
        break;
      case 2:
        if (actions.docoverpage) actions.docoverpage();
        break;
      case 3:
        if (actions.dofinancialaffidavit) actions.dofinancialaffidavit();
        break;
      case 4:
        if (actions.doquestionaire) actions.doquestionaire();
        break;
      case 5:
        // Goes through the button, so the row and the button share one handler.
        Command8->click();
        break;
      default:
        break;
    }
  });
}

// hide() is reached even if the callback throws, since its failure is swallowed first.
void ViewingWindow::closeWindow() {
  calcstate_.v = 0;
  if (showMainScreen) ignoringFailures(showMainScreen);
  hide();
}

// Differs from closeWindow() in leaving `calcstate_.v` as it is.
void ViewingWindow::escape() {
  if (showMainScreen) ignoringFailures(showMainScreen);
  hide();
}

bool ViewingWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && activated) ignoringFailures(activated);
  return QWidget::event(e);
}

// Accepting the event only hides the window, as it is not set to be deleted on close.
void ViewingWindow::closeEvent(QCloseEvent* e) {
  // The close box hides the window as CLOSE WINDOW does; it is never ended, so the options
  // and the list survive until Start Over.
  calcstate_.v = 0;
  if (showMainScreen) ignoringFailures(showMainScreen);
  e->accept();
}

// Esc with a modifier, like any other key, takes the usual QWidget path.
void ViewingWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    escape();
    return;
  }
  QWidget::keyPressEvent(e);
}

// Runs before the list handles the event: the flag is up before a press changes the selection and
// down again before the release emits itemClicked. It only observes; the event still goes on to
// the list.
bool ViewingWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == List4->viewport()) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      mouseChoosing_ = true;
    else if (e->type() == QEvent::MouseButtonRelease)
      mouseChoosing_ = false;
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace nvq

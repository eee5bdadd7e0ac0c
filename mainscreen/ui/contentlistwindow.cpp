/*
 * Offers the subjects from contentlist::entries() in a list and turns the selected one into calls
 * on other windows, made through the callbacks in targets_. The button, a double click and Enter
 * meet in goToLocation, which passes the item's text to carryOut; there the entry is looked up,
 * reachable checks that its window can be shown, the other windows are hidden and the target is
 * brought up. WindowActivation calls back when the window gains or loses activity, and the list's
 * selection then decides whether it hides. Hiding keeps the object, while closing destroys it.
 */
#include "mainscreen/ui/contentlistwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "mainscreen/contentlist.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// Calling an empty std::function throws std::bad_function_call, so an unset target is skipped here
// instead of ending the sequence of calls halfway.
template <class F, class... A>
void run(const std::function<F>& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

}  // namespace

ContentListWindow::ContentListWindow(Dialogs& dialogs, ContentListTargets targets, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      targets_(std::move(targets)) {
  setAttribute(Qt::WA_QuitOnClose, false);
  // close() therefore deletes the window, so code that wants to show it again with its selection
  // must use hide().
  setAttribute(Qt::WA_DeleteOnClose, true);
  setObjectName("Form6");
  setWindowTitle(kCaption);
  setFont(fonts::sans(8.25));
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight));

  List1 = new ListBox(this);
  List1->setObjectName("List1");
  twips::place(List1, 120, 120, 3840, 4305);
  for (const auto& e : contentlist::entries()) List1->addItem(QString::fromUtf8(e.subject));
  // The filter sees key presses before the list does, so typed replaces the list's own keyboard
  // search.
  List1->installEventFilter(this);
  Command1 = layout::button(this, "Command1", "Go To Location", 120, 4560, 2400, 420);
  Command2 = layout::button(this, "Command2", "Help!", 2640, 4560, 1320, 420);
  connect(Command1, &QPushButton::clicked, this, [this] { goToLocation(); });
  connect(Command2, &QPushButton::clicked, this, [this] { help(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { goToLocation(); });

  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) { return keyPressed(e); });
  WindowActivation::instance().track(this, [this] { activation(); }, [this] { deactivation(); });
  WindowActivation::instance().placeWhenShown(this, [this] {
    if (targets_.mainScreenCorner) move(targets_.mainScreenCorner());
  });
}

ContentListWindow::~ContentListWindow() { WindowActivation::instance().untrack(this); }

void ContentListWindow::activation() {
  run(targets_.selectSection, 0);
  if (targets_.mainScreenCorner) move(targets_.mainScreenCorner());
}

// An item can be current without being selected, so both are tested, as in goToLocation and
// closeEvent.
void ContentListWindow::deactivation() {
  // Without a choice the list waits behind the other window for one.
  if (List1->currentItem() && List1->currentItem()->isSelected()) hide();
}

void ContentListWindow::help() { dialogs_.message(contentlist::kHelpText); }

void ContentListWindow::goToLocation() {
  QListWidgetItem* item = List1->currentItem();
  if (!item || !item->isSelected()) {
    help();
    return;
  }
  // An exception from a callback ends the remaining steps but must not travel on into Qt's event
  // loop.
  try {
    carryOut(item->text().toStdString());
  } catch (...) {
    // What was shown so far stays shown.
  }
}

void ContentListWindow::carryOut(const std::string& subject) {
  using contentlist::Target;
  const contentlist::Entry* e = contentlist::find(subject);
  if (!e) return;
  const ContentListTargets& t = targets_;
  // A window that is not there would leave the program with none showing.
  if (!reachable(*e)) {
    run(t.showMainScreen);
    return;
  }
  // All hiding comes before any showing. Analysis, for example, hides the viewing window here and
  // shows it again below; in the reverse order it would end up hidden.
  if (!contentlist::keepsMainScreen(subject)) run(t.hideMainScreen);
  run(t.hideAffidavit);
  run(t.hideViewingWindow);
  run(t.hideCreditsPage);
  run(t.hideSectionFrames);

  switch (e->target) {
    case Target::MainScreenRow:
      run(t.showMainScreen);
      run(t.selectSection, e->row);
      // A null box means that the subject leads to the row only.
      if (e->box) run(t.focusBox, e->box);
      break;
    case Target::CaseInformationRow: run(t.showCaseInformation, e->row); break;
    case Target::AffidavitRow: run(t.showAffidavit, e->row); break;
    case Target::CreditsPage: run(t.showCreditsPage); break;
    case Target::OverridesPage: run(t.showOverridesPage); break;
    case Target::TaxOverrides:
      run(t.showMainScreen);
      run(t.selectSection, e->row);
      run(t.showOverridesFrame8);
      run(t.showOverridesPage);
      break;
    case Target::EveryOtherYear: run(t.showEveryOtherYear); break;
    case Target::SharedCustody: run(t.showSharedCustody); break;
    case Target::FinanceCalculator: run(t.showFinanceCalculator); break;
    case Target::StartOver:
      run(t.showMainScreen);
      run(t.pressStartOver);
      break;
    case Target::Reverse:
      run(t.showMainScreen);
      run(t.pressReverse);
      break;
    case Target::Split:
      run(t.showMainScreen);
      run(t.pressSplit);
      break;
    case Target::Analysis:
      run(t.showViewingWindow);
      run(t.pressAnalysis);
      break;
    case Target::CoverPage:
      run(t.showViewingWindow);
      run(t.docoverpage);
      break;
  }
}

// Tests just the callbacks that bring a window up. Secondary ones, such as pressReverse or
// docoverpage, may be empty and are then passed over by run.
bool ContentListWindow::reachable(const contentlist::Entry& e) const {
  using contentlist::Target;
  const ContentListTargets& t = targets_;
  switch (e.target) {
    case Target::MainScreenRow:
    case Target::StartOver:
    case Target::Reverse:
    case Target::Split: return bool(t.showMainScreen);
    case Target::TaxOverrides: return t.showMainScreen && t.showOverridesPage;
    case Target::CaseInformationRow: return bool(t.showCaseInformation);
    case Target::AffidavitRow: return bool(t.showAffidavit);
    case Target::CreditsPage: return bool(t.showCreditsPage);
    case Target::OverridesPage: return bool(t.showOverridesPage);
    case Target::EveryOtherYear: return bool(t.showEveryOtherYear);
    case Target::SharedCustody: return bool(t.showSharedCustody);
    case Target::FinanceCalculator: return bool(t.showFinanceCalculator);
    case Target::Analysis:
    case Target::CoverPage: return bool(t.showViewingWindow);
  }
  return false;
}

void ContentListWindow::typed(char key) {
  // The subjects are read back from the list itself, so the index found is also the list's row; a
  // negative one means no match and leaves the selection alone.
  std::vector<std::string> subjects;
  for (int i = 0; i < List1->count(); ++i) subjects.push_back(List1->item(i)->text().toStdString());
  int row = contentlist::rowForKey(subjects, key);
  if (row < 0) return;
  // Through the last entry first, so that the one found stands at the top of the list.
  List1->setCurrentRow(List1->count() - 1);
  List1->scrollToBottom();
  List1->setCurrentRow(row);
  List1->scrollToItem(List1->item(row), QAbstractItemView::PositionAtTop);
}

// The main screen is shown before this window hides, so the program is not left without a window
// in between.
void ContentListWindow::escape() {
  run(targets_.showMainScreen);
  hide();
}

bool ContentListWindow::keyPressed(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    escape();
    return true;
  }
  return false;
}

bool ContentListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    auto k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      goToLocation();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      hide();
      return true;
    }
    // Keys without text, such as the arrows, fall through to the list and move the selection as
    // usual.
    if (!k->text().isEmpty()) {
      QChar c = k->text().front();
      // Only the first character counts. An a (97) passes unchanged, while é (233) lies outside
      // ASCII and becomes 0x7f rather than being cut to a wrong char.
      typed(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ContentListWindow::closeEvent(QCloseEvent* e) {
  QListWidgetItem* item = List1->currentItem();
  // With a subject selected, closing leaves the main screen as it is; without one, it is brought
  // back.
  if (!item || !item->isSelected()) run(targets_.showMainScreen);
  QWidget::closeEvent(e);
}

}  // namespace nvq

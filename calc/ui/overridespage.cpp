/*
 * Edits the override amounts of the case record in two columns of boxes and asks for a
 * recalculation when a box is left. Typed keys go through eventFilter, which drops the characters
 * a box may not take; on leaving, leaveBox tidies the text, stores it and then recalculates.
 * fields_ is the one table that ties boxes to record fields, and bind, fieldOf and clearBoxes work
 * from it. SpouseExemptionRecalculation stands beside the page: it watches two other fields of the
 * record and can do so with or without a page.
 */
#include "calc/ui/overridespage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include "calc/inputpages.h"
#include "toolkit/quietly.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

constexpr const char* kExplanation =
    "This allows you to decide whether or not spousal support payments are automatically "
    "deducted when determining state and federal taxes.\r\r"
    "The program, by default, automatically lowers the taxable income by the amount of spousal "
    "support entered into the 'Other Deductions' category.\r\r"
    "If you check this box, any spousal support enterd into 'Other Deductions' will not be "
    "removed from taxable income.\r\r"
    "Note that this pertains only to those who pay spousal support and not to those who receive "
    "spousal support income.";

// Columns and rows of the design, in twips of the client area.
constexpr int kLabelLeft = 120, kLabelWidth = 2200;
constexpr int kNcLeft = 2400, kCLeft = 3780, kBoxWidth = 1260, kBoxHeight = 285;
// The sixth row starts at 840 + 5 * 360 = 2640 and would reach 2925, past the top of the frame at
// 2700. It fits only because that row is hidden; showing it needs other positions.
constexpr int kFirstRow = 840, kRowStep = 360;
constexpr int kFrameLeft = 60, kFrameTop = 2700;

}  // namespace

SpouseExemptionRecalculation::SpouseExemptionRecalculation(Caserecord& record,
                                                           MainScreenState& mainScreen)
    : record_(record), mainScreen_(mainScreen) {
  tokens_[0] = record_.spouseexemption1.subscribe([this] { changed(); });
  tokens_[1] = record_.spouseexemption2.subscribe([this] { changed(); });
}

// The subscribed callbacks capture this; left in place, a later change of a field would call into
// a destroyed object. The record therefore has to outlive this object.
SpouseExemptionRecalculation::~SpouseExemptionRecalculation() {
  record_.spouseexemption1.unsubscribe(tokens_[0]);
  record_.spouseexemption2.unsubscribe(tokens_[1]);
}

// recalculating_ breaks the loop that would arise if the recalculation itself changed one of the
// two fields: the inner change comes back here and returns. Changes are also passed over while
// f7old is 1 or exchanging() gives true, and are not made up for later. An unset exchanging counts
// as false.
void SpouseExemptionRecalculation::changed() {
  if (mainScreen_.f7old == 1 || recalculating_ || (exchanging && exchanging())) return;
  recalculating_ = true;
  if (recalculate) quietly(recalculate);
  recalculating_ = false;
}

OverridesPage::OverridesPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
                             QWidget* parent)
    : OverridesPage(record, mainScreen, dialogs, true, parent) {}

// The rule object is neither used nor kept; it selects this constructor for a caller that already
// has one. A second one made here would recalculate twice for one change.
OverridesPage::OverridesPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
                             SpouseExemptionRecalculation&, QWidget* parent)
    : OverridesPage(record, mainScreen, dialogs, false, parent) {}

OverridesPage::OverridesPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
                             bool ownRule, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      record_(record),
      mainScreen_(mainScreen),
      dialogs_(dialogs) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kCaption);
  setObjectName("Form11");
  setFont(fonts::sans(8.25));
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight));
  build();
  bind();
  // Subscribed after the boxes' bindings, so a box shows a change before it recalculates.
  if (ownRule) {
    ownRule_ = std::make_unique<SpouseExemptionRecalculation>(record_, mainScreen_);
    // Looks up the page's own callback at each change, so that callback can be set after
    // construction or replaced later.
    ownRule_->recalculate = [this] {
      if (recalculate) recalculate();
    };
    ownRule_->exchanging = [this] { return exchanging && exchanging(); };
  }
  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) { return keyPressed(e); });
  WindowActivation::instance().track(this, [this] { activation(); }, [this] { done(); });
  WindowActivation::instance().placeWhenShown(this, [this] { activation(); });
}

OverridesPage::~OverridesPage() { WindowActivation::instance().untrack(this); }

void OverridesPage::build() {
  Label1 = layout::caption(this, "Label1", "Program Overrides", 120, 60, 5010, 360, Qt::AlignCenter);
  Label1->setFont(fonts::sans(12, true));

  Label46 = layout::caption(this, "Label46", "Noncustodial             Custodial", kNcLeft, 480,
                            kCLeft + kBoxWidth - kNcLeft, 285, Qt::AlignCenter);
  Label46->setFont(fonts::sans(8.25, true));
  // A label does not fill its background by default; without this the blue set below would not
  // show.
  Label46->setAutoFillBackground(true);
  QPalette header = Label46->palette();
  header.setColor(QPalette::Window, QColor(0x00, 0x00, 0xC0));
  header.setColor(QPalette::WindowText, Qt::white);
  Label46->setPalette(header);
  Label46->setCursor(Qt::PointingHandCursor);

  // Controls in a frame are placed from the frame's corner, so shift takes its left edge off: 2400
  // - 60 = 2340 inside Frame8 is again 2400 on the page, and the boxes line up with the rows
  // above. The captions are not shifted and stand 60 further right.
  auto row = [&](QWidget* parent, const char* label, const char* caption, const char* nc,
                 const char* c, int top, int shift, ClickLabel*& l, QLineEdit*& ncBox,
                 QLineEdit*& cBox) {
    l = layout::caption(parent, label, caption, kLabelLeft, top, kLabelWidth, kBoxHeight);
    ncBox = layout::textBox(parent, nc, kNcLeft - shift, top, kBoxWidth, kBoxHeight, true);
    cBox = layout::textBox(parent, c, kCLeft - shift, top, kBoxWidth, kBoxHeight, true);
  };
  int top = kFirstRow;
  row(this, "Label31", "Federal Tax Override", "Text31", "Text40", top, 0, Label31, Text31, Text40);
  row(this, "Label32", "State Tax Override", "Text32", "Text41", top += kRowStep, 0, Label32, Text32, Text41);
  row(this, "Label37", "FICA Override", "Text37", "Text42", top += kRowStep, 0, Label37, Text37, Text42);
  row(this, "Label38", "Federal Standard Deduction", "Text38", "Text43", top += kRowStep, 0, Label38, Text38, Text43);
  row(this, "Label39", "State Standard Deduction", "Text39", "Text44", top += kRowStep, 0, Label39, Text39, Text44);
  row(this, "Label73", "Earned Income Credit Override", "Text73", "Text74", top += kRowStep, 0, Label73, Text73, Text74);
  // Hidden, but the two boxes stay in boxes_ and fields_, so they remain bound to the record and
  // Clear empties them too.
  for (QWidget* w : std::initializer_list<QWidget*>{Label73, Text73, Text74}) w->setVisible(false);

  Frame8 = layout::frame(this, "Frame8", kFrameLeft, kFrameTop, 5130, 1800);
  Frame8->setFrameShape(QFrame::Box);
  Label2 = layout::caption(Frame8, "Label2", "Child Care Overrides", 60, 30, 3000, 255);
  Label2->setFont(fonts::sans(8.25, true));
  top = 330;
  row(Frame8, "Label3", "Federal Tax  Credits", "Text1", "Text5", top, kFrameLeft, Label3, Text1, Text5);
  row(Frame8, "Label4", "State Tax Credits", "Text2", "Text6", top += kRowStep, kFrameLeft, Label4, Text2, Text6);
  row(Frame8, "Label5", "State Tax Refund", "Text3", "Text7", top += kRowStep, kFrameLeft, Label5, Text3, Text7);
  row(Frame8, "Label6", "Child Care - Net Expenses", "Text4", "Text8", top += kRowStep, kFrameLeft, Label6, Text4, Text8);

  // The caption wraps over two lines, which a check box cannot do: the box stands alone and
  // its caption is a label that ticks it.
  Check1 = layout::checkBox(this, "Check1", 120, 4680, 255, 255);
  Check1->setText(QString());
  Check1->setAccessibleName(
      "When checked, prevents the program from removing spousal support from taxable income.");
  auto check1Caption = layout::caption(
      this, "Check1Caption",
      "When checked, prevents the program from removing spousal support from taxable income.", 420,
      4620, 4710, 420, Qt::AlignLeft | Qt::AlignVCenter, true);
  connect(check1Caption, &ClickLabel::clicked, Check1, [this] { Check1->click(); });
  Command4 = layout::button(this, "Command4", "Explanation", 1875, 5100, 1500, 315);

  Command3 = layout::button(this, "Command3", "Clear", 360, 5700, 1320, 420);
  Command1 = layout::button(this, "Command1", "Help", 1965, 5700, 1320, 420);
  Command2 = layout::button(this, "Command2", "Done", 3570, 5700, 1320, 420);

  // Below the visible part of the window, as designed.
  Label7 = layout::caption(this, "Label7",
                           "When checked, include spouse as a personal tax exemption if filing "
                           "jointly.  (Unchecked by default)",
                           120, 6360, 2200, 480, Qt::AlignLeft | Qt::AlignVCenter, true);
  Check2 = layout::checkBox(this, "Check2", kNcLeft, 6360, 255, 255);
  Check3 = layout::checkBox(this, "Check3", kCLeft, 6360, 255, 255);

  // All twenty boxes get the event filter, while cycle_ leaves out the hidden Text73 and Text74,
  // so Enter does not land on a box that cannot be seen.
  boxes_ = {Text31, Text32, Text37, Text38, Text39, Text40, Text41, Text42, Text43, Text44,
            Text73, Text74, Text1,  Text2,  Text3,  Text4,  Text5,  Text6,  Text7,  Text8};
  cycle_ = {Text31, Text32, Text37, Text38, Text39, Text40, Text41, Text42, Text43,
            Text44, Text1,  Text2,  Text3,  Text4,  Text5,  Text6,  Text7,  Text8};
  for (QLineEdit* box : boxes_) {
    box->installEventFilter(this);
    typeInsertedFigure(box);
  }
  for (QLineEdit* box : {Text31, Text32, Text37, Text38, Text39, Text40, Text41, Text42, Text43,
                         Text44, Text73, Text74})
    setTypedLengthLimit(box, kTaxBoxLimit);

  for (ClickLabel* l : {Label1, Label31, Label32, Label37, Label38, Label39, Label73, Label2,
                        Label3, Label4, Label5, Label6})
    connect(l, &ClickLabel::clicked, this, [this] { help(); });
  connect(Frame8, &Frame::clicked, this, [this] { help(); });
  connect(Label46, &ClickLabel::clicked, this, [this] {
    if (ident) quietly(ident);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { help(); });
  connect(Command2, &QPushButton::clicked, this, [this] { done(); });
  connect(Command3, &QPushButton::clicked, this, [this] { clearBoxes(); });
  connect(Command4, &QPushButton::clicked, this, [this] { explanation(); });
}

void OverridesPage::bind() {
  Caserecord& r = record_;
  // Fields ending in 1 belong to the noncustodial column, those ending in 2 to the custodial one.
  // A new box needs an entry here as well as in boxes_; without it leaveBox would recalculate but
  // store nothing.
  fields_ = {
      {Text31, &r.fedtaxoverride1},        {Text32, &r.statetaxoverride1},
      {Text37, &r.ficaoverride1},          {Text38, &r.fedstddedoverride1},
      {Text39, &r.statestddedoverride1},   {Text40, &r.fedtaxoverride2},
      {Text41, &r.statetaxoverride2},      {Text42, &r.ficaoverride2},
      {Text43, &r.fedstddedoverride2},     {Text44, &r.statestddedoverride2},
      {Text73, &r.eicoverride1},           {Text74, &r.eicoverride2},
      {Text1, &r.ccfedcreditoverride1},    {Text2, &r.ccstatecreditoverride1},
      {Text3, &r.ccstaterefundoverride1},  {Text4, &r.ccnetexpenseoverride1},
      {Text5, &r.ccfedcreditoverride2},    {Text6, &r.ccstatecreditoverride2},
      {Text7, &r.ccstaterefundoverride2},  {Text8, &r.ccnetexpenseoverride2}};
  for (const auto& [box, field] : fields_) bindText(box, *field);

  // Ticking it changes nothing until the next recalculation.
  bindCheck(Check1, r.keepspousalsupport);
  // What a change of the two recalculates is SpouseExemptionRecalculation's.
  bindCheck(Check2, r.spouseexemption1);
  bindCheck(Check3, r.spouseexemption2);
}

// Returning true swallows the event and false hands it on to the box, so a refused character never
// reaches the text.
bool OverridesPage::eventFilter(QObject* watched, QEvent* event) {
  auto box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    auto key = static_cast<QKeyEvent*>(event);
    // Moving the focus makes this box lose it, so Enter also runs leaveBox through the FocusOut
    // branch. The key is swallowed even if there is no next box.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (QLineEdit* next = nextInCycle(box)) next->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (key->key() == Qt::Key_Backspace) return false;
    const QString text = key->text();
    // Keys that type nothing (arrows, Delete, Tab, shortcuts) are not the filter's.
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
      return false;
    // Limits typing to single ASCII characters, so the cast to char below loses nothing: "é" is
    // 0xE9, above 0x7f, and is dropped.
    if (text.size() != 1 || text.at(0).unicode() > 0x7f) return true;
    // The check gets the text as it stands before the key is added.
    return !overrideKeyAccepted(static_cast<char>(text.at(0).unicode()), box->text().toStdString());
  }
  if (event->type() == QEvent::FocusOut) {
    // Another window taking the focus (or a message box) is not leaving the box.
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) leaveBox(box);
  }
  return QWidget::eventFilter(watched, event);
}

Text* OverridesPage::fieldOf(QLineEdit* box) const {
  for (const auto& [b, field] : fields_)
    if (b == box) return field;
  return nullptr;
}

// The two hidden boxes are not in cycle_, so their successors are named here. For the rest the
// remainder closes the ring: Text8 has index 17 of 18, and (17 + 1) % 18 = 0 leads back to Text31.
QLineEdit* OverridesPage::nextInCycle(QLineEdit* box) const {
  if (box == Text73) return Text40;
  if (box == Text74) return Text1;
  for (std::size_t i = 0; i < cycle_.size(); ++i)
    if (cycle_[i] == box) return cycle_[(i + 1) % cycle_.size()];
  return nullptr;
}

// The tidied text is stored first, so that the recalculation works with it. The recalculation is
// asked for at each leaving, even if nothing was changed.
void OverridesPage::leaveBox(QLineEdit* box) {
  const std::string text = box->text().toStdString();
  const std::string shown = leftAmountText(text);
  if (Text* field = fieldOf(box)) *field = shown;
  if (recalculate) quietly(recalculate);
}

// Empties the field and the box, so an entry that has not reached its field goes too. The check
// boxes keep their state, and no recalculation is started here.
void OverridesPage::clearBoxes() {
  for (const auto& [box, field] : fields_) {
    *field = std::string();
    box->clear();
  }
}

void OverridesPage::explanation() {
  dialogs_.message(kExplanation);
  Text31->setFocus(Qt::OtherFocusReason);
}

// If the help takes the activation away, done() runs and hides the page; when sectionIndex gives
// 8, the page is brought back to the front.
void OverridesPage::help() {
  if (showTopicHelp) quietly(showTopicHelp);
  if (sectionIndex && sectionIndex() == 8) {
    show();
    raise();
  }
}

// Hiding keeps the page and its bindings for the next showing. Both the button and the loss of
// activation lead here, so it may run twice for one exit; hiding a hidden page does nothing.
void OverridesPage::done() {
  if (showMainScreen) quietly(showMainScreen);
  hide();
}

// Escape only hides the page, whereas done() also asks for the main screen.
bool OverridesPage::keyPressed(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return true;
  }
  if (e->key() == Qt::Key_F1) {
    help();
    return true;
  }
  return false;
}

void OverridesPage::ccolors() {
  colourCustodialBoxes(readColourFile(kColourFile), {Text40, Text41, Text42, Text43, Text44,
                                                      Text74, Text5, Text6, Text7, Text8});
}

// The offset is in twips and the corner in pixels, hence the conversion. Only the horizontal place
// is offset; without the callback the page stays where it is.
void OverridesPage::activation() {
  ccolors();
  if (mainScreenCorner)
    move(mainScreenCorner() + QPoint(twips::toPixelsX(kOffsetFromMainScreen), 0));
}

}  // namespace nvq

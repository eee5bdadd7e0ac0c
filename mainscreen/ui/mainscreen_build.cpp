// Building the main screen: the window, the section list and monthly support on the left,
// the button bar on the right, the pop-up lists, and the binding of the inputs to the case
// record. The input frames are built in mainscreen_frames.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

#include "toolkit/layout.h"
#include "mainscreen/amountentry.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/binding.h"
#include "toolkit/eventhook.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

namespace nvq {

using namespace layout;

namespace {

// The colour of the screen's pop-up lists (&H00A0C4E2).
const QColor kPopupColour(0xE2, 0xC4, 0xA0);
const QColor kLinkColour(0x00, 0x00, 0xC0);

void setTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

ListBox* popupList(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto l = new ListBox(parent);
  l->setObjectName(name);
  QPalette p = l->palette();
  p.setColor(QPalette::Base, kPopupColour);
  l->setPalette(p);
  l->setFrameShape(QFrame::Box);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  twips::place(l, left, top, width, height);
  l->hide();
  return l;
}

// The window's objects by name, in the order findChild meets them (an object's children,
// then each child's own), so that a lookup gives what findChild would. Searching the whole
// window again for each of the record's fields cost more than binding them.
class NamedControls {
 public:
  explicit NamedControls(const QObject* root) { add(root); }
  template <class T>
  T* find(const char* name) const {
    for (QObject* o : byName_.value(QString::fromLatin1(name)))
      if (auto t = qobject_cast<T*>(o)) return t;
    return nullptr;
  }

 private:
  void add(const QObject* parent) {
    for (QObject* c : parent->children())
      if (!c->objectName().isEmpty()) byName_[c->objectName()].push_back(c);
    for (QObject* c : parent->children()) add(c);
  }
  QHash<QString, QList<QObject*>> byName_;
};

void bindControl(const NamedControls& controls, const char* control, Text& field) {
  if (auto box = controls.find<QLineEdit>(control)) bindText(box, field);
  else if (auto choice = controls.find<QComboBox>(control)) bindChoice(choice, field);
}
void bindControl(const NamedControls& controls, const char* control, Check& field) {
  if (auto box = controls.find<QCheckBox>(control)) bindCheck(box, field);
}
void bindControl(const NamedControls& controls, const char* control, Rows& field) {
  if (auto list = controls.find<QListWidget>(control)) bindRows(list, field);
}

// The record's amount boxes, as the period list and the entry rules know them.
template <class Field>
void addAmountBox(const NamedControls&, std::map<QLineEdit*, Text*>&, const char*, Field&) {}
void addAmountBox(const NamedControls& controls, std::map<QLineEdit*, Text*>& boxes, const char* control,
                  Text& field) {
  if (amountBoxNumber(QString(control).toLower().toStdString()) == 0) return;
  if (auto box = controls.find<QLineEdit>(control)) boxes[box] = &field;
}

}  // namespace

void MainScreen::buildWindow() {
  setObjectName("Form1");
  setWindowTitle(kCaption);
  setFont(fonts::sans(8.25));
  setMouseTracking(true);
  setFixedSize(twips::clientSizeOfWindow(9780, 7230));

  buildLeftColumn();
  buildFrame1();
  buildFrame2();
  buildFrame7();
  buildFrame3();
  buildFrame4();
  buildFrame5();
  buildFrame6();
  buildFrame13();

  Label32 = caption(this, "Label32", QString(), 3500, 600, 4400, 5000,
                    Qt::AlignLeft | Qt::AlignTop, true);
  Label32->setFont(fonts::sans(9.75));

  Label13 = new QLabel(this);
  Label13->setObjectName("Label13");
  twips::place(Label13, 3120, 6300, 4950, 255);

  buildButtonBar();
  // The pop-up lists and the child list are built when first asked for.
}

void MainScreen::buildLeftColumn() {
  List1 = new ListBox(this);
  List1->setObjectName("List1");
  List1->setSwallowTypedCharacters(true);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->setTextElideMode(Qt::ElideNone);
  twips::place(List1, 60, 105, 2985, 3150);

  // The monthly support box.
  auto box = new QFrame(this);
  box->setObjectName("monthlySupportBox");
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  twips::place(box, 60, 3330, 2985, 1020);
  Label94 = caption(this, "Label94", "Monthly Support Amount", 120, 3375, 2865, 270,
                    Qt::AlignHCenter | Qt::AlignVCenter);
  Label94->setFont(fonts::sans(9, true));
  Label95 = caption(this, "Label95", QString(), 120, 3645, 2865, 450,
                    Qt::AlignHCenter | Qt::AlignVCenter);
  Label95->setFont(fonts::sans(18, true));
  setTextColour(Label95, QColor(0x00, 0x00, 0x80));
  Label8 = new QLabel(this);
  Label8->setObjectName("Label8");
  Label8->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label8->setFont(fonts::sans(8.25, true));
  setTextColour(Label8, QColor(0xC0, 0x00, 0x00));
  twips::place(Label8, 120, 4095, 2865, 240);
  Label8->hide();
  Label40 = new QLabel(this);
  Label40->setObjectName("Label40");
  Label40->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label40->setWordWrap(true);
  setTextColour(Label40, QColor(0xC0, 0x00, 0x00));
  twips::place(Label40, 60, 4395, 2985, 420);
  Label40->hide();

  // The links.
  Label44 = caption(this, "Label44", QString(), 180, 4860, 2865, 1050, Qt::AlignLeft | Qt::AlignTop);
  Label39 = caption(this, "Label39", QString(), 60, 5970, 2985, 420, Qt::AlignHCenter | Qt::AlignTop);
  Label41 = caption(this, "Label41", "Click here for Norvane on the internet", 60, 6420, 2985, 240,
                    Qt::AlignHCenter | Qt::AlignTop);
  for (ClickLabel* link : {Label44, Label39, Label41}) {
    setTextColour(link, kLinkColour);
    link->setCursor(Qt::PointingHandCursor);
  }
  QFont underlined = fonts::sans(8, false);
  underlined.setUnderline(true);
  Label41->setFont(underlined);
  Label39->setFont(fonts::sans(8.25, true));
}

void MainScreen::buildButtonBar() {
  // In the order a user looks for them: documents and files first, EXIT last.
  struct ButtonPlace {
    Button** member;
    const char* name;
    const char* caption;
    int height;
  } places[] = {
      {&Command5, "Command5", "FORMS-PRINT", 405},
      {&Command4, "Command4", "CLIENT FILES Open and Save Files", 660},
      {&Command24, "Command24", "Client Info", 405},
      {&Command14, "Command14", "Affidavit", 405},
      {&Command15, "Command15", "Analysis", 405},
      {&Command7, "Command7", "Calculator", 405},
      {&Command22, "Command22", "Find", 405},
      {&Command2, "Command2", "Guidelines", 405},
      {&Command17, "Command17", "Reverse", 405},
      {&Command20, "Command20", "Split", 405},
      {&Command3, "Command3", "Start Over", 405},
      {&Command6, "Command6", "HELP", 405},
      {&Command21, "Command21", "About", 405},
      {&Command1, "Command1", "EXIT", 405},
  };
  int top = 105;
  for (const ButtonPlace& s : places) {
    Button* b = button(this, s.name, s.caption, 8160, top, 1440, s.height);
    *s.member = b;
    buttonBar_.push_back(b);
    top += s.height + 30;
  }
  // The long caption breaks where a narrow button would wrap it.
  Command4->setText("CLIENT FILES\nOpen and\nSave Files");
  Command1->setBold(true);
  Command5->setBold(true);
}

// Where the window used to build them, after the button bar: FORMS-PRINT, Calculator, the
// period list, then the child list. One built later goes after the last of those before it
// that is built, so that Tab and Shift+Tab pass through the lists as they always did.
void MainScreen::placeInTabOrder(QWidget* list, int place) {
  QWidget* const built[] = {List4.ifBuilt(), List5.ifBuilt(), List3.ifBuilt()};
  QWidget* before = Command1;
  for (int k = 0; k < place; ++k)
    if (built[k]) before = built[k];
  QWidget::setTabOrder(before, list);
}

// The FORMS-PRINT menu opens beside its button, the Calculator menu beside its own.
ListBox* MainScreen::buildFormsPrintMenu() {
  ListBox* menu = popupList(this, "List4", 5100, 105, 3030, 3450);
  connect(menu, &ListBox::listClicked, this, [this, menu] { list4Click(menu->currentRow()); });
  placeInTabOrder(menu, 0);
  if (menuRowsLoaded_) {
    putFormsPrintRows(menu);
    showOptionRows(menu);
  }
  return menu;
}

ListBox* MainScreen::buildCalculatorMenu() {
  ListBox* menu = popupList(this, "List5", 6100, twips::fromPixelsY(Command7->y()), 2030, 540);
  connect(menu, &ListBox::listClicked, this, [this, menu] { list5Click(menu->currentRow()); });
  placeInTabOrder(menu, 1);
  if (menuRowsLoaded_) putCalculatorRows(menu);
  return menu;
}

// The period list opens beside the box whose amount waits for its period.
ListBox* MainScreen::buildPeriodList() {
  ListBox* list = popupList(this, "List3", 6100, 600, 750, 870);
  list->addItems({"Yearly", "Monthly", "Biweekly", "Weekly"});
  list->setTextElideMode(Qt::ElideNone);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setCurrentRow(0);
  placeInTabOrder(list, 2);
  periodListHook_->watch({list, list->viewport()});
  return list;
}

// The child list lives outside the visible area, as a store of rows: the record's list of
// qualified dependents, shown as the binding shows it.
QListWidget* MainScreen::buildChildList() {
  auto list = new QListWidget(this);
  list->setObjectName("List2");
  twips::place(list, -5000, -5000, 1000, 500);
  list->hide();
  placeInTabOrder(list, 3);
  bindRows(list, services_.caserecord.qadclist);
  connect(list, &QListWidget::itemClicked, this, [this] { showTopicOfSection(); });
  connect(list, &QListWidget::itemDoubleClicked, this, [this] { showTopicOfSection(); });
  return list;
}

void MainScreen::bindCaseRecord() {
  Caserecord& r = services_.caserecord;
  const NamedControls controls(this);
#define NVQ_BIND(name, type, line, control) \
  bindControl(controls, control, r.name);       \
  addAmountBox(controls, amountFields_, control, r.name);
  NVQ_CASE_FIELDS_FORM1(NVQ_BIND)
#undef NVQ_BIND
}

Button* MainScreen::buttonNumbered(int number) const {
  QString name = "Command" + QString::number(number);
  for (Button* b : buttonBar_)
    if (b->objectName() == name) return b;
  return nullptr;
}

const std::vector<int>& MainScreen::managedButtons() {
  static const std::vector<int> order = {21, 14, 15, 7, 24, 4, 22, 2, 6, 17, 20, 3};
  return order;
}

}  // namespace nvq

/*
 * Builds the About box once in the constructor and fills it again at each activation. The
 * activation handler copies the main screen's values, has aboutTexts() compose both texts, and
 * converts their line ends for the two text controls. The window registers itself with the shared
 * activation tracker and has to take itself off again when it is destroyed, which closing it
 * brings about.
 */
#include "mainscreen/ui/aboutbox.h"

#include <QPainter>
#include <QPixmap>

#include "common/textfile.h"
#include "mainscreen/satellitedialogs.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

QString shown(const std::string& text) {
  QString s = QString::fromStdString(text);
  // The pairs must go first. If single CRs were replaced before them, each CR LF would become two
  // line feeds and the folder text would show a blank line after every line.
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// The product picture: the name on the dark blue of the program's cover.
QPixmap productPicture(QSize size) {
  QPixmap p(size);
  p.fill(QColor(0, 0, 96));
  QPainter painter(&p);
  painter.setPen(Qt::white);
  painter.setFont(fonts::serif(20, true));
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, "NORVANE 2006");
  return p;
}

}  // namespace

AboutBox::AboutBox(SatelliteContext context, const MainScreenState& mainScreen, std::string siteAddress,
                   QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      context_(std::move(context)),
      mainScreen_(mainScreen),
      siteAddress_(std::move(siteAddress)) {
  // Closing deletes the object, so it must be created with new and no pointer to it may be used
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kCaption);
  setFont(fonts::sans());
  setFixedSize(twips::clientSizeOfWindow(6240, 7200));

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  twips::place(Image1, 120, 120, 5760, 600);
  // The picture is drawn at the label's own size, so the label has to be placed before this.
  Image1->setPixmap(productPicture(Image1->size()));

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setAutoFillBackground(true);
  QPalette light = Label1->palette();
  light.setColor(QPalette::Window, QColor(255, 255, 230));
  Label1->setPalette(light);
  twips::place(Label1, 120, 840, 5760, 3660);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text1->setFont(fonts::sans(7));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  twips::place(Text1, 120, 4620, 5760, 1440);

  Command2 = new QPushButton("Create a Desktop Icon", this);
  Command2->setObjectName("Command2");
  twips::place(Command2, 120, 6180, 2400, 375);
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  twips::place(Command1, 3960, 6180, 1920, 375);

  connect(Command2, &QPushButton::clicked, this, [this] { command2Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });

  WindowActivation::instance().track(this, [this] { activated(); });
  WindowActivation::instance().placeWhenShown(this, [this] {
    if (context_.mainScreenCorner) move(context_.corner() + QPoint(twips::toPixelsX(3250), 0));
  });
}

// The tracker's callbacks hold `this`; left registered, they would run on a destroyed window.
AboutBox::~AboutBox() { WindowActivation::instance().untrack(this); }

void AboutBox::showAt(QPoint at) {
  // This place lasts only until activated() runs with a main-screen corner available, since that
  // moves the box beside the corner.
  move(at);
  show();
  raise();
  activateWindow();
}

void AboutBox::activated() {
  if (context_.mainScreenCorner) move(context_.corner() + QPoint(twips::toPixelsX(3250), 0));
  initdir = mainScreen_.initdir;
  // Only this copy gets the trailing separator; aboutTexts() below is given the context's folder
  // as it stands.
  startdir = withTrailingSeparator(context_.programFolder);
  firmname = mainScreen_.firmname;
  // The folder shown is the one the user works in, the client-file list's; `initdir` is
  // set only by the program-folder recovery.
  const std::string clientFolder = context_.clientFolder ? context_.clientFolder() : std::string();
  // The history file is read afresh each time, so a change to it shows at the next activation. If
  // it cannot be read, aboutTexts() receives no value and leaves the history out.
  AboutTexts texts = aboutTexts(firmname, clientFolder, context_.programFolder, siteAddress_,
                                readTextLines(inFolder(context_.programFolder, "nvqhistory.txt")));
  Label1->setText(shown(texts.textBlock));
  Text1->setPlainText(shown(texts.folderText));
}

void AboutBox::command2Click() {
  if (!context_.starter.start(inFolder(context_.programFolder, "nvq-createicon.exe")))
    context_.dialogs.message("Unable to create the desktop icon");
  // Started whether or not the icon program could be, and its own result is not looked at. The
  // configuration dialog differs: there a failed start ends the action before this step.
  context_.starter.start(inFolder(context_.programFolder, "2006-NVQ-register.exe"));
  // With the focus on OK, pressing the space bar next closes the box instead of starting both
  // programs again.
  Command1->setFocus();
}

}  // namespace nvq

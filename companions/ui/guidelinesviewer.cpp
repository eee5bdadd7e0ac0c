/*
 * Builds a fixed-size dialog whose four buttons pass the stored folder, web address and services
 * on to the launch functions. The two document buttons, Command1 and Command3, also end the
 * program when their launch function returns true; the handlers of the other two do not end it.
 * The Close label, the closing of the window and those two launches all meet in endProgram, which
 * emits ended() once. The starter, associations and dialogs are held by reference, so they must
 * outlive the window.
 */
#include "companions/ui/guidelinesviewer.h"

#include <QCloseEvent>

#include <algorithm>

#include "toolkit/twips.h"

namespace nvq::companions {

GuidelinesViewer::GuidelinesViewer(std::string programFolder, std::string webSite, platform::ProgramStarter& starter,
                                   AssociatedPrograms& associations, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      programFolder_(std::move(programFolder)),
      webSite_(std::move(webSite)),
      starter_(starter),
      associations_(associations),
      dialogs_(dialogs) {
  setWindowTitle("Viewer - Child Support Guidelines");
  twips::move(this, 3150, 2070);
  QSize client = twips::clientSizeOfWindow(4920, 3510);
  setFixedSize(client);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xBD, 0xDB, 0xBB));  // &H00BBDBBD&
  setPalette(p);

  Command2 = new QPushButton("View entire guidelines in Microsoft Word format", this);
  twips::place(Command2, 360, 240, 4215, 495);
  Command1 = new QPushButton("View percentage tables in spreadsheet format", this);
  twips::place(Command1, 360, 960, 4215, 495);
  Command3 = new QPushButton("View guidelines language in any word processor", this);
  twips::place(Command3, 360, 1680, 4215, 495);
  Command5 = new QPushButton("View Guidelines Online using your Browser", this);
  twips::place(Command5, 360, 2400, 4215, 495);
  Label1 = new ClickLabel("Close", this);
  Label1->setStyleSheet("color: #C00000; background: transparent;");
  // Gives the label its final size first, because the move below subtracts its width and height
  // from the client area.
  Label1->adjustSize();
  // The designed spot lies on the lower edge, below the inside of the window as it is here
  // (and partly beyond its right edge): the label keeps to its corner, inside.
  Label1->move(std::min(twips::toPixelsX(4365), client.width() - Label1->width() - twips::toPixelsX(60)),
               std::min(twips::toPixelsY(3120), client.height() - Label1->height() - twips::toPixelsY(30)));
  twips::widenForTitle(this);

  connect(Command2, &QPushButton::clicked, this, [this] { viewEntireGuidelines(programFolder_, starter_, dialogs_); });
  connect(Command5, &QPushButton::clicked, this,
          [this] { viewGuidelinesOnline(webSite_, starter_, dialogs_); });
  // The result decides what follows: on false the window stays open, so the user can choose
  // another way to open the guidelines.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (viewAssociatedDocument(GuidelineDocument::Spreadsheet, programFolder_, associations_, starter_, dialogs_))
      endProgram();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    if (viewAssociatedDocument(GuidelineDocument::Language, programFolder_, associations_, starter_, dialogs_))
      endProgram();
  });
  connect(Label1, &ClickLabel::clicked, this, &GuidelinesViewer::endProgram);
}

void GuidelinesViewer::closeEvent(QCloseEvent* e) {
  endProgram();
  e->accept();
}

void GuidelinesViewer::endProgram() {
  // ended_ is set before the signal goes out, so a receiver that closes the window, and so comes
  // back here through closeEvent, causes no second ended().
  if (ended_) return;
  ended_ = true;
  emit ended();
}

}  // namespace nvq::companions

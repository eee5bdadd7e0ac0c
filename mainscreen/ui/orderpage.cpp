/*
 * Builds a fixed-size dialog with two separate jobs: turning a typed e-mail address into a web
 * address that is handed to linkrelay.exe, and opening an RTF order form from the program folder
 * in nvq-wp.exe. Both start their program through the context's starter and report a failure
 * through its dialogs. Only a look-up that starts closes the page; failures and the order form
 * leave it open.
 */
#include "mainscreen/ui/orderpage.h"

#include "common/outsidedocuments.h"
#include "mainscreen/satellitedialogs.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

OrderPage::OrderPage(SatelliteContext context, std::string siteAddress, std::string secureSite, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      context_(std::move(context)),
      siteAddress_(std::move(siteAddress)),
      secureSite_(std::move(secureSite)) {
  // Closing deletes the page, so a pointer to it must not be used afterwards; SatelliteWindows
  // keeps a QPointer for that reason and builds a new page next time.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kCaption);
  setFont(fonts::sans());
  setFixedSize(twips::clientSizeOfWindow(5400, 3300));

  Label7 = layout::caption(this, "Label7", "Check Your 2007 Order Status", 120, 120, 4920, 300, Qt::AlignCenter);
  Label7->setFont(fonts::sans(12, true));
  Label1 = layout::caption(this, "Label1", "Enter the email address for your firm below...", 120, 540, 4920, 255,
                           Qt::AlignCenter);
  Text1 = layout::textBox(this, "Text1", 480, 840, 3540, 315);
  Text1->setAlignment(Qt::AlignCenter);
  Command7 = layout::button(this, "Command7", " GO ", 4140, 840, 780, 315);
  Label5 = layout::caption(this, "Label5", "You must be online to use this feature", 120, 1230, 4920, 255,
                           Qt::AlignCenter);
  QPalette darkRed = Label5->palette();
  darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
  Label5->setPalette(darkRed);

  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  // A label does not paint its background by default; without this the panel colour set below
  // would not show.
  Label3->setAutoFillBackground(true);
  QPalette panel = Label3->palette();
  panel.setColor(QPalette::Window, QColor(192, 220, 255));
  Label3->setPalette(panel);
  Label3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  twips::place(Label3, 120, 1680, 4920, 900);
  Command3 = layout::button(this, "Command3", "   2007 Norvane Order Form If Not Online   ", 480, 1890, 4200, 480);
  // Its top is 3300 + 600 = 3900 twips, below the 3300 of the window, so it is never seen but can
  // still take the focus.
  Command1 = layout::button(this, "Command1", "", 120, 3300 + 600, 300, 255);

  connect(Text1, &QLineEdit::returnPressed, Command7, &QPushButton::click);
  connect(Command7, &QPushButton::clicked, this, [this] { command7Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { command3Click(); });

  // Placed once, at construction: a page that is brought forward again stays where the user has
  // moved it.
  move(context_.corner() + twips::point(2000, 500));
  Text1->clear();
  WindowActivation::instance().track(this, [this] { activated(); });
}

// The tracked callback captures this page, so it has to be withdrawn before the page is gone.
OrderPage::~OrderPage() { WindowActivation::instance().untrack(this); }

void OrderPage::activated() { Command1->setFocus(); }

void OrderPage::command7Click() {
  const std::string address = orderStatusAddress(secureSite_, Text1->text().toStdString());
  if (!context_.starter.start(inFolder(context_.programFolder, "linkrelay.exe"), {address})) {
    context_.dialogs.message(
        "Unable to load your internet browser.\r\rHowever, you can find us by visiting " + siteHostName(siteAddress_),
        Buttons::OK, Icon::None, 1, "Norvane 2006 - Internet Support");
    // The page and the typed address stay, so the user can try again.
    return;
  }
  Text1->setFocus();
  close();
}

void OrderPage::command3Click() {
  // The order form is the publisher's, not part of this build: say where it belongs.
  if (auto missing = missingDocumentMessage(context_.programFolder, "2007orderform.rtf")) {
    context_.dialogs.message(*missing);
    return;
  }
  // Reached only when the document is there, so a failed start is put down to the word processor
  // alone.
  if (!context_.starter.start(inFolder(context_.programFolder, "nvq-wp.exe"),
                              {inFolder(context_.programFolder, "2007orderform.rtf")}))
    context_.dialogs.message(
        "Unable to find the file NVQ-WP.EXE.  Be sure that it exists in the same location as XNVQ06.EXE.  If not, "
        "please reinstall the Norvane.   All of your data files will be preserved.");
}

}  // namespace nvq

/*
 * Shows local help pages in a text browser that reads its files through readFileInto, above a row
 * of labels that act as buttons. Start and clicked links go through showPage, which loads an
 * existing file or puts a notice in its place, while http and https links are handed to another
 * program. Back, Forward and Refresh are wired straight to the browser's own history. Each resize
 * runs layoutControls again, and Exit and closing the window both finish in endProgram.
 */
#include "companions/ui/helpviewer.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QResizeEvent>

#include "common/textfile.h"
#include "common/settingsfiles.h"
#include "toolkit/twips.h"

namespace nvq::companions {

namespace {

// Pages and their pictures are read as every file of the program is read: a pipe or a
// device in a page's place shows nothing instead of freezing the viewer.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // QTextBrowser calls this for the page itself and for what the page refers to, such as pictures.
  // A relative name is resolved against the current page: with /help/index.htm showing, pics/a.gif
  // is read from /help/pics/a.gif. A read that fails gives an empty QVariant, so that resource
  // simply has no content.
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    std::string bytes;
    if (readFileInto(url.toLocalFile().toStdString(), bytes) != ReadProblem::None) return {};
    return QByteArray::fromStdString(bytes);
  }
};

}  // namespace

HelpViewer::HelpViewer(std::string programFolder, std::string webSite, platform::ProgramStarter& starter,
                       Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      programFolder_(std::move(programFolder)),
      webSite_(std::move(webSite)),
      starter_(starter),
      dialogs_(dialogs) {
  setWindowTitle("Norvane 2006 - Online Help Files");
  twips::move(this, 75, 450);
  resize(twips::clientSizeOfWindow(10635, 6615));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xBD, 0xDB, 0xBB));  // &H00BBDBBD&
  setPalette(p);

  WebBrowser1 = new HelpBrowser(this);
  // A first placement only; layoutControls at the end of the constructor sets the real one from
  // the window's size.
  twips::place(WebBrowser1, 120, 240, 6015, 4335);
  // Every link passes through followLink: pages of the program folder show here, web
  // addresses go to the browser, anything else is not opened.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setOpenExternalLinks(false);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

  Frame1 = new Frame(this);
  Frame1->setAutoFillBackground(true);
  Frame1->setPalette(p);
  twips::place(Frame1, 1920, 5640, 6135, 615);
  // The labels are children of Frame1, so their positions count from the frame's corner and they
  // travel with it when layoutControls moves it.
  auto label = [this](const char* text, int left, const char* colour) {
    auto* l = new ClickLabel(text, Frame1);
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    twips::move(l, left, 240);
    return l;
  };
  Label5 = label(" Start ", 360, "#804040");
  Label1 = label("  Back  ", 1320, "#804040");
  Label2 = label("  Forward  ", 2280, "#804040");
  Label3 = label("  Refresh  ", 3360, "#804040");
  Label6 = label("  Help", 4440, "#804040");
  Label4 = label("Exit", 5400, "#FF0000");

  connect(Label5, &ClickLabel::clicked, this, [this] { showPage(startPage()); });
  connect(Label1, &ClickLabel::clicked, WebBrowser1, &QTextBrowser::backward);
  connect(Label2, &ClickLabel::clicked, WebBrowser1, &QTextBrowser::forward);
  connect(Label3, &ClickLabel::clicked, WebBrowser1, &QTextBrowser::reload);
  connect(Label6, &ClickLabel::clicked, this, &HelpViewer::explain);
  connect(Label4, &ClickLabel::clicked, this, &HelpViewer::endProgram);

  // Load.
  Frame1->setVisible(true);
  showPage(startPage());
  // Qt holds back the resize event of a window that is not shown yet, so the first layout is asked
  // for here. It needs both WebBrowser1 and Frame1 to exist.
  layoutControls();
}

QUrl HelpViewer::startPage() const {
  return QUrl::fromLocalFile(QString::fromStdString(inFolder(programFolder_, "index.htm")));
}

void HelpViewer::followLink(const QUrl& link) {
  // Resolved before the scheme is looked at, since a relative link has none: tax.htm on a local
  // page becomes a file URL and goes to showPage.
  QUrl target = WebBrowser1->source().resolved(link);
  const QString scheme = target.scheme().toLower();
  if (scheme == "http" || scheme == "https") {
    starter_.start("linkrelay.exe", {target.toString(QUrl::FullyEncoded).toStdString()});
  } else if (target.isLocalFile()) {
    showPage(target);
  }
}

void HelpViewer::showPage(const QUrl& page) {
  // toLocalFile leaves out a fragment, so for page.htm#part the check looks for page.htm, while
  // setSource still gets the whole URL and can scroll to the part. A folder is not a file and
  // brings up the notice too. The notice is set with setHtml, which leaves source() and the
  // history alone, so Refresh returns to the last page given to setSource.
  const QString path = page.toLocalFile();
  if (QFileInfo(path).isFile()) {
    WebBrowser1->setSource(page);
    return;
  }
  // The browser would show an empty white page; say what is missing and where it belongs.
  WebBrowser1->setHtml(
      QString("<html><body><h2>This help page is not installed</h2>"
              "<p>The file <b>%1</b> was not found in the program folder, <b>%2</b>.</p>"
              "<p>Installing the program again puts the help pages back.</p></body></html>")
          .arg(QFileInfo(path).fileName().toHtmlEscaped(), QFileInfo(path).absolutePath().toHtmlEscaped()));
}

void HelpViewer::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutControls();
}

// Works in twips. In a window of 10000 by 6000 the browser gets 9700 by 4500 and ends at 4600, and
// the frame starts at 4700, which leaves a gap of 100 between them. The 1500 taken from the height
// has to stay in step with the 1300 used for the frame, or the two would overlap.
void HelpViewer::layoutControls() {
  const int width = twips::fromPixelsX(this->width());
  const int height = twips::fromPixelsY(this->height());
  const int browserWidth = width - 300, browserHeight = height - 1500;
  // Too small a window keeps the last layout rather than a browser of negative size.
  if (browserWidth < 0 || browserHeight < 0) return;
  twips::place(WebBrowser1, 100, 100, browserWidth, browserHeight);
  // Centres the frame by its width of 6135. In a narrower window the left edge turns negative, for
  // example -567 at a width of 5000, and the frame is cut off on both sides.
  twips::move(Frame1, (width - 6135) / 2, height - 1300);
}

void HelpViewer::explain() {
  dialogs_.messageBox(Message{
      "Welcome to the help pages for the Norvane 2005\r\n\r\n"
      "You must be online to view these pages.  This information is expanded and updated regularly during the "
      "year.\r\n\r\n"
      "You will be connected only to our server.  In addition, these exact same help pages can be accessed by "
      "going to " + webSite_ + "/help/\r\n\r\n"
      "If your employer does not ordinarily allow you to access the internet, in this case they may want to "
      "reconsider.",
      Buttons::OK, Icon::None, 1, "Norvane 2005 - Help on viewing the help features..."});
}

void HelpViewer::closeEvent(QCloseEvent* e) {
  endProgram();
  e->accept();
}

void HelpViewer::endProgram() {
  // Exit and closeEvent can both arrive here; the flag, set before the emit, keeps ended() to one
  // emission.
  if (ended_) return;
  ended_ = true;
  emit ended();
}

}  // namespace nvq::companions

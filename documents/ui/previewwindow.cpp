#include "documents/ui/previewwindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "common/textfile.h"
#include "documents/previewdocument.h"
#include "documents/ui/printerlist.h"
#include "toolkit/activation.h"
#include "toolkit/paintnow.h"
#include "toolkit/twips.h"
#include "documents/viewsettings.h"
#include "richtext/pagesetup.h"
#include "richtext/rtfreader.h"

namespace nvq {

namespace {

// The print queue and the PDF file show the document's name, not its temporary file's.
QString printTitle(const QString& fileName) {
  return QString::fromStdString(documentTitle(fileName.trimmed().toStdString()));
}

// The actions of this window ignore their own failures; none may take the program down.
template <class F>
void guarded(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

constexpr int kZoomInLimit = 390;
constexpr int kZoomOutLimit = 20;

}  // namespace

PreviewWindow::PreviewWindow(std::string programFolder, Dialogs& dialogs,
                             platform::ProgramStarter& starter, Printers& printers,
                             CurrentPrinter& currentPrinter, QWidget* parent)
    : QMainWindow(parent),
      programFolder_(std::move(programFolder)),
      dialogs_(dialogs),
      starter_(starter),
      printers_(printers),
      currentPrinter_(currentPrinter),
      doc_(std::make_unique<QTextDocument>()) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QString::fromLatin1(kDesignCaption));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // The text control sits 30 twips in from the window's edges.
  const int inset = twips::toPixelsX(30);
  layout->setContentsMargins(inset, inset, inset, inset);
  TXTextControl1 = new PageView(central);
  TXTextControl1->setObjectName("TXTextControl1");
  layout->addWidget(TXTextControl1);
  setCentralWidget(central);
  TXTextControl1->setDocument(doc_.get());
  doc_->setUndoRedoEnabled(false);

  buildMenus();

  chooseFont = [](const QFont& current, QWidget* parent) -> std::optional<QString> {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, current, parent, QStringLiteral("Font For Viewing"));
    if (!ok) return std::nullopt;
    return f.family();
  };
  // A change between the program's windows, as for every other window: the windows that
  // close when another one comes forward close under the preview too.
  WindowActivation::instance().track(this, [this] { guarded([this] { activation(); }); });
}

PreviewWindow::~PreviewWindow() {
  WindowActivation::instance().untrack(this);
  // The view must not paint a document that is going away.
  TXTextControl1->setDocument(nullptr);
}

void PreviewWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  print = bar->addAction(QStringLiteral("PRINT and Edit in Word Processor"));
  Zoomin = bar->addAction(QStringLiteral("     Zoom In     "));
  Zoomout = bar->addAction(QStringLiteral("     Zoom Out     "));
  options = bar->addMenu(QStringLiteral("     Options     "));
  menuprint = options->addAction(QStringLiteral("Print"));
  menuselectprinter = options->addAction(QStringLiteral("Select Printer"));
  menufontforviewing = options->addAction(QStringLiteral("Font For Viewing"));
  menudefaultfont = options->addAction(QStringLiteral("Default Font"));
  copytoclipboard = options->addAction(QStringLiteral("Copy to Clipboard"));
  Exit = bar->addAction(QStringLiteral("               RETURN               "));
  deb = bar->addMenu(QStringLiteral("."));
  testing = deb->addMenu(QStringLiteral("Items In Testing or Evaluation - Do Not Use"));
  twenty = testing->addAction(QStringLiteral("20%"));
  twenty->setCheckable(true);
  twenty->setChecked(true);
  d = testing->addAction(QStringLiteral("Altered Financial Affidavit"));

  connect(print, &QAction::triggered, this, [this] { editInWordProcessor(); });
  connect(Zoomin, &QAction::triggered, this, [this] { zoomIn(); });
  connect(Zoomout, &QAction::triggered, this, [this] { zoomOut(); });
  connect(menuprint, &QAction::triggered, this, [this] { printDocument(); });
  connect(menuselectprinter, &QAction::triggered, this, [this] { selectPrinter(); });
  connect(menufontforviewing, &QAction::triggered, this, [this] { fontForViewing(); });
  connect(menudefaultfont, &QAction::triggered, this, [this] { defaultFont(); });
  connect(copytoclipboard, &QAction::triggered, this, [this] { copyToClipboard(); });
  connect(Exit, &QAction::triggered, this, [this] { returnToMainScreen(); });
  connect(twenty, &QAction::triggered, this, [this](bool checked) {
    // A menu item's tick is set by its owner, not by the click itself.
    twenty->setChecked(!checked);
    guarded([this] {
      if (twentyPercentTool) twentyPercentTool();
    });
    TXTextControl1->setFocus();
  });
  connect(d, &QAction::triggered, this, [this] {
    guarded([this] {
      if (alteredFinancialAffidavit) alteredFinancialAffidavit();
    });
  });
}

// ---- loading ---------------------------------------------------------------------------

void PreviewWindow::create() {
  const QSize screen = twips::screenSize();
  const auto values = readNumberLines(settingsPath(viewsettings::kGeometryFile), 4);
  double left = values.size() > 0 ? values[0] : kDesignLeft;
  double top = values.size() > 1 ? values[1] : kDesignTop;
  double width = screen.width(), height = screen.height();
  // A file that could not be read to its end leaves the screen's size; so does a size no
  // window can have.
  if (values.size() == 4 && values[2] > 0 && values[3] > 0) {
    width = values[2];
    height = values[3];
  }
  // Kept where it fits the screen; a window hanging off it (a screen-sized one at the
  // designed place, above all) is fitted to the screen's free area.
  const QRect outer = twips::fitted(QRect(twips::toPixelsX(left), twips::toPixelsY(top), twips::toPixelsX(width),
                                          twips::toPixelsY(height)),
                                    twips::availableArea());
  move(outer.topLeft());
  resize(twips::clientSizeOfWindow(twips::fromPixelsX(outer.width()), twips::fromPixelsY(outer.height())));
  TXTextControl1->setZoom(100);
  viewingFont_.clear();
  created_ = true;
}

bool PreviewWindow::readRtfFile(const QString& path, QByteArray& rtf) {
  std::string bytes;
  if (readFileInto(path.toStdString(), bytes, richtext::kLargestDocument) != ReadProblem::None) return false;
  rtf = QByteArray::fromStdString(bytes);
  return richtext::isRtf(rtf);
}

std::unique_ptr<QTextDocument> PreviewWindow::newDocument(const QByteArray& rtf) {
  auto doc = std::make_unique<QTextDocument>();
  doc->setUndoRedoEnabled(false);
  if (!richtext::readRtfInto(rtf, *doc, nullptr, richtext::PageLayout::Later)) return nullptr;
  return doc;
}

void PreviewWindow::showDocument(std::unique_ptr<QTextDocument> doc, QByteArray rtf, const QString& path) {
  richtext::keepParagraphsWithNext(*doc);
  TXTextControl1->setDocument(doc.get());
  doc_ = std::move(doc);
  rtf_ = std::move(rtf);
  path_ = path;
  // A new document shows in its own fonts until the activation says otherwise.
  viewingFont_.clear();
}

bool PreviewWindow::loadFile(const QString& path) {
  QByteArray rtf;
  if (!readRtfFile(path, rtf)) return false;
  std::unique_ptr<QTextDocument> doc = newDocument(rtf);
  if (!doc) return false;
  showDocument(std::move(doc), std::move(rtf), path);
  return true;
}

bool PreviewWindow::showInPreview(const std::string& path, const std::string& fileName) {
  try {
    if (!created_) create();
    const QString file = QString::fromStdString(path);
    QByteArray rtf;
    if (!readRtfFile(file, rtf)) return false;
    const QString caption = windowTitle();
    setWindowTitle(QString::fromLatin1(kCaptionPrefix) + QString::fromStdString(fileName));
    const bool wasVisible = isVisible();
    showNormal();
    raise();
    activateWindow();
    // The window manager maps the window while the document is read and laid out in pages;
    // the first paint comes once both are done, with the new document.
    sendToWindowSystem();
    std::unique_ptr<QTextDocument> doc = newDocument(rtf);
    if (!doc) {
      // Not reached: the reader refuses only what is not RTF. Left as before all the same.
      setWindowTitle(caption);
      if (!wasVisible) hide();
      return false;
    }
    showDocument(std::move(doc), std::move(rtf), file);
    activation();
    return true;
  } catch (...) {
    return false;
  }
}

int PreviewWindow::startWordProcessor(const std::string& documentPath) {
  return startWordProcessor(starter_, programFolder_, documentPath);
}

int PreviewWindow::startWordProcessor(platform::ProgramStarter& starter, const std::string& programFolder,
                                      const std::string& documentPath) {
  platform::StartResult r = starter.start(programFolder + "nvq-wp", {documentPath});
  return r ? 0 : r.classicErrorNumber();
}

QString PreviewWindow::fileName() const {
  const QString caption = windowTitle();
  const QString prefix = QString::fromLatin1(kCaptionPrefix);
  return caption.startsWith(prefix) ? caption.mid(prefix.size()) : QString();
}

// ---- activation ------------------------------------------------------------------------


void PreviewWindow::activation() {
  closePrinterList();
  if (auto f = viewsettings::readViewingFont(settingsPath(viewsettings::kViewingFontFile))) {
    // An emptied file (Default Font) hands over nothing: the document keeps its own fonts
    // and the zoom stays. A zoom the control refuses is left out the same way.
    if (!f->fontName.empty()) applyViewingFont(QString::fromStdString(f->fontName));
    if (f->zoom) TXTextControl1->setZoom(*f->zoom);
  }
  keepReachable();
}

void PreviewWindow::keepReachable() {
  const QSize screen = twips::screenSize();
  double left = twips::fromPixelsX(pos().x());
  double top = twips::fromPixelsY(pos().y());
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left > screen.width()) left = 0;
  if (top > screen.height()) top = 0;
  const QPoint wanted(twips::toPixelsX(left), twips::toPixelsY(top));
  if (wanted != pos()) move(wanted);
}

void PreviewWindow::applyViewingFont(const QString& name) {
  if (name == viewingFont_) return;  // every activation hands the same font again
  QTextCharFormat family;
  family.setFontFamilies(QStringList{richtext::installedFontFamily(name)});
  QTextCursor all(doc_.get());
  all.select(QTextCursor::Document);
  all.mergeCharFormat(family);
  // Another font lays the pages out anew: its lines have their own spacing, and what is
  // kept together must be found again.
  richtext::setWordProcessorMetrics(*doc_);
  richtext::keepParagraphsWithNext(*doc_);
  viewingFont_ = name;
}

QString PreviewWindow::fontName() const {
  if (!viewingFont_.isEmpty()) return viewingFont_;
  QTextCursor start(doc_.get());
  if (!doc_->isEmpty()) start.setPosition(1);
  return start.charFormat().font().family();
}

void PreviewWindow::saveViewingFont() {
  viewsettings::writeViewingFont(settingsPath(viewsettings::kViewingFontFile),
                                 fontName().toStdString(), TXTextControl1->zoom());
}

// ---- menu items ------------------------------------------------------------------------

void PreviewWindow::zoomIn() {
  guarded([this] {
    int z = TXTextControl1->zoom();
    if (z >= kZoomInLimit) return;
    if (z <= 100) z += 10;
    // Read again: from 100 the first step lands above 100 and the second applies too.
    if (z > 100) z += 20;
    TXTextControl1->setZoom(z);
    saveViewingFont();
  });
}

void PreviewWindow::zoomOut() {
  guarded([this] {
    int z = TXTextControl1->zoom();
    if (z <= kZoomOutLimit) return;
    if (z <= 100) z -= 10;
    if (z > 100) z -= 20;
    TXTextControl1->setZoom(z);
    saveViewingFont();
  });
}

void PreviewWindow::fontForViewing() {
  guarded([this] {
    QTextCursor start(doc_.get());
    if (!doc_->isEmpty()) start.setPosition(1);
    QFont current = start.charFormat().font();
    current.setFamily(richtext::installedFontFamily(fontName()));
    std::optional<QString> chosen = chooseFont ? chooseFont(current, this) : std::nullopt;
    if (!chosen || chosen->isEmpty()) return;
    // Force the merge even when the same name was applied before: the user asked for it.
    viewingFont_.clear();
    applyViewingFont(*chosen);
    saveViewingFont();
  });
}

void PreviewWindow::defaultFont() {
  guarded([this] {
    viewsettings::emptyFile(settingsPath(viewsettings::kViewingFontFile));
    const QString name = fileName().trimmed();
    if (path_.isEmpty() || !loadFile(path_)) return;
    setWindowTitle(QString::fromLatin1(kCaptionPrefix) + name);
    showNormal();
  });
}

void PreviewWindow::copyToClipboard() {
  bool copied = false;
  guarded([this, &copied] {
    auto* mime = new QMimeData;
    // The document's own RTF for word processors, the text as shown for everything else.
    mime->setData(QStringLiteral("text/rtf"), rtf_);
    mime->setData(QStringLiteral("text/richtext"), rtf_);
    mime->setHtml(doc_->toHtml());
    mime->setText(doc_->toPlainText());
    QGuiApplication::clipboard()->setMimeData(mime);
    copied = true;
  });
  if (copied)
    dialogs_.message(
        "This document has been copied to the 'clipboard'.  You can paste this document into "
        "another application.");
}

void PreviewWindow::printDocument() {
  try {
    // Without any printer the draft question would promise what cannot be done; the pages
    // can still be had as a PDF file, which any printer elsewhere prints the same.
    if (!currentPrinter_.savesAsPdf() && printers_.installedPrinters().isEmpty()) {
      const Answer a = dialogs_.message(
          "No printer is installed on this computer, so the document cannot be printed here.\r\r"
          "Do you want to save its pages as a PDF file instead?",
          Buttons::YesNo, Icon::Question, 1, "Print");
      if (a == Answer::Yes) saveAsPdf();
      return;
    }
    const Answer a = dialogs_.message(
        "This will print a draft copy to your printer.\r\n\r\nPrinting through your word "
        "processor may produce higher quality documents and is recommended.\r\n\r\nContinue?",
        Buttons::YesNo, Icon::None, 1, "Draft Printing");
    if (a != Answer::Yes) return;
    if (currentPrinter_.savesAsPdf()) {
      saveAsPdf();
      return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printTitle(fileName()));
    bool ok = printers_.setUp(printer, currentPrinter_.deviceName) &&
              richtext::printOnLetterPages(*doc_, printer);
    if (!ok) dialogs_.message(std::to_string(kPrinterError) + " 0");
  } catch (...) {
    dialogs_.message(std::to_string(kPrinterError) + " 0");
  }
}

// Far beyond the pages of any court document.
constexpr std::size_t kLargestPdf = 256u * 1024 * 1024;

bool PreviewWindow::saveAsPdf() {
  // The document's own name: "~form1.tmp" is offered as "form1.pdf".
  QString name = QFileInfo(fileName().trimmed()).completeBaseName();
  while (name.startsWith(QLatin1Char('~'))) name.remove(0, 1);
  if (name.isEmpty()) name = QStringLiteral("document");
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  const std::optional<std::string> chosen = fileDialogs->saveFile(
      {"Save as PDF", folder.toStdString(), (name + ".pdf").toStdString(), {{"PDF Files", {"*.pdf"}}}});
  if (!chosen || chosen->empty()) return false;
  QString path = QString::fromStdString(*chosen);
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  if (QFileInfo::exists(path) &&
      dialogs_.message("The file " + path.toStdString() + " already exists.\r\rDo you want to replace it?",
                       Buttons::YesNo, Icon::Exclamation, 2, "Save as PDF") != Answer::Yes)
    return false;
  // The PDF engine writes where it is told as the umask allows, so the pages go into a
  // folder of our own first and reach the chosen name as a private file, like the documents.
  QTemporaryDir drafts;
  const QString draft = drafts.filePath(QStringLiteral("pages.pdf"));
  bool written = drafts.isValid();
  if (written) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(draft);
    printer.setDocName(printTitle(fileName()));
    written = richtext::printOnLetterPages(*doc_, printer);
  }
  // The PDF engine reports a file it could not open only by leaving nothing behind.
  const std::optional<std::string> pages =
      written ? readFileBytes(draft.toStdString(), kLargestPdf) : std::nullopt;
  written = pages && !pages->empty() && writeFileBytes(path.toStdString(), *pages, nullptr, FileAccess::OwnerOnly);
  if (!written) {
    dialogs_.message("The PDF file could not be written:\r" + path.toStdString(), Buttons::OK, Icon::Exclamation);
    return false;
  }
  dialogs_.message("The pages have been saved as the PDF file\r" + path.toStdString());
  return true;
}

void PreviewWindow::editInWordProcessor() {
  bool started = false;
  guarded([this, &started] {
    if (path_.isEmpty()) return;
    started = startWordProcessor(path_.toStdString()) == 0;
  });
  if (!started && showMainScreen) showMainScreen();
}

void PreviewWindow::selectPrinter() {
  guarded([this] {
    closePrinterList();
    printerList_ = new PrinterList(programFolder_, printers_, currentPrinter_, this);
    printerList_->show();
    printerList_->raise();
    printerList_->activateWindow();
  });
}

void PreviewWindow::closePrinterList() {
  if (printerList_) printerList_->close();
}

void PreviewWindow::returnToMainScreen() {
  guarded([this] {
    if (showMainScreen) showMainScreen();
  });
}

// ---- closing ---------------------------------------------------------------------------

void PreviewWindow::writeGeometry() {
  const QSize outer = twips::outerSizeOfWindow(size());
  const QPoint at(twips::fromPixelsX(pos().x()), twips::fromPixelsY(pos().y()));
  writeNumberLines(settingsPath(viewsettings::kGeometryFile),
                   {double(at.x()), double(at.y()), double(outer.width()), double(outer.height())});
}

void PreviewWindow::keyPressEvent(QKeyEvent* e) {
  // Esc reaches the window from whichever control has the focus: none of them takes it.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    returnToMainScreen();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void PreviewWindow::closeEvent(QCloseEvent* e) {
  guarded([this] { writeGeometry(); });
  closePrinterList();
  // The next document creates the window anew: place and size from the file, zoom and
  // font from scratch.
  created_ = false;
  e->accept();
}

}  // namespace nvq

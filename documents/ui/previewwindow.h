#pragma once
// The preview window (Form8): shows the document a builder has just written, page by page,
// and offers printing, zoom, a viewing font, copying to the clipboard, the choice of
// printer and the hand-off of the document file to the word-processor launcher "nvq-wp".
// It remembers its size and place in "nvq-viewsize.txt" and the viewing font and zoom in
// "nvqtxfont.txt", both in the program folder.
#include <QByteArray>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/dialogs.h"
#include "common/filedialogs.h"
#include "documents/documentviewer.h"
#include "documents/ui/pageview.h"
#include "documents/ui/printerlist.h"
#include "documents/ui/printers.h"
#include "platform/programstarter.h"
#include "toolkit/qtfiledialogs.h"

class QAction;
class QMenu;
class QTextDocument;

namespace nvq {

class PreviewWindow : public QMainWindow, public DocumentViewer {
  Q_OBJECT

 public:
  static constexpr const char* kDesignCaption = "Preview                                   2006 Norvane";
  static constexpr const char* kCaptionPrefix = "PREVIEW - ";
  // Designed place of the window, in twips.
  static constexpr int kDesignLeft = 6090;
  static constexpr int kDesignTop = 3240;
  // The message of a failed print: the error number, a blank and 0.
  static constexpr int kPrinterError = 482;

  // The font dialog of Font For Viewing: the family chosen, or no value when cancelled.
  using FontChooser = std::function<std::optional<QString>(const QFont& current, QWidget* parent)>;

  // programFolder: the folder of the settings files and of "nvq-wp", with a trailing "/".
  PreviewWindow(std::string programFolder, Dialogs& dialogs, platform::ProgramStarter& starter,
                Printers& printers, CurrentPrinter& currentPrinter, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // ---- what document production uses (DocumentViewer) --------------------------------
  // Loads the RTF file at `path` in place of the document shown, captions the window
  // "PREVIEW - " + fileName, shows it in its normal state and runs the activation. False,
  // with the document shown before left in place and the window not shown, when the file
  // cannot be read as RTF.
  bool showInPreview(const std::string& path, const std::string& fileName) override;
  // Starts "nvq-wp" of the program folder with the path as its one argument (no shell
  // reads it). 0 when it started, else the classic error number (53: not there).
  int startWordProcessor(const std::string& documentPath) override;
  // The same, for a program folder without a window.
  static int startWordProcessor(platform::ProgramStarter& starter, const std::string& programFolder,
                                const std::string& documentPath);

  // ---- the window's steps --------------------------------------------------------------
  // Runs at every activation: closes the printer list, applies the viewing font and zoom
  // of "nvqtxfont.txt" and moves a window that has gone off the screen back onto it.
  void activation();

  // The menu items, as the user's choice runs them.
  void editInWordProcessor();  // PRINT and Edit in Word Processor
  void zoomIn();
  void zoomOut();
  void printDocument();        // Options / Print
  void selectPrinter();        // Options / Select Printer
  void fontForViewing();       // Options / Font For Viewing
  void defaultFont();          // Options / Default Font
  void copyToClipboard();      // Options / Copy to Clipboard
  void returnToMainScreen();   // RETURN, Esc

  // The document's file name as the caption carries it (after "PREVIEW - ").
  QString fileName() const;
  QTextDocument* document() const { return doc_.get(); }
  // The text control's font name: the viewing font in force, else the document's own font
  // at its start.
  QString fontName() const;

  // The printer list, while it is open (nullptr otherwise); closing it is also a step of
  // the main screen's activation.
  PrinterList* printerList() const { return printerList_; }
  void closePrinterList();

  // ---- what other windows provide ------------------------------------------------------
  std::function<void()> showMainScreen;             // RETURN, Esc, a failed hand-off
  std::function<void()> twentyPercentTool;          // "20%" of the testing menu
  std::function<void()> alteredFinancialAffidavit;  // "Altered Financial Affidavit" (deb)
  FontChooser chooseFont;                           // a QFontDialog unless replaced
  FileDialogs* fileDialogs = &ownFileDialogs_;      // where a PDF of the pages is saved

  // ---- controls, by their design names -------------------------------------------------
  PageView* TXTextControl1;
  QAction* print;
  QAction* Zoomin;
  QAction* Zoomout;
  QMenu* options;
  QAction* menuprint;
  QAction* menuselectprinter;
  QAction* menufontforviewing;
  QAction* menudefaultfont;
  QAction* copytoclipboard;
  QAction* Exit;
  QMenu* deb;
  QMenu* testing;
  QAction* twenty;
  QAction* d;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void buildMenus();
  // What creating the window does: size and place from "nvq-viewsize.txt", zoom 100.
  void create();
  void writeGeometry();
  void keepReachable();
  // Prints the pages into a PDF file the user names, as a printer would print them; false
  // when the user gave no file.
  bool saveAsPdf();
  bool loadFile(const QString& path);
  // The steps of loadFile: the file read (false when it cannot be read or is not RTF), its
  // text read into a new document whose pages are not laid out yet, and that document laid
  // out and shown.
  static bool readRtfFile(const QString& path, QByteArray& rtf);
  static std::unique_ptr<QTextDocument> newDocument(const QByteArray& rtf);
  void showDocument(std::unique_ptr<QTextDocument> doc, QByteArray rtf, const QString& path);
  void applyViewingFont(const QString& name);
  void saveViewingFont();
  std::string settingsPath(const char* name) const { return programFolder_ + name; }

  std::string programFolder_;
  Dialogs& dialogs_;
  platform::ProgramStarter& starter_;
  Printers& printers_;
  CurrentPrinter& currentPrinter_;

  std::unique_ptr<QTextDocument> doc_;
  QByteArray rtf_;        // the document's file as loaded, for the clipboard
  QString path_;          // the file shown
  QString viewingFont_;   // the font name applied over the whole text; empty: its own fonts
  bool created_ = false;  // false until the first document and again after the close box
  QPointer<PrinterList> printerList_;
  QtFileDialogs ownFileDialogs_{this};
};

}  // namespace nvq

// Loading a three-page worksheet into the preview window: reading the file, the RTF reader,
// the page layout, the activation (settings file, viewing font) and the window shown. What
// the user waits for after choosing a document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "common/dialogs.h"
#include "documents/documentcontext.h"
#include "documents/financialaffidavit.h"
#include "documents/ui/previewwindow.h"
#include "documents/viewsettings.h"
#include "documents/worksheetform1.h"
#include "callgrindcount.h"
#include "eventwait.h"
#include "fullcase.h"
#include "libreofficepeer.h"
#include "qtbenchmain.h"
#include "xserver.h"

namespace {

class SilentDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message&) override { return nvq::Answer::OK; }
  std::optional<std::string> inputBox(const nvq::InputRequest&) override { return std::nullopt; }
};

class NoStarter : public nvq::platform::ProgramStarter {
 public:
  nvq::platform::StartResult start(const std::string&, const std::vector<std::string>&) override {
    return {};
  }
  nvq::platform::StartResult canStart(const std::string&) const override { return {}; }
};

class NoPrinters : public nvq::Printers {
 public:
  QStringList installedPrinters() const override { return {}; }
  bool setUp(QPrinter&, const QString&) const override { return false; }
};

// A program folder of its own with the worksheet in it, and a preview window.
struct Preview {
  explicit Preview(const char* viewingFont) {
    folder = std::filesystem::temp_directory_path() / ("nvq-preview-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(NVQ_SOURCE_DIR "/tests/documents/ui/data/threepages.rtf", folder / "~form1.tmp",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string fontFile = (folder / nvq::viewsettings::kViewingFontFile).string();
    if (viewingFont)
      std::ofstream(fontFile, std::ios::binary) << viewingFont;
    else
      std::filesystem::remove(fontFile);
    window = std::make_unique<nvq::PreviewWindow>(folder.string() + "/", dialogs, starter, printers, current);
  }
  ~Preview() {
    window.reset();
    std::filesystem::remove_all(folder);
  }
  bool load() { return window->showInPreview((folder / "~form1.tmp").string(), "~form1.tmp"); }

  std::filesystem::path folder;
  SilentDialogs dialogs;
  NoStarter starter;
  NoPrinters printers;
  nvq::CurrentPrinter current;
  std::unique_ptr<nvq::PreviewWindow> window;
};

void checkPages(benchmark::State& state, const Preview& p) {
  const int pages = p.window->TXTextControl1->pageCount();
  if (pages != 3) state.SkipWithError("the benchmark document is not three pages long");
  state.counters["pages"] = pages;
}

// The document in its own fonts.
void BM_LoadIntoPreview(benchmark::State& state) {
  Preview p(nullptr);
  for (auto _ : state) {
    if (!p.load()) state.SkipWithError("the preview refused the document");
  }
  checkPages(state, p);
}
BENCHMARK(BM_LoadIntoPreview)->Unit(benchmark::kMillisecond);

// With a viewing font and zoom from "nvqtxfont.txt": the font goes over the whole text and
// the pages are laid out again (a wider font may need more of them).
void BM_LoadIntoPreviewWithViewingFont(benchmark::State& state) {
  Preview p("DejaVu Sans\r\n 130 \r\n");
  for (auto _ : state) {
    if (!p.load()) state.SkipWithError("the preview refused the document");
  }
  state.counters["pages"] = p.window->TXTextControl1->pageCount();
}
BENCHMARK(BM_LoadIntoPreviewWithViewingFont)->Unit(benchmark::kMillisecond);

// Loaded and the first screenful painted.
void BM_LoadAndPaintPreview(benchmark::State& state) {
  Preview p(nullptr);
  p.window->resize(1000, 750);
  for (auto _ : state) {
    if (!p.load()) state.SkipWithError("the preview refused the document");
    QPixmap shot = p.window->grab();
    benchmark::DoNotOptimize(shot);
  }
  checkPages(state, p);
}
BENCHMARK(BM_LoadAndPaintPreview)->Unit(benchmark::kMillisecond);

// What choosing a document asks of the program: a case with both parents' figures, the
// real calculation over the guideline schedule, and the preview window as the viewer.
struct Documents : Preview {
  Documents() : Preview(nullptr) {
    for (const char* schedule : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc4", "nvqnoc5"})
      std::filesystem::copy_file(std::filesystem::path(NVQ_PROGRAM_DIR) / schedule, folder / schedule,
                                 std::filesystem::copy_options::overwrite_existing);
    mainscreen.startdir = folder.string() + "/";
    mainscreen.firmname = "Benchmark Law Firm";
    record.name1 = "John Smith";
    record.name2 = "Mary Smith";
    record.petitioner = "NC";
    record.wage1 = "52000.00";
    record.selfemp1 = "8000.00";
    record.uniondues1 = "600.00";
    record.medins1 = "2400.00";
    record.wage2 = "31000.00";
    record.dependents2 = "2";
    record.ccexpense2 = "2000.00";
    record.ccchildren2 = "1";
    record.childrenforsupport = "2";
    record.docket = "DM 1234";
    record.county = "Polk";
  }

  nvq::Caserecord record;
  nvq::CalcState calcState;
  nvq::MainScreenState mainscreen;
  nvq::TwentyPercentFlags twenty;
  nvq::ViewingOptions options;
  nvq::EveryOtherYearValues everyOtherYear;
  nvq::SharedCustodyValues sharedCustody;
  nvq::SupportAmountOutput output;
  nvq::Calculator calculator{record, calcState, mainscreen, twenty, output, dialogs,
                             folder.string() + "/", (folder / "net.dat").string()};
  nvq::DocumentContext context{record, calcState, mainscreen, options, twenty.twentypercent, everyOtherYear,
                               sharedCustody, dialogs, *window,
                               [this] {
                                 calculator.calc();
                                 return calculator.lastRunFailed() ? 53 : 0;
                               },
                               [this] { return calculator.lastRunFailed() ? 53 : 0; }};
};

// Worksheet Form 1 from the menu until the preview shows it: the calculation, the RTF built
// and written, read back, laid out in pages, the window shown.
void BM_Form1BuiltAndShown(benchmark::State& state) {
  Documents d;
  nvq::WorksheetForm1 form1(d.context);
  for (auto _ : state) {
    d.window->hide();
    std::filesystem::remove(d.folder / "~form1.tmp");
    form1.doform1();
    if (!d.window->isVisible() || !std::filesystem::exists(d.folder / "~form1.tmp") ||
        d.window->TXTextControl1->pageCount() < 2)
      return state.SkipWithError("Worksheet Form 1 was not shown");
  }
  state.counters["pages"] = d.window->TXTextControl1->pageCount();
  // The worksheet as built, for timing another program on the same file.
  if (const char* keep = std::getenv("NVQ_BENCH_KEEP_FORM1"))
    std::filesystem::copy_file(d.folder / "~form1.tmp", keep, std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_Form1BuiltAndShown)->Unit(benchmark::kMillisecond);

// The window as the menu finds it again: hidden, the document file gone.
void hideForm1(Documents& d) {
  d.window->hide();
  QApplication::processEvents();
  std::filesystem::remove(d.folder / "~form1.tmp");
}

// Worksheet Form 1 from the menu until its first page has been painted and the X server
// has it (no server off X); false when it was not shown and painted.
bool showForm1(Documents& d, nvq::WorksheetForm1& form1, const nvq::bench::PaintCounter& counter) {
  const int before = counter.paints;
  form1.doform1();
  nvq::bench::processEventsUntil([&] { return counter.paints != before; }, std::chrono::seconds(5));
  nvq::bench::serverRoundTrip();
  return counter.paints != before && d.window->isVisible() && d.window->TXTextControl1->pageCount() >= 2;
}

void countPaints(Documents& d, nvq::bench::PaintCounter& counter) {
  d.window->TXTextControl1->installEventFilter(&counter);
  if (QWidget* port = d.window->TXTextControl1->findChild<QWidget*>("qt_scrollarea_viewport"))
    port->installEventFilter(&counter);
}

// The same until the user sees it: the first page painted and the X server done with it
// (on the private Xvfb with openbox), the window mapped afresh each time as from the menu.
void BM_Form1BuiltShownAndPainted(benchmark::State& state) {
  Documents d;
  nvq::WorksheetForm1 form1(d.context);
  nvq::bench::PaintCounter counter;
  countPaints(d, counter);
  for (auto _ : state) {
    state.PauseTiming();
    hideForm1(d);
    state.ResumeTiming();
    if (!showForm1(d, form1, counter)) return state.SkipWithError("Worksheet Form 1 was not shown and painted");
  }
  state.counters["pages"] = d.window->TXTextControl1->pageCount();
}
BENCHMARK(BM_Form1BuiltShownAndPainted)->Unit(benchmark::kMillisecond);

constexpr const char* kCountFlag = "--count-form1-instructions";
constexpr int kCountedForms = 10;

// Run under callgrind by BM_Form1Instructions, offscreen: two worksheets first (fonts
// loaded, glyphs cached, the program's first calls bound), then only the counted ones from
// the menu until the first page is painted are collected.
int countedForms() {
#ifdef NVQ_HAVE_CALLGRIND
  int argc = 1;
  char name[] = "preview_bench";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  Documents d;
  nvq::WorksheetForm1 form1(d.context);
  nvq::bench::PaintCounter counter;
  countPaints(d, counter);
  for (int i = 0; i < 2 + kCountedForms; ++i) {
    hideForm1(d);
    if (i >= 2) CALLGRIND_TOGGLE_COLLECT;
    const bool shown = showForm1(d, form1, counter);
    if (i >= 2) CALLGRIND_TOGGLE_COLLECT;
    if (!shown) return 2;
  }
  return 0;
#else
  return nvq::bench::kNoCallgrind;
#endif
}

// The instructions of one Worksheet Form 1 from the menu until its first page is painted,
// offscreen: the process's own work, which the times above share with the X server and
// the window manager.
void BM_Form1Instructions(benchmark::State& state) {
  double perForm = 0;
  for (auto _ : state) {
    std::string why;
    const long long total = nvq::bench::countedInstructions(kCountFlag, why, {"QT_QPA_PLATFORM=offscreen"});
    if (total <= 0) return state.SkipWithError(why.c_str());
    perForm = static_cast<double>(total) / kCountedForms;
  }
  state.counters["instructions"] = perForm;
}
BENCHMARK(BM_Form1Instructions)->Iterations(1)->Unit(benchmark::kMillisecond);

// A top-level window that paints one colour over its whole area, as large as the preview.
class BlankWindow : public QWidget {
 public:
  explicit BlankWindow(QSize size) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
  }
  // Shown from hidden until the server has its pixels (ms); negative when no paint came.
  double showAndPaint() {
    hide();
    QApplication::processEvents();
    const int before = paints_;
    const auto start = std::chrono::steady_clock::now();
    show();
    nvq::bench::processEventsUntil([&] { return paints_ != before; }, std::chrono::seconds(5));
    nvq::bench::serverRoundTrip();
    const double millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    hide();
    QApplication::processEvents();
    return paints_ == before ? -1 : millis;
  }
  // Brought to the front by a click into it, as the user brings the main screen back and
  // clicks its menu (the window manager raises and activates it, and the click is the user's
  // time the next window asks to be activated with); false when it did not become active.
  bool clickedToFront() {
    show();
    raise();
    QApplication::processEvents();
    nvq::bench::serverRoundTrip();
    const QString id = QString::number(winId());
    QProcess xdotool;
    xdotool.setStandardErrorFile(QProcess::nullDevice());
    xdotool.setStandardOutputFile(QProcess::nullDevice());
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id,
                                              QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                                              QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("click"),
                                              QStringLiteral("1")});
    if (!xdotool.waitForFinished(10000)) return false;
    nvq::bench::processEventsUntil([this] { return QGuiApplication::focusWindow() == windowHandle(); },
                                   std::chrono::seconds(5));
    QApplication::processEvents();
    return QGuiApplication::focusWindow() == windowHandle();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0x80));
    ++paints_;
  }

 private:
  int paints_ = 0;
};

// Worksheet Form 1 as the user meets it after the first document: RETURN leaves the preview
// open behind the main screen (here `front`), so the menu raises a window already mapped.
// From the menu until the preview, painted anew, is the active window and the server has
// its pixels (ms); negative when that did not happen.
double showForm1Again(Documents& d, nvq::WorksheetForm1& form1, const nvq::bench::PaintCounter& counter,
                      BlankWindow& front) {
  if (!d.window->isVisible() || !front.clickedToFront()) return -1;
  const int before = counter.paints;
  const auto start = std::chrono::steady_clock::now();
  form1.doform1();
  auto done = [&] { return counter.paints != before && QGuiApplication::focusWindow() == d.window->windowHandle(); };
  nvq::bench::processEventsUntil(done, std::chrono::seconds(5));
  nvq::bench::serverRoundTrip();
  const double millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return done() ? millis : -1;
}

// The same against its peer in the same run: a LibreOffice started once and kept running,
// which loads the RTF our Form 1 writes and exports it to PDF. The time is ours; `ratio` is
// how many times longer LibreOffice takes (medians of the iterations).
void BM_Form1AgainstRunningLibreOffice(benchmark::State& state) {
  Documents d;
  nvq::WorksheetForm1 form1(d.context);
  nvq::bench::PaintCounter counter;
  countPaints(d, counter);
  const std::filesystem::path peerFolder = d.folder / "libreoffice";
  std::filesystem::create_directories(peerFolder);
  nvq::bench::LibreOfficePeer& office = nvq::bench::runningLibreOffice();
  if (!office.problem().empty()) return state.SkipWithError(("no LibreOffice peer: " + office.problem()).c_str());
  // Each side once before the clock runs: the first load of either pays for fonts and code.
  hideForm1(d);
  if (!showForm1(d, form1, counter)) return state.SkipWithError("Worksheet Form 1 was not shown and painted");
  const std::filesystem::path rtf = peerFolder / "form1.rtf";
  std::filesystem::copy_file(d.folder / "~form1.tmp", rtf, std::filesystem::copy_options::overwrite_existing);
  const QString source = QString::fromStdString(rtf.string());
  const QString pdf = QString::fromStdString((peerFolder / "form1.pdf").string());
  if (!office.exportToPdf(source, pdf)) return state.SkipWithError(("LibreOffice: " + office.problem()).c_str());

  using Clock = std::chrono::steady_clock;
  auto millis = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  // What no program can be quicker than on this desktop, timed in the same run: a blank Qt
  // window of the preview's size from show() until its pixels are on the server, and the
  // window manager's part of that alone (a bare X window from the map request to its expose).
  BlankWindow blank(d.window->size());
  std::vector<double> ours, theirs, blanks, mapped, again;
  for (auto _ : state) {
    hideForm1(d);
    const auto start = Clock::now();
    if (!showForm1(d, form1, counter)) return state.SkipWithError("Worksheet Form 1 was not shown and painted");
    const auto shown = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    ours.push_back(millis(shown - start));

    const double blankMillis = blank.showAndPaint();
    const double mapMillis = nvq::bench::bareWindowMapMillis(d.window->size());
    if (blankMillis < 0 || mapMillis < 0) return state.SkipWithError("the blank windows were not shown");
    blanks.push_back(blankMillis);
    mapped.push_back(mapMillis);
    const double againMillis = showForm1Again(d, form1, counter, blank);
    if (againMillis < 0) return state.SkipWithError("Worksheet Form 1 was not shown again over the preview left open");
    again.push_back(againMillis);
    blank.hide();

    std::filesystem::remove(peerFolder / "form1.pdf");
    const auto asked = Clock::now();
    if (!office.exportToPdf(source, pdf)) return state.SkipWithError(("LibreOffice: " + office.problem()).c_str());
    theirs.push_back(millis(Clock::now() - asked));
    std::string head(4, '\0');
    std::ifstream(pdf.toStdString(), std::ios::binary).read(head.data(), 4);
    if (head != "%PDF") return state.SkipWithError("LibreOffice wrote no PDF");
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["ours_ms"] = median(ours);
  state.counters["libreoffice_ms"] = median(theirs);
  state.counters["ratio"] = median(theirs) / median(ours);
  state.counters["goal_ratio"] = 40;
  state.counters["blank_qt_window_ms"] = median(blanks);
  state.counters["window_manager_ms"] = median(mapped);
  // The ratio a program would have whose window showed nothing at all.
  state.counters["blank_window_ratio"] = median(theirs) / median(blanks);
  state.counters["ours_again_ms"] = median(again);
  state.counters["ratio_again"] = median(theirs) / median(again);
}
BENCHMARK(BM_Form1AgainstRunningLibreOffice)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The financial affidavit of a case whose 22 lists hold `range(0)` items in all: it should
// grow no faster than the items.
void BM_FinancialAffidavitShown(benchmark::State& state) {
  Documents d;
  nvq::bench::fillAffidavitLists(d.record.affidavitlists, static_cast<int>(state.range(0)) / nvq::kAffidavitCategoryCount);
  nvq::FinancialAffidavit affidavit(d.context);
  int pages = 0;
  for (auto _ : state) {
    d.window->hide();
    affidavit.dofinancialaffidavit();
    pages = d.window->TXTextControl1->pageCount();
    if (!d.window->isVisible() || pages < 1 + static_cast<int>(state.range(0)) / 100)
      return state.SkipWithError("the affidavit was not shown with its items");
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FinancialAffidavitShown)->Arg(2200)->Arg(5500)->Arg(11000)->Arg(22000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

NVQ_QT_BENCHMARK_MAIN_WITH([](int argc, char** argv) {
  return argc == 2 && std::strcmp(argv[1], kCountFlag) == 0 ? countedForms() : -1;
})

// Leaving an amount box until the new support is on the screen, as the user waits for it:
// on a private Xvfb with openbox, the real main screen, a wage typed and the box left with
// Enter, "Yearly" chosen in the period list with Enter; the time runs from that last key
// until the support box has been painted with the new amount and the X server has carried
// out everything sent until then (a round trip). Each iteration then checks, outside the
// time, that the server's pixels of the support box are what the window painted and
// differ from those before. Plain mode and split-custody mode, where every recalculation
// runs the offset as well; each against a trivial Qt entry window in the same run (a line
// edit whose Enter puts a number into a label), and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "eventwait.h"
#include "mainscreenprogram.h"
#include "qtbenchmain.h"
#include "xserver.h"

namespace {

using Clock = std::chrono::steady_clock;
using nvq::bench::PaintCounter;

void waitExposed(QWidget& w) {
  nvq::bench::processEventsUntil([&] { return w.windowHandle() && w.windowHandle()->isExposed(); },
                                 std::chrono::seconds(5), 10);
  // The first paints after the window manager mapped the window.
  for (auto until = Clock::now() + std::chrono::milliseconds(200); Clock::now() < until;)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The keys go to the active window, as the window manager gives it.
bool activate(QWidget& w) {
  w.activateWindow();
  nvq::bench::processEventsUntil([&] { return w.isActiveWindow(); }, std::chrono::seconds(2));
  QApplication::processEvents();
  return w.isActiveWindow();
}

void sendKey(QWidget& window, Qt::Key k, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window.windowHandle(), &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window.windowHandle(), &release);
}

// From Enter sent to the window until the watched control has been painted and the server has
// everything; the milliseconds, or a negative number when no paint came.
double untilPaintedOnServer(QWidget& window, PaintCounter& counter) {
  const int paintsBefore = counter.paints;
  const auto start = Clock::now();
  sendKey(window, Qt::Key_Return);
  for (auto deadline = start + std::chrono::seconds(2); counter.paints == paintsBefore && Clock::now() < deadline;)
    QApplication::processEvents(QEventLoop::AllEvents);
  if (counter.paints == paintsBefore) return -1;
  nvq::bench::serverRoundTrip();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QRect areaInWindow(QWidget& w) { return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()); }

bool samePixels(const QImage& a, const QImage& b) {
  if (a.isNull() || b.isNull() || a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    auto* p = reinterpret_cast<const quint32*>(a.constScanLine(y));
    auto* q = reinterpret_cast<const quint32*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if ((p[x] & 0xffffff) != (q[x] & 0xffffff)) return false;
  }
  return true;
}

// Where the work did not reach the screen: the server shows what the window painted, and
// not what it showed before. Empty when all is well.
std::string shownOnServer(QWidget& watched, const QImage& before) {
  if (!nvq::bench::xConnection()) return {};  // offscreen: no server to ask
  QApplication::processEvents();
  nvq::bench::serverRoundTrip();
  const QRect area = areaInWindow(watched);
  QImage server = nvq::bench::serverPixels(watched.window(), area);
  if (!samePixels(server, nvq::bench::widgetPixels(watched.window(), area)))
    return "the server does not show what the window painted";
  if (samePixels(server, before)) return "the server still shows the old amount";
  return {};
}

// The yardstick: the least a Qt Widgets program does to show a number after Enter.
struct TrivialEntryWindow {
  TrivialEntryWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&edit);
    layout->addWidget(&label);
    label.setText("$0.00");
    QObject::connect(&edit, &QLineEdit::returnPressed, &label,
                     [this] { label.setText(QString("$%1.00").arg(++count * 7)); });
    window.setGeometry(900, 700, 300, 120);
    window.show();
    waitExposed(window);
    edit.setFocus();
    label.installEventFilter(&counter);
  }
  double once(std::string& fault) {
    if (!activate(window)) {
      fault = "the trivial window could not be activated";
      return -1;
    }
    edit.setFocus();
    const QImage before = nvq::bench::serverPixels(&window, areaInWindow(label));
    double ms = untilPaintedOnServer(window, counter);
    if (ms < 0) fault = "the trivial window's label was not painted";
    else fault = shownOnServer(label, before);
    return ms;
  }
  QWidget window;
  QLineEdit edit{&window};
  QLabel label{&window};
  PaintCounter counter;
  int count = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void leaveAmountBox(benchmark::State& bench, bool splitMode) {
  nvq::bench::MainScreenProgram program;
  program.showOnIncomes();
  nvq::MainScreen& s = *program.screen;
  s.move(0, 0);
  waitExposed(s);
  if (splitMode) {
    // Split custody entered as the Split button leaves it: one child with each parent.
    program.state.split = 2;
    program.state.splitx = "1";
    program.state.splity = "1";
  }
  s.recalculate();
  QApplication::processEvents();
  if (splitMode && !program.custody->splitCustody().lastSplitSucceeded()) {
    bench.SkipWithError("the split-custody offset could not be computed");
    return;
  }
  TrivialEntryWindow peer;

  PaintCounter counter;
  s.Label95->installEventFilter(&counter);
  std::vector<double> millis, peerMillis;
  int i = 0;
  for (auto _ : bench) {
    std::string fault;
    peerMillis.push_back(peer.once(fault));
    if (!fault.empty()) return bench.SkipWithError(fault.c_str());

    std::string wage = std::to_string(40000 + (i++ % 50) * 1000);
    std::string before = s.monthlySupport();
    if (!activate(s)) return bench.SkipWithError("the main screen could not be activated");
    s.Text3->setFocus();
    s.Text3->selectAll();
    program.type(wage);
    program.key(Qt::Key_Return);  // leaves the box: the period list waits
    QApplication::processEvents();
    const QImage pixelsBefore = nvq::bench::serverPixels(&s, areaInWindow(*s.Label95));
    const double ms = untilPaintedOnServer(s, counter);  // "Yearly"
    if (ms < 0) return bench.SkipWithError("the support box was not painted");
    millis.push_back(ms);
    if (s.Text3->text().toStdString() != wage + ".00" || !s.List3->isHidden())
      return bench.SkipWithError(("the wage was not taken: " + s.Text3->text().toStdString()).c_str());
    if (s.monthlySupport() == before) return bench.SkipWithError("the support did not change");
    fault = shownOnServer(*s.Label95, pixelsBefore);
    if (!fault.empty()) return bench.SkipWithError(fault.c_str());
    bench.SetIterationTime(ms / 1000);
  }
  bench.counters["median_ms"] = median(millis);
  std::vector<double> sorted = millis;
  std::sort(sorted.begin(), sorted.end());
  bench.counters["p90_ms"] = sorted[sorted.size() * 9 / 10];
  bench.counters["peer_ms"] = median(peerMillis);
  bench.counters["ratio"] = median(millis) / median(peerMillis);
  if (program.dialogs.shown) bench.SkipWithError("a message box came up");
  if (splitMode && !program.custody->splitCustody().lastSplitSucceeded())
    bench.SkipWithError("the split-custody offset could not be computed");
}

void BM_LeaveAmountBoxUntilSupportPainted_Plain(benchmark::State& bench) { leaveAmountBox(bench, false); }
void BM_LeaveAmountBoxUntilSupportPainted_Split(benchmark::State& bench) { leaveAmountBox(bench, true); }
BENCHMARK(BM_LeaveAmountBoxUntilSupportPainted_Plain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_LeaveAmountBoxUntilSupportPainted_Split)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

NVQ_QT_BENCHMARK_MAIN()

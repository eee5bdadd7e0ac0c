// A Qt generic plugin that a start-up benchmark loads into the program it starts
// (QT_QPA_GENERIC_PLUGINS=nvqpaintwatch): it notes when the windows named by
// NVQ_WATCH_WINDOW (object names, separated by commas) have all been painted, writes the
// monotonic clock (once the X server has carried out the paint) and the resident size to
// the file descriptor NVQ_WATCH_FD, and ends the process. The program itself is unchanged: the same binary the user starts.
//
// With NVQ_WATCH_OPEN=1 it first opens, through the main screen's own controls, the
// case-information window, the affidavit window and Worksheet Form 1 in the preview, as a
// user would after the start, and reports once they have been shown, with the object names
// (class names where none is set) of the windows that were shown on the way. Message boxes
// on that road (the parents' roles after a case is opened) are answered with their default
// button.
#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QListWidget>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#if __has_include(<xcb/xcb.h>)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define NVQ_HAVE_XCB 1
#endif

namespace {

long residentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

QString shownWindows;

// With NVQ_WATCH_SMAPS naming a file, the memory breakdown of the process goes there too
// (by mapping with NVQ_WATCH_SMAPS_FULL=1).
void copyMemoryBreakdown() {
  const char* to = std::getenv("NVQ_WATCH_SMAPS");
  if (!to) return;
  FILE* in = std::fopen(qgetenv("NVQ_WATCH_SMAPS_FULL") == "1" ? "/proc/self/smaps" : "/proc/self/smaps_rollup", "r");
  FILE* out = std::fopen(to, "w");
  char buf[4096];
  for (size_t n; in && out && (n = std::fread(buf, 1, sizeof buf, in)) > 0;) std::fwrite(buf, 1, n, out);
  if (in) std::fclose(in);
  if (out) std::fclose(out);
}

// Every request sent so far (the painted image among them) has been carried out by the X
// server once this returns.
void serverRoundTrip() {
#ifdef NVQ_HAVE_XCB
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    if (xcb_connection_t* c = x11->connection()) std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
#endif
}

void reportAndEnd() {
  serverRoundTrip();
  copyMemoryBreakdown();
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  const std::string line = std::to_string(ns) + " " + std::to_string(residentKiB()) + " " +
                           shownWindows.toStdString() + "\n";
  if (const char* fd = std::getenv("NVQ_WATCH_FD")) {
    if (::write(std::atoi(fd), line.data(), line.size()) < 0) std::perror("paintwatch");
  }
  // At once, as the program's own immediate exit does: nothing else is measured.
  std::fflush(nullptr);
  ::_exit(0);
}

QWidget* topLevel(const char* objectName, const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if ((objectName && w->objectName() == QLatin1String(objectName)) ||
        (className && QLatin1String(w->metaObject()->className()) == QLatin1String(className)))
      return w;
  return nullptr;
}

void press(QWidget* window, const char* button) {
  if (!window) return;
  if (auto* b = window->findChild<QAbstractButton*>(QLatin1String(button))) b->click();
}

// The mouse moving over a button, as over FORMS-PRINT, which opens its menu.
void moveOver(QWidget* window, const char* button) {
  if (!window) return;
  if (auto* b = window->findChild<QAbstractButton*>(QLatin1String(button))) {
    const QPointF centre = QRectF(b->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, b->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &move);
  }
}

// Client Info, Affidavit, then the first row of the main screen's FORMS-PRINT menu
// (Worksheet Form 1), each once the one before has been handled.
void openWindowsAndReport() {
  press(topLevel("Form1", nullptr), "Command24");
  QTimer::singleShot(0, [] {
    press(topLevel("Form1", nullptr), "Command14");
    QTimer::singleShot(0, [] {
      moveOver(topLevel("Form1", nullptr), "Command5");
      if (QWidget* main = topLevel("Form1", nullptr))
        if (auto* menu = main->findChild<QListWidget*>(QStringLiteral("List4")); menu && menu->count() > 0) {
          // As a click on the row does: the row becomes current, then the menu acts on it.
          menu->setCurrentRow(0);
          QMetaObject::invokeMethod(menu, "listClicked", Qt::DirectConnection);
        }
      // Time for the windows' first paints.
      QTimer::singleShot(300, [] { reportAndEnd(); });
    });
  });
}

class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QString windows) : windows_(windows.split(',')) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
      const QString name = o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName();
      if (!shownWindows.split(',').contains(name)) shownWindows += (shownWindows.isEmpty() ? "" : ",") + name;
      if (auto* box = qobject_cast<QMessageBox*>(o); box && qgetenv("NVQ_WATCH_OPEN") == "1")
        QTimer::singleShot(0, box, [box] {
          if (QPushButton* b = box->defaultButton())
            b->click();
          else
            box->accept();
        });
    }
    if (!seen_ && e->type() == QEvent::Paint && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      // A window that is not exposed yet is painted into an image of the program's own (a
      // render), never onto the screen: such a paint puts no pixels on the server.
      const bool onScreen = w->windowHandle() && w->windowHandle()->isExposed();
      if (w->isWindow() && onScreen && windows_.removeAll(w->objectName()) > 0 && windows_.isEmpty()) {
        seen_ = true;
        // After this paint the window's children are painted and the backing store is
        // flushed in the same pass; the next turn of the event loop comes after both.
        const bool open = qgetenv("NVQ_WATCH_OPEN") == "1";
        QTimer::singleShot(0, [open] { open ? openWindowsAndReport() : reportAndEnd(); });
      }
    }
    return false;
  }

 private:
  QStringList windows_;  // not painted yet
  bool seen_ = false;
};

}  // namespace

class PaintWatchPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "paintwatch_plugin.json")
 public:
  QObject* create(const QString&, const QString&) override {
    auto* watch = new PaintWatch(QString::fromLocal8Bit(qgetenv("NVQ_WATCH_WINDOW")));
    QCoreApplication::instance()->installEventFilter(watch);
    return watch;
  }
};

#include "paintwatch_plugin.moc"

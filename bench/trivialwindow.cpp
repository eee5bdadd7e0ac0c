// The yardstick of the start-up benchmark: the least a Qt Widgets program does to put a
// window of the main screen's size on the screen with text on it (so its fonts are loaded,
// as the main screen's are). With --screen-sized-window a second window as large as the
// screen is shown too, as a preview is.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <cstring>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setObjectName("Form1");
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel("Monthly child support"));
  layout->addWidget(new QLineEdit("52000.00"));
  layout->addStretch();
  window.resize(800, 600);
  window.show();
  QWidget second;
  if (argc > 1 && std::strcmp(argv[1], "--screen-sized-window") == 0) {
    auto* text = new QVBoxLayout(&second);
    text->addWidget(new QLabel("Worksheet Form 1"));
    second.setObjectName("ScreenSized");
    second.setGeometry(app.primaryScreen()->availableGeometry());
    second.show();
  }
  return app.exec();
}

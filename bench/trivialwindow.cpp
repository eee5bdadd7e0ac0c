// The yardstick of the start-up benchmark: the least a Qt Widgets program does to put a
// window of the main screen's size on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setObjectName("Form1");
  window.resize(800, 600);
  window.show();
  return app.exec();
}

// The lower floor of start-up: an empty Qt window, nothing drawn in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("FloorBare"));
  window.resize(400, 300);
  window.show();
  return app.exec();
}

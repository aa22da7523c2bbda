// The floor that matters for Charthos: a Qt window that draws one line of
// Japanese text in IPAPGothic at the chart's size, so its start-up includes
// font lookup, loading the face and shaping, as any window showing Japanese
// names must.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("ESC \"ESCAPE\" \u30A8\u30B9\u30B1\u30FC\u30D7 ^["));
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(12);
  label.setFont(font);
  label.setWindowTitle(QStringLiteral("FloorText"));
  label.resize(400, 300);
  label.show();
  return app.exec();
}

#include "widgets/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QSessionManager>

#include <csignal>
#include <cstdio>

#include "platform/error.h"
#include "widgets/form.h"
#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/desktop/measurements_p.h"
#include "widgets/qt/desktop/terminationsignals_p.h"
#include "widgets/qt/desktop/x11desktop_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace {

TApplication* instance = nullptr;

// How long a clipboard manager may take to save the clipboard at exit. One
// that saves it takes a few milliseconds; the window is already gone.
constexpr std::chrono::milliseconds kClipboardHandOverTime{1000};

// The Windows Japanese faces a stored font may name, and the installed IPA
// faces that share their metrics. Mincho faces fall back to Gothic where no
// Mincho is installed.
void SubstituteJapaneseFaces() {
  const QStringList proportionalGothic{"IPAPGothic"};
  const QStringList fixedGothic{"IPAGothic"};
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), proportionalGothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), fixedGothic);
  QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), proportionalGothic);
  QFont::insertSubstitutions(QStringLiteral("メイリオ"), proportionalGothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), {"IPAPMincho", "IPAPGothic"});
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), {"IPAMincho", "IPAGothic"});
}

}  // namespace

namespace detail {
struct ApplicationBackend {
  ApplicationBackend(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};
}  // namespace detail

TApplication::TApplication(int& argc, char** argv)
    : backend_(std::make_unique<detail::ApplicationBackend>(argc, argv)) {
  instance = this;
  SubstituteJapaneseFaces();
  detail::InstallAccessibleInterfaces();
}

TApplication::~TApplication() {
  instance = nullptr;
  backend_.reset();
  // The program closed because of a signal: now that everything is written
  // and released, end by that signal's own default action.
  if (terminatingSignal_ != 0) {
    std::signal(terminatingSignal_, SIG_DFL);
    std::raise(terminatingSignal_);
  }
}

TApplication& TApplication::Instance() { return *instance; }

// The title is not made Qt's application display name: on X11 Qt would append
// that to every other window's title (the dialogs').
void TApplication::SetTitle(const std::string& ansiTitle) { title_ = ansiTitle; }

// Reading the eight images and handing them to the window system takes as
// long as everything else the window does before it appears, and nothing of
// the first sight depends on it: the icon is set once the event loop runs,
// right after the window has been mapped.
void TApplication::SetIcon(const std::string& resourceFolder) {
  const QString path = QString::fromStdString(resourceFolder);
  QMetaObject::invokeMethod(
      &backend_->app,
      [path] {
        // Listed without a name filter and read as PNG only: a wildcard
        // would load a regular-expression engine, and a reader that may
        // guess the format loads every image plugin to ask it about PNG
        // first, even when told the format (each for this one moment, and
        // a quarter of a megabyte for good).
        QIcon icon;
        const QDir folder(path);
        for (const QString& name : folder.entryList(QDir::Files)) {
          if (!name.endsWith(QStringLiteral(".png"))) continue;
          QImageReader reader(folder.filePath(name), "PNG");
          reader.setAutoDetectImageFormat(false);
          icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        QApplication::setWindowIcon(icon);
      },
      Qt::QueuedConnection);
}

void TApplication::KeepMeasurementsBetweenRuns() { detail::KeepMeasurementsBetweenRuns(); }

void TApplication::SetDesktopFileName(const std::string& id) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

int TApplication::Run(TForm& mainForm) {
  // At log-off the session manager asks before the session ends: the main
  // form gets the same close query as any other close request (its settings
  // get written, once). A refusal asks the session manager to cancel the
  // log-off.
  QObject::connect(&backend_->app, &QGuiApplication::commitDataRequest, &detail::QtWidget(mainForm),
                   [&mainForm](QSessionManager& manager) {
                     if (!mainForm.AskCloseQueryForSessionEnd()) manager.cancel();
                   });
  int exitCode = 0;
  {
    TTerminationSignals terminationSignals(mainForm);
    mainForm.Show();
    exitCode = QApplication::exec();
    terminatingSignal_ = terminationSignals.ReceivedSignal();
  }
  // The signals have their default actions back: a second one during the
  // hand-over ends the program at once.
  detail::HandClipboardToManager(kClipboardHandOverTime);
  return exitCode;
}

void TApplication::ShowException(const std::exception& error) {
  // A program told to end must not wait for OK (a logout would wait for
  // SIGKILL): the error is told on stderr.
  if (TerminationSignalReceived()) {
    std::fprintf(stderr, "%s\n", platform::ErrorBoxTextUtf8(error).Units().c_str());
    return;
  }
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, detail::AnsiToQString(title_),
                  detail::Utf8ToQString(platform::ErrorBoxTextUtf8(error)), QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace widgets

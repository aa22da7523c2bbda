#pragma once
// The application object: owns the toolkit's application, runs the event loop
// with the main form, and is the one place where an error escaping an event
// handler is caught and shown in the default error box.

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace widgets {

namespace detail {
struct ApplicationBackend;  // the toolkit's application, private to the backend
}

class TForm;

class TApplication {
 public:
  // Creates the toolkit application. Maps the Windows Japanese face names
  // the program stores ("ＭＳ Ｐゴシック", …) onto the installed Japanese font.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The one application object; it must exist before any form.
  static TApplication& Instance();

  // The title (ANSI bytes): the default error box's caption.
  void SetTitle(const std::string& ansiTitle);

  // The application's and its windows' icon, from a resource folder (":/…")
  // whose every PNG file is one size of it; set when the event loop starts.
  void SetIcon(const std::string& resourceFolder);

  // Sizes the windows at start-up with text measurements kept from the last
  // run, when the font setup has not changed since, instead of loading the
  // fonts before the first window appears; the forms check them once painted
  // (TForm::OnMeasurementsCorrected). Kept in the user's cache folder.
  void KeepMeasurementsBetweenRuns();

  // The application's id on the desktop: the name of its desktop entry
  // without ".desktop", which desktops use to match the running program's
  // windows with its entry, icon and metainfo.
  void SetDesktopFileName(const std::string& id);

  // Shows `mainForm` (its show handler first) and dispatches events until
  // the main form closes. Returns the process exit code. SIGTERM, SIGHUP and
  // SIGINT close the main form as its close box would; the process then ends
  // by that signal once this object is destroyed, so that whoever sent it
  // sees the program end the way it asked.
  int Run(TForm& mainForm);

  // The default error box: the message with the full-stop rule, the title
  // as caption, one OK button and the stop icon, modal.
  void ShowException(const std::exception& error);

 private:
  std::unique_ptr<detail::ApplicationBackend> backend_;
  std::string title_;
  int terminatingSignal_ = 0;
};

// Runs one event handler. An error that escapes it is shown in the default
// error box and the program carries on; nothing ever propagates into the
// toolkit's event loop. Every call from the toolkit into a handler of the
// program goes through here.
void Dispatch(const std::function<void()>& handler) noexcept;

}  // namespace widgets

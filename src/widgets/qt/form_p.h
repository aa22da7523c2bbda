#pragma once
// Internal to the component layer: the toolkit window behind a form.

#include <QWidget>

#include "widgets/form.h"

namespace widgets::detail {

// The top-level window of a form. Every close request the toolkit passes on
// (the close box, the window manager, Close) asks the form's close query.
class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(TForm& form);

  TForm& Form() const { return form_; }

  // The window of `form`.
  static FormWindow& Of(const TForm& form) { return *form.window_; }

  // Checks the kept measurements the window was sized with once it has been
  // painted for the first time.
  void CheckMeasurementsAfterFirstPaint();

  // The client size last set, whether or not the window has taken it yet.
  QSize ClientSize() const { return clientSize_; }

  // Sets the fixed client size. A hidden window takes it at once; a visible
  // one once control returns to the event loop, so that a width and a height
  // set one after the other reach the window system as one change instead
  // of showing an in-between size.
  void SetClientSize(QSize size);

  // Gives the window the client size last set, if it does not have it yet.
  void ApplyClientSize();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm& form_;
  QSize clientSize_;
  bool applyQueued_ = false;
};

}  // namespace widgets::detail

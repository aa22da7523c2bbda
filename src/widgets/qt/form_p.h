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

  // Checks the kept measurements at once, fitting the window again when they
  // were wrong.
  void CheckMeasurementsNow();

  // Whether the client size last set fits the available area of a screen.
  bool FitsOnAScreen() const;

  // The client size last set, whether or not the window has taken it yet.
  QSize ClientSize() const { return clientSize_; }

  // Sets the fixed client size. A hidden window takes it at once; a visible
  // one once control returns to the event loop, so that a width and a height
  // set one after the other reach the window system as one change instead
  // of showing an in-between size.
  void SetClientSize(QSize size);

  // Gives the window the client size last set, if it does not have it yet.
  void ApplyClientSize();

  // The outer frame's position: where the window is, as long as the platform
  // tells it and the user can reach its title bar there; where it would be
  // brought back to when the title bar is on no screen; the position last
  // given where the platform does not tell (Wayland).
  QPoint Position() const;

  // The outer frame's position as the platform reports it, the position
  // last given where it does not.
  QPoint ReportedPosition() const;

  // Gives the outer frame's position (the window manager may still place it
  // otherwise).
  void SetPosition(QPoint position);

  // Moves the position last given where the window's title bar can be
  // reached on a screen, at the window's present size.
  void KeepOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm& form_;
  QSize clientSize_;
  QPoint placed_;  // the position last given
  bool applyQueued_ = false;
};

}  // namespace widgets::detail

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm& form_;
};

}  // namespace widgets::detail

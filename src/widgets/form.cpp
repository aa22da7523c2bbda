#include "widgets/form.h"

#include <QCloseEvent>

#include "widgets/application.h"
#include "widgets/qtconvert_p.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets {

TForm::TForm() {
  // A single fixed border: title, system menu, minimise and close, no
  // maximise. Without CustomizeWindowHint Qt replaces the named hints by its
  // defaults, and window managers then offer a maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& ansiCaption) {
  caption_ = ansiCaption;
  setWindowTitle(detail::AnsiToQString(ansiCaption));
}

int TForm::Left() const { return pos().x(); }
int TForm::Top() const { return pos().y(); }
void TForm::SetLeft(int left) { move(left, pos().y()); }
void TForm::SetTop(int top) { move(pos().x(), top); }

int TForm::ClientWidth() const { return width(); }
int TForm::ClientHeight() const { return height(); }

// The widget is the client area; a fixed size is what keeps the user (and the
// window manager) from resizing it.
void TForm::SetClientWidth(int width) {
  setFixedSize(width, height());
  ArrangeControls();
}

void TForm::SetClientHeight(int height) {
  setFixedSize(width(), height);
  ArrangeControls();
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  // The controls read the form's font when they paint.
  if (client_) client_->update();
  if (bottom_) bottom_->update();
}

void TForm::SetClientControls(TStringGrid* client, TStatusBar* bottom) {
  client_ = client;
  bottom_ = bottom;
  ArrangeControls();
}

void TForm::Show() {
  if (!shown_) {
    shown_ = true;
    if (OnShow) Dispatch(OnShow);
  }
  ArrangeControls();
  show();
  activateWindow();
  if (client_) client_->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::Close() { close(); }

void TForm::Create() {
  if (OnCreate) Dispatch(OnCreate);
}

bool TForm::AskCloseQuery() {
  bool canClose = true;
  Dispatch([this, &canClose] {
    if (!OnCloseQuery) return;
    try {
      OnCloseQuery(canClose);
    } catch (...) {
      canClose = true;
      throw;
    }
  });
  return canClose;
}

bool TForm::AskCloseQueryForSessionEnd() {
  sessionEndAgreed_ = AskCloseQuery();
  return sessionEndAgreed_;
}

void TForm::closeEvent(QCloseEvent* event) {
  if (sessionEndAgreed_ || AskCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool TForm::event(QEvent* event) {
  // A control that changed its size hint (the status bar its height) asks
  // for a new arrangement.
  if (event->type() == QEvent::LayoutRequest) ArrangeControls();
  if (event->type() == QEvent::WindowActivate) sessionEndAgreed_ = false;
  return QWidget::event(event);
}

void TForm::ArrangeControls() {
  const int bottomHeight = bottom_ ? bottom_->Height() : 0;
  if (bottom_) bottom_->setGeometry(0, height() - bottomHeight, width(), bottomHeight);
  if (client_) client_->setGeometry(0, 0, width(), height() - bottomHeight);
}

}  // namespace widgets

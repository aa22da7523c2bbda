#include "widgets/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <vector>

#include "widgets/application.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/desktop/measurements_p.h"
#include "widgets/qt/desktop/x11desktop_p.h"
#include "widgets/qt/form_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/screenplacement.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets {

namespace detail {

namespace {

// A Wayland client is never told where its windows are: Qt reports the
// frame's offset inside the surface instead, and a move is not obeyed.
bool PlatformTellsPositions() {
  return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

std::vector<ScreenRect> WorkAreas() {
  std::vector<ScreenRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back(
        {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  }
  return areas;
}

// The height a title bar is taken to have while the window manager has not
// framed the window yet.
constexpr int kUnframedTitleHeight = 24;
// The width a border is taken to have then, wide enough for common themes.
constexpr int kUnframedBorder = 8;

// The outer frame of `window` were its frame at `topLeft`: the frame the
// window manager gave it, none before it is framed.
WindowFrame FrameAt(const FormWindow& window, QPoint topLeft) {
  const QWindow* handle = window.windowHandle();
  const QMargins margins = handle != nullptr ? handle->frameMargins() : QMargins();
  const QSize outer = window.ClientSize().grownBy(margins);
  return {{topLeft.x(), topLeft.y()},
          {outer.width(), outer.height()},
          margins.top() > 0 ? margins.top() : kUnframedTitleHeight};
}

}  // namespace

FormWindow::FormWindow(TForm& form) : form_(form) {
  // A single fixed border: title, system menu, minimise and close, no
  // maximise. Without CustomizeWindowHint Qt replaces the named hints by its
  // defaults, and window managers then offer a maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  clientSize_ = size();
  setFixedSize(clientSize_);
  placed_ = pos();
}

void FormWindow::SetClientSize(QSize size) {
  clientSize_ = size;
  if (!isVisible()) {
    ApplyClientSize();
  } else if (!applyQueued_) {
    // Queued at normal priority, so it runs before the low-priority repaint
    // that the new arrangement asked for.
    applyQueued_ = true;
    QMetaObject::invokeMethod(this, &FormWindow::ApplyClientSize, Qt::QueuedConnection);
  }
}

void FormWindow::ApplyClientSize() {
  applyQueued_ = false;
  if (minimumSize() != clientSize_ || maximumSize() != clientSize_ || size() != clientSize_) {
    setFixedSize(clientSize_);
  }
}

QPoint FormWindow::ReportedPosition() const { return PlatformTellsPositions() ? pos() : placed_; }

QPoint FormWindow::Position() const {
  if (!PlatformTellsPositions()) return placed_;
  const ScreenPoint kept = KeptOnScreen(FrameAt(*this, pos()), WorkAreas());
  return {kept.x, kept.y};
}

void FormWindow::SetPosition(QPoint position) {
  placed_ = position;
  move(position);
}

void FormWindow::KeepOnScreen() {
  const ScreenPoint kept = KeptOnScreen(FrameAt(*this, placed_), WorkAreas());
  SetPosition({kept.x, kept.y});
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (form_.sessionEndAgreed_ || form_.AskCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool FormWindow::event(QEvent* event) {
  // A control that changed its size hint (the status bar its height) asks
  // for a new arrangement.
  if (event->type() == QEvent::LayoutRequest) form_.ArrangeControls();
  if (event->type() == QEvent::WindowActivate) form_.sessionEndAgreed_ = false;
  return QWidget::event(event);
}

void FormWindow::CheckMeasurementsAfterFirstPaint() { windowHandle()->installEventFilter(this); }

bool FormWindow::FitsOnAScreen() const {
  const QSize client = ClientSize();
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.isEmpty() ||
         std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
           const QSize area = screen->availableSize();
           return client.width() <= area.width() && client.height() <= area.height();
         });
}

void FormWindow::CheckMeasurementsNow() {
  if (CheckKeptMeasurements() && form_.OnMeasurementsCorrected) {
    Dispatch(form_.OnMeasurementsCorrected);
  }
  ApplyClientSize();
}

// The first expose paints the window, loading its fonts; the check is queued
// behind that paint, so it costs no font loading of its own and never delays
// the window's appearance.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    watched->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (CheckKeptMeasurements() && form_.OnMeasurementsCorrected) {
            Dispatch(form_.OnMeasurementsCorrected);
            // A window manager may have moved the window to make room for
            // the wrong size: it goes back where it was placed, once it has
            // its new size.
            QMetaObject::invokeMethod(
                this,
                [this] {
                  ApplyClientSize();
                  KeepOnScreen();
                },
                Qt::QueuedConnection);
          }
        },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

QWidget& QtWidget(const TForm& form) { return FormWindow::Of(form); }

FormWindow* NewFormWindow(TForm& form) { return new FormWindow(form); }
void DeleteFormWindow(FormWindow* window) { delete window; }

}  // namespace detail

ScreenSize TForm::LargestClientSize() const {
  const QWidget& window = *window_;
  const QScreen* screen = QGuiApplication::screenAt(window_->Position());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  const QWindow* handle = window.windowHandle();
  QMargins margins = handle != nullptr ? handle->frameMargins() : QMargins();
  if (margins.top() == 0) {  // not framed yet: a title bar and borders are to come
    margins = QMargins(detail::kUnframedBorder, detail::kUnframedTitleHeight,
                       detail::kUnframedBorder, detail::kUnframedBorder);
  }
  const QSize room = screen->availableSize().shrunkBy(margins);
  return {room.width(), room.height()};
}

void TForm::ShowCaption() { window_->setWindowTitle(detail::AnsiToQString(caption_)); }

int TForm::Left() const { return window_->Position().x(); }
int TForm::Top() const { return window_->Position().y(); }
void TForm::SetLeft(int left) { window_->SetPosition({left, window_->ReportedPosition().y()}); }
void TForm::SetTop(int top) { window_->SetPosition({window_->ReportedPosition().x(), top}); }

int TForm::ClientWidth() const { return window_->ClientSize().width(); }
int TForm::ClientHeight() const { return window_->ClientSize().height(); }

// The widget is the client area; a fixed size is what keeps the user (and the
// window manager) from resizing it. A visible window takes it when the
// layout is done.
void TForm::ResizeClient(int width, int height) { window_->SetClientSize(QSize(width, height)); }

// The controls read the form's font when they paint.
void TForm::ShowFont() {
  if (client_) detail::QtWidget(*client_).update();
  if (bottom_) detail::QtWidget(*bottom_).update();
}

void TForm::PlaceForShow(bool first) {
  window_->ApplyClientSize();
  // Kept measurements that make the window larger than any screen are
  // checked before it is shown: the first paint of such a window takes
  // seconds and gigabytes, if it succeeds at all, and a size a font
  // really gives that large is rare enough to be worth the fonts' loading.
  if (detail::StartingWithKeptMeasurements() && !window_->FitsOnAScreen()) {
    window_->CheckMeasurementsNow();
  }
  // Where the show handler placed it, unless its title bar would be out of
  // reach there; later shows leave it where the user has put it.
  if (first) window_->KeepOnScreen();
}

void TForm::ShowAndActivate() {
  detail::OfferNoResizeOrMaximize(*window_);
  window_->show();
  if (detail::StartingWithKeptMeasurements()) window_->CheckMeasurementsAfterFirstPaint();
  window_->activateWindow();
}

void TForm::FocusControl(TControl& control) {
  detail::QtWidget(control).setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::Close() { window_->close(); }

void TForm::RunLater(std::function<void()> action) {
  QTimer::singleShot(0, window_.get(), [action = std::move(action)] { Dispatch(action); });
}

void TForm::PlaceControl(TControl& control, const TRect& rect) {
  detail::QtWidget(control).setGeometry(detail::ToQRect(rect));
}

}  // namespace widgets

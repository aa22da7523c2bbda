#include "widgets/lookupdialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

#include "widgets/application.h"
#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/accessibility/announcement_p.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/desktop/dialogplacement_p.h"
#include "widgets/qt/desktop/x11desktop_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/shared/lookuptexts.h"

namespace widgets {

namespace {

// Narrow enough to stand beside the window rather than over the chart.
constexpr int kBoxWidth = 340;
constexpr int kBoxHeight = 280;

QString Utf8(const core::Utf8Text& text) { return detail::Utf8ToQString(text); }

// The line is one line (OneLineText), whatever way the text came in: a
// validator sees every change.
class OneLine : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override {
    const std::u16string_view text(reinterpret_cast<const char16_t*>(input.utf16()),
                                   static_cast<std::size_t>(input.size()));
    const std::u16string joined = detail::OneLineText(text, &position);
    if (joined.size() != text.size() || joined != text) input = QString::fromStdU16String(joined);
    return Acceptable;
  }
};

// The list of choices. Its current row follows the line's keys, and a list
// view tells assistive technology that each new current row has the focus,
// whether the view has it or not: the screen reader would leave the line at
// every keystroke. This one moves its current row without that word; the
// line's description says what was picked.
class ChoiceList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    QAbstractItemView::currentChanged(current, previous);
  }
};

// Places `box` beside the owner's window, on the side of its screen with room
// for it (right first, then left), its top level with the window's; where
// neither side has room, below or above the window; else the toolkit centres
// it over the window. Without an owner, where every dialog without one
// stands. Positions are of the outer frames.
void PlaceBeside(QDialog& box, QWidget* owner) {
  if (owner == nullptr) {
    detail::PlaceDialog(box, nullptr);
    return;
  }
  box.ensurePolished();
  if (QLayout* layout = box.layout()) layout->activate();
  box.resize(box.size().expandedTo(box.minimumSizeHint()));
  const QWidget* window = owner->window();
  const QRect ownerFrame = window->frameGeometry();
  const QRect area = window->screen()->availableGeometry();

  QMargins frame;
  if (const std::optional<QMargins> announced = detail::AnnouncedFrame(box)) {
    frame = *announced;
  } else if (const QWindow* ownerWindow = window->windowHandle()) {
    frame = ownerWindow->frameMargins();
  }
  const QSize outer = box.size().grownBy(frame);
  const auto clampTo = [](int value, int low, int high) {
    return std::max(low, std::min(value, high));
  };
  const int alignedTop =
      clampTo(ownerFrame.top(), area.top(), area.top() + area.height() - outer.height());
  const int alignedLeft =
      clampTo(ownerFrame.left(), area.left(), area.left() + area.width() - outer.width());
  std::optional<QPoint> topLeft;
  if (ownerFrame.right() + 1 + outer.width() <= area.right() + 1) {
    topLeft = QPoint(ownerFrame.right() + 1, alignedTop);
  } else if (ownerFrame.left() - outer.width() >= area.left()) {
    topLeft = QPoint(ownerFrame.left() - outer.width(), alignedTop);
  } else if (ownerFrame.bottom() + 1 + outer.height() <= area.bottom() + 1) {
    topLeft = QPoint(alignedLeft, ownerFrame.bottom() + 1);
  } else if (ownerFrame.top() - outer.height() >= area.top()) {
    topLeft = QPoint(alignedLeft, ownerFrame.top() - outer.height());
  }
  if (!topLeft) return;
  // The box's window exists now, so the toolkit takes a position as the
  // client area's: give the client area's place inside the frame.
  box.setGeometry(QRect(*topLeft + QPoint(frame.left(), frame.top()), box.size()));
}

// The box: a labelled line above a labelled list, OK and Cancel below. The
// line keeps the keyboard focus; the keys that move through a list are
// passed on to the list, so the user can type and pick without leaving it.
class LookupBox : public QDialog {
 public:
  LookupBox(QWidget* owner, const TLookupDialog& dialog)
      : QDialog(owner),
        lookup_(dialog.OnLookup),
        act_(dialog.OnAct),
        nothingToTake_(dialog.NothingToTake) {
    // A dialog: a title and a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Utf8(dialog.Caption));
    line_ = new QLineEdit(this);
    line_->setMaxLength(dialog.MaxLength);
    line_->setValidator(new OneLine(line_));
    line_->setText(Utf8(detail::CutToLength(dialog.Text(), dialog.MaxLength)));
    line_->setObjectName("LookupText");
    list_ = new ChoiceList(this);
    list_->setObjectName("LookupChoices");
    // The list never takes the focus (not even from a click): the line keeps
    // it, so a screen reader stays in the line while the list changes.
    list_->setFocusPolicy(Qt::NoFocus);
    // A long reading wraps at the list's width instead of being cut.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* textLabel = new QLabel(Utf8(dialog.TextLabel), this);
    textLabel->setBuddy(line_);
    auto* choicesLabel = new QLabel(Utf8(dialog.ChoicesLabel), this);
    choicesLabel->setBuddy(list_);
    // A list view's accessible name does not come from its label by itself.
    list_->setAccessibleName(detail::SpokenCaption(choicesLabel->text()));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : {static_cast<QWidget*>(textLabel), static_cast<QWidget*>(line_),
                            static_cast<QWidget*>(choicesLabel), static_cast<QWidget*>(list_),
                            static_cast<QWidget*>(buttons_)}) {
      layout->addWidget(widget);
    }
    resize(kBoxWidth, kBoxHeight);

    line_->installEventFilter(this);
    connect(line_, &QLineEdit::textChanged, this, [this] { ShowChoices(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { TakeChoice(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { DescribePick(row); });
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] { TakeChoice(); });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    line_->selectAll();
    ShowChoices();
    PlaceBeside(*this, owner);
  }

  core::Utf8Text Text() const { return detail::QStringToUtf8(line_->text()); }
  int Chosen() const { return chosen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == line_ && event->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: QCoreApplication::sendEvent(list_, event); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          if (hasChoices_) break;
          // OK is disabled and the key would do nothing without a word.
          SayNothingToTake();
          return true;
        default: break;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  void ShowChoices() {
    TLookupChoices choices;
    const core::Utf8Text text = Text();
    Dispatch([&] {
      if (lookup_) choices = lookup_(text);
    });
    hasChoices_ = !choices.Items.empty();
    firstAction_ = choices.FirstAction;
    // The rows change without a word: the summary below speaks for them.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const core::Utf8Text& item : choices.Items) list_->addItem(Utf8(item));
    if (!hasChoices_) {
      // Shown where the choices would be, but nothing to pick.
      for (const core::Utf8Text& line : detail::MessageRows(choices.Message)) {
        auto* message = new QListWidgetItem(Utf8(line), list_);
        message->setFlags(Qt::NoItemFlags);
      }
    }
    if (hasChoices_) list_->setCurrentRow(0);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(hasChoices_);

    nothingToTakeText_ = Utf8(detail::NothingToTakeText(nothingToTake_, choices));
    Describe(Utf8(detail::ChoicesSummary(choices)));
  }

  // The choice Up, Down or the mouse picked, with its place in the list.
  void DescribePick(int row) {
    if (!hasChoices_ || row < 0) return;
    Describe(Utf8(
        detail::PickText(row, list_->count(), detail::QStringToUtf8(list_->item(row)->text()))));
  }

  void SayNothingToTake() {
    const QString why = nothingToTakeText_;
    if (why.isEmpty()) return;
    // Said again at every press, even when the text is the same.
    Describe(QString());
    Describe(why);
  }

  // The line's description is what a screen reader hears of the list while
  // the focus stays in the line: it speaks a changed description of the
  // focused object.
  void Describe(const QString& text) {
    if (line_->accessibleDescription() == text) return;
    line_->setAccessibleDescription(text);
    // At the opening, the line is read with its description.
    if (isVisible()) announcement_->Say(text);
  }

  void TakeChoice() {
    if (!hasChoices_ || list_->currentRow() < 0) {
      SayNothingToTake();
      return;
    }
    const int row = list_->currentRow();
    if (detail::IsAction(firstAction_, row)) {
      const core::Utf8Text text = Text();
      Dispatch([&] {
        if (act_) act_(text, row);
      });
      return;
    }
    chosen_ = row;
    accept();
  }

  std::function<TLookupChoices(const core::Utf8Text&)> lookup_;
  std::function<void(const core::Utf8Text&, int)> act_;
  core::Utf8Text nothingToTake_;
  QString nothingToTakeText_;
  QLineEdit* line_ = nullptr;
  QListWidget* list_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  std::unique_ptr<detail::Announcement> announcement_ = std::make_unique<detail::Announcement>();
  bool hasChoices_ = false;
  std::size_t firstAction_ = static_cast<std::size_t>(-1);
  int chosen_ = -1;
};

}  // namespace

bool TLookupDialog::Execute(TForm* owner) {
  LookupBox box(detail::QtWidgetOrNull(owner), *this);
  const bool taken = box.exec() == QDialog::Accepted;
  text_ = box.Text();
  itemIndex_ = taken ? box.Chosen() : -1;
  return taken;
}

}  // namespace widgets

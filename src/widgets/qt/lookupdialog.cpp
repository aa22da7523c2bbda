#include "widgets/lookupdialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/application.h"
#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace {

QString Utf8(const core::Utf8Text& text) { return detail::Utf8ToQString(text); }

// The box: a labelled line above a labelled list, OK and Cancel below. The
// line keeps the keyboard focus; the keys that move through a list are
// passed on to the list, so the user can type and pick without leaving it.
class LookupBox : public QDialog {
 public:
  LookupBox(QWidget* owner, const TLookupDialog& dialog,
            std::function<TLookupChoices(const core::Utf8Text&)> lookup)
      : QDialog(owner), lookup_(std::move(lookup)) {
    setWindowTitle(Utf8(dialog.Caption));
    line_ = new QLineEdit(this);
    line_->setMaxLength(dialog.MaxLength);
    line_->setText(Utf8(dialog.Text()).left(dialog.MaxLength));
    line_->setObjectName("LookupText");
    list_ = new QListWidget(this);
    list_->setObjectName("LookupChoices");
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
    resize(440, 280);

    line_->installEventFilter(this);
    connect(line_, &QLineEdit::textChanged, this, [this] { ShowChoices(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { TakeChoice(); });
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] { TakeChoice(); });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    line_->selectAll();
    ShowChoices();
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
    list_->clear();
    for (const core::Utf8Text& item : choices.Items) list_->addItem(Utf8(item));
    if (choices.Items.empty() && !choices.Message.empty()) {
      // Shown where the choices would be, but nothing to pick.
      auto* message = new QListWidgetItem(Utf8(choices.Message), list_);
      message->setFlags(Qt::NoItemFlags);
    }
    hasChoices_ = !choices.Items.empty();
    if (hasChoices_) list_->setCurrentRow(0);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(hasChoices_);
  }

  void TakeChoice() {
    if (!hasChoices_ || list_->currentRow() < 0) return;
    chosen_ = list_->currentRow();
    accept();
  }

  std::function<TLookupChoices(const core::Utf8Text&)> lookup_;
  QLineEdit* line_ = nullptr;
  QListWidget* list_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  bool hasChoices_ = false;
  int chosen_ = -1;
};

}  // namespace

bool TLookupDialog::Execute(TForm* owner) {
  LookupBox box(detail::QtWidgetOrNull(owner), *this, OnLookup);
  const bool taken = box.exec() == QDialog::Accepted;
  text_ = box.Text();
  itemIndex_ = taken ? box.Chosen() : -1;
  return taken;
}

}  // namespace widgets

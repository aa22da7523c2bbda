// The message box and the text window over Qt: QMessageBox, and a dialog
// with a read-only QPlainTextEdit.

#include "widgets/messagebox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/qt/control_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

bool AskYesNo(TForm* owner, const std::string& ansiCaption, const core::Utf8Text& question) {
  QMessageBox box(QMessageBox::Question, detail::AnsiToQString(ansiCaption),
                  detail::Utf8ToQString(question), QMessageBox::Yes | QMessageBox::No,
                  detail::QtWidgetOrNull(owner));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void ShowTextWindow(TForm* owner, const core::Utf8Text& title, const core::Utf8Text& text) {
  QDialog dialog(detail::QtWidgetOrNull(owner));
  dialog.setObjectName("TextWindow");
  dialog.setWindowTitle(detail::Utf8ToQString(title));
  auto* view = new QPlainTextEdit(detail::Utf8ToQString(text), &dialog);
  view->setObjectName("Text");
  view->setReadOnly(true);
  // Keeps the cursor, so that the arrow keys move a screen reader's reading.
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setAccessibleName(dialog.windowTitle());
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The keys' table is aligned in columns: a fixed-pitch face keeps them.
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics metrics(view->font());
  int widest = 0;
  const QStringList lines = view->toPlainText().split('\n');
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  view->setMinimumSize(std::min(widest + 4 * metrics.averageCharWidth(), 900),
                       std::min(static_cast<int>(lines.size() + 2) * metrics.lineSpacing(), 560));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(view);
  layout->addWidget(buttons);
  view->setFocus();
  dialog.exec();
}

}  // namespace widgets

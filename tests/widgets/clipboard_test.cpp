// The clipboard receives the program's ANSI text as Unicode plain text.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "support/ansi_text.h"
#include "widgets/clipboard.h"

namespace widgets {
namespace {

// One case: name labels the test, ansi is the byte string handed to SetClipboardText, and utf8 is
// the Unicode text the clipboard must then hold.
struct ClipboardCase {
  const char* name;
  std::string ansi;
  const char* utf8;
};
// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const ClipboardCase& c, std::ostream* os) { *os << c.name; }

const ClipboardCase kCases[] = {
    {"Ascii", "41", "41"},
    {"QuotedJapaneseName", "\"" + testing_support::kDefaultFace + "\"", "\"ＭＳ Ｐゴシック\""},
    {"BackslashAndTildeStayAscii", "^\\ ~", "^\\ ~"},
    {"LoneAmpersand", "&", "&"},
};

class Clipboard : public testing::TestWithParam<ClipboardCase> {};

// The clipboard is first filled with HTML and text, so the test can see that SetClipboardText
// replaces the whole content and leaves text/plain as the only format.
TEST_P(Clipboard, HoldsTheTextAsPlainTextOnly) {
  // setMimeData hands this object to the clipboard, which takes ownership of it; the test never
  // deletes it.
  auto* previous = new QMimeData;
  previous->setHtml("<b>old</b>");
  previous->setText("old");
  QGuiApplication::clipboard()->setMimeData(previous);

  SetClipboardText(GetParam().ansi);

  const QMimeData* now = QGuiApplication::clipboard()->mimeData();
  EXPECT_EQ(now->text(), QString::fromUtf8(GetParam().utf8));
  EXPECT_FALSE(now->hasHtml());
  EXPECT_EQ(now->formats(), QStringList{"text/plain"});
}

INSTANTIATE_TEST_SUITE_P(Cases, Clipboard, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace widgets

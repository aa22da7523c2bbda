// Go to code given a text of several codes: the box lists them one a line,
// picking one goes to it, and the whole sequence's forms are offered to
// copy, each what `charthos --string` prints for the same text.

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/doublebyte.h"
#include "core/sequence.h"
#include "core/shown.h"
#include "core/unicodenames.h"
#include "main_window_fixture.h"
#include "widgets/announce.h"

namespace charthos_test {
namespace {

QLineEdit& Line(QWidget& box) { return *box.findChild<QLineEdit*>("LookupText"); }
QListWidget& List(QWidget& box) { return *box.findChild<QListWidget*>("LookupChoices"); }

std::vector<std::string> Lines(QWidget& box) {
  std::vector<std::string> lines;
  for (int i = 0; i < List(box).count(); ++i)
    lines.push_back(List(box).item(i)->text().toStdString());
  return lines;
}

// " – NAME" for a character the names table names; nothing for one it does
// not (the table of the double-byte pages' characters may be missing).
std::string NameOf(char32_t c) {
  const std::string name(core::UnicodeName(c));
  return name.empty() ? "" : " – " + name;
}

// What `charthos --string TEXT` prints for `text`, line by line.
std::vector<std::string> TerminalLines(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = std::string(CHARTHOS_PROGRAM) + " --string " + quoted;
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  std::string line;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  pclose(pipe);
  return lines;
}

struct StripCase {
  const char* name;
  std::string text;
  std::vector<std::string> codes;            // the strip's lines for the codes
  int picked;                                // a line to pick
  Cell cell;                                 // where picking it goes (horizontal layout)
  std::optional<core::DoubleByteCode> pair;  // or the pair it goes to
  std::vector<std::string> forms;            // the labels of the forms offered, in order
};
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kAllForms = {"c string", "python", "json", "shell", "url", "hex"};
const std::string kEightBitsOff = " (8 bits are off: choosing it turns them on)";

const StripCase kStrips[] = {
    {"EscapeSequence",
     "\\e[2J",
     {"0 – 1B – ESC – ESCAPE", "1 – 5B – [ – LEFT SQUARE BRACKET", "2 – 32 – 2 – DIGIT TWO",
      "3 – 4A – J – LATIN CAPITAL LETTER J"},
     0,
     {12, 2},
     std::nullopt,
     kAllForms},
    {"WordAndLineEnd",
     "Hello\\r\\n",
     {"0 – 48 – H – LATIN CAPITAL LETTER H", "1 – 65 – e – LATIN SMALL LETTER E",
      "2 – 6C – l – LATIN SMALL LETTER L", "3 – 6C – l – LATIN SMALL LETTER L",
      "4 – 6F – o – LATIN SMALL LETTER O", "5 – 0D – CR – CARRIAGE RETURN",
      "6 – 0A – LF – LINE FEED"},
     5,
     {14, 1},
     std::nullopt,
     kAllForms},
    {"CaretPair",
     "^[[A",
     {"0 – 1B – ESC – ESCAPE", "1 – 5B – [ – LEFT SQUARE BRACKET",
      "2 – 41 – A – LATIN CAPITAL LETTER A"},
     2,
     {2, 5},
     std::nullopt,
     kAllForms},
    // Two double-byte characters of 932, each one code, the second found
    // in its lead byte's chart.
    {"DoubleByteCharacters",
     "表示",
     {"0 – 95 5C – 表" + NameOf(U'表') +
          " (the trail byte 5C is \\ (REVERSE SOLIDUS) in ASCII: a program that reads the "
          "bytes as ASCII mis-splits 表 there)" +
          kEightBitsOff,
      "2 – 8E A6 – 示" + NameOf(U'示') + kEightBitsOff},
     1,
     {},
     core::DoubleByteCode{0x8E, 0xA6},
     kAllForms},
    // A lead byte at the end is told, and the sequence is no text for JSON.
    {"LoneLeadByte",
     "A\\x83",
     {"0 – 41 – A – LATIN CAPITAL LETTER A",
      "1 – 83 – lead byte without its trail byte: nothing follows" + kEightBitsOff},
     1,
     {4, 9},
     std::nullopt,
     {"c string", "python", "shell", "url", "hex"}},
};

class SequenceStrip : public MainWindowTest, public testing::WithParamInterface<StripCase> {
 protected:
  // Opens the box with `text` in the line; `answer` works it and must close it.
  void Box(const std::string& text, const std::function<void(QWidget&)>& answer) {
    WithModal<QDialog>([&] { Key(Qt::Key_T, Qt::ControlModifier); },
                       [&](QDialog& box) {
                         Line(box).setText(QString::fromStdString(text));
                         answer(box);
                       });
  }
  // Opens the box with `text` and takes line `index`.
  void Take(const std::string& text, int index) {
    Box(text, [&](QWidget& box) {
      for (int i = 0; i < index; ++i) QTest::keyClick(&Line(box), Qt::Key_Down);
      QTest::keyClick(&Line(box), Qt::Key_Return);
    });
  }
};

TEST_P(SequenceStrip, ListsEachCodeThenTheFormsToCopy) {
  const StripCase& c = GetParam();
  Start();
  std::vector<std::string> lines;
  Box(c.text, [&](QWidget& box) {
    lines = Lines(box);
    box.close();
  });
  // The forms' lines as the terminal prints them: "c string: "\033[2J"".
  std::vector<std::string> expected = c.codes;
  for (const std::string& terminal : TerminalLines(c.text)) {
    for (const std::string& label : c.forms) {
      if (terminal.rfind(label + ": ", 0) == 0) expected.push_back("Copy as " + terminal);
    }
  }
  ASSERT_EQ(expected.size(), c.codes.size() + c.forms.size()) << "the terminal printed no form";
  EXPECT_EQ(lines, expected);
}

TEST_P(SequenceStrip, PickingACodeGoesToIt) {
  const StripCase& c = GetParam();
  Start();
  Take(c.text, c.picked);
  EXPECT_EQ(window().ShowsLeadChart(), c.pair.has_value());
  if (c.pair) {
    EXPECT_EQ(window().CurrentPair(), *c.pair);
  } else {
    EXPECT_EQ((Cell{grid().Col(), grid().Row()}), c.cell);
  }
}

// Each form copied is the terminal's for the same text, said as copies are;
// the box stays open for the next, and the chart stays where it was.
TEST_P(SequenceStrip, PickingAFormCopiesWhatTheTerminalPrints) {
  const StripCase& c = GetParam();
  const std::vector<std::string> terminal = TerminalLines(c.text);
  Start();
  RecordSelectCells();
  Box(c.text, [&](QWidget& box) {
    for (std::size_t i = 0; i < c.codes.size(); ++i) QTest::keyClick(&Line(box), Qt::Key_Down);
    for (const std::string& form : c.forms) {
      QGuiApplication::clipboard()->setText("before");
      QTest::keyClick(&Line(box), Qt::Key_Return);
      ASSERT_TRUE(box.isVisible()) << form;
      const std::string copied = QGuiApplication::clipboard()->text().toStdString();
      EXPECT_NE(std::find(terminal.begin(), terminal.end(), form + ": " + copied), terminal.end())
          << form << ": " << copied;
      EXPECT_EQ(widgets::LastAnnouncement(window()).Units(), "Copied " + core::Shown(copied));
      QTest::keyClick(&Line(box), Qt::Key_Down);
    }
    box.close();
  });
  EXPECT_TRUE(selectCells.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, SequenceStrip, testing::ValuesIn(kStrips),
                         [](const testing::TestParamInfo<StripCase>& info) {
                           return std::string(info.param.name);
                         });

// The copied C string and hex bytes read back as the sequence.
TEST_F(SequenceStrip, TheCopiedFormsReadBack) {
  Start();
  const std::string text = "Hello\\r\\n";
  const core::Bytes bytes = {'H', 'e', 'l', 'l', 'o', 0x0D, 0x0A};
  const auto copy = [&](int index) {
    Box(text, [&](QWidget& box) {
      for (int i = 0; i < index; ++i) QTest::keyClick(&Line(box), Qt::Key_Down);
      QTest::keyClick(&Line(box), Qt::Key_Return);
      box.close();
    });
    return QGuiApplication::clipboard()->text().toStdString();
  };
  const std::string cString = copy(7);
  ASSERT_GE(cString.size(), 2u);
  const auto cRead =
      core::ReadSequence(cString.substr(1, cString.size() - 2), core::AsciiOnlyCharacters());
  EXPECT_EQ(std::get<core::Bytes>(cRead), bytes) << cString;
  const auto hexRead = core::ReadHexBytes(copy(12));
  EXPECT_EQ(std::get<core::Bytes>(hexRead), bytes);
}

// A screen reader hears the count, the first code and the forms' number.
TEST_F(SequenceStrip, IsSummedUpForAScreenReader) {
  Start();
  std::string spoken;
  Box("\\e[2J", [&](QWidget& box) {
    spoken = Line(box).accessibleDescription().toStdString();
    box.close();
  });
  EXPECT_EQ(spoken, "4 codes, first: 0 – 1B – ESC – ESCAPE; then the sequence in 6 forms to copy");
}

}  // namespace
}  // namespace charthos_test

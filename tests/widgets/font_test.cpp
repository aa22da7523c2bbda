// Fonts and colours as Qt sees them: the Windows face names the program
// stores resolve to the installed IPA faces with the metrics the window is
// sized by, heights follow the Windows sign rule, system colours come from
// the palette; and the byte and key conversions at the edge to Qt.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

#include "support/ansi_text.h"
#include "widgets/font.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {
namespace {

using testing_support::kDefaultFace;

TFont FontNamed(const std::string& face, int height = -12) {
  TFont font;
  font.SetName(face);
  font.SetCharset(CharsetNumber(FontCharset::kShiftJis));
  font.SetHeight(height);
  return font;
}

TEST(Fonts, TheDefaultFaceHasTheMetricsTheWindowIsSizedBy) {
  const TFont font = FontNamed(kDefaultFace);
  EXPECT_EQ(QFontInfo(detail::ToQFont(font)).family(), "IPAPGothic");
  EXPECT_EQ(TextHeight(font, "gW"), 13);
  EXPECT_EQ(TextWidth(font, "WWW"), 33);
}

struct FaceCase {
  const char* name;
  std::string face;  // Shift-JIS bytes
  const char* family;
};

class FaceSubstitution : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceSubstitution, WindowsJapaneseFacesResolveToTheirIpaEquivalents) {
  EXPECT_EQ(QFontInfo(detail::ToQFont(FontNamed(GetParam().face))).family(), GetParam().family);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceSubstitution,
    testing::Values(FaceCase{"ProportionalGothic", kDefaultFace, "IPAPGothic"},
                    FaceCase{"FixedGothic", "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E",
                             "IPAGothic"},
                    FaceCase{"UiGothic", "MS UI Gothic", "IPAPGothic"},
                    FaceCase{"Meiryo", "\x83\x81\x83\x43\x83\x8A\x83\x49", "IPAPGothic"}),
    [](const auto& info) { return info.param.name; });

TEST(Fonts, APositiveHeightIsTheCellHeight) {
  for (int cellHeight : {10, 13, 16, 20, 30}) {
    EXPECT_NEAR(TextHeight(FontNamed(kDefaultFace, cellHeight), "gW"), cellHeight, 1) << cellHeight;
  }
  // The character height 12 and the cell height 13 name the same font.
  EXPECT_EQ(detail::ToQFont(FontNamed(kDefaultFace, 13)).pixelSize(), 12);
}

// A stored height far beyond any screen must not stall every measurement: it
// is drawn as the largest height of its kind (character or cell height), as
// on Windows.
TEST(Fonts, HeightsBeyondAnyScreenAreDrawnAtTheLargestSize) {
  EXPECT_EQ(detail::ToQFont(FontNamed(kDefaultFace, -kMaxDrawnFontHeight)).pixelSize(), 128);
  const int largestCell = detail::ToQFont(FontNamed(kDefaultFace, kMaxDrawnFontHeight)).pixelSize();
  EXPECT_GT(largestCell, 100);
  for (int height : {5000, 2147483647}) {
    EXPECT_EQ(detail::ToQFont(FontNamed(kDefaultFace, height)).pixelSize(), largestCell) << height;
  }
  for (int height : {-5000, -2147483647, -2147483647 - 1}) {
    EXPECT_EQ(detail::ToQFont(FontNamed(kDefaultFace, height)).pixelSize(), 128) << height;
  }
}

TEST(Fonts, StyleBitsAndPitchReachTheQtFont) {
  TFont font = FontNamed(kDefaultFace);
  font.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
  font.SetPitch(2);
  const QFont q = detail::ToQFont(font);
  EXPECT_TRUE(q.bold());
  EXPECT_TRUE(q.italic());
  EXPECT_TRUE(q.underline());
  EXPECT_TRUE(q.strikeOut());
  EXPECT_TRUE(q.fixedPitch());
  EXPECT_FALSE(detail::ToQFont(FontNamed(kDefaultFace)).bold());
}

struct NameCase {
  const char* name;
  std::string given, kept;
};

class FontName : public testing::TestWithParam<NameCase> {};

TEST_P(FontName, IsKeptToThirtyOneBytes) {
  TFont font;
  font.SetName("Before");
  font.SetName(GetParam().given);
  EXPECT_EQ(font.Name(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FontName,
    testing::Values(NameCase{"Empty", "", "Before"}, NameCase{"Short", "Arial", "Arial"},
                    NameCase{"Long", std::string(40, 'x'), std::string(31, 'x')},
                    NameCase{"DoubleByteAcrossTheLimit", std::string(30, 'x') + "\x83\x53",
                             std::string(30, 'x') + "\x83"},
                    NameCase{"DoubleByteWithinTheLimit", std::string(29, 'x') + "\x83\x53",
                             std::string(29, 'x') + "\x83\x53"}),
    [](const auto& info) { return info.param.name; });

TEST(Colours, SystemColoursComeFromThePalette) {
  const QPalette palette = QGuiApplication::palette();
  EXPECT_EQ(ColorToRGB(platform::clWindow), detail::FromQColor(palette.color(QPalette::Base)));
  EXPECT_EQ(ColorToRGB(platform::clHighlight),
            detail::FromQColor(palette.color(QPalette::Highlight)));
  EXPECT_EQ(ColorToRGB(platform::clBtnFace), detail::FromQColor(palette.color(QPalette::Button)));
  EXPECT_EQ(ColorToRGB(platform::clWindowText), detail::FromQColor(palette.color(QPalette::Text)));
}

TEST(Colours, ExplicitColoursAreRedInTheLowByte) {
  EXPECT_EQ(detail::ToQColor(platform::Rgb(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(detail::ToQColor(platform::clNavy), QColor(0, 0, 128));
  EXPECT_EQ(detail::FromQColor(QColor(1, 2, 3)), platform::Rgb(1, 2, 3));
  EXPECT_EQ(ColorToRGB(platform::clTeal), platform::clTeal);
  EXPECT_EQ(detail::ToQColor(platform::clNone).alpha(), 0);
  EXPECT_EQ(ColorToRGB(platform::clNone), platform::clNone);
}

TEST(AnsiText, EveryByteCrossesToQtAndBack) {
  // "あ", a zero byte, "x".
  const std::string ansi("\x82\xA0\0x", 4);
  const QString text = detail::AnsiToQString(ansi);
  EXPECT_EQ(text, QString::fromUtf8("\u3042") + QChar(0) + "x");
  EXPECT_EQ(detail::QStringToAnsi(text), ansi);
}

struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  Word vk;
};

class KeyOfEvent : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyOfEvent, IsTheWindowsCodeOfTheKey) {
  const QKeyEvent event(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(detail::ToVirtualKey(event), GetParam().vk);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOfEvent,
    testing::Values(
        KeyCase{"Letter", Qt::Key_H, Qt::ControlModifier, 'H'},
        KeyCase{"Digit", Qt::Key_4, Qt::NoModifier, '4'},
        KeyCase{"ShiftedDigit", Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        KeyCase{"KeypadDigit", Qt::Key_5, Qt::KeypadModifier, 0x65},
        KeyCase{"F10", Qt::Key_F10, Qt::ShiftModifier, KeyCode(VirtualKey::kF10)},
        KeyCase{"MenuKey", Qt::Key_Menu, Qt::NoModifier, KeyCode(VirtualKey::kApps)},
        KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, KeyCode(VirtualKey::kPageDown)},
        KeyCase{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, KeyCode(VirtualKey::kTab)},
        KeyCase{"Unknown", Qt::Key_Launch0, Qt::NoModifier, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ShiftState, CombinesModifiersAndHeldButtons) {
  EXPECT_EQ(detail::ToShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
            ssShift | ssCtrl | ssAlt);
  EXPECT_EQ(detail::ToShiftState(Qt::MetaModifier, Qt::LeftButton | Qt::MiddleButton),
            ssLeft | ssMiddle);
}

// Alike is one glyph, glyphs of one outline (DejaVu Sans draws the Latin A
// and the Greek Alpha from the same outline under two glyphs), or glyphs
// drawn alike: the IPA faces draw U+005C with a yen sign of their own.
struct AlikeCase {
  const char* face;
  char32_t a;
  char32_t b;
  bool alike;
};

TEST(Fonts, DrawsAlikeComparesTheGlyphsTheFaceDraws) {
  for (const AlikeCase& c :
       {AlikeCase{"DejaVu Sans", U'A', U'A', true}, AlikeCase{"DejaVu Sans", U'A', U'\u0391', true},
        AlikeCase{"DejaVu Sans", U'A', U'B', false},
        AlikeCase{"DejaVu Sans", U'\\', U'\u00A5', false},
        AlikeCase{"IPAGothic", U'\\', U'\u00A5', true},
        AlikeCase{"IPAPGothic", U'\\', U'\u00A5', true},
        AlikeCase{"IPAGothic", U'~', U'\u203E', false},
        // Two outlines, but the same letter to the eye.
        AlikeCase{"IPAGothic", U'A', U'\u0391', true},
        // a character no face here has
        AlikeCase{"DejaVu Sans", U'\U000E0100', U'\U000E0100', false}}) {
    EXPECT_EQ(DrawsAlike(FontNamed(c.face), c.a, c.b), c.alike)
        << c.face << " U+" << std::hex << static_cast<unsigned>(c.a) << " U+"
        << static_cast<unsigned>(c.b);
  }
}

}  // namespace
}  // namespace widgets

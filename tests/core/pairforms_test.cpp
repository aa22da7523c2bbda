#include "core/pairforms.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

struct PairCase {
  DoubleByteCode code;
  char32_t character;
  std::string cString, pythonBytes, json, html, urlBytes, urlUtf8;
};

// ア, 表, ソ and 宗 in 932: a letter, a backslash and an at sign as the
// trail byte; 가 in 949, whose trail byte is a letter; an unassigned pair.
const PairCase kCases[] = {
    {{0x83, 0x41},
     U'ア',
     R"("\x83\x41")",
     R"(b'\x83A')",
     R"("ア")",
     "&#12450;",
     "%83%41",
     "%E3%82%A2"},
    {{0x95, 0x5C},
     U'表',
     R"("\x95\x5c")",
     R"(b'\x95\\')",
     R"("表")",
     "&#34920;",
     "%95%5C",
     "%E8%A1%A8"},
    {{0x83, 0x5C},
     U'ソ',
     R"("\x83\x5c")",
     R"(b'\x83\\')",
     R"("ソ")",
     "&#12477;",
     "%83%5C",
     "%E3%82%BD"},
    {{0x8F, 0x40},
     U'宗',
     R"("\x8f\x40")",
     R"(b'\x8f@')",
     R"("宗")",
     "&#23447;",
     "%8F%40",
     "%E5%AE%97"},
    {{0xB0, 0xA1},
     U'가',
     R"("\xb0\xa1")",
     R"(b'\xb0\xa1')",
     R"("가")",
     "&#44032;",
     "%B0%A1",
     "%EA%B0%80"},
    {{0x85, 0x9F}, kNoCharacter, R"("\x85\x9f")", R"(b'\x85\x9f')", "", "", "%85%9F", ""},
};

TEST(PairLiteralForms, WriteTheBytesOrTheCharacterAsEachLanguageDoes) {
  for (const PairCase& c : kCases) {
    SCOPED_TRACE(std::to_string(c.code.Value()));
    const std::vector<PairLiteral> expected = {
        {PairForm::CString, Utf8Text(c.cString)},
        {PairForm::PythonBytes, Utf8Text(c.pythonBytes)},
        {PairForm::Json, Utf8Text(c.json)},
        {PairForm::Html, Utf8Text(c.html)},
        {PairForm::UrlBytes, Utf8Text(c.urlBytes)},
        {PairForm::UrlUtf8, Utf8Text(c.urlUtf8)},
    };
    EXPECT_EQ(PairLiteralForms(c.code, c.character), expected);
  }
}

TEST(PairLiteralForms, PythonBytesPickTheQuoteAsReprDoes) {
  // No double-byte code page has a quote as a trail byte, but the form is
  // repr()'s for any two bytes.
  EXPECT_EQ(PairLiteralText(PairForm::PythonBytes, {0x81, '\''}, kNoCharacter).Units(),
            R"(b"\x81'")");
  EXPECT_EQ(PairLiteralText(PairForm::PythonBytes, {0x81, '"'}, kNoCharacter).Units(),
            R"(b'\x81"')");
  EXPECT_EQ(PairLiteralText(PairForm::PythonBytes, {0x81, '\t'}, kNoCharacter).Units(),
            R"(b'\x81\t')");
}

TEST(PairFormCaption, TellsTheCodePageBytesFromUtf8) {
  EXPECT_EQ(PairFormCaption(PairForm::CString), "C string (code page bytes)");
  EXPECT_EQ(PairFormCaption(PairForm::PythonBytes), "Python bytes (code page bytes)");
  EXPECT_EQ(PairFormCaption(PairForm::Json), "JSON");
  EXPECT_EQ(PairFormCaption(PairForm::Html), "HTML");
  EXPECT_EQ(PairFormCaption(PairForm::UrlBytes), "URL (code page bytes)");
  EXPECT_EQ(PairFormCaption(PairForm::UrlUtf8), "URL (UTF-8)");
}

}  // namespace
}  // namespace core

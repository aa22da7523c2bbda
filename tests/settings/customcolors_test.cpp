/*
 * Tests how the sixteen ColorA to ColorP entries of a [CustomColors] section move between the
 * settings file, a list of "Name=value" strings and the platform's slot array. Data flows from
 * LoadCustomColors into the list, through CustomColorsFromList into slots, back through
 * CustomColorsToList, and out through SaveCustomColors. Each test checks one or more of these
 * steps against exact file bytes or slot values. Parameterized suites fix how a slot is written as
 * hex text, how a value is read back, and which values raise a conversion error. Each fixture has
 * its own TempDir, so tests do not depend on one another.
 */
#include "settings/customcolors.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/error.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class CustomColorsTest : public testing::Test {
 protected:
  TempDir dir_;
  // path_ must stay declared after dir_, because members are initialized in declaration order and
  // path_ is built from dir_.
  const std::string path_ = dir_ / "charthos.INI";
};

// Builds the list a full load of an all-white section gives: sixteen entries from ColorA=FFFFFF to
// ColorP=FFFFFF, with index slot replaced by entry. For example, slot 2 replaces the ColorC line.
// slot must be below 16, or the assignment indexes past the list.
std::vector<std::string> AllWhiteExcept(std::size_t slot, const std::string& entry) {
  std::vector<std::string> list;
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    list.push_back(std::string("Color") + letter + "=FFFFFF");
  }
  list[slot] = entry;
  return list;
}

TEST_F(CustomColorsTest, LoadGivesSixteenEntriesWithWhiteForMissingKeys) {
  // ColorA is in lower case, ColorB is missing, ColorP is empty and ColorQ is outside the sixteen,
  // so one load covers each case.
  WriteBytes(path_, "[CustomColors]\r\nColorA=ffffff\r\nColorC=0000FF\r\nColorP=\r\nColorQ=1\r\n");
  // The stale entry shows that the load replaces the list rather than appending to it.
  std::vector<std::string> list{"left over"};
  settings::LoadCustomColors(settings::IniFile(path_), list);
  // Present entries keep their text exactly, case and empty value included, while ColorQ is
  // dropped.
  std::vector<std::string> expected = AllWhiteExcept(0, "ColorA=ffffff");
  expected[2] = "ColorC=0000FF";
  expected[15] = "ColorP=";
  EXPECT_EQ(list, expected);
}

TEST_F(CustomColorsTest, LoadFromNoFileIsAllWhite) {
  std::vector<std::string> list;
  settings::LoadCustomColors(settings::IniFile(path_), list);
  // Replacing slot 0 with its own white entry gives the plain all-white list.
  EXPECT_EQ(list, AllWhiteExcept(0, "ColorA=FFFFFF"));
}

// The colour dialog's round trip: load, convert to slots, convert back after
// OK, save. Lower-case digits come back upper case, an empty value as unset,
// and a key the dialog does not know stays as it was.
TEST_F(CustomColorsTest, DialogRoundTripRewritesTheSixteenKeysOnly) {
  WriteBytes(path_, "; mine\r\n[CustomColors]\r\nColorQ=keep\r\nColorA=ffffff\r\nColorP=\r\n");
  settings::IniFile ini(path_);
  std::vector<std::string> list;
  settings::LoadCustomColors(ini, list);

  // An empty value becomes kUnsetCustomColor, which CustomColorsToList writes back as FFFFFFFF.
  platform::CustomColorSlots slots = settings::CustomColorsFromList(list);
  EXPECT_EQ(slots[0], 0x00FFFFFFu);
  EXPECT_EQ(slots[15], platform::kUnsetCustomColor);
  // The slot holds 0x000080FF, which is written as the six digits 0080FF.
  slots[1] = 0x000080FF;  // orange chosen in the dialog
  settings::CustomColorsToList(slots, list);
  settings::SaveCustomColors(ini, list);

  // Keys already in the file (ColorA, ColorP) are rewritten in place, and the comment and ColorQ
  // are kept. ColorB to ColorO are appended after them in list order.
  EXPECT_EQ(ReadBytes(path_),
            "; mine\r\n[CustomColors]\r\nColorQ=keep\r\nColorA=FFFFFF\r\nColorP=FFFFFFFF\r\n"
            "ColorB=0080FF\r\nColorC=FFFFFF\r\nColorD=FFFFFF\r\nColorE=FFFFFF\r\n"
            "ColorF=FFFFFF\r\nColorG=FFFFFF\r\nColorH=FFFFFF\r\nColorI=FFFFFF\r\n"
            "ColorJ=FFFFFF\r\nColorK=FFFFFF\r\nColorL=FFFFFF\r\nColorM=FFFFFF\r\n"
            "ColorN=FFFFFF\r\nColorO=FFFFFF\r\n");
}

struct SlotCase {
  const char* name;
  std::uint32_t slot;
  const char* text;
};

class CustomColorTextTest : public testing::TestWithParam<SlotCase> {};

// Slot 0 holds 0, which must come out as ColorA=000000. This shows zero-padding to six digits,
// while 0x01234567 needs seven digits and gets no padding.
TEST_P(CustomColorTextTest, SlotIsWrittenWithAtLeastSixDigits) {
  platform::CustomColorSlots slots;
  slots.fill(0);
  slots[4] = GetParam().slot;
  // The old ColorE text must be replaced, not kept.
  std::vector<std::string> list = AllWhiteExcept(4, "ColorE=old");
  settings::CustomColorsToList(slots, list);
  EXPECT_EQ(list[4], std::string("ColorE=") + GetParam().text);
  EXPECT_EQ(list[0], "ColorA=000000");
}

INSTANTIATE_TEST_SUITE_P(Slots, CustomColorTextTest,
                         testing::Values(SlotCase{"White", 0x00FFFFFF, "FFFFFF"},
                                         SlotCase{"Red", 0x000000FF, "0000FF"},
                                         SlotCase{"Orange", 0x000080FF, "0080FF"},
                                         SlotCase{"MoreThanSixDigits", 0x01234567, "1234567"},
                                         SlotCase{"Unset", 0xFFFFFFFF, "FFFFFFFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
  const char* name;
  const char* entry;
  std::uint32_t slot;
};

class CustomColorValueTest : public testing::TestWithParam<ValueCase> {};

// The ColorC slot is found by its entry's name, ignoring case, so an index-2 entry named Other
// leaves it unset.
TEST_P(CustomColorValueTest, ValueIsReadAsHexDigits) {
  EXPECT_EQ(settings::CustomColorsFromList(AllWhiteExcept(2, GetParam().entry))[2],
            GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Values, CustomColorValueTest,
                         testing::Values(ValueCase{"LowerCase", "ColorC=ffffff", 0x00FFFFFF},
                                         ValueCase{"Short", "ColorC=ff", 0x000000FF},
                                         ValueCase{"EmptyIsUnset", "ColorC=", 0xFFFFFFFF},
                                         ValueCase{"MissingEntryIsUnset", "Other=1", 0xFFFFFFFF},
                                         ValueCase{"NameInAnyCase", "colorc=0000FF", 0x000000FF}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadValueCase {
  const char* name;
  const char* entry;
  const char* shown;  // the text the error names
};

class CustomColorErrorTest : public testing::TestWithParam<BadValueCase> {};

// The expected message is the value with a leading $, in quotes, followed by a fixed code page 932
// text. An 0x prefix, a leading blank, a non-hex digit or more than 32 bits each fail.
TEST_P(CustomColorErrorTest, RaisesTheConversionErrorWithTheDollar) {
  try {
    settings::CustomColorsFromList(AllWhiteExcept(7, GetParam().entry));
    // This is reached only when nothing was thrown, and FAIL returns from the test.
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), std::string("'") + GetParam().shown +
                               "' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC"
                               "\x82\xB9\x82\xF1");
  }
}

INSTANTIATE_TEST_SUITE_P(Values, CustomColorErrorTest,
                         testing::Values(BadValueCase{"NotHex", "ColorH=GG", "$GG"},
                                         BadValueCase{"Prefixed", "ColorH=0x10", "$0x10"},
                                         BadValueCase{"LeadingBlank", "ColorH= 10", "$ 10"},
                                         BadValueCase{"Over32Bits", "ColorH=100000000",
                                                      "$100000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomColorsTest, SaveSkipsEntriesWithoutAName) {
  settings::IniFile ini(path_);
  // An entry with nothing before '=' or with no '=' is skipped. The name ends at the first '=', so
  // "C=a=b" keeps "a=b" as its value, and an empty value is written as it is.
  settings::SaveCustomColors(ini, {"ColorA=1", "=2", "no equals", "ColorB=", "C=a=b"});
  EXPECT_EQ(ReadBytes(path_), "[CustomColors]\r\nColorA=1\r\nColorB=\r\nC=a=b\r\n");
}

TEST_F(CustomColorsTest, SaveToAReadOnlyFileThrowsAndChangesNothing) {
  const std::string before = "[CustomColors]\r\nColorA=000000\r\n";
  WriteBytes(path_, before);
  // The mode 0444 makes the save fail, and the file must still hold its old bytes afterwards.
  chmod(path_.c_str(), 0444);
  settings::IniFile ini(path_);
  EXPECT_THROW(settings::SaveCustomColors(ini, AllWhiteExcept(0, "ColorA=FFFFFF")),
               platform::Error);
  EXPECT_EQ(ReadBytes(path_), before);
}

}  // namespace

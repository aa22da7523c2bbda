// The code page in effect: the stored choice when it names an offered code
// page, else the font's; a settings file from before the choice existed reads
// as "From the font".

#include <gtest/gtest.h>

#include <string>

#include "platform/charsets.h"
#include "platform/codepages.h"
#include "settings/codepagechoice.h"
#include "settings/inifile.h"
#include "settings/schema.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

struct StoredCase {
  const char* name;
  const char* file;
  int choice;    // what ReadCodePageChoice gives
  int inEffect;  // what StoredCodePageInEffect gives
};

class StoredChoice : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredChoice, ReadsAsTheCodePageInEffect) {
  const StoredCase& c = GetParam();
  TempDir dir;
  const std::string path = dir / "charthos.INI";
  WriteBytes(path, c.file);
  const settings::IniSnapshot ini{settings::IniFile(path)};
  EXPECT_EQ(settings::ReadCodePageChoice(ini), c.choice);
  EXPECT_EQ(settings::StoredCodePageInEffect(ini), c.inEffect);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredChoice,
    testing::Values(
        // Files written before the key existed: the font decides, as it did.
        StoredCase{"NoFile", "", 0, 932},
        StoredCase{"FontOnly", "[Font]\r\nCharset=204\r\n", 0, 1251},
        StoredCase{"ViewOnly", "[MainWindow]\r\n8bits=1\r\n[Font]\r\nCharset=0\r\n", 0, 1252},
        // A choice wins over the font.
        StoredCase{"Chosen", "[MainWindow]\r\nCodePage=437\r\n[Font]\r\nCharset=0\r\n", 437, 437},
        StoredCase{"ChosenIso", "[MainWindow]\r\nCodePage=28605\r\n", 28605, 28605},
        StoredCase{"ChosenHex", "[MainWindow]\r\nCodePage=$3B5\r\n", 949, 949},
        // Nothing the menu could have written: the font's.
        StoredCase{"Zero", "[MainWindow]\r\nCodePage=0\r\n[Font]\r\nCharset=161\r\n", 0, 1253},
        StoredCase{"NotOffered", "[MainWindow]\r\nCodePage=1361\r\n", 0, 932},
        StoredCase{"Unknown", "[MainWindow]\r\nCodePage=12345\r\n", 0, 932},
        StoredCase{"Word", "[MainWindow]\r\nCodePage=latin1\r\n", 0, 932},
        StoredCase{"Negative", "[MainWindow]\r\nCodePage=-1252\r\n", 0, 932}),
    [](const auto& info) { return std::string(info.param.name); });

// Every code page the menu offers is stored and read back as itself.
TEST(StoredChoice, EveryOfferedCodePageReadsBack) {
  TempDir dir;
  const std::string path = dir / "charthos.INI";
  const settings::IniFile file(path);
  for (const platform::CodePage& page : platform::OfferedCodePages()) {
    settings::IniUpdate update(file);
    settings::Write(update, settings::schema::kCodePage, page.number);
    update.Commit();
    const settings::IniSnapshot ini(file);
    EXPECT_EQ(settings::ReadCodePageChoice(ini), page.number) << page.label;
    EXPECT_EQ(settings::StoredCodePageInEffect(ini), page.number) << page.label;
  }
}

TEST(CodePageInEffect, FromTheFontUnlessChosen) {
  EXPECT_EQ(
      settings::CodePageInEffect(0, platform::CharsetNumber(platform::FontCharset::kShiftJis)),
      932);
  EXPECT_EQ(settings::CodePageInEffect(0, platform::CharsetNumber(platform::FontCharset::kGreek)),
            1253);
  EXPECT_EQ(settings::CodePageInEffect(866, platform::CharsetNumber(platform::FontCharset::kGreek)),
            866);
  EXPECT_EQ(settings::CodePageInEffect(1361, platform::CharsetNumber(platform::FontCharset::kAnsi)),
            1252);
}

}  // namespace

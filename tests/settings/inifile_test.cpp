/*
 * Tests IniFile reads and writes on a real file in a TempDir, the snapshot's report on a file it
 * could not read, and ProgramSettings' choice of file. ReadInteger is checked against a table that
 * fixes its grammar: decimal with an optional sign, hex after 0x, 0X or $, and the 32-bit limits,
 * with ReadBool built on it. Writes are compared byte for byte, CRLF lines and section order
 * included, and a failed write must throw the CannotWrite message and leave the file unchanged.
 * ProgramSettingsTest points the executable path and XDG_CONFIG_HOME into the temp dir and resets
 * the path in TearDown.
 */
#include "settings/inifile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/paths.h"
#include "support/ansi_text.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteBytes;

// "<path> に書き込めません" in code page 932.
std::string CannotWrite(const std::string& path) {
  return path + " \x82\xC9\x8F\x91\x82\xAB\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";
}

class IniFileTest : public testing::Test {
 protected:
  // An IniFile on a file holding "[MainWindow]" and one line "Left=<value>".
  settings::IniFile WithLeft(const std::string& value) {
    WriteBytes(path_, "[MainWindow]\r\nLeft=" + value + "\r\n");
    // Each call rewrites the file, so only the latest value is there to read.
    return settings::IniFile(path_);
  }

  TempDir dir_;
  const std::string path_ = dir_ / "charthos.INI";
};

struct IntegerCase {
  const char* name;
  const char* text;
  int expected;  // kDefault when the text is not an integer
};

// No case parses to this value, so a refused text is told apart from a parsed one.
constexpr int kDefault = -99;

class ReadIntegerTest : public IniFileTest, public testing::WithParamInterface<IntegerCase> {};

TEST_P(ReadIntegerTest, ParsesOrGivesTheDefault) {
  EXPECT_EQ(WithLeft(GetParam().text).ReadInteger("MainWindow", "Left", kDefault),
            GetParam().expected);
}

// Decimal accepts -2147483647 to 2147483647 and refuses -2147483648. Hex is read as 32 unsigned
// bits and then taken as signed, so $FFFFFFFF gives -1 and 0x80000000 gives the most negative int.
// Leading zeros do not count toward the 32 bits, so $000000000020 gives 32.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadIntegerTest,
    testing::Values(IntegerCase{"Decimal", "32", 32}, IntegerCase{"HexWith0x", "0x20", 32},
                    IntegerCase{"HexWith0X", "0X20", 32}, IntegerCase{"HexWithDollar", "$20", 32},
                    IntegerCase{"LowerCaseHex", "$ff", 255}, IntegerCase{"LeadingBlank", " 32", 32},
                    IntegerCase{"TrailingCharacters", "32px", kDefault},
                    IntegerCase{"Negative", "-12", -12}, IntegerCase{"Plus", "+5", 5},
                    IntegerCase{"LeadingZeros", "0012", 12},
                    IntegerCase{"Largest", "2147483647", 2147483647},
                    IntegerCase{"MostNegativeAccepted", "-2147483647", -2147483647},
                    IntegerCase{"MinusTwoToThe31Refused", "-2147483648", kDefault},
                    IntegerCase{"TooLarge", "2147483648", kDefault},
                    IntegerCase{"HexAllBitsIsMinusOne", "$FFFFFFFF", -1},
                    IntegerCase{"HexTopBit", "0x80000000", -2147483647 - 1},
                    IntegerCase{"HexOver32Bits", "$100000000", kDefault},
                    IntegerCase{"HexLeadingZerosFit", "$000000000020", 32},
                    IntegerCase{"LoneDollar", "$", kDefault}, IntegerCase{"Only0x", "0x", kDefault},
                    IntegerCase{"SignBeforeDollar", "-$5", kDefault},
                    IntegerCase{"SignAfter0x", "0x-5", kDefault},
                    IntegerCase{"Empty", "", kDefault}, IntegerCase{"Word", "true", kDefault}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoolCase {
  const char* name;
  const char* text;
  bool defaultValue;
  bool expected;
};

class ReadBoolTest : public IniFileTest, public testing::WithParamInterface<BoolCase> {};

// A text that parses as an integer gives true when it is non-zero, including -1 and 0x10, and a
// text that does not parse gives the default.
TEST_P(ReadBoolTest, NonZeroIntegerIsTrue) {
  EXPECT_EQ(WithLeft(GetParam().text).ReadBool("MainWindow", "Left", GetParam().defaultValue),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadBoolTest,
    testing::Values(BoolCase{"One", "1", false, true}, BoolCase{"Zero", "0", true, false},
                    BoolCase{"Two", "2", false, true}, BoolCase{"MinusOne", "-1", false, true},
                    BoolCase{"Hex", "0x10", false, true},
                    BoolCase{"WordTrueGivesDefaultFalse", "true", false, false},
                    BoolCase{"WordTrueGivesDefaultTrue", "true", true, true},
                    BoolCase{"EmptyGivesDefault", "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
  settings::IniFile ini(path_);
  EXPECT_EQ(ini.ReadString("MainWindow", "Color", "clWindow"), "clWindow");
  EXPECT_EQ(ini.ReadInteger("Font", "Height", -12), -12);
  EXPECT_TRUE(ini.ReadBool("MainWindow", "Vertical", true));
  // The file is written after the IniFile was made, and the reads below still see it, so the file
  // is read at each call.
  WriteBytes(path_, "[MainWindow]\r\nLeft=\r\n");
  EXPECT_EQ(ini.ReadString("Font", "Name", "x"), "x");
  EXPECT_EQ(ini.ReadString("MainWindow", "Top", "x"), "x");
  EXPECT_EQ(ini.ReadString("MainWindow", "Left", "x"), "") << "present but empty";
}

// Every integer the program writes reads back as itself, the ends of the
// range included.
TEST_F(IniFileTest, WrittenIntegersReadBack) {
  settings::IniFile ini(path_);
  // -2147483647 - 1 spells the most negative int without an out-of-range literal. Since the
  // decimal text -2147483648 is refused on reading, its read-back shows WriteInteger stores it in
  // another form.
  for (const int value : {-2147483647 - 1, -2147483647, -40, 0, 12, 2147483647}) {
    ini.WriteInteger("Font", "Height", value);
    // On failure, the file's bytes are printed to show what was written.
    EXPECT_EQ(ini.ReadInteger("Font", "Height", 7), value) << ReadBytes(path_);
  }
}

// The keys of a first close, written in the order the window writes them,
// give the file the program's documentation shows.
TEST_F(IniFileTest, FirstCloseWritesTheSettingsInTheirSections) {
  // The writes alternate between two sections, yet each key lands in its own section. A new key is
  // appended to its section, and a new section goes at the end of the file.
  settings::IniFile ini(path_);
  ini.WriteInteger("MainWindow", "Left", 0);
  ini.WriteInteger("MainWindow", "Top", 0);
  ini.WriteInteger("Font", "Charset", 128);
  ini.WriteString("Font", "Color", "clWindowText");
  ini.WriteInteger("Font", "Height", -12);
  ini.WriteString("Font", "Name", testing_support::kDefaultFace);
  ini.WriteInteger("Font", "Pitch", 0);
  ini.WriteInteger("Font", "Style", 0);
  // Bools are stored as 0 and 1.
  ini.WriteBool("MainWindow", "Vertical", false);
  ini.WriteBool("MainWindow", "8bits", true);
  ini.WriteString("MainWindow", "Color", "clWindow");
  ini.WriteString("MainWindow", "FixedColor", "clBtnFace");
  ini.WriteBool("MainWindow", "RawCode", false);
  EXPECT_EQ(ReadBytes(path_),
            "[MainWindow]\r\nLeft=0\r\nTop=0\r\nVertical=0\r\n8bits=1\r\nColor=clWindow\r\n"
            "FixedColor=clBtnFace\r\nRawCode=0\r\n"
            "[Font]\r\nCharset=128\r\nColor=clWindowText\r\nHeight=-12\r\n"
            "Name=" +
                testing_support::kDefaultFace + "\r\nPitch=0\r\nStyle=0\r\n");
}

struct WriteFailureCase {
  const char* name;
  void (*prepare)(const std::string& folder, const std::string& file);
  const char* value;
};

class WriteFailureTest : public IniFileTest,
                         public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailureTest, ThrowsTheWriteErrorAndChangesNothing) {
  // The file sits in a subfolder so that a case can make that folder read-only or leave it absent.
  const std::string file = dir_ / "sub/charthos.INI";
  GetParam().prepare(dir_ / "sub", file);
  const std::string before = ReadBytes(file);
  settings::IniFile ini(file);
  try {
    // Every cause must give the same message, whether it comes from the file system or from the
    // value.
    ini.WriteString("MainWindow", "Left", GetParam().value);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), CannotWrite(file));
  }
  EXPECT_EQ(ReadBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WriteFailureTest,
    testing::Values(WriteFailureCase{"ReadOnlyFile",
                                     [](const std::string& folder, const std::string& file) {
                                       mkdir(folder.c_str(), 0755);
                                       WriteBytes(file, "[MainWindow]\r\nLeft=1\r\n");
                                       chmod(file.c_str(), 0444);
                                     },
                                     "2"},
                    WriteFailureCase{"ReadOnlyFolder",
                                     [](const std::string& folder, const std::string&) {
                                       // The mode 0555 forbids creating the file in the folder, so
                                       // the write fails and the file stays missing.
                                       mkdir(folder.c_str(), 0555);
                                     },
                                     "2"},
                    WriteFailureCase{"MissingFolder", [](const std::string&, const std::string&) {},
                                     "2"},
                    WriteFailureCase{"LineBreakInValue",
                                     [](const std::string& folder, const std::string& file) {
                                       // The folder and file are writable here, so the failure
                                       // comes from the value's CR LF, which would otherwise start
                                       // an [Injected] section.
                                       mkdir(folder.c_str(), 0755);
                                       WriteBytes(file, "[MainWindow]\r\nLeft=1\r\n");
                                     },
                                     "2\r\n[Injected]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that exists but cannot be read leaves every read at its default,
// and its error names it, says why and that it is kept. Held: another
// program writing it in place keeps its exclusive lock past the wait.
struct UnreadCase {
  const char* name;
  bool lockIt;
  off_t size;  // 0: the user's settings
  const char* why;
};

class UnreadTest : public IniFileTest, public testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadTest, EveryReadGivesItsDefaultAndTheErrorSaysWhy) {
  WriteBytes(path_, "[MainWindow]\r\nLeft=12\r\n");
  if (GetParam().size != 0) {
    // truncate extends the file with zero bytes. For example, off_t{17} << 20 is 17 × 1,048,576 =
    // 17,825,792 bytes.
    ASSERT_EQ(truncate(path_.c_str(), GetParam().size), 0);
  }
  // The descriptor exists to carry the flock, and an exclusive lock can be taken on a read-only
  // descriptor.
  const int held = open(path_.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  if (GetParam().lockIt) {
    ASSERT_EQ(flock(held, LOCK_EX), 0);
  }

  // The snapshot is taken while the lock is still held.
  const settings::IniSnapshot ini{settings::IniFile(path_)};
  // Closing releases the lock only after the snapshot has given up.
  close(held);
  EXPECT_TRUE(ini.Unread());
  EXPECT_EQ(ini.HeldByAnotherProgram(), GetParam().lockIt);
  EXPECT_EQ(ini.ReadInteger("MainWindow", "Left", kDefault), kDefault);
  // The message is the path, then the case's reason, then a fixed closing text.
  const std::string message = path_ + GetParam().why + "終了時に上書きしません";
  // The same message is checked as UTF-8 and as code page 932 bytes, so both forms of the error
  // must agree.
  EXPECT_EQ(ini.UnreadError().Utf8Message().Units(), message);
  EXPECT_EQ(ini.UnreadError().Message(), testing_support::Ansi(message.c_str()));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnreadTest,
    testing::Values(
        UnreadCase{"HeldByAWriter", true, 0, " は他のプログラムが使用中のため読み込めません。"},
        UnreadCase{"LargerThanAnySettingsFile", false, off_t{17} << 20, " を読み込めません。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, AMissingFileIsNoUnreadFile) {
  const settings::IniSnapshot ini{settings::IniFile(path_)};
  EXPECT_FALSE(ini.Unread());
  EXPECT_FALSE(ini.HeldByAnotherProgram());
}

class ProgramSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    mkdir(bin_.c_str(), 0755);
    platform::SetExecutablePathForTesting(bin_ + "/charthos");
  }
  // Resetting the path keeps later tests from seeing this test's executable path.
  void TearDown() override { platform::SetExecutablePathForTesting(""); }

  TempDir dir_;
  const std::string bin_ = dir_ / "bin";
  // This points the per-user settings folder into dir_, and xdg_ must stay declared after dir_,
  // whose path it uses.
  ScopedEnv xdg_{"XDG_CONFIG_HOME", (dir_ / "config").c_str()};
};

TEST_F(ProgramSettingsTest, LivesBesideTheExecutable) {
  settings::IniFile ini = settings::ProgramSettings();
  EXPECT_EQ(ini.FileName(), bin_ + "/charthos.INI");
  ini.WriteInteger("MainWindow", "Left", 5);
  EXPECT_EQ(ReadBytes(bin_ + "/charthos.INI"), "[MainWindow]\r\nLeft=5\r\n");
}

TEST_F(ProgramSettingsTest, ReadOnlyProgramFolderKeepsAPerUserCopy) {
  WriteBytes(bin_ + "/charthos.INI", "[MainWindow]\r\nLeft=5\r\nTop=6\r\n");
  chmod(bin_.c_str(), 0555);
  // The test never creates the folders under config, so the first write has to make them.
  const std::string perUser = dir_ / "config/charthos/charthos.INI";

  settings::IniFile ini = settings::ProgramSettings();
  EXPECT_EQ(ini.FileName(), perUser);
  // Until a write is made, reads come from the file beside the executable.
  EXPECT_EQ(ini.ReadInteger("MainWindow", "Top", 0), 6) << "read from beside the executable";
  ini.WriteInteger("MainWindow", "Left", 7);

  // The per-user copy holds the whole original file with the one change made, and the file beside
  // the executable keeps its bytes.
  EXPECT_EQ(ReadBytes(perUser), "[MainWindow]\r\nLeft=7\r\nTop=6\r\n");
  EXPECT_EQ(ReadBytes(bin_ + "/charthos.INI"), "[MainWindow]\r\nLeft=5\r\nTop=6\r\n");
  // A fresh ProgramSettings finds the per-user copy and reads the new value from it.
  EXPECT_EQ(settings::ProgramSettings().ReadInteger("MainWindow", "Left", 0), 7);
}

}  // namespace

/*
 * Exercises MeasurementCache, which keeps integer values under string keys in a file tagged with a
 * stamp. It also checks the helpers that give the cache's default path and the current font setup
 * stamp. Most tests store and Save() with one instance, then check through a fresh instance on the
 * same path and stamp, so what is judged is the file on disk. A file under another stamp, a
 * damaged file and keys holding a tab or newline all read as absent values, never as errors.
 * Save() writes nothing when no value changed or when the folder cannot be made.
 */
#include "platform/measurementcache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {

using platform::MeasurementCache;
using testing_support::PathExists;
using testing_support::ReadBytes;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(MeasurementCacheTest, ValuesSavedUnderAStampAreFoundUnderTheSameStamp) {
  TempDir dir;
  // Neither "nested" nor "folder" exists yet, so Save must create them.
  const std::string path = dir / "nested/folder/font-measurements";
  MeasurementCache first(path, "fonts 1");
  first.Store("H IPAPGothic -12", 13);
  first.Store("W IPAPGothic -12 WWW", 33);
  first.Save();

  MeasurementCache second(path, "fonts 1");
  EXPECT_EQ(second.Find("H IPAPGothic -12"), 13);
  EXPECT_EQ(second.Find("W IPAPGothic -12 WWW"), 33);
  // Lookups are exact: a prefix of a stored key finds nothing.
  EXPECT_EQ(second.Find("W IPAPGothic -12 W"), std::nullopt);
}

TEST(MeasurementCacheTest, AnotherStampMakesTheFileCountForNothing) {
  TempDir dir;
  MeasurementCache first(dir / "cache", "fonts 1");
  first.Store("H", 13);
  first.Save();

  // The file is intact, but the stamp "fonts 2" differs from the one it was saved under, so none
  // of its entries count.
  EXPECT_EQ(MeasurementCache(dir / "cache", "fonts 2").Find("H"), std::nullopt);
}

TEST(MeasurementCacheTest, ANewValueReplacesTheOldOne) {
  TempDir dir;
  MeasurementCache first(dir / "cache", "s");
  first.Store("H", 13);
  first.Save();
  MeasurementCache second(dir / "cache", "s");
  second.Store("H", 16);
  second.Save();

  // The later save wins: 16, not 13.
  EXPECT_EQ(MeasurementCache(dir / "cache", "s").Find("H"), 16);
}

TEST(MeasurementCacheTest, NothingIsWrittenWhenNothingChanged) {
  TempDir dir;
  MeasurementCache empty(dir / "cache", "s");
  // An instance that stored nothing creates no file at all.
  empty.Save();
  EXPECT_FALSE(PathExists(dir / "cache"));

  MeasurementCache first(dir / "cache", "s");
  first.Store("H", 13);
  first.Save();
  struct stat before {};
  stat((dir / "cache").c_str(), &before);
  MeasurementCache second(dir / "cache", "s");
  second.Store("H", 13);  // the value it already has
  second.Save();
  struct stat after {};
  stat((dir / "cache").c_str(), &after);
  // Equal inode numbers are taken as proof that the second Save wrote nothing.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

struct DamagedCase {
  const char* name;
  const char* bytes;
  // nullopt means "good" must read as absent.
  std::optional<int> good;  // what the entry "good" reads as
};

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {};

// Only whole, well-formed lines after the right header and stamp count.
TEST_P(DamagedFileTest, KeepsOnlyTheWholeEntries) {
  TempDir dir;
  WriteBytes(dir / "cache", GetParam().bytes);
  MeasurementCache cache(dir / "cache", "s");
  // The cases below show the layout being parsed: a header line, "stamp<TAB>s", then one
  // "key<TAB>number" per newline-ended line.
  EXPECT_EQ(cache.Find("good"), GetParam().good);
  EXPECT_EQ(cache.Find("bad"), std::nullopt);
}

// The empty file, the foreign header and the missing stamp line void the whole file. Inside a
// valid file, "7x", a bare key, an empty value, an unterminated last line and 99999999999 (above
// 2147483647) are each skipped, while "good" still reads 7.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    testing::Values(
        DamagedCase{"Empty", "", std::nullopt},
        DamagedCase{"ForeignHeader", "something else 1\nstamp\ts\ngood\t7\n", std::nullopt},
        DamagedCase{"NoStamp", "charthos font measurements 1\ngood\t7\n", std::nullopt},
        DamagedCase{"GarbledLinesSkipped",
                    "charthos font measurements 1\nstamp\ts\nbad\t7x\nbad\nbad\t\ngood\t7\n", 7},
        DamagedCase{"CutLastLine", "charthos font measurements 1\nstamp\ts\ngood\t7\nbad\t1", 7},
        DamagedCase{"NumberTooBig",
                    "charthos font measurements 1\nstamp\ts\nbad\t99999999999\ngood\t7\n", 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasurementCacheTest, AKeyTheFileCannotHoldIsNotKept) {
  TempDir dir;
  MeasurementCache cache(dir / "cache", "s");
  // Tab and newline are the file's own separators, so Store drops both keys. With nothing left to
  // save, no file is written.
  cache.Store("two\tfields", 1);
  cache.Store("two\nlines", 2);
  cache.Save();
  EXPECT_FALSE(PathExists(dir / "cache"));
  EXPECT_EQ(cache.Find("two\tfields"), std::nullopt);
}

TEST(MeasurementCacheTest, AFolderThatCannotBeMadeLeavesNoFileAndNoError) {
  TempDir dir;
  WriteBytes(dir / "file", "x");
  // "file" is a regular file, so the folder for "file/cache" cannot be made. Save must swallow
  // that and leave "file" untouched.
  MeasurementCache cache(dir / "file/cache", "s");
  cache.Store("H", 13);
  EXPECT_NO_THROW(cache.Save());
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
}

TEST(MeasurementCachePathTest, LiesInTheUsersCacheFolder) {
  ScopedEnv cache("XDG_CACHE_HOME", "/somewhere/cache");
  EXPECT_EQ(platform::MeasurementCachePath(), "/somewhere/cache/charthos/font-measurements");
  // A relative XDG_CACHE_HOME is ignored, and the path falls back to HOME/.cache.
  ScopedEnv relative("XDG_CACHE_HOME", "relative");
  ScopedEnv home("HOME", "/home/user");
  EXPECT_EQ(platform::MeasurementCachePath(), "/home/user/.cache/charthos/font-measurements");
}

TEST(FontSetupStampTest, ChangesWhenUserFontsOrTheConfigurationChange) {
  TempDir dir;
  ScopedEnv data("XDG_DATA_HOME", dir.path().c_str());
  const std::string before = platform::FontSetupStamp();
  // With nothing changed, two calls give the same stamp.
  EXPECT_EQ(platform::FontSetupStamp(), before);

  // Merely creating an empty fonts folder under XDG_DATA_HOME changes the stamp.
  mkdir((dir / "fonts").c_str(), 0700);
  const std::string withFolder = platform::FontSetupStamp();
  EXPECT_NE(withFolder, before);

  // Setting FONTCONFIG_FILE changes the stamp too; ScopedEnv puts the old value back when the test
  // ends.
  ScopedEnv config("FONTCONFIG_FILE", "/elsewhere/fonts.conf");
  EXPECT_NE(platform::FontSetupStamp(), withFolder);
}

}  // namespace

/*
 * IniFile holds only the paths. Each of its reads builds an IniSnapshot of the read path, and each
 * of its writes builds an IniUpdate, applies the one value and commits it. IniSnapshot and
 * IniUpdate wrap the platform's profile snapshot and update, and they turn failures into path
 * errors carrying the messages below. Integers are written through IntegerText, so each int reads
 * back through ParseIntegerValue as itself.
 */
#include "settings/inifile.h"

#include <cstdint>
#include <utility>

#include "platform/error.h"
#include "settings/integertext.h"

namespace settings {

namespace {

// "%s に書き込めません" in code page 932.
constexpr char kCannotWrite[] =
    "%s \x82\xC9\x8F\x91\x82\xAB\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";

// "%s は他のプログラムが使用中のため読み込めません。終了時に上書きしません"
// and "%s を読み込めません。終了時に上書きしません" in code page 932.
constexpr char kHeldByAnotherProgram[] =
    "%s "
    "\x82\xCD\x91\xBC\x82\xCC\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x82\xAA\x8E\x67\x97\x70\x92"
    "\x86\x82\xCC\x82\xBD\x82\xDF"
    "\x93\xC7\x82\xDD\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1\x81\x42"
    "\x8F\x49\x97\xB9\x8E\x9E\x82\xC9\x8F\xE3\x8F\x91\x82\xAB\x82\xB5\x82\xDC\x82\xB9\x82\xF1";
constexpr char kCannotRead[] =
    "%s "
    "\x82\xF0\x93\xC7\x82\xDD\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1\x81\x42"
    "\x8F\x49\x97\xB9\x8E\x9E\x82\xC9\x8F\xE3\x8F\x91\x82\xAB\x82\xB5\x82\xDC\x82\xB9\x82\xF1";

// An integer as it is stored. The decimal form of -2147483648 would read back
// as no integer (a magnitude is at most 2147483647), so that one value is
// written as the hex pattern that reads back as it.
std::string IntegerText(int value) {
  return value == INT32_MIN ? "$80000000" : std::to_string(value);
}

}  // namespace

IniFile::IniFile(platform::SidecarPaths paths) : paths_(std::move(paths)) {}

// The read path and the write path are the same here, so the write error names the file that was
// read.
IniFile::IniFile(const std::string& path) : paths_{path, path} {}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  // A new snapshot is built for each call, so the whole file is read again on every read.
  return IniSnapshot(*this).ReadString(section, key, defaultValue);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
  return IniSnapshot(*this).ReadInteger(section, key, defaultValue);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return IniSnapshot(*this).ReadBool(section, key, defaultValue);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  // Each call has its own update, so the value is committed before the call returns.
  IniUpdate update(*this);
  update.WriteString(section, key, value);
  update.Commit();
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntegerText(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

IniSnapshot::IniSnapshot(const IniFile& file)
    : fileName_(file.Paths().read), snapshot_(fileName_) {}

platform::Error IniSnapshot::UnreadError() const {
  // The message depends on why the read failed: a writer held the file past the wait, or the read
  // failed for another reason.
  return platform::PathError(HeldByAnotherProgram() ? kHeldByAnotherProgram : kCannotRead,
                             fileName_);
}

std::string IniSnapshot::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
  return snapshot_.Get(section, key).value_or(defaultValue);
}

int IniSnapshot::ReadInteger(const std::string& section, const std::string& key,
                             int defaultValue) const {
  const auto text = snapshot_.Get(section, key);
  if (!text) return defaultValue;
  // This uses ParseIntegerValue, so "0x20" reads as 32 here. A value that is present but is no
  // integer, such as "abc", still gives the default.
  return ParseIntegerValue(*text).value_or(defaultValue);
}

bool IniSnapshot::ReadBool(const std::string& section, const std::string& key,
                           bool defaultValue) const {
  // The default is passed in as 1 or 0, so a missing or non-integer value gives it back unchanged.
  // Any stored non-zero value, "-1" included, is true.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

IniUpdate::IniUpdate(const IniFile& file)
    : fileName_(file.FileName()), update_(file.Paths().read, file.Paths().write) {}

void IniUpdate::WriteString(const std::string& section, const std::string& key,
                            const std::string& value) {
  if (update_.Set(section, key, value)) return;
  update_.Commit();  // the writes before this one stand; a failure here changes no message
  ThrowWriteError();
}

void IniUpdate::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntegerText(value));
}

void IniUpdate::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniUpdate::Commit() {
  // A failed replace of the file gives the same message as a value that Set refused.
  if (!update_.Commit()) ThrowWriteError();
}

void IniUpdate::ThrowWriteError() const { throw platform::PathError(kCannotWrite, fileName_); }

// SettingsFilePaths is called on each call, so each new IniFile gets the location as it is at that
// moment.
IniFile ProgramSettings() { return IniFile(platform::SettingsFilePaths()); }

}  // namespace settings

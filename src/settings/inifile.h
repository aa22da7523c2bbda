#pragma once
// The settings file as the program uses it. IniFile makes each read or write
// one call of the profile-string services on the file, nothing cached; the
// object holds only the paths. A group of reads or writes made at one moment
// (the window's settings at start-up and at its close) goes through
// IniSnapshot or IniUpdate instead, which read the file once and answer
// exactly as IniFile would. Reads never fail; writes fail with an error.

#include <string>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace settings {

class IniFile {
 public:
  // Reads from `paths.read`, writes to `paths.write` (see platform::LocateSidecar).
  explicit IniFile(platform::SidecarPaths paths);
  // Reads and writes the one file at `path`.
  explicit IniFile(const std::string& path);

  // The paths read from and written to; the write path is the one the write
  // error names.
  const platform::SidecarPaths& Paths() const { return paths_; }
  const std::string& FileName() const { return paths_.write; }

  // The value of `key` in `section`, or `defaultValue` when the file, the
  // section or the key is missing. A key with nothing after '=' gives "".
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // The value read as an integer ("0x20", "$20", " 32" and "32" are all 32),
  // or `defaultValue` when it is missing or not an integer.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // The value read as an integer, non-zero being true; `defaultValue` when it
  // is missing or not an integer (the word "true" is not one).
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Store a value. Throw platform::Error "<path> に書き込めません" (code page
  // 932) when the file cannot be written or the value cannot be stored (a line
  // break in a name or value).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Written in decimal: "-12"; -2147483648, which reads back only in hex,
  // as "$80000000".
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // Written "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

 private:
  platform::SidecarPaths paths_;
};

// The settings file read once, at construction: every read answers what
// IniFile's read of the same key would have answered at that moment.
class IniSnapshot {
 public:
  explicit IniSnapshot(const IniFile& file);

  // As IniFile::ReadString, ReadInteger and ReadBool.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // The file exists and could be replaced but could not be read (kept
  // locked by a writer, unreadable to the user): every read gave its default.
  bool Unread() const { return snapshot_.Unreadable(); }
  // Unread because another program kept it locked past the wait.
  bool HeldByAnotherProgram() const { return snapshot_.HeldByWriter(); }
  // The file it read (or could not read).
  const std::string& FileName() const { return fileName_; }
  // What the window tells the user when Unread: the file (held by another
  // program, or unreadable) could not be read and is not written over at the
  // close. "%s は他のプログラムが使用中のため読み込めません。終了時に上書き
  // しません" or "%s を読み込めません。終了時に上書きしません" (code page 932).
  platform::Error UnreadError() const;

 private:
  std::string fileName_;
  platform::ProfileSnapshot snapshot_;
};

// A group of writes to the settings file made as one: from the first write to
// Commit the writes of other copies of the program wait (so that two copies
// closing together never drop each other's keys), the file is read once,
// every write is applied with IniFile's rules, and Commit writes the result.
// Writes not committed are dropped.
class IniUpdate {
 public:
  explicit IniUpdate(const IniFile& file);

  // As IniFile::WriteString, WriteInteger and WriteBool, kept until Commit.
  // The write error is thrown at the first write when the file cannot be
  // written; a value that cannot be stored throws it after the writes before
  // it have been committed, as they would have been made one by one.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // Writes the file. Throws the write error when it cannot be replaced.
  void Commit();

 private:
  [[noreturn]] void ThrowWriteError() const;

  std::string fileName_;
  platform::ProfileUpdate update_;
};

// The program's settings file, its path computed afresh at every call.
IniFile ProgramSettings();

}  // namespace settings

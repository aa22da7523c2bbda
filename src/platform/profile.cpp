#include "platform/profile.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/ansi.h"
#include "platform/files.h"

// The file is taken as bytes. A line ends at CR LF, a lone CR or a lone LF;
// NUL and 0x1A (the old end-of-file mark) are ordinary bytes of their line, so
// nothing after them is lost or hidden. A UTF-8 byte order mark at the start
// of the file is not part of the first line's text (so "[Section]" behind it
// still opens the section) but stays in the file. Lines that are neither a
// section header nor "key=value" (no '=', or a '[' without ']') are skipped
// on reading and kept on writing, as are keys before the first section.

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Position of the first ']' that is a character of its own, not the trail
// byte of a double-byte character (0x83 0x5D is one katakana letter).
std::size_t FindClosingBracket(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsDbcsLeadByte(static_cast<unsigned char>(s[i]))) {
      ++i;
    } else if (s[i] == ']') {
      return i;
    }
  }
  return std::string_view::npos;
}

struct Line {
  std::size_t begin;  // first byte of the text
  std::size_t end;    // one past the text, where the line end starts
  std::size_t next;   // first byte of the following line
};

// Walks the lines of a file one at a time: a read or write keeps only the
// lines it needs, so that memory does not grow with the number of lines. The
// next CR and the next LF are each searched for once, with memchr's speed.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text)
      : text_(text),
        begin_(text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0),
        nextCr_(Find('\r')),
        nextLf_(Find('\n')) {}

  // The next line, or false after the last.
  bool Next(Line& line) {
    if (begin_ >= text_.size()) return false;
    if (nextCr_ < begin_) nextCr_ = Find('\r');
    if (nextLf_ < begin_) nextLf_ = Find('\n');
    const std::size_t end = std::min(nextCr_, nextLf_);
    std::size_t next = end;
    if (next < text_.size()) next += text_.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    line = {begin_, end, next};
    begin_ = next;
    return true;
  }

 private:
  std::size_t Find(char c) const { return std::min(text_.find(c, begin_), text_.size()); }

  std::string_view text_;
  std::size_t begin_;
  std::size_t nextCr_;  // positions from begin_ on, or the text's size
  std::size_t nextLf_;
};

// A line's meaning; `value*` are offsets in the file of the trimmed value.
struct Entry {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;
  std::size_t equals = 0;  // offset of the '=' of a key line
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

Entry ParseLine(std::string_view file, const Line& line) {
  const std::string_view text = file.substr(line.begin, line.end - line.begin);
  const std::string_view stripped = Trim(text);
  Entry entry;
  if (stripped.empty() || stripped.front() == ';') return entry;
  if (stripped.front() == '[') {
    const std::size_t close = FindClosingBracket(stripped.substr(1));
    if (close != std::string_view::npos) {
      entry.kind = Entry::kSection;
      entry.name = Trim(stripped.substr(1, close));
    }
    return entry;
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return entry;
  entry.kind = Entry::kKey;
  entry.name = Trim(text.substr(0, equals));
  entry.equals = line.begin + equals;
  const std::string_view value = Trim(text.substr(equals + 1));
  entry.valueBegin =
      value.empty() ? line.end : static_cast<std::size_t>(value.data() - file.data());
  entry.valueEnd = entry.valueBegin + value.size();
  return entry;
}

// What a read or write needs to know about one section and key of a file.
// Only the first section of a name counts, and in it the first key of a name.
struct Location {
  std::optional<Line> lastLineOfSection;  // its last non-blank line
  std::optional<Entry> key;
};

Location Locate(std::string_view file, std::string_view section, std::string_view key) {
  Location found;
  bool inside = false;
  LineCursor cursor(file);
  for (Line line{}; cursor.Next(line);) {
    const Entry entry = ParseLine(file, line);
    if (entry.kind == Entry::kSection) {
      if (inside) break;
      inside = SameTextIgnoringCase(entry.name, section);
      if (inside) found.lastLineOfSection = line;
      continue;
    }
    if (!inside) continue;
    if (!Trim(file.substr(line.begin, line.end - line.begin)).empty()) {
      found.lastLineOfSection = line;
    }
    if (entry.kind == Entry::kKey && !found.key && SameTextIgnoringCase(entry.name, key)) {
      found.key = entry;
    }
  }
  return found;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A value that reading would change (blanks around it, or a pair of outer
// quotes that reading removes) is written inside double quotes, so that what
// is written is what is read back.
std::string EncodeValue(const std::string& value) {
  const bool blankAround = !value.empty() && (kBlanks.find(value.front()) != std::string::npos ||
                                              kBlanks.find(value.back()) != std::string::npos);
  const bool quotedAlready =
      value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back();
  if (!blankAround && !quotedAlready) return value;
  std::string quoted(1, '"');
  quoted.append(value).push_back('"');
  return quoted;
}

// The line end of the file's first line, for lines added at its end; a file
// without one gets CR LF, the profile files' native style.
std::string_view LineEndOf(std::string_view file) {
  const std::size_t at = file.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (file[at] == '\n') return "\n";
  return file.compare(at, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

bool EndsWithLineEnd(std::string_view file) {
  return !file.empty() && (file.back() == '\n' || file.back() == '\r');
}

// The text the write starts from: the file being written when it exists, else
// the file read so far (a per-user copy starts as a copy of the shipped file),
// else nothing. nullopt when a file exists but cannot be read, so that a write
// never replaces contents it could not see.
std::optional<std::string> WriteSource(const std::string& readPath, const std::string& writePath) {
  if (PathExists(writePath)) return ReadFileDenyWrite(writePath);
  if (readPath != writePath && PathExists(readPath)) return ReadFileDenyWrite(readPath);
  return std::string();
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Names that could not be found again once written.
bool IsWritableName(std::string_view section, std::string_view key) {
  // The ']' written after the name must be the one found when reading: not
  // one inside the name, nor one taken as the trail byte of a lead byte that
  // ends the name.
  if (FindClosingBracket(std::string(section) + "]") != section.size()) return false;
  if (key.find('=') != std::string_view::npos) return false;
  return key.empty() || (key.front() != ';' && key.front() != '[');
}

// Whether the value can be written so that it reads back as it is.
bool IsStorable(const std::string& section, const std::string& key, const std::string& value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  return IsWritableName(Trim(section), Trim(key));
}

// Sets `key` in `section` of the file contents `text`; the value is storable.
void SetValue(std::string& text, const std::string& section, const std::string& key,
              const std::string& value) {
  const std::string_view sectionName = Trim(section);
  const std::string_view keyName = Trim(key);
  const Location found = Locate(text, sectionName, keyName);
  const std::string keyLine = std::string(keyName).append("=").append(EncodeValue(value));
  if (found.key) {
    // Replace the value only; the key's spelling and any blanks around the
    // value stay. An empty value is replaced from just after the '='.
    const std::size_t begin = found.key->valueBegin == found.key->valueEnd ? found.key->equals + 1
                                                                           : found.key->valueBegin;
    text.replace(begin, found.key->valueEnd - begin, EncodeValue(value));
  } else if (found.lastLineOfSection) {
    // The new line ends as the line it follows: in a file of mixed line ends
    // a lone CR put before a following LF would merge with it into one CR LF
    // and swallow a line.
    const Line& last = *found.lastLineOfSection;
    std::string addition;
    std::string_view eol(text.data() + last.end, last.next - last.end);
    if (eol.empty()) {  // the file's last line, unended: end it first
      eol = LineEndOf(text);
      addition.append(eol);
    }
    addition.append(keyLine).append(eol);
    text.insert(last.next, addition);
  } else {
    const std::string_view eol = LineEndOf(text);
    std::string addition;
    if (!text.empty() && !EndsWithLineEnd(text)) addition.append(eol);
    addition.append("[").append(sectionName).append("]").append(eol);
    addition.append(keyLine).append(eol);
    text.append(addition);
  }
}

}  // namespace

ProfileSnapshot::ProfileSnapshot(const std::string& path)
    : text_(ReadFileDenyWrite(path, heldByWriter_)),
      // Only a file a write would replace: a pipe or a device in its place
      // is no file of ours, and its write fails as it always did.
      unreadable_(!text_ && PathExists(path) && CanReplaceFile(path)) {}

std::optional<std::string> ProfileSnapshot::Get(const std::string& section,
                                                const std::string& key) const {
  if (!text_) return std::nullopt;
  const std::string_view file = *text_;
  const Location found = Locate(file, Trim(section), Trim(key));
  if (!found.key) return std::nullopt;
  std::string_view value =
      file.substr(found.key->valueBegin, found.key->valueEnd - found.key->valueBegin);
  if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()) {
    value = value.substr(1, value.size() - 2);
  }
  // The limit counts bytes, as every length in the program does: a
  // double-byte character straddling it leaves its lead byte alone at the end.
  return std::string(value.substr(0, kProfileValueMax));
}

ProfileUpdate::ProfileUpdate(std::string readPath, std::string writePath)
    : readPath_(std::move(readPath)), writePath_(std::move(writePath)) {}

bool ProfileUpdate::Open() {
  if (text_) return true;
  if (failed_) return false;
  lock_.emplace(writePath_);
  // Checked before anything is read, so that a read-only file fails at once.
  if (lock_->held() && CanReplaceFile(writePath_)) text_ = WriteSource(readPath_, writePath_);
  failed_ = !text_;
  if (failed_) lock_.reset();
  return text_.has_value();
}

bool ProfileUpdate::Set(const std::string& section, const std::string& key,
                        const std::string& value) {
  if (!IsStorable(section, key, value) || !Open()) return false;
  SetValue(*text_, section, key, value);
  changed_ = true;
  return true;
}

bool ProfileUpdate::Commit() {
  const bool written = !changed_ || ReplaceFileAtomically(writePath_, *text_);
  changed_ = false;
  failed_ = false;
  text_.reset();
  lock_.reset();
  return written;
}

}  // namespace platform

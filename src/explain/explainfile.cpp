#include "explain/explainfile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/ansi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace explain {

namespace {

constexpr std::size_t kNameCount = std::tuple_size_v<core::ExplainTable>;

// A name is cut after its first characters that fit in kMaxNameBytes, never
// inside a double-byte character.
std::string CutName(std::string name) {
  if (name.size() <= kMaxNameBytes) return name;
  std::size_t end = 0;
  while (end < kMaxNameBytes) {
    const bool pair = platform::IsDbcsLeadByte(static_cast<unsigned char>(name[end]));
    const std::size_t next = end + (pair ? 2 : 1);
    if (next > kMaxNameBytes) break;
    end = next;
  }
  name.resize(end);
  name.shrink_to_fit();
  return name;
}

// The table from the file's first 128 lines, or nullopt when the file cannot
// be read or is too short.
std::optional<core::ExplainTable> TableFromFile(const std::string& fileName) {
  const std::string path = platform::LocateSidecar(fileName).read;
  const std::optional<std::string> bytes = platform::ReadFileDenyWrite(path);
  if (!bytes) return std::nullopt;
  // Only the lines that are used: a file of millions of empty lines costs no
  // more memory than its bytes.
  std::vector<std::string> lines = SplitExplainLines(*bytes, kNameCount);
  if (lines.size() < kNameCount) return std::nullopt;
  core::ExplainTable table;
  for (std::size_t i = 0; i < kNameCount; ++i) table[i] = CutName(std::move(lines[i]));
  return table;
}

// What a name file holds for `table`: its names, each ending in CR LF.
std::string FileBytes(const core::ExplainTable& table) {
  std::string bytes;
  for (const std::string& name : table) {
    bytes += name;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

std::vector<std::string> SplitExplainLines(std::string_view bytes, std::size_t maxLines) {
  const std::size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) bytes = bytes.substr(0, zero);

  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size() && lines.size() < maxLines) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) break;
    lines.emplace_back(bytes.substr(start, end - start));
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
  if (start < bytes.size() && lines.size() < maxLines) lines.emplace_back(bytes.substr(start));
  return lines;
}

void ReadExplainFile(const std::string& fileName, core::ExplainTable& dest,
                     const core::ExplainTable& defaults) {
  std::optional<core::ExplainTable> fromFile;
  try {
    fromFile = TableFromFile(fileName);
  } catch (...) {
    // Any failure selects the defaults, silently.
  }
  // Built whole, then swapped in, so that `dest` is never half replaced. The
  // names read are moved, not copied.
  core::ExplainTable table;
  if (fromFile) {
    table = std::move(*fromFile);
  } else {
    table = defaults;
  }
  dest.swap(table);
}

void WriteExplainFile(const std::string& fileName, const core::ExplainTable& table) {
  platform::ReplaceFileUnderLock(platform::LocateSidecar(fileName).write, FileBytes(table));
}

std::vector<std::string> FilesGenerateWouldChange() {
  std::vector<std::string> changed;
  const std::pair<const char*, const core::ExplainTable*> files[] = {
      {kExplainJFileName, &core::DefaultExplainJ}, {kExplainEFileName, &core::DefaultExplainE}};
  for (const auto& [fileName, table] : files) {
    const std::string generated = FileBytes(*table);
    const platform::SidecarPaths paths = platform::LocateSidecar(fileName);
    for (const std::string& path : {paths.read, paths.write}) {
      if (std::find(changed.begin(), changed.end(), path) != changed.end()) continue;
      std::optional<std::string> bytes;
      try {
        bytes = platform::ReadFileDenyWrite(path);
      } catch (...) {
        // As the window reads names: what cannot be read holds none.
      }
      if (bytes && *bytes != generated) changed.push_back(path);
    }
  }
  return changed;
}

void LoadExplainTables() {
  ReadExplainFile(kExplainJFileName, core::ExplainJ, core::DefaultExplainJ);
  ReadExplainFile(kExplainEFileName, core::ExplainE, core::DefaultExplainE);
}

void GenerateExplainFiles() {
  WriteExplainFile(kExplainJFileName, core::DefaultExplainJ);
  WriteExplainFile(kExplainEFileName, core::DefaultExplainE);
}

}  // namespace explain

#pragma once
// The explanation files ExplainE.txt and ExplainJ.txt: one name per line for
// codes 0–127, bytes of the ANSI code page, taken byte for byte. They live
// where platform::LocateSidecar puts the program's files (beside the
// executable, or in the per-user folder). Reading falls back silently to a
// built-in table; writing reports a file that cannot be created.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/explaintables.h"

namespace explain {

inline constexpr const char* kExplainEFileName = "ExplainE.txt";
inline constexpr const char* kExplainJFileName = "ExplainJ.txt";

// The longest name a file can give, in bytes, as the settings file caps a
// value: what a name costs the window (a menu caption, the status bar, every
// key that shows it) stays within a frame however large the file is. A longer
// line is cut, never inside a double-byte character.
inline constexpr std::size_t kMaxNameBytes = 1023;

// Splits file contents into lines. CR LF, a lone CR and a lone LF each end a
// line; LF CR is two line ends with an empty line between them. Text after the
// last line end is a last line only when it is not empty. The first zero byte
// ends the text. No line contains CR, LF or a zero byte. At most `maxLines`
// lines are split off, the first ones; the rest of the text is not split.
std::vector<std::string> SplitExplainLines(std::string_view bytes, std::size_t maxLines = SIZE_MAX);

// Fills all 128 entries of `dest`: with the first 128 lines of the file
// `fileName` (a bare name such as "ExplainE.txt"), each cut to kMaxNameBytes,
// when it can be read and has at least 128 lines, otherwise with `defaults`. The file is read whole
// while nobody may write it and closed before `dest` is touched; `dest` receives either all of the
// file's names or all of `defaults`, never a mixture. Reports nothing: a missing, unreadable,
// locked or short file selects the defaults.
void ReadExplainFile(const std::string& fileName, core::ExplainTable& dest,
                     const core::ExplainTable& defaults);

// Writes `table` to the file `fileName` (a bare name) as 128 lines, each
// ending in CR LF, replacing an existing file as the settings file is
// replaced: a copy reading it meanwhile sees the old file or the new one,
// whole. Throws platform::Error "ﾌｧｲﾙ <path> を作成できません" when
// the file cannot be created or written.
void WriteExplainFile(const std::string& fileName, const core::ExplainTable& table);

// The paths (UTF-8) of the name files that GenerateExplainFiles would
// replace with other contents: a file where the window reads a name file or
// where generating writes it that reads (as the window reads names) and
// holds anything but what generating writes (the user's own names),
// ExplainJ.txt's first. What cannot be read holds no names to lose.
std::vector<std::string> FilesGenerateWouldChange();

// Loads the active tables: core::ExplainJ from ExplainJ.txt, then
// core::ExplainE from ExplainE.txt, each falling back to its built-in table
// on its own. Never throws.
void LoadExplainTables();

// Writes the built-in tables out: ExplainJ.txt first, then ExplainE.txt.
// An error in the first leaves ExplainE.txt untouched; an error in the second
// leaves the new ExplainJ.txt in place. Overwrites without asking and does
// not reload the active tables. Throws platform::Error as WriteExplainFile.
void GenerateExplainFiles();

}  // namespace explain

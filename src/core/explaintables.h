#pragma once
// The four name tables of codes 0–127. The built-in tables are constant: every
// entry is non-empty and holds no carriage return, line feed or zero byte, so
// that a file written from one reads back as the same 128 entries. The active
// tables are what ExplainEText and ExplainJText show; they start with all
// entries empty and are replaced whole whenever the explanation files are
// loaded.

#include <array>
#include <string>

namespace core {

// Names indexed by code 0–127, as bytes of the ANSI code page; an empty entry
// means the code has no name.
using ExplainTable = std::array<std::string, 128>;

// Built-in English names: the control characters' names, and the Unicode
// character names for 0x20–0x7E. Plain ASCII.
extern const ExplainTable DefaultExplainE;

// Built-in Japanese names, Shift-JIS (code page 932) bytes. Defined in the
// generated defaultexplainj.cpp.
extern const ExplainTable DefaultExplainJ;

// Active English and Japanese names.
extern ExplainTable ExplainE;
extern ExplainTable ExplainJ;

}  // namespace core

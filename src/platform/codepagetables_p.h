#pragma once
// The byte tables of the code pages a font character set selects, generated
// once from a reference (tools/gen_code_page_tables.py) so that every build
// and every system answers the same.

#include <array>

namespace platform {

// What each byte 0x00-0xFF stands for on its own in `codePage` (0xFFFFFFFF for
// a lead byte or an unassigned byte), or nullptr for a code page without a
// table.
const std::array<char32_t, 256>* GeneratedByteCharacters(int codePage);

}  // namespace platform

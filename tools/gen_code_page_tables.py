#!/usr/bin/env python3
"""Writes src/platform/codepagetables.cpp: the code pages the program knows,
each with its number, the names people call it by, its group, what each byte
0x00-0xFF stands for on its own, which bytes open a double-byte character and
what each pair of a double-byte code page stands for.

The tables are made once from Python's codecs (which follow the code pages'
published mapping files) and committed, so that every build answers the same
without asking the system's converter: glibc's iconv holds back a base letter
of code pages 1255 and 1258 in case a combining mark follows, some systems
lack a code page (glibc has no 720, Windows no 8859-10), and a Windows build
has no iconv at all. The build does not run this script; a test runs it with
--check to prove the committed file is its output, and
tests/platform/code_page_tables_test compares every byte with glibc's iconv.

    python3 tools/gen_code_page_tables.py          # rewrite the file
    python3 tools/gen_code_page_tables.py --check  # exit 1 if it differs

Where the references disagree, OVERRIDES decides; docs/code-pages.md lists
every such byte with the reason, and the test lists the same bytes.
"""

import pathlib
import sys
from dataclasses import dataclass, field

NO_CHARACTER = None


@dataclass
class CodePage:
    number: int         # the Windows code page identifier
    codec: str          # Python's codec
    label: str          # how the program writes it: "1252", "8859-1", "KOI8-R"
    title: str          # what it is for, in the menu and --codepages
    group: str          # GROUPS key
    names: list = field(default_factory=list)  # other names, compared loosely
    lead: list = field(default_factory=list)   # lead-byte ranges, as Windows has them
    trail: list = field(default_factory=list)  # trail-byte ranges, as Windows has them
    offered: bool = True  # False: only a font character set selects it


GROUPS = {
    "windows": ("kWindows", "Windows"),
    "dos": ("kDos", "DOS"),
    "iso": ("kIso8859", "ISO 8859"),
    "other": ("kOther", "KOI8 and Mac"),
    "double": ("kDoubleByte", "Double-byte"),
}


def windows(number, title, *names):
    return CodePage(number, f"cp{number}", str(number), title, "windows",
                    [f"cp{number}", f"windows-{number}", f"ms-{number}", *names])


def dos(number, title, *names):
    return CodePage(number, f"cp{number}", str(number), title, "dos",
                    [f"cp{number}", f"ibm{number}", f"oem-{number}", f"dos-{number}", *names])


def iso(part, title, *names):
    return CodePage(28590 + part, f"iso8859_{part}", f"8859-{part}", title, "iso",
                    [f"iso-8859-{part}", f"iso8859-{part}", f"iso_8859-{part}", *names])


# In the order of the menu and of --codepages.
CODE_PAGES = [
    windows(874, "Thai", "tis-620"),
    windows(1250, "Central European"),
    windows(1251, "Cyrillic"),
    windows(1252, "Western European", "ansi", "western"),
    windows(1253, "Greek"),
    windows(1254, "Turkish"),
    windows(1255, "Hebrew"),
    windows(1256, "Arabic"),
    windows(1257, "Baltic"),
    windows(1258, "Vietnamese"),
    dos(437, "United States", "pc-8", "oem-us", "dos"),
    dos(720, "Arabic"),
    dos(737, "Greek"),
    dos(775, "Baltic"),
    dos(850, "Western European", "latin-1 dos"),
    dos(852, "Central European", "latin-2 dos"),
    dos(855, "Cyrillic"),
    dos(857, "Turkish"),
    dos(858, "Western European with euro"),
    dos(860, "Portuguese"),
    dos(861, "Icelandic"),
    dos(862, "Hebrew"),
    dos(863, "French Canadian"),
    dos(864, "Arabic"),
    dos(865, "Nordic"),
    dos(866, "Cyrillic", "alternativnyj"),
    dos(869, "Modern Greek"),
    iso(1, "Latin-1, Western European", "latin1", "latin-1", "l1"),
    iso(2, "Latin-2, Central European", "latin2", "l2"),
    iso(3, "Latin-3, South European", "latin3", "l3"),
    iso(4, "Latin-4, North European", "latin4", "l4"),
    iso(5, "Cyrillic", "cyrillic"),
    iso(6, "Arabic", "arabic"),
    iso(7, "Greek", "greek", "greek8"),
    iso(8, "Hebrew", "hebrew"),
    iso(9, "Latin-5, Turkish", "latin5", "l5"),
    iso(10, "Latin-6, Nordic", "latin6", "l6"),
    iso(11, "Thai"),
    iso(13, "Latin-7, Baltic Rim", "latin7", "l7"),
    iso(14, "Latin-8, Celtic", "latin8", "l8"),
    iso(15, "Latin-9, Western European with euro", "latin9", "latin-9", "l9"),
    iso(16, "Latin-10, South-Eastern European", "latin10", "l10"),
    CodePage(20866, "koi8_r", "KOI8-R", "Russian", "other", ["koi8-r", "koi8r", "cp20866"]),
    CodePage(21866, "koi8_u", "KOI8-U", "Ukrainian", "other", ["koi8-u", "koi8u", "cp21866"]),
    CodePage(10000, "mac_roman", "Mac Roman", "Western European (Macintosh)", "other",
             ["mac", "macroman", "mac-roman", "macintosh", "x-mac-roman", "cp10000"]),
    CodePage(932, "cp932", "932", "Japanese (Shift-JIS)", "double",
             ["cp932", "windows-932", "ms932", "ms-kanji", "shift_jis", "shift-jis", "sjis",
              "windows-31j"],
             [(0x81, 0x9F), (0xE0, 0xFC)], [(0x40, 0x7E), (0x80, 0xFC)]),
    CodePage(936, "cp936", "936", "Simplified Chinese (GBK)", "double",
             ["cp936", "windows-936", "ms936", "gbk", "gb2312"], [(0x81, 0xFE)],
             [(0x40, 0x7E), (0x80, 0xFE)]),
    CodePage(949, "cp949", "949", "Korean (Unified Hangul)", "double",
             ["cp949", "windows-949", "ms949", "uhc", "ks_c_5601-1987", "euc-kr"], [(0x81, 0xFE)],
             [(0x41, 0x5A), (0x61, 0x7A), (0x81, 0xFE)]),
    CodePage(950, "cp950", "950", "Traditional Chinese (Big5)", "double",
             ["cp950", "windows-950", "ms950", "big5"], [(0x81, 0xFE)],
             [(0x40, 0x7E), (0xA1, 0xFE)]),
    CodePage(1361, "johab", "1361", "Korean (Johab)", "double", ["cp1361", "johab"],
             [(0x84, 0xD3), (0xD8, 0xDE), (0xE0, 0xF9)], [(0x31, 0x7E), (0x81, 0xFE)],
             offered=False),
]

# Where this program decides against a reference; docs/code-pages.md gives the
# reasons and tests/platform/code_page_tables_test lists the same bytes.
OVERRIDES = {
    # Unassigned bytes are no character, though Python fills them with a C1
    # control or a private-use character.
    932: {0x80: NO_CHARACTER, 0xA0: NO_CHARACTER, 0xFD: NO_CHARACTER,
          0xFE: NO_CHARACTER, 0xFF: NO_CHARACTER},
    720: {b: NO_CHARACTER for b in (0x80, 0x81, 0x84, 0x86, 0x8D, 0x8E, 0x8F, 0x90)},
    # The euro sign, as glibc and Windows have it (Python's cp936 leaves it out).
    936: {0x80: 0x20AC},
    # The lower half is ASCII in every code page offered: Python and glibc
    # put the Arabic percent sign at 0x25.
    864: {0x25: 0x25},
}



def _big5_user_defined():
    """Code page 950's pairs C6A1-C8FE: a user-defined area, which Windows
    and glibc give the private-use characters U+F6B1-U+F848 in order; Python's
    cp950 puts another vendor's kana and circled digits there instead."""
    trails = [t for first, last in ((0x40, 0x7E), (0xA1, 0xFE)) for t in range(first, last + 1)]
    pairs = {}
    character = 0xF6B1
    for lead in range(0xC6, 0xC9):
        for trail in trails:
            if lead == 0xC6 and trail < 0xA1:
                continue
            pairs[lead << 8 | trail] = character
            character += 1
    assert character - 1 == 0xF848
    return pairs


# The same for pairs: code page, pair, answer.
PAIR_OVERRIDES = {
    950: _big5_user_defined(),
}

# The double-byte code pages whose pairs the tables hold: 932, the code page
# of every text of the program (names, captions), so that reading them needs
# no converter, and the others, so that every build charts them alike. A row
# per lead byte, a column per byte from the code page's first trail byte to
# 0xFE.
DOUBLE_BYTE_TABLES = [932, 936, 949, 950, 1361]
TRAIL_LAST = 0xFE

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "src/platform/codepagetables.cpp"


def byte_characters(page):
    """The 256 characters of a code page, None for a byte that is none."""
    characters = []
    for b in range(256):
        try:
            text = bytes([b]).decode(page.codec)
        except UnicodeDecodeError:
            text = ""  # a lead byte or an unassigned byte
        characters.append(ord(text) if len(text) == 1 else NO_CHARACTER)
    for b, character in OVERRIDES.get(page.number, {}).items():
        characters[b] = character
    return characters


def lead_bytes(page):
    lead = [False] * 256
    for first, last in page.lead:
        for b in range(first, last + 1):
            lead[b] = True
    return lead


def check(page, characters):
    """What every table must be, so that a wrong entry above cannot pass."""
    if page.offered:
        for b in range(0x80):
            assert characters[b] == b, f"{page.label}: 0x{b:02X} is not ASCII"
    lead = lead_bytes(page)
    for b in range(256):
        assert not (lead[b] and characters[b] is not None), f"{page.label}: lead 0x{b:02X}"
    if page.lead:
        # Every byte that pairs with 0x40 or 0xA1 into one character is a lead byte.
        for b in range(0x80, 0x100):
            for trail in (0x40, 0xA1):
                try:
                    text = bytes([b, trail]).decode(page.codec)
                except UnicodeDecodeError:
                    continue
                assert len(text) != 1 or lead[b], f"{page.label}: 0x{b:02X} pairs"


def trail_bytes(page):
    trail = [False] * 256
    for first, last in page.trail:
        for b in range(first, last + 1):
            trail[b] = True
    return trail


def pair_character(page, lead, trail):
    """The character of a pair, None for none."""
    code = lead << 8 | trail
    if code in PAIR_OVERRIDES.get(page.number, {}):
        return PAIR_OVERRIDES[page.number][code]
    try:
        text = bytes([lead, trail]).decode(page.codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def pair_rows(page):
    """For each lead byte, the character of each trail byte (0 for none)."""
    trail_first = page.trail[0][0]
    is_trail = trail_bytes(page)
    rows = []
    for lead, is_lead in enumerate(lead_bytes(page)):
        if not is_lead:
            continue
        row = []
        for trail in range(trail_first, TRAIL_LAST + 1):
            character = pair_character(page, lead, trail)
            assert character is None or is_trail[trail], f"{page.label}: {lead:02X}{trail:02X}"
            assert character is None or 0 < character < 0x10000
            row.append(character or 0)
        rows.append((lead, row))
    return rows


def way_back_skips(page, characters, rows):
    """The pairs that are not the way back to their character: it has a
    single byte, or another pair the code page's encoder chooses (932 has
    some characters two or three times, in its NEC and IBM rows)."""
    trail_first = page.trail[0][0]
    codes = {}
    for lead, row in rows:
        for column, character in enumerate(row):
            if character:
                codes.setdefault(character, []).append(lead << 8 | trail_first + column)
    skips = []
    for character, found in codes.items():
        if character in characters:
            skips.extend(found)
            continue
        if len(found) == 1:
            continue
        if page.number == 932:
            # Windows and glibc go back to the first pair outside the rows
            # 0xED-0xEE (NEC's copy of IBM's characters, which Python's
            # cp932 prefers).
            chosen = min(found, key=lambda code: (code >> 8 in (0xED, 0xEE), code))
        else:
            chosen = int.from_bytes(chr(character).encode(page.codec), "big")
        assert chosen in found, f"{page.label}: U+{character:04X}"
        skips.extend(code for code in found if code != chosen)
    return sorted(skips)


def pairs_source(page, characters):
    rows = pair_rows(page)
    width = TRAIL_LAST - page.trail[0][0] + 1
    lines = [f"constexpr char16_t kPairs{page.number}[{len(rows)} * {width}] = {{"]
    for lead, row in rows:
        lines.append(f"    // 0x{lead:02X}")
        for start in range(0, len(row), 12):
            lines.append("    " + ", ".join(f"0x{c:04X}" for c in row[start:start + 12]) + ",")
    lines.append("};")
    skips = way_back_skips(page, characters, rows)
    if skips:
        lines.append("")
        lines.append(f"constexpr std::uint16_t kNotWayBack{page.number}[] = {{")
        for start in range(0, len(skips), 12):
            lines.append("    " + ", ".join(f"0x{c:04X}" for c in skips[start:start + 12]) + ",")
        lines.append("};")
    return "\n".join(lines)


def cpp_string(text):
    assert text.isascii() and '"' not in text and "\\" not in text
    return f'"{text}"'


def table_source(page, characters):
    lines = [f"constexpr ByteTable kBytes{page.number} = {{{{"]
    for row in range(0, 256, 8):
        cells = []
        for character in characters[row:row + 8]:
            cells.append("kNone" if character is None else f"0x{character:04X}")
        lines.append("    " + ", ".join(cells) + ",")
    lines.append("}};")
    return "\n".join(lines)


def ranges_source(ranges):
    if not ranges:
        return "{}"
    ranges = ", ".join(f"{{0x{a:02X}, 0x{b:02X}}}" for a, b in ranges)
    return f"{{{{{ranges}}}}}"


def entry_source(page):
    names = ", ".join(cpp_string(n) for n in page.names)
    if page.number in DOUBLE_BYTE_TABLES:
        skips = way_back_skips(page, byte_characters(page), pair_rows(page))
        pairs = (f"{{kPairs{page.number}, 0x{page.trail[0][0]:02X}, "
                 f"{TRAIL_LAST - page.trail[0][0] + 1}, "
                 f"{f'kNotWayBack{page.number}' if skips else '{}'}}}")
    else:
        pairs = "{}"
    return (f"    {{{page.number}, {cpp_string(page.label)}, {cpp_string(page.title)},\n"
            f"     CodePageGroup::{GROUPS[page.group][0]}, {'true' if page.offered else 'false'},\n"
            f"     &kBytes{page.number}, {ranges_source(page.lead)}, "
            f"{ranges_source(page.trail)},\n"
            f"     {pairs},\n"
            f"     {{{names}}}}},")


def source():
    tables = []
    characters_of = {}
    for page in CODE_PAGES:
        characters = byte_characters(page)
        check(page, characters)
        characters_of[page.number] = characters
        tables.append(table_source(page, characters))
    for page in CODE_PAGES:
        if page.number in DOUBLE_BYTE_TABLES:
            tables.append(pairs_source(page, characters_of[page.number]))
    tables = "\n\n".join(tables)
    entries = "\n".join(entry_source(page) for page in CODE_PAGES)
    return f"""// Generated by tools/gen_code_page_tables.py; do not edit.
// The code pages the program knows: what each byte stands for on its own
// (kNone for a lead byte or an unassigned byte), the lead- and trail-byte
// ranges, the characters of the pairs and the names of each.

#include "platform/codepagetables_p.h"

namespace platform {{

namespace {{

constexpr char32_t kNone = 0xFFFFFFFF;

using ByteTable = std::array<char32_t, 256>;

{tables}

}}  // namespace

constinit const CodePageEntry kCodePageEntries[] = {{
{entries}
}};

const std::size_t kCodePageEntryCount = sizeof kCodePageEntries / sizeof kCodePageEntries[0];

}}  // namespace platform
"""


def main():
    text = source()
    if sys.argv[1:] == ["--check"]:
        if OUTPUT.read_text(encoding="ascii") != text:
            print(f"{OUTPUT} is not the output of {sys.argv[0]}", file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(text, encoding="ascii")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes everything that describes the terminal front end's options and the
window's keys from the one description below, so that they cannot drift
apart:

    src/cli/helptext.inc          the --help and usage texts (C++ string literals)
    src/ui/keyshelp.inc           the window's keys, as F1 shows them
    data/charthos.1               the man page (the options and the window's keys)
    README.md                     its "Using it" table of the window's keys
    data/completions/charthos.bash, _charthos (zsh), charthos.fish

The build does not run this script: run it after changing an option and
commit its output; a test runs it again and compares.

    python3 tools/gen_cli_docs.py [output folder, default: the source tree]
"""

import pathlib
import sys

SUMMARY = "a chart of the character codes 0x00-0xFF, and every form of each"

USAGE = [
    "[-l|--lookup] [-c N] [--json] [-b|--brief] [--max N] TEXT...",
    "-s|--string [-c N] [--json] TEXT...",
    "-x|--hex [-c N] [--json] HEX...",
    "-t|--table [-c N] [--8bits] [--vertical] [--raw] [FIRST..LAST]",
    "--codepages | --help | --version",
]

# short, long, argument, help (lines of at most 54 columns), what follows it
# for a completion ("text" for free text, None for nothing).
OPTIONS = [
    ("-l", "--lookup", "TEXT...", ["every code each TEXT stands for, in every form:",
                                   "^[  \\e  ESC  escape  tab  %1B  0x1B  27  033  A",
                                   "and every code of a range: 0x41..0x5A  A..Z"], "text"),
    ("-b", "--brief", None, ["one line per code: code, decimal, octal,",
                             "character or mnemonic, name"], None),
    (None, "--max", "N", ["at most N readings of one TEXT, then how many",
                          "more (default 4; in JSON and with 0, all)"],
     "number"),
    ("-s", "--string", "TEXT...", ["each TEXT broken into its codes, one row each,",
                                   "then as C, Python, JSON, bash and URL text:",
                                   "\\e[2J  Hello\\r\\n  ^[[A"], "text"),
    ("-x", "--hex", "HEX...", ["the same for bytes in hex: 1b5b324a  0x1b,0x5b"], "text"),
    (None, "--json", None, ["the output as one JSON array, for scripts"], None),
    ("-t", "--table", None, ["the chart as the window shows it;",
                                 "with FIRST..LAST only the rows of that range, the",
                                 "other cells blank (0x40..0x5F  A..Z); a range",
                                 "reaching 0x80-0xFF shows the 8-bit chart"], None),
    (None, "--8bits", None, ["with the codes 0x80-0xFF"], None),
    (None, "--vertical", None, ["the codes running down the columns"], None),
    (None, "--raw", None, ["raw codes in the control-code cells",
                           "(without these three, the stored options apply)"], None),
    ("-c", "--codepage", "N", ["the code page of the codes 0x80-0xFF, by number",
                               "or name: 437  1252  latin1  koi8-r  shift_jis"], "text"),
    (None, "--codepages", None, ["the code pages offered, with their names"], None),
    ("-h", "--help", None, ["this help"], None),
    ("-v", "--version", None, ["the version"], None),
]

# The window's keys: key or action, what it does (Markdown: `code` spans).
KEYS = [
    ("Arrow keys", "move through the chart; along the direction the codes run they wrap "
                   "around the whole chart"),
    ("Home / End, Page Up / Page Down, Ctrl+Home / Ctrl+End",
     "first/last cell of the row, column or chart"),
    ("Left click", "select a code"),
    ("Right click (over the chart or the status bar), Shift+F10, the menu key",
     "open the popup menu"),
    ("Ctrl+H, Ctrl+D, Ctrl+O, Ctrl+B", "copy the hexadecimal, decimal, octal, binary form"),
    ("Ctrl+S", "copy the control mnemonic or the character"),
    ("Ctrl+E, Ctrl+J", "copy the quoted English or Japanese name"),
    ("Ctrl+C", "copy the caret notation (^@ … ^_)"),
    ("Ctrl+M", "copy the combined line"),
    ("Ctrl+V, Ctrl+I, Ctrl+A",
     "vertical layout, 8 bits (0x80–0xFF), raw code in control-code cells"),
    ("Ctrl+L, Ctrl+R, Ctrl+F", "header colour, cell colour, window font"),
    ("Ctrl+G", "write the built-in names out as `ExplainE.txt` and `ExplainJ.txt` (asks "
               "first when they hold names of your own)"),
    ("Ctrl+X", "exit (the settings are saved)"),
    ("Ctrl+T", "go to a code: type it in any notation (`^[`, `\\e`, `%1B`, `&#27;`, `0x1B`, "
               "`ESC`, `escape`, `ｱ` …), pick a reading, Enter"),
    ("Shift+Ctrl+Q", "copy the code as a C character literal (`'\\x1b'`)"),
    ("Shift+Ctrl+U", "copy the code's Unicode code point (`U+001B`)"),
    ("Shift+Ctrl+W", "copy the code as an HTML character reference (`&#65;`; none for a control but TAB, LF, FF and CR)"),
    ("Enter, double-click (on a lead byte: 81–9F, E0–FC in code page 932)",
     "the lead byte's chart: its two-byte codes (`8341` ア), a mark on those whose trail byte "
     "is ASCII punctuation (5C backslash, 7C vertical line, 40 at sign …)"),
    ("Backspace, Escape (in a lead byte's chart)", "back to the byte chart, the lead byte selected"),
    ("F1", "this list of keys, in a window of its own"),
]

KEYS_BEGIN = "<!-- The keys: generated by tools/gen_cli_docs.py from its KEYS; do not edit. -->"
KEYS_END = "<!-- End of the keys. -->"

DESCRIPTION = [
    "Without an argument it opens its window; a first argument that is no",
    "option is a TEXT to look up. -lTEXT and --lookup=TEXT give an option and",
    "one TEXT in one argument, and so for -s and -x; after --, every argument",
    "is a TEXT.",
]

NOTES = [
    "Names come from ExplainE.txt and ExplainJ.txt, the code page from the",
    "window's stored choice, else its stored font, as in the window; nothing",
    "is written.",
]

# What a TEXT of --lookup may be: (what, examples), for the man page.
NOTATIONS = [
    ("a character, taken through the code page", "A  ｱ"),
    ("caret notation and the control keys", "^[  ^a  ^?  ctrl-d  Ctrl+H  C-d  c-[  \\cD"),
    ("an escape of C, Python, Perl or bash", "\\e  \\n  \\x1b  \\033  \\u001b  \\x{1b}  \\N{ESCAPE}"),
    ("a number", "0x1B  1Bh  $1B  #x1b  27  033  0o33  0b11011  00011011  chr(27)"),
    ("a URL escape, a code point, UTF-8 bytes", "%1B  %EF%BD%B1  U+001B  EF BD B1"),
    ("an HTML reference", "&#27;  &#x1B;  &amp;"),
    ("a mnemonic, a name, a word people use", "ESC  escape  tab  newline  at sign  eof  enter"),
    ("an Emacs character", "?A  ?\\e  ?\\C-d"),
    ("a literal as the forms print it", "'\\x1b'  $'\\e'  \"ESCAPE\""),
    ("the window's combined line, copied whole", "1B 27 033 00011011 ESC ..."),
    ("a word of a name, when nothing else reads", "feed  katakana  タブ"),
    ("a range of codes", "0x41..0x5A  A..Z"),
]

EXAMPLES = [
    ("charthos ESC", "a first argument that is no option is a lookup"),
    ("charthos -lA --lookup=tab", "an option and its TEXT in one argument"),
    ("charthos --lookup '\\e' ESC escape '%1B' 0x1b 1Bh '&#27;' U+001B",
     "the same code, eight times"),
    ("charthos --lookup 10", "ambiguous: decimal 10, 0x10, octal 8 and binary 2"),
    ("charthos --brief 0x41..0x5A", "one line for each code of a range"),
    ("charthos --lookup --max 0 letter", "every reading, not only the first four"),
    ("charthos --lookup --json DEL", "the forms as JSON, for a script"),
    ("charthos --string '\\e[2J' 'Hello\\r\\n' '^[[A'", "each broken into its codes"),
    ("charthos --hex 1b5b324a '0x1b,0x5b'", "the same for hex bytes"),
    ("charthos --table --8bits --vertical --raw", "the chart as the window shows it"),
    ("charthos --codepage 1252 --table --8bits", "the chart through code page 1252"),
    ("charthos --table 0x40..0x5F", "only the rows of the codes 0x40-0x5F"),
]

# (file, what it is), for the man page's FILES.
FILES = [
    ("ExplainE.txt, ExplainJ.txt",
     "the English and Japanese names of the codes 0x00-0x7F, one a line, beside the program "
     "or in the per-user folder; without them the built-in names apply"),
    ("charthos.INI",
     "the window's settings beside the program or in the per-user folder: its stored view "
     "options apply to --table, its stored code page (else its stored font's) to everything"),
    ("$XDG_CONFIG_HOME/charthos (~/.config/charthos)",
     "the per-user folder, used where the program's own folder cannot be written"),
]

ENVIRONMENT = [
    ("LC_ALL, LC_CTYPE, LANG",
     "the terminal's character set: TEXTs are read and the text output is written in it "
     "(UTF-8 and the C locale: UTF-8; a Shift-JIS locale: Shift-JIS). JSON is always UTF-8."),
    ("DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM",
     "without an argument, the window opens where one of them is set; otherwise a one-line "
     "message says so"),
    ("XDG_CONFIG_HOME", "where the per-user folder is"),
]

EXIT_STATUS = [
    ("0", "done"),
    ("1", "a TEXT stands for no code or cannot be read as a sequence, the output "
          "could not be written, or there is no display for the window"),
    ("2", "a usage error: an unknown option or code page, a missing TEXT"),
]


def wrap(text, width, indent=""):
    lines, line = [], indent
    for word in text.split():
        if len(line) + len(word) + (0 if line == indent else 1) > width:
            lines.append(line)
            line = indent + word
        else:
            line += ("" if line == indent else " ") + word
    lines.append(line)
    return lines


def help_lines():
    lines = [("Usage: " if i == 0 else "       ") + "charthos " + u for i, u in enumerate(USAGE)]
    lines += ["Charthos: " + SUMMARY + "."] + DESCRIPTION + [""]
    for short, long, argument, text, _ in OPTIONS:
        head = f"  {short + ', ' if short else '    '}{long}{' ' + argument if argument else ''}"
        for i, line in enumerate(text):
            lines.append((head.ljust(24) if i == 0 else " " * 24) + line)
    lines += [""] + NOTES + [""]
    status = "Exit status: " + "; ".join(f"{code} {what}" for code, what in EXIT_STATUS) + "."
    lines += wrap(status, 79)
    return lines


def c_literal(lines):
    out = []
    for line in lines:
        escaped = line.replace("\\", "\\\\").replace('"', '\\"')
        out.append(f'    "{escaped}\\n"')
    return "\n".join(out)


def helptext():
    usage = [("Usage: " if i == 0 else "       ") + "charthos " + u for i, u in enumerate(USAGE)]
    return ("// Generated by tools/gen_cli_docs.py from its description of the options;\n"
            "// do not edit.\n\n"
            "constexpr std::string_view kUsage =\n" + c_literal(usage) + ";\n\n"
            "constexpr std::string_view kHelp =\n" + c_literal(help_lines()) + ";\n")


def plain(text):
    return text.replace("`", "")


def keys_markdown():
    rows = ["| Key or action | What it does |", "|---|---|"]
    rows += [f"| {key} | {what} |" for key, what in KEYS]
    return "\n".join(rows)


def keys_lines():
    """The keys as F1 shows them: each key on a line of its own, what it does
    below it, indented and wrapped; a blank line between keys."""
    import textwrap
    lines = ["The window's keys", ""]
    for key, what in KEYS:
        lines.append(key)
        lines += textwrap.wrap(plain(what), 72, initial_indent="    ", subsequent_indent="    ",
                               break_on_hyphens=False)
        lines.append("")
    return lines[:-1]


def keyshelp():
    return ("// Generated by tools/gen_cli_docs.py from its list of the window's keys;\n"
            "// do not edit.\n\n"
            "constexpr std::string_view kKeysHelp =\n" + c_literal(keys_lines()) + ";\n")


def readme(root):
    text = (root / "README.md").read_text(encoding="utf-8")
    begin = text.index(KEYS_BEGIN)
    end = text.index(KEYS_END)
    return text[:begin] + KEYS_BEGIN + "\n" + keys_markdown() + "\n" + text[end:]


def roff(text):
    return text.replace("\\", "\\e").replace("-", "\\-")


def bold(text):
    """Bold inline rather than with .B, which would take quotes as its own and
    a leading ' or . as a request."""
    return "\\fB" + roff(text) + "\\fR"


def manpage():
    # .nh: no word is hyphenated at a line's end ("es-cape" reads as two words).
    out = [".\\\" Generated by tools/gen_cli_docs.py; do not edit.",
           ".TH CHARTHOS 1 \"\" \"Charthos\" \"User Commands\"", ".nh", ".ad l",
           ".SH NAME", "charthos \\- " + roff(SUMMARY), ".SH SYNOPSIS"]
    for u in USAGE:
        out += [".B charthos", roff(u), ".br"]
    out += [".SH DESCRIPTION", roff(" ".join(DESCRIPTION)), ".SH OPTIONS"]
    for short, long, argument, text, _ in OPTIONS:
        names = ", ".join(f"\\fB{roff(n)}\\fR" for n in (short, long) if n)
        out += [".TP", names + (f" \\fI{roff(argument)}\\fR" if argument else ""),
                roff(" ".join(text))]
    out += [".SH NOTATIONS", roff("A TEXT of --lookup may be written as any of these:")]
    for what, examples in NOTATIONS:
        out += [".TP", roff(what), bold(examples)]
    out += [".SH EXAMPLES"]
    for command, what in EXAMPLES:
        out += [".TP", bold(command), roff(what)]
    out += [".SH \"WINDOW KEYS\""]
    for key, what in KEYS:
        out += [".TP", roff(key), roff(plain(what))]
    out += [".SH FILES", roff(" ".join(NOTES))]
    for name, what in FILES:
        out += [".TP", "\\fI" + roff(name) + "\\fR", roff(what)]
    out += [".SH ENVIRONMENT"]
    for name, what in ENVIRONMENT:
        out += [".TP", bold(name), roff(what)]
    out += [".SH \"EXIT STATUS\""]
    for code, what in EXIT_STATUS:
        out += [".TP", code, roff(what)]
    return "\n".join(out) + "\n"


def bash():
    words = " ".join(n for o in OPTIONS for n in (o[0], o[1]) if n)
    return ("# Generated by tools/gen_cli_docs.py; do not edit.\n"
            "_charthos() {\n"
            "  local cur=${COMP_WORDS[COMP_CWORD]}\n"
            "  if [[ $cur == -* ]]; then\n"
            f"    COMPREPLY=($(compgen -W '{words}' -- \"$cur\"))\n"
            "  fi\n"
            "}\n"
            "complete -F _charthos charthos\n")


def zsh():
    specs = []
    for short, long, argument, text, _ in OPTIONS:
        what = text[0].replace("'", "'\\''").replace("[", "\\[").replace("]", "\\]").rstrip(":,;")
        names = "{" + short + "," + long + "}" if short else long
        value = ":number: " if argument and not argument.endswith("...") else ""
        specs.append(f"  '({short + ' ' if short else ''}{long})'{names}'[{what}]{value}' \\")
    return ("#compdef charthos\n# Generated by tools/gen_cli_docs.py; do not edit.\n"
            "_arguments -s \\\n" + "\n".join(specs) + "\n  '*:text: '\n")


def fish():
    # -f: a TEXT is no file name, so none is offered.
    out = ["# Generated by tools/gen_cli_docs.py; do not edit.", "complete -c charthos -f"]
    for short, long, argument, text, follows in OPTIONS:
        what = text[0].replace("'", "\\'").rstrip(":,;")
        out.append("complete -c charthos" + (f" -s {short[1:]}" if short else "") +
                   f" -l {long[2:]}" + (" -x" if follows == "number" else "") + f" -d '{what}'")
    return "\n".join(out) + "\n"


def main():
    source = pathlib.Path(__file__).resolve().parent.parent
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else source
    files = {
        "src/cli/helptext.inc": helptext(),
        "src/ui/keyshelp.inc": keyshelp(),
        "README.md": readme(source),
        "data/charthos.1": manpage(),
        "data/completions/charthos.bash": bash(),
        "data/completions/_charthos": zsh(),
        "data/completions/charthos.fish": fish(),
    }
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    too_long = [line for line in help_lines() if len(line) > 80]
    if too_long:
        sys.exit("help lines over 80 columns:\n" + "\n".join(too_long))
    return 0


if __name__ == "__main__":
    sys.exit(main())

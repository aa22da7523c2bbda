"""The program asked from a command line with no display: exit codes, output,
and that nothing is written. Runs a copy of the program in a temporary folder,
so that the files beside it are the test's own.

    python3 terminal_test.py <program>
"""

import fcntl
import json
import os
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile
import unicodedata
import unittest

PROGRAM = None  # set from the command line


def copy_window_module(folder):
    """The window module goes with the program: a copy never loads one from elsewhere."""
    module = os.path.join(os.path.dirname(PROGRAM), "charthos-window.so")
    if os.path.exists(module):
        shutil.copy(module, folder)

# The forms of every block, in order.
KEYS = ["code", "read as", "hex", "dec", "oct", "bin", "str", "exp", "jpn", "chr", "mix",
        "c character", "c string", "python", "json", "html", "url", "shell", "unicode", "utf-8",
        "unicode name"]


# What the text calls the window's internal names, which the JSON keeps.
TEXT_LABELS = {"str": "character or mnemonic", "exp": "English name", "jpn": "Japanese name",
               "chr": "caret or character", "mix": "combined line"}


def names_file(overrides):
    """An ExplainE.txt of 128 lines (CR LF), with some entries replaced."""
    lines = [overrides.get(code, f"NAME {code}") for code in range(128)]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


class ProgramFolder(unittest.TestCase):
    """A fresh folder holding a copy of the program, a home and a config folder."""

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.folder = os.path.join(self.root, "bin")
        os.mkdir(self.folder)
        self.program = os.path.join(self.folder, "charthos")
        shutil.copy(PROGRAM, self.program)
        copy_window_module(self.folder)
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.root, "config")
        os.mkdir(self.home)
        os.mkdir(self.config)

    def tearDown(self):
        for path, dirs, _ in os.walk(self.root):
            for d in dirs:
                os.chmod(os.path.join(path, d), 0o755)
        os.chmod(self.folder, 0o755)
        shutil.rmtree(self.root)

    def run_program(self, *args, display=None):
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(HOME=self.home, XDG_CONFIG_HOME=self.config, LC_ALL="C.UTF-8")
        if display is not None:
            env["DISPLAY"] = display
        result = subprocess.run([self.program, *args], env=env, cwd=self.root,
                                capture_output=True, timeout=60)
        return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")

    def lookup_json(self, *texts):
        code, out, err = self.run_program("--lookup", "--json", *texts)
        self.assertEqual(code, 0, err)
        return json.loads(out)

    def write_beside(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)

    def snapshot(self):
        """Every file and folder under the test's root, with its bytes and time."""
        found = {}
        for path, dirs, files in os.walk(self.root):
            for name in dirs + files:
                full = os.path.join(path, name)
                st = os.lstat(full)
                data = open(full, "rb").read() if stat.S_ISREG(st.st_mode) else None
                found[full] = (data, st.st_mtime_ns)
        return found


class ExitCodes(ProgramFolder):
    def test_version(self):
        for option in ("--version", "-v"):
            self.assertEqual(self.run_program(option), (0, "Charthos v1.20\n", ""))

    def test_help(self):
        for option in ("--help", "-h"):
            code, out, err = self.run_program(option)
            self.assertEqual((code, err), (0, ""))
            for word in ("--lookup", "--json", "--table", "--8bits", "--vertical", "--raw"):
                self.assertIn(word, out)

    def test_usage_errors(self):
        for args in (["--bogus"], ["--lookup"], ["--table", "--json"], ["--table", "ESC"], ["-z"],
                     ["-json"], ["-lookup", "A"], ["--frobnicate"], ["ESC", "-session"]):
            code, out, err = self.run_program(*args)
            self.assertEqual((code, out), (2, ""), args)
            self.assertIn("Usage: charthos", err, args)

    def test_a_mistaken_option_never_opens_the_window(self):
        # With a display (one that does not exist), a window would fail
        # differently; a usage error is told before any window is tried.
        for args in (["-json"], ["-lookup", "A"], ["-z"], ["--frobnicate"]):
            code, out, err = self.run_program(*args, display=":99")
            self.assertEqual((code, out), (2, ""), args)
            self.assertTrue(err.startswith("charthos: unknown option " + args[0]), err)

    def test_echoed_arguments_are_shown_not_obeyed(self):
        code, out, err = self.run_program("--\x1b]0;owned\x07")
        self.assertEqual(code, 2)
        self.assertIn("unknown option --\\e]0;owned\\x07", err)
        for text in ("\x1b[2J", "\u009b2J", "\u202eabc", "x" * 100000):
            code, out, err = self.run_program(text)
            self.assertEqual((code, out), (1, ""), text)
            self.assertFalse(any(c in err for c in "\x1b\u009b\u202e"), err)
            self.assertLess(len(err), 200)
        self.assertIn('"\\e[2J"', self.run_program("\x1b[2J")[2])
        self.assertIn('"\\u202Eabc"', self.run_program("\u202eabc")[2])

    def test_misses_that_help(self):
        for text, message in (("é", '"é" is U+00E9 LATIN SMALL LETTER E WITH ACUTE; code page 932 has no single byte for it'),
                              ("€", '"€" is U+20AC EURO SIGN; code page 932 has no single byte for it'),
                              # (あ is a double-byte code of 932, 한 none)
                              ("한", '"한" is U+D55C'),
                              ("tabb", '"tabb" stands for no code from 0x00 to 0xFF; did you mean TAB?'),
                              ("frobnicate", '"frobnicate" stands for no code from 0x00 to 0xFF\n')):
            code, out, err = self.run_program(text)
            self.assertEqual((code, out), (1, ""), text)
            self.assertIn(message, err)

    def test_a_text_of_several_codes_says_them_and_the_command_that_shows_them(self):
        for text, codes in (("crlf", "0D CR, 0A LF"), ("\\r\\n", "0D CR, 0A LF"),
                            ("^[[A", "1B ESC, 5B [, 41 A"), ("ESC[", "1B ESC, 5B [")):
            code, out, err = self.run_program("--lookup", text)
            self.assertEqual((code, out), (1, ""), text)
            self.assertIn(f" is no single code but {codes.count(',') + 1}: {codes}; ", err)
            # The command it names, run as a shell runs it, breaks the same codes out.
            command = err.split("for their forms: ", 1)[1].strip()
            shell = subprocess.run(["sh", "-c", command.replace("charthos", shlex.quote(self.program), 1)],
                                   capture_output=True, timeout=60, env={"LC_ALL": "C.UTF-8", "HOME": self.home})
            self.assertEqual(shell.returncode, 0, command)
            hexes = [line.split()[1] for line in shell.stdout.decode().splitlines()
                     if line[:6].strip().isdigit()]
            self.assertEqual(hexes, [c.split()[0] for c in codes.split(", ")], command)

    def test_invalid_utf8_in_a_miss_is_shown_as_bytes(self):
        result = subprocess.run([self.program, b"\x9b2J\xff"], env={"LC_ALL": "C.UTF-8", "HOME": self.home},
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b'"\\x9B2J\\xFF" stands for no code', result.stderr)

    def test_no_display_one_line_and_no_core_dump(self):
        code, out, err = self.run_program()
        self.assertEqual((code, out), (1, ""))
        self.assertEqual(err.count("\n"), 1, err)
        self.assertIn("display", err)
        self.assertIn("--lookup", err)
        self.assertIn("--table", err)
        self.assertFalse(any(name.startswith("core") for name in os.listdir(self.root)))

    def test_text_without_reading(self):
        code, out, err = self.run_program("--lookup", "ESC", "foo", "0x41")
        self.assertEqual(code, 1)
        codes = [line for line in out.split("\n") if line.startswith("code: ")]
        self.assertEqual(codes, ["code: 0x1B", "code: 0x41"])
        self.assertEqual(err.count("\n"), 1, err)
        self.assertIn('"foo"', err)


class Lookup(ProgramFolder):
    def test_options_as_people_type_them(self):
        for args in (["A"], ["-lA"], ["--lookup=A"], ["-l", "A"], ["--json", "A"]):
            code, out, err = self.run_program(*args)
            self.assertEqual((code, err), (0, ""), args)
            self.assertIn("code: 0x41" if "--json" not in args else '"code": "0x41"', out, args)

    def test_names_from_a_file_are_shown_not_obeyed(self):
        title = "\x1b]0;owned\x07 \x1b[2J"
        self.write_beside("ExplainE.txt", names_file({0x41: title}))
        code, out, err = self.run_program("--lookup", "A")
        self.assertEqual((code, err), (0, ""))
        self.assertNotIn("\x1b", out)
        self.assertNotIn("\x07", out)
        self.assertIn('English name: "\\e]0;owned\\x07 \\e[2J"\n', out)
        self.assertIn('combined line: 41 65 101 01000001 A "\\e]0;owned\\x07 \\e[2J" ', out)
        self.assertEqual(self.lookup_json("A")[0]["exp"], '"' + title + '"')  # JSON stays exact

    def test_escape_in_five_notations(self):
        code, out, err = self.run_program("--lookup", "^[", "\\e", "ESC", "%1B", "0x1b")
        self.assertEqual((code, err), (0, ""))
        blocks = out.split("\n\n")
        self.assertEqual(len(blocks), 5)
        for block, read_as in zip(blocks, ["caret notation", "escape sequence", "mnemonic",
                                           "URL encoding", "hexadecimal"]):
            keys = [line.split(": ", 1)[0] for line in block.strip("\n").split("\n")]
            self.assertEqual(keys, [TEXT_LABELS.get(key, key) for key in KEYS
                                    if key != "html"])  # no reference to ESC
            self.assertIn("code: 0x1B\n", block)
            self.assertIn(f"read as: {read_as}\n", block)
            self.assertIn("combined line: 1B 27 033 00011011 ESC \"ESCAPE\" \"エスケープ文字\" ^[\n", block)
            self.assertIn("shell: $'\\e'\n", block)

    def test_a_number_beyond_the_likely_base_says_how_it_was_read(self):
        block = self.lookup_json("256")[0]
        self.assertEqual((block["code"], block["read_as"]), ("0xAE", "octal"))
        self.assertEqual(block["note"], "decimal 256 is above 0xFF; read as octal 0256 = 0xAE")
        self.assertNotIn("note", self.lookup_json("255")[0])

    def test_answers_that_fit_a_screen(self):
        # The 52 Latin letters and the 55 half-width katakana letters.
        self.assertEqual(len(self.lookup_json("letter")), 107)  # scripts get all of it
        code, out, err = self.run_program("--lookup", "letter")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out.count("code: 0x"), 4)
        self.assertTrue(out.endswith("\n\n… and 103 more (use --max 0)\n"), out[-200:])
        code, out, _ = self.run_program("--lookup", "--max", "0", "letter")
        self.assertEqual(out.count("code: 0x"), 107)
        self.assertNotIn("more", out)
        self.assertEqual(len(self.lookup_json("--max=2", "letter", "tab")), 3)

    def test_brief_lines_and_ranges(self):
        code, out, err = self.run_program("--brief", "0x41..0x5A", "ESC")
        self.assertEqual((code, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 27)
        self.assertEqual(lines[0], "0x41   65  101  A     LATIN CAPITAL LETTER A")
        self.assertEqual(lines[25].split()[0], "0x5A")
        self.assertEqual(lines[26], "0x1B   27  033  ESC   ESCAPE")
        blocks = self.lookup_json("--brief", "A..C")
        self.assertEqual([(b["code"], b["read_as"], b["str"]) for b in blocks],
                         [("0x41", "range", "A"), ("0x42", "range", "B"), ("0x43", "range", "C")])
        code, out, err = self.run_program("--brief", "Z..A")
        self.assertEqual((code, out), (1, ""))
        self.assertIn('"Z..A" stands for no code', err)

    def test_json_through_a_json_parser(self):
        blocks = self.lookup_json("10", "ｱ")
        self.assertEqual([(b["code"], b["read_as"]) for b in blocks],
                         [("0x0A", "decimal"), ("0x10", "hexadecimal"), ("0x08", "octal"),
                          ("0x02", "binary"), ("0xB1", "character")])
        self.assertEqual(list(blocks[0].keys()),
                         ["text", "code_page"] + [key.replace(" ", "_") for key in KEYS])
        self.assertEqual({b["code_page"] for b in blocks}, {"932"})
        self.assertEqual([b["text"] for b in blocks], ["10"] * 4 + ["ｱ"])
        katakana = blocks[4]
        self.assertEqual(katakana["python"], "'ｱ'")
        self.assertEqual(katakana["unicode_name"], "HALFWIDTH KATAKANA LETTER A")
        self.assertEqual(blocks[0]["unicode_name"], "LINE FEED")
        self.assertEqual(katakana["url"], "%EF%BD%B1")
        self.assertIsNone(katakana["str"])
        self.assertIsNone(katakana["jpn"])

    def test_japanese_name_in_utf8(self):
        blocks = self.lookup_json("エスケープ文字")
        self.assertEqual(len(blocks), 1)
        self.assertEqual(blocks[0]["read_as"], "Japanese name")
        self.assertEqual(blocks[0]["jpn"], '"エスケープ文字"')

    def test_custom_names_beside_the_program(self):
        self.write_beside("ExplainE.txt", names_file({0x1B: "MY ESCAPE"}))
        blocks = self.lookup_json("my escape")
        self.assertEqual([(b["code"], b["exp"]) for b in blocks], [("0x1B", '"MY ESCAPE"')])
        code, out, err = self.run_program("--lookup", "datalink escape")  # the built-in name is gone
        self.assertEqual((code, out), (1, ""))

    def test_custom_names_in_the_per_user_folder(self):
        os.mkdir(os.path.join(self.config, "charthos"))
        with open(os.path.join(self.config, "charthos", "ExplainJ.txt"), "wb") as f:
            f.write(names_file({0x07: "ベル"}))
        os.chmod(self.folder, 0o555)  # an installed program: its folder is read-only
        blocks = self.lookup_json("ベル")
        self.assertEqual([(b["code"], b["jpn"]) for b in blocks], [("0x07", '"ベル"')])

    def test_code_page_of_the_stored_font(self):
        self.assertEqual(self.lookup_json("0xB1")[0]["python"], "'ｱ'")
        self.write_beside("charthos.INI", b"[Font]\r\nCharset=0\r\n")
        self.assertEqual(self.lookup_json("0xB1")[0]["python"], "'±'")
        self.assertEqual(self.lookup_json("±")[0]["code"], "0xB1")

    def test_a_settings_file_kept_locked_is_said_once_and_the_defaults_used(self):
        # Another program writing the file in place holds its lock past the wait.
        self.write_beside("charthos.INI", b"[Font]\r\nCharset=0\r\n")
        path = os.path.join(self.folder, "charthos.INI")
        with open(path, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            code, out, err = self.run_program("--lookup", "--json", "0xB1")
            self.assertEqual(code, 0, err)
            self.assertEqual(json.loads(out)[0]["python"], "'ｱ'")  # the default font's 932
            said = (f"charthos: the settings file {path} is kept locked by another program"
                    " and could not be read; the defaults are used\n")
            self.assertEqual(err, said)
            # The table reads the view options and the code page: one read, one message.
            code, out, err = self.run_program("--table")
            self.assertEqual(code, 0, err)
            self.assertEqual(err, said)
        self.assertEqual(open(path, "rb").read(), b"[Font]\r\nCharset=0\r\n")

    def test_letters_of_code_pages_with_combining_marks(self):
        # Vietnamese (1258) and Hebrew (1255) have marks that combine with the
        # letter before them; every letter is still a character of its own.
        # ("A" also reads as the hex number 0x0A.)
        for charset, text, codes in ((163, "A", ["0x41", "0x0A"]), (163, "z", ["0x7A"]),
                                     (177, "א", ["0xE0"]), (177, "ת", ["0xFA"])):
            with self.subTest(charset=charset, text=text):
                self.write_beside("charthos.INI", b"[Font]\r\nCharset=%d\r\n" % charset)
                self.assertEqual([b["code"] for b in self.lookup_json(text)], codes)

    def test_nothing_is_written(self):
        self.write_beside("charthos.INI", b"[MainWindow]\r\n8bits=1\r\n")
        before = self.snapshot()
        for args in (["--lookup", "ESC"], ["--lookup", "--json", "foo"], ["--table"],
                     ["--table", "--raw"], ["--version"], []):
            self.run_program(*args)
        self.assertEqual(self.snapshot(), before)
        self.assertFalse(os.path.exists(os.path.join(self.config, "charthos")))


def where_groups(message):
    """The "0xE9 in 1250, 1252" parts of a miss: {"0xE9": ["1250", "1252"]},
    and {"83 41": ["932"]} for the double-byte ones."""
    groups = {}
    for part in message.strip().split("; ")[2:]:
        if " in " in part:
            code, labels = part.split(" in ", 1)
            groups[code] = labels.split(", ")
    return groups


# Code page, byte, character, Unicode name: one row per group of code pages.
CODE_PAGE_CASES = [
    ("437", 0xC9, "╔", "BOX DRAWINGS DOUBLE DOWN AND RIGHT"),
    ("cp850", 0xD5, "ı", "LATIN SMALL LETTER DOTLESS I"),
    ("866", 0xE4, "ф", "CYRILLIC SMALL LETTER EF"),
    ("720", 0x98, "ء", "ARABIC LETTER HAMZA"),
    ("1253", 0xE1, "α", "GREEK SMALL LETTER ALPHA"),
    ("windows-1252", 0x80, "€", "EURO SIGN"),
    ("latin1", 0xE9, "é", "LATIN SMALL LETTER E WITH ACUTE"),
    ("iso-8859-15", 0xA4, "€", "EURO SIGN"),
    ("8859-16", 0xAA, "Ș", "LATIN CAPITAL LETTER S WITH COMMA BELOW"),
    ("koi8-r", 0xC6, "ф", "CYRILLIC SMALL LETTER EF"),
    ("KOI8-U", 0xA4, "є", "CYRILLIC SMALL LETTER UKRAINIAN IE"),
    ("mac", 0x8E, "é", "LATIN SMALL LETTER E WITH ACUTE"),
    ("shift_jis", 0xB1, "ｱ", "HALFWIDTH KATAKANA LETTER A"),
    ("936", 0x80, "€", "EURO SIGN"),
]


class CodePages(ProgramFolder):
    def test_a_byte_and_its_character_in_each_group(self):
        for page, byte, character, name in CODE_PAGE_CASES:
            with self.subTest(page=page, byte=byte):
                code, out, err = self.run_program("-c", page, "--json", "0x%02X" % byte)
                self.assertEqual(code, 0, err)
                block = json.loads(out)[0]
                self.assertEqual((block["python"], block["unicode_name"]),
                                 (repr(character), name))
                # and the character reads back as its byte
                code, out, err = self.run_program("-c", page, "--json", character)
                self.assertEqual(code, 0, err)
                self.assertEqual(json.loads(out)[0]["code"], "0x%02X" % byte)

    def test_json_names_the_code_page_of_every_answer(self):
        code, out, err = self.run_program("--codepage", "iso-8859-5", "--json", "A", "0xE4")
        self.assertEqual(code, 0, err)
        self.assertEqual({b["code_page"] for b in json.loads(out)}, {"8859-5"})
        code, out, err = self.run_program("-c", "437", "--string", "--json", "\xC9")
        self.assertEqual(code, 0, err)
        self.assertEqual(json.loads(out)[0]["code_page"], "437")

    def test_stored_choice_applies_and_the_option_wins(self):
        self.write_beside("charthos.INI", b"[MainWindow]\r\nCodePage=866\r\n[Font]\r\nCharset=0\r\n")
        self.assertEqual(self.lookup_json("ф")[0]["code"], "0xE4")
        self.assertEqual(self.lookup_json("ф")[0]["code_page"], "866")
        code, out, err = self.run_program("-c", "1251", "--json", "ф")
        self.assertEqual(json.loads(out)[0]["code"], "0xF4")
        # A file without the key: the font decides, as before.
        self.write_beside("charthos.INI", b"[Font]\r\nCharset=204\r\n")
        self.assertEqual(self.lookup_json("ф")[0]["code_page"], "1251")

    def test_table_through_the_code_page(self):
        code, out, err = self.run_program("--table", "--8bits", "-c", "437")
        self.assertEqual(code, 0, err)
        self.assertIn("╔", out.split("\n")[13])  # the row of 0xC0

    def test_unknown_code_page_lists_the_offered(self):
        code, out, err = self.run_program("-c", "ebcdic", "A")
        self.assertEqual((code, out), (2, ""))
        first = err.split("\n")[0]
        self.assertIn('unknown code page ebcdic; offered: 874 1250', first)
        self.assertIn(" KOI8-R ", first)

    def test_list_of_code_pages(self):
        code, out, err = self.run_program("--codepages")
        self.assertEqual((code, err), (0, ""))
        for text in ("Windows:\n", "DOS:\n", "ISO 8859:\n", "Double-byte:\n",
                     "  8859-1", "latin1", "ibm437", "shift_jis", "koi8-u"):
            self.assertIn(text, out)
        self.assertNotIn("1361", out)

    def test_where_is_a_character_the_code_page_lacks(self):
        code, out, err = self.run_program("é")
        self.assertEqual((code, out), (1, ""))
        self.assertTrue(err.startswith('charthos: "é" is U+00E9 LATIN SMALL LETTER E WITH ACUTE; '
                                       "code page 932 has no single byte for it; 0xE9 in "), err)
        groups = where_groups(err)
        self.assertTrue({"1250", "1252", "8859-1"} <= set(groups["0xE9"]), groups)
        self.assertTrue({"437", "850"} <= set(groups["0x82"]), groups)
        self.assertEqual(groups["0x8E"], ["Mac Roman"])
        self.assertNotIn("932", sum(groups.values(), []))
        self.assertNotIn("866", sum(groups.values(), []))

    def test_where_is_a_character_named(self):
        # ア asked in 1252: in 932 it is a double-byte code, which --lookup shows.
        for text, start, code, pages, page in (
                ("yen sign", "U+00A5 YEN SIGN", "0xA5", {"1252", "8859-1"}, "932"),
                ("U+00A5", "U+00A5 YEN SIGN", "0x9D", {"437"}, "932"),
                ("&#165;", "U+00A5 YEN SIGN", "0xA5", {"1252"}, "932"),
                ("nbsp", "U+00A0 NO-BREAK SPACE", "0xA0", {"1252", "8859-2"}, "932"),
                ("ア", "U+30A2 KATAKANA LETTER A", "83 41", {"932"}, "1252"),
                ("hangul syllable ga", "U+AC00 HANGUL SYLLABLE GA", "B0 A1", {"949"}, "932"),
                ("cjk unified ideograph-8868", "U+8868 CJK UNIFIED IDEOGRAPH-8868", "95 5C",
                 {"932"}, "1252")):
            with self.subTest(text=text):
                code_, out, err = self.run_program("-c", page, "--lookup", text)
                self.assertEqual((code_, out), (1, ""))
                self.assertIn(f'"{text}" is {start}; code page {page} has no single byte for it', err)
                self.assertTrue(pages <= set(where_groups(err).get(code, [])), err)
        code_, out, err = self.run_program("--lookup", "bom")
        self.assertIn('"bom" is U+FEFF; code page 932 has no single byte for it; '
                      "no offered code page has it", err)


class TerminalCharset(ProgramFolder):
    """A terminal whose locale is Shift-JIS types and reads Shift-JIS."""

    def setUp(self):
        super().setUp()
        localedef = shutil.which("localedef")
        if localedef is None or not os.path.exists("/usr/share/i18n/charmaps/SHIFT_JIS.gz"):
            self.skipTest("localedef and the locale sources (Debian package locales) are missing")
        self.locales = os.path.join(self.root, "locales")
        os.mkdir(self.locales)
        # -c: Shift-JIS is no ASCII superset (0x5C), which localedef warns about.
        subprocess.run([localedef, "-c", "--no-warnings=ascii", "-i", "ja_JP", "-f", "SHIFT_JIS",
                        os.path.join(self.locales, "ja_JP.SJIS")], capture_output=True)

    def run_sjis(self, *args):
        env = {"HOME": self.home, "XDG_CONFIG_HOME": self.config, "LOCPATH": self.locales,
               "LC_ALL": "ja_JP.SJIS"}
        result = subprocess.run([self.program, *args], env=env, cwd=self.root,
                                capture_output=True, timeout=60)
        return result.returncode, result.stdout, result.stderr

    def test_texts_and_output_in_shift_jis(self):
        code, out, err = self.run_sjis("ｱ".encode("cp932"), b"\\e")
        self.assertEqual((code, err), (0, b""))
        self.assertIn(b"code: 0xB1\nread as: character\n", out)
        self.assertIn("python: 'ｱ'\n".encode("cp932"), out)
        self.assertIn('Japanese name: "エスケープ文字"\n'.encode("cp932"), out)  # 0x1B, from \\e

    def test_messages_in_shift_jis(self):
        code, out, err = self.run_sjis("あいう".encode("cp932"))
        self.assertEqual((code, out), (1, b""))
        self.assertIn('"あいう" stands for no code'.encode("cp932"), err)

    def test_json_stays_utf8(self):
        code, out, err = self.run_sjis("--json", "ｱ".encode("cp932"))
        self.assertEqual((code, err), (0, b""))
        self.assertEqual(json.loads(out.decode("utf-8"))[0]["python"], "'ｱ'")


class Table(ProgramFolder):
    def lines(self, *flags):
        code, out, err = self.run_program("--table", *flags)
        self.assertEqual((code, err), (0, ""))
        return out.split("\n")[:-1]

    def test_the_chart_as_the_window_shows_it(self):
        lines = self.lines()
        self.assertEqual(len(lines), 9)
        self.assertEqual(lines[0].split(), [f"*{d:X}" for d in range(16)])
        self.assertEqual(lines[1].split()[:4], ["0*", "NUL", "SOH", "STX"])
        self.assertEqual(lines[8].split()[-1], "DEL")

    def test_view_flags(self):
        self.assertEqual(len(self.lines("--8bits")), 17)
        vertical = self.lines("--vertical")
        self.assertEqual(vertical[0].split(), [f"{d:X}*" for d in range(8)])
        self.assertEqual(len(vertical), 17)
        raw = self.lines("--raw")
        self.assertEqual(raw[2].split()[12], "\u241b")  # ESC as its control picture

    def test_stored_view_options_apply_without_flags(self):
        self.write_beside("charthos.INI", b"[MainWindow]\r\n8bits=1\r\nVertical=1\r\n")
        lines = self.lines()
        self.assertEqual(lines[0].split(), [f"{d:X}*" for d in range(16)])
        self.assertEqual(len(self.lines("--raw")), 9)  # the flags replace the stored view

    def test_a_range_keeps_its_rows_under_the_whole_chart_headers(self):
        for flags, first_header, rows in (
                (("0x40..0x5F",), "*0", ["4*", "5*"]),
                (("A..Z", "--raw"), "*0", ["4*", "5*"]),
                (("^@..^_", "--vertical"), "0*", [f"*{d:X}" for d in range(16)]),
                # A code of the upper half shows the 8-bit chart, as Go to code does.
                (("0xC0..0xC3", "-c", "437"), "*0", ["C*"]),
                (("0xFF..0xFF", "--vertical"), "0*", ["*F"])):
            lines = self.lines(*flags)
            self.assertEqual(lines[0].split()[0], first_header, flags)
            self.assertEqual([line.split()[0] for line in lines[1:]], rows, flags)
            self.assertTrue(all(len(line) == len(lines[0]) for line in lines), flags)
        self.assertEqual(self.lines("A..Z")[1].split()[1:3], ["A", "B"])  # 0x40 left blank
        self.assertEqual(self.lines("0xC0..0xC3", "-c", "437")[1].split()[1:],
                         ["└", "┴", "┬", "├"])
        self.assertEqual(len(self.lines("0xFF..0xFF", "--vertical")[0].split()), 16)

    def test_an_unreadable_or_reversed_range_is_a_usage_error(self):
        for text, message in (("Z..A", '"Z..A" runs backwards (0x5A is above 0x41)'),
                              ("0x80..0x7F", "(0x80 is above 0x7F)"),
                              ("ESC", '--table takes a range FIRST..LAST, as 0x40..0x5F or A..Z; '
                                      '"ESC" is none'),
                              ("A..", '"A.." is none'),
                              ("A..bogus", '"bogus" in "A..bogus" is no code')):
            code, out, err = self.run_program("--table", text)
            self.assertEqual((code, out), (2, ""), text)
            self.assertIn(message, err, text)
            self.assertIn("Usage: charthos", err, text)

    def test_hebrew_and_arabic_marks_are_shown_not_obeyed(self):
        for charset in (177, 178):  # code pages 1255 and 1256
            self.write_beside("charthos.INI", f"[Font]\r\nCharset={charset}\r\n".encode())
            text = "\n".join(self.lines("--8bits"))
            for mark in ("\u200e", "\u200f", "\u061c", "\u200c", "\u200d"):
                self.assertNotIn(mark, text, charset)
            self.assertIn(" LRM ", text)
            self.assertIn(" RLM ", text)
            # No line starts with a combining mark that would join the one before.
            for line in text.split("\n"):
                self.assertNotEqual(unicodedata.category(line[0])[0], "M", line)
            for cell in text.split():
                if unicodedata.combining(cell[0]):
                    self.fail(f"a bare combining mark in code page of charset {charset}: {cell!r}")

    def test_columns_line_up_with_half_width_katakana(self):
        lines = self.lines("--8bits")
        self.assertIn("ｱ", lines[12])
        self.assertEqual({len(line) for line in lines}, {len(lines[0])})
        column = lines[0].index("*1")  # "*1 " over " ｱ "
        self.assertEqual(lines[12][column + 1], "ｱ")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

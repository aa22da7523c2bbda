"""Double-byte codes through the terminal, one table of cases per code page
with lead bytes: --string and --hex give a pair one row, --lookup gives its
numbers, character and forms (each read back by its language and by
--lookup again), --table --lead shows it in its cell, marked where its
trail byte is ASCII punctuation.

    python3 doublebyte_test.py <program>
"""

import ast
import html
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import urllib.parse

PROGRAM = None  # set from the command line

# Code page: (character, its bytes there, whether the trail byte is ASCII
# punctuation, the Unicode name where the program's name table has it).
# The names of the ideographs, kana and hangul are left out: the table does
# not hold them yet.
CASES = {
    "932": [
        ("\u30a2", b"\x83\x41", False, None),  # ア: a trail byte read as the letter A
        ("\u8868", b"\x95\x5c", True, None),   # 表: a backslash
        ("\u30bd", b"\x83\x5c", True, None),   # ソ: a backslash
        ("\u5b97", b"\x8f\x40", True, None),   # 宗: an at sign
        ("\u0391", b"\x83\x9f", False, "GREEK CAPITAL LETTER ALPHA"),
    ],
    "936": [
        ("\u4e2d", b"\xd6\xd0", False, None),  # 中
        ("\u4e57", b"\x81\x5c", True, None),   # 乗: a backslash
        ("\u4e85", b"\x81\x7c", True, None),   # 亅: a vertical line
        ("\u0391", b"\xa6\xa1", False, "GREEK CAPITAL LETTER ALPHA"),
    ],
    "949": [
        ("\uac00", b"\xb0\xa1", False, None),  # 가
        ("\uac02", b"\x81\x41", False, None),  # 갂: trail bytes are letters at most
        ("\u4e2d", b"\xf1\xe9", False, None),  # 中 as a hanja
        ("\u0391", b"\xa5\xc1", False, "GREEK CAPITAL LETTER ALPHA"),
    ],
    "950": [
        ("\u4e2d", b"\xa4\xa4", False, None),  # 中
        ("\u8a31", b"\xb3\x5c", True, None),   # 許: a backslash
        ("\u529f", b"\xa5\x5c", True, None),   # 功: a backslash
        ("\u0391", b"\xa3\x44", False, "GREEK CAPITAL LETTER ALPHA"),
    ],
}


def display_cells(line, width):
    """The cells of a chart line, by display column: the row header first."""
    columns = []
    for c in line:
        columns.append(c)
        if unicodedata.east_asian_width(c) in "WF":
            columns.append("")
    text = columns + [" "] * (width + (width + 1) * 16 - len(columns))
    cells = ["".join(text[:width]).strip()]
    for col in range(16):
        start = width + 1 + col * (width + 1)
        cells.append("".join(text[start:start + width]).strip())
    return cells


class DoubleByteCodes(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.program = os.path.join(self.root, "charthos")
        shutil.copy(PROGRAM, self.program)
        module = os.path.join(os.path.dirname(PROGRAM), "charthos-window.so")
        if os.path.exists(module):
            shutil.copy(module, self.root)
        self.env = {"HOME": self.root, "XDG_CONFIG_HOME": self.root, "LC_ALL": "C.UTF-8",
                    "PATH": os.environ.get("PATH", "/usr/bin:/bin")}

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_program(self, *args):
        result = subprocess.run([self.program, *args], env=self.env, cwd=self.root,
                                capture_output=True, timeout=60)
        return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")

    def json_of(self, *args):
        code, out, err = self.run_program(*args)
        self.assertEqual((code, err), (0, ""), args)
        return json.loads(out)

    def test_a_pair_is_one_row_of_a_string(self):
        for page, cases in CASES.items():
            reports = self.json_of("-c", page, "--string", "--json", *[c for c, *_ in cases])
            for report, (character, pair, ascii_trail, name) in zip(reports, cases):
                with self.subTest(page=page, character=character):
                    [row] = report["codes"]
                    self.assertEqual((row["kind"], row["bytes"], row["character"], row["hex"]),
                                     ("pair", pair.hex(" ").upper(), character, pair.hex().upper()))
                    self.assertEqual("note" in row, ascii_trail, row)
                    if ascii_trail:
                        self.assertIn(f"trail byte {pair[1]:02X} is {chr(pair[1])}", row["note"])
                    if name:
                        self.assertEqual(row["name"], name)
                    # The whole-sequence forms are the code page's bytes.
                    self.assertEqual(bytes.fromhex(report["hex"]), pair)
                    self.assertEqual(ast.literal_eval(report["python"]), pair)
                    self.assertEqual(json.loads(report["json"]), character)
            # The same through --hex, and as rows for a terminal.
            text = b"".join(pair for _, pair, *_ in cases).hex()
            [report] = self.json_of("-c", page, "--hex", "--json", text)
            self.assertEqual([row["character"] for row in report["codes"]],
                             [c for c, *_ in cases])
            code, out, err = self.run_program("-c", page, "-s", cases[0][0])
            self.assertEqual(out.split("\n")[1].split()[:3],
                             ["0", *cases[0][1].hex(" ").upper().split()], out)

    def test_a_lead_byte_without_its_trail_is_told(self):
        for page, cases in CASES.items():
            lead = cases[0][1][0]
            # At the end, and before 0x30, which trails in none of them.
            for hex_bytes, kinds in ((f"41 {lead:02x}", ["byte", "lead byte at end"]),
                                     (f"{lead:02x} 30", ["lead byte without trail byte", "byte"])):
                with self.subTest(page=page, hex=hex_bytes):
                    [report] = self.json_of("-c", page, "--hex", "--json", hex_bytes)
                    self.assertEqual([row["kind"] for row in report["codes"]], kinds)
                    self.assertEqual(bytes.fromhex(report["hex"]), bytes.fromhex(hex_bytes))
                    code, out, err = self.run_program("-c", page, "--hex", hex_bytes)
                    self.assertIn("lead byte without its trail byte", out)

    def test_a_pair_looked_up_gives_forms_that_read_back(self):
        keys = ["code", "hex", "dec", "oct", "bin", "character", "c string", "python bytes",
                "json", "html", "url code page", "url", "unicode", "utf-8"]
        for page, cases in CASES.items():
            for character, pair, _, name in cases:
                with self.subTest(page=page, character=character):
                    [block] = self.json_of("-c", page, "--lookup", "--json", character)
                    value = int.from_bytes(pair, "big")
                    self.assertEqual(
                        [block[k] for k in ("code", "hex", "dec", "oct", "bin", "character")],
                        [f"0x{value:04X}", f"{value:04X}", str(value), f"{value:06o}",
                         f"{value:016b}", character])
                    self.assertEqual(ast.literal_eval(block["c_string"].replace('"', "b'", 1)
                                                      .replace('"', "'")), pair)
                    self.assertEqual(ast.literal_eval(block["python_bytes"]), pair)
                    self.assertEqual(json.loads(block["json"]), character)
                    self.assertEqual(html.unescape(block["html"]), character)
                    self.assertEqual(urllib.parse.unquote_to_bytes(block["url_code_page"]), pair)
                    self.assertEqual(urllib.parse.unquote(block["url"]), character)
                    self.assertEqual(block["url_code_page_bytes"], "code page bytes")
                    self.assertEqual(block["url_bytes"], "UTF-8")
                    self.assertEqual(block["unicode"], f"U+{ord(character):04X}")
                    if name:
                        self.assertEqual(block["unicode_name"], name)
                    # Every form printed reads back as the same code.
                    texts = [block[k.replace(" ", "_")] for k in keys]
                    if block["unicode_name"]:
                        texts.append(block["unicode_name"])
                    # Every form printed reads back as the same code: the
                    # first reading, but where the code page's bytes are
                    # the UTF-8 of another character too (%CE%91).
                    again = self.json_of("-c", page, "--lookup", "--json", *texts)
                    readings = {}
                    for answer in again:
                        readings.setdefault(answer["text"], []).append(answer["code"])
                    for text in texts:
                        self.assertIn(f"0x{value:04X}", readings[text][:2], text)

    def test_an_unassigned_pair_has_only_its_bytes(self):
        [block] = self.json_of("--lookup", "--json", "0x85A0")
        self.assertIn("unassigned", block["note"])
        self.assertEqual((block["character"], block["json"], block["url"], block["unicode_name"]),
                         (None, None, None, None))
        self.assertEqual(ast.literal_eval(block["python_bytes"]), b"\x85\xa0")
        self.assertEqual(block["url_code_page"], "%85%A0")

    def test_the_lead_byte_chart_holds_each_pair_in_its_cell(self):
        for page, cases in CASES.items():
            for character, pair, ascii_trail, _ in cases:
                with self.subTest(page=page, character=character):
                    code, out, err = self.run_program("-c", page, "--table", "--lead",
                                                      f"{pair[0]:02X}")
                    self.assertEqual((code, err), (0, ""))
                    lines = out.split("\n")[:-1]
                    marked = lines[-1].startswith("! ")
                    width = 3 if marked else 2
                    self.assertEqual(display_cells(lines[0], width)[1:],
                                     [f"*{d:X}" for d in range(16)])
                    rows = {display_cells(line, width)[0]: display_cells(line, width)[1:]
                            for line in lines[1:len(lines) - marked]}
                    cell = rows[f"{pair[1] >> 4:X}*"][pair[1] & 0xF]
                    self.assertEqual(cell, character + ("!" if ascii_trail else ""))

    def test_a_lead_chart_asks_for_a_lead_byte(self):
        for args, message in (
                (["--lead", "41"], "0x41 is no lead byte of code page 932; "
                                   "its lead bytes are 81-9F, E0-FC"),
                (["-c", "1252", "--lead", "83"], "code page 1252 has no lead bytes")):
            with self.subTest(args=args):
                code, out, err = self.run_program("--table", *args)
                self.assertEqual((code, out), (2, ""))
                self.assertIn(message, err)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

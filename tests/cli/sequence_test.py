"""--string and --hex through real parsers: each whole-sequence form the
program prints is read back by the language it is written for (a C compiler,
Python, a JSON parser, bash, URL decoding) and must give the same bytes that
the TEXT stands for.

    python3 sequence_test.py <program>
"""

import ast
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

PROGRAM = None  # set from the command line


def copy_window_module(folder):
    """The window module goes with the program: a copy never loads one from elsewhere."""
    module = os.path.join(os.path.dirname(PROGRAM), "charthos-window.so")
    if os.path.exists(module):
        shutil.copy(module, folder)

# TEXT as typed (-s) and the bytes it stands for in code page 932.
STRINGS = [
    ("\\x1b[2J", b"\x1b[2J"),
    ("Hello\\r\\n", b"Hello\r\n"),
    ("^[[A", b"\x1b[A"),
    ("\\e]0;title\\a", b"\x1b]0;title\x07"),
    ("\\0\\177\\377\\1", b"\x00\x7f\xff\x01"),
    ("a\\^b^?^@", b"a^b\x7f\x00"),
    ("'\\\"\\\\", b"'\"\\"),
    ("\"'", b"\"'"),
    ("ｱあ", b"\xb1\x82\xa0"),
    ("\\u3042\\U0000ff71", b"\x82\xa0\xb1"),
    ("??=", b"??="),
    ("\\x41A\\x4", b"AA\x04"),
    ("$HOME `ls` * %20 \\t\\v\\f\\b", b"$HOME `ls` * %20 \t\x0b\x0c\x08"),
    ("\\x81", b"\x81"),
    ("", b""),
]

# HEX as typed (-x) and its bytes.
HEX = [
    ("1b 5b 32 4a", b"\x1b[2J"),
    ("1b5b324a", b"\x1b[2J"),
    ("0x1b,0x5b,0x32,0x4a", b"\x1b[2J"),
    ("\\x1b\\x5B", b"\x1b["),
    ("DE:AD:be:ef", b"\xde\xad\xbe\xef"),
]


class Sequences(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.program = os.path.join(self.root, "charthos")
        shutil.copy(PROGRAM, self.program)
        copy_window_module(self.root)
        self.env = {"HOME": self.root, "XDG_CONFIG_HOME": self.root, "LC_ALL": "C.UTF-8",
                    "PATH": os.environ.get("PATH", "/usr/bin:/bin")}

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_program(self, *args):
        result = subprocess.run([self.program, *args], env=self.env, cwd=self.root,
                                capture_output=True, timeout=60)
        return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")

    def reports(self, option, cases):
        code, out, err = self.run_program(option, "--json", *[text for text, _ in cases])
        self.assertEqual((code, err), (0, ""))
        reports = json.loads(out)
        self.assertEqual([r["text"] for r in reports], [text for text, _ in cases])
        return reports

    def check_forms(self, reports, cases):
        c_strings = []
        for report, (text, expected) in zip(reports, cases):
            # One row per code: a byte, or a lead byte and its trail byte.
            rows = [bytes.fromhex(row["bytes"]) for row in report["codes"]]
            self.assertEqual(b"".join(rows), expected, text)
            self.assertEqual([row["offset"] for row in report["codes"]],
                             [sum(map(len, rows[:i])) for i in range(len(rows))], text)
            self.assertEqual(bytes.fromhex(report["hex"]), expected, text)
            self.assertEqual(ast.literal_eval(report["python"]), expected, text)
            self.assertEqual(report["python"], repr(expected), text)
            self.assertEqual(urllib.parse.unquote_to_bytes(report["url"]), expected, text)
            if report["json"] is None:
                # No text of the code page: a lone lead byte, an unassigned byte.
                self.assertFalse(expected.isascii(), text)
            else:
                self.assertEqual(json.loads(report["json"]).encode("cp932"), expected, text)
            if b"\0" in expected:
                self.assertIsNone(report["shell"], text)
            else:
                self.assertEqual(self.bash_word(report["shell"]), expected, text)
            c_strings.append((report["c_string"], expected))
        self.check_c_strings(c_strings)

    def bash_word(self, word):
        # The word is the one argument of printf %s; a glob or an expansion would show.
        result = subprocess.run(["bash", "-c", f"set -- {word}; printf %s \"$#:$1\""],
                                env={"HOME": "/nonexistent", "LC_ALL": "C"}, cwd=self.root,
                                capture_output=True, check=True)
        count, _, value = result.stdout.partition(b":")
        self.assertEqual(count, b"1", word)
        return value

    def check_c_strings(self, cases):
        compiler = shutil.which("cc") or shutil.which("gcc")
        if compiler is None:
            return
        source = os.path.join(self.root, "strings.c")
        with open(source, "w") as f:
            f.write("#include <stdio.h>\nint main(void) {\n")
            for literal, _ in cases:
                f.write(f"  {{ static const char s[] = {literal}; fwrite(s, 1, sizeof s - 1, stdout);"
                        f" putchar(0xAA); }}\n")
            f.write("  return 0;\n}\n")
        binary = os.path.join(self.root, "strings")
        subprocess.run([compiler, "-std=c11", "-Wall", "-Werror", "-o", binary, source], check=True)
        out = subprocess.run([binary], capture_output=True, check=True).stdout
        self.assertEqual(out, b"".join(expected + b"\xaa" for _, expected in cases))

    def test_strings_through_real_parsers(self):
        self.check_forms(self.reports("--string", STRINGS), STRINGS)

    def test_hex_through_real_parsers(self):
        self.check_forms(self.reports("--hex", HEX), HEX)

    def test_rows_for_a_terminal(self):
        code, out, err = self.run_program("-s", "\\e[2J\\x9b")
        self.assertEqual((code, err), (0, ""))
        lines = out.split("\n")
        self.assertEqual(lines[0], "text: \\e[2J\\x9b")
        self.assertEqual(lines[1].split(), ["0", "1B", "27", "ESC", "ESCAPE"])
        self.assertEqual(lines[2].split()[:4], ["1", "5B", "91", "["])
        # A lead byte with nothing after it: told, not shown as a character.
        self.assertEqual(lines[5].split()[:3], ["4", "9B", "155"])
        self.assertIn("lead byte without its trail byte: nothing follows", lines[5])
        self.assertIn("hex: 1B 5B 32 4A 9B\n", out)
        self.assertIn("shell: $'\\e[2J\\x9b'\n", out)
        self.assertFalse(any(ord(c) < 0x20 and c != "\n" for c in out), out)

    def test_mistakes_are_told_and_the_rest_still_printed(self):
        code, out, err = self.run_program("-s", "ok", "\\q", "\\u00e9", "trailing\\")
        self.assertEqual(code, 1)
        self.assertEqual(out.count("text: "), 1)
        self.assertIn('"\\q": unknown escape \\q (at offset 0)', err)
        self.assertIn("U+00E9 is not in the code page", err)
        self.assertEqual(err.count("\n"), 3, err)
        code, out, err = self.run_program("-x", "1b5", "zz")
        self.assertEqual(code, 1)
        self.assertEqual(err.count("\n"), 2, err)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

"""Feeds the literal forms of every code, in several code pages, to real
parsers: Python's own for the Python, JSON, HTML, URL, Unicode and UTF-8 forms,
and bash for the shell form. Each must give back the code's character (or, for
the shell form of a code that is no character, the byte itself).

    python3 literalforms_crosscheck.py <literalforms_dump>
"""

import ast
import html
import json
import os
import subprocess
import sys
import tempfile
import urllib.parse

# Shift-JIS, Western, Central European, Cyrillic, Greek, Hebrew, Arabic, Thai,
# Vietnamese and Mac Roman: format characters, combining marks, private use.
CODE_PAGES = ["932", "1252", "1250", "1251", "1253", "1255", "1256", "874", "1258", "10000"]


def html_forbids(char):
    """NUL and the controls that HTML allows in no character reference (but TAB, LF, FF, CR)."""
    return (ord(char) < 0x20 and char not in "\t\n\f\r") or 0x7F <= ord(char) <= 0x9F


def check(failures, ok, what):
    if not ok:
        failures.append(what)


def main(dump):
    output = subprocess.run([dump, "forms", *CODE_PAGES], check=True,
                            capture_output=True).stdout.decode("utf-8")
    failures = []
    shell_words = []
    for line in output.split("\n")[:-1]:
        page, code, hexchar, form, text = line.split("\t")
        code = int(code)
        char = None if hexchar == "none" else chr(int(hexchar, 16))
        what = f"code page {page}, code 0x{code:02X}, {form}: {text!r}"
        if form == "shell" and (char == "\0" or (char is None and code == 0)):
            # No shell word can hold NUL.
            check(failures, text == "", what)
            continue
        if form == "HTML" and char is not None and html_forbids(char):
            # A reference no parser keeps: none is given.
            check(failures, text == "", what)
            continue
        if form == "shell":
            expected = char.encode("utf-8") if char is not None else bytes([code])
            shell_words.append((what, text, expected))
            continue
        if char is None:
            check(failures, text == "" or form.startswith("C "), what)
            continue
        if form == "Python":
            check(failures, text == repr(char) and ast.literal_eval(text) == char, what)
        elif form == "JSON":
            check(failures, json.loads(text) == char, what)
        elif form == "HTML":
            check(failures, html.unescape(text) == char, what)
        elif form == "URL":
            check(failures, urllib.parse.unquote(text, errors="strict") == char, what)
        elif form == "Unicode":
            check(failures, text.startswith("U+") and chr(int(text[2:], 16)) == char, what)
        elif form == "UTF-8":
            check(failures, bytes.fromhex(text).decode("utf-8") == char, what)

    check_shell_words(shell_words, failures)
    for failure in failures[:50]:
        print("FAIL:", failure)
    print(f"{len(output.splitlines())} forms read, {len(failures)} failures")
    return 1 if failures else 0


def check_shell_words(words, failures):
    """Each word as one argument of a bash command; its bytes come back with
    their count. The folder holds files, so that an unquoted glob would show."""
    script = ["set -e"]
    for _, text, _ in words:
        # The word is parsed in the UTF-8 locale ($'\u…'); its bytes are counted in C.
        script += ["LC_ALL=C.UTF-8", f"set -- {text}", "LC_ALL=C",
                   'printf "%d:%d:%s" "$#" "${#1}" "$1"']
    with tempfile.TemporaryDirectory() as folder:
        for name in ("a", "b"):
            open(os.path.join(folder, name), "w").close()
        env = dict(os.environ, HOME="/nonexistent")
        out = subprocess.run(["bash", "-s"], input=("\n".join(script) + "\n").encode("utf-8"),
                             cwd=folder, env=env, check=True, capture_output=True).stdout
    for what, _, expected in words:
        count, _, out = out.partition(b":")
        size, _, out = out.partition(b":")
        got, out = out[:int(size)], out[int(size):]
        check(failures, count == b"1" and got == expected, f"{what} gave {got!r}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

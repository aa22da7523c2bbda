"""charthos.exe under Wine beside the Linux program: for a table of command
lines and files beside the program, both must print the same bytes to stdout
and stderr and end with the same exit code. Each run uses a fresh folder
holding a copy of the program, so that the settings and name files beside it
are the test's own; one folder is named in Japanese.

    python3 terminal_compare.py <linux program> <charthos.exe> <charthos.com> <wine-run>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

LINUX, WINDOWS, TWIN, WINE_RUN = None, None, None, None  # set from the command line


def names_file(overrides):
    """An ExplainE.txt of 128 lines (CR LF), with some entries replaced."""
    lines = [overrides.get(code, f"NAME {code}") for code in range(128)]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def settings_file(charset):
    return f"[Font]\r\nCharset={charset}\r\n".encode("ascii")


# (name, arguments, files beside the program)
CASES = [
    ("version", ["--version"], {}),
    ("help", ["--help"], {}),
    ("lookup", ["--lookup", "A", "ESC", "0x7f", "%1B", "^["], {}),
    ("lookup json", ["--lookup", "--json", "\\e", "0x41"], {}),
    ("lookup japanese", ["--lookup", "\uff71", "\u3042"], {}),
    ("lookup miss", ["--lookup", "\u00e9", "foo"], {}),
    ("lookup names", ["--lookup", "0x41", "0x1b"],
     {"ExplainE.txt": names_file({0x41: "LETTER A (\u30a2)", 0x1B: "ESCAPE"})}),
    ("table", ["--table"], {}),
    ("table 8 bits", ["--table", "--8bits"], {}),
    ("table vertical raw", ["--table", "--8bits", "--vertical", "--raw"], {}),
    ("table 1252", ["--table", "--8bits"], {"charthos.INI": settings_file(0)}),
    ("table 1251", ["--table", "--8bits"], {"charthos.INI": settings_file(204)}),
    ("table 1253", ["--table", "--8bits", "--vertical"], {"charthos.INI": settings_file(161)}),
    ("table 874", ["--table", "--8bits"], {"charthos.INI": settings_file(222)}),
    ("lookup 1250", ["--lookup", "0xA3", "\u0141"], {"charthos.INI": settings_file(238)}),
    # A row of the offered code pages, chosen with the option and stored.
    ("table 437", ["--table", "--8bits", "-c", "437"], {}),
    ("table 720", ["--table", "--8bits", "-c", "720"], {}),
    ("table 866", ["--table", "--8bits", "--codepage", "cp866"], {}),
    ("table koi8-r", ["--table", "--8bits", "-c", "koi8-r"], {}),
    ("table 8859-16", ["--table", "--8bits", "-c", "iso-8859-16"], {}),
    ("table mac roman", ["--table", "--8bits", "-c", "mac"], {}),
    ("table 936", ["--table", "--8bits", "-c", "936"], {}),
    ("lookup stored 850", ["--lookup", "--json", "0xD5", "\u00e9"],
     {"charthos.INI": b"[MainWindow]\r\nCodePage=850\r\n"}),
    ("where is", ["--lookup", "yen sign", "\u30a2", "bom"], {}),
    ("string 1253", ["--string", "-c", "1253", "\u03b1\u03b2"], {}),
    # Double-byte codes: rows of pairs and lone lead bytes, a pair looked up
    # in its notations, and the chart of a lead byte, in each code page.
    ("string pairs 932", ["--string", "\u8868\u30a2\\x83", "a\\x83\\x30"], {}),
    ("string pairs 950", ["--string", "--json", "-c", "950", "\u8a31\u529f"], {}),
    ("hex pairs 936", ["--hex", "-c", "936", "81 5c d6 d0 81"], {}),
    ("lookup pair", ["--lookup", "0x8341", "8341h", "\\x83\\x41", "%83%41", "b'\\x83A'"], {}),
    ("lookup pair 949", ["--lookup", "--json", "-c", "949", "\uac00", "0xB0A1"], {}),
    ("lead chart 932", ["--table", "--lead", "83"], {}),
    ("lead chart 936", ["--table", "--lead", "D6", "-c", "936"], {}),
    ("lead chart 949", ["--lead", "b0", "-c", "949"], {}),
    ("lead chart 950", ["--lead", "a4", "-c", "950"], {}),
    ("no lead byte", ["--lead", "41"], {}),
    ("code pages", ["--codepages"], {}),
    ("unknown code page", ["-c", "ebcdic", "A"], {}),
    ("usage error", ["--bogus"], {}),
    ("missing text", ["--lookup"], {}),
]


def run(program, args, files, folder_name, windows, twin=False):
    """Exit code, stdout and stderr of a copy of `program` in a new folder;
    with `twin`, charthos.com is run beside charthos.exe."""
    root = tempfile.mkdtemp(prefix="charthos-compare-")
    try:
        folder = os.path.join(root, folder_name)
        os.makedirs(folder)
        copy = os.path.join(folder, "charthos.exe" if windows else "charthos")
        shutil.copy(program, copy)
        module = os.path.join(os.path.dirname(program), "charthos-window.so")
        if not windows and os.path.exists(module):
            shutil.copy(module, folder)  # the window module goes with the program
        if twin:
            copy = os.path.join(folder, "charthos.com")
            shutil.copy(TWIN, copy)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        config = os.path.join(root, "config")
        os.mkdir(config)
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(HOME=root, XDG_CONFIG_HOME=config, LC_ALL="C.UTF-8")
        command = [WINE_RUN, copy, *args] if windows else [copy, *args]
        result = subprocess.run(command, env=env, cwd=root, capture_output=True, timeout=120)
        return result.returncode, result.stdout, result.stderr
    finally:
        shutil.rmtree(root)


class SameOutput(unittest.TestCase):
    def compare(self, args, files, folder_name, twin=False):
        linux = run(LINUX, args, files, folder_name, windows=False)
        windows = run(WINDOWS, args, files, folder_name, windows=True, twin=twin)
        self.assertEqual(windows[0], linux[0], "exit code")
        self.assertEqual(windows[1].decode("utf-8", "replace"), linux[1].decode("utf-8", "replace"))
        self.assertEqual(windows[2].decode("utf-8", "replace"), linux[2].decode("utf-8", "replace"))
        self.assertEqual(windows[1], linux[1])

    def test_cases(self):
        for name, args, files in CASES:
            with self.subTest(name):
                self.compare(args, files, "bin")

    def test_in_a_japanese_folder(self):
        # The settings file beside the program is found through the
        # executable's path, which Windows gives in UTF-16.
        self.compare(["--table", "--8bits"], {"charthos.INI": settings_file(204)},
                     "\u30c6\u30b9\u30c8 \u00dc")


    def test_console_twin(self):
        # What cmd runs for "charthos …": the twin passes the command line,
        # the streams and the exit code through.
        for name, args, files in [CASES[2], CASES[5], CASES[10], CASES[15]]:
            with self.subTest(name):
                self.compare(args, files, "bin", twin=True)

    def test_console_twin_in_a_long_folder(self):
        # A folder path longer than Windows' classic limit of 260 characters.
        folder = os.path.join(*[f"a-rather-long-folder-name-{i}" for i in range(10)])
        self.compare(CASES[2][1], {}, folder, twin=True)


if __name__ == "__main__":
    LINUX, WINDOWS, TWIN, WINE_RUN = sys.argv[1:5]
    if not os.path.exists(LINUX):
        print(f"no Linux program at {LINUX}: nothing to compare with", file=sys.stderr)
        sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)

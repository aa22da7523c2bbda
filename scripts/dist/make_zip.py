#!/usr/bin/env python3
"""The Windows zip: charthos.exe, charthos.com, README.txt and LICENSE.txt at
its top, nothing else, so that it runs from wherever it is unpacked.

  make_zip.py <zip> <README.md> <LICENSE> <charthos.exe> <charthos.com>

README.txt is the README's sections for people who use the program, as plain
text with CRLF line ends (Notepad and every Windows editor show it as it is
meant), in UTF-8 with a byte-order mark; LICENSE.txt is LICENSE with CRLF line
ends. Entries carry the time in SOURCE_DATE_EPOCH, when it is set.
"""
import os
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readme_text  # noqa: E402

# The README's sections a Windows user reads, in this order: where to begin,
# the keys, the terminal, the files, what is different on Windows.
SECTIONS = [
    "On Windows",
    "Using it",
    "From the terminal",
    "Its files",
    "The window on Windows",
    "Licence",
]


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__)
    zip_path, readme, licence, exe, com = argv[1:]
    stamp = time.gmtime(int(os.environ.get("SOURCE_DATE_EPOCH", time.time())))[:6]
    stamp = max(stamp, (1980, 1, 1, 0, 0, 0))
    with open(readme, encoding="utf-8") as f:
        readme_txt = readme_text.sections_as_text(f.read(), SECTIONS)
    with open(licence, encoding="utf-8") as f:
        licence_txt = f.read()
    entries = [
        ("charthos.exe", open(exe, "rb").read()),
        ("charthos.com", open(com, "rb").read()),
        # A byte-order mark, so that every Windows editor reads it as UTF-8
        # (the names in it are Japanese).
        ("README.txt", b"\xef\xbb\xbf" + crlf(readme_txt)),
        ("LICENSE.txt", crlf(licence_txt)),
    ]
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)


if __name__ == "__main__":
    main(sys.argv)

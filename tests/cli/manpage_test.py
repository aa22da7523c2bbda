"""The man page as a user reads it: rendered by groff at several widths, it
has its sections, and no word is cut with a hyphen at a line's end.

    python3 manpage_test.py <man page>
"""

import re
import shutil
import subprocess
import sys

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "NOTATIONS", "EXAMPLES", "FILES",
            "ENVIRONMENT", "EXIT STATUS"]


def main(page):
    if shutil.which("groff") is None:
        return 77
    failures = []
    for width in (40, 60, 80):
        text = subprocess.run(["groff", "-man", "-Tutf8", f"-rLL={width}n", "-P-cbou", page],
                              check=True, capture_output=True).stdout.decode("utf-8")
        headings = [line for line in text.splitlines() if line and not line[0].isspace()]
        for section in SECTIONS:
            if section not in headings:
                failures.append(f"width {width}: no section {section}")
        for line in text.splitlines():
            if re.search(r"[A-Za-z][-\u2010]$", line):
                failures.append(f"width {width}: a word cut at the line's end: {line!r}")
        for example in ("charthos --brief 0x41..0x5A", "ctrl-d", "$XDG_CONFIG_HOME/charthos"):
            if example not in " ".join(text.split()):
                failures.append(f"width {width}: {example!r} missing")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

"""The Windows build's code page answers beside the Linux build's, for every
byte of every code page a font's character set selects (codepage_dump):
both builds must draw the same chart. Differences the systems' own tables
are known to have are listed with their reason in codepage_differences.txt;
any other difference fails.

    python3 codepage_compare.py <linux dump> <windows dump> <wine-run> <differences>
"""

import os
import subprocess
import sys


def answers(command):
    """{(code page, byte): (character, decoded text)} from a dump."""
    out = subprocess.run(command, capture_output=True, check=True, timeout=300).stdout
    table = {}
    for line in out.decode("ascii").splitlines():
        code_page, byte, character, text = line.split(" ")
        table[(int(code_page), int(byte, 16))] = (character, text)
    return table


def known_differences(path):
    known = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            code_page, span = line.split()[:2]
            first, _, last = span.partition("-")
            for byte in range(int(first, 16), int(last or first, 16) + 1):
                known.add((int(code_page), byte))
    return known


def main():
    linux, windows, wine_run, differences = sys.argv[1:5]
    if not os.path.exists(linux):
        print(f"no Linux build to compare with at {linux}", file=sys.stderr)
        return 77
    expected = answers([linux])
    actual = answers([wine_run, windows])
    if expected.keys() != actual.keys():
        print("the two dumps cover different bytes", file=sys.stderr)
        return 1
    known = known_differences(differences)
    differ = {key for key in expected if expected[key] != actual[key]}
    for code_page, byte in sorted(differ - known):
        print(f"{code_page} {byte:02X}: Linux {expected[(code_page, byte)]}, "
              f"Windows {actual[(code_page, byte)]}", file=sys.stderr)
    print(f"{len(expected)} bytes compared, {len(differ & known)} listed differences")
    return 1 if differ - known else 0


if __name__ == "__main__":
    sys.exit(main())

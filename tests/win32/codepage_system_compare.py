"""The program's code page tables beside Windows' own conversions, here
Wine's (codepage_system_check): every byte, lead byte, pair and way back of
every code page the program has a table for. The differences the systems'
tables are known to have are listed with their reason in
codepage_system_differences.txt; any other difference fails.

    python3 codepage_system_compare.py <codepage_system_check> <wine-run> <differences>
"""

import subprocess
import sys


def known_differences(path):
    known = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            code_page, span, what = line.split()[:3]
            first, _, last = span.partition("-")
            for code in range(int(first, 16), int(last or first, 16) + 1):
                known.add((int(code_page), code, what))
    return known


def main():
    check, wine_run, differences = sys.argv[1:4]
    out = subprocess.run([wine_run, check], capture_output=True, check=True, timeout=600).stdout
    found = {}
    for line in out.decode("ascii").splitlines():
        code_page, code, what, *answers = line.split()
        if what == "missing":
            first, last = code.split("-")
            for c in range(int(first, 16), int(last, 16) + 1):
                found[(int(code_page), c, "byte")] = answers
            continue
        found[(int(code_page), int(code, 16), what)] = answers
    known = known_differences(differences)
    unknown = sorted(set(found) - known)
    for key in unknown:
        code_page, code, what = key
        print(f"{code_page} {code:02X} {what}: {' '.join(found[key])}", file=sys.stderr)
    print(f"{len(found)} differences, {len(found) - len(unknown)} of them listed")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())

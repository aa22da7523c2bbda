#!/usr/bin/env python3
"""Release notes from CHANGELOG.md, the one place they are written.

  changelog.py metainfo CHANGELOG.md VERSION   <releases> for the AppStream metainfo
  changelog.py debian CHANGELOG.md VERSION MAINTAINER   the Debian package's changelog
  changelog.py latest CHANGELOG.md             "VERSION DATE" of the newest release

The newest release must be VERSION (the project's), so that a version raised without
its notes fails the build instead of shipping the last version's notes.
"""
import datetime
import re
import sys
import textwrap
from xml.sax.saxutils import escape

RELEASE = re.compile(r"^## \[(\d+(?:\.\d+)*)\] - (\d{4}-\d{2}-\d{2})\s*$")


def plain(markdown):
    """The words of a Markdown line: links as their text, no code or emphasis marks."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", markdown)
    text = text.replace("`", "").replace("**", "")
    return " ".join(text.split())


def releases(path):
    """[(version, date, [(kind, text)])], newest first; kind is 'p', 'h' or 'li'."""
    found = []
    block = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            match = RELEASE.match(line)
            if match:
                block = []
                found.append((match.group(1), match.group(2), block))
                continue
            if block is None or line.startswith("## "):
                block = None if line.startswith("## ") else block
                continue
            if line.startswith("### "):
                block.append(["h", line[4:].strip()])
            elif line.startswith("- "):
                block.append(["li", line[2:]])
            elif line.strip() == "":
                block.append(["", ""])
            elif block and block[-1][0] in ("li", "p") and line.startswith(" " * 2):
                block[-1][1] += " " + line.strip()
            elif block and block[-1][0] == "p":
                block[-1][1] += " " + line.strip()
            else:
                block.append(["p", line])
    result = []
    for version, date, items in found:
        result.append((version, date, [(k, plain(t)) for k, t in items if k]))
    if not result:
        sys.exit(f"{path}: no release heading of the form '## [1.2.3] - 2026-01-31'")
    return result


def checked(path, version):
    notes = releases(path)
    if notes[0][0] != version:
        sys.exit(f"{path}: the newest release is {notes[0][0]}, the project's version is "
                 f"{version}: write its notes first")
    return notes


def metainfo(notes):
    out = ["  <releases>"]
    for version, date, items in notes:
        out.append(f'    <release version="{version}" date="{date}">')
        out.append("      <description>")
        in_list = False
        for kind, text in items:
            if kind == "li" and not in_list:
                out.append("        <ul>")
                in_list = True
            elif kind != "li" and in_list:
                out.append("        </ul>")
                in_list = False
            tag = "li" if kind == "li" else "p"
            indent = "          " if kind == "li" else "        "
            out.append(f"{indent}<{tag}>{escape(text)}</{tag}>")
        if in_list:
            out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out) + "\n"


def debian(notes, maintainer):
    out = []
    for version, date, items in notes:
        out.append(f"charthos ({version}) unstable; urgency=medium")
        out.append("")
        for kind, text in items:
            if kind == "h":
                continue
            out.extend(textwrap.wrap(text, 78, initial_indent="  * ", subsequent_indent="    ",
                                     break_on_hyphens=False, break_long_words=False))
        day = datetime.datetime.strptime(date, "%Y-%m-%d")
        stamp = day.strftime("%a, %d %b %Y 00:00:00 +0000")
        out.append("")
        out.append(f" -- {maintainer}  {stamp}")
        out.append("")
    return "\n".join(out)


def main(argv):
    if len(argv) >= 3 and argv[1] == "latest":
        version, date, _ = releases(argv[2])[0]
        print(version, date)
    elif len(argv) == 4 and argv[1] == "metainfo":
        sys.stdout.write(metainfo(checked(argv[2], argv[3])))
    elif len(argv) == 5 and argv[1] == "debian":
        sys.stdout.write(debian(checked(argv[2], argv[3]), argv[4]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)

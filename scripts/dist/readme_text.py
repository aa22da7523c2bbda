"""Sections of a Markdown README as plain text: what README.txt beside the
Windows program says, made from the README so that it is never written twice.

Headings become underlined titles, tables become one paragraph per row
("first cell: the others"), code blocks are indented, links keep their text,
pictures and HTML comments go, and paragraphs and list items are wrapped at
78 columns.
"""
import re
import textwrap

WIDTH = 78


def _inline(text):
    text = re.sub(r"!\[[^\]]*\]\([^)]*\)", "", text)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    return text.replace("**", "").replace("`", "")


def _section(lines, title):
    """The lines of the section headed <title>, down to the next heading of
    its level or above; its own heading first."""
    for start, line in enumerate(lines):
        match = re.match(r"^(#+) (.*)$", line)
        if match and match.group(2).strip() == title:
            level = len(match.group(1))
            end = start + 1
            while end < len(lines):
                other = re.match(r"^(#+) ", lines[end])
                if other and len(other.group(1)) <= level:
                    break
                end += 1
            return lines[start:end]
    raise KeyError(f"the README has no section '{title}'")


def _cells(row):
    return [_inline(c.strip()) for c in row.strip().strip("|").split("|")]


def _table(rows, out):
    header = _cells(rows[0])
    for row in rows[2:]:
        cells = _cells(row)
        if header[0] == "" and len(header) > 2:
            # A comparison: the row's name, then each column's answer.
            rest = "; ".join(f"{h}: {c}" for h, c in zip(header[1:], cells[1:]))
        else:
            rest = " - ".join(cells[1:])
        out.extend(textwrap.wrap(f"{cells[0]}: {rest}", WIDTH, initial_indent="  ",
                                 subsequent_indent="      ", break_on_hyphens=False))
    out.append("")


def _convert(lines):
    out = []
    paragraph = []
    bullet = None

    def flush():
        nonlocal paragraph, bullet
        if paragraph:
            text = _inline(" ".join(s.strip() for s in paragraph))
            if bullet is not None:
                out.extend(textwrap.wrap(text, WIDTH, initial_indent=bullet,
                                         subsequent_indent=" " * len(bullet),
                                         break_on_hyphens=False))
            else:
                out.extend(textwrap.wrap(text, WIDTH, break_on_hyphens=False))
        paragraph, bullet = [], None

    i = 0
    while i < len(lines):
        line = lines[i]
        heading = re.match(r"^(#+) (.*)$", line)
        if line.startswith("```"):
            flush()
            i += 1
            while i < len(lines) and not lines[i].startswith("```"):
                out.append("    " + lines[i] if lines[i] else "")
                i += 1
            out.append("")
        elif heading:
            flush()
            title = _inline(heading.group(2).strip())
            if out and out[-1] != "":
                out.append("")
            out.append(title)
            out.append(("=" if len(heading.group(1)) <= 2 else "-") * len(title))
            out.append("")
        elif line.startswith("|"):
            flush()
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(lines[i])
                i += 1
            _table(rows, out)
            continue
        elif line.strip() == "":
            flush()
            if out and out[-1] != "":
                out.append("")
        elif line.lstrip().startswith("<!--") or line.startswith("!["):
            pass
        elif re.match(r"^\s*(- |\d+\. )", line):
            flush()
            match = re.match(r"^(\s*)(- |\d+\. )(.*)$", line)
            marker = "- " if match.group(2) == "- " else match.group(2)
            bullet = match.group(1) + marker
            paragraph = [match.group(3)]
        else:
            paragraph.append(line)
        i += 1
    flush()
    while out and out[-1] == "":
        out.pop()
    return out


def sections_as_text(markdown, titles):
    lines = markdown.split("\n")
    out = []
    for title in titles:
        out.extend(_convert(_section(lines, title)))
        out.append("")
        out.append("")
    return "\n".join(out).rstrip("\n") + "\n"

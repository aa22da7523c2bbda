#!/usr/bin/env python3
"""The release notes and README.txt made from the Markdown files: what
tools/changelog.py makes of CHANGELOG.md for the metainfo and the Debian
package, and what scripts/dist/readme_text.py makes of the README."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHANGELOG_TOOL = os.path.join(SRC, "tools", "changelog.py")
sys.path.insert(0, os.path.join(SRC, "scripts", "dist"))
import readme_text  # noqa: E402

CHANGELOG = """# Changelog

Intro text that belongs to no release.

## [Unreleased]

- Something not released yet.

## [1.1.0] - 2027-02-03

What 1.1 is about, on
two lines.

### Added

- Copy as `&#27;` & <b>bold</b> through
  [the menu](https://example.org/menu), a line wrapped in the source.

### Fixed

- **Go to code** keeps its text.

## [1.0.0] - 2026-12-17

- The first.
"""


class ChangelogTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.path = os.path.join(self.folder, "CHANGELOG.md")
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(CHANGELOG)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def run_tool(self, *args, check=True):
        return subprocess.run([sys.executable, CHANGELOG_TOOL, *args], capture_output=True,
                              text=True, check=check)

    def test_metainfo_lists_the_releases_newest_first_with_their_notes(self):
        xml = self.run_tool("metainfo", self.path, "1.1.0").stdout
        releases = ET.fromstring(xml).findall("release")
        self.assertEqual([(r.get("version"), r.get("date")) for r in releases],
                         [("1.1.0", "2027-02-03"), ("1.0.0", "2026-12-17")])
        newest = releases[0].find("description")
        self.assertEqual([p.text for p in newest.findall("p")],
                         ["What 1.1 is about, on two lines.", "Added", "Fixed"])
        # Markdown marks go, XML's special characters are escaped and read back.
        self.assertEqual([li.text for li in newest.iter("li")],
                         ["Copy as &#27; & <b>bold</b> through the menu, a line wrapped in "
                          "the source.", "Go to code keeps its text."])
        self.assertNotIn("Unreleased", xml)
        self.assertNotIn("not released", xml)

    def test_a_version_without_notes_is_refused(self):
        for command in (["metainfo", self.path, "1.2.0"],
                        ["debian", self.path, "1.0.0", "A <a@example.org>"]):
            result = self.run_tool(*command, check=False)
            self.assertNotEqual(result.returncode, 0, command)
            self.assertIn("write its notes first", result.stderr)

    def test_a_file_without_releases_is_refused(self):
        with open(self.path, "w", encoding="utf-8") as f:
            f.write("# Changelog\n\n- A note without a release.\n")
        result = self.run_tool("latest", self.path, check=False)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("no release heading", result.stderr)

    def test_latest_names_the_newest_release(self):
        self.assertEqual(self.run_tool("latest", self.path).stdout, "1.1.0 2027-02-03\n")

    def test_debian_changelog_reads_back_with_dpkg(self):
        text = self.run_tool("debian", self.path, "1.1.0", "A Person <a@example.org>").stdout
        self.assertTrue(all(len(line) <= 80 for line in text.splitlines()))
        if shutil.which("dpkg-parsechangelog") is None:
            self.skipTest("dpkg-parsechangelog is missing (package dpkg-dev)")
        fields = {}
        for offset, version in enumerate(("1.1.0", "1.0.0")):
            out = subprocess.run(["dpkg-parsechangelog", "-l-", "--offset", str(offset),
                                  "--count", "1"], input=text, capture_output=True,
                                 text=True, check=True).stdout
            fields[version] = out
            self.assertIn(f"Version: {version}\n", out)
        self.assertIn("Date: Wed, 03 Feb 2027 00:00:00 +0000", fields["1.1.0"])
        self.assertIn("Maintainer: A Person <a@example.org>", fields["1.1.0"])
        self.assertIn("Go to code keeps its text.", fields["1.1.0"])


README = """# Title

![A picture](docs/a.png)

## Wanted

A paragraph with `code`, **bold** and a [link](#elsewhere) that is long enough to be
wrapped again at seventy-eight columns when it is made plain text.

| Key | What it does |
|---|---|
| Ctrl+H | copy the hexadecimal form |

| | Linux | Windows |
|---|---|---|
| dialogs | Qt's | Windows' own |

```sh
charthos --lookup A
```

- A list item
  that goes on.

### Inside it

Text of the subsection.

## Not wanted

Other text.
"""


class ReadmeTextTest(unittest.TestCase):
    def test_a_section_as_plain_text(self):
        text = readme_text.sections_as_text(README, ["Wanted"])
        self.assertEqual(text, """Wanted
======

A paragraph with code, bold and a link that is long enough to be wrapped again
at seventy-eight columns when it is made plain text.

  Ctrl+H: copy the hexadecimal form

  dialogs: Linux: Qt's; Windows: Windows' own

    charthos --lookup A

- A list item that goes on.

Inside it
---------

Text of the subsection.
""")

    def test_sections_come_in_the_order_asked(self):
        text = readme_text.sections_as_text(README, ["Not wanted", "Inside it"])
        self.assertLess(text.index("Other text."), text.index("Text of the subsection."))
        self.assertNotIn("A paragraph", text)

    def test_a_missing_section_is_an_error(self):
        with self.assertRaises(KeyError):
            readme_text.sections_as_text(README, ["Wanted", "Gone"])


if __name__ == "__main__":
    unittest.main()

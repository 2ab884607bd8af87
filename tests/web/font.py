"""The page's own font has a glyph for every character the page can show: the texts of its HTML,
of its start-up messages, and of the core and tables the program is built from. A character
missing from the cut font would show in another family, in the middle of a word.

Usage: font.py SITE SOURCE_DIR
"""

import html.parser
import os
import re
import sys

from fontTools.ttLib import TTFont

# Where the texts the page shows are written: string literals of these sources.
SOURCES = ["calc", "runtime", "tables", os.path.join("web", "page.cpp"),
           os.path.join("web", "start.js")]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


class Texts(html.parser.HTMLParser):
    """The text and the attribute values of a page."""

    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attrs):
        self.found += [value for _, value in attrs if value]

    def handle_data(self, data):
        self.found.append(data)


def source_files(root):
    for name in SOURCES:
        path = os.path.join(root, name)
        if os.path.isfile(path):
            yield path
        for folder, _, files in os.walk(path):
            yield from (os.path.join(folder, f) for f in files if f.endswith((".cpp", ".h")))


def shown_characters(site, root):
    """Each character the page can show, with a file it comes from."""
    found = {}
    for path in source_files(root):
        with open(path, encoding="utf-8") as source:
            for literal in LITERAL.findall(source.read()):
                for character in literal:
                    found.setdefault(character, path)
    page = Texts()
    with open(os.path.join(site, "index.html"), encoding="utf-8") as source:
        page.feed(source.read())
    for text in page.found:
        for character in text:
            found.setdefault(character, "index.html")
    return {c: where for c, where in found.items() if c.isprintable()}


def main(site, root):
    font = TTFont(os.path.join(site, "fonts", "kelvaro-serif.woff2"))
    glyphs = font.getBestCmap()
    shown = shown_characters(site, root)
    missing = {c: where for c, where in shown.items() if ord(c) not in glyphs}
    for character, where in sorted(missing.items()):
        print(f"FAIL: the font has no glyph for U+{ord(character):04X} {character!r}, "
              f"shown from {where}")
    if not any("\u0400" <= c <= "\u04ff" for c in shown):
        sys.exit("FAIL: no Cyrillic text found where the page's texts are written")
    if missing:
        sys.exit(1)
    print(f"ok: {len(shown)} characters shown, each in the font")


if __name__ == "__main__":
    main(*sys.argv[1:])

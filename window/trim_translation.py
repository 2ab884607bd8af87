"""Keeps, of a Qt translation in its TS form, only the contexts the program shows.
Usage: trim_translation.py IN.ts OUT.ts CONTEXT..."""

import sys
import xml.etree.ElementTree as ElementTree


def main(source, target, *contexts):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    for context in list(root.findall("context")):
        if context.findtext("name") not in contexts:
            root.remove(context)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])

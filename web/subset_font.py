"""Cuts Liberation Serif down to the characters Kelvaro shows and a user types, as WOFF2.

The cut font is a modified version under the SIL Open Font License, so it may not carry the
reserved name Liberation: it is called Kelvaro Serif.
Usage: subset_font.py FONT.ttf OUT.woff2
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# What the page shows and a user types: printable ASCII, the no-break space, the Bulgarian
# alphabet with its accented Ѝ and ѝ, and the en dash. A character beyond these takes the
# device's own serif.
CHARACTERS = "U+0020-007E,U+00A0,U+040D,U+0410-044F,U+045D,U+2013"
FAMILY = "Kelvaro Serif"


def main(source, target):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.desubroutinize = True
    options.drop_tables += ["FFTM"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(CHARACTERS))
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (3, 4):
            record.string = FAMILY + " Regular"
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "") + "-Regular"
    font.flavor = "woff2"
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:])

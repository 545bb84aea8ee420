#!/usr/bin/python3
"""Cuts the Chinese face down to what the game can show.

The face ships some 30,000 glyphs; the game needs the characters of its own catalogues, and, for
news written later, the common characters of both scripts: the first level of GB 2312
(simplified) and of Big5 (traditional). That keeps about a quarter of the file.

usage: subset_chinese.py SOURCE.ttc OUTPUT.ttf CATALOGUE.po...
"""
import logging
import sys
import unicodedata

from fontTools import subset


def common_characters():
    chars = set()
    for high in range(0xB0, 0xD8):  # GB 2312, level 1
        for low in range(0xA1, 0xFF):
            try:
                chars.add(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    for high in range(0xA4, 0xC7):  # Big5, frequently used characters
        for low in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            try:
                chars.add(bytes([high, low]).decode("big5"))
            except UnicodeDecodeError:
                pass
    # Latin, the general and CJK punctuation, full-width forms.
    for first, last in ((0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x3000, 0x303F), (0xFF00, 0xFFEF)):
        chars.update(chr(c) for c in range(first, last + 1))
    return chars


def catalogue_characters(paths):
    chars = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(f.read())
    return chars


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, output, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    # Everything but control characters: the no-break spaces are not "printable" but are drawn.
    wanted = {c for c in common_characters() | catalogue_characters(catalogues) if unicodedata.category(c) != "Cc"}
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Give every font face the program loads a family name of its own.

The npm packages ship several faces under one family name ("Montserrat",
"Font Awesome 5 Free"); loaded side by side, a family name would then pick
whichever face the font database prefers. Each face here gets its own family,
so a family name alone selects exactly one file.

Run once, by hand, from the folder holding the unpacked npm packages:
    npm pack @expo-google-fonts/montserrat @fortawesome/fontawesome-free@5.15.4
    (unpack both .tgz files into folders of the same name without .tgz)
    python3 rename_fonts.py <that folder> Common/Fonts
Needs fonttools (Debian: python3-fonttools).
"""
import os
import shutil
import sys

from fontTools.ttLib import TTFont

# (source path inside the unpacked packages, file written, new family name)
FACES = [
    ("expo-google-fonts-montserrat-0.4.2/package/400Regular/Montserrat_400Regular.ttf",
     "Montserrat-Regular.ttf", "Montserrat"),
    ("expo-google-fonts-montserrat-0.4.2/package/300Light/Montserrat_300Light.ttf",
     "Montserrat-Light.ttf", "Montserrat Light"),
    ("expo-google-fonts-montserrat-0.4.2/package/100Thin/Montserrat_100Thin.ttf",
     "Montserrat-Thin.ttf", "Montserrat Thin"),
    ("expo-google-fonts-montserrat-0.4.2/package/500Medium/Montserrat_500Medium.ttf",
     "Montserrat-Medium.ttf", "Montserrat Medium"),
    ("fortawesome-fontawesome-free-5.15.4/package/webfonts/fa-solid-900.ttf",
     "fa-solid.ttf", "Font Awesome 5 Free Solid"),
    ("fortawesome-fontawesome-free-5.15.4/package/webfonts/fa-regular-400.ttf",
     "fa-regular.ttf", "Font Awesome 5 Free Regular"),
    # The free set has no light face; the regular one stands in for it.
    ("fortawesome-fontawesome-free-5.15.4/package/webfonts/fa-regular-400.ttf",
     "fa-light.ttf", "Font Awesome 5 Free Light"),
]


def rename(src, dst, family):
    font = TTFont(src)
    name = font["name"]
    # Typographic, compatible and WWS family names would group the faces again.
    name.removeNames(nameID=16)
    name.removeNames(nameID=17)
    name.removeNames(nameID=18)
    name.removeNames(nameID=21)
    name.removeNames(nameID=22)
    postscript = family.replace(" ", "") + "-Regular"
    for record in list(name.names):
        if record.nameID == 1:
            record.string = family
        elif record.nameID == 2:
            record.string = "Regular"
        elif record.nameID == 3:
            record.string = postscript
        elif record.nameID == 4:
            record.string = family
        elif record.nameID == 6:
            record.string = postscript
    font.save(dst)


def main():
    src_root, dst_dir = sys.argv[1], sys.argv[2]
    os.makedirs(dst_dir, exist_ok=True)
    for src, dst, family in FACES:
        rename(os.path.join(src_root, src), os.path.join(dst_dir, dst), family)
    shutil.copy(os.path.join(src_root, "expo-google-fonts-montserrat-0.4.2/package/LICENSE_FONT"),
                os.path.join(dst_dir, "Montserrat-OFL.txt"))
    shutil.copy(os.path.join(src_root, "fortawesome-fontawesome-free-5.15.4/package/LICENSE.txt"),
                os.path.join(dst_dir, "FontAwesome-LICENSE.txt"))


if __name__ == "__main__":
    main()

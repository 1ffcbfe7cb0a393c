"""Exists for the end-to-end tests only: what a user at a small screen or a
large text zoom must be able to read, checked on the texts the running
program draws (the test driver's "texts": each visible text with its size
in the window's pixels, its box, its drawn width, eliding and what cuts it
off, and with a picture of the window its contrast on what it is drawn
on there). Whatever language the program runs in, the same rules hold: they
look at sizes and places, not at the words.

    from textcheck import faults
    for fault in faults(driver.request("texts", covered=True), zoom=1.5,
                        controls=driver.request("controls")):
        print(fault)

The controls (the driver's "controls": each mouse area that takes a click
and each field that takes typing, with its box and what cuts it off) are
held to being reachable: within the window and their popup's card, not cut
by a clip, and a field's room for its text not covered by another item.
"""

import re

# The smallest text a user reads at the largest zoom, in the window's
# pixels: the zoom is the remedy for small text, and at its top it must
# have done its work.
LARGEST_ZOOM = 1.5
LEAST_PX_AT_LARGEST_ZOOM = 14.0
# A text drawn fainter than this is a pattern (the view-only watermark),
# not a text to read.
LEAST_OPACITY = 0.1
# Drawing rounds to whole pixels; a text a pixel past an edge is whole.
SLACK = 1.0

ICON_FAMILIES = ("font awesome",)

# WCAG 2.1 AA's least contrast (success criterion 1.4.3): a text against
# what it is drawn on, as the picture shows it; large text (18 points, or
# 14 points bold: 24 and 18.7 pixels) needs less. A disabled control's
# text has none to meet, as WCAG says of an inactive component's.
LEAST_CONTRAST = 4.5
LEAST_CONTRAST_LARGE = 3.0
LARGE_PX = 24.0
LARGE_BOLD_PX = 18.66

# An address or a transaction's hash: one word of letters and digits long
# enough that a user compares it by its start and its end (25 to 110: a
# legacy Bitcoin address to a Cardano one). Drawn over lines it breaks into
# even parts, never at whatever character the width ends on. A signature
# (130 hex digits, or base64 with its + and /) is a block to copy, not
# this.
ADDRESS = re.compile(r"(?<![0-9A-Za-z+/=])[0-9A-Za-z]{25,110}(?![0-9A-Za-z+/=])")


def _is_icon(text):
    return any(family in text.get("family", "").lower() for family in ICON_FAMILIES)


def _name(text):
    where = text.get("path") or ""
    name = text.get("objectName") or ""
    label = "/".join(part for part in (where, name) if part)
    return f'"{text["text"][:60]}"' + (f" ({label})" if label else "")


def _broken_addresses(text):
    """The addresses of a text drawn over lines that its lines cut into
    uneven parts, each as its parts. A rich text's lines count what it
    draws, its markup aside (the driver's "drawnText")."""
    lengths = text.get("lineLengths") or []
    if len(lengths) < 2:
        return []
    whole = text.get("drawnText") or text["text"]
    starts = [sum(lengths[:i]) for i in range(len(lengths))]
    broken = []
    for match in ADDRESS.finditer(whole):
        pieces = []
        for start, length in zip(starts, lengths):
            piece = whole[max(start, match.start()):min(start + length, match.end())]
            if piece:
                pieces.append(piece)
        sizes = [len(piece) for piece in pieces]
        if len(pieces) > 1 and max(sizes) - min(sizes) > 1:
            broken.append(pieces)
    return broken


def _letter(char):
    """A letter of a script that writes spaces between its words: a line
    may break between any two of Chinese's or Japanese's characters."""
    return char.isalpha() and ord(char) < 0x2E80


def _broken_words(text):
    """The words of a text that its lines break between two letters, each
    as its two parts: "Nachkommastell" / "en:". An address is held to its
    own rule, and a code with digits in it breaks anywhere; a soft hyphen
    is a break a word allows."""
    lengths = text.get("lineLengths") or []
    whole = text.get("drawnText") or text["text"]
    addresses = [match.span() for match in ADDRESS.finditer(whole)]
    broken = []
    at = 0
    for length in lengths[:-1]:
        at += length
        if not (0 < at < len(whole) and _letter(whole[at - 1]) and _letter(whole[at])):
            continue
        if any(start < at < end for start, end in addresses):
            continue
        start, end = at, at
        while start > 0 and not whole[start - 1].isspace():
            start -= 1
        while end < len(whole) and not whole[end].isspace():
            end += 1
        # A code (a signature's hex, a key) breaks where its line is full.
        if any(char.isdigit() for char in whole[start:end]):
            continue
        broken.append((whole[start:at], whole[at:end]))
    return broken


def least_contrast(text):
    """The least contrast a text must read at against its ground."""
    large = text["px"] >= LARGE_PX - 0.05 or (text.get("bold") and text["px"] >= LARGE_BOLD_PX - 0.05)
    return LEAST_CONTRAST_LARGE if large else LEAST_CONTRAST


def _covered(entry):
    return entry.get("coveredBy") or ""


def control_faults(controls):
    """What a user cannot reach or type into whole of the controls on
    screen, one line each: a control beyond the window's edge or its
    popup's card, a field cut by an item that does not scroll; a field with
    another item drawn over the room its text takes (a switch laid over an
    amount's field); a field whose text shows scrolled from its start while
    the user is not typing in it (an address's or a link's tail), or a
    password's dots not all in sight."""
    found = []
    for control in controls:
        name = control.get("path") or ""
        if control.get("objectName"):
            name = f"{name}/{control['objectName']}" if name else control["objectName"]
        name = name or control.get("kind", "control")
        what = "the field" if control.get("kind") == "input" else "the control"
        if control.get("hiddenWhole"):
            continue
        if control["outside"] and not control["inScrollable"]:
            found.append(f"{what} {name} lies beyond the window's edge at x {control['x']:.0f}, y {control['y']:.0f}")
            continue
        if control.get("beyondPopup"):
            found.append(f"{what} {name} lies beyond its popup's card at x {control['x']:.0f}, y {control['y']:.0f}")
            continue
        # A mouse area is often wider than what it answers for (a row's
        # whole width); a field is what it shows.
        if control.get("kind") != "input":
            continue
        if control["clippedBy"] and not control["scrollable"]:
            found.append(f"{what} {name} is cut off by {control['clippedBy']}")
            continue
        if _covered(control):
            found.append(f"{what} {name} has {_covered(control)} drawn over its text")
        hidden = control.get("hiddenStart", 0)
        if hidden > SLACK and (control.get("password") or not control.get("focused")):
            found.append(f"{what} {name} shows its text {hidden:.0f} px past its start, cut at its left edge")
    return found


def faults(texts, zoom=1.0, controls=()):
    """What the user cannot read whole of the texts on screen, one line
    each: a text beyond the window, one cut by an item that does not scroll,
    one beyond its popup's card, one with another item drawn over it (a
    drop-down over its label, a line through it, a text over another), an
    elided one (an address a list shortens in its middle aside), one wider
    than its box, a word broken between two letters, an address broken
    into uneven lines, at the largest zoom
    one drawn under the least size, and one of too little contrast on its
    ground in the picture (where the driver read it from one: "contrast"; a
    text the picture does not show in its colour, under another item, is
    not read); then the controls' faults (control_faults). A text a clip
    hides whole (a closed drawer, a page swiped away) is not on screen; a
    part hidden by a view that scrolls, or beyond the window in one, is
    reached by scrolling."""
    found = []
    for text in texts:
        if text["px"] < 1 or text["opacity"] < LEAST_OPACITY:
            continue
        icon = _is_icon(text)
        if text["outside"] and not text["inScrollable"]:
            found.append(f"{_name(text)} lies beyond the window's edge at x {text['x']:.0f}, y {text['y']:.0f}")
            continue
        if text.get("hiddenWhole"):
            continue
        if text.get("beyondPopup"):
            found.append(f"{_name(text)} runs beyond its popup's card at x {text['x']:.0f}, y {text['y']:.0f}")
        elif text["clippedBy"] and not text["scrollable"]:
            found.append(f"{_name(text)} is cut off by {text['clippedBy']}")
        if _covered(text):
            found.append(f"{_name(text)} has {_covered(text)} drawn over it")
        if icon:
            continue
        # A list shortens an address or a hash in its middle on purpose:
        # its start and end stay, and its details show it whole.
        shortened = text.get("elidedInMiddle") and re.fullmatch(r"[0-9A-Za-z]{25,}", text["text"].strip())
        if text["elided"] and not shortened:
            found.append(f"{_name(text)} is elided in {text['width']:.0f} px")
        elif (text["kind"] == "text" and text["width"] > 0
              and text["contentWidth"] > text["width"] + SLACK):
            found.append(f"{_name(text)} is {text['contentWidth']:.0f} px wide in a box of {text['width']:.0f} px")
        for before, after in _broken_words(text):
            found.append(f"{_name(text)} breaks a word between two letters ({before} / {after})")
        for pieces in _broken_addresses(text):
            found.append(f"{_name(text)} breaks an address at an arbitrary character ({' / '.join(pieces)})")
        if zoom >= LARGEST_ZOOM and text["px"] < LEAST_PX_AT_LARGEST_ZOOM - 0.05:
            found.append(f"{_name(text)} is drawn at {text['px']:.1f} px at zoom {zoom:g}")
        if (text.get("contrast") is not None and text.get("shown") and text.get("enabled", True)
                and not text.get("hiddenWhole") and text["contrast"] < least_contrast(text) - 0.005):
            found.append(f"{_name(text)} reads {text['contrast']:.2f}:1 ({text['drawnColor']} on "
                         f"{text['ground']}), under {least_contrast(text):g}:1")
    return found + control_faults(controls)

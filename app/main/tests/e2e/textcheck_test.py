"""The walks' text check on the screens a person found faulty that it had
passed: each case is what the test driver read of one such screen (cut to
the items that matter) and the fault the check must name, beside screens
that are whole and must pass.

    python3 -m unittest textcheck_test
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from textcheck import faults  # noqa: E402


def text(words, **fields):
    """A text as the driver's "texts" tells it: whole, inside the window,
    cut by nothing, at a size read at every zoom."""
    entry = {"kind": "text", "objectName": "", "path": "", "text": words, "family": "Montserrat",
             "px": 21.0, "x": 100.0, "y": 100.0, "width": 200.0, "height": 30.0, "contentWidth": 150.0,
             "contentHeight": 26.0, "lineCount": 1, "lineLengths": [], "wraps": False, "elided": False,
             "elidedInMiddle": False, "outside": False, "clippedBy": "", "scrollable": False,
             "inScrollable": False, "hiddenWhole": False, "beyondPopup": False, "opacity": 1.0, "coveredBy": ""}
    entry.update(fields)
    return entry


def control(kind, **fields):
    """A control as the driver's "controls" tells it: reachable whole."""
    entry = {"kind": kind, "objectName": "", "path": "", "x": 100.0, "y": 100.0, "width": 300.0, "height": 40.0,
             "outside": False, "clippedBy": "", "scrollable": False, "inScrollable": False, "hiddenWhole": False,
             "beyondPopup": False}
    if kind == "input":
        entry.update({"coveredBy": "", "hiddenStart": 0.0, "focused": False, "password": False})
    entry.update(fields)
    return entry


class Screens(unittest.TestCase):
    # (what the screen was, its texts, its controls, a part of each fault
    # the check names; none for a whole screen).
    CASES = [
        # The send, token and exchange forms in German at 1.5: "ALLES
        # SENDEN" pushed its switch over the amount's field to its middle.
        ("a switch over the amount's field", [text("ALLES SENDEN", objectName="chkBoxLabel")],
         [control("input", objectName="searchField", path="amtField/fieldArea/inputField", coveredBy="control")],
         ["the field amtField/fieldArea/inputField/searchField has control drawn over its text"]),
        ("a hint in a field under its switch", [text("Mindestbetrag: 0,001 BTC", coveredBy="control")], [],
         ['"Mindestbetrag: 0,001 BTC" has control drawn over it']),
        # The exchange's terms at 1.5: the sentence ran past the card on both
        # sides and its switch hung outside it.
        ("the terms beyond the popup's card",
         [text("Ich habe die Geschäftsbedingungen von Changer gelesen", objectName="agreementText",
               x=-40.0, beyondPopup=True)],
         [control("area", objectName="mouseArea", path="agreeRow/agreed", x=330.0, beyondPopup=True)],
         ["runs beyond its popup's card", "the control agreeRow/agreed/mouseArea lies beyond its popup's card"]),
        ("the terms cut by the scaled card's layer", [text("Terms&Conditions", clippedBy="bgWhiteRect")], [],
         ['"Terms&Conditions" is cut off by bgWhiteRect']),
        # Preferences at 1.5: the drop-down over its label, a label under
        # its switch.
        ("a drop-down over its label", [text("Bitcoin address type used:", coveredBy="addressTypeBox")], [],
         ['"Bitcoin address type used:" has addressTypeBox drawn over it']),
        ("a label under its switch", [text("Portfolio anzeigen:", coveredBy="control")], [],
         ["has control drawn over it"]),
        # The custom network and token forms at 1.5: the row's line through
        # the prompt; the URL field scrolled to its tail.
        ("a row's line through a prompt", [text("(required):", coveredBy="separator")], [],
         ['"(required):" has separator drawn over it']),
        ("a prompt's word broken between two letters",
         [text("Nachkommastellen:", lineCount=2, lineLengths=[14, 3], wraps=True)], [],
         ['"Nachkommastellen:" breaks a word between two letters (Nachkommastell / en:)']),
        ("a URL field showing its tail", [],
         [control("input", objectName="searchField", hiddenStart=38.0, focused=False)],
         ["the field searchField shows its text 38 px past its start"]),
        # Passwords at 1.5: the first dot cut at the field's left edge, the
        # field in use.
        ("a password's first dot cut", [],
         [control("input", objectName="passwordField", hiddenStart=4.0, focused=True, password=True)],
         ["the field passwordField shows its text 4 px past its start"]),
        # The exchange's review at 1.5: the recipient, a rich text, wrapped
        # its last character onto a line of its own; the driver counts a
        # rich text's lines in what it draws.
        ("a rich text's address broken 41 + 1",
         [text("0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F", objectName="valueText", lineCount=2,
               lineLengths=[41, 1], drawnText="0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F")], [],
         ["breaks an address at an arbitrary character (0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4 / F)"]),
        ("a rich text's address in even halves under its markup",
         [text("<b>To:</b><br>0x9d8A62f656a8d1615C1<br>294fd71e9CFb3E4855A4F", lineCount=3,
               lineLengths=[4, 22, 21], drawnText="To:\n0x9d8A62f656a8d1615C1\n294fd71e9CFb3E4855A4F")], [], []),
        ("a rich text's address broken under its markup",
         [text("<b>To:</b><br>0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F", lineCount=3,
               lineLengths=[4, 41, 1], drawnText="To:\n0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F")], [],
         ["(0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4 / F)"]),
        # A field beyond the window.
        ("a field beyond the window's edge", [],
         [control("input", objectName="urlField", x=1340.0, outside=True)],
         ["the field urlField lies beyond the window's edge at x 1340"]),
        # Whole screens.
        ("a screen with nothing over anything", [text("Betrag"), text("(BTC)", x=160.0)],
         [control("input"), control("area")], []),
        ("lines broken at spaces, a soft hyphen, a Chinese character, in an address's middle and in a "
         "signature's hex",
         [text("Chain ID (required):", lineCount=2, lineLengths=[9, 11], wraps=True),
          text("Nachkomma\u00adstellen:", lineCount=2, lineLengths=[10, 8], wraps=True),
          text("使用的比特币地址类型", lineCount=2, lineLengths=[5, 5], wraps=True),
          text("To: bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", lineCount=2, lineLengths=[25, 21],
               wraps=True),
          text("c708f533ed46c2acd6cffff00baf8d06857c01aa7959b9602fcad677ac9c77d566514dab211f19fc365b598f4b42"
               "4456e4c0e54b7ddd1643f5a2b0e3d1c9a8f7e6d5c4b3a2918070605040302011b", lineCount=3,
               lineLengths=[52, 52, 53], wraps=True)], [], []),
        ("a field typed in, scrolled along under its cursor", [],
         [control("input", hiddenStart=120.0, focused=True)], []),
        ("a password shown whole", [], [control("input", password=True, focused=True)], []),
        ("a row's click area wider than the list it scrolls in", [],
         [control("area", clippedBy="list")], []),
        ("controls and texts a closed drawer hides", [text("Hidden", clippedBy="drawer", hiddenWhole=True,
                                                           coveredBy="panel")],
         [control("input", hiddenWhole=True, clippedBy="drawer", coveredBy="panel"),
          control("area", hiddenWhole=True, outside=True)], []),
        ("a field in a list that scrolls", [], [control("input", clippedBy="list", scrollable=True)], []),
    ]

    def test_screens(self):
        for what, texts, controls, expected in self.CASES:
            with self.subTest(what):
                found = faults(texts, zoom=1.5, controls=controls)
                self.assertEqual(len(found), len(expected), found)
                for part, fault in zip(expected, found):
                    self.assertIn(part, fault)


if __name__ == "__main__":
    unittest.main()

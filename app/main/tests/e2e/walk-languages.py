"""Exists for the end-to-end tests only: the interface's language switched
while the program runs, walked on the real tessaro under the virtual display
(program-walk.sh starts this inside it, with the local services running).

    walk-languages.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The program starts on a German system (LC_ALL=de_DE.UTF-8) and speaks
German from the licence on: the lock screen, the main menu, the settings
menu, the preferences page with its title and its biometry row, and the
comparison fiat's name (a text the program translates itself) read as the
German catalogue has them. Chosen in the
preferences, English and then Chinese take the place of the language before
at once, on the page shown, on the screens behind it (the portfolio, and
the lock screen read after a log-out) and in the next popup, and no text
shown on the preferences page or the portfolio is left in a language shown
before (a text the new catalogue leaves out falls back to English). Each text expected is read from the
catalogue sources of the tree (resources/translations), so the walk holds to
whatever the catalogues say; a text a catalogue leaves unfinished fails it.
Each screen is kept as a PNG in the picture folder.
"""

import os
import xml.etree.ElementTree as ET

from walking import Walk, WalkFailed, check, walk_main

CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "resources",
                          "translations")


# The English names of the fiat currencies a profile starts with, as the
# program's fiat list has them.
FIAT_NAMES = {"EUR": "Euro", "USD": "US dollar"}
THEME_NAMES = {"classic": "Classic Mode", "dark": "Dark Mode", "light": "Light Mode"}
BIOMETRY_NAMES = ["Don't use", "Always use", "Use for current session", "Available", "Not available",
                  "Currently N/A", "Update firmware first", "Set up in OS"]


class Catalogue:
    """One catalogue source: its translations by context and source text."""

    def __init__(self, code):
        self.name = "Tessaro_%s.ts" % code
        self.texts = {}
        for context in ET.parse(os.path.join(CATALOGUES, self.name)).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and not translation.get("type") and translation.text:
                    self.texts[(name, message.findtext("source"))] = translation.text

    def tr(self, context, source):
        try:
            return self.texts[(context, source)]
        except KeyError:
            raise WalkFailed(f"{self.name} does not translate {context}: {source!r}") from None


class LanguagesWalk(Walk):
    def __init__(self, *args):
        super().__init__(*args)
        self.extra_env = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de"}

    def text_reads(self, name, expected, prop="text", within=None):
        item = self.d.wait_find(name, within=within, visibleOnly=False)
        self.d.wait(lambda: self.d.get(item, prop) == expected, timeout=30,
                    what=lambda: f"{name} to read {expected!r} (it reads {self.d.get(item, prop)!r})")

    def preferences_read(self, catalogue):
        """The settings menu, the preferences page and the fiat's and the
        theme's names in the catalogue's language."""
        self.text_reads("logout", catalogue.tr("NavigationPanel", "Log out"), prop="title")
        self.text_reads("entryPreferences", catalogue.tr("Settings", "Preferences"), prop="title")
        self.text_reads("titleText", catalogue.tr("Settings", "Preferences"), within=self.d.wait_find("titleLine"))
        # Whatever the biometry row shows (the system's availability or the
        # mode stored), it shows in this language.
        names = [catalogue.tr("TSPreferences", source) for source in BIOMETRY_NAMES]
        shown = self.d.wait_find("displayText", within=self.d.wait_find("biometrija"), visibleOnly=False)
        self.d.wait(lambda: self.d.get(shown, "text") in names, timeout=30,
                    what=lambda: f"the biometry row to read one of {names} (it reads {self.d.get(shown, 'text')!r})")
        row = self.d.wait_find("languageRow")
        label = self.ev("""(function (row) {
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].text !== undefined && row.children[i].objectName !== "languageCombo")
                    return row.children[i].text
            return null })(target)""", handle=row)
        check(label == catalogue.tr("TSPreferences", "Language") + ":", f"the language row reads {label!r}")
        fiat = self.ev('TSSettings.readSetting("AppSettings.Fiat")') or "EUR"
        source = FIAT_NAMES.get(fiat)
        check(source, f"the walk knows no name of {fiat}")
        self.text_reads("displayText", catalogue.tr("TSFiatCurrencies", source), within=self.d.wait_find("fiatCombo"))
        theme = self.ev("AppSettings.selectedTheme")
        check(theme in THEME_NAMES, f"the walk knows no name of the theme {theme}")
        self.text_reads("displayText", catalogue.tr("TSThemes", THEME_NAMES[theme]),
                        within=self.d.wait_find("themeCombo"))

    def shown_texts(self):
        """The texts of every item shown in the main window."""
        return self.ev("""(function () {
            const found = []
            const look = function (item) {
                if (!item || !item.visible || item.opacity === 0)
                    return
                if (typeof item.text === "string" && item.text !== "")
                    found.push(item.text)
                for (let i = 0; i < item.children.length; ++i)
                    look(item.children[i])
            }
            look(Globals.mainWindow.contentItem)
            return found })()""")

    def none_left(self, earlier, now, where):
        """No text shown reads as a language shown before has it, where the
        language now has another."""
        kept = set(now.texts.values()) | {source for _, source in now.texts}
        old = {text for catalogue in earlier for text in catalogue.texts.values() if text not in kept}
        left = sorted({text for text in self.shown_texts() if text in old})
        check(not left, f"{where} still shows, in the language before: {left}")

    def switch_to(self, code):
        name = self.ev("""(function () {
            for (let row = 0; row < TSLanguages.rowCount(); ++row)
                if (TSLanguages.dataFromRow(row, "locale") === "%s")
                    return TSLanguages.dataFromRow(row, "name")
            return null })()""" % code)
        check(name, f"no language {code} offered")
        self.wait_settled()
        combo = self.d.wait_find("languageCombo")
        self.into_view(combo)
        # The list shows six of the eight languages and makes entries only
        # for rows near its view: it is scrolled from its top down until the
        # entry shows, as the user scrolls it.
        self.d.click(combo)
        listed = self.d.wait_find("list", within=combo, visibleOnly=False)
        self.d.wait(lambda: self.d.get(listed, "visible") and self.d.get(listed, "height") > 0,
                    what="the list of languages to open")

        def entry():
            for e in self.d.find_all("entryText", within=listed):
                if self.d.get(e, "text") == name:
                    return e
            return None
        found = None
        for step in range(8):
            more = self.ev("""(function (step) {
                const end = Math.max(target.originY, target.originY + target.contentHeight - target.height)
                target.contentY = Math.min(target.originY + step * target.height / 2, end)
                return target.contentY < end })(%d)""" % step, handle=listed)
            found = self.d.wait(entry, timeout=5, what=f"the entry {name}") if not more else entry()
            if found:
                break
        check(found, f"no entry {name} in the list of languages")
        # The list makes entries beyond its view too: the one found is
        # scrolled into it before the click, which would land elsewhere.
        check(self.into_view(found), f"the entry {name} lies outside the list of languages' view, "
                                     "and scrolling the list does not bring it in")
        self.wait_still(found)
        check(self.into_view(found), f"the entry {name} left the list of languages' view before the click")
        self.d.click(found)
        self.d.wait(lambda: self.ev("TSLanguages.selectedLanguage()").endswith("_%s.qm" % code),
                    what=f"the language {code} selected")

    def popup_reads(self, catalogue):
        """The next popup opens in the catalogue's language."""
        self.click_shown("entryResetAllWarnings")
        h = self.wait_popup("PopupConfirmGeneric")
        check(self.popup()["title"] == catalogue.tr("Settings", "Confirm"), f"the popup reads {self.popup()}")
        self.shot("popup-" + catalogue.name)
        self.press("cancelButton", within=h)
        self.wait_no_popup()

    def run_roads(self):
        de, en, zh = Catalogue("de"), Catalogue("en"), Catalogue("zh")
        self.start("walk")
        check(self.ev("TSLanguages.selectedLanguage()").endswith("_de.qm"), "German is not the language at start")
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True, what="the lock screen")
        self.text_reads("welcomeText", de.tr("LockedScreenClassic", "Welcome to your Tessaro"))
        self.unlock("walk")
        self.open_settings("setingsMenu", "entryPreferences")
        self.preferences_read(de)
        self.shot("preferences-de")

        earlier = [de]
        for code, catalogue in (("en", en), ("zh", zh)):
            self.switch_to(code)
            self.preferences_read(catalogue)
            self.none_left(earlier, catalogue, "the preferences page")
            self.shot("preferences-" + code)
            self.click_shown("first")
            self.d.wait(lambda: self.ev("Globals.activeView") == "portfolio", what="the portfolio")
            self.wait_settled()
            self.none_left(earlier, catalogue, "the portfolio")
            self.shot("portfolio-" + code)
            self.open_settings("setingsMenu", "entryPreferences")
            earlier.append(catalogue)
            self.popup_reads(catalogue)
            self.open_settings("setingsMenu", "entryPreferences")

        self.log_out()
        lock = self.d.find("lockScreen", visibleOnly=False)
        self.d.wait(lambda: self.d.get(lock, "visible") and self.d.get(lock, "opacity") == 1,
                    what="the lock screen to show")
        self.text_reads("welcomeText", zh.tr("LockedScreenClassic", "Welcome to your Tessaro"))
        self.wait_still(self.d.wait_find("welcomeText"))
        self.shot("lock-screen-zh")
        self.p.end()


if __name__ == "__main__":
    walk_main(LanguagesWalk)

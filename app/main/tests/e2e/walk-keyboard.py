#!/usr/bin/env python3
"""Exists for the end-to-end tests only: the first start by keyboard, on the
real tessaro under the virtual display (program-walk.sh starts this inside
it, with the local services running), every key pressed at the X server as
a person's keyboard sends it (xdotool), not handed to the window by the test
driver.

    walk-keyboard.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

While the licence is up the global password is typed with Return, and Return
pressed again, and a second device comes and goes: nothing reaches the lock
screen behind the licence, the device is asked for no PIN, and the licence
stays. Tab then reaches I DECLINE and I ACCEPT, each drawn with its focus,
and Space accepts; no popup is left over the lock screen, and the password
typed with Return there unlocks. In the unlocked program Select currency
holds Tab among its own items, and Escape closes it, the keyboard leaving
it; Tab reaches the side menu's Send and Add New Wallet, Return opens each,
and once it is closed the keyboard is back on it; Space on Send opens
Select currency too, the key let go there dropping no list open. In Settings Tab goes down
the page through its drop-downs and switches, each scrolled into view, and
an arrow opens a drop-down's list without choosing. From Bitcoin's wallets
a whole send is done by keys alone: Select currency's Continue by Tab, the
wallet by the list's search and Return, the form's Confirm by Tab, the
wallet password typed at once after Return arriving whole, the prompt's
Send by Tab, the Success alert answered by Return with the keyboard back on
Send; Receive's address, link and buttons are Tab stops in reading order
and Ctrl+C copies the address. There a wallet tile is reached by Tab,
Shift+F10 and the Menu key open its menu with the keyboard in it, and
Escape gives the keyboard back to the tile; in Settings Tab and Return
open the Licenses group and its OSS licenses, whose page takes the
keyboard, and Escape gives it back to the entry. The licence scrolls by
PageDown, End and Home from its answers.

The roads the mouse took before: in Bitcoin's Manage wallets list Tab
reaches a wallet's row, and Shift+F10 or the Menu key opens its menu with
the keyboard in it and back on the row once it closes; a wallet tile's Sign
message by its menu, where Tab from the typed message reaches Sign, which
signs (the signature recovered to the wallet here); a Cardano delegation
from its wallet's menu, Tab reaching the walk's pool in the stake pool
list, Return its details and their Delegate, the form, the password and the
device by Tab and Return (the broadcast delegates to that pool); an NFT's
details opened from its tile by Return; and the device pulled out as it is
renamed by keys, where Return on the note's OK leaves the keyboard on a
control the lock screen shows, and the password typed there once it is
back unlocks. The stake pools, the Cardano wallet's staking state and the
NFTs are served as the staking and NFTs walk serves them.

On Wayland (program-walk.sh with TS_E2E_WAYLAND=1) the same keys reach the
program through the compositor, whose window takes them at the X server;
there Caps Lock, pressed before the password is typed, shows its warning
by the password field, and pressed again takes it away; and a window left
larger than the output opens at the next start maximised, within the
output less the compositor's panel and the title bar.
"""

import importlib.util
import json
import os
import subprocess
import time

from simcontrol import server_log
from tsdriver import DriverError
from walking import DESTINATION, GLOBAL_PASSWORD, WALLET_PASSWORD, Walk, WalkFailed, check, walk_main


def scene_walk(name):
    """Another walk's module, for the chain and partners it plays behind
    the local services and its decoders (its file name is no module
    name)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    spec = importlib.util.spec_from_file_location(name.removesuffix(".py").replace("-", "_"), path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# The stake pools, the Cardano wallet's staking state and coins, and the
# NFTs with their pictures, as the staking and NFTs walk serves them.
CHAIN = scene_walk("walk-exchange-staking-nfts.py")
# Bitcoin's signed messages recovered apart from the program.
MESSAGES = scene_walk("walk-fees-messages.py")


class KeyboardWalk(Walk):
    def window(self):
        """The program's window, given the keyboard at the X server: on
        Wayland the compositor's, which hands the keys to the program's
        surface."""
        owner = "Weston Compositor" if os.environ.get("WAYLAND_DISPLAY") else "tessaro"

        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", owner],
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        window = self.d.wait(shown, what="the program's window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        return window

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)

    def typed(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)

    def focused(self):
        """The objectName of the item that has the keyboard, and whether it
        lies in the popup on screen."""
        return self.ev("""(function () {
            const item = Globals.mainWindow.activeFocusItem
            const popup = Globals.currentPopup ? Globals.currentPopup.thisObj : null
            let inside = false
            for (let up = item; up && popup; up = up.parent)
                inside = inside || up === popup
            return [item ? item.objectName : "", inside] })()""")

    def settle_keys(self):
        """Waits until the program has taken every key sent: a round trip
        through the X server (xdotool returns once it sent them), then the
        program's event loop."""
        subprocess.run(["xdotool", "sync"], check=False, capture_output=True)
        self.d.wait(lambda: self.ev("true"), what="the program")

    def licence_by_keyboard(self, accept):
        self.window()
        # The licence holds the keyboard: the password and Return typed over
        # it, a device that comes and goes meanwhile, reach nothing behind.
        self.typed(GLOBAL_PASSWORD)
        self.keys("Return")
        second = self.p.sim.plug(name="Second", locked=True)
        self.d.wait(lambda: self.ev("TSDevices.rowCount()") == 2, what="the second device listed")
        self.p.sim.unplug(second["path"])
        self.d.wait(lambda: self.ev("TSDevices.rowCount()") == 1, what="the second device gone")
        self.keys("Return")
        self.settle_keys()
        self.wait_settled()
        shown = self.popup()
        check(shown and shown["kind"] == "PopupShowLicenses", f"the licence went: {shown}")
        check(self.ev("Globals.isLocaked") is True, "the device behind the licence unlocked")
        check(self.ev("Globals.popupQueue.length") == 0,
              "an unlock behind the licence left its alert waiting: %s" % self.ev(
                  "Globals.popupQueue.map(function (r) { return r.paramObject.titleText })"))
        check(self.ev("TSSettings.readSetting('AppSettings.IsEULAAccepted')") is not True, "the licence was taken")
        field = self.d.find("passField", visibleOnly=False)
        check(self.d.get(field, "value") == "", "the password typed over the licence went into the field behind")
        # Tab goes round the licence's two answers.
        order = []
        for _ in range(4):
            self.keys("Tab")
            self.settle_keys()
            order.append(self.focused())
        check(order == [["rejectButton", True], ["acceptButton", True]] * 2, f"Tab went {order}")
        self.keys("shift+Tab")
        self.settle_keys()
        check(self.focused() == ["rejectButton", True], f"Shift+Tab went to {self.focused()}")
        self.shot("keyboard-licence-decline-focused", zooms=[])
        # The keys that scroll a document scroll the licence from its
        # answers, End and PageDown to its last line, Home back to the top.
        body = self.d.find("body", within=self.popup_handle())
        position = lambda: self.ev("target.ScrollBar.vertical.position", handle=body)
        end = self.ev("1 - target.ScrollBar.vertical.size", handle=body)
        check(end > 0, "the licence has nothing to scroll")
        for key, want in (("End", end), ("Home", 0), ("Next", end), ("Prior", 0)):
            self.keys(key)
            self.settle_keys()
            check(abs(position() - want) < 1e-6, f"{key} left the licence at {position()}, not {want}")
        check(self.focused() == ["rejectButton", True], f"the scroll keys moved the keyboard to {self.focused()}")
        self.keys("Tab")
        self.settle_keys()
        self.shot("keyboard-licence-accept-focused", zooms=[])
        self.keys("space")

    def caps_lock_read(self):
        """Caps Lock as the compositor tells it with each key: the warning by
        the password field comes and goes with it."""
        check(self.ev("Qt.platform.pluginName") == "wayland", "the program does not run on Wayland")
        check(self.ev("TSApplication.capsEnabled") is False, "Caps Lock read as on before it was pressed")
        self.keys("Caps_Lock")
        self.settle_keys()
        self.d.wait(lambda: self.ev("TSApplication.capsEnabled") is True, what="Caps Lock read as on")
        self.d.wait_find("capsLockIndicator")
        self.shot("keyboard-wayland-caps-lock", zooms=[])
        self.keys("Caps_Lock")
        self.settle_keys()
        self.d.wait(lambda: self.ev("TSApplication.capsEnabled") is False, what="Caps Lock read as off")

    def serve_roads(self):
        """The chain and partners behind the local services for the roads
        of staking and NFTs, served before the unlock reads them."""
        # The routes are that walk's own, built from what it keeps on
        # itself: its exchange offer's expiry among them (no road here
        # takes the offer).
        self.valid_until = int(time.time()) + 15 * 60
        roads = CHAIN.ExchangeStakingNftWalk.road_routes(self)
        self.serve_first([CHAIN.nft_transfers()] + CHAIN.cardano_coins(*CHAIN.FIRST_ADA_COIN)
                         + [CHAIN.staking_state(False)] + roads)

    def run_roads(self):
        self.start("keyboard", licence=self.licence_by_keyboard)
        self.serve_roads()
        self.wait_no_popup()
        check(self.ev("Globals.isLocaked") is True, "unlocked before the password was typed")
        # The lock screen has the keyboard again: the password and Return.
        field = self.d.wait_find("passField")
        self.d.wait(lambda: self.d.get(field, "enabled"), what="the password field to take input")
        self.d.wait(lambda: self.ev("""(function () {
            for (let item = Globals.mainWindow.activeFocusItem; item; item = item.parent) {
                if (item.objectName === "passField")
                    return true
            }
            return false })()"""), what=lambda: f"the password field to have the keyboard ({self.focused()})")
        self.window()
        if os.environ.get("WAYLAND_DISPLAY"):
            self.caps_lock_read()
        self.unlock_typed()
        # A modal popup holds Tab; Escape closes it.
        self.wait_settled()
        self.d.click(self.d.wait_find("second"))
        self.wait_popup("PopupCurrencySelect")
        self.window()
        order = []
        for _ in range(6):
            self.keys("Tab")
            self.settle_keys()
            order.append(self.focused())
        check(all(inside for _, inside in order), f"Tab left Select currency: {order}")
        self.shot("keyboard-select-currency-tabbed", zooms=[])
        self.keys("Escape")
        self.wait_no_popup()
        self.settle_keys()
        check(not self.in_a_popup(), f"the keyboard stayed on the popup gone: {self.focus_chain()}")
        # Tab reaches the side menu's Send and the portfolio's Add New
        # Wallet; Return opens each as a click does, and the keyboard comes
        # back to it once the popup is closed.
        for name, what in (("second", "the side menu's Send"), ("addNewCurrencyButton", "Add New Wallet")):
            self.tab_to(name, what)
            self.shot(f"keyboard-{name}-focused", zooms=[])
            self.keys("Return")
            self.wait_popup("PopupCurrencySelect")
            self.keys("Escape")
            self.wait_no_popup()
            self.settle_keys()
            check(self.focused()[0] == name, f"the keyboard did not come back to {what}: {self.focused()}")
        self.space_on_send()
        self.settings_by_keyboard()
        # The header's shortcut to Bitcoin opens its wallets with Return.
        self.tab_to("tile 0", "the header's Bitcoin")
        self.shot("keyboard-header-bitcoin-focused", zooms=[])
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets"
                    and self.ev("Globals.selectedWalletType") == 0, what="Bitcoin's wallets")
        self.send_by_keyboard()
        self.receive_by_keyboard()
        self.tile_and_settings_page_by_keyboard()
        self.wallet_list_by_keyboard()
        self.sign_message_by_keyboard()
        self.delegate_by_keyboard()
        self.nft_by_keyboard()
        self.disconnected_by_keyboard()
        # Back on the portfolio: Sort By opens with Return, Tab reaches its
        # lines and Return sorts by one, Escape closes it with the keyboard
        # back on Sort By; a tile opens its currency with Return.
        self.tab_to("first", "the side menu's Portfolio")
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "portfolio", what="the portfolio")
        self.wait_settled()
        self.tab_to("g4", "Sort By")
        menu = self.d.find("moreMenu", within=self.d.find("g4"), visibleOnly=False)
        self.keys("Return")
        self.d.wait(lambda: self.d.get(menu, "opened"), what="the sort menu to open")
        self.tab_to("sortByNetwork", "the sort menu's Network")
        self.shot("keyboard-sort-network-focused", zooms=[])
        self.keys("Return")
        self.d.wait(lambda: self.d.get(self.d.find("sortByNetwork", visibleOnly=False), "active"),
                    what="the portfolio sorted by network")
        self.keys("Escape")
        self.d.wait(lambda: not self.d.get(menu, "visible"), what="the sort menu to close")
        self.settle_keys()
        check(self.focused()[0] == "g4", f"the keyboard did not come back to Sort By: {self.focused()}")
        self.tab_to("portfolioIconItem", "a currency's tile")
        self.shot("keyboard-tile-focused", zooms=[])
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") != "portfolio", what="the tile's currency to open")
        if os.environ.get("WAYLAND_DISPLAY"):
            self.larger_window_fits_the_output()
        self.p.end()

    def space_on_send(self):
        """Space on the side menu's Send opens Select currency as Return
        does: the key let go once the popup is up, on its drop-down, drops
        no list open."""
        self.tab_to("second", "the side menu's Send")
        subprocess.run(["xdotool", "keydown", "space"], check=True)
        self.wait_popup("PopupCurrencySelect")
        self.settle_keys()
        subprocess.run(["xdotool", "keyup", "space"], check=True)
        self.settle_keys()
        box = self.d.find("currencyList", within=self.popup_handle())
        check(self.ev("target.popup.visible", handle=box) is False,
              f"Space on Send dropped Select currency's list open (the keyboard on {self.focused()})")
        self.keys("Escape")
        self.wait_no_popup()
        self.settle_keys()
        check(self.focused()[0] == "second", f"the keyboard did not come back to Send: {self.focused()}")

    def larger_window_fits_the_output(self):
        """On Wayland a window left larger than the output (as on a larger
        screen) opens at the next start as the compositor fits a maximised
        one, its title bar and bottom on the output below the compositor's
        panel, where it opened at the output's whole height and the panel
        and the title bar pushed its bottom off."""
        output = self.ev("[Globals.mainWindow.screen.width, Globals.mainWindow.screen.height]")
        # Shown normal, the window takes the size it was made with, the
        # design's 1920 x 900, larger than the output: the program saves it
        # so at its end, as a window left on a larger screen. (A size set
        # while the compositor still holds the window maximised breaks the
        # protocol, which ends the program.)
        self.ev("Globals.mainWindow.showNormal()")
        self.d.wait(lambda: self.ev("Globals.mainWindow.visibility") == 2
                    and self.ev("Globals.mainWindow.height") > output[1],
                    what=lambda: "the window shown normal, larger than the %s output: %s" % (
                        output, self.ev("[Globals.mainWindow.width, Globals.mainWindow.height]")))
        self.p.end()
        self.restart("keyboard")
        self.d.wait_find("passField")
        self.d.wait(lambda: self.ev("Globals.mainWindow.visibility") == 4,
                    what=lambda: "the window restored maximised, not at %s" % self.ev(
                        "[Globals.mainWindow.width, Globals.mainWindow.height, Globals.mainWindow.visibility]"))
        # The compositor's answer: less than the output, by its panel and
        # the title bar.
        self.d.wait(lambda: 0 < self.ev("Globals.mainWindow.height") < output[1]
                    and 0 < self.ev("Globals.mainWindow.width") <= output[0],
                    what=lambda: "the window within the %s output, not %s" % (
                        output, self.ev("[Globals.mainWindow.width, Globals.mainWindow.height]")))
        self.wait_settled()
        compositor = self.window()
        subprocess.run(["import", "-window", compositor,
                        os.path.join(self.shots, "keyboard-wayland-restored-output.png")], check=False)

    def send_by_keyboard(self):
        """A whole send by keys alone, from Bitcoin's wallets: the side
        menu's Send, Select currency's Continue by Tab, the wallet by the
        drop-down's type-ahead and Return, the form's fields and Confirm by
        Tab, the wallet password typed at once after Return arriving whole,
        the prompt's Send by Tab; the Success alert takes the keyboard on
        its button, Return closes it, and the keyboard is back on Send."""
        self.tab_to("second", "the side menu's Send")
        self.keys("Return")
        self.wait_popup("PopupCurrencySelect")
        self.tab_to("continueButton", "Select currency's Continue")
        self.shot("keyboard-select-currency-continue", zooms=[])
        self.keys("Return")
        picker = self.wait_popup("PopupWalletSelect")
        print(f"Select wallet has the keyboard on {self.focused()}")
        self.keys("Down")
        self.settle_keys()
        combo = self.d.wait_find("walletsList", within=picker)
        self.d.wait(lambda: self.ev("target.popup.opened", handle=combo) is True, what="the wallet list to open")
        self.typed("Sav")
        self.keys("Return")
        form = self.wait_popup("PopupSend3")
        self.d.wait(lambda: self.ev("Globals.currentPopup.thisObj.fees.hasUnspent"), timeout=60,
                    what="the unspent outputs")
        self.typed(DESTINATION)
        self.tab_to("searchField", "the amount")
        self.typed(self.number("0.1"))
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")
        button = self.d.wait_find("sendButton", within=form)
        self.d.wait(lambda: not self.d.get(button, "btnDisabled"), what="the send button to take the form")
        order = []
        for _ in range(12):
            self.keys("Tab")
            self.settle_keys()
            order.append(self.focused()[0])
            if order[-1] == "actionButton":
                break
        print(f"Tab through the send form: {order}")
        check(order[-1] == "actionButton", f"Tab never reached the form's Confirm: {order}")
        self.shot("keyboard-send-confirm-focused", zooms=[])
        # The password at once after Return, a key every 25 ms, while the
        # form goes and the prompt comes.
        subprocess.run(["xdotool", "key", "Return"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "25", WALLET_PASSWORD], check=True)
        prompt = self.wait_popup("PopupSendPasswordPrompt")
        self.settle_keys()
        field = self.d.wait_find("passwordField", within=prompt)
        typed = self.d.get(field, "value")
        check(typed == WALLET_PASSWORD, f"the password typed as the prompt came arrived as {len(typed)} of "
              f"{len(WALLET_PASSWORD)} characters")
        # The typed password's clear icon, the eye, Send and Cancel, then
        # the field again.
        order = []
        for _ in range(5):
            self.keys("Tab")
            self.settle_keys()
            order.append(self.focused())
        check(order == [["xCharMouse", True], ["visMouse", True], ["actionButton", True], ["cancelButton", True],
                        ["searchField", True]],
              f"Tab went round the password prompt as {order}")
        self.tab_to("actionButton", "the prompt's Send")
        self.shot("keyboard-password-send-focused", zooms=[])
        self.keys("Return")
        alert = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        check(self.popup()["title"] == self.tr("Success"), f"the send ended in {self.popup()}")
        self.settle_keys()
        self.d.wait(lambda: self.focused() == ["confirmButton", True],
                    what=lambda: f"the alert to take the keyboard ({self.focused()}, {self.focus_chain()})")
        self.shot("keyboard-send-success", zooms=[])
        self.keys("Return")
        self.wait_no_popup()
        self.settle_keys()
        check(self.focused()[0] == "second", f"the keyboard did not come back to Send: {self.focus_chain()}")

    def receive_by_keyboard(self):
        """Receive by keys: the side menu's Receive, Continue and the wallet
        by Return; Tab goes through the popup's address, its link and every
        footer button in reading order, and the copy keys copy the address
        to the clipboard."""
        self.tab_to("third", "the side menu's Receive")
        self.keys("Return")
        self.wait_popup("PopupCurrencySelect")
        self.tab_to("continueButton", "Select currency's Continue")
        self.keys("Return")
        picker = self.wait_popup("PopupWalletSelect")
        self.keys("Down")
        combo = self.d.wait_find("walletsList", within=picker)
        self.d.wait(lambda: self.ev("target.popup.opened", handle=combo) is True, what="the wallet list to open")
        self.keys("Down", "Return")
        popup = self.wait_popup("PopupReceive")
        self.ev("TSApplication.clipboard = ''")
        order = []
        for _ in range(12):
            self.keys("Tab")
            self.settle_keys()
            order.append(self.focused())
        print(f"Tab through Receive: {order}")
        check(all(inside for _, inside in order), f"Tab left Receive: {order}")
        names = [name for name, _ in order]
        for wanted in ("addressCopyToClipboardMouseArea", "verifyAddressArea", "verifyButton", "mailButton",
                       "downloadButton", "cancel"):
            check(wanted in names, f"Tab never reached {wanted} in Receive: {names}")
        check(names.index("addressCopyToClipboardMouseArea") < names.index("verifyButton") < names.index("cancel"),
              f"Receive's Tab stops out of reading order: {names}")
        self.tab_to("addressCopyToClipboardMouseArea", "the receive address")
        self.shot("keyboard-receive-address-focused", zooms=[])
        self.keys("ctrl+c")
        self.settle_keys()
        address = self.d.get(self.d.wait_find("addressFrom", within=popup), "text")
        self.d.wait(lambda: self.ev("TSApplication.clipboard") == address,
                    what=lambda: f"the address copied by Ctrl+C (clipboard {self.ev('TSApplication.clipboard')!r})")
        self.keys("Escape")
        self.wait_no_popup()
        self.settle_keys()
        check(self.focused()[0] == "third", f"the keyboard did not come back to Receive: {self.focus_chain()}")

    def settings_by_keyboard(self):
        """Settings opened from the side menu with Return: Tab goes down the
        page through its drop-downs and switches, each scrolled into view as
        it takes the keyboard; an arrow opens a drop-down's list, which
        Escape closes, choosing nothing."""
        self.tab_to("s1", "the side menu's Settings")
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "settings", what="the settings")
        self.d.wait_find("scrollView")
        self.wait_settled()
        rows = []
        for _ in range(60):
            self.keys("Tab")
            self.settle_keys()
            place = self.ev("""(function () {
                const view = Globals.mainWindow.activeFocusItem
                let row = ""
                let page = null
                for (let up = view; up; up = up.parent) {
                    if (!row && /(Combo|Switch|biometrija|btcAddressUses)$/.test(up.objectName))
                        row = up.objectName
                    if (up.objectName === "scrollView")
                        page = up
                }
                if (!page || !row)
                    return null
                const top = view.mapToItem(page, 0, 0).y
                return [row, top >= 0 && top + view.height <= page.height] })()""")
            if place is None:
                continue
            rows.append(place[0])
            check(place[1], f"{place[0]} took the keyboard outside the page's view")
            if place[0] == "bannersSwitch":
                break
        print(f"Tab down the settings: {rows}")
        for wanted in ("themeCombo", "fiatCombo", "languageCombo", "bannersSwitch"):
            check(wanted in rows, f"Tab never reached {wanted}: {rows}")
        self.shot("keyboard-settings-switch-focused", zooms=[])
        # Back up to the language box: its list opens on an arrow, and
        # Escape closes it with the language as it was.
        language = self.ev("AppSettings.loadSettingOrDefault('AppSettings.selectedLanguage', '')")
        for _ in range(30):
            if self.focused()[0] == "languageCombo":
                break
            self.keys("shift+Tab")
            self.settle_keys()
        check(self.focused()[0] == "languageCombo", f"Shift+Tab never came back to the language: {self.focused()}")
        self.keys("Down")
        combo = self.d.find("languageCombo")
        self.d.wait(lambda: self.ev("target.popup.opened", handle=combo) is True, what="the language list to open")
        # A language cut short in the list's width is read whole as the keys
        # highlight it, as under the pointer.
        tips = []
        for _ in range(12):
            self.keys("Down")
            self.settle_keys()
            tips = [self.d.get(t, "context") for t in self.d.findAll("entryTooltip")]
            if tips:
                break
        check(len(tips) == 1 and tips[0].startswith("español de Espa"),
              f"no whole name shown for a language cut short in the list: {tips}")
        # The whole name stands over the entry above it, as under the
        # pointer: kept as a picture, not held to the texts' check.
        if self.shots:
            self.d.grab(os.path.join(self.shots, "keyboard-language-cut-entry.png"))
        self.keys("Escape")
        self.settle_keys()
        check(self.ev("AppSettings.loadSettingOrDefault('AppSettings.selectedLanguage', '')") == language,
              "an arrow in the language list changed the language")

    def tile_and_settings_page_by_keyboard(self):
        """From Bitcoin's wallets: Tab reaches a wallet tile, Shift+F10
        opens its menu with the keyboard on an entry, Down moves it, Escape
        closes the menu with the keyboard back on the tile, and the Menu key
        opens it again; Return opens and closes a transaction row, the
        keyboard staying on it. In Settings Tab reaches the Licenses group and its
        OSS licenses, Return opens each and the page then has the keyboard;
        Escape gives it back to the entry. Ends on the side menu's Receive,
        where it began."""
        check(self.ev("Globals.activeView") == "wallets", f"not on the wallets: {self.ev('Globals.activeView')}")
        self.tab_to("wallets", "a wallet tile", limit=150)
        self.pictures("keyboard-wallet-tile-focused")
        opened = lambda: [self.d.get(m, "opened") for m in self.d.findAll("moreMenu", visibleOnly=False)]
        check(True not in opened(), f"a menu stood open before Shift+F10: {opened()}")
        for key in ("shift+F10", "Menu"):
            self.keys(key)
            self.d.wait(lambda: True in opened(), what=f"the wallet's menu to open by {key}")
            self.settle_keys()
            entry = self.focused()
            check(entry[0] not in ("", "wallets"), f"{key}: the keyboard stayed at {entry}")
            if key == "shift+F10":
                self.pictures("keyboard-wallet-menu-entry-focused")
                self.keys("Down")
                self.settle_keys()
                check(self.focused() != entry, f"Down left the keyboard on {entry}")
            self.keys("Escape")
            self.d.wait(lambda: True not in opened(), what="the wallet's menu to close")
            self.settle_keys()
            check(self.focused()[0] == "wallets", f"the keyboard did not come back to the tile: {self.focus_chain()}")
        # The transaction panel's rows: Return opens one and closes it, the
        # keyboard staying on the row.
        self.tab_to("rowArea", "a transaction row", limit=150)
        # Pictures once the list has given the row its height at each zoom
        # (it slides to it).
        row_stands = lambda: self.ev("""(function () {
            const row = Globals.mainWindow.activeFocusItem.parent
            return row.parent.parent.height === row.height })()""")
        self.pictures("keyboard-transaction-row-focused", ready=row_stands)
        self.keys("Return")
        self.d.wait(lambda: self.focused()[0] == "collapseArea",
                    what=lambda: f"the open row to have the keyboard ({self.focused()})")
        self.pictures("keyboard-transaction-open-row-focused", ready=row_stands)
        self.keys("Return")
        self.d.wait(lambda: self.focused()[0] == "rowArea",
                    what=lambda: f"the closed row to have the keyboard ({self.focused()})")
        self.tab_to("s1", "the side menu's Settings", limit=150)
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "settings", what="the settings")
        self.wait_settled()
        self.tab_to("ma", "the Licenses group", within="setingsMenu3")
        self.keys("Return")
        self.d.wait(lambda: self.d.get(self.d.find("setingsMenu3"), "opened"), what="the Licenses group to open")
        self.tab_to("ma", "OSS licenses", within="entryLicences")
        self.pictures("keyboard-settings-licences-entry-focused")
        self.keys("Return")
        self.pictures("keyboard-settings-licences-page")
        page = self.d.wait_find("licencesPage")
        self.settle_keys()
        self.d.wait(lambda: self.ev("""(function () {
            for (let up = Globals.mainWindow.activeFocusItem; up; up = up.parent) {
                if (up === target)
                    return true
            }
            return false })()""", handle=page), what=lambda: f"the licences page to take the keyboard ({self.focus_chain()})")
        print(f"the licences page has the keyboard on {self.focused()}")
        self.keys("Escape")
        self.settle_keys()
        check(self.ev("Globals.mainWindow.activeFocusItem === target", handle=self.d.find("ma", within=self.d.find("entryLicences"))),
              f"Escape did not give the keyboard back to OSS licenses: {self.focus_chain()}")
        self.tab_to("third", "the side menu's Receive", limit=150)

    def wallets_by_keyboard(self, wallet_type, what):
        """The header's shortcut to a currency, reached by Tab, opens its
        wallets with Return."""
        self.tab_to(f"tile {wallet_type}", f"the header's {what}", limit=150)
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets"
                    and self.ev("Globals.selectedWalletType") == wallet_type, what=f"{what}'s wallets")
        self.wait_settled()

    def menus_opened(self):
        return [self.d.get(m, "opened") for m in self.d.findAll("moreMenu", visibleOnly=False)]

    def menu_by_keys(self, key, holder):
        """Shift+F10 or the Menu key on the item named `holder` opens its
        wallet menu with the keyboard on an entry in it."""
        check(True not in self.menus_opened(), f"a menu stood open before {key}: {self.menus_opened()}")
        self.keys(key)
        self.d.wait(lambda: True in self.menus_opened(), what=f"the wallet's menu to open by {key}")
        self.settle_keys()
        entry = self.focused()[0]
        check(entry not in ("", holder) and self.ev("Globals.mainWindow.activeFocusItem.visible"),
              f"{key}: the keyboard stayed at {self.focus_chain()}")
        return entry

    def arrow_to(self, name, what, limit=30):
        """Presses Down in an open menu until its entry named `name` has
        the keyboard."""
        seen = []
        for _ in range(limit):
            seen.append(self.focused()[0])
            if seen[-1] == name:
                print(f"Down to {what}: {seen}")
                return
            self.keys("Down")
            self.settle_keys()
        check(False, f"Down never reached {what}: {seen}")

    def wallet_list_by_keyboard(self):
        """Bitcoin's Manage wallets by keys: Tab reaches the button, Return
        opens the list, Tab reaches a wallet's row; Shift+F10 and the Menu
        key open the wallet's menu with the keyboard on an entry that Down
        moves, and Escape closes it with the keyboard back on the row."""
        self.wallets_by_keyboard(0, "Bitcoin")
        self.tab_to("manageButton", "Manage wallets", limit=150)
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "addresses", what="the Manage wallets list")
        self.wait_settled()
        self.tab_to("walletListView", "a wallet's row in the list", limit=60)
        row = self.ev("Globals.mainWindow.activeFocusItem")
        self.shot("keyboard-wallet-row-focused", zooms=[])
        for key in ("shift+F10", "Menu"):
            entry = self.menu_by_keys(key, "walletListView")
            if key == "shift+F10":
                self.shot("keyboard-wallet-row-menu", zooms=[])
                self.keys("Down")
                self.settle_keys()
                check(self.focused()[0] != entry, f"Down left the keyboard on {entry}")
            self.keys("Escape")
            self.d.wait(lambda: True not in self.menus_opened(), what="the wallet's menu to close")
            self.settle_keys()
            check(self.ev("Globals.mainWindow.activeFocusItem === target", handle=row),
                  f"the keyboard did not come back to the wallet's row: {self.focus_chain()}")

    def sign_message_by_keyboard(self):
        """Sign message from a Bitcoin wallet tile's menu by keys: the
        message typed, Tab leaves the field without typing into it and
        reaches Sign, Return signs after the wallet password; the signature
        recovers to the wallet the device was asked to sign with."""
        self.wallets_by_keyboard(0, "Bitcoin")
        self.tab_to("wallets", "a wallet tile", limit=150)
        self.menu_by_keys("shift+F10", "wallets")
        self.arrow_to("signMessage", "Sign message")
        self.keys("Return")
        popup = self.wait_popup("PopupSignMessage")
        field = self.d.wait_find("messageField", within=popup)
        self.d.wait(lambda: self.focused()[0] == "messageField",
                    what=lambda: f"the message field to have the keyboard ({self.focused()})")
        message = "Signed by keys alone, nonce 9"
        self.typed(message)
        self.d.wait(lambda: self.d.get(field, "text") == message, what="the message typed")
        # The next Tab stop after the message is Sign.
        sign = self.d.find_all("actionButton", within=self.d.wait_find("signButton", within=popup))[0]
        self.keys("Tab")
        self.settle_keys()
        check(self.d.get(field, "text") == message, f"Tab was typed into the message: {self.d.get(field, 'text')!r}")
        check(self.holds(sign), f"Tab from the message went to {self.focus_chain()}, not to Sign")
        self.shot("keyboard-sign-message-sign-focused", zooms=[])
        asked = len(self.p.sim.requests(self.p.device, 0x11))
        self.keys("Return")
        prompt = self.wait_popup("PopupPasswordGeneric", title="Sign message", timeout=60)
        field = self.d.wait_find("passwordField", within=prompt)
        self.d.wait(lambda: self.holds(field),
                    what=lambda: f"the password field to have the keyboard ({self.focus_chain()})")
        self.typed(WALLET_PASSWORD)
        self.d.wait(lambda: self.d.get(field, "value") == WALLET_PASSWORD, what="the password typed")
        self.tab_into(self.d.wait_find("confirm", within=prompt), "the password's Confirm", limit=8)
        self.p.sim.setSigningHeld(self.p.device, True)
        self.keys("Return")
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        self.p.sim.setSigningHeld(self.p.device, False)
        result = self.wait_popup("PopupSignMessageResult", timeout=60)
        signature = self.d.get(self.d.wait_find("signatureText", within=result), "text")
        requests = self.p.sim.requests(self.p.device, 0x11)
        check(len(requests) == asked + 1, f"the device was asked {len(requests) - asked} times to sign")
        wallet = json.loads(requests[-1]["text"]).get("wallet")
        signer, _ = MESSAGES.bitcoin_message_signer(message.encode(), signature)
        check(signer == wallet, f"the signature recovers to {signer}, not the wallet {wallet}")
        self.shot("keyboard-sign-message-signed", zooms=[])
        self.tab_into(self.d.wait_find("okButton", within=result), "the signature's OK", limit=8)
        self.keys("Return")
        self.wait_no_popup()
        self.settle_keys()
        check(not self.in_a_popup(), f"the keyboard stayed on the popup gone: {self.focus_chain()}")

    def delegate_by_keyboard(self):
        """A Cardano delegation by keys: the wallet tile's menu, Staking and
        Delegate; Tab reaches the walk's pool in the stake pool list, Return
        opens its details, and their Delegate the form, whose Confirm, the
        wallet password and Send go by Tab and Return; the device signs, and
        the broadcast registers the stake key and delegates it to the pool
        chosen."""
        self.wallets_by_keyboard(CHAIN.ADA_TYPE, "Cardano")
        staking = lambda: CHAIN.ExchangeStakingNftWalk.staking(self)
        self.d.wait(lambda: staking().get("delegationBusy") is False, timeout=60, what="the staking record")
        check(staking()["registered"] is False, "the scene's wallet is registered already")
        self.tab_to("wallets", "Cardano's wallet tile", limit=150)
        self.menu_by_keys("shift+F10", "wallets")
        self.arrow_to("staking", "Staking")
        self.keys("Return")
        self.settle_keys()
        self.arrow_to("delegate", "Delegate")
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "stakingPools", what="the stake pool list")
        self.d.wait(lambda: len(self.d.find_all("nameText")) == 2, what="the stake pools")
        self.wait_settled()
        self.tab_to("rowArea", "the walk's pool", limit=60, named="Walk Pool")
        # The ring, a frame about the row, kept as pictures: the texts'
        # check reads a frame as covering its whole box.
        self.pictures("keyboard-stake-pool-focused")
        self.keys("Return")
        details = self.wait_popup("PopupStakePoolDetails")
        pool = CHAIN.bech32_encode("pool", CHAIN.POOL_HASH)
        check(self.d.get(self.d.find("idLabel", within=details, visibleOnly=False), "text") == pool,
              "Return on the walk's pool opened another pool's details")
        self.tab_into(self.d.wait_find("delegateButton", within=details), "the details' Delegate", limit=20)
        self.shot("keyboard-stake-pool-delegate-focused", zooms=[])
        self.keys("Return")
        form = self.wait_popup("PopupSend3", timeout=60)
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")
        button = self.d.wait_find("sendButton", within=form)
        self.d.wait(lambda: not self.d.get(button, "btnDisabled"), timeout=60, what="the send button to take the form")
        self.tab_into(button, "the delegation's Confirm", limit=20)
        since = len(server_log(self.control))
        signs = self.p.sim.signRequests(self.p.device)
        self.keys("Return")
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        field = self.d.wait_find("passwordField", within=prompt)
        self.d.wait(lambda: self.holds(field),
                    what=lambda: f"the password field to have the keyboard ({self.focus_chain()})")
        self.typed(WALLET_PASSWORD)
        self.d.wait(lambda: self.d.get(field, "value") == WALLET_PASSWORD, what="the password typed")
        self.tab_to("actionButton", "the prompt's Send")
        self.p.sim.setSigningHeld(self.p.device, True)
        self.keys("Return")
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        self.wait_settled()
        self.shot("keyboard-delegate-device", zooms=[])
        asked = json.loads(self.p.sim.requests(self.p.device, 0x10)[-1]["text"])
        check(asked["type"] == "Cardano1", f"the device was asked to sign {asked}")
        self.p.sim.setSigningHeld(self.p.device, False)
        self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        check(self.popup()["title"] == self.tr("Success"), f"the delegation ended in {self.popup()}")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        self.d.wait(lambda: self.focused() == ["confirmButton", True],
                    what=lambda: f"the alert to take the keyboard ({self.focus_chain()})")
        self.keys("Return")
        self.wait_no_popup()
        sent = [r for r in server_log(self.control)[since:] if r["path"] == CHAIN.NODE + "ADA/sendTransaction"]
        check(len(sent) == 1, f"{len(sent)} Cardano broadcasts")
        tx = CHAIN.read_cardano(bytes.fromhex(json.loads(sent[0]["body"])["hexStr"].removeprefix("0x")))
        credential = [0, CHAIN.bech32_decode(CHAIN.ADA)[29:57]]
        certificates = tx["body"].get(4, [])
        check(certificates[:2] == [[0, credential], [2, credential, CHAIN.POOL_HASH]],
              f"the delegation's certificates are {certificates}, not the stake key's registration and its "
              f"delegation to the pool chosen, {CHAIN.POOL_HASH.hex()}")

    def nft_by_keyboard(self):
        """The side menu's NFTs by Tab and Return; Tab reaches an NFT's
        tile, Return opens its details, and Escape closes them with the
        keyboard back on the tile."""
        self.tab_to("sixth", "the side menu's NFTs", limit=150)
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "NTFs" and self.ev("TSNFTs.rowCount()") == 2,
                    timeout=60, what="the NFT collection")
        screen = self.ev("References.nftScreen")
        self.d.wait(lambda: len(self.d.find_all("name", within=screen)) == 2, what="the NFT tiles")
        self.wait_settled()
        name = "Walk Punk #%d" % CHAIN.SENT_NFT
        self.tab_to("ma", f"the tile of {name}", limit=60, named=name)
        tile = self.ev("Globals.mainWindow.activeFocusItem")
        self.pictures("keyboard-nft-tile-focused")
        self.keys("Return")
        details = self.wait_popup("PopupNFT")
        shown = self.text_of("tokenNameField", within=details)
        check(shown == name, f"Return on the tile of {name} opened the details of {shown}")
        self.shot("keyboard-nft-details", zooms=[])
        self.keys("Escape")
        self.wait_no_popup()
        self.settle_keys()
        check(self.ev("Globals.mainWindow.activeFocusItem === target", handle=tile),
              f"the keyboard did not come back to the NFT's tile: {self.focus_chain()}")

    def disconnected_by_keyboard(self):
        """The device pulled out as it is renamed, the rename asked by keys:
        Return on the note's OK leaves the keyboard on a control the lock
        screen shows, a Tab stop drawn on screen, not on the window or an
        item unseen; the device plugged in again, the password typed there
        unlocks."""
        self.tab_to("s1", "the side menu's Settings", limit=150)
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "settings", what="the settings")
        self.wait_settled()
        self.tab_to("ma", "the Device group", within="setingsMenu2", limit=60)
        self.keys("Return")
        self.d.wait(lambda: self.d.get(self.d.find("setingsMenu2"), "opened"), what="the Device group to open")
        self.tab_to("ma", "Rename device", within="entryRenameDevice")
        self.p.sim.unplugAtCommand(self.p.device, 0x0C)
        self.keys("Return")
        prompt = self.wait_popup("PopupInputGeneric")
        self.d.wait(lambda: self.holds(self.d.wait_find("inputArea", within=prompt)),
                    what=lambda: f"the name field to have the keyboard ({self.focus_chain()})")
        self.typed("Pulled name")
        self.tab_into(self.d.wait_find("confirmButton", within=prompt), "the name's Confirm", limit=8)
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.ev("Globals.selectedDevice") == -1,
                    timeout=60, what="the lock screen")
        self.wait_popup("PopupAlertGeneric", title="Device disconnected", timeout=60)
        self.d.wait(lambda: self.focused() == ["confirmButton", True],
                    what=lambda: f"the note to take the keyboard ({self.focus_chain()})")
        self.keys("Return")
        self.wait_no_popup()
        self.settle_keys()
        # While the halves still close the lock screen's catcher holds the
        # keys; once they have closed the keyboard is on a Tab stop shown
        # whole in the window.
        holder = lambda: self.ev("""(function () {
            const item = Globals.mainWindow.activeFocusItem
            if (!item || item === Globals.mainWindow.contentItem)
                return null
            let shown = item.width > 0 && item.height > 0 && item.activeFocusOnTab
            for (let up = item; up; up = up.parent)
                shown = shown && up.visible && up.opacity > 0
            const start = item.mapToItem(null, 0, 0)
            const end = item.mapToItem(null, item.width, item.height)
            const window = Globals.mainWindow
            shown = shown && start.x >= 0 && start.y >= 0 && end.x <= window.width && end.y <= window.height
            return [String(item), item.objectName, shown] })()""")
        try:
            self.d.wait(lambda: (holder() or [None, None, False])[2], timeout=10,
                        what="the keyboard on a control the lock screen shows")
        except DriverError:
            raise WalkFailed(f"after OK on the note the keyboard is on {holder()}, no control the lock "
                             f"screen shows ({self.focus_chain()})") from None
        print(f"after OK on the note the keyboard is on {holder()[:2]}")
        self.shot("keyboard-after-disconnected-note", zooms=[])
        self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        field = self.d.wait_find("passField")
        self.d.wait(lambda: self.d.get(field, "enabled"), what="the password field to take input")
        self.wait_settled()
        in_field = lambda: self.ev("""(function () {
            for (let item = Globals.mainWindow.activeFocusItem; item; item = item.parent) {
                if (item.objectName === "passField")
                    return true
            }
            return false })()""")
        for _ in range(12):
            if in_field():
                break
            self.keys("Tab")
            self.settle_keys()
        check(in_field(), f"Tab never reached the password field: {self.focus_chain()}")
        self.unlock_typed()

    def unlock_typed(self):
        """Types the password into the field that has the keyboard and
        unlocks by Return, as far as the wallets."""
        self.typed(GLOBAL_PASSWORD)
        self.keys("Return")
        self.d.wait(lambda: not self.ev("Globals.isLocaked"), timeout=60, what="the unlock by keyboard")
        lock = self.d.find("lockScreen", visibleOnly=False)
        self.d.wait(lambda: not self.d.get(lock, "visible"), timeout=60, what="the lock screen to go")
        self.answer_notes()
        self.d.wait(lambda: self.ev("TSWallets.rowCount()") >= 5, timeout=60, what="the wallets")

    def tab_into(self, item, what, limit=40):
        """Presses Tab until the keyboard is on `item` or in it; a two-part
        button's action half, not its cancel."""
        inner = self.d.find_all("actionButton", within=item)
        item = inner[0] if inner else item
        seen = []
        for _ in range(limit):
            self.keys("Tab")
            self.settle_keys()
            seen.append(self.focused()[0])
            if self.holds(item):
                print(f"Tab to {what}: {seen}")
                return
        check(False, f"Tab never reached {what}: {seen}")

    def holds(self, item):
        """Whether the keyboard is on `item` or on an item in it."""
        return self.ev("""(function () {
            for (let up = Globals.mainWindow.activeFocusItem; up; up = up.parent) {
                if (up === target)
                    return true
            }
            return false })()""", handle=item)

    def pictures(self, name, ready=None):
        """The window at the text zooms 1 and 1.25, each once `ready`
        holds, the zoom then the user's again."""
        if not self.shots:
            return
        own = self.ev("Globals.pixelScaleFactor")
        for zoom in (1, 1.25):
            self.ev(f"Globals.pixelScaleFactor = {zoom}")
            self.wait_settled()
            self.settle_keys()
            if ready:
                self.d.wait(ready, what=f"{name} to stand at the zoom {zoom:g}")
            self.d.grab(os.path.join(self.shots, f"{name}-zoom{zoom:g}.png"))
        self.ev(f"Globals.pixelScaleFactor = {own}")
        self.wait_settled()

    def tab_to(self, name, what, limit=40, within=None, named=None):
        """Presses Tab until the item named `name` (in the one named
        `within`, with the key name `named`) has the keyboard."""
        seen = []
        wanted = self.d.find(name, within=self.d.find(within), visibleOnly=False) if within else None
        for _ in range(limit):
            self.keys("Tab")
            self.settle_keys()
            seen.append(self.focused()[0])
            if seen[-1] == name and (wanted is None or self.ev(
                    "Globals.mainWindow.activeFocusItem === target", handle=wanted)) and (
                    named is None or self.ev("Globals.mainWindow.activeFocusItem.keyName") == named):
                print(f"Tab to {what}: {seen}")
                return
        check(False, f"Tab never reached {what}: {seen}")

    def focus_chain(self):
        """The item with the keyboard and every item it lies in."""
        return self.ev("""(function () {
            const out = []
            for (let up = Globals.mainWindow.activeFocusItem; up; up = up.parent)
                out.push(String(up))
            return out })()""")

    def in_a_popup(self):
        """Whether the item with the keyboard lies in any popup."""
        return self.ev("""(function () {
            for (let up = Globals.mainWindow.activeFocusItem; up; up = up.parent) {
                if (up._isTSPopup === true)
                    return true
            }
            return false })()""")


if __name__ == "__main__":
    walk_main(KeyboardWalk)

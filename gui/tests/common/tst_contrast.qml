import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Text that carries a value or a choice is read against what it is drawn
// on, in every built-in theme: 4.5:1 for text, 3:1 for text of 18 px and
// more and for a control's state (WCAG 2.1's contrast ratio, the harness's
// Contrast). Each row is a colour key of the theme files and the key of the
// surface it is drawn on where the program draws it.
TestCase {
    id: testCase
    name: "Contrast"

    readonly property var themes: ["dark", "light", "classic"]
    readonly property var pairs: [
        // The main text on the page, the side panels and a popup.
        {fg: "white", bg: "bg", least: 4.5},
        {fg: "white", bg: "sideMenuBG", least: 4.5},
        {fg: "white", bg: "popup", least: 4.5},
        // A wallet's name-service domain in the side list.
        {fg: "transactionIn", bg: "sideMenuBG", least: 4.5},
        // The incoming side of a transaction's details, on a popup.
        {fg: "transactionIn", bg: "popup", least: 4.5},
        // The accent blue as a text: popup titles, links, "Advanced
        // options", the wallet's name over its lists, DRep and pool IDs, on
        // the page, the side panels, the settings' pane and a popup.
        {fg: "highlightText", bg: "bg", least: 4.5},
        {fg: "highlightText", bg: "sideMenuBG", least: 4.5},
        {fg: "highlightText", bg: "settingsRightPanelBG", least: 4.5},
        {fg: "highlightText", bg: "popup", least: 4.5},
        // The captions of a stake pool's and a DRep's details, on a popup.
        {fg: "transactionFeeText", bg: "popup", least: 4.5},
        // The value of a field that takes no typing (a site's recipient, a
        // deposit) on its frame, the input's colour at 0.3 over a popup.
        {fg: "amount", bg: "darkInputBG", alpha: 0.3, over: "popup", least: 4.5},
        // A signed message's signature, a value to copy, in its box: the
        // input's background at 0.3 over a popup.
        {fg: "amount", bg: "inputBG", alpha: 0.3, over: "popup", least: 4.5},
        // A form's field labels and a popup title's network, on a popup;
        // a portfolio tile's network, on the tile and on it under the
        // pointer.
        {fg: "network", bg: "popup", least: 4.5},
        {fg: "network", bg: "portfolioBG", least: 4.5},
        {fg: "network", bg: "portfolioItemHovered", least: 4.5},
        // The fiat "(N/A)" beside a form's total, on a popup and the page.
        {fg: "accent", bg: "popup", least: 4.5},
        {fg: "accent", bg: "bg", least: 4.5},
        // The side menu's lower entries and the network and backup states.
        {fg: "menuTextWhiteDarker", bg: "sideMenuBG", least: 4.5},
        {fg: "green", bg: "sideMenuBG", least: 4.5},
        // The captions of a transaction's details, on a popup.
        {fg: "menuTextWhiteDark", bg: "popup", least: 4.5},
        // A wallet page's heading and a form's warning, in the orange.
        {fg: "yellow", bg: "bg", least: 4.5},
        {fg: "yellow", bg: "popup", least: 4.5},
        // The fee selector's chosen "Low", "Normal" and "High" on its
        // handle.
        {fg: "yellow", bg: "graphLine", least: 4.5},
        {fg: "green", bg: "graphLine", least: 4.5},
        {fg: "red", bg: "graphLine", least: 4.5},
        // A form's error line, on a popup.
        {fg: "red", bg: "popup", least: 4.5},
        // A pending transaction's "Speed up", on a popup.
        {fg: "speedupIconColor", bg: "popup", least: 4.5},
        // The signed message form's captions, on a popup.
        {fg: "textlowkey", bg: "popup", least: 4.5},
        // The lock screen's lines under the password, its large one at 3:1.
        {fg: "lockScreenText", bg: "bg", least: 4.5},
        {fg: "lockScreenText2", bg: "bg", least: 3},
        // A sent amount, its date and type in the lists, on a list's row,
        // the side panel and the page.
        {fg: "transactionOut", bg: "transactionBG", least: 4.5},
        {fg: "transactionOut", bg: "sideMenuBG", least: 4.5},
        {fg: "transactionOut", bg: "bg", least: 4.5},
        // A fiat amount and a popup's notes in the lesser grey, on a popup.
        {fg: "amountFiat", bg: "popup", least: 4.5},
        // A disabled tab's label (the "Buy" of an exchange) on its grey.
        {fg: "bg", bg: "disabled", least: 4.5},
        // A lit switch's track: a control's state, on the page and a popup.
        {fg: "switchEnabledColor", bg: "bg", least: 3},
        {fg: "switchEnabledColor", bg: "popup", least: 3}
    ]

    function style(theme) {
        return TSThemes.dataFromRow(TSThemes.indexOfKey(theme), "content").style
    }

    // The formula against the figures WCAG's own examples give.
    function test_ratioOfKnownPairs_data() {
        return [
            {tag: "black on white", a: "#000000", b: "#FFFFFF", wanted: 21},
            {tag: "white on white", a: "#FFFFFF", b: "#FFFFFF", wanted: 1},
            {tag: "#767676 on white", a: "#767676", b: "#FFFFFF", wanted: 4.54},
            {tag: "#949494 on white", a: "#949494", b: "#FFFFFF", wanted: 3.03}
        ]
    }

    function test_ratioOfKnownPairs(data) {
        fuzzyCompare(Contrast.ratio(data.a, data.b), data.wanted, 0.01)
    }

    function test_pairs_data() {
        const rows = []
        for (let t = 0; t < themes.length; ++t)
            for (let p = 0; p < pairs.length; ++p)
                rows.push({tag: themes[t] + ": " + pairs[p].fg + " on " + pairs[p].bg,
                           theme: themes[t], pair: pairs[p]})
        return rows
    }

    function test_pairs(data) {
        const s = style(data.theme)
        verify(s[data.pair.fg] !== undefined && s[data.pair.bg] !== undefined, "the theme has both keys")
        const got = Contrast.ratio(s[data.pair.fg], data.pair.over === undefined ? s[data.pair.bg]
                                                    : Contrast.blend(s[data.pair.bg], data.pair.alpha, s[data.pair.over]))
        verify(got >= data.pair.least, s[data.pair.fg] + " on " + s[data.pair.bg] + " is " + got.toFixed(2)
               + ":1, under " + data.pair.least + ":1")
    }
}

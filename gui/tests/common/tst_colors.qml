import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Colors through the real theme model on the built-in theme files: the
// defaults before any theme, each theme's value of every themed key (the
// design's table below, written out independently of the theme files and
// their generator), partial and repeated themes, the theme switch and the
// colours no theme sets.
TestCase {
    id: testCase
    name: "Colors"

    // key, type, default, "dark", "light", "classic".
    readonly property var table: [
        { key: "radiusMultiplier", type: "real", byDefault: 1, dark: 1, light: 1, classic: 1 },
        { key: "speedupIconColor", type: "color", byDefault: "#ff00ff", dark: "#F9A23B", light: "#A25A05", classic: "#F9A23B" },
        { key: "accent", type: "color", byDefault: "#ff00ff", dark: "#FF8103", light: "#AB5500", classic: "#ED7700" },
        { key: "switchPadding", type: "real", byDefault: 1, dark: 1, light: 1, classic: 1 },
        { key: "moreButtonHover", type: "color", byDefault: "#ff00ff", dark: "#000000", light: "#000000", classic: "#000000" },
        { key: "capslockWarningIndicator", type: "color", byDefault: "#ff00ff", dark: "#ddf9a23b", light: "#ddf9a23b", classic: "#ddf9a23b" },
        { key: "exchangeRowBGSelected", type: "color", byDefault: "#ff00ff", dark: "#0B6203", light: "#0B6203", classic: "#0B6203" },
        { key: "exchangeRowBGSelectedLine", type: "color", byDefault: "#ff00ff", dark: "#17B40B", light: "#17B40B", classic: "#17B40B" },
        { key: "buttonText", type: "color", byDefault: "#FFFFFF", dark: "#FFFFFF", light: "#FFFFFF", classic: "#FFFFFF" },
        { key: "shadowColor10", type: "color", byDefault: "#3f000000", dark: "#1a000000", light: "#1a000000", classic: "#1a000000" },
        { key: "menuMouseHover", type: "color", byDefault: "#7AA7FE", dark: "#4454FC", light: "#4454FC", classic: "#4454FC" },
        { key: "highlightText", type: "color", byDefault: "#7AA7FE", dark: "#9AA3FF", light: "#4454FC", classic: "#9AA3FF" },
        { key: "transparent", type: "color", byDefault: "#00000000", dark: "#00000000", light: "#00000000", classic: "#00000000" },
        { key: "green", type: "color", byDefault: "#6CD977", dark: "#6CD977", light: "#1E7326", classic: "#6CD977" },
        { key: "red", type: "color", byDefault: "#E84142", dark: "#F39A9B", light: "#C71819", classic: "#F07D7E" },
        { key: "yellow", type: "color", byDefault: "#F7931A", dark: "#F89F33", light: "#945405", classic: "#F7931A" },
        { key: "yellowAlert", type: "color", byDefault: "#FF9B25", dark: "#FF9B25", light: "#FF9B25", classic: "#FF9B25" },
        { key: "yellowBright", type: "color", byDefault: "#F7D41C", dark: "#F7D41C", light: "#F7D41C", classic: "#F7D41C" },
        { key: "violet", type: "color", byDefault: "#8D63ED", dark: "#8D63ED", light: "#8D63ED", classic: "#8D63ED" },
        { key: "blue", type: "color", byDefault: "#4174D6", dark: "#4454FC", light: "#4454FC", classic: "#4454FC" },
        { key: "whiteDisabled", type: "color", byDefault: "#545454", dark: "#545454", light: "#545454", classic: "#545454" },
        { key: "transactionIn", type: "color", byDefault: "#7AA7FE", dark: "#9AA3FF", light: "#4454FC", classic: "#9AA3FF" },
        { key: "scrollBar", type: "color", byDefault: "#D9D9D9", dark: "#4454FC", light: "#4454FC", classic: "#4454FC" },
        { key: "buttonBG", type: "color", byDefault: "#2C2B2B", dark: "#4454FC", light: "#4454FC", classic: "#4454FC" },
        { key: "button", type: "color", byDefault: "#373737", dark: "#212433", light: "#212433", classic: "#212433" },
        { key: "rangeGraphStart", type: "color", byDefault: "#FEC807", dark: "#FEC807", light: "#FEC807", classic: "#FEC807" },
        { key: "rangeGraphEnd", type: "color", byDefault: "#B2D77E", dark: "#B2D77E", light: "#B2D77E", classic: "#B2D77E" },
        { key: "favoritesButton", type: "color", byDefault: "#FFC700", dark: "#FFC700", light: "#FFC700", classic: "#FFC700" },
        { key: "switchEnabledColor", type: "color", byDefault: "#7AA7FE", dark: "#7A86FD", light: "#4454FC", classic: "#7A86FD" },
        { key: "switchHandleColor", type: "color", byDefault: "#ffffff", dark: "#ffffff", light: "#ffffff", classic: "#ffffff" },
        { key: "lockScreenText", type: "color", byDefault: "#737373", dark: "#818181", light: "#707070", classic: "#818181" },
        { key: "lockScreenText2", type: "color", byDefault: "#AEAEAE", dark: "#AEAEAE", light: "#888888", classic: "#AEAEAE" },
        { key: "sliderHandle", type: "color", byDefault: "#3f323232", dark: "#3f202231", light: "#3f202231", classic: "#3f202231" },
        { key: "buttonDark", type: "color", byDefault: "#202020", dark: "#202020", light: "#202020", classic: "#202020" },
        { key: "buttonDarkText", type: "color", byDefault: "#737373", dark: "#737373", light: "#737373", classic: "#737373" },
        { key: "buttonBorder", type: "color", byDefault: "#737373", dark: "#737373", light: "#737373", classic: "#737373" },
        { key: "textlowkey", type: "color", byDefault: "#979797", dark: "#A4A4A4", light: "#6C6C6C", classic: "#979797" },
        { key: "ttIcon", type: "color", byDefault: "#4454FC", dark: "#D9D9D9", light: "#D9D9D9", classic: "#D9D9D9" },
        { key: "activeMenuColor", type: "color", byDefault: "#FFFFFF", dark: "#FFFFFF", light: "#FFFFFF", classic: "#FFFFFF" },
        { key: "transactionDetailsYellow", type: "color", byDefault: "#FEC807", dark: "#FEC807", light: "#FEC807", classic: "#FEC807" },
        { key: "transactionDetailsRed", type: "color", byDefault: "#F44848", dark: "#F44848", light: "#F44848", classic: "#F44848" },
        { key: "transactionDetailsOrange", type: "color", byDefault: "#F7931A", dark: "#F7931A", light: "#F7931A", classic: "#F7931A" },
        { key: "transactionDetailsBlue", type: "color", byDefault: "#4454FC", dark: "#4454FC", light: "#4454FC", classic: "#4454FC" },
        { key: "black", type: "color", byDefault: "#ff00ff", dark: "#FFFFFF", light: "#F5F7FA", classic: "#FFFFFF" },
        { key: "disabled", type: "color", byDefault: "#D9D9D9", dark: "#A4A4A4", light: "#424868", classic: "#D9D9D9" },
        { key: "settingspanebg", type: "color", byDefault: "#ff00ff", dark: "#0E0E0E", light: "#F5F7FA", classic: "#0E0E0E" },
        { key: "inputBorder", type: "color", byDefault: "#ff00ff", dark: "#393939", light: "#EEF1F6", classic: "#3d3d3d" },
        { key: "popupinvertedbg", type: "color", byDefault: "#ff00ff", dark: "#000000", light: "#FFFFFF", classic: "#111111" },
        { key: "settingsRightPanelBG", type: "color", byDefault: "#1B1E2E", dark: "#2C2B2B", light: "#F5F7FA", classic: "#1A1C28" },
        { key: "invertedLogo", type: "bool", byDefault: false, dark: false, light: true, classic: false },
        { key: "invertedExchangeLogo", type: "bool", byDefault: false, dark: true, light: false, classic: true },
        { key: "toolTipText", type: "color", byDefault: "#FFFFFF", dark: "#1F1F1F", light: "#FFFFFF", classic: "#FFFFFF" },
        { key: "toolTipBG", type: "color", byDefault: "#FFFFFF", dark: "#D9D9D9", light: "#4454FC", classic: "#212435" },
        { key: "sideMenuBG", type: "color", byDefault: "#272727", dark: "#222222", light: "#F5F7FA", classic: "#1B1E2E" },
        { key: "bg", type: "color", byDefault: "#222222", dark: "#171717", light: "#FFFFFF", classic: "#14161F" },
        { key: "darkInputBG", type: "color", byDefault: "#161616", dark: "#1F1F1F", light: "#EEF1F6", classic: "#14161F" },
        { key: "shadowColor25", type: "color", byDefault: "#3f000000", dark: "#3f000000", light: "#1a000000", classic: "#3f000000" },
        { key: "progressBarBG", type: "color", byDefault: "#454444", dark: "#454444", light: "#DCE3EF", classic: "#272D49" },
        { key: "menuTextWhite", type: "color", byDefault: "#ffffff", dark: "#ffffff", light: "#1B1E2E", classic: "#ffffff" },
        { key: "menuTextWhiteDarker", type: "color", byDefault: "#959595", dark: "#A4A4A4", light: "#424868", classic: "#8198C3" },
        { key: "menuTextWhiteDark", type: "color", byDefault: "#7A7A7A", dark: "#A4A4A4", light: "#424868", classic: "#979797" },
        { key: "white", type: "color", byDefault: "#FFFFFF", dark: "#FFFFFF", light: "#0F172A", classic: "#FFFFFF" },
        { key: "transactionAmount", type: "color", byDefault: "#757575", dark: "#757575", light: "#0F172A", classic: "#757575" },
        { key: "transactionOut", type: "color", byDefault: "#FF9B25", dark: "#FF9B25", light: "#905612", classic: "#FF9B25" },
        { key: "transactionFeeText", type: "color", byDefault: "#B0B0B0", dark: "#B0B0B0", light: "#424868", classic: "#B0B0B0" },
        { key: "transactionLightText", type: "color", byDefault: "#C9C9C9", dark: "#C9C9C9", light: "#424868", classic: "#C9C9C9" },
        { key: "transactionDarkText", type: "color", byDefault: "#757575", dark: "#757575", light: "#0F172A", classic: "#757575" },
        { key: "transactionBG", type: "color", byDefault: "#1F1F1F", dark: "#282828", light: "#EEF1F6", classic: "#20263F" },
        { key: "transactionBGExtended", type: "color", byDefault: "#171717", dark: "#1F1F1F", light: "#DCE3EF", classic: "#1B1E2E" },
        { key: "network", type: "color", byDefault: "#949494", dark: "#A4A4A4", light: "#3A48E0", classic: "#979797" },
        { key: "graphLine", type: "color", byDefault: "#323232", dark: "#454444", light: "#DCE3EF", classic: "#30344A" },
        { key: "portfolioItemHovered", type: "color", byDefault: "#343434", dark: "#393939", light: "#DCE3EF", classic: "#242738" },
        { key: "searchBarBorder", type: "color", byDefault: "#393939", dark: "#454444", light: "#EEF1F6", classic: "#272D49" },
        { key: "searchBarText", type: "color", byDefault: "#5E5E5E", dark: "#5E5E5E", light: "#424868", classic: "#5E5E5E" },
        { key: "listViewBG", type: "color", byDefault: "#282828", dark: "#222222", light: "#F5F7FA", classic: "#202231" },
        { key: "listViewText", type: "color", byDefault: "#969696", dark: "#969696", light: "#424868", classic: "#969696" },
        { key: "switchDisabledColor", type: "color", byDefault: "#222222", dark: "#171717", light: "#30344A", classic: "#14161F" },
        { key: "transaprentMenu", type: "color", byDefault: "#f2343434", dark: "#fA1F1F1F", light: "#fAF5F7FA", classic: "#fA181923" },
        { key: "scrollBarBGColor", type: "color", byDefault: "#3A3A3A", dark: "#272D49", light: "#EEF1F6", classic: "#272D49" },
        { key: "popup", type: "color", byDefault: "#323232", dark: "#393939", light: "#F5F7FA", classic: "#272D49" },
        { key: "popupSeperatorColor", type: "color", byDefault: "#3d3d3d", dark: "#454444", light: "#DCE3EF", classic: "#272D49" },
        { key: "inputBG", type: "color", byDefault: "#1F1F1F", dark: "#1F1F1F", light: "#FFFFFF", classic: "#14161F" },
        { key: "settingsTopMenuCOlor", type: "color", byDefault: "#1F1F1F", dark: "#393939", light: "#DCE3EF", classic: "#212433" },
        { key: "settingsSubMenuCOlor", type: "color", byDefault: "#222222", dark: "#2C2B2B", light: "#F5F7FA", classic: "#1A1C28" },
        { key: "settingsTopMenuHoveredCOlor", type: "color", byDefault: "#373737", dark: "#393939", light: "#DCE3EF", classic: "#242738" },
        { key: "walletNameText", type: "color", byDefault: "#7A7A7A", dark: "#737373", light: "#424868", classic: "#466092" },
        { key: "cryptoIcon", type: "color", byDefault: "#fff", dark: "#737373", light: "#424868", classic: "#466092" },
        { key: "amount", type: "color", byDefault: "#D9D9D9", dark: "#D9D9D9", light: "#0F172A", classic: "#D9D9D9" },
        { key: "amountFiat", type: "color", byDefault: "#7A7A7A", dark: "#A4A4A4", light: "#424868", classic: "#979797" },
        { key: "sliderHandleColor", type: "color", byDefault: "#FFFFFF", dark: "#FFFFFF", light: "#4454FC", classic: "#FFFFFF" },
        { key: "gradientStartColor", type: "color", byDefault: "#1F1F1F", dark: "#2C2B2B", light: "#F5F7FA", classic: "#272D49" },
        { key: "gradientStopColor", type: "color", byDefault: "#2C2B2B", dark: "#1F1F1F", light: "#EEF1F6", classic: "#1B1E2E" },
        { key: "buttonGray", type: "color", byDefault: "#E2E2E2", dark: "#1F1F1F", light: "#424868", classic: "#171923" },
        { key: "buttonGrayColor", type: "color", byDefault: "#737373", dark: "#949494", light: "#FFFFFF", classic: "#949494" },
        { key: "portfolioBG", type: "color", byDefault: "#FBFBFB", dark: "#222222", light: "#F5F7FA", classic: "#1B1E2E" },
        { key: "pikiceMenuBG", type: "color", byDefault: "#272727", dark: "#1F1F1F", light: "#fAF5F7FA", classic: "#212435" },
        { key: "comboIndicator", type: "color", byDefault: "#D9D9D9", dark: "#393939", light: "#323232", classic: "#D9D9D9" },
        { key: "popupMobile", type: "color", byDefault: "#272727", dark: "#222222", light: "#fafaff", classic: "#1B1E2E" },
        { key: "bgMobile", type: "color", byDefault: "#222222", dark: "#171717", light: "#FFFFFF", classic: "#14161F" },
        { key: "drawerMobile", type: "color", byDefault: "#272727", dark: "#232323", light: "#F5F7FA", classic: "#1B1E2E" },
        { key: "whiteMobile", type: "color", byDefault: "#FFFFFF", dark: "#FFFFFF", light: "#0F172A", classic: "#FFFFFF" },
        { key: "buttonBGMobile", type: "color", byDefault: "#2C2B2B", dark: "#2C2B2B", light: "#EEF1F6", classic: "#272D49" },
        { key: "gradientStopColorMobile", type: "color", byDefault: "#272727", dark: "#1F1F1F", light: "#F5F7FA", classic: "#272D49" },
        { key: "lockScreenPasswordHintColor", type: "color", byDefault: "#272727", dark: "#4454FC", light: "#727272", classic: "#4454FC" },
        { key: "delegateBGMobile", type: "color", byDefault: "#282828", dark: "#232323", light: "#F5F7FA", classic: "#1B1E2E" },
        { key: "inputMobile", type: "color", byDefault: "#282828", dark: "#1F1F1F", light: "#f5f7ff", classic: "#1B1E2E" },
        { key: "inputMobileBorder", type: "color", byDefault: "#282828", dark: "#393939", light: "#DCE3EF", classic: "#272D49" },
        { key: "inputMobileIcon", type: "color", byDefault: "#424868", dark: "#5E5E5E", light: "#424868", classic: "#424868" },
        { key: "popupInvertedMobile", type: "color", byDefault: "#222222", dark: "#222222", light: "#FFFFFF", classic: "#111111" }
    ]
    readonly property var themes: ["dark", "light", "classic"]
    // The members of Colors that no theme sets.
    readonly property var unthemed: ["neoBlue", "coolgreen", "missingSegmentBorder", "currencyColor", "portfolioColors",
        "selectedTheme"]

    function same(type, actual, wanted) {
        return type === "color" ? Qt.colorEqual(actual, wanted) : actual === wanted
    }

    function themeStyle(key) {
        return TSThemes.dataFromRow(TSThemes.indexOfKey(key), "content").style
    }

    function initTestCase() {
        // Nothing has handed Colors to the theme model yet: every colour is
        // its default, magenta where only a theme gives one.
        for (let i = 0; i < table.length; ++i) {
            const row = table[i]
            verify(same(row.type, Colors[row.key], row.byDefault), row.key + " before any theme: " + Colors[row.key])
        }
        verify(Qt.colorEqual(Colors.black, "#ff00ff"))
        verify(Qt.colorEqual(Colors.accent, "#ff00ff"))
        TSThemes.setStyleObject(Colors)
    }

    function test_declaresThemedKeys() {
        const declared = TestSupport.declaredProperties(Colors)
        const types = {color: "QColor", real: "double", bool: "bool"}
        for (let i = 0; i < table.length; ++i)
            compare(declared[table[i].key], types[table[i].type], table[i].key)
        const names = Object.keys(declared).sort()
        const wanted = table.map(function (row) { return row.key }).concat(unthemed).sort()
        compare(names.length, 115)
        compare(names, wanted)
    }

    function test_themeFile_data() {
        return table.map(function (row) { return {tag: row.key, row: row} })
    }

    // Every key of the three files against the table.
    function test_themeFile(data) {
        for (let t = 0; t < themes.length; ++t) {
            const style = themeStyle(themes[t])
            verify(style.hasOwnProperty(data.row.key), themes[t] + " lacks " + data.row.key)
            verify(same(data.row.type, style[data.row.key], data.row[themes[t]]),
                   themes[t] + "." + data.row.key + ": " + style[data.row.key] + " wanted " + data.row[themes[t]])
        }
    }

    function test_themeFilesHoldOnlyTheTable() {
        for (let t = 0; t < themes.length; ++t)
            compare(Object.keys(themeStyle(themes[t])).length, table.length, themes[t])
        const row = TSThemes.indexOfKey("classic")
        compare(TSThemes.dataFromRow(row, "name"), "Classic Mode")
        compare(TSThemes.dataFromRow(row, "error"), TSInfo.THE_NoError)
    }

    function test_eachThemeApplied_data() {
        return themes.map(function (theme) { return {tag: theme, theme: theme} })
    }

    function test_eachThemeApplied(data) {
        verify(TSThemes.selectKey(data.theme))
        for (let i = 0; i < table.length; ++i) {
            const row = table[i]
            verify(same(row.type, Colors[row.key], row[data.theme]), data.theme + "." + row.key + ": " + Colors[row.key])
        }
    }

    function test_lightThenDark() {
        verify(TSThemes.selectKey("light"))
        verify(Qt.colorEqual(Colors.white, "#0F172A"))
        verify(TSThemes.selectKey("dark"))
        verify(Qt.colorEqual(Colors.white, "#FFFFFF"))
    }

    function test_classicPopupMobile() {
        // The classic file names popupMobile twice; the later value counts.
        verify(TSThemes.selectKey("classic"))
        verify(Qt.colorEqual(Colors.popupMobile, "#1B1E2E"))
    }

    function test_partialThemeKeepsTheRest() {
        verify(TestSupport.writeUserTheme("partial.json", JSON.stringify({
            themeName: "Partial", appVersion: 1, author: "test", themeBaseId: "", themeId: "partial",
            style: {white: "#123456", bg: "#654321"}
        })))
        tryVerify(function () { return TSThemes.indexOfKey("partial") >= 0 }, 90000, "the user theme is not read")
        compare(TSThemes.dataFromRow(TSThemes.indexOfKey("partial"), "error"), TSInfo.THE_NoError)
        verify(TSThemes.selectKey("light"))
        verify(TSThemes.selectKey("partial"))
        verify(Qt.colorEqual(Colors.white, "#123456"))
        verify(Qt.colorEqual(Colors.bg, "#654321"))
        for (let i = 0; i < table.length; ++i) {
            const row = table[i]
            if (row.key !== "white" && row.key !== "bg")
                verify(same(row.type, Colors[row.key], row.light), row.key + " left light: " + Colors[row.key])
        }
        verify(TestSupport.removeUserTheme("partial.json"))
        tryVerify(function () { return TSThemes.indexOfKey("partial") < 0 }, 90000, "the user theme stays")
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_sameThemeWritesNothing() {
        verify(TSThemes.selectKey("classic"))
        const spies = table.map(function (row) {
            return spyComponent.createObject(testCase, {target: Colors, signalName: row.key + "Changed"})
        })
        verify(TSThemes.selectKey("classic"))
        let changes = 0
        for (let i = 0; i < spies.length; ++i)
            changes += spies[i].count
        compare(changes, 0)
        // The spies do see writes: light differs from classic in its
        // differing keys.
        verify(TSThemes.selectKey("light"))
        for (let i = 0; i < spies.length; ++i) {
            const row = table[i]
            compare(spies[i].count, same(row.type, row.classic, row.light) ? 0 : 1, row.key)
            spies[i].target = null
            spies[i].destroy()
        }
    }

    function test_switchTheme() {
        compare(TSThemes.rowCount(), 3)
        compare(Colors.selectedTheme, 0)
        const rows = [1, 2, 0, 1]
        for (let i = 0; i < rows.length; ++i) {
            Colors.switchTheme()
            compare(Colors.selectedTheme, rows[i])
            compare(TSThemes.selectedKey(), TSThemes.dataFromRow(rows[i], "key"))
        }
        Colors.selectedTheme = 0
    }

    function test_unthemedColoursStay() {
        const before = {
            neoBlue: Colors.neoBlue.toString(),
            coolgreen: Colors.coolgreen.toString(),
            missingSegmentBorder: Colors.missingSegmentBorder.toString(),
            currencyColor: JSON.stringify(Colors.currencyColor),
            portfolioColors: JSON.stringify(Colors.portfolioColors)
        }
        verify(Qt.colorEqual(Colors.neoBlue, "#4454FC"))
        compare(Object.keys(Colors.currencyColor).length, 36)
        compare(Colors.currencyColor.btc, "#F7931A")
        compare(Colors.currencyColor.velanNative, "#0BFFB7")
        compare(Colors.currencyColor["default"], "#b1d4e5")
        compare(Colors.currencyColor.tokens.length, 10)
        compare(Colors.portfolioColors.length, 30)
        compare(Colors.portfolioColors[0], "#D60000")
        compare(Colors.portfolioColors[29], "#cde6a0")
        for (let t = 0; t < themes.length; ++t) {
            verify(TSThemes.selectKey(themes[t]))
            compare(Colors.neoBlue.toString(), before.neoBlue)
            compare(Colors.coolgreen.toString(), before.coolgreen)
            compare(Colors.missingSegmentBorder.toString(), before.missingSegmentBorder)
            compare(JSON.stringify(Colors.currencyColor), before.currencyColor)
            compare(JSON.stringify(Colors.portfolioColors), before.portfolioColors)
        }
    }
}

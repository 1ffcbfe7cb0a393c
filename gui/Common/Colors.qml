pragma Singleton
import QtQuick
import com.quennic.tessaro.backend

// The back end comes through a module of its own: importing
// com.quennic.tessaro here would make each of the module's singletons and
// this one depend on each other.

// The interface's named colours and the few style switches components bind
// to. The theme model writes the selected theme's "style" values into these
// properties by name, so the names are the theme files' keys letter for
// letter (misspellings included) and every binding follows a theme change.
// Magenta marks a colour that only a theme supplies: seen on screen, it
// says no theme was applied. Several names do not describe their colour
// ("white" is the main text colour, navy in the light theme); components use
// them by role.
QtObject {
    id: colors

    // The row of the theme model that switchTheme() selected last.
    property int selectedTheme: 0

    property real radiusMultiplier: 1
    property color speedupIconColor: "#ff00ff"
    property color accent: "#ff00ff"
    property real switchPadding: 1
    property color moreButtonHover: "#ff00ff"
    property color capslockWarningIndicator: "#ff00ff"
    property color exchangeRowBGSelected: "#ff00ff"
    property color exchangeRowBGSelectedLine: "#ff00ff"
    property color buttonText: "#FFFFFF"
    property color shadowColor10: "#3f000000"
    property color menuMouseHover: "#7AA7FE"
    // The accent blue as a text (titles, links, labels, identifiers): the
    // hover's blue is a surface, and as a text it is too dark on the dark
    // themes' greys.
    property color highlightText: "#7AA7FE"
    property color transparent: "#00000000"
    property color green: "#6CD977"
    property color red: "#E84142"
    property color yellow: "#F7931A"
    property color yellowAlert: "#FF9B25"
    property color yellowBright: "#F7D41C"
    property color violet: "#8D63ED"
    property color blue: "#4174D6"
    property color whiteDisabled: "#545454"
    property color transactionIn: "#7AA7FE"
    property color scrollBar: "#D9D9D9"
    property color buttonBG: "#2C2B2B"
    property color button: "#373737"
    property color rangeGraphStart: "#FEC807"
    property color rangeGraphEnd: "#B2D77E"
    property color favoritesButton: "#FFC700"
    property color switchEnabledColor: "#7AA7FE"
    property color switchHandleColor: "#ffffff"
    property color lockScreenText: "#737373"
    property color lockScreenText2: "#AEAEAE"
    property color sliderHandle: "#3f323232"
    property color buttonDark: "#202020"
    property color buttonDarkText: "#737373"
    property color buttonBorder: "#737373"
    property color textlowkey: "#979797"
    property color ttIcon: "#4454FC"
    property color activeMenuColor: "#FFFFFF"
    property color transactionDetailsYellow: "#FEC807"
    property color transactionDetailsRed: "#F44848"
    property color transactionDetailsOrange: "#F7931A"
    property color transactionDetailsBlue: "#4454FC"
    property color black: "#ff00ff"
    property color disabled: "#D9D9D9"
    property color settingspanebg: "#ff00ff"
    property color inputBorder: "#ff00ff"
    property color popupinvertedbg: "#ff00ff"
    property color settingsRightPanelBG: "#1B1E2E"
    property bool invertedLogo: false
    property bool invertedExchangeLogo: false
    property color toolTipText: "#FFFFFF"
    property color toolTipBG: "#FFFFFF"
    property color sideMenuBG: "#272727"
    property color bg: "#222222"
    property color darkInputBG: "#161616"
    property color shadowColor25: "#3f000000"
    property color progressBarBG: "#454444"
    property color menuTextWhite: "#ffffff"
    property color menuTextWhiteDarker: "#959595"
    property color menuTextWhiteDark: "#7A7A7A"
    property color white: "#FFFFFF"
    property color transactionAmount: "#757575"
    property color transactionOut: "#FF9B25"
    property color transactionFeeText: "#B0B0B0"
    property color transactionLightText: "#C9C9C9"
    property color transactionDarkText: "#757575"
    property color transactionBG: "#1F1F1F"
    property color transactionBGExtended: "#171717"
    property color network: "#949494"
    property color graphLine: "#323232"
    property color portfolioItemHovered: "#343434"
    property color searchBarBorder: "#393939"
    property color searchBarText: "#5E5E5E"
    property color listViewBG: "#282828"
    property color listViewText: "#969696"
    property color switchDisabledColor: "#222222"
    property color transaprentMenu: "#f2343434"
    property color scrollBarBGColor: "#3A3A3A"
    property color popup: "#323232"
    property color popupSeperatorColor: "#3d3d3d"
    property color inputBG: "#1F1F1F"
    property color settingsTopMenuCOlor: "#1F1F1F"
    property color settingsSubMenuCOlor: "#222222"
    property color settingsTopMenuHoveredCOlor: "#373737"
    property color walletNameText: "#7A7A7A"
    property color cryptoIcon: "#fff"
    property color amount: "#D9D9D9"
    property color amountFiat: "#7A7A7A"
    property color sliderHandleColor: "#FFFFFF"
    property color gradientStartColor: "#1F1F1F"
    property color gradientStopColor: "#2C2B2B"
    property color buttonGray: "#E2E2E2"
    property color buttonGrayColor: "#737373"
    property color portfolioBG: "#FBFBFB"
    property color pikiceMenuBG: "#272727"
    property color comboIndicator: "#D9D9D9"
    property color popupMobile: "#272727"
    property color bgMobile: "#222222"
    property color drawerMobile: "#272727"
    property color whiteMobile: "#FFFFFF"
    property color buttonBGMobile: "#2C2B2B"
    property color gradientStopColorMobile: "#272727"
    property color lockScreenPasswordHintColor: "#272727"
    property color delegateBGMobile: "#282828"
    property color inputMobile: "#282828"
    property color inputMobileBorder: "#282828"
    property color inputMobileIcon: "#424868"
    property color popupInvertedMobile: "#222222"
    // Set by no theme.
    readonly property color neoBlue: "#4454FC"
    // The paper backup's parts strip, set by no theme either: its border
    // once every part is in, and the border and number of a part still
    // missing; each reads on the dark and the light popups.
    readonly property color coolgreen: "#2EC4A0"
    readonly property color missingSegmentBorder: "#E8A33D"
    // Chart and badge colour of a lower-case ticker; "default" for any other
    // ticker, "tokens" the palette token colours are picked from.
    readonly property var currencyColor: ({
        "btc": "#F7931A",
        "grs": "#377E96",
        "avax": "#FF4A4A",
        "eth": "#627EEA",
        "vlx": "#0037C1",
        "sol": "#24DD7B",
        "xrp": "#00AAE4",
        "velanNative": "#0BFFB7",
        "crorg": "#2D4692",
        "xlm": "#003870",
        "ada": "#0B76FF",
        "salt": "#2DCED2",
        "eos": "#6C5C8F",
        "dot": "#E6007A",
        "poly": "#5A6FC9",
        "bnb": "#F3BA2F",
        "ksm": "#760742",
        "zrx": "#949494",
        "trx": "#EF0027",
        "pol": "#6F41D8",
        "cnd": "#F4AE95",
        "bch": "#8DC351",
        "bsc": "#F49352",
        "cxo": "#58BF00",
        "ltc": "#345D9D",
        "ht": "#2A3069",
        "vib": "#B5152F",
        "dash": "#008CE7",
        "ftm": "#2AB6F6",
        "trac": "#00E6A0",
        "doge": "#C3A634",
        "cro": "#627EEA",
        "omg": "#347FFB",
        "bbank": "#E95D0F",
        "default": "#b1d4e5",
        "tokens": ["#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5"]
    })
    // The portfolio chart's slices, in order.
    readonly property var portfolioColors: [
        "#D60000", "#FF530D", "#FFC801", "#93C700", "#0E99DA", "#8f7bcd",
        "#cd8f7b", "#7bcd8f", "#b87bcd", "#7b90cd", "#cdb87b", "#cd7b90",
        "#7bb9cd", "#b9cd7b", "#817fa0", "#9ea07f", "#ccc7b9", "#b9becc",
        "#7abdb8", "#bd7a7f", "#bdb87a", "#6497b1", "#b17e64", "#dec0b7",
        "#b7d5de", "#ded4b7", "#deb7c2", "#c39eba", "#b9a0e6", "#cde6a0"
    ]

    // Steps to the next theme of the model; the first call selects row 1.
    function switchTheme() {
        selectedTheme += 1
        if (selectedTheme >= TSThemes.rowCount())
            selectedTheme = 0
        TSThemes.selectKey(TSThemes.dataFromRow(selectedTheme, "key"))
    }
}

#!/usr/bin/python3
"""Writes the three built-in colour themes (dark.json, light.json,
classic.json) of the program's look into Common/Themes.

Origin: the colour, switch and radius values of the interface's design for
its three looks ("dark", "light", "classic"), one row per style key in the
order the files list them: key, dark, light, classic.

Run once from this folder with python3:  python3 make_themes.py
The files keep two members the earlier theme files have always carried and
that readers must take as JSON says (the later of two equal names wins):
"exchangeRowBGSelected" stands twice with the same value, and in the
classic file "popupMobile" stands twice, first "#1A1C28", then "#1B1E2E".
"""

import os

STYLE = [
    ("invertedExchangeLogo", True, False, True),
    ("invertedLogo", False, True, False),
    ("black", "#FFFFFF", "#F5F7FA", "#FFFFFF"),
    ("disabled", "#A4A4A4", "#424868", "#D9D9D9"),
    ("switchPadding", 1, 1, 1),
    ("accent", "#FF8103", "#AB5500", "#ED7700"),
    ("speedupIconColor", "#F9A23B", "#A25A05", "#F9A23B"),
    ("bg", "#171717", "#FFFFFF", "#14161F"),
    ("settingspanebg", "#0E0E0E", "#F5F7FA", "#0E0E0E"),
    ("inputBorder", "#393939", "#EEF1F6", "#3d3d3d"),
    ("moreButtonHover", "#000000", "#000000", "#000000"),
    ("exchangeRowBGSelected", "#0B6203", "#0B6203", "#0B6203"),
    ("capslockWarningIndicator", "#ddf9a23b", "#ddf9a23b", "#ddf9a23b"),
    ("exchangeRowBGSelectedLine", "#17B40B", "#17B40B", "#17B40B"),
    ("popupinvertedbg", "#000000", "#FFFFFF", "#111111"),
    ("sideMenuBG", "#222222", "#F5F7FA", "#1B1E2E"),
    ("darkInputBG", "#1F1F1F", "#EEF1F6", "#14161F"),
    ("shadowColor10", "#1a000000", "#1a000000", "#1a000000"),
    ("shadowColor25", "#3f000000", "#1a000000", "#3f000000"),
    ("progressBarBG", "#454444", "#DCE3EF", "#272D49"),
    ("menuTextWhite", "#ffffff", "#1B1E2E", "#ffffff"),
    ("menuTextWhiteDarker", "#A4A4A4", "#424868", "#8198C3"),
    ("menuTextWhiteDark", "#A4A4A4", "#424868", "#979797"),
    ("menuMouseHover", "#4454FC", "#4454FC", "#4454FC"),
    ("highlightText", "#9AA3FF", "#4454FC", "#9AA3FF"),
    ("transparent", "#00000000", "#00000000", "#00000000"),
    ("green", "#6CD977", "#1E7326", "#6CD977"),
    ("red", "#F39A9B", "#C71819", "#F07D7E"),
    ("yellow", "#F89F33", "#945405", "#F7931A"),
    ("yellowAlert", "#FF9B25", "#FF9B25", "#FF9B25"),
    ("yellowBright", "#F7D41C", "#F7D41C", "#F7D41C"),
    ("violet", "#8D63ED", "#8D63ED", "#8D63ED"),
    ("blue", "#4454FC", "#4454FC", "#4454FC"),
    ("white", "#FFFFFF", "#0F172A", "#FFFFFF"),
    ("whiteDisabled", "#545454", "#545454", "#545454"),
    ("transactionIn", "#9AA3FF", "#4454FC", "#9AA3FF"),
    ("transactionAmount", "#757575", "#0F172A", "#757575"),
    ("transactionOut", "#FF9B25", "#905612", "#FF9B25"),
    ("transactionFeeText", "#B0B0B0", "#424868", "#B0B0B0"),
    ("transactionLightText", "#C9C9C9", "#424868", "#C9C9C9"),
    ("transactionDarkText", "#757575", "#0F172A", "#757575"),
    ("transactionBG", "#282828", "#EEF1F6", "#20263F"),
    ("transactionBGExtended", "#1F1F1F", "#DCE3EF", "#1B1E2E"),
    ("buttonBG", "#4454FC", "#4454FC", "#4454FC"),
    ("buttonText", "#FFFFFF", "#FFFFFF", "#FFFFFF"),
    ("network", "#A4A4A4", "#3A48E0", "#979797"),
    ("button", "#212433", "#212433", "#212433"),
    ("graphLine", "#454444", "#DCE3EF", "#30344A"),
    ("rangeGraphStart", "#FEC807", "#FEC807", "#FEC807"),
    ("rangeGraphEnd", "#B2D77E", "#B2D77E", "#B2D77E"),
    ("portfolioItemHovered", "#393939", "#DCE3EF", "#242738"),
    ("searchBarBorder", "#454444", "#EEF1F6", "#272D49"),
    ("searchBarText", "#5E5E5E", "#424868", "#5E5E5E"),
    ("favoritesButton", "#FFC700", "#FFC700", "#FFC700"),
    ("listViewBG", "#222222", "#F5F7FA", "#202231"),
    ("listViewText", "#969696", "#424868", "#969696"),
    ("switchEnabledColor", "#7A86FD", "#4454FC", "#7A86FD"),
    ("switchDisabledColor", "#171717", "#30344A", "#14161F"),
    ("switchHandleColor", "#ffffff", "#ffffff", "#ffffff"),
    ("transaprentMenu", "#fA1F1F1F", "#fAF5F7FA", "#fA181923"),
    ("lockScreenText", "#818181", "#707070", "#818181"),
    ("lockScreenText2", "#AEAEAE", "#888888", "#AEAEAE"),
    ("scrollBarBGColor", "#272D49", "#EEF1F6", "#272D49"),
    ("scrollBar", "#4454FC", "#4454FC", "#4454FC"),
    ("popup", "#393939", "#F5F7FA", "#272D49"),
    ("popupMobile", "#222222", "#fafaff", "#1B1E2E"),
    ("sliderHandle", "#3f202231", "#3f202231", "#3f202231"),
    ("buttonDark", "#202020", "#202020", "#202020"),
    ("buttonDarkText", "#737373", "#737373", "#737373"),
    ("buttonBorder", "#737373", "#737373", "#737373"),
    ("textlowkey", "#A4A4A4", "#6C6C6C", "#979797"),
    ("popupSeperatorColor", "#454444", "#DCE3EF", "#272D49"),
    ("inputBG", "#1F1F1F", "#FFFFFF", "#14161F"),
    ("settingsTopMenuCOlor", "#393939", "#DCE3EF", "#212433"),
    ("settingsSubMenuCOlor", "#2C2B2B", "#F5F7FA", "#1A1C28"),
    ("settingsTopMenuHoveredCOlor", "#393939", "#DCE3EF", "#242738"),
    ("settingsRightPanelBG", "#2C2B2B", "#F5F7FA", "#1A1C28"),
    ("walletNameText", "#737373", "#424868", "#466092"),
    ("cryptoIcon", "#737373", "#424868", "#466092"),
    ("amount", "#D9D9D9", "#0F172A", "#D9D9D9"),
    ("amountFiat", "#A4A4A4", "#424868", "#979797"),
    ("sliderHandleColor", "#FFFFFF", "#4454FC", "#FFFFFF"),
    ("gradientStartColor", "#2C2B2B", "#F5F7FA", "#272D49"),
    ("gradientStopColor", "#1F1F1F", "#EEF1F6", "#1B1E2E"),
    ("buttonGray", "#1F1F1F", "#424868", "#171923"),
    ("buttonGrayColor", "#949494", "#FFFFFF", "#949494"),
    ("portfolioBG", "#222222", "#F5F7FA", "#1B1E2E"),
    ("ttIcon", "#D9D9D9", "#D9D9D9", "#D9D9D9"),
    ("activeMenuColor", "#FFFFFF", "#FFFFFF", "#FFFFFF"),
    ("transactionDetailsYellow", "#FEC807", "#FEC807", "#FEC807"),
    ("transactionDetailsRed", "#F44848", "#F44848", "#F44848"),
    ("transactionDetailsOrange", "#F7931A", "#F7931A", "#F7931A"),
    ("transactionDetailsBlue", "#4454FC", "#4454FC", "#4454FC"),
    ("pikiceMenuBG", "#1F1F1F", "#fAF5F7FA", "#212435"),
    ("toolTipText", "#1F1F1F", "#FFFFFF", "#FFFFFF"),
    ("toolTipBG", "#D9D9D9", "#4454FC", "#212435"),
    ("bgMobile", "#171717", "#FFFFFF", "#14161F"),
    ("drawerMobile", "#232323", "#F5F7FA", "#1B1E2E"),
    ("whiteMobile", "#FFFFFF", "#0F172A", "#FFFFFF"),
    ("buttonBGMobile", "#2C2B2B", "#EEF1F6", "#272D49"),
    ("gradientStopColorMobile", "#1F1F1F", "#F5F7FA", "#272D49"),
    ("lockScreenPasswordHintColor", "#4454FC", "#727272", "#4454FC"),
    ("delegateBGMobile", "#232323", "#F5F7FA", "#1B1E2E"),
    ("comboIndicator", "#393939", "#323232", "#D9D9D9"),
    ("radiusMultiplier", 1, 1, 1),
    ("inputMobile", "#1F1F1F", "#f5f7ff", "#1B1E2E"),
    ("inputMobileBorder", "#393939", "#DCE3EF", "#272D49"),
    ("inputMobileIcon", "#5E5E5E", "#424868", "#424868"),
    ("popupInvertedMobile", "#222222", "#FFFFFF", "#111111"),
]

HEADERS = {
    "dark": "Dark Mode",
    "light": "Light Mode",
    "classic": "Classic Mode",
}
COLUMN = {"dark": 1, "light": 2, "classic": 3}
AUTHOR = "Quennic"


def text(value):
    if value is True:
        return "true"
    if value is False:
        return "false"
    if isinstance(value, int):
        return str(value)
    return '"%s"' % value


def theme(theme_id):
    members = []
    for row in STYLE:
        key, value = row[0], row[COLUMN[theme_id]]
        if theme_id == "classic" and key == "popupMobile":
            members.append((key, "#1A1C28"))
        members.append((key, value))
        if key == "exchangeRowBGSelected":
            members.append((key, value))
    lines = ['{',
             '    "themeName": "%s",' % HEADERS[theme_id],
             '    "appVersion": 1,',
             '    "author": "%s",' % AUTHOR,
             '    "themeBaseId": "",',
             '    "themeId": "%s",' % theme_id,
             '    "style": {']
    lines += ['        "%s": %s%s' % (key, text(value), "," if i + 1 < len(members) else "")
              for i, (key, value) in enumerate(members)]
    lines += ['    }', '}', '']
    return "\n".join(lines)


if __name__ == "__main__":
    assert len(STYLE) == 109 and len({row[0] for row in STYLE}) == 109
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Common", "Themes")
    os.makedirs(folder, exist_ok=True)
    for theme_id in COLUMN:
        with open(os.path.join(folder, theme_id + ".json"), "w", encoding="utf-8", newline="\n") as out:
            out.write(theme(theme_id))

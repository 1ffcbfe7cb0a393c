import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The selected currency's header over fake currency rows: the network-status
// hint for each status and error list, the click on "Network issues", the
// total in its three balance states and below the smallest step shown, the
// fiat worth, the sizes under the text zoom, the mobile icons with the
// favourite star and the value page's link, and names from outside shown as
// written.
Item {
    id: root
    width: 900
    height: 400

    readonly property int polygon: TSInfo.WT_polygon
    // An ERC-20 token of Polygon.
    readonly property int polygonToken: 0x23002005
    readonly property int ercToken: 0x23000001
    // A type no currency row has.
    readonly property int unlisted: TSInfo.WT_cryptoOrg

    // "switchView" and "showSettings" as they came, with the network asked
    // for editing at that moment.
    property var events: []

    Component {
        id: headerComponent
        CurrencyAmount {
            x: 60
            y: 40
            width: 600
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    Component {
        id: markdownComponent
        MonteMedium {
            pixelSize: 12
            textFormat: Text.MarkdownText
        }
    }

    Connections {
        target: Globals
        function onShowSettings(what) {
            root.events = root.events.concat([{name: "showSettings", args: [what], editNetwork: Globals.editNetwork}])
        }
    }

    HarnessCase {
        id: testCase
        name: "CurrencyAmount"
        when: windowShown

        // A fresh value each time: an amount read from a value object stays
        // tied to that object.
        function amount(digits) {
            return valueComponent.createObject(testCase, {stringMultiplied: digits}).number
        }

        function unset() {
            return valueComponent.createObject(testCase).number
        }

        // Normal plus unset: the mixed state of a total that misses a wallet.
        function partial(digits) {
            return valueComponent.createObject(testCase, {stringMultiplied: digits}).add(unset())
        }

        function currencyRows(overrides) {
            const rows = [
                {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", fontTicker: "btc",
                 multiplier: amount("100000000"), favorite: false, networkStatus: TSInfo.NS_OK, networkError: [],
                 totalFullAmount: amount("150000000"), fiatFullAmount: amount("90000000000")},
                {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", fontTicker: "eth",
                 multiplier: amount("1000000000000000000"), favorite: true, networkStatus: TSInfo.NS_OK,
                 networkError: [], totalFullAmount: amount("5000000000"), fiatFullAmount: amount("15")},
                {type: root.ercToken, name: "0X", shortName: "ZRX", fontTicker: "zrx_token",
                 multiplier: amount("1000000000000000000"), favorite: false, networkStatus: TSInfo.NS_OK,
                 networkError: [], totalFullAmount: amount("42000000000000000000"), fiatFullAmount: amount("21000000")},
                {type: root.polygon, name: "Polygon", shortName: "POL", fontTicker: "",
                 multiplier: amount("1000000000000000000"), favorite: false, networkStatus: TSInfo.NS_OK,
                 networkError: [], totalFullAmount: amount("0"), fiatFullAmount: amount("0")},
                {type: root.polygonToken, name: "Polygon token", shortName: "PTK", fontTicker: "",
                 multiplier: amount("1000000"), favorite: false, networkStatus: TSInfo.NS_OK,
                 networkError: [], totalFullAmount: amount("0"), fiatFullAmount: amount("0")},
            ]
            for (const row of rows)
                Object.assign(row, (overrides || {})[row.type] || {})
            return rows
        }

        // The currency rows with `overrides` (type to roles) laid over them,
        // Polygon in the custom-network list with its own endpoint, and the
        // currency of `type` selected as the wallet list selects it.
        function select(type, overrides) {
            TSCurrencies.setRows(currencyRows(overrides))
            TSCustomNetworks.setRows([{type: root.polygon, name: "Polygon", rpcUrl: "https://rpc.example",
                                       explorerUrl: "", explorerApiKey: ""}])
            Globals.selectWallet(type, true, true)
            if (!TSCurrencies.currencyObject(type))
                Globals.currentCurrency = TSCurrencies.currencyObject(TSInfo.WT_bitCoin)
        }

        function make() {
            const header = createTemporaryObject(headerComponent, root)
            verify(header !== null)
            return header
        }

        function part(header, name) {
            const found = findChild(header, name)
            verify(found !== null, "no " + name)
            return found
        }

        function tipOf(header, name) {
            return part(header, name)
        }

        function hover(item) {
            mouseMove(item, item.width / 2, item.height / 2)
        }

        function initTestCase() {
            TSFiatCurrencies.setRows([{type: TSInfo.FT_USDollar, name: "US dollar", shortName: "USD", symbol: "$"}])
            TSFiatCurrencies.selectFiat(TSInfo.FT_USDollar)
        }

        function init() {
            AppSettings.selectedFiatMultiplier = amount("1000000")
            Globals.switchView = function (view, query) {
                root.events = root.events.concat([{name: "switchView", args: [view], editNetwork: Globals.editNetwork}])
            }
            root.events = []
            TSCurrencies.clearCalls()
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
        }

        function cleanup() {
            mouseMove(root, root.width - 2, root.height - 2)
            Globals.pixelScaleFactor = 1
            Globals.editNetwork = -1
            Globals.favorite = false
            Globals.switchView = function () {}
            Globals.resetWallet(true, true)
            AppSettings.selectedFiatMultiplier = Globals.one.number
            AppSettings.selectedLanguage = ""
            TSApplication.mobile = false
        }

        // --- the network-status hint --------------------------------------

        function test_networkStatus_data() {
            return [
                {tag: "NS_OK: no indicator", type: TSInfo.WT_bitCoin, status: TSInfo.NS_OK, errors: [], tip: null},
                {tag: "NS_Limited, no reply then rate limit, not a custom network", type: TSInfo.WT_bitCoin,
                 status: TSInfo.NS_Limited, errors: [0x6385, 0x91CA],
                 tip: "Connection issues, data is limited \n\nError(s):\n\n1 - Connection error\n\n"
                      + "2 - API rate limit reached\n\n"},
                {tag: "NS_Limited, a request still waiting", type: TSInfo.WT_bitCoin,
                 status: TSInfo.NS_Limited, errors: [0x6401],
                 tip: "Connection issues, data is limited \n\nError(s):\n\n1 - No answer yet\n\n"},
                {tag: "NS_Failed, a refused certificate", type: TSInfo.WT_bitCoin,
                 status: TSInfo.NS_Failed, errors: [0x6982],
                 tip: "Connection issues, data is not available \n\nError(s):\n\n1 - Certificate error\n\n"},
                {tag: "NS_Failed, empty list, a custom network", type: root.polygon, status: TSInfo.NS_Failed,
                 errors: [], tip: "Connection issues, data is not available \n\n\n\nClick to edit Polygon network settings!"},
                {tag: "NS_Limited, errors and the closing hint", type: root.polygon, status: TSInfo.NS_Limited,
                 errors: [0x6602], tip: "Connection issues, data is limited \n\nError(s):\n\n1 - Incomplete data\n\n"
                                        + "\n\n\n\nClick to edit Polygon network settings!"},
                {tag: "NS_Failed, empty list, not a custom network: a blank ends it", type: TSInfo.WT_bitCoin,
                 status: TSInfo.NS_Failed, errors: [], tip: "Connection issues, data is not available "},
                {tag: "0x6F00 names itself, without a console line", type: TSInfo.WT_bitCoin,
                 status: TSInfo.NS_Failed, errors: [0x6F00],
                 tip: "Connection issues, data is not available \n\nError(s):\n\n1 - Unknown error\n\n"},
                {tag: "an unlisted code: the same text and a console line", type: TSInfo.WT_bitCoin,
                 status: TSInfo.NS_Failed, errors: [0x6385, 0x1234], console: "Unknown error 4660",
                 tip: "Connection issues, data is not available \n\nError(s):\n\n1 - Connection error\n\n"
                      + "2 - Unknown error\n\n"},
                {tag: "a token of a customised network has no closing hint", type: root.polygonToken,
                 status: TSInfo.NS_Failed, errors: [], tip: "Connection issues, data is not available "},
            ]
        }

        function test_networkStatus(data) {
            const roles = {}
            roles[data.type] = {networkStatus: data.status, networkError: data.errors}
            select(data.type, roles)
            const header = make()
            const issues = part(header, "networkIssues")
            const icon = part(header, "networkIssuesIcon")
            // The spacer stays on the desktop whatever the status.
            verify(part(header, "spacer").visible)
            compare(part(header, "spacer").width, 40)
            if (data.tip === null) {
                verify(!issues.visible)
                verify(!icon.visible)
                return
            }
            verify(issues.visible)
            verify(icon.visible)
            compare(issues.text, "Network issues")
            const tip = tipOf(header, "networkIssuesTip")
            compare(tip.context, "")
            if (data.console)
                ignoreWarning(data.console)
            hover(issues)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, data.tip)
            compare(tip.direction, tip.bottomDirection)
            // Centred under the label, 10 px below it.
            compare(tip.y, Math.round(issues.height + 10))
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(tip, "visible", false, 90000)
        }

        // The selection's type is missing from the currency list: no text,
        // so the hint never shows.
        function test_networkStatusUnknownCurrency() {
            select(root.unlisted)
            Globals.currentCurrency = TSCurrencies.currencyObject(TSInfo.WT_bitCoin)
            Globals.currentCurrency.networkStatus = TSInfo.NS_Failed
            Globals.selectedWalletType = root.unlisted
            const header = make()
            const issues = part(header, "networkIssues")
            verify(issues.visible)
            hover(issues)
            const tip = tipOf(header, "networkIssuesTip")
            compare(tip.context, "")
            verify(!tip.visible)
        }

        // The status follows the details object: a recovery hides the
        // indicator at once.
        function test_networkStatusFollows() {
            const roles = {}
            roles[TSInfo.WT_bitCoin] = {networkStatus: TSInfo.NS_Failed, networkError: []}
            select(TSInfo.WT_bitCoin, roles)
            const header = make()
            verify(part(header, "networkIssues").visible)
            Globals.currentCurrency.networkStatus = TSInfo.NS_OK
            verify(!part(header, "networkIssues").visible)
            verify(!part(header, "networkIssuesIcon").visible)
        }

        function test_networkIssuesClick_data() {
            return [
                {tag: "a custom network opens its settings", type: root.polygon,
                 events: [{name: "switchView", args: ["settings"], editNetwork: TSInfo.WT_polygon},
                          {name: "showSettings", args: [5], editNetwork: TSInfo.WT_polygon}]},
                {tag: "a currency of no custom network: nothing", type: TSInfo.WT_bitCoin, events: []},
                {tag: "a token of a customised network: nothing", type: root.polygonToken, events: []},
            ]
        }

        function test_networkIssuesClick(data) {
            const roles = {}
            roles[data.type] = {networkStatus: TSInfo.NS_Failed, networkError: []}
            select(data.type, roles)
            const header = make()
            const issues = part(header, "networkIssues")
            click(issues)
            compare(root.events, data.events)
            if (data.events.length === 0)
                compare(Globals.editNetwork, -1)
        }

        // --- the total and its worth --------------------------------------

        function test_total_data() {
            return [
                {tag: "unset: N/A without the glyph", type: TSInfo.WT_bitCoin, total: "unset", text: "N/A",
                 glyph: false},
                {tag: "mixed: the amount and the glyph", type: TSInfo.WT_bitCoin, total: "partial",
                 digits: "150000000", text: "1.5 BTC ", glyph: true},
                {tag: "normal: the amount alone", type: TSInfo.WT_bitCoin, total: "normal", digits: "150000000",
                 text: "1.5 BTC ", glyph: false},
                {tag: "group separators", type: TSInfo.WT_bitCoin, total: "normal", digits: "123456789000000",
                 text: "1,234,567.89 BTC ", glyph: false},
                {tag: "5 x 10^9 of an 18-place coin: the character, never the entity", type: TSInfo.WT_ethereum,
                 total: "normal", digits: "5000000000", text: "<0.00000001 ETH ", glyph: false},
                {tag: "zero", type: TSInfo.WT_bitCoin, total: "normal", digits: "0", text: "0 BTC ", glyph: false},
            ]
        }

        function test_total(data) {
            const roles = {}
            roles[data.type] = {totalFullAmount: data.total === "unset" ? unset()
                                                 : data.total === "partial" ? partial(data.digits)
                                                                            : amount(data.digits)}
            select(data.type, roles)
            const header = make()
            const total = part(header, "total")
            compare(total.text, data.text)
            verify(total.text.indexOf("&lt;") < 0)
            compare(total.textFormat, Text.PlainText)
            compare(part(header, "partialGlyph").visible, data.glyph)
        }

        function test_partialGlyphHint() {
            const roles = {}
            roles[TSInfo.WT_bitCoin] = {totalFullAmount: partial("150000000")}
            select(TSInfo.WT_bitCoin, roles)
            const header = make()
            const glyph = part(header, "partialGlyph")
            compare(glyph.text, "\uf071")
            compare(glyph.font.family, Style.faSolid.name)
            verify(Qt.colorEqual(glyph.color, Colors.capslockWarningIndicator))
            const tip = tipOf(header, "partialTip")
            verify(!tip.visible)
            hover(glyph)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Partial amount, not all wallet data is currently available.")
            compare(tip.direction, tip.topDirection)
            // A click on it does nothing.
            click(glyph)
            compare(root.events, [])
        }

        // The total follows the details object.
        function test_totalFollows() {
            select(TSInfo.WT_bitCoin)
            const header = make()
            compare(part(header, "total").text, "1.5 BTC ")
            Globals.currentCurrency.totalFullAmount = amount("250000000")
            compare(part(header, "total").text, "2.5 BTC ")
            Globals.currentCurrency.totalFullAmount = unset()
            compare(part(header, "total").text, "N/A")
        }

        function test_fiat_data() {
            return [
                {tag: "normal", fiat: "normal", digits: "90000000000", value: 90000},
                {tag: "mixed is formatted like a known value", fiat: "partial", digits: "4938271", value: 4.938271},
                {tag: "unset", fiat: "unset", text: "N/A"},
            ]
        }

        function test_fiat(data) {
            const roles = {}
            roles[TSInfo.WT_bitCoin] = {fiatFullAmount: data.fiat === "unset" ? unset()
                                                        : data.fiat === "partial" ? partial(data.digits)
                                                                                  : amount(data.digits)}
            select(TSInfo.WT_bitCoin, roles)
            const header = make()
            const fiat = part(header, "fiat")
            const expected = data.text !== undefined ? data.text
                                                     : Number(data.value).toLocaleCurrencyString(Qt.locale(), "$")
            compare(fiat.text, expected)
            // The accent blue as a text, which reads on the page in every theme.
            verify(Qt.colorEqual(fiat.color, Colors.highlightText))
        }

        // --- name, network and sizes --------------------------------------

        function test_nameAndNetwork_data() {
            return [
                {tag: "a coin", type: TSInfo.WT_bitCoin, name: "Bitcoin", network: "Bitcoin network",
                 icon: "image://cryptoIcons/btc#" + Globals.getCurrencyColor("btc")},
                {tag: "a token: its chain's network", type: root.ercToken, name: "0X", network: "Ethereum network",
                 icon: "image://cryptoIcons/zrx_token#" + Globals.getCurrencyColor("zrx_token")},
                {tag: "no icon ticker: no picture, the default colour", type: root.polygon, name: "Polygon",
                 network: "Polygon network", icon: ""},
            ]
        }

        function test_nameAndNetwork(data) {
            select(data.type)
            const header = make()
            compare(part(header, "name").text, data.name)
            compare(part(header, "network").text, data.network)
            // The address's scheme and provider name read in lower case.
            compare(String(part(header, "currencyIcon").source), data.icon.replace("cryptoIcons", "cryptoicons"))
            // The currency's colour on its icon; the name in the theme's text
            // colour.
            verify(Qt.colorEqual(part(header, "name").color, Colors.white))
            if (data.icon === "")
                compare(header.col, Colors.currencyColor["default"])
            verify(Qt.colorEqual(part(header, "network").color, Colors.network))
            // The icon with 6 px below it sets the name row's height.
            compare(part(header, "currencyIcon").parent.height, 38)
            if (data.icon !== "")
                tryCompare(part(header, "currencyIcon"), "status", Image.Ready, 90000)
        }

        function test_layout() {
            const roles = {}
            roles[TSInfo.WT_bitCoin] = {networkStatus: TSInfo.NS_Failed, networkError: []}
            select(TSInfo.WT_bitCoin, roles)
            const header = make()
            const issues = part(header, "networkIssues")
            const icon = part(header, "networkIssuesIcon")
            const network = part(header, "network")
            compare(icon.y, issues.y + 2)
            compare(issues.y + issues.baselineOffset, network.y + network.baselineOffset)
            compare(String(icon.source), "image://icons/wifi4#" + Colors.red)
            // The header is as high as what it holds.
            const fiat = part(header, "fiat")
            compare(header.height, fiat.mapToItem(header, 0, fiat.height).y)
            // No mobile icons on the desktop.
            verify(!part(header, "favoriteStar").visible)
            verify(!part(header, "infoIcon").visible)
            verify(!part(header, "customNetworkMarker").visible)
        }

        function test_sizes_data() {
            return [
                {tag: "zoom 1", zoom: 1, name: 16, network: 12, issues: 20, total: 40, glyph: 40, fiat: 36},
                // The name stays; the network's small line comes up to the
                // least size of the largest zoom.
                {tag: "zoom 1.5: the name stays", zoom: 1.5, name: 16, network: 14, issues: 30, total: 60,
                 glyph: 60, fiat: 54},
                {tag: "zoom 1.25", zoom: 1.25, name: 16, network: 12, issues: 25, total: 50, glyph: 50, fiat: 45},
                {tag: "mobile at zoom 1.5", zoom: 1.5, mobile: true, name: 16, network: 14, total: 36, glyph: 60,
                 fiat: 30},
            ]
        }

        function test_sizes(data) {
            TSApplication.mobile = !!data.mobile
            const roles = {}
            roles[TSInfo.WT_bitCoin] = {networkStatus: TSInfo.NS_Failed, networkError: [],
                                        totalFullAmount: partial("1")}
            select(TSInfo.WT_bitCoin, roles)
            const header = make()
            Globals.pixelScaleFactor = data.zoom
            compare(part(header, "name").font.pixelSize, data.name)
            compare(part(header, "network").font.pixelSize, data.network)
            if (data.issues !== undefined)
                compare(part(header, "networkIssues").font.pixelSize, data.issues)
            compare(part(header, "total").font.pixelSize, data.total)
            compare(part(header, "partialGlyph").font.pixelSize, data.glyph)
            compare(part(header, "fiat").font.pixelSize, data.fiat)
        }

        // --- mobile ---------------------------------------------------------

        function test_mobileLayout_data() {
            return [
                {tag: "a coin", type: TSInfo.WT_bitCoin, marker: false},
                {tag: "a token of a customised network: the marker", type: root.polygonToken, marker: true},
                {tag: "the customised network itself", type: root.polygon, marker: true},
            ]
        }

        function test_mobileLayout(data) {
            TSApplication.mobile = true
            const roles = {}
            roles[data.type] = {networkStatus: TSInfo.NS_Failed, networkError: [0x6385]}
            select(data.type, roles)
            const header = make()
            const star = part(header, "favoriteStar")
            const info = part(header, "infoIcon")
            const marker = part(header, "customNetworkMarker")
            verify(star.visible)
            verify(info.visible)
            compare(marker.visible, data.marker)
            // Never the indicator, no spacer.
            verify(!part(header, "networkIssues").visible)
            verify(!part(header, "networkIssuesIcon").visible)
            verify(!part(header, "spacer").visible)
            compare(part(header, "total").font.pixelSize, 24)
            compare(part(header, "fiat").font.pixelSize, 20)
            // The star 30 px beyond the right edge, the others 10 px apart.
            compare(star.x + star.width, header.width + 30)
            compare(star.y, 0)
            compare(star.z, 5000)
            compare(info.x + info.width, star.x - 10)
            compare(marker.x + marker.width, info.x - 10)
            compare(String(info.source), "image://icons/info#" + Colors.menuMouseHover)
            compare(String(marker.source), "image://icons/byronfix#" + Colors.yellow)
            tryCompare(star, "status", Image.Ready, 90000)
            tryCompare(info, "status", Image.Ready, 90000)
        }

        // The platform is read once, when the header is made.
        function test_mobileReadOnce() {
            select(TSInfo.WT_bitCoin)
            const header = make()
            TSApplication.mobile = true
            compare(header.isMobile, false)
            verify(!part(header, "favoriteStar").visible)
        }

        function test_valuesLink_data() {
            return [
                {tag: "the language of the translation file", language: ":/Translations/i18n/Tessaro_de.qm",
                 code: "de"},
                {tag: "a region too", language: ":/Translations/i18n/Tessaro_pt_BR.qm", code: "pt_BR"},
                {tag: "no file yet: en", language: "", code: "en"},
                {tag: "an underscore right before the dot: empty", language: "/x/Tessaro_.qm", code: ""},
            ]
        }

        function test_valuesLink(data) {
            verify(MakerConfig.nodeService.indexOf("https://") === 0, MakerConfig.nodeService)
            TSApplication.mobile = true
            select(TSInfo.WT_bitCoin)
            AppSettings.selectedLanguage = data.language
            // A theme key with the query's own separator: it must arrive
            // encoded, or it would split the query.
            verify(TSSettings.writeSetting("AppSettings.theme", "dark&light"))
            const header = make()
            const info = part(header, "infoIcon")
            click(info)
            // Twice in a row: the same link, composed anew.
            click(info)
            // The colour travels as its text, the "#" encoded.
            const colour = String(Colors.sideMenuBG)
            compare(colour.charAt(0), "#")
            const link = MakerConfig.nodeService + "/thirdParty/itbvalues?currency=BTC&theme=dark%26light&bgColor=%23"
                         + colour.substring(1) + "&lang=" + data.code
            compare(TestSupport.openedUrls(), [link, link])
            TSSettings.removeSetting("AppSettings.theme")
        }

        // A click 8 px beside the icon still counts.
        function test_mobileClickAreas() {
            TSApplication.mobile = true
            select(TSInfo.WT_bitCoin)
            const header = make()
            const info = part(header, "infoIcon")
            click(info, -6, info.height / 2)
            compare(TestSupport.openedUrls().length, 1)
            click(info, -10, info.height / 2)
            compare(TestSupport.openedUrls().length, 1)
        }

        function test_markerTakesNoAction() {
            TSApplication.mobile = true
            select(root.polygonToken)
            const header = make()
            const marker = part(header, "customNetworkMarker")
            verify(marker.visible)
            click(marker)
            compare(root.events, [])
            compare(Globals.editNetwork, -1)
            compare(TestSupport.openedUrls(), [])
        }

        function test_favoriteStar() {
            TSApplication.mobile = true
            select(TSInfo.WT_bitCoin)
            Globals.favorite = false
            const header = make()
            const star = part(header, "favoriteStar")
            compare(String(star.source), "image://icons/star#" + Colors.white)
            click(star)
            compare(header.fav, true)
            compare(Globals.favorite, true)
            compare(TSCurrencies.callsOf("setData"), [[0, true, "favorite"]])
            compare(TSCurrencies.dataFromRow(0, "favorite"), true)
            compare(String(star.source), "image://icons/star#" + Colors.favoritesButton)
            click(star)
            compare(header.fav, false)
            compare(Globals.favorite, false)
            compare(TSCurrencies.dataFromRow(0, "favorite"), false)
            // Another selection brings that currency's flag.
            Globals.selectWallet(TSInfo.WT_ethereum, false, true)
            compare(header.fav, true)
        }

        // Not in the currency list: the star and Globals.favorite change,
        // nothing is stored, and the next selection shows the stored flag.
        function test_favoriteStarUnknownCurrency() {
            TSApplication.mobile = true
            select(TSInfo.WT_bitCoin)
            Globals.selectedWalletType = root.unlisted
            const header = make()
            compare(header.fav, false)
            click(part(header, "favoriteStar"))
            compare(header.fav, true)
            compare(Globals.favorite, true)
            compare(TSCurrencies.callsOf("setData"), [])
            Globals.selectWallet(TSInfo.WT_bitCoin, false, true)
            compare(header.fav, false)
        }

        // --- names from outside ---------------------------------------------

        function linksIn(text) {
            const found = []
            for (let y = 2; y < text.height; y += 4) {
                for (let x = 0; x < text.width; x += 2) {
                    const link = text.linkAt(x, y)
                    if (link !== "" && found.indexOf(link) < 0)
                        found.push(link)
                }
            }
            return found
        }

        function test_hostileNetworkName_data() {
            return [
                {tag: "picture tag", name: "<img src=x>"},
                {tag: "anchor tag", name: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", name: "[x](http://example.com)"},
                {tag: "Markdown picture", name: "![x](http://127.0.0.1:9/x.png)"},
            ]
        }

        // A custom network named by the user: the name shows as written in
        // the header and in the hint, and nothing is fetched or linked.
        function test_hostileNetworkName(data) {
            const roles = {}
            roles[root.polygon] = {name: data.name, networkStatus: TSInfo.NS_Failed, networkError: []}
            select(root.polygon, roles)
            const header = make()
            compare(part(header, "name").text, data.name)
            compare(part(header, "network").text, data.name + " network")
            const hint = "Click to edit %1 network settings!"
            const tip = tipOf(header, "networkIssuesTip")
            hover(part(header, "networkIssues"))
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Connection issues, data is not available \n\n\n\n"
                                 + hint.arg(Globals.filterMarkdownUserInput(data.name)))
            compare(linksIn(tip.contentItem), [])
            // The closing line is drawn as the plain text would be.
            const drawn = createTemporaryObject(markdownComponent, root,
                                                {text: hint.arg(Globals.filterMarkdownUserInput(data.name))})
            const plain = createTemporaryObject(markdownComponent, root,
                                                {text: hint.arg(data.name), textFormat: Text.PlainText})
            verify(Math.abs(drawn.implicitWidth - plain.implicitWidth) < 1,
                   drawn.implicitWidth + " drawn for " + plain.implicitWidth)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}

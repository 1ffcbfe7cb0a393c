import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the portfolio and the price history on the dark theme: the
// portfolio grid with its ring chart and total, the list grouped by
// network, the price history with its chart, hover read-out and market
// panel, and its no-data panel. Probes find the slices' colours on the ring
// and the range bar's length. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    readonly property int t0: 1767225600   // 2026-01-01

    Window {
        id: window
        width: 1400
        height: 1100
        visible: true
        color: Colors.bg

        Portfolio {
            id: portfolio
            width: 1400
            height: 800
        }

        History {
            id: history
            x: 40
            width: 800
            height: 1080
            visible: false
        }
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: Colors.bg

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    GalleryCase {
        id: gallery
        name: "PortfolioGallery"

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function points(prices) {
            return prices.map(function (p, i) { return Qt.point(top.t0 + 3600 * i, p) })
        }

        function currency(type, name, ticker, icon, fiat, change, parentType, parentName, extra) {
            const row = {type: type, name: name, shortName: ticker, fontTicker: icon, parentType: parentType,
                         parentName: parentName, used: true, isEnabled: true, favorite: false,
                         multiplier: amount("100000000"), totalFullAmount: amount("150000000"),
                         fiatFullAmount: amount(fiat), changePercent24h: change}
            for (const key in extra || {})
                row[key] = extra[key]
            return row
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"}])
            TSFiatCurrencies.selectFiat(1)
            AppSettings.selectedFiatMultiplier = amount("1000000")
            AppSettings.selectedFiatSymbol = "$"
            AppSettings.selectedFiatTicker = "USD"
            Globals.switchView = function (view, query) {}
            for (const key of ["AppSettings.showListView", "AppSettings.groupNetworks", "AppSettings.sortCurrencyBy",
                               "AppSettings.portfolioSortASC", "AppSettings.showOnlyFavoritesPortfolio",
                               "AppSettings.showFiatValues", "AppSettings.graphDuration"])
                TSSettings.removeSetting(key)
            const E = TSInfo.WT_ethereum
            TSCurrencies.setRows([
                currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC", "btc", "90000000000", 1.26, TSInfo.WT_bitCoin, "Bitcoin"),
                currency(E, "Ethereum", "ETH", "eth", "30000000000", -0.44, E, "Ethereum", {
                    historyDay: points([2900, 2950, 3100, 3050, 3200, 3150, 3300, 3250, 3000, 3120]),
                    lastUpdate: new Date((top.t0 + 9 * 3600) * 1000), currentValue: amount("3120000000"),
                    min24h: amount("2900000000"), max24h: amount("3300000000"),
                    marketCap: amount("375000000000000000"), dilutedValuation: amount("375000000000000000"),
                    tradingVol24h: amount("15000000000000000"), totalSupply: 120000000,
                    circulatingSupply: 120000000, btcValue: 0.052, changePercentBtc24h: -1.7,
                    multiplier: amount("1000000000000000000")}),
                currency(TSInfo.WT_ethErc20Custom, "0X Protocol Token of the Ethereum network", "ZRX", "zrx", "2100000000",
                         4.2, E, "Ethereum"),
                currency(TSInfo.WT_cardano, "Cardano", "ADA", "ada", "12000000000", 0, TSInfo.WT_cardano, "Cardano"),
                // Prices but no market data: the record's counts are 0.
                currency(TSInfo.WT_solana, "Solana", "SOL", "sol", "9000000000", 3.1, TSInfo.WT_solana, "Solana", {
                    historyDay: points([140, 150, 145, 160]), lastUpdate: new Date((top.t0 + 3 * 3600) * 1000),
                    currentValue: amount("160000000"), min24h: amount("140000000"), max24h: amount("160000000"),
                    marketCap: amount("0"), dilutedValuation: amount("0"), tradingVol24h: amount("0"),
                    totalSupply: 0, circulatingSupply: 0, multiplier: amount("1000000000")}),
                currency(TSInfo.WT_ripple, "Ripple", "XRP", "xrp", "1500000000", -2.5, TSInfo.WT_ripple, "Ripple"),
                currency(TSInfo.WT_tron, "Tron", "TRX", "trx", "900000000", 0.8, TSInfo.WT_tron, "Tron")
            ])
            TSCurrencies.numericRoles = ["fiatFullAmount", "totalFullAmount", "changePercent24h"]
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            Globals.mainWindow = null
            References.graf = undefined
        }

        function shoot(name) {
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, name)
            return image
        }

        function dataView() {
            return findChild(portfolio, "dw")
        }

        function listed() {
            const icons = dataView().windowType === TSDataView.DisplayWindowType.TSIconView
            const list = findChild(dataView(), icons ? "gridview" : "tsList")
            const found = []
            for (let i = 0; list && i < list.count; ++i) {
                const cell = list.itemAtIndex(i)
                const loader = cell ? findChild(cell, icons ? "delegateLoader" : "delegateLoaderListView") : null
                if (loader && loader.item)
                    found.push(loader.item)
            }
            return found
        }

        // A spot in the middle of the ring at `degrees` clockwise from 12
        // o'clock, in the window's coordinates.
        function ringSpot(degrees) {
            const chart = findChild(portfolio, "chart")
            const plot = chart.plotArea
            const side = Math.min(plot.width, plot.height)
            const radius = side * (0.7 + 0.5) / 4
            const angle = degrees * Math.PI / 180
            return chart.mapToItem(window.contentItem, plot.x + plot.width / 2 + radius * Math.sin(angle),
                                   plot.y + plot.height / 2 - radius * Math.cos(angle))
        }

        function test_a_portfolioGrid() {
            parkMouse(window.contentItem)
            portfolio.visible = true
            tryVerify(function () { return listed().length === 7 }, 90000)
            const grid = findChild(dataView(), "gridview")
            tryVerify(function () { return grid.itemAtIndex(6).opacity === 1 }, 90000)
            const series = References.graf
            // Bitcoin takes 60 %, the first slice from 12 o'clock; Ethereum 20 %.
            compare(series.at(0).label, "BTC: 62%")
            const btc = ringSpot(100), eth = ringSpot(260)
            let image
            tryVerify(function () {
                image = shoot("portfolio-grid")
                return near(image, btc.x, btc.y, Globals.getCurrencyColor("btc"), 0.06)
                       && near(image, eth.x, eth.y, Globals.getCurrencyColor("eth"), 0.06)
            }, 90000, "the ring's slices in their colours")
            // The hole shows the box behind it; the total sits in it.
            const total = findChild(portfolio, "totalValueNumber")
            compare(total.text, TSFiatCurrencies.valueWithSymbol(145500))
            verify(areaHas(image, window.contentItem, total, Colors.white, 0.2), "the total drawn")
            verify(areaHas(image, window.contentItem, findChild(portfolio, "portTitle"), Colors.highlightText, 0.15),
                   "the title drawn")
        }

        function test_b_portfolioListGrouped() {
            Globals.moveSliderToPosition(1, "listViewSlider")
            click(findChild(portfolio, "g5"))
            parkMouse(window.contentItem)
            tryVerify(function () { return listed().length === 7 }, 90000)
            // The pointer over Cardano's slice lights its row.
            const series = References.graf
            let slice = null
            for (let i = 0; i < series.count; ++i) {
                if (series.at(i).objectName === "Cardano")
                    slice = series.at(i)
            }
            series.hovered(slice, true)
            const rows = listed()
            const cardano = rows.find(function (r) { return r.currencyName === "Cardano" })
            verify(cardano.active)
            const darkened = ringSpot(slice.startAngle + slice.angleSpan / 2)
            let image
            // The slice's new colour blends in.
            tryVerify(function () {
                image = shoot("portfolio-list-grouped")
                return near(image, darkened.x, darkened.y, Qt.darker(Globals.getCurrencyColor("ada"), 1.8), 0.06)
            }, 90000, "Cardano's slice darkened")
            const lit = cardano.mapToItem(window.contentItem, 8, 4)
            probe(image, lit.x, lit.y, Colors.portfolioItemHovered, 0.05)
            const title = findChild(dataView(), "delegateText")
            verify(title && title.text.indexOf("network") > 0)
            verify(areaHas(image, window.contentItem, title, Colors.network, 0.15), "a network's section title")
            verify(TSThemes.selectKey("light"))
            shoot("portfolio-list-grouped-light")
            verify(TSThemes.selectKey("dark"))
            series.hovered(slice, false)
            // The grouping and the favourites' switches, lit, under the
            // pointer.
            checkLitUnderPointer(findChild(portfolio, "g5"), window.contentItem, "portfolio-group-lit-hovered")
            const favourites = findChild(portfolio, "g1")
            click(favourites)
            tryCompare(favourites, "fav", true, 90000)
            checkLitUnderPointer(favourites, window.contentItem, "portfolio-favourites-lit-hovered")
            click(favourites)
            tryCompare(favourites, "fav", false, 90000)
            parkMouse(window.contentItem)
        }

        function test_c_history() {
            portfolio.visible = false
            history.visible = true
            Globals.selectWallet(TSInfo.WT_ethereum)
            compare(history.updateTime !== "N/A", true)
            const chart = findChild(history, "myChart")
            const plot = chart.plotArea
            // Once the curve has grown to its points (two grabs alike tell
            // nothing: no frame of the animation may come between them)...
            tryVerify(function () { return TestSupport.chartCurvesAtPoints(chart) }, 90000, "the curve at its points")
            verify(areaHas(shoot("history-chart"), window.contentItem, chart, Colors.menuMouseHover, 0.15),
                   "the price curve")
            // ...the pointer over the plot: the hover line, the dot and the box.
            mouseMove(chart, plot.x + plot.width * 0.45, plot.y + plot.height / 2)
            mouseMove(chart, plot.x + plot.width * 0.5, plot.y + plot.height / 2)
            const box = findChild(history, "tooltip")
            tryVerify(function () { return box.visible }, 90000, "the read-out shown")
            const bar = findChild(history, "progressColor")
            tryCompare(bar, "width", bar.targetWidth, 90000)
            const image = shoot("history-chart")
            // The range bar: price 3120 between 2900 and 3300 runs 55 % of the way.
            const background = findChild(history, "progressBarBackground")
            const start = background.mapToItem(window.contentItem, 0, background.height / 2)
            let end = start.x
            while (end < start.x + background.width && !near(image, end, start.y, Colors.progressBarBG, 0.04))
                ++end
            const expected = (3120 - 2900) / (3300 - 2900) * (background.width - 0.2 * background.height)
            verify(Math.abs(end - start.x - expected) <= 3, "the bar ends at " + (end - start.x) + ", not " + expected)
            probe(image, start.x + 2, start.y, Colors.rangeGraphStart, 0.1)
            verify(areaHas(image, window.contentItem, findChild(history, "innerText"), Colors.white, 0.2), "read-out text")
            verify(areaHas(image, window.contentItem, findChild(history, "markjetCap"), Colors.amount, 0.15),
                   "the market figures")
            verify(areaHas(image, window.contentItem, chart, Colors.menuMouseHover, 0.15), "the price curve")
            compare(findChild(history, "changeText").text, "-0.4%")
            verify(areaHas(image, window.contentItem, findChild(history, "changeText"), Colors.red, 0.2), "fall in red")
            parkMouse(window.contentItem)
        }

        function test_d_historyNoData() {
            Globals.selectWallet(TSInfo.WT_cardano)
            compare(history.updateTime, "N/A")
            const panel = findChild(history, "noData")
            const picture = findChild(history, "img")
            tryCompare(picture, "status", Image.Ready, 90000)
            const image = shoot("history-nodata")
            verify(areaHas(image, window.contentItem, findChild(history, "noDataText"), Colors.white, 0.2), "the text")
            // The portal's orange and violet in the picture.
            verify(areaHas(image, window.contentItem, picture, "#FF9B25", 0.15), "the picture's orange")
            verify(areaHas(image, window.contentItem, picture, "#8D63ED", 0.15), "the picture's violet")
            verify(!findChild(history, "progressBarContainer").visible)
        }

        // Prices without market data: the market figures read unknown.
        function test_e_historyNoMarketData() {
            parkMouse(window.contentItem)
            Globals.selectWallet(TSInfo.WT_solana)
            tryVerify(function () { return history.updateTime !== "N/A" && history.updateTime !== "" }, 90000)
            tryVerify(function () { return TestSupport.chartCurvesAtPoints(findChild(history, "myChart")) }, 90000,
                      "the curve at its points")
            const panel = findChild(history, "markjetCap")
            verify(panel.visible)
            // The read-out of the Ethereum chart the pointer last crossed
            // does not stay over Solana's.
            verify(!findChild(history, "tooltip").visible, "the previous chart's read-out")
            verify(!findChild(history, "tt").visible, "the previous chart's marker")
            const image = shoot("history-nomarketdata")
            for (const row of ["marketCapRow", "tradingVolumeRow", "dilutedValuationRow", "circulatingSupplyRow",
                               "totalSupplyRow"])
                compare(findChild(history, row).tableValue, "N/A", row)
            verify(areaHas(image, window.contentItem, panel, Colors.amount, 0.15), "the figures drawn")
        }

        // At 1366 x 768 the screens are scaled to 0.71 with the window: the
        // portfolio's "YOUR TOTAL VALUE" at its full size, its networks and
        // the list's changes at the networks' size,
        // and the price history's price in bitcoin, its change and its
        // provider read as written, the provider standing out from the
        // screen in every built-in theme (the darker grey was 3.5 to 1; 10
        // and 11 pixels were drawn 7 and 8 high).
        function test_f_smallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            parkMouse(window.contentItem)
            small.visible = true
            portfolio.parent = smallScaler
            history.parent = smallScaler
            history.visible = false
            portfolio.visible = true
            tryVerify(function () { return listed().length === 7 }, 90000)
            TestSupport.waitForFrame(small.contentItem)
            let image = grabImage(small.contentItem)
            keep(image, "portfolio-1366")
            const label = findChild(portfolio, "totalValueLabel")
            compare(label.fontInfo.pixelSize, 13, "the label not fitted smaller")
            compare(readText(image, small.contentItem, label, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), ["YOURTOTALVALUE"])
            // The networks, in the list and on the tiles.
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
            const readRows = function (name) {
                for (const row of listed()) {
                    const item = findChild(row, name)
                    compare(readText(image, small.contentItem, item, letters), [item.text.replace(/\s/g, "")],
                            row.currencyName + ": " + name)
                }
            }
            readRows("net")
            // The change beside the network at its size (the reader, not a
            // person, drops its point at this size).
            for (const row of listed())
                compare(findChild(row, "change").font.pixelSize, findChild(row, "net").font.pixelSize,
                        row.currencyName + ": change")
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(small.contentItem)
            keep(grabImage(small.contentItem), "portfolio-1366-light")
            verify(TSThemes.selectKey("dark"))
            Globals.moveSliderToPosition(0, "listViewSlider")
            tryVerify(function () {
                const grid = findChild(dataView(), "gridview")
                return listed().length === 7 && grid.itemAtIndex(6).opacity === 1
            }, 90000)
            TestSupport.waitForFrame(small.contentItem)
            image = grabImage(small.contentItem)
            keep(image, "portfolio-grid-1366")
            readRows("network")

            portfolio.visible = false
            history.visible = true
            Globals.selectWallet(TSInfo.WT_ethereum)
            tryVerify(function () { return TestSupport.chartCurvesAtPoints(findChild(history, "myChart")) }, 90000,
                      "the curve at its points")
            TestSupport.waitForFrame(small.contentItem)
            image = grabImage(small.contentItem)
            keep(image, "history-1366")
            const texts = [{name: "btcValue", alphabet: "0123456789.BTC"},
                           {name: "changeTextBTC", alphabet: "0123456789.-%"},
                           {name: "credit", alphabet: "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-"}]
            for (const t of texts) {
                const item = findChild(history, t.name)
                compare(readText(image, small.contentItem, item, t.alphabet), [item.text.replace(/\s/g, "")], t.name)
            }
            // The chart's update line and the market figures' rows, at 13
            // pixels as the chart's title, on their panels in every theme.
            const update = findChild(history, "s3")
            compare(update.font.pixelSize, 13)
            // Its letters and digits: the reader takes the time's colons
            // for ".:".
            compare(readText(image, small.contentItem, update, letters + "0123456789"),
                    [update.text.replace(/[^A-Za-z0-9]/g, "")])
            const cells = []
            for (const name of ["marketCapRow", "tradingVolumeRow", "dilutedValuationRow", "circulatingSupplyRow",
                                "totalSupplyRow"]) {
                const row = findChild(history, name)
                for (const part of ["label", "value"]) {
                    const cell = findChild(row, part)
                    compare(cell.font.pixelSize, 13, name + " " + part)
                    verify(!cell.truncated && cell.x >= 0 && cell.x + cell.width <= cell.parent.width + 0.5,
                           name + " " + part + " whole")
                    cells.push(cell)
                }
                compare(readText(image, small.contentItem, row, letters + "0123456789.,$"),
                        [(row.tableText + row.tableValue).replace(/\s/g, "")], name)
            }
            // The price under the pointer in the chart's read-out.
            const chart = findChild(history, "myChart")
            const plot = chart.plotArea
            mouseMove(chart, plot.x + plot.width * 0.45, plot.y + plot.height / 2)
            mouseMove(chart, plot.x + plot.width * 0.5, plot.y + plot.height / 2)
            const box = findChild(history, "tooltip")
            tryVerify(function () { return box.visible }, 90000, "the read-out shown")
            const readOut = findChild(history, "innerText")
            compare(readOut.font.pixelSize, 13)
            TestSupport.waitForFrame(small.contentItem)
            image = grabImage(small.contentItem)
            keep(image, "history-readout-1366")
            const price = readOut.text.split("<br>")[1]
            compare(readText(image, small.contentItem, readOut, letters + "0123456789.,:/$€").slice(-1),
                    [price.replace(/\s/g, "")])
            parkMouse(small.contentItem)
            const credit = findChild(history, "credit")
            const gradient = findChild(history, "markjetCap")
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(credit.color, Colors.bg)
                verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
                for (const text of cells.concat([update])) {
                    for (const ground of [gradient.gradientStartColor, gradient.gradientStopColor]) {
                        const r = contrast(text.color, ground)
                        verify(r >= 4.5, theme + ": " + text.text + " " + r.toFixed(2) + " to 1")
                    }
                }
                const r = contrast(readOut.color, box.color)
                verify(r >= 4.5, theme + ": the read-out " + r.toFixed(2) + " to 1")
                TestSupport.waitForFrame(small.contentItem)
                keep(grabImage(small.contentItem), "history-1366-" + theme)
            }
            verify(TSThemes.selectKey("dark"))
            history.visible = false
            portfolio.parent = window.contentItem
            history.parent = window.contentItem
            small.visible = false
        }
    }
}

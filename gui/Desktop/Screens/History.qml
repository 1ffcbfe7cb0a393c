import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.quennic.tessaro 1.0
import com.quennic.tessaro.tscharts 1.0

// The price history of the selected currency, beside the wallet list: its
// name and network, the price with the day's change, the price in bitcoin,
// the day's range, the market figures and the price chart over a day, a
// week, a month or a year. The figures follow Globals.currentCurrency live;
// the chart, the range bar, the update time and the change marks only at a
// refresh (a wallet selection, a period button, the chart shown again),
// from the point lists Globals copied at the last selection.
Item {
    id: root

    // The chart period last chosen: "1" day, "2" week, "3" month, "4" year.
    property string active: {
        const stored = TSSettings.readSetting("AppSettings.graphDuration", TSInfo.ST_String)
        return stored === undefined || stored === null || stored === "" ? "1" : String(stored)
    }
    property string selectedButton: ""
    // "N/A" when the currency has no market data: the screen then shows its
    // no-data panel.
    property string updateTime: ""

    // The chart's series and axes, which the chart view keeps outside the
    // item tree once it has taken them.
    readonly property alias priceSeries: mySeries
    readonly property alias priceAxisX: axisX
    readonly property alias priceAxisY: axisY

    readonly property real s: Globals.pixelScaleFactor
    readonly property var cc: Globals.currentCurrency
    // The selected currency's name and ticker as they were written; Globals
    // keeps them filtered for rich text.
    readonly property string currencyName: Globals.unfilterHTMLUserInput(Globals.selectedWalletName)
    readonly property string currencyTicker: Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
    readonly property string networkName: Globals.parentNetwork(Globals.selectedWalletParentWalletType)
    readonly property string maxU64: "18446744073709551615"
    readonly property bool customizedNetwork: TSCustomNetworks.isCustomizedNetwork(Globals.selectedWalletType)

    readonly property var periods: ({
        "2": {list: "historyWeek", button: "historyWeek"},
        "3": {list: "historyMonth", button: "historyMonth"},
        "4": {list: "historyYear", button: "historyYear"}
    })

    // An amount of the details object, or `fallback` while it has none.
    function amountOf(name, fallback) {
        const value = cc ? cc[name] : undefined
        return value === undefined || value === null ? fallback : value
    }

    // A supply as the raw digits of its count. The count reaches QML as a
    // double, so the all-bits-set value the details hold before any market
    // data arrives rounded up to 2^64: it is written back as itself.
    function supplyText(value) {
        const n = Number(value)
        if (value === undefined || value === null || isNaN(n) || n >= 18446744073709551615)
            return maxU64
        return Math.max(0, Math.floor(n)).toFixed(0)
    }

    // A count of 0 coins is what the market record holds when the service
    // sent no market data for the currency (no currency with a price has
    // none in circulation): unknown, as are the values made from it.
    function countKnown(value) {
        return Number(value) > 0
    }

    // The fiat text of a market figure made from a count, "N/A" while the
    // count is unknown.
    function figureText(value, count) {
        return countKnown(count) ? value.stringNullFiatFormatted : qsTr("N/A")
    }

    function markChange(value, icon, text) {
        const c = Number(value)
        if (!c || isNaN(c)) {
            icon.changeIcon = "minus"
            icon.changeColor = Colors.disabled
            text.color = Colors.disabled
            return qsTr("N/A")
        }
        // Rounded as toFixed rounds; a fall that rounds to nothing reads as
        // no change, "+0.0%" with the grey dash.
        const p = c.toFixed(1)
        const n = Number(p)
        if (n > 0) {
            icon.changeIcon = "down"
            icon.changeColor = Colors.green
            text.color = Colors.green
            return "+" + Globals.percentText(p)
        }
        if (n < 0) {
            icon.changeIcon = "up"
            icon.changeColor = Colors.red
            text.color = Colors.red
            return Globals.percentText(p)
        }
        icon.changeIcon = "minus"
        icon.changeColor = Colors.disabled
        text.color = Colors.disabled
        return "+" + Globals.percentText("0.0")
    }

    function change() {
        return markChange(amountOf("changePercent24h", 0), ikona, changeText)
    }

    function changeBTC() {
        return markChange(amountOf("changePercentBtc24h", 0), ikonaBTC, changeTextBTC)
    }

    function hasChange(name) {
        const c = Number(amountOf(name, 0))
        return !!c && !isNaN(c)
    }

    function refreshCompleteGraph(what) {
        change()
        changeBTC()
        progressBarContainer.updateProgress(min24h.number64, max24h.number64, currentValue.number64)
        const period = Object.prototype.hasOwnProperty.call(periods, what) ? what : "1"
        const entry = period === "1" ? {list: "historyDay", button: "historyDay"} : periods[period]
        const points = Globals[entry.list]
        mySeries.set(points ? points : [])
        // The read-out tells a price of the points just replaced (another
        // currency's, or an older history): it goes until the pointer moves
        // over the new curve.
        tt.visible = false
        tooltip.visible = false
        tooltip.context = ""
        selectedButton = entry.button
        TSSettings.writeSetting("AppSettings.graphDuration", period)
        active = TSSettings.readSetting("AppSettings.graphDuration", TSInfo.ST_String)
        const area = mySeries.pointsArea()
        const last = cc ? cc.lastUpdate : undefined
        updateTime = last instanceof Date && !isNaN(last.getTime())
                     ? last.toLocaleString(Qt.locale(), Locale.ShortFormat) : "N/A"
        axisX.min = area.x
        axisX.max = area.x + area.width
        const margin = area.height * 0.1
        axisY.min = area.y - margin
        axisY.max = area.y + area.height + margin
    }

    // The currency's page on the node service's host, in the theme and
    // language of the interface; every key encoded.
    function infoAddress() {
        const language = /_([^.]*)\./.exec(AppSettings.selectedLanguage)
        const theme = TSSettings.readSetting("AppSettings.theme")
        return MakerConfig.nodeService + "/thirdParty/itbvalues?currency=" + encodeURIComponent(currencyTicker)
                + "&theme=" + encodeURIComponent(theme === undefined || theme === null ? "" : String(theme))
                + "&bgColor=" + encodeURIComponent(String(Colors.sideMenuBG))
                + "&lang=" + encodeURIComponent(language ? language[1] : "en")
    }

    // A token's settings are its network's: the page opens the parent.
    function openNetworkSettings() {
        if (TSCurrencies.indexOf("type", Globals.selectedWalletType) === -1)
            return
        Globals.editNetwork = Globals.selectedWalletParentWalletType
        Globals.switchView("settings")
        Globals.showSettings(Settings.DialogType.AddCustomNetworks)
    }

    TSValueFiat { id: min24h; number: root.amountOf("min24h", Globals.zero.number) }
    TSValueFiat { id: max24h; number: root.amountOf("max24h", Globals.zero.number) }
    TSValueFiat { id: currentValue; number: root.amountOf("currentValue", Globals.zero.number) }

    // --- Header --------------------------------------------------------------

    Column {
        id: currencyData
        objectName: "currencyData"
        anchors.top: parent.top
        anchors.topMargin: 38
        anchors.left: parent.left
        width: root.width
        spacing: 0
        clip: true

        Flow {
            id: nameRow
            objectName: "nameRow"
            // The theme's orange of a sent amount: the one that reads on
            // the light page too.
            property color col: Colors.transactionOut
            // The network's title stands beside the name where the row
            // holds both, on a line under the name where it does not (a
            // narrow history, a large text zoom); a title wider than the
            // whole row elides and offers its whole text in its tooltip.
            width: currencyData.width
            spacing: 0

            MonteText {
                id: currencyWallet
                objectName: "currencyWallet"
                text: root.currencyName
                textFormat: Text.PlainText
                pixelSize: 40
                color: nameRow.col
            }

            Item {
                width: moreInfoLabel.width
                height: currencyWallet.height

                Image {
                    id: moreInfoLabel
                    objectName: "moreInfoLabel"
                    y: 5 * root.s
                    width: Math.trunc(16 * root.s)
                    height: Math.trunc(16 * root.s)
                    sourceSize.width: Math.trunc(16 * root.s)
                    sourceSize.height: Math.trunc(16 * root.s)
                    source: "image://icons/info#" + String(Colors.menuMouseHover)

                    MakeClickable {
                        id: mouseArea
                        objectName: "mouseArea"
                        onClicked: Globals.openLink(root.infoAddress())
                    }

                    TSTooltip {
                        objectName: "infoTooltip"
                        anchorTo: moreInfoLabel
                        direction: rightDirection
                        context: qsTr("Click here for more info about %1").arg(Globals.filterMarkdownUserInput(root.currencyTicker))
                        showCondition: mouseArea.containsMouse
                    }
                }
            }

            Item { width: 10; height: 1 }

            Item {
                id: networkLine
                objectName: "networkLine"
                // Placed by the row: beyond its first line, under the name.
                readonly property bool under: y > 0
                readonly property real mark: root.customizedNetwork ? 2 + networkChanged.width : 0
                width: netTextTitle.width + mark
                height: under ? netTextTitle.height : currencyWallet.height

                MonteText {
                    id: netTextTitle
                    objectName: "netTextTitle"
                    width: Math.max(0, Math.min(implicitWidth, nameRow.width - networkLine.mark))
                    // On the name's baseline beside it.
                    y: networkLine.under ? 0 : currencyWallet.baselineOffset - baselineOffset
                    text: qsTr("%1 network").arg(root.networkName)
                    textFormat: Text.PlainText
                    pixelSize: 20
                    color: Colors.white
                    elide: Text.ElideRight

                    MakeClickable {
                        id: maForNetwork
                        objectName: "maForNetwork"
                        enabled: netTextTitle.truncated
                    }

                    TSTooltip {
                        objectName: "networkTooltip"
                        anchorTo: netTextTitle
                        direction: topDirection
                        context: qsTr("%1 network").arg(Globals.filterMarkdownUserInput(root.networkName))
                        showCondition: maForNetwork.containsMouse
                    }
                }

                Image {
                    id: networkChanged
                    objectName: "networkChanged"
                    x: netTextTitle.width + 2
                    y: networkLine.under ? (netTextTitle.height - height) / 2 : 15 * root.s
                    visible: root.customizedNetwork
                    width: Math.trunc(16 * root.s)
                    height: Math.trunc(16 * root.s)
                    sourceSize.width: Math.trunc(16 * root.s)
                    sourceSize.height: Math.trunc(16 * root.s)
                    source: "image://icons/byronfix#" + String(Colors.yellow)

                    MakeClickable {
                        id: maForNetworkChange
                        objectName: "maForNetworkChange"
                        onClicked: root.openNetworkSettings()
                    }

                    TSTooltip {
                        objectName: "customizedTooltip"
                        anchorTo: networkChanged
                        direction: topDirection
                        context: qsTr("Customized %1 network settings!").arg(Globals.filterMarkdownUserInput(root.networkName))
                        showCondition: maForNetworkChange.containsMouse
                    }
                }
            }
        }

        Row {
            id: priceRow
            objectName: "priceRow"
            spacing: 5

            MonteText {
                id: curValue
                objectName: "curValue"
                text: cv.stringNullFiatFormatted
                textFormat: Text.PlainText
                pixelSize: 20
                color: Colors.white
            }

            TSValueFiat { id: cv; number: root.amountOf("currentValue", Globals.zero.number) }

            Image {
                id: ikona
                objectName: "ikona"
                property string changeIcon: "minus"
                property color changeColor: "#FFF"
                anchors.verticalCenter: curValue.verticalCenter
                width: 24 * root.s
                height: 24 * root.s
                sourceSize.width: Math.trunc(24 * root.s)
                sourceSize.height: Math.trunc(24 * root.s)
                source: "image://icons/" + changeIcon + "#" + String(changeColor)
            }

            MonteText {
                id: changeText
                objectName: "changeText"
                anchors.verticalCenter: curValue.verticalCenter
                text: root.hasChange("changePercent24h") ? root.change() : ""
                textFormat: Text.PlainText
                pixelSize: 14
                color: Colors.white
            }
        }
    }

    // --- Price summary strip -----------------------------------------------

    TSRectangleLinearGradient {
        id: noData
        objectName: "noData"
        baseId: "History"
        anchors.top: currencyData.bottom
        anchors.topMargin: 40 * root.s
        anchors.left: parent.left
        width: root.width
        height: 551
        visible: root.updateTime === "N/A"

        MonteText {
            objectName: "noDataText"
            x: 20
            y: 20
            pixelSize: 20
            color: Colors.white
            text: qsTr("Details not available.")
        }

        Image {
            id: img
            objectName: "img"
            anchors.centerIn: parent
            width: 426
            height: 559
            sourceSize.width: 426
            sourceSize.height: 559
            source: "qrc:/Common/Images/astro.png"
        }
    }

    // The price in bitcoin with its day's change, and who provides the
    // figures: 13 pixels, as the chart's title, the provider in the lists'
    // fee grey. The window's smallest scale drew their 10 and 11 pixels 7
    // and 8 high, and the darker grey was 3.5 to 1 on the screen.
    RowLayout {
        id: bitcoinData
        objectName: "bitcoinData"
        anchors.top: currencyData.bottom
        anchors.topMargin: 10 * root.s
        anchors.left: parent.left
        width: root.width
        visible: Globals.selectedWalletParentWalletName !== "Bitcoin" && root.updateTime !== "N/A"

        MonteText {
            id: btcValue
            objectName: "btcValue"
            pixelSize: 13
            color: Colors.white
            textFormat: Text.PlainText
            text: {
                const v = Number(root.amountOf("btcValue", NaN))
                return v && !isNaN(v) ? String(v) + " BTC" : "? BTC"
            }
        }

        Image {
            id: ikonaBTC
            objectName: "ikonaBTC"
            property string changeIcon: "minus"
            property color changeColor: "#FFF"
            Layout.preferredWidth: 10 * root.s
            Layout.preferredHeight: 10 * root.s
            sourceSize.width: Math.trunc(10 * root.s)
            sourceSize.height: Math.trunc(10 * root.s)
            source: "image://icons/" + changeIcon + "#" + String(changeColor)
        }

        MonteText {
            id: changeTextBTC
            objectName: "changeTextBTC"
            pixelSize: 13
            color: Colors.white
            textFormat: Text.PlainText
            text: root.hasChange("changePercentBtc24h") ? root.changeBTC() : ""
        }

        MonteText {
            objectName: "credit"
            Layout.fillWidth: true
            pixelSize: 13
            color: Colors.transactionFeeText
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: qsTr("Provided By %1").arg(MakerConfig.marketDataProvider)
        }
    }

    Item {
        id: progressBarContainer
        objectName: "progressBarContainer"
        anchors.top: bitcoinData.bottom
        anchors.topMargin: 15 * root.s
        anchors.left: parent.left
        width: root.width
        height: 40 * root.s
        visible: root.updateTime !== "N/A"

        function updateProgress(min, max, value) {
            progressBarBackground.curvalue = value
            progressBarBackground.minimum = min
            progressBarBackground.maximum = max
        }

        Rectangle {
            id: progressBarBackground
            objectName: "progressBarBackground"
            property double maximum: 10
            property double curvalue: 0
            property double minimum: 0
            width: progressBarContainer.width
            height: 6 * root.s
            radius: 3
            color: Colors.progressBarBG

            Rectangle {
                id: progressColor
                objectName: "progressColor"
                // The length the bar moves to: never shorter than its own
                // height, never longer than the background less a sliver.
                readonly property real targetWidth: {
                    const w = progressBarBackground.width, h = progressBarBackground.height
                    const c = progressBarBackground.curvalue, lo = progressBarBackground.minimum
                    const hi = progressBarBackground.maximum
                    return Math.max(h, Math.min((c - lo) / (hi - lo) * (w - 0.2 * h), w - 0.2 * h))
                }
                x: 0
                y: 0
                height: progressBarBackground.height
                radius: progressBarBackground.radius
                visible: progressBarBackground.curvalue > progressBarBackground.minimum
                width: targetWidth
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Colors.rangeGraphStart }
                    GradientStop {
                        position: progressColor.width > 0 ? progressBarBackground.width / progressColor.width : 1
                        color: Colors.rangeGraphEnd
                    }
                }

                Behavior on width {
                    NumberAnimation { duration: 1000; easing.type: Easing.OutCubic }
                }
            }
        }

        RowLayout {
            objectName: "rangeLabels"
            anchors.top: progressBarBackground.bottom
            anchors.topMargin: 4 * root.s
            x: -5 * root.s
            width: progressBarContainer.width
            height: 12 * root.s
            visible: progressBarContainer.visible

            MonteText {
                objectName: "minLabel"
                pixelSize: 12
                color: Colors.white
                leftPadding: 10 * root.s
                textFormat: Text.PlainText
                text: min24h.stringNullFiatFormatted
            }
            MonteText {
                Layout.fillWidth: true
                pixelSize: 12
                color: Colors.white
                leftPadding: 10 * root.s
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("24H range")
            }
            MonteText {
                objectName: "maxLabel"
                pixelSize: 12
                color: Colors.white
                leftPadding: 10 * root.s
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                text: max24h.stringNullFiatFormatted
            }
        }
    }

    // --- Market figures and chart ------------------------------------------

    TSScrollView {
        id: sv
        objectName: "sv"
        anchors.top: progressBarContainer.bottom
        anchors.topMargin: 15 * root.s
        anchors.bottom: parent.bottom
        width: root.width + 20
        clip: true
        contentWidth: root.width
        contentHeight: detailsColumn.height
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        Keys.onUpPressed: ScrollBar.vertical.decrease()
        Keys.onDownPressed: ScrollBar.vertical.increase()

        Column {
            id: detailsColumn
            objectName: "detailsColumn"
            width: sv.contentWidth
            spacing: 10 * root.s

            TSRectangleLinearGradient {
                id: markjetCap
                objectName: "markjetCap"
                width: detailsColumn.width
                height: 158 * root.s
                baseId: "markjetCap"
                visible: root.updateTime !== "N/A"

                TSValueFiat { id: marketCap; number: root.amountOf("marketCap", Globals.undefzero.number) }
                TSValue { id: multiMilion; Component.onCompleted: number64 = 1000000 }
                TSValueFiat {
                    id: tradingVol24h
                    multiplier: multiMilion.number
                    number: root.amountOf("tradingVol24h", Globals.undefzero.number)
                }
                TSValueFiat { id: dilutedValuation; number: root.amountOf("dilutedValuation", Globals.undefzero.number) }
                TSValue {
                    id: totalSupply
                    multiplier: Globals.one.number
                    stringMultiplied: root.supplyText(root.amountOf("totalSupply", undefined))
                }
                TSValue {
                    id: circulatingSupply
                    multiplier: Globals.one.number
                    stringMultiplied: root.supplyText(root.amountOf("circulatingSupply", undefined))
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.topMargin: 10 * root.s
                    anchors.bottomMargin: 10 * root.s
                    anchors.leftMargin: 17 * root.s
                    anchors.rightMargin: 17 * root.s

                    TSTableItem {
                        objectName: "marketCapRow"
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Market cap")
                        tableValue: root.figureText(marketCap, circulatingSupply.stringMultiplied)
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    TSTableItem {
                        objectName: "tradingVolumeRow"
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("24 hour trading volume")
                        // A volume of nothing at a known price is the record
                        // without market data, as for the counts.
                        tableValue: tradingVol24h.isZero ? qsTr("N/A") : tradingVol24h.stringNullFiatFormatted
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    TSTableItem {
                        objectName: "dilutedValuationRow"
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Fully diluted valuation")
                        tableValue: totalSupply.stringMultiplied === root.maxU64
                                    ? "∞" : root.figureText(dilutedValuation, totalSupply.stringMultiplied)
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    TSTableItem {
                        objectName: "circulatingSupplyRow"
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Circulating supply")
                        tableValue: root.countKnown(circulatingSupply.stringMultiplied)
                                    ? circulatingSupply.string + " " + root.currencyTicker : qsTr("N/A")
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    TSTableItem {
                        objectName: "totalSupplyRow"
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Total supply")
                        tableValue: totalSupply.stringMultiplied === root.maxU64 ? "∞"
                                    : root.countKnown(totalSupply.stringMultiplied)
                                      ? totalSupply.string + " " + root.currencyTicker : qsTr("N/A")
                    }
                }
            }

            TSRectangleLinearGradient {
                id: gradientItem
                objectName: "gradientItem"
                width: detailsColumn.width
                height: width / 1.7
                baseId: "gradientItem"
                visible: root.updateTime !== "N/A"

                Connections {
                    target: Globals
                    function onSelectedWallet() { root.refreshCompleteGraph(root.active) }
                }

                MonteText {
                    id: s2
                    objectName: "s2"
                    anchors.top: parent.top
                    anchors.topMargin: 10 * root.s
                    anchors.left: parent.left
                    width: gradientItem.width
                    leftPadding: 10 * root.s
                    pixelSize: 13
                    color: Colors.white
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: qsTr("%1 price chart (%2)").arg(root.currencyName).arg(root.currencyTicker)
                }

                MonteText {
                    id: s3
                    objectName: "s3"
                    anchors.top: s2.bottom
                    anchors.topMargin: 5 * root.s
                    anchors.left: parent.left
                    width: gradientItem.width
                    leftPadding: 10 * root.s
                    // 13 pixels, as the title above it: 11 were drawn 8 high
                    // by the smallest window.
                    pixelSize: 13
                    color: Colors.white
                    textFormat: Text.PlainText
                    text: qsTr("Last updated %2. Currency %1").arg(AppSettings.selectedFiatTicker).arg(root.updateTime)
                }

                Row {
                    id: buttons
                    objectName: "buttons"
                    anchors.top: s3.bottom
                    anchors.topMargin: 10 * root.s
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * root.s
                    width: gradientItem.width - 10
                    height: 20 * root.s
                    spacing: 9 * root.s

                    Repeater {
                        model: [
                            {title: qsTr("24h"), period: "1", name: "historyDay"},
                            {title: qsTr("Week"), period: "2", name: "historyWeek"},
                            {title: qsTr("Month"), period: "3", name: "historyMonth"},
                            {title: qsTr("Year"), period: "4", name: "historyYear"}
                        ]
                        delegate: TSButtonNew {
                            required property var modelData
                            objectName: "period_" + modelData.period
                            height: 22 * root.s
                            title: modelData.title
                            textSize: 11
                            bgColor: Colors.buttonBG
                            iconColor: Colors.buttonText
                            selectedTextColor: Colors.favoritesButton
                            selected: root.selectedButton === modelData.name
                            onButtonClicked: root.refreshCompleteGraph(modelData.period)
                        }
                    }
                }

                TSChartView {
                    id: myChart
                    objectName: "myChart"
                    anchors.top: buttons.bottom
                    anchors.topMargin: 10 * root.s
                    width: gradientItem.width
                    height: Math.max(0, gradientItem.height - s2.height - s3.height - buttons.height - 30)
                    antialiasing: true
                    animationOptions: TSChartInfo.AllAnimations
                    localizeNumbers: true

                    onVisibleChanged: {
                        if (visible)
                            root.refreshCompleteGraph(root.active)
                    }

                    TSValueAxis {
                        id: axisX
                        objectName: "axisX"
                        visible: false
                    }

                    TSValueAxis {
                        id: axisY
                        objectName: "axisY"
                        visible: root.updateTime !== "N/A"
                        labelFormat: "%.2f " + AppSettings.selectedFiatSymbol
                        lineVisible: false
                        labelsFont: Qt.font({family: Style.monte.name, pointSize: 10})
                        tickCount: 7
                        extendedGrid: true
                        labelsAlignment: Qt.AlignTop
                        gridLineColor: Colors.graphLine
                        labelsColor: Colors.amount
                    }

                    Rectangle {
                        id: tt
                        objectName: "tt"
                        width: 5 * root.s
                        height: 5 * root.s
                        radius: width / 2
                        color: Colors.white
                        visible: false
                    }

                    TSShadedRect {
                        id: tooltip
                        objectName: "tooltip"
                        property alias context: innerText.text
                        color: Colors.transactionBGExtended
                        radius: 5
                        width: innerText.contentWidth + 2 * innerText.leftPadding
                        height: innerText.contentHeight + 10
                        anchors.bottom: myChart.bottom
                        anchors.bottomMargin: -10 * root.s
                        visible: false
                        onXChanged: {
                            if (x < 0)
                                x = 0
                        }

                        MonteMedium {
                            id: innerText
                            objectName: "innerText"
                            anchors.centerIn: parent
                            leftPadding: 5 * root.s
                            rightPadding: 5 * root.s
                            // The hovered time and price, at 13 pixels as the
                            // chart's title: 11 were drawn 8 high by the
                            // smallest window.
                            pixelSize: 13
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.RichText
                            color: Colors.white
                            text: ""
                        }
                    }

                    TSSplineSeries {
                        id: mySeries
                        objectName: "mySeries"
                        axisX: axisX
                        axisY: axisY
                        color: Colors.menuMouseHover
                        vLineWidth: 0.5
                        vLineColor: Colors.network

                        onHoveredVLine: (point, value, state) => {
                            if (!state) {
                                tt.visible = false
                                tooltip.context = ""
                                tooltip.visible = false
                                return
                            }
                            const time = new Date(value.x * 1000).toLocaleString(Qt.locale(), Locale.ShortFormat)
                            const price = Number(value.y).toLocaleString(Qt.locale(), "f", 4) + " "
                                          + AppSettings.selectedFiatSymbol
                            tt.visible = true
                            tooltip.visible = true
                            tooltip.context = time + "<br>" + price
                            tt.x = point.x - tt.radius
                            tt.y = point.y - tt.radius
                            tooltip.x = point.x - tooltip.childrenRect.width / 2
                        }
                    }
                }
            }

            Item {
                width: 1
                height: 20 * root.s
            }
        }
    }
}

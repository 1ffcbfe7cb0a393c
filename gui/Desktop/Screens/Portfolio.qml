import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0
import com.quennic.tessaro.tscharts 1.0

// The first view after unlocking: every currency of the device with its
// value, as tiles or rows, filtered, grouped and sorted by the user's
// stored choices, beside a ring chart of the holdings and their total. The
// unlocked shell makes it once, hidden, and shows it as the view
// "portfolio". The data view and its delegates find g6 (fiat or crypto),
// dw (the list header's direction) and pieSeries (the slice highlight) by
// their ids here.
Item {
    id: portfolio

    property bool favorite: false
    property var sortRole: "name"
    // Starts false: the stored direction, assigned on completion, then runs
    // the direction's handler as a change when it is ascending.
    property bool sortAsc: false
    property real outerMargin: width * 0.055
    property int totalRowsinPieaChart: 0

    readonly property real scale_: Globals.pixelScaleFactor
    // What the right column's ring, total and wallet button need at the
    // zoom; the currencies' column gives way to it on a narrow screen.
    readonly property real rightColumnLeast: 400 * scale_

    // Sort key to the role it sorts by and the menu entry that shows it.
    readonly property var sortKeys: ({
        "sortByCurrency": {role: "name", entry: sortByCurrency},
        "sortByNetwork": {role: "parentName", entry: sortByNetwork},
        "sortByChange": {role: "changePercent24h", entry: sortByChange},
        "sortByValue": {role: "fiatFullAmount", entry: sortByValue}
    })

    visible: false

    function readBool(key) {
        return TSSettings.readSetting(key, TSInfo.ST_Bool) === true
    }

    function deselectAll() {
        sortByCurrency.active = false
        sortByNetwork.active = false
        sortByChange.active = false
        sortByValue.active = false
    }

    function sortDataBy(what, asc) {
        deselectAll()
        TSSettings.writeSetting("AppSettings.sortCurrencyBy", what)
        Globals.setSortOrder(what)
        const key = Object.prototype.hasOwnProperty.call(sortKeys, what) ? sortKeys[what] : null
        if (key) {
            sortRole = key.role
            key.entry.active = true
        }
        sortAsc = asc
        const order = sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder
        if (g5.isSelected) {
            // The networks stay ascending; the criterion follows the direction.
            activeCurrencies.sortRoles = ["parentName", sortRole]
            activeCurrencies.sortOrders = [Qt.AscendingOrder, order]
        } else {
            activeCurrencies.sortRoles = [sortRole]
            activeCurrencies.sortOrders = [order]
        }
        g4.closeMenu()
    }

    // The filter for a change of favourites (query undefined) or for a
    // search query. The name condition goes with a favourites change and
    // comes back with the next query. A currency is empty when it holds
    // nothing: its fiat value is unknown while no price is, and funds
    // without a price are funds all the same.
    function filterFor(query) {
        const all = AppSettings.showEmptyCurrenciesInPortfolio
        let map
        if (query === undefined) {
            map = all ? {used: true} : {used: true, isEnabled: true, totalFullAmount: ">0"}
        } else {
            map = all ? {used: true, isEnabled: true} : {used: true, totalFullAmount: ">0"}
            map.name = query
        }
        if (favorite)
            map.favorite = true
        return map
    }

    function getColor(index) {
        const colours = Colors.portfolioColors
        const entry = colours && colours.length > 1 ? colours[index % (colours.length - 1)] : undefined
        return entry !== undefined ? entry : Colors.white
    }

    function refreshChartAndTotal() {
        activeCurrencies.refreshPieSeries()
        totalValueNumber.refreshFiat()
    }

    function setDataView(list) {
        if (list) {
            dw.windowType = TSDataView.DisplayWindowType.TSListView
            dw.delegateType = TSDataView.UseDelegateType.PortfolioListView
        } else {
            dw.windowType = TSDataView.DisplayWindowType.TSIconView
            dw.delegateType = TSDataView.UseDelegateType.PortfolioIconView
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        refreshChartAndTotal()
        setDataView(readBool("AppSettings.showListView"))
        sortDataBy(AppSettings.loadSettingOrDefault("AppSettings.sortCurrencyBy", "sortByCurrency"),
                   AppSettings.loadSettingOrDefault("AppSettings.portfolioSortASC", true))
    }

    onSortAscChanged: {
        activeCurrencies.sortOrders = [sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
        TSSettings.writeSetting("AppSettings.portfolioSortASC", sortAsc)
    }

    onFavoriteChanged: activeCurrencies.multiFilter = filterFor(undefined)

    Component.onCompleted: {
        favorite = readBool("AppSettings.showOnlyFavoritesPortfolio")
        sortAsc = AppSettings.loadSettingOrDefault("AppSettings.portfolioSortASC", true)
    }

    TSValue {
        id: fiatAmountCalculator
    }

    Debounce {
        id: currencyChangedDebouncer
        objectName: "currencyChangedDebouncer"
        interval: 1000
        onOutput: portfolio.refreshChartAndTotal()
    }

    TSSortMultiFilterProxyModel {
        id: activeCurrencies
        objectName: "activeCurrencies"
        sourceModel: TSCurrencies
        multiFilter: AppSettings.showEmptyCurrenciesInPortfolio
                     ? ({used: true, isEnabled: true})
                     : ({used: true, isEnabled: true, totalFullAmount: ">0"})
        sortRoles: [portfolio.sortRole]
        sortOrders: [portfolio.sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
        // Hidden, the proxy keeps its rows but tells nobody; shown again, it
        // resets and the views rebuild.
        updatesDisabled: !portfolio.visible
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive

        function hasValue(value) {
            return value !== undefined && value !== null && value !== ""
        }

        // The fiat value of a row as a number of the fiat's base units.
        function valueOf(amount) {
            fiatAmountCalculator.number = amount
            return Number(fiatAmountCalculator.number64)
        }

        function getFullAmount() {
            let total = 0
            const rows = rowCount()
            for (let i = 0; i < rows; ++i) {
                const amount = dataFromRow(i, "fiatFullAmount")
                if (hasValue(amount))
                    total += valueOf(amount)
            }
            return total
        }

        // One slice per currency above 5 % of the listed total, in the
        // list's order, and one "OTHER" slice for the rest.
        function refreshPieSeries() {
            pieSeries.clear()
            pieSeries.sliceInfo = []
            const total = getFullAmount()
            const threshold = total * 5 / 100
            const rows = rowCount()
            portfolio.totalRowsinPieaChart = rows
            let remainder = 0
            const info = []
            for (let i = 0; i < rows; ++i) {
                const amount = dataFromRow(i, "fiatFullAmount")
                if (!hasValue(amount))
                    continue
                const value = valueOf(amount)
                if (value > threshold) {
                    const slice = pieSeries.append("", value)
                    if (!slice)
                        continue
                    const name = dataFromRow(i, "name")
                    const ticker = dataFromRow(i, "shortName")
                    const fontTicker = dataFromRow(i, "fontTicker")
                    pieSeries.dress(slice, Globals.getCurrencyColor(fontTicker))
                    slice.objectName = name === undefined || name === null ? "" : String(name)
                    info.push({slice: slice, ticker: ticker === undefined || ticker === null ? "" : String(ticker),
                               tickerColor: fontTicker === undefined || fontTicker === null ? "" : String(fontTicker),
                               type: Number(dataFromRow(i, "type"))})
                } else {
                    remainder += value
                }
            }
            if (remainder > 0) {
                const other = pieSeries.append("OTHER", remainder)
                if (other) {
                    pieSeries.dress(other, portfolio.getColor(rows))
                    other.objectName = "OTHER"
                    info.push({slice: other, ticker: qsTr("OTHER"), tickerColor: undefined, type: -1})
                }
            }
            pieSeries.sliceInfo = info
            for (let i = 0; i < rows; ++i) {
                const slice = pieSeries.at(i)
                if (!slice)
                    continue
                const percent = Math.round(slice.percentage * 100)
                // Labels are rich text: the ticker, a name from outside,
                // goes in filtered.
                if (slice.objectName === "OTHER")
                    slice.label = "<center>" + qsTr("OTHER") + " " + percent + "%</center>"
                else
                    slice.label = Globals.filterHTMLUserInput(pieSeries.infoOf(slice).ticker) + ": " + percent + "%"
            }
        }
    }

    Connections {
        target: activeCurrencies
        function onRowsInserted() { currencyChangedDebouncer.input() }
        function onRowsRemoved() { currencyChangedDebouncer.input() }
        function onDataChanged() { currencyChangedDebouncer.input() }
    }

    RowLayout {
        id: glavno
        objectName: "glavno"
        x: Math.round(portfolio.outerMargin)
        width: Math.max(0, portfolio.width - Math.round(portfolio.outerMargin) - portfolio.outerMargin)
        height: portfolio.height
        spacing: 0

        Item {
            id: leva
            objectName: "leva"
            Layout.preferredWidth: Math.max(0, Math.min(770 * portfolio.scale_,
                                                        glavno.width - spacer.width - portfolio.rightColumnLeast))
            Layout.preferredHeight: portfolio.height
            Layout.alignment: Qt.AlignTop

            Row {
                id: buttonsdArea
                objectName: "buttonsdArea"
                height: 35 * portfolio.scale_
                spacing: 10 * portfolio.scale_

                TSButtonNew {
                    id: g1
                    objectName: "g1"
                    property bool fav: portfolio.readBool("AppSettings.showOnlyFavoritesPortfolio")
                    icon: "star"
                    title: qsTr("Favorites only")
                    iconSize: 16 * portfolio.scale_
                    textSize: 14
                    bgColor: Colors.buttonBG
                    // Lit, its yellow reads on a darker blue under the pointer:
                    // on the lighter one it was 2.1 to 1.
                    hoverBGColor: fav ? Qt.darker(Colors.buttonBG, 1.3) : Qt.lighter(Colors.buttonBG, 1.2)
                    iconColor: fav ? Colors.favoritesButton : Colors.buttonText
                    onButtonClicked: {
                        fav = !fav
                        TSSettings.writeSetting("AppSettings.showOnlyFavoritesPortfolio", fav)
                        portfolio.favorite = fav
                    }
                }

                PopupSliderNew {
                    id: g2
                    objectName: "g2"
                    // Starts false; the stored choice, assigned on
                    // completion, runs the change handler when it is true.
                    property bool showListView: false
                    height: 33 * portfolio.scale_
                    from: 0
                    to: 1
                    frozen: false
                    lowText: qsTr("Icon")
                    normalText: qsTr("List")
                    leftTextColor: Colors.buttonText
                    rightTextColor: Colors.buttonText
                    centerTextColor: Colors.buttonText
                    handleColor: Colors.buttonBG
                    showShadow: true
                    radius: 30
                    fontSize: 14
                    instanceName: "listViewSlider"

                    // Through the empty view, so that the list is built
                    // again even when it was shown already.
                    function setView(s) {
                        if (s === 1) {
                            dw.windowType = TSDataView.DisplayWindowType.NoneView
                            dw.windowType = TSDataView.DisplayWindowType.TSListView
                            dw.delegateType = TSDataView.UseDelegateType.None
                            dw.delegateType = TSDataView.UseDelegateType.PortfolioListView
                        } else {
                            dw.windowType = TSDataView.DisplayWindowType.TSIconView
                            dw.delegateType = TSDataView.UseDelegateType.PortfolioIconView
                        }
                        TSSettings.writeSetting("AppSettings.showListView", s)
                    }

                    onUpdate: (pos) => {
                        if (!visible)
                            return
                        setView(sliderPos)
                    }
                    onShowListViewChanged: {
                        Globals.moveSliderToPosition(showListView ? 1 : 0, "listViewSlider")
                        setView(showListView ? 1 : 0)
                    }
                    Component.onCompleted: {
                        Globals.moveSliderToPosition(showListView ? 1 : 0, "listViewSlider")
                        showListView = portfolio.readBool("AppSettings.showListView")
                    }
                }

                PopupSliderNew {
                    id: g6
                    objectName: "g6"
                    property bool showFiat: false
                    height: 33 * portfolio.scale_
                    from: 0
                    to: 1
                    frozen: false
                    lowText: qsTr("Fiat")
                    normalText: qsTr("Crypto")
                    leftTextColor: Colors.buttonText
                    rightTextColor: Colors.buttonText
                    centerTextColor: Colors.buttonText
                    handleColor: Colors.buttonBG
                    showShadow: true
                    radius: 30
                    fontSize: 14
                    instanceName: "fiatSlider"

                    onUpdate: (pos) => {
                        if (!visible)
                            return
                        showFiat = sliderPos !== 1
                    }
                    onShowFiatChanged: {
                        Globals.moveSliderToPosition(showFiat ? 0 : 1, "fiatSlider")
                        TSSettings.writeSetting("AppSettings.showFiatValues", showFiat)
                    }
                    Component.onCompleted: {
                        Globals.moveSliderToPosition(showFiat ? 0 : 1, "fiatSlider")
                        showFiat = AppSettings.loadSettingOrDefault("AppSettings.showFiatValues", true)
                    }
                }

                TSSortMenu {
                    id: g4
                    objectName: "g4"
                    btnText: qsTr("Sort By")
                    opensUp: false
                    buttonBgColor: Colors.buttonBG
                    backColorHover: Colors.buttonBG
                    backColor: Colors.buttonBG
                    iconColor: Colors.buttonText
                    textSize: 14
                    visible: dw.windowType === TSDataView.DisplayWindowType.TSIconView

                    // A new criterion keeps the direction; the one in use
                    // again reverses it.
                    function choose(key, entry) {
                        portfolio.sortDataBy(key, entry.active ? !portfolio.sortAsc : portfolio.sortAsc)
                    }

                    TSSortMenuItem {
                        id: sortByCurrency
                        objectName: "sortByCurrency"
                        width: 152 * portfolio.scale_
                        title: qsTr("Currency")
                        active: true
                        asc: portfolio.sortAsc
                        layer.enabled: visible
                        onClicked: g4.choose("sortByCurrency", sortByCurrency)
                    }
                    TSSortMenuItem {
                        id: sortByNetwork
                        objectName: "sortByNetwork"
                        title: qsTr("Network")
                        asc: portfolio.sortAsc
                        layer.enabled: visible
                        onClicked: g4.choose("sortByNetwork", sortByNetwork)
                    }
                    TSSortMenuItem {
                        id: sortByChange
                        objectName: "sortByChange"
                        title: qsTr("Change")
                        asc: portfolio.sortAsc
                        layer.enabled: visible
                        onClicked: g4.choose("sortByChange", sortByChange)
                    }
                    TSSortMenuItem {
                        id: sortByValue
                        objectName: "sortByValue"
                        title: qsTr("Value")
                        asc: portfolio.sortAsc
                        layer.enabled: visible
                        onClicked: g4.choose("sortByValue", sortByValue)
                    }
                }

                TSButtonNew {
                    id: g5
                    objectName: "g5"
                    property bool isSelected: false
                    title: qsTr("Group network")
                    textSize: 14
                    bgColor: Colors.buttonBG
                    // As the favourites' switch's.
                    hoverBGColor: isSelected ? Qt.darker(Colors.buttonBG, 1.3) : Qt.lighter(Colors.buttonBG, 1.2)
                    iconColor: isSelected ? Colors.favoritesButton : Colors.buttonText
                    visible: dw.windowType !== TSDataView.DisplayWindowType.TSIconView
                    onButtonClicked: isSelected = !isSelected
                    onIsSelectedChanged: {
                        const itWas = portfolio.sortAsc
                        if (isSelected) {
                            activeCurrencies.sortRoles = ["parentName", "name"]
                            dw.sectionVisible = true
                            dw.sectionField = "parentType"
                            TSSettings.writeSetting("AppSettings.groupNetworks", true)
                            portfolio.sortDataBy("sortByCurrency", itWas)
                        } else {
                            activeCurrencies.sortRoles = [portfolio.sortRole]
                            dw.sectionVisible = false
                            TSSettings.writeSetting("AppSettings.groupNetworks", false)
                        }
                        // Twice through the direction's handler: the proxy
                        // sorts again and ends with the one direction itWas.
                        portfolio.sortAsc = !itWas
                        portfolio.sortAsc = itWas
                    }
                    Component.onCompleted: isSelected = portfolio.readBool("AppSettings.groupNetworks")
                }
            }

            ListModel {
                id: headerModel
                ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
                ListElement { name: "Currency"; translation: qsTr("Currency "); tableSize: 200; sort: "sortByCurrency" }
                ListElement { name: "Network"; translation: qsTr("Network "); tableSize: 200; sort: "sortByNetwork" }
                ListElement { name: "Change"; translation: qsTr("Change "); tableSize: 50; sort: "sortByChange" }
                ListElement {
                    name: "Value"; translation: qsTr("Value "); tableSize: 200; sort: "sortByValue"
                    cellAlign: Text.AlignRight
                }
            }

            TSDataView {
                id: dw
                objectName: "dw"
                property alias sortAsc: portfolio.sortAsc
                anchors.top: buttonsdArea.bottom
                anchors.topMargin: 20 * portfolio.scale_
                width: leva.width
                height: portfolio.height - buttonsdArea.height
                inputModel: activeCurrencies
                tableHeaders: headerModel
                windowType: TSDataView.DisplayWindowType.TSListView
                delegateType: TSDataView.UseDelegateType.PortfolioListView
                onSortSignal: (sort, a) => portfolio.sortDataBy(sort, a)
            }
        }

        Item {
            id: spacer
            Layout.preferredWidth: 80 * Math.min(1, portfolio.scale_)
            Layout.preferredHeight: glavno.height
        }

        Column {
            id: rightColumn
            objectName: "rightColumn"
            Layout.preferredWidth: Math.max(0, Math.round(glavno.width - leva.width - spacer.width))
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 55 * portfolio.scale_
            spacing: 10

            TSSearch {
                id: search
                objectName: "search"
                width: rightColumn.width
                // Over two lines where one does not hold the hint (French's
                // at 1.5 was elided), the field as high as they are.
                height: Math.max(33 * portfolio.scale_, overLines ? Math.ceil(textHeight) : 0)
                hintOverLines: true
                placeholder: qsTr("Type here to search currency...")
                onSearchQuery: (query) => {
                    activeCurrencies.multiFilter = portfolio.filterFor(query)
                    activeCurrencies.sortRoles = g5.isSelected ? ["parentName", "name"] : [portfolio.sortRole]
                    portfolio.refreshChartAndTotal()
                }
            }

            // The chart box: the title, the ring of the holdings and, inside
            // it, the total.
            TSRectangleLinearGradient {
                id: chartBox
                objectName: "chartBox"
                width: rightColumn.width
                height: chart.height + 20 * portfolio.scale_ + portTitle.height
                baseId: "portofolio"

                MonteText {
                    id: portTitle
                    objectName: "portTitle"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.topMargin: 20 * portfolio.scale_
                    anchors.leftMargin: 20 * portfolio.scale_
                    text: qsTr("My Portfolio")
                    color: Colors.highlightText
                    pixelSize: 20
                }

                TSChartView {
                    id: chart
                    objectName: "chart"
                    anchors.top: portTitle.bottom
                    width: chartBox.width
                    height: Math.min(chartBox.width, 400)
                    antialiasing: true
                    animationOptions: TSChartInfo.AllAnimations
                    // The labels beside the ring need the width: one that
                    // would stand out of the chart is not drawn.
                    margins.left: 0
                    margins.right: 0

                    TSPieSeries {
                        id: pieSeries
                        objectName: "pieSeries"
                        property real verticalOffsetRatio: 0.5
                        // The hole's share of the plot area's shorter side,
                        // as the total beside it reads it.
                        readonly property real holeRatio: 0.5
                        // {slice, ticker, tickerColor, type} of every slice,
                        // in the series' order, from the last rebuild.
                        property var sliceInfo: []
                        // The pointer is over a slice.
                        property bool pointing: false

                        signal sliceCovered(int type)

                        startAngle: 0
                        endAngle: 360
                        holeSize: holeRatio
                        size: 0.7
                        verticalPosition: verticalOffsetRatio

                        function infoOf(slice) {
                            for (let i = 0; i < sliceInfo.length; ++i) {
                                if (sliceInfo[i].slice === slice)
                                    return sliceInfo[i]
                            }
                            return {slice: slice, ticker: "", tickerColor: undefined, type: -1}
                        }

                        // What every new slice shares.
                        function dress(slice, colour) {
                            slice.color = colour
                            slice.borderColor = Qt.binding(function () { return Colors.bg })
                            slice.borderWidth = 1
                            slice.labelVisible = true
                            slice.labelFont = Qt.font({family: Style.monte.name, hintingPreference: Font.PreferNoHinting})
                            slice.labelColor = Colors.amount
                            slice.labelArmColor = Colors.amount
                            slice.labelPosition = TSChartInfo.LabelOutside
                        }

                        // The colour of a currency's slice, darkened while
                        // its currency is pointed at.
                        function paint(slice, dark) {
                            const colour = Globals.getCurrencyColor(infoOf(slice).tickerColor)
                            slice.color = dark ? Qt.darker(colour, 1.8) : colour
                        }

                        function select(type) {
                            for (let i = 0; i < portfolio.totalRowsinPieaChart; ++i) {
                                const slice = at(i)
                                if (slice)
                                    paint(slice, infoOf(slice).type === type)
                            }
                        }

                        function deSelect() {
                            for (let i = 0; i < portfolio.totalRowsinPieaChart; ++i) {
                                const slice = at(i)
                                if (slice)
                                    paint(slice, false)
                            }
                        }

                        onHovered: (slice, state) => {
                            sliceCovered(state ? infoOf(slice).type : -1)
                            pointing = state
                            paint(slice, state)
                        }
                        onClicked: (slice) => {
                            const type = infoOf(slice).type
                            if (type !== -1)
                                Globals.selectWallet(type)
                        }
                        onVisibleChanged: sliceCovered(-1)
                        Component.onCompleted: References.graf = pieSeries

                        property Connections listLink: Connections {
                            target: dw
                            function onSelectGraph(type) { pieSeries.select(type) }
                            function onDeSelectGraph() { pieSeries.deSelect() }
                        }
                    }

                    // The hand over a slice; the chart takes every event.
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: pieSeries.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }

                // The total stands in the ring's hole, which follows the plot
                // area's shorter side: its two lines are as wide as the hole
                // holds them at their full size (they only shrink to fit),
                // clear of the ring's edge, whatever the chart's width and
                // the text zoom.
                Column {
                    id: totalColumn
                    objectName: "totalColumn"
                    readonly property real hole: pieSeries.holeRatio
                                                 * Math.min(chart.plotArea.width, chart.plotArea.height)
                    readonly property real tallest: 1.3 * (Globals.textPixelSize(totalValueLabel.pixelSize)
                                                           + Globals.textPixelSize(totalValueNumber.pixelSize))
                    readonly property real room: Math.max(0, hole - 12 * portfolio.scale_)
                    readonly property real lineWidth: Math.sqrt(Math.max(0, room * room - tallest * tallest))
                    // On the ring's centre: the plot area's, across, and at
                    // the series' height in it.
                    anchors.centerIn: chart
                    anchors.horizontalCenterOffset: chart.plotArea.x + chart.plotArea.width / 2 - chart.width / 2
                    anchors.verticalCenterOffset: chart.plotArea.y + pieSeries.verticalOffsetRatio * chart.plotArea.height
                                                  - chart.height / 2
                    spacing: 0

                    // 13 pixels, in the total's width below it: its 10 pixels
                    // were drawn 7 high at the window's smallest scale.
                    MonteText {
                        id: totalValueLabel
                        objectName: "totalValueLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: totalColumn.lineWidth
                        text: qsTr("YOUR TOTAL VALUE")
                        color: Colors.network
                        pixelSize: 13
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7 * portfolio.scale_
                    }

                    TSValueFiat {
                        id: fiatTotalTSR
                    }

                    MonteMedium {
                        id: totalValueNumber
                        objectName: "totalValueNumber"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: totalColumn.lineWidth
                        text: fiatTotalTSR.stringNullFiatFormatted
                        color: Colors.white
                        pixelSize: 24
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9 * portfolio.scale_
                        clip: true

                        // The rows' worth added in 256-bit amounts, begun with
                        // the first row's own rather than a settled 0: a sum of
                        // unset amounts stays unset, so a list where no price
                        // is known yet (every tile "N/A") has no total, as an
                        // empty list has none.
                        function refreshFiat() {
                            const rows = activeCurrencies.rowCount()
                            let sum = Globals.undefzero.number
                            let first = true
                            for (let i = 0; i < rows; ++i) {
                                const amount = activeCurrencies.dataFromRow(i, "fiatFullAmount")
                                if (!activeCurrencies.hasValue(amount))
                                    continue
                                sum = first ? amount : TSApplication.add256(sum, amount)
                                first = false
                            }
                            fiatTotalTSR.number = sum
                        }
                    }
                }
            }

            TSButtonNew {
                id: addNewCurrencyButton
                objectName: "addNewCurrencyButton"
                width: rightColumn.width
                height: 40 * portfolio.scale_
                title: qsTr("Add New Wallet")
                bgColor: Colors.buttonBG
                iconColor: Colors.buttonText
                visible: !Globals.isViewOnlyMode
                onButtonClicked: {
                    Globals.popupGeneric("currencySelect", {
                        query: {useParentWallet: true, from: "menuAddWallet"},
                        confirmCallback: function (type) {
                            if (Globals.findCurrency(type).shortName === "EOS") {
                                Globals.popupAlert({
                                    titleText: qsTr("Error"),
                                    bodyText: qsTr("Tessaro is deprecating EOS support, and will remove it in next release!")
                                })
                                return
                            }
                            Globals.popupNewWallet(false, false, {query: {walletType: type},
                                                                  contextualHelpUrl: MakerConfig.passwordLengthPage})
                        }
                    })
                }
            }
        }
    }
}

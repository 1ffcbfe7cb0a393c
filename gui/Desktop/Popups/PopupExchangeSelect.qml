import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// What outside exchange services offer for the selected currency: buying
// it with fiat money (Buy) or exchanging it into another currency
// (Exchange). The user picks a tab, on Exchange a target, then an offer
// (best rate first), accepts the provider's terms, and Next hands the trade
// on: a purchase to the provider's page in the browser, an exchange to the
// send form, after which a cancelled form brings the offers back.
TSPopup {
    id: popup

    readonly property var exchangeData: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData : null
    readonly property bool isBuyWithFiat: exchangeTab.selectedIndex === 0
    readonly property bool noData: !!popup.exchangeData && popup.exchangeData.isEmpty
    readonly property bool stillRefreshing: !!popup.exchangeData && popup.exchangeData.refreshing
    readonly property bool errorFetching: !!popup.exchangeData && popup.exchangeData.errorFetching

    // The purchase pages of these providers take the look of the program.
    readonly property var themedProviders: ["COINIF01", "SIMPLE01", "MONPA01", "FINPAY01"]

    popupWidth: 600

    onIsBuyWithFiatChanged: {
        repeater.currentIndex = -1
        agreed.checked = false
    }

    // A failed fetch is tried again each time the offers are looked at.
    onFullyShown: {
        if (popup.visible && popup.errorFetching)
            TSCurrencies.refreshExchangeInfo(Globals.selectedWalletType)
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _role(name) {
        return popup.exchangeData ? popup.exchangeData.roleForName(name) : 0
    }

    function _ticker() {
        return Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
    }

    // The tooltips are Markdown: the ticker goes in escaped for them.
    function _tipTicker() {
        return Globals.filterMarkdownUserInput(popup._ticker())
    }

    function _chooseTab() {
        if (!exchangeTab.visible)
            return
        if (exchangeTab.canExchange)
            exchangeTab.selected(1)
        else if (exchangeTab.canBuy)
            exchangeTab.selected(0)
        if (popup.query && popup.query.forceBuy === true)
            exchangeTab.selected(0)
    }

    function _resetTarget() {
        if (!currencyList.visible)
            return
        if (popup.query && popup.query.resetAll === true) {
            currencyList.resetHint()
            currencyList.selectedCurrency = null
            popup.query.resetAll = false
            currencyList.hint = ""
        } else if (currencyList.selectedCurrency !== null) {
            currencyList.hint = TSCurrencies.currencyName(currencyList.selectedCurrency)
        }
    }

    function _termsPage(exchange) {
        return MakerConfig.makerSite + "/tsapplink/TOS_" + encodeURIComponent(exchange) + ".html"
    }

    function next() {
        popup.hide(function () {
            const row = repeater.currentItem
            if (!row)
                return
            if (popup.isBuyWithFiat)
                popup._purchase(row)
            else
                popup._exchange(row)
        }, true)
    }

    function _purchase(row) {
        Globals.transactionGenerator.getExchangeDetails(
                    Globals.selectedDevice, row.exchange, row.exchangeToType, popup.queryAddress,
                    Globals.selectedWalletType, popup.queryAddress, Globals.oneCurrency.number,
                    row.exchangeOfferType, false, popup.queryDisplayAddress,
                    function (err, exchangeID, fromType, fromPublicID, toType, toPublicID, refundPublicID,
                              fromAmount, isOffer, xDstAddr) {
                        popup._purchaseAnswered(err, exchangeID, xDstAddr)
                    })
    }

    function _purchaseAnswered(err, exchangeID, xDstAddr) {
        if (err !== TSInfo.EC_NO_ERROR) {
            popup.hide(function () {
                Globals.popupAlert({titleText: qsTr("ERROR"),
                                    bodyText: Globals.parseError(err, "trx_exchangeCreateTransaction")})
            }, true)
            return
        }
        let address = popup._text(xDstAddr)
        if (popup.themedProviders.indexOf(popup._text(exchangeID)) >= 0) {
            const theme = encodeURIComponent(popup._text(TSSettings.readSetting("AppSettings.theme")))
            const bgColor = encodeURIComponent(String(Colors.bg))
            address += "&theme=" + theme + "&bgColor=" + bgColor
        }
        // The provider's address comes from outside: only a well-formed
        // https address, and only once the user has seen it and agreed.
        if (!Globals.isOutsideLinkAcceptable(address)) {
            TSApplication.debugLog(TSInfo.DL_Warning, "exchangeSelect: refused the purchase page of " + exchangeID)
            Globals.popupAlert({titleText: qsTr("ERROR"),
                                bodyText: qsTr("The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.")})
            return
        }
        Globals.openLink(address, true)
    }

    function _exchange(row) {
        const given = popup.query ? popup.query : {}
        Globals.popupGeneric("send2", {
            queryAddress: popup.queryAddress,
            query: {
                reason: "exchange",
                userData: given.userData,
                toCurrency: currencyList.selectedCurrency,
                minAmountStringMultiplied: row.minAmtTSValueString,
                maxAmountStringMultiplied: row.maxAmtTSValueString,
                exchangeNameReadable: row.exchangeNameReadable,
                multiplier: repeater.multiplier,
                exchangeId: row.exchange,
                exchangeOfferType: row.exchangeOfferType,
                currencyIndex: repeater.currencyIndex,
                textToShow: row.textToShow
            },
            queryAmount: popup.queryAmount,
            titleText: qsTr("Exchange %1 to %2").arg(popup._ticker())
                           .arg(popup._text(TSCurrencies.dataFromRow(repeater.currencyIndex, "shortName"))),
            contextualHelpUrl: MakerConfig.exchangePage,
            okButtonText: qsTr("Next"),
            confirmCallback: function () {},
            closeCallback: function () { popup.show(false) }
        })
    }

    // --- The offers and their targets ---

    TSSortMultiFilterProxyModel {
        id: sellRows
        objectName: "sellRows"
        sourceModel: popup.exchangeData
        multiFilter: ({direction: TSInfo.ED_Sell})
        updatesDisabled: !popup.visible
    }

    TSGroupProxyModel {
        id: targetGroups
        objectName: "targetGroups"
        sourceModel: sellRows
        groupRole: popup._role("toType")
    }

    TSSortMultiFilterProxyModel {
        id: targets
        objectName: "targets"
        sourceModel: targetGroups
        sortRole: popup._role("toName")
        sortAscending: true
        dynamicSortFilter: true
        updatesDisabled: !popup.visible
    }

    TSSortMultiFilterProxyModel {
        id: offers
        objectName: "offers"
        sourceModel: popup.exchangeData
        sortRole: popup._role("value")
        sortAscending: false
        updatesDisabled: !popup.visible
        multiFilter: popup.isBuyWithFiat
                     ? {direction: TSInfo.ED_Buy}
                     : {toType: currencyList.selectedCurrency === null ? -1 : currencyList.selectedCurrency,
                        direction: TSInfo.ED_Sell, exchangeSigType: "!=" + TSInfo.EST_unknown}
    }

    ListModel {
        id: sourceEntry
        ListElement { name: "" }
    }

    ListModel {
        id: destinationEntry
        ListElement { name: "" }
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Trade")
        inverted: popup.inverted
        busy: popup.stillRefreshing || popup.noData
        busyColor: Colors.yellow
    }

    MonteText {
        id: noDataTrading
        objectName: "noDataTrading"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: 550
        pixelSize: 14
        color: Colors.yellow
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        visible: popup.noData
        text: popup.stillRefreshing ? qsTr("Loading trading data, please wait!") : qsTr("No trading options available!")
    }

    MonteText {
        id: errorText
        objectName: "errorText"
        anchors.top: noDataTrading.visible ? noDataTrading.bottom : title.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: 550
        pixelSize: 14
        color: Colors.red
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        visible: popup.errorFetching
        text: qsTr("An error occured while fetching exchange pairs, please try again later.")
    }

    ColumnLayout {
        id: inputGroups
        objectName: "inputGroups"
        anchors.top: errorText.visible ? errorText.bottom : title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: 550
        spacing: 10
        z: 1
        visible: !popup.noData

        PopupTabControl {
            id: exchangeTab
            objectName: "exchangeTab"
            Layout.alignment: Qt.AlignHCenter
            height: 33
            tabBgColor: Colors.bg

            readonly property bool canExchange: !Globals.isViewOnlyMode && !!popup.exchangeData
                                                && popup.exchangeData.canExchange && popup.queryAmount !== "0"
            readonly property bool canBuy: !!popup.exchangeData && popup.exchangeData.canBuy

            onVisibleChanged: popup._chooseTab()

            TabControlRoundedButton {
                id: buyTab
                objectName: "buyTab"
                text: qsTr("Buy")
                defaultHeight: 33
                disabled: !exchangeTab.canBuy
                tooltip: exchangeTab.canBuy ? "" : qsTr("There are no offers available for buying %1.").arg(popup._tipTicker())
                onClicked: {
                    if (!buyTab.disabled)
                        exchangeTab.selected(0)
                }
            }

            TabControlRoundedButton {
                id: exchangeTabButton
                objectName: "exchangeTabButton"
                text: qsTr("Exchange")
                defaultHeight: 33
                visible: !Globals.isViewOnlyMode
                disabled: !exchangeTab.canExchange
                tooltip: {
                    if (exchangeTab.canExchange)
                        return ""
                    if (popup.queryAmount === "0")
                        return qsTr("You do not have enough %1 in this wallet to use it as a source.").arg(popup._tipTicker())
                    if (Globals.isViewOnlyMode)
                        return qsTr("Unavailable in View only mode.")
                    return qsTr("There are no exchange pairs available for %1.").arg(popup._tipTicker())
                }
                onClicked: {
                    if (!exchangeTabButton.disabled)
                        exchangeTab.selected(1)
                }
            }
        }

        Item { Layout.preferredWidth: 1; Layout.preferredHeight: 10 }

        MonteText {
            id: sourceLabel
            objectName: "sourceLabel"
            Layout.alignment: Qt.AlignHCenter
            pixelSize: 14
            color: Colors.white
            text: exchangeTab.selectedIndex === 1 ? qsTr("Converting from:") : qsTr("Buying with:")
        }

        TSComboBoxNew {
            id: sourceField
            objectName: "sourceField"
            // Read by its label, the entry shown being its value.
            accessibleName: Globals.readerText(sourceLabel.text)
            readonly property string shown: popup.isBuyWithFiat ? AppSettings.selectedFiatTicker
                                                                : Globals.unfilterHTMLUserInput(Globals.selectedWalletName)
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            enabled: false
            useExistingModel: false
            inputModel: sourceEntry
            showString: "name"
            searchEnabled: true
            hint: sourceField.shown
            onShownChanged: {
                sourceEntry.setProperty(0, "name", sourceField.shown)
                sourceField.updateModel()
            }
        }

        Item { Layout.preferredWidth: 1; Layout.preferredHeight: 10 }

        MonteText {
            id: targetLabel
            objectName: "targetLabel"
            Layout.alignment: Qt.AlignHCenter
            pixelSize: 14
            color: Colors.white
            text: exchangeTab.selectedIndex === 1 ? qsTr("Converting to:") : qsTr("Crypto currency to buy:")
        }

        TSComboBoxNew {
            id: currencyList
            objectName: "currencyList"
            // Read by its label, the entry shown being its value.
            accessibleName: Globals.readerText(targetLabel.text)
            property var selectedCurrency: null
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            visible: !popup.isBuyWithFiat
            darker: true
            searchEnabled: true
            useExistingModel: true
            inputModel: targets
            setting: "currency"
            showString: "toName"
            showString2: "toType"
            decoratedString2: function (value) {
                const network = Globals.findCurrency(Number(value)).parentType
                return String(TSCurrencies.currencyName(network)).toUpperCase() + " " + qsTr("NETWORK")
            }
            onVisibleChanged: popup._resetTarget()
            onSettingApplied: function (setting, value, idx) {
                currencyList.selectedCurrency = Number(targets.dataFromRow(idx, "toType"))
                agreed.checked = false
                currencyList.hint = popup._text(targets.dataFromRow(idx, "toName"))
            }
        }

        TSComboBoxNew {
            id: destWalletField
            objectName: "destWalletField"
            readonly property string shown: Globals.unfilterHTMLUserInput(Globals.selectedWalletName)
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            visible: popup.isBuyWithFiat
            enabled: false
            darker: true
            showStickyElement: false
            useExistingModel: false
            inputModel: destinationEntry
            showString: "name"
            searchEnabled: true
            hint: destWalletField.shown
            onShownChanged: {
                destinationEntry.setProperty(0, "name", destWalletField.shown)
                destWalletField.updateModel()
            }
        }

        Item { Layout.preferredWidth: 1; Layout.preferredHeight: 10 }

        MonteText {
            id: inputHint
            objectName: "inputHint"
            Layout.alignment: Qt.AlignHCenter
            pixelSize: 14
            color: Colors.white
            textFormat: Text.PlainText
            text: {
                if (popup.isBuyWithFiat)
                    return qsTr("Available exchanges and rates for 1.0 %1:").arg(AppSettings.selectedFiatSymbol)
                if (currencyList.selectedCurrency !== null)
                    return qsTr("Available exchanges and rates for 1.0 %1:").arg(popup._ticker())
                return qsTr("Please select a target currency.")
            }
        }

        // The offers, and beside them a scroll bar that follows the list
        // (a bar attached to the list would fight the layout over its
        // geometry while the list's height animates).
        Item {
            id: listHolder
            objectName: "listHolder"
            Layout.fillWidth: true
            Layout.preferredHeight: repeater.wantedHeight
            visible: currencyList.selectedCurrency !== null || popup.isBuyWithFiat

            Behavior on Layout.preferredHeight {
                NumberAnimation {
                    duration: Math.trunc(200 * AppSettings.animationSpeedMultiplier)
                    easing.type: Easing.Linear
                }
            }

            TSScrollBar {
                id: listScroll
                objectName: "listScroll"
                z: 2
                orientation: Qt.Vertical
                visible: repeater.contentHeight > repeater.height
                size: repeater.visibleArea.heightRatio
                position: repeater.visibleArea.yPosition
                onPositionChanged: {
                    if (listScroll.pressed)
                        repeater.contentY = listScroll.position * repeater.contentHeight
                }
            }

            ListView {
                id: repeater
                objectName: "repeater"

                readonly property var currencyIndex: {
                    const type = popup.isBuyWithFiat ? Globals.selectedWalletType : currencyList.selectedCurrency
                    const row = Globals.findRowIndexByMatching(TSCurrencies, "type", type)
                    return row === undefined || row === null || row < 0 ? undefined : row
                }
                readonly property var multiplier: {
                    if (popup.isBuyWithFiat)
                        return Globals.selectedWalletMultiplier
                    if (currencyList.selectedCurrency === null)
                        return Globals.one.number
                    return TSCurrencies.dataFromRow(repeater.currencyIndex === undefined ? -1 : repeater.currencyIndex,
                                                    "multiplier")
                }
                readonly property string targetTicker:
                    popup._text(TSCurrencies.dataFromRow(repeater.currencyIndex === undefined ? -1 : repeater.currencyIndex,
                                                         "shortName"))
                // 60 px a row up to 250 px.
                readonly property real wantedHeight: Math.min(250, repeater.count * (50 + 10))

                anchors.fill: parent
                model: offers
                spacing: 10
                clip: true
                interactive: false
                snapMode: ListView.SnapToItem
                highlightFollowsCurrentItem: false
                currentIndex: -1

                onVisibleChanged: {
                    if (repeater.visible)
                        repeater.currentIndex = -1
                }

                // The speed of a wheel step grows with the pointer's distance
                // from the list's top.
                WheelHandler {
                    target: repeater
                    onWheel: function (event) { repeater.flick(0, event.angleDelta.y * point.position.y) }
                }

                delegate: Rectangle {
                    id: row

                    required property int index
                    required property var model

                    readonly property string exchange: popup._text(row.model.exchangeId)
                    readonly property string exchangeNameReadable: popup._text(row.model.exchangeName) !== ""
                                                                   ? popup._text(row.model.exchangeName) : "unknown"
                    readonly property int exchangeToType: Number(row.model.toType)
                    readonly property int exchangeOfferType: Number(row.model.offerType)
                    readonly property bool exchangeFixed: row.exchangeOfferType === TSInfo.EOT_Fixed
                    readonly property bool isApprox: popup.isBuyWithFiat
                                                     && popup._text(row.model.toName) !== AppSettings.selectedFiatTicker
                    readonly property bool selected: repeater.currentIndex === row.index
                    readonly property string leftComparator:
                        qsTr("1 %1 %2 ").arg(popup.isBuyWithFiat ? AppSettings.selectedFiatSymbol : popup._ticker())
                                        .arg(row.exchangeFixed ? "=" : "≈")
                    readonly property string textToShow: row.leftComparator + " " + rate.string + " "
                                                         + repeater.targetTicker + "\n"
                    readonly property string additionalInfo:
                        row.isApprox ? qsTr("(%1 not available, showing calculated value)").arg(AppSettings.selectedFiatTicker)
                                     : ""
                    readonly property string minAmtTSValueString: minAmt.stringMultiplied
                    readonly property string maxAmtTSValueString: maxAmt.stringMultiplied

                    width: repeater.width - (repeater.contentHeight > repeater.height ? 10 : 0)
                    height: 50
                    radius: 7
                    color: Colors.bg
                    border.width: 1
                    border.color: row.selected ? Colors.exchangeRowBGSelected : Colors.searchBarBorder

                    TSValueCrypto {
                        id: rate
                        multiplier: repeater.multiplier
                        number: row.model.value
                    }
                    TSValueCrypto { id: minAmt; number: row.model.minAmount }
                    TSValueCrypto { id: maxAmt; number: row.model.maxAmount }

                    Row {
                        anchors.fill: parent

                        Image {
                            objectName: "logo"
                            width: 163
                            height: row.height
                            fillMode: Image.PreserveAspectFit
                            source: row.exchange !== ""
                                    ? Globals.getExchangeIconURL(row.exchange, true, Colors.invertedExchangeLogo) : ""
                        }

                        MonteMedium {
                            objectName: "rateText"
                            width: row.width - 163 - offerTypeLabel.width
                            height: row.height
                            pixelSize: 12
                            color: Colors.white
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: row.textToShow + row.additionalInfo
                        }

                        MonteMedium {
                            id: offerTypeLabel
                            objectName: "offerTypeLabel"
                            width: row.width / 5
                            height: row.height
                            pixelSize: 12
                            color: Colors.white
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: row.exchangeFixed ? qsTr("FIXED") : qsTr("FLOATING")
                        }
                    }

                    MakeClickable {
                        objectName: "rowClick"
                        anchors.fill: parent
                        onClicked: repeater.currentIndex = row.index
                    }
                }
            }
        }

        // Room for the agreement once an offer is chosen.
        Item {
            objectName: "gap"
            Layout.preferredWidth: 1
            Layout.preferredHeight: 20
            visible: repeater.currentIndex > -1
        }
    }

    Row {
        id: agreeRow
        objectName: "agreeRow"
        anchors.top: inputGroups.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        visible: repeater.currentIndex > -1 && !noDataTrading.visible
        // Takes no room while hidden, so the footer follows the list.
        height: visible ? implicitHeight : 0

        CustomCheckbox {
            id: agreed
            objectName: "agreed"
            anchors.verticalCenter: parent.verticalCenter
            label: ""
            labelColor: Colors.white
            padding: 0
            onVisibleChanged: {
                if (agreed.visible)
                    agreed.checked = false
            }
        }

        MonteText {
            id: agreementText
            objectName: "agreementText"
            anchors.verticalCenter: parent.verticalCenter
            // Beside its switch within the popup, over more lines where its
            // two do not fit (German at a large zoom, the switch beyond the
            // card and the sentence cut at both its ends).
            width: Math.min(implicitWidth, agreeRow.parent.width - agreed.width - agreeRow.spacing)
            wrapMode: Text.WordWrap
            pixelSize: 12
            color: Colors.white
            textFormat: Text.RichText
            text: repeater.currentItem
                  ? qsTr("I have read and understood the %1 <a style='color:%2' href=\"#\">Terms&amp;Conditions</a><br>and I understand that Tessaro is in no way liable.")
                        .arg(Globals.filterHTMLUserInput(repeater.currentItem.exchangeNameReadable))
                        .arg(String(Colors.highlightText))
                  : ""

            MouseArea {
                objectName: "agreementClick"
                anchors.fill: parent
                z: 600
                cursorShape: Qt.PointingHandCursor
                // Over the link (as the pointer hovers it, or where the
                // click lands) the terms open; elsewhere the box toggles.
                onClicked: function (mouse) {
                    if (agreementText.hoveredLink !== "" || agreementText.linkAt(mouse.x, mouse.y) !== "") {
                        if (repeater.currentItem)
                            Globals.openLink(popup._termsPage(repeater.currentItem.exchange))
                        return
                    }
                    agreed.checked = !agreed.checked
                }
            }
        }
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: popup
        anchors.top: agreeRow.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter

        PopupStandardButtonWithCancel {
            id: nextButton
            objectName: "nextButton"
            popupRoot: popup

            readonly property bool canExchange: !!popup.exchangeData && popup.exchangeData.canExchange
                                                && popup.queryAmount !== "0"
            readonly property bool canBuy: !!popup.exchangeData && popup.exchangeData.canBuy

            btnText: qsTr("Next")
            btnDisabled: (!nextButton.canExchange && !nextButton.canBuy) || !agreed.checked
                         || (currencyList.selectedCurrency === null && !popup.isBuyWithFiat)
                         || repeater.currentIndex === -1
            btnDisabledTooltip: {
                if (!nextButton.canExchange && !nextButton.canBuy)
                    return qsTr("You can not trade this currency at the moment!")
                if (currencyList.selectedCurrency === null && !popup.isBuyWithFiat)
                    return qsTr("Please select a target currency.")
                if (!agreed.checked)
                    return qsTr("You must agree to the terms and understand that Tessaro is in no way liable.")
                return qsTr("Please select an exchange rate.")
            }
            onClicked: popup.next()
        }
    }
}

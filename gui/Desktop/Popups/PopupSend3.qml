import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/Init.class.js" as TSSendPrepareTransaction
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/Functions.js" as Functions
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/SendFunctions.js" as Send
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/Processors.js" as Cproc

// The one form of every outgoing transaction ("send2"): a send, an
// exchange, a speed-up, a delegation or vote, a deposit's return, a reward
// withdrawal, a WalletConnect request, an NFT, a transfer or an approval.
// The send scripts run in this scope and reach the form's items by their
// ids and its root properties by name: those names are what they rely on.
// A new description of the transaction (init) is built at every opening;
// the form itself lives as long as the main window.
TSPopup {
    id: root

    enum DialogType {
        None = 0,
        Send = 1,
        Exchange = 2,
        Speedup = 3,
        Delegating = 4,
        WalletConnect = 5,
        NFT = 6,
        Transfer = 7,
        Approve = 8,
        Unregister = 9,
        Withdraw = 10
    }

    property var init: ({})
    property bool isWindowInitialized: false
    property int dialogType: PopupSend3.DialogType.None
    property bool isFullyShown: false
    property bool hideAsSoonAsVisible: false
    property bool stop: false
    property var hideFunction: function () {}
    property bool anyFeeFieldTouched: false
    property var destinationAddress: toField.value
    property string returnAddress: returnField.value
    property var checkAddress: destinationAddress
    property var toCurrency: root.query ? root.query.toCurrency : undefined
    property var minAmountStringMultiplied: root.query ? root.query.minAmountStringMultiplied : undefined
    property var exchangeRateStringMultiplied: root.query ? root.query.exchangeRateStringMultiplied : undefined
    property var exchangeNameReadable: root.query ? root.query.exchangeNameReadable : undefined
    property var exchangeId: root.query ? root.query.exchangeId : undefined
    property var exchangeOfferType: root.query ? root.query.exchangeOfferType : undefined
    property bool willCreateAccount: false
    property int selectedWalletType: Globals.selectedWalletType
    // A var, so that every write is announced, an equal one too: a false
    // written while it is false still ends the Send button's busy state.
    property var inTheMidleOfTransaction: false

    readonly property bool exchanging: dialogType === PopupSend3.DialogType.Exchange

    // The summaries' shared texts. A transfer to BNB Smart Chain carries no
    // relay fee of its own.
    readonly property bool relayFeeShown: !(query && (query.sendToNwtworkName === "BNB Smart Chain"
                                                      || query.sendToNwtworkName === "BNB Smart Chain Test"))
    readonly property bool customCurrency: Globals.selectedWalletCustomType !== undefined
                                           && Globals.selectedWalletCustomType !== null
                                           && Globals.selectedWalletCustomType !== TSInfo.CCT_None
    readonly property string feeText: !Globals.selectedWalletHasFee ? ""
                                      : vars.feeUnknown ? qsTr("N/A")
                                      : vars.totalTransactionFee.string + " "
                                        + Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)

    // A live quote's error that came while the form was out of sight,
    // told once the form is back (EC_NO_ERROR: none waits).
    property int quoteErrorWaiting: TSInfo.EC_NO_ERROR

    // The live quote's answer; the form may have moved on since it asked.
    function exchangeQuoteArrived(err, exchangeID, fromType, fromPublicID, toType, toPublicID, refundPublicID,
                                  fromAmount, isOffer, xDstAddr, xDstId, toAmount) {
        if (Globals.selectedDevice === -1)
            return
        totalAmountContainerExchange.fetchingTxDetails = false
        const shown = root.visible && root.state === "Shown"
        if (err !== TSInfo.EC_NO_ERROR && !shown) {
            // No rate in it: the quote stays as it was, and the user hears
            // of the failure where the quote is shown.
            root.quoteErrorWaiting = err
            return
        }
        exchangeAmount.number = Globals.zero.number
        if (err !== TSInfo.EC_NO_ERROR) {
            takeQuoteFailure(err)
            return
        }
        vars.sendAmtTSValue.tooMuchForExchange = false
        exchangeAmount.number = toAmount
        exchangeCrypto.stringMultiplied = "1"
        exchangeCrypto.number = toAmount
        exchangeCrypto.number = exchangeCrypto.mul(Globals.selectedWalletMultiplier)
        exchangeCrypto.number = exchangeCrypto.div(fromAmount)
    }
    // An amount the pair cannot take is marked on the amount; any other
    // failure closes the form with an alert.
    function takeQuoteFailure(err) {
        exchangeAmount.number = Globals.zero.number
        if (err === TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW) {
            vars.sendAmtTSValue.tooMuchForExchange = true
            amtField.showBadInput(qsTr("This amount is too high for this exchange pair."))
            return
        }
        root.actionCancel(function () {
            Globals.popupAlert({titleText: qsTr("Error"),
                                bodyText: qsTr("An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1").arg(Number(err))})
        }, true)
    }

    // The description's ticker as plain text: it comes escaped for the
    // rich warning line.
    readonly property string plainTicker: !init || init.ticker === undefined || init.ticker === null
                                          ? "" : Globals.unfilterHTMLUserInput(String(init.ticker))

    readonly property alias vars: vars
    // The scripts and the rows, for the tests.
    readonly property alias scripts: scriptAccess
    readonly property alias fees: feeMapCalculator
    readonly property var parts: ({
        toField: toField, fromField: fromField, returnField: returnField, amtField: amtField,
        destinationTagField: destinationTagField, feeCountField: feeCountField,
        transactionCostField: transactionCostField, depositField: depositField,
        transactionFeeSliderElement: transactionFeeSliderElement, sendButton: sendButton, warning: warning,
        warningArea: warningArea, delegateRoot: delegateRoot, leftText: leftText, fixedLabel: fixedLabel,
        logo: logo, addressFrom: addressFrom, nftTokenAddress: nftTokenAddress, addressPool: addressPool,
        title: title, titleNew: titleNew, fieldsArea: fieldsArea, mainGrid: mainGrid, manualMode: manualMode,
        changeAmt: changeAmt, changeReturnAddress: changeReturnAddress, useRewards: useRewards, setTTLCheckBox: setTTLCheckBox,
        tokenIDValue: tokenIDValue, tokenIDValueWC: tokenIDValueWC, exchangeAmount: exchangeAmount,
        exchangeCrypto: exchangeCrypto, minExchangeValue: minExchangeValue, maxExchangeValue: maxExchangeValue,
        debounceTimer: debounceTimer, totalAmountContainer: totalAmountContainer,
        totalAmountContainerExchange: totalAmountContainerExchange, formButtons: formButtons,
        combinedTargetInput: combinedTargetInput, toFieldDebouncer: toFieldDebouncer,
        currencyListHolder: targetWalletHolder.currencyListHolder, filteredWallets: targetWalletHolder.filteredWallets,
        targetWalletCombo: targetWalletHolder.targetWalletCombo, speText: speText, advancedStuff: advancedStuff,
        iconTitle: iconTitle, clickedItem: clickedItem, ttlRow: ttlRow, ttlInput: ttlInput,
        ttlDebouncer: ttlDebouncer
    })

    popupWidth: 550
    extendedOptionsVisible: Globals.selectedWalletHasFee
    // The request's own title replaces this at every opening (an empty one
    // when it brings none).
    titleText: isWindowInitialized ? qsTr("Send %1").arg(plainTicker) : qsTr("Send")

    // A new description for the selected wallet and the request, and the
    // state object reset for it. The NFT builds of Solana and Cardano write
    // skipAutoParameters on the button; each description takes it back.
    function setUpWindow() {
        // A new description asks for its own quotes.
        quoteErrorWaiting = TSInfo.EC_NO_ERROR
        init = new TSSendPrepareTransaction.Init(selectedWalletType)
        vars.resetAll()
        sendButton.skipAutoParameters = Qt.binding(function () {
            return !!(root.init && root.init.skipAutoParameters)
        })
        Globals.logIfDebug(init.displayInfo())
    }

    function initPopup() {
        inTheMidleOfTransaction = false
        // A failure holds for its own attempt: the send button refuses while
        // `stop` is set, and a new opening is a new attempt.
        stop = false
        vars.initialInit = true
        setUpWindow()
        root.visible = true
        toField.forceFocus()
        speText.visible = hasAdvancedOptions()
    }

    function hasAdvancedOptions() {
        if (Globals.isTron)
            return false
        const options = advancedStuff.children.length > 0 ? advancedStuff.children[0].children : []
        for (let i = 0; i < options.length; ++i) {
            if (options[i].deployed === true)
                return true
        }
        return false
    }

    // Its WalletConnect request closed without its answer: true while the
    // device holds the transaction, else what the attempt shows goes and
    // `then` runs (Send.siteRequestClosed).
    function siteRequestClosed(then) {
        return Send.siteRequestClosed(then)
    }

    // Hides the form without serving the queue, and runs `then` once it is
    // gone; a WalletConnect request gets its window back after that.
    function closeAndThen(then, walletConnect) {
        root.hide(function () {
            then()
            if (walletConnect)
                Globals.showWalletConnectWindow(true)
        }, true)
    }

    onVisibleChanged: {
        isWindowInitialized = false
        if (!visible) {
            isFullyShown = false
            return
        }
        if (inTheMidleOfTransaction)
            return
        isFullyShown = true
        if (Globals.isViewOnlyMode) {
            root.hide(function () {
                Globals.popupAlert({titleText: qsTr("ERROR"),
                                    bodyText: qsTr("This function is not available in View only mode!")})
            }, true)
        }
        try {
            setUpWindow()
        } catch (error) {
            Globals.logIfDebug("STOP INIT: " + error)
            stop = true
            closeAndThen(function () { root.hideFunction() }, !!(init && init.walletConnect))
        }
    }

    onFullyShown: {
        isFullyShown = true
        Functions.setDefaultGasLimit()
        if (hideAsSoonAsVisible) {
            closeAndThen(function () { root.hideFunction() }, !!(init && init.walletConnect))
            hideAsSoonAsVisible = false
            Functions.refreshBadAmtInput()
            toField.forceFocus()
        } else if (quoteErrorWaiting !== TSInfo.EC_NO_ERROR) {
            const err = quoteErrorWaiting
            quoteErrorWaiting = TSInfo.EC_NO_ERROR
            takeQuoteFailure(err)
        }
    }

    onInTheMidleOfTransactionChanged: {
        if (!inTheMidleOfTransaction)
            sendButton.checkingTX = false
    }

    // However the user closes the form (Cancel, a click beside it, Escape),
    // its attempt ends with it.
    onCancelling: scriptAccess.send().formGone()

    // A site's request that closed while a popup of its attempt moved waits
    // for it to settle (Send.siteRequestClosed).
    Connections {
        target: Globals
        function onPopupActiveChanged() {
            scriptAccess.send().popupsSettled()
        }
        function onKillPopups() {
            scriptAccess.send().programLocked()
        }
    }

    // The device in use pulled out: an attempt that still needed it ends
    // with one note.
    Connections {
        target: TSDevices
        function onCurrentRemoved() {
            Send.deviceRemoved()
        }
    }

    // Each script handed out by a function, for the tests: a script import
    // kept in a property comes out undefined once qmlcachegen has compiled
    // the file to C++ (see scriptCalls below).
    QtObject {
        id: scriptAccess
        function functions() { return Functions }
        function send() { return Send }
        function processors() { return Cproc }
        function setUp() { return TSSendPrepareTransaction }
    }

    // What Variables calls of the scripts. A binding whose value is a
    // script import itself comes out undefined once qmlcachegen has compiled
    // the file to C++ (Qt 6.4), so Variables reaches the scripts through
    // this object's functions, whichever way the file is compiled.
    QtObject {
        id: scriptCalls
        function toAmount(value) { return Functions.toAmount(value) }
        function refreshBadAmtInput() { return Functions.refreshBadAmtInput() }
        function getTotalFee() { return Functions.getTotalFee() }
        function refreshSendAllAmt() { return Functions.refreshSendAllAmt() }
        function checkParentWalletBalance(address) { return Send.checkParentWalletBalance(address) }
    }

    // A site's header says which fees are signed: the max fee followed as
    // the user changes it, by the field or the slider.
    Connections {
        target: vars.transactionCost
        function onNumberChanged() {
            if (root.init && root.init.walletConnect && root.isWindowInitialized)
                root.init.refreshSiteGas()
        }
    }

    Variables {
        id: vars
        query: root.query
        jsInit: root.init
        jsfeeMapCalculator: feeMapCalculator
        jstotalAmountContainer: totalAmountContainer
        jsfeeCountField: feeCountField
        jsqueryAmount: root.queryAmount
        jsamtField: amtField
        jstoField: toField
        jsisWindowInitialized: root.isWindowInitialized
        jsFunctions: scriptCalls
        jsSend: scriptCalls
    }

    FeeTSValue {
        id: feeMapCalculator
        property bool hasUnspent: false

        feeMap: Functions.getFeeForAmount(Globals.selectedDevice, root.selectedWalletType, root.queryAddress,
                                          amtField.checkboxValue ? vars.maxAmountTSValue.number
                                                                 : vars.sendAmtTSValue.number,
                                          vars.refreshParam, !!(root.init && root.init.walletConnect))

        Connections {
            target: TSCurrencies
            function onMinMaxFeesFilled(err, walletTypes) {
                if (!root.visible || !walletTypes)
                    return
                const listed = Array.prototype.some.call(walletTypes, function (type) {
                    return Number(type) === root.selectedWalletType
                })
                if (!listed)
                    return
                if (err === TSInfo.EC_NO_ERROR) {
                    scriptAccess.send().refreshFees(false)
                    feeMapCalculator.feeHasError = false
                    return
                }
                feeMapCalculator.feeHasError = true
                Globals.logIfDebug("[" + Array.prototype.join.call(walletTypes, ",") + "]feeFailure:" + Number(err))
            }
        }

        Connections {
            target: TSTransactions
            function onUnspentTransactionsFilled(err, walletType, address, numTransactions, sourceInfo) {
                if (!root.visible)
                    return
                if (walletType !== root.selectedWalletType || String(address).indexOf(root.queryAddress) < 0)
                    return
                if (err === TSInfo.EC_NO_ERROR) {
                    scriptAccess.send().refreshFees(true)
                    return
                }
                root.actionCancel(function () {
                    Globals.popupAlert({
                        titleText: qsTr("Warning"),
                        bodyText: qsTr("Failed to obtain unspent transactions from the server, are you connected to the internet?")
                    })
                }, true)
            }
        }
    }


    PopupTitle {
        id: title
        objectName: "title"
        width: parent.width
        visible: root.exchanging
        height: visible ? implicitHeight : 0
        inverted: root.inverted
        titleText: root.titleText !== "" ? root.titleText : qsTr("Send %1").arg(root.plainTicker)
    }

    PopupTitleModern {
        id: titleNew
        objectName: "titleNew"
        // The form is named by its configuration's title (the heading
        // above, shown while exchanging).
        namesPopup: false
        width: parent.width
        visible: !root.exchanging
        height: visible ? implicitHeight : 0
        seperator: true
        titleText: root.isWindowInitialized && !root.exchanging ? String(root.init.showTitle() || "") : ""
        titleUpperText: root.isWindowInitialized && !root.exchanging ? root.plainTicker : ""
        titleBottomText: root.isWindowInitialized ? String(root.init.networkName || "") : ""
    }

    // The room the window leaves the fields between the title and the
    // buttons, in the card's own units. At a large text zoom on a small
    // screen a form with more lines (a site's, with its lines about the site
    // and a fee's error) is taller than that: its fields scroll there, the
    // buttons staying in sight, where they were pushed past the window's
    // edge.
    readonly property real fieldsRoom: height / _scale - 50 - 20
                                       - (title.visible ? title.height + 20 : titleNew.height - 20)
                                       - formButtons.height

    Item {
        id: fieldsArea
        objectName: "fieldsArea"
        // What the scroll bar, which stands here, measures.
        readonly property real contentHeight: mainGrid.height
        anchors.top: title.visible ? title.bottom : titleNew.bottom
        anchors.topMargin: title.visible ? 20 : -20
        anchors.left: title.left
        anchors.right: title.right
        height: Math.min(mainGrid.height, Math.max(root.fieldsRoom, 150))

        Flickable {
            id: fieldsView
            objectName: "fieldsView"
            anchors.fill: parent
            contentWidth: width
            contentHeight: mainGrid.height
            interactive: contentHeight > height
            // Only while it scrolls: the fields' own drawings reach past
            // the column (the fee slider's marks, a field's ring).
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds
            // Beside the view rather than in it: a bar in the view is sized
            // by the view too, against its own anchors, at each change of
            // the form's height. It stands in the card's margin, clear of
            // a line as wide as the form (a total with every place).
            T.ScrollBar.vertical: TSScrollBar {
                objectName: "fieldsScroll"
                parent: fieldsArea
                anchors.rightMargin: -15
            }
        }
    }

    Column {
        id: mainGrid
        objectName: "mainGrid"
        // Declared here, drawn in the scrolling view.
        parent: fieldsView.contentItem
        x: 20
        width: fieldsArea.width - 40
        spacing: 8

        // A description to read before the first opening, from the selected
        // wallet's family and the empty request.
        Component.onCompleted: root.init = new TSSendPrepareTransaction.Init(Globals.selectedWallletBaseType, true)

        // --- Header rows ----------------------------------------------------

        // Rich text written by the description: the site and network names
        // in it come escaped. A link leaves through the one door for links,
        // the maker's own pages at once, any other after the user confirms.
        MonteText {
            id: warning
            objectName: "warning"
            width: parent.width
            visible: !root.exchanging && !(root.init && root.init.delegating)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Colors.yellow
            pixelSize: 15
            bold: true
            textFormat: Text.RichText
            linkColor: "#3b98fc"
            // The line as the form's set-up writes it; a speed-up's
            // transaction hash in it (`address`) stands in even lines where
            // one does not hold it (Globals.inEvenLinesRich), where the wrap
            // broke it wherever the width ended.
            property string message: ""
            property string address: ""
            text: Globals.inEvenLinesRich(message, address, warningAddressWidth.advanceWidth,
                                          width - leftPadding - rightPadding)
            onLinkActivated: link => root.openWarningLink(link)

            TextMetrics {
                id: warningAddressWidth
                font: warning.font
                text: warning.address
            }

            MouseArea {
                id: warningArea
                objectName: "warningArea"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: warning.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Rectangle {
            id: delegateRoot
            objectName: "delegateRoot"

            property bool selected: true
            readonly property bool exchangeFixed: !!root.query && root.query.exchangeOfferType === TSInfo.EOT_Fixed

            width: parent.width
            visible: root.exchanging
            height: visible ? 50 : 0
            color: Colors.bg
            radius: 7
            border.width: 1
            border.color: selected ? Colors.exchangeRowBGSelected : Colors.searchBarBorder

            TSValueCrypto {
                id: exchangeCrypto
                multiplier: {
                    const value = TSCurrencies.dataFromRow(vars.currencyIndex, "multiplier")
                    return value === undefined || value === null || value === "" || Functions.isZero(value)
                            ? Globals.one.number : value
                }
                stringMultiplied: Functions.present(root.query && root.query.exchangeRateStringMultiplied)
                                  ? String(root.query.exchangeRateStringMultiplied) : "0"
            }

            Image {
                id: logo
                objectName: "logo"
                anchors.centerIn: parent
                opacity: 0.15
                height: parent.height - 4
                fillMode: Image.PreserveAspectFit
                source: Functions.present(root.exchangeId)
                        ? Globals.getExchangeIconURL(root.exchangeId, true, Colors.invertedExchangeLogo) : ""
            }

            Row {
                anchors.fill: parent
                spacing: 10

                MonteMedium {
                    id: leftText
                    objectName: "leftText"
                    width: parent.width - fixedLabel.width - 10
                    height: parent.height
                    leftPadding: 20
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    pixelSize: 12
                    color: Colors.white
                    text: Functions.present(root.query && root.query.textToShow) ? String(root.query.textToShow)
                                                                                  : exchangeCrypto.string + " "
                                                                                    + root.plainTicker
                }

                MonteMedium {
                    id: fixedLabel
                    objectName: "fixedLabel"
                    width: parent.width / 5
                    height: parent.height
                    rightPadding: 20
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    pixelSize: 12
                    color: Colors.white
                    text: delegateRoot.exchangeFixed ? qsTr("FIXED") : qsTr("FLOATING")
                }
            }
        }

        // The source, the token and the pool under the title are in the lists'
        // fee grey, which reads on the form in every theme (the low-key grey
        // was 2.7 to 1 on the light theme's form, 4 to 1 on the dark one's).
        MonteText {
            id: addressFrom
            objectName: "addressFrom"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.95
            visible: !root.exchanging
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Colors.transactionFeeText
            pixelSize: 14
            // An address too wide for the line stands in even parts under
            // its label (Globals.inEvenLines); the wrap broke it wherever
            // the width ended.
            text: root.isWindowInitialized
                  ? Globals.inEvenLines(String(root.init.handleAddressFromText()), fromAddressWidth.text,
                                        fromAddressWidth.advanceWidth, addressFrom.width)
                  : ""

            TextMetrics {
                id: fromAddressWidth
                font: addressFrom.font
                text: Globals.decorateAddress(root.queryDisplayAddress)
            }
        }

        MonteText {
            id: nftTokenAddress
            objectName: "nftTokenAddress"

            // The send steps take the id from here (tokenIDValueWC for a
            // WalletConnect request).
            function returnID() {
                const query = root.query || ({})
                const id = Globals.isEthereumLike ? "0x" + tokenIDValue.hexString : String(query.tokenId)
                if (root.init && root.init.walletConnect)
                    return tokenIDValueWC.hexString
                if (Functions.present(query.nftname))
                    return qsTr("Token ID: %1 (%2)").arg(id).arg(String(query.nftname))
                return qsTr("Token ID: %1").arg(id)
            }

            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.95
            visible: !root.exchanging && !!(root.init && root.init.isNFT)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Colors.transactionFeeText
            pixelSize: 14
            text: returnID()

            TSValueCrypto {
                id: tokenIDValue
                multiplier: Globals.one.number
                stringMultiplied: root.query && Functions.present(root.query.tokenId)
                                  && !(root.init && root.init.walletConnect)
                                  ? "0x" + String(root.query.tokenId) : "Token ID missing!"
            }

            TSValueCrypto {
                id: tokenIDValueWC
                multiplier: Globals.one.number
                number: root.init && root.init.walletConnect ? vars.queryAmountConvert.number : Globals.zero.number
            }
        }

        MonteText {
            id: addressPool
            objectName: "addressPool"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.95
            visible: !!(root.init && root.init.delegating)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Colors.transactionFeeText
            pixelSize: 14
            text: {
                const query = root.query || ({})
                if (query.poolName !== "N/A" && query.poolName !== undefined)
                    return qsTr("To pool name: \n%1").arg(String(query.poolName))
                return qsTr("To pool ID:\n%1").arg(String(query.poolID))
            }
            onVisibleChanged: {
                if (root.isWindowInitialized)
                    root.init.handleStakePoolDisplay()
            }
        }

        // --- Source, recipient, target wallet and return address --------------

        Item {
            width: parent.width
            height: 1
        }

        SendAddressField {
            id: fromField
            objectName: "fromField"
            form: root
            sendButton: sendButton
            width: parent.width
            visible: root.exchanging
            readOnly: true
            pointSize: 12
            inputPrompt: qsTr("From (%1)").arg(root.plainTicker)
            value: Globals.decorateAddress(root.queryAddress)
            hint: Globals.decorateAddress(root.queryAddress)
            next: toField

            // The field empties itself each time it is shown, which left the
            // source to its hint: greyed, and elided where it is wider than
            // the field. As the field's text it reads as a value and is
            // shown whole, from its start.
            function showSource() {
                if (visible)
                    changeValueTo(Globals.decorateAddress(root.queryAddress))
            }

            onVisibleChanged: showSource()
            Connections {
                target: root
                function onQueryAddressChanged() { fromField.showSource() }
            }
        }

        Item {
            width: parent.width
            visible: root.exchanging
            height: visible ? 1 : 0
        }

        Item {
            id: combinedTargetInput
            objectName: "combinedTargetInput"
            z: 1
            width: parent.width
            visible: !root.exchanging
            height: visible ? toField.height : 0

            Debounce {
                id: toFieldDebouncer
                interval: 500
                // One library query per pause in typing.
                onOutput: {
                    const type = TSApplication.addressType(Globals.selectedDevice, root.selectedWalletType,
                                                           toField.value)
                    Functions.settleAddressTag(type)
                    if (Globals.isSolana)
                        Functions.solanaCheck(type)
                }
            }

            SendAddressField {
                id: toField
                objectName: "toField"
                form: root
                sendButton: sendButton
                z: 1
                width: parent.width
                visible: !(root.init && root.init.delegating)
                readOnly: sendButton.checkingTX || root.dialogType === PopupSend3.DialogType.Speedup
                          || !!(root.init && (root.init.delegating || root.init.walletConnect))
                // Pasted whole: a payment link is longer than its address,
                // and what no address is the checks say.
                maxLength: 32767
                pointSize: 12
                hint: root.recipientHint()
                next: returnField.visible && !returnField.readOnly ? returnField : returnField.next

                onValueChanged: {
                    // A resolved address stands for the text that was
                    // resolved, no longer once the text changes.
                    root.destinationAddress = Qt.binding(function () { return toField.value ? toField.value : "" })
                    const current = Functions.currentInit()
                    current.destinationAddressUnresolved = ""
                    checkWhitespace()
                    if (!current.delegating)
                        sendButton.btnDisabled = false
                    toFieldDebouncer.input()
                }
                onVisibleChanged: hideBadInput()
            }
        }

        SendTargetWallet {
            id: targetWalletHolder
            objectName: "targetWalletHolder"
            form: root
            recipient: toField
            z: 1
            width: parent.width
        }

        SendAddressField {
            id: returnField
            objectName: "returnField"
            form: root
            sendButton: sendButton
            z: 1
            width: parent.width
            visible: changeReturnAddress.checked && (Globals.isCardano || Globals.isBitcoin)
            readOnly: sendButton.checkingTX
            hint: qsTr("eg. %1").arg(Globals.decorateAddress(root.queryDisplayAddress))
            inputPrompt: qsTr("Return address")
            maxLength: 32767
            pointSize: 12
            next: destinationTagField.visible && !destinationTagField.readOnly ? destinationTagField
                                                                                 : destinationTagField.next
            onValueChanged: {
                // A resolved address stands for the text that was resolved,
                // no longer once the text changes.
                root.returnAddress = Qt.binding(function () { return returnField.value })
                checkWhitespace()
            }
        }

        Item {
            width: parent.width
            visible: root.exchanging
            height: visible ? 1 : 0
        }

        // --- Amount, memo, deposit, gas-limit and manual-fee fields ----------

        MobileInput {
            id: amtField
            objectName: "amtField"
            leftToRight: true

            // Send-all: the balance less the fees, held off the field's text
            // while the text is rewritten.
            function updateValue() {
                if (!checkboxValue) {
                    if (!badInput)
                        hideBadInput()
                    vars.sendAmtTSValue.reBind()
                    return
                }
                vars.sendAmtTSValue.unBind()
                if (root.init && root.init.walletConnect && root.init.transfering === "APPROVE") {
                    changeValueTo(vars.maxAmountTSValue.stringMinFormatted)
                    vars.sendAmtTSValue.reBind()
                    return
                }
                if (vars.maxAmountTSValue.isNegative) {
                    Globals.logIfDebug("NEGATIVE maxAmountTSValue !!")
                    changeValueTo("0")
                    vars.sendAmtTSValue.reBind()
                    return
                }
                if (!Globals.isTron)
                    changeValueTo(vars.queryAmountConvert.stringMinFormatted)
                Functions.refreshSendAllAmt()
                Functions.refreshBadAmtInput()
                vars.sendAmtTSValue.reBind()
            }

            width: parent.width
            height: visible ? implicitHeight : 0
            inputPrompt: qsTr("Amount")
            auxillaryString: root.plainTicker
            hint: root.exchanging ? qsTr("Minimum amount: %1 %2").arg(minExchangeValue.string).arg(root.plainTicker)
                                  : ""
            defaultCheckboxValue: false
            checkboxLabel: root.isWindowInitialized ? Functions.sendAllText() : ""
            // A site's amount stands alone in its field: no switch hides its
            // last places, unless the user changes an approval's.
            checkboxActive: root.dialogType === PopupSend3.DialogType.Speedup ? !readOnly || changeAmt.checked
                                                                              : !(root.init && root.init.walletConnect)
                                                                                || changeAmt.checked
            readOnly: checkboxValue || sendButton.checkingTX
                      || (root.dialogType === PopupSend3.DialogType.Speedup && !changeAmt.checked)
                      || !!(root.init && root.init.delegating)
                      || (!!(root.init && root.init.walletConnect) && !changeAmt.checked)
            showPasteIcon: false
            // The room is the validator's, which says so: a length limit
            // would drop the key past it without a word.
            maxLength: 32767
            // As many places as the send amount has.
            validator: TSAmountValidator {
                id: amtValidator
                decimalSeparator: Globals.localizedDecimal
                groupSeparator: Globals.localizedGroupSeperator
                places: vars.sendAmtTSValue.multPlaces
                room: 30
            }
            // The amount the text means; the text stays as the user wrote it.
            // Read again when the separators change as well as the text.
            readonly property string amountValue: {
                void amtValidator.decimalSeparator
                void amtValidator.groupSeparator
                return amtValidator.amountText(value)
            }
            visible: !(root.init && (root.init.delegating || root.init.isNFT))
            next: root.init && root.init.hasGas ? feeCountField
                                                : transactionCostField.visible ? transactionCostField : null
            onValueChanged: Functions.refreshBadAmtInput()
            onCheckBoxChanged: updateValue()
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item {
            width: parent.width
            visible: amtField.visible
            height: visible ? 1 : 0
        }

        MobileInput {
            id: destinationTagField
            objectName: "destinationTagField"

            readonly property bool isMemo: !!(root.init && root.init.hasMemo)

            width: parent.width
            height: visible ? implicitHeight : 0
            visible: !!(root.init && (root.init.hasMemo || root.init.hasDestinationTag)) && !root.exchanging
            readOnly: vars.destinationTagUnsupported || vars.memoDisabledByAddressType || sendButton.checkingTX
            inputPrompt: isMemo ? qsTr("Memo") : qsTr("Destination tag")
            // What the recipient's address rules out shows as the hint, never
            // as a value the send steps would read.
            hint: vars.memoDisabledByAddressType ? qsTr("The destination address does not support this feature.")
                                                 : isMemo ? qsTr("eg. 'My Transaction #512'") : qsTr("eg. 3170")
            // A tag is read as amounts are, digits of any script and the
            // grouping a paste carries; its range is told by a line.
            readonly property WholeNumber tag: WholeNumber {}
            maxLength: vars.destinationTagUnsupported ? 1000 : isMemo ? 28 : 32767
            validator: isMemo ? null : tag.validator
            next: root.init && root.init.delegating ? "" : amtField
            onValueChanged: {
                hideBadInput()
                Functions.refreshBadAmtInput()
            }
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item {
            width: parent.width
            visible: destinationTagField.visible
            height: visible ? 1 : 0
        }

        MobileInput {
            id: depositField
            objectName: "depositField"
            leftToRight: true
            width: parent.width
            height: visible ? implicitHeight : 0
            visible: !!(root.init && root.init.delegating)
            readOnly: true
            inputPrompt: qsTr("Deposit")
            value: vars.selectedWalletKeyDeposit.string !== "" ? vars.selectedWalletKeyDeposit.string
                                                               : Globals.zero.string
            textOnActivate: vars.selectedWalletKeyDeposit.string
            auxillaryString: root.plainTicker
            checkboxActive: false
            defaultCheckboxValue: false
            maxLength: 30
            validator: TSAmountValidator {
                decimalSeparator: Globals.localizedDecimal
                groupSeparator: Globals.localizedGroupSeperator
                // The network's places come as an amount from the currency
                // list, empty for a network it does not hold.
                places: {
                    if (!(root.init && root.init.isToken))
                        return vars.sendAmtTSValue.multPlaces
                    const places = Globals.findCurrency(Globals.selectedWalletParentWalletType).decimalPlaces
                    return Number(typeof places === "object" ? TSApplication.amountToString(places, 10) : places) || 0
                }
            }
        }

        Item {
            width: parent.width
            visible: depositField.visible
            height: visible ? 1 : 0
        }

        MobileInput {
            id: feeCountField
            objectName: "feeCountField"
            leftToRight: true
            width: parent.width
            height: visible ? implicitHeight : 0
            visible: !!(root.init && root.init.hasGas)
            inputPrompt: qsTr("Gas limit")
            value: root.init && root.init.isToken ? (root.init.hasGas ? "150000" : "1")
                                                  : (root.init && root.init.hasGas ? "21000" : "1")
            readOnly: sendButton.checkingTX
            readonly property WholeNumber gasLimit: WholeNumber {
                room: 40
            }
            maxLength: 32767
            validator: gasLimit.validator
            next: transactionCostField.visible ? transactionCostField : null
            onValueChanged: Functions.gasLimitCheck()
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item {
            width: parent.width
            visible: feeCountField.visible
            height: visible ? 1 : 0
        }

        MonteText {
            id: warningNoFees
            objectName: "warningNoFees"
            width: parent.width
            visible: feeMapCalculator.feeHasError && Globals.selectedWalletHasFee && feeMapCalculator.hasUnspent
            height: visible ? implicitHeight : 0
            pixelSize: 12
            color: Colors.red
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.")
        }

        MobileInput {
            id: transactionCostField
            objectName: "transactionCostField"
            leftToRight: true
            width: parent.width
            height: visible ? implicitHeight : 0
            visible: (feeMapCalculator.feeHasError || manualMode.checked) && Globals.selectedWalletHasFee
            inputPrompt: root.init && root.init.hasGas ? qsTr("Gas price")
                         : Globals.selectedWallletBaseType === TSInfo.BT_polkadot ? qsTr("Transaction tip")
                                                                                   : qsTr("Transaction fee")
            auxillaryString: readOnly ? ""
                             : root.init && root.init.hasGwei ? "Gwei"
                             : root.init && root.init.isToken ? Globals.selectedWalletParentWalletTicker
                                                              : root.plainTicker
            readOnly: Globals.selectedWalletFeeType === TSInfo.FT_Fixed || sendButton.checkingTX
            // A fixed fee shows where the value would stand, never as the value.
            hint: readOnly && Globals.selectedWalletFeeType === TSInfo.FT_Fixed
                  ? "%1 %2".arg(vars.totalTransactionFee.string).arg(Globals.selectedWalletParentWalletTicker) : ""
            maxLength: 32767
            validator: TSAmountValidator {
                id: costValidator
                decimalSeparator: Globals.localizedDecimal
                groupSeparator: Globals.localizedGroupSeperator
                places: 18
                room: 40
                wholeDigitFirst: true
            }
            onVisibleChanged: {
                if (!visible || readOnly)
                    return
                changeValueTo(root.init && root.init.hasGas
                              ? transactionFeeSliderElement.transactionCostGwei.string
                              : transactionFeeSliderElement.trxSliderValue.stringMinFormatted)
            }
            onValueChanged: {
                // The line said of the text before: a text typed on from one
                // that read two ways or was unfinished is read anew.
                hideBadInput()
                if (!visible || value === "")
                    return
                const amount = costValidator.amountText(value)
                if (root.init && root.init.hasGwei) {
                    transactionFeeSliderElement.transactionCostGwei.string = amount
                    vars.transactionCost.number = transactionFeeSliderElement.transactionCostGwei.number
                } else {
                    transactionFeeSliderElement.trxSliderValue.string = amount
                    vars.transactionCost.number = transactionFeeSliderElement.trxSliderValue.number
                    Functions.refreshSendAllAmt()
                }
                Functions.refreshBadAmtInput()
                if (amtField.checkboxValue)
                    amtField.updateValue()
            }
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        // --- Fee slider frame, totals and the live exchange quote ------------

        Item {
            width: parent.width
            visible: transactionFeeSliderElement.isAvailable
            height: visible ? 1 : 0
        }

        Rectangle {
            id: feeSliderFrame
            objectName: "feeSliderFrame"
            width: parent.width
            visible: transactionFeeSliderElement.isAvailable
            height: visible ? 55 : 0
            radius: 10
            border.width: 1
            border.color: Colors.searchBarBorder
            color: Colors.transactionBG

            TransactionFeeSlider {
                id: transactionFeeSliderElement
                objectName: "transactionFeeSliderElement"
                sendScreen3: true
                readOnly: sendButton.checkingTX
                feeMap: feeMapCalculator
                hasGas: !!(root.init && root.init.hasGas)
                feeUnknown: vars.feeUnknown
                width: feeSliderFrame.width
                height: isAvailable ? 33 * Globals.pixelScaleFactor : 0
                anchors.verticalCenter: parent.verticalCenter

                onValueChanged: {
                    vars.transactionCost.stringMultiplied = trxSliderValue.stringMultiplied
                    sendButton.btnDisabled = false
                    transactionCostGwei.number = vars.transactionCost.number
                    if (amtField.checkboxValue)
                        amtField.updateValue()
                }
                onManualModeDeploy: {
                    manualMode.checked = true
                    sendButton.btnDisabled = false
                }

                MonteText {
                    id: feeSliderLabel
                    objectName: "feeSliderLabel"
                    width: parent.width
                    anchors.top: parent.top
                    anchors.topMargin: -28
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    pixelSize: 14
                    // The lists' fee grey, as the fee it names and the
                    // form's other fee lines: the network grey was 4.2 to 1
                    // on the dark form.
                    color: Colors.transactionFeeText
                    textFormat: Text.PlainText
                    text: root.init && root.init.hasGas ? qsTr("Gas price")
                          : Globals.selectedWallletBaseType === TSInfo.BT_polkadot ? qsTr("Transaction tip")
                                                                                   : qsTr("Transaction fee")
                }
            }
        }

        // Room for the fee's error line, which stands under the frame.
        Item {
            width: 1
            height: {
                const slider = transactionFeeSliderElement
                if (!feeSliderFrame.visible || slider.errorOverhang <= 0)
                    return 1
                return Math.max(1, slider.y + slider.height + slider.errorOverhang - feeSliderFrame.height + 6)
            }
        }

        TotalAmountContainer {
            id: totalAmountContainer
            objectName: "totalAmountContainer"

            readonly property bool approval: !!(root.init && root.init.transfering === "APPROVE"
                                                && root.init.walletConnect)

            width: parent.width
            visible: !root.exchanging && !(root.init && root.init.delegating)
                     && !(Globals.isTron && TSTransactionParameters.tron.callFunction === TSInfo.ETHC_Unknown)
            isTransfering: !!(root.init && root.init.transfering)
            hideTotalString: approval || (TSTransactionParameters.solana.type === TSInfo.SF_CustomInstructions
                                          && !TSTransactionParameters.solana.siteTransfer)
            hideRelayFee: root.relayFeeShown
            relayFeeAmount: vars.relayFee.stringMinFormatted
            totalAmountCrypto: approval ? "" : vars.totalAmountWithFee.string + " " + (root.init ? root.init.ticker : "")
            totalAmountFiat: root.customCurrency ? "" : vars.totalAmtActualFiatTSValue.stringNullFiatFormatted
            feeAmountCrypto: root.feeText
            feeAmountFiat: Globals.selectedWalletHasFee && !vars.feeUnknown
                           ? vars.totalFeeAmountActualFiatTSValue.stringNullFiatFormatted : ""
            cardanoAdditional: vars.cardanoTokenFee.stringMinFormatted
        }

        TotalAmountContainer {
            id: totalDelegatingAmountContainer
            objectName: "totalDelegatingAmountContainer"
            width: parent.width
            visible: !!(root.init && root.init.delegating)
            totalString: root.dialogType === PopupSend3.DialogType.Unregister ? qsTr("Return") : qsTr("Total")
            hideRelayFee: root.relayFeeShown
            totalAmountCrypto: (root.dialogType === PopupSend3.DialogType.Unregister
                                ? vars.totalDeregisterTransactionPrice.string
                                : vars.totalDelegationTransactionPrice.string) + " " + parentTicker
            totalAmountFiat: root.customCurrency ? "" : vars.totalAmtDelegatingActualFiatTSValue.stringNullFiatFormatted
            feeAmountCrypto: root.feeText
            feeAmountFiat: Globals.selectedWalletHasFee && !vars.feeUnknown
                           ? vars.totalFeeAmountActualFiatTSValue.stringNullFiatFormatted : ""
            cardanoAdditional: vars.cardanoTokenFee.stringMinFormatted
        }

        TotalAmountContainer {
            id: totalAmountContainerExchange
            objectName: "totalAmountContainerExchange"
            property bool fetchingTxDetails: false

            width: parent.width
            visible: root.exchanging
            isExchange: true
            totalString: qsTr("From")
            exchangeString: qsTr("To")
            hideRelayFee: root.relayFeeShown
            totalAmountCrypto: vars.totalAmountWithFee.string + " " + (root.init ? root.init.ticker : "")
            // An exchange source whose price is unknown reads "N/A", not 0.
            totalAmountFiat: root.customCurrency ? "" : vars.totalAmtActualFiatTSValue.stringNullFiatFormatted
            exchangeAmountCrypto: fetchingTxDetails
                                  ? qsTr("Loading live rate...")
                                  : exchangeAmount.stringMinFormatted + " "
                                    + Globals.filterHTMLUserInput(TSCurrencies.dataFromRow(vars.currencyIndex, "shortName"))
            exchangeAmountFiat: ""
            feeAmountCrypto: root.feeText
            feeAmountFiat: Globals.selectedWalletHasFee && !vars.feeUnknown
                           ? vars.totalFeeAmountActualFiatTSValue.stringNullFiatFormatted : ""

            TSValue {
                id: exchangeAmountMultiplier
                Component.onCompleted: number64 = 10
            }
            TSValueCrypto {
                id: exchangeAmount
                multiplier: root.query && Functions.present(root.query.multiplier) ? root.query.multiplier
                                                                                  : exchangeAmountMultiplier.number
            }
            TSValueCrypto {
                id: minExchangeValue
                stringMultiplied: root.query && Functions.present(root.query.minAmountStringMultiplied)
                                  ? root.query.minAmountStringMultiplied : "0"
            }
            TSValueCrypto {
                id: maxExchangeValue
                stringMultiplied: root.query && Functions.present(root.query.maxAmountStringMultiplied)
                                  ? root.query.maxAmountStringMultiplied : "0"
            }

            Connections {
                target: vars.sendAmtTSValue
                function onNumberChanged() {
                    if (!root.exchanging)
                        return
                    totalAmountContainerExchange.fetchingTxDetails = true
                    if (minExchangeValue.compare(vars.sendAmtTSValue.number) > 0
                            || maxExchangeValue.compare(vars.sendAmtTSValue.number) < 0) {
                        totalAmountContainerExchange.fetchingTxDetails = false
                        return
                    }
                    debounceTimer.restart()
                }
            }

            Timer {
                id: debounceTimer
                interval: 500
                // A request that failed to go out marks this quote only; the
                // form's own `stop` would abort the sends that follow.
                property bool quoteFailed: false
                onTriggered: {
                    if (!root.visible)
                        return
                    // An amount changed just before Send: the attempt asks
                    // for its binding offer through the same answer slot,
                    // and a quote asked now would take the offer's answer
                    // and leave the attempt waiting for good.
                    if (sendButton.checkingTX || Send.attemptHeld()) {
                        totalAmountContainerExchange.fetchingTxDetails = false
                        return
                    }
                    try {
                        Globals.transactionGenerator.getExchangeDetails(
                                    Globals.selectedDevice, root.query.exchangeId, root.selectedWalletType,
                                    root.queryAddress, root.query.toCurrency, null, vars.sendAmtTSValue.number,
                                    root.query.exchangeOfferType, false, null, root.exchangeQuoteArrived)
                    } catch (e) {
                        Globals.logIfDebug("ERROR #29: " + e)
                        quoteFailed = true
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 1
        }

        // --- Advanced options -----------------------------------------------
        // The line and its drawer show when one of the options applies to
        // this form (hasAdvancedOptions(), asked at each opening); the
        // drawer opens only in advanced mode.

        MonteText {
            id: speText
            objectName: "speText"
            visible: false
            height: visible ? contentHeight + 15 : 0
            verticalAlignment: Text.AlignBottom
            pixelSize: 13
            color: Colors.highlightText
            textFormat: Text.PlainText
            text: qsTr("Advanced options")

            // Shown or hidden, with the form too: the drawer starts closed.
            onVisibleChanged: advancedStuff.deployed = false

            MakeClickable {
                id: clickedItem
                objectName: "clickedItem"
                keyName: speText.text
                onClicked: root.toggleAdvancedOptions()
            }

            Image {
                id: iconTitle
                objectName: "iconTitle"
                property string icon: advancedStuff.deployed ? "up" : "right"
                anchors.left: parent.right
                anchors.leftMargin: 5
                anchors.bottom: parent.bottom
                height: visible ? implicitHeight : 0
                source: "image://icons/" + icon + "#" + String(speText.color)
                sourceSize.width: Math.trunc(13 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(13 * Globals.pixelScaleFactor)

                MakeClickable {
                    objectName: "iconClick"
                    onClicked: function (mouse) { clickedItem.clicked(mouse) }
                }
            }
        }

        TSDetailsWindow {
            id: advancedStuff
            objectName: "advancedStuff"
            width: parent.width
            visible: speText.visible

            CustomCheckbox {
                id: manualMode
                objectName: "manualMode"
                readonly property bool deployed: Globals.selectedWalletFeeType !== TSInfo.FT_Fixed
                visible: deployed
                enabled: AppSettings.advancedMode
                padding: 9
                labelSize: 13 * Globals.pixelScaleFactor
                labelColor: Colors.white
                width: mainGrid.width
                maxWidth: mainGrid.width
                height: 13
                label: qsTr("Manual mode")

                AdvancedModeHint {}
            }

            // Enabled by advanced mode, as its two neighbours are.
            CustomCheckbox {
                id: changeAmt
                objectName: "changeAmt"
                readonly property bool deployed: !!(root.init && (root.init.isSpeedup
                                                                  || root.init.transfering === "APPROVE"))
                visible: deployed
                enabled: AppSettings.advancedMode
                padding: 9
                labelSize: 13 * Globals.pixelScaleFactor
                labelColor: Colors.white
                width: mainGrid.width
                maxWidth: mainGrid.width
                height: visible ? 13 : 0
                label: qsTr("Change amount")

                onCheckedChanged: {
                    if (!root.init || root.init.transfering !== "APPROVE")
                        return
                    if (checked) {
                        amtField.enabled = true
                        amtField.visible = true
                        return
                    }
                    amtField.enabled = false
                    if (root.init.walletConnect && !root.init.isNFT)
                        amtField.changeValueTo(Functions.siteAmountText())
                }

                AdvancedModeHint {}
            }

            Debounce {
                id: useRewarsTimer
                interval: 1
                onOutput: useRewards.checked = true
            }

            CustomCheckbox {
                id: useRewards
                objectName: "useRewards"
                readonly property bool deployed: Globals.selectedWallletBaseType === TSInfo.BT_cardano
                                                 && vars.rewardAmt.stringMultiplied !== "0"
                // The wallet takes part in on-chain governance (it names a
                // representative); only then can its rewards be withdrawn.
                readonly property bool voted: {
                    const wallet = Globals.findWallet(Globals.selectedWalletType,
                                                      root.init ? root.init.walletAddress : "")
                    if (!wallet || wallet === -1 || !wallet.extraBalances
                            || wallet.extraBalances.delegatedRepresentativeType === undefined)
                        return false
                    return wallet.extraBalances.delegatedRepresentativeType !== TSInfo.DRT_None
                }
                visible: deployed
                enabled: deployed && voted
                padding: 9
                labelSize: 13 * Globals.pixelScaleFactor
                labelColor: Colors.white
                width: mainGrid.width
                maxWidth: mainGrid.width
                height: visible ? 13 : 0
                label: qsTr("Use rewards")

                onCheckedChanged: {
                    if (!Globals.isCardano || !root.init)
                        return
                    if (checked) {
                        root.init.delegatingAction = "withdraw"
                        root.titleText = qsTr("Withdraw")
                        vars.maxAmountTSValue.number = vars.queryAmountConvert.number
                        return
                    }
                    root.init.delegatingAction = "None"
                    root.titleText = qsTr("Send")
                    vars.maxAmountTSValue.number = TSApplication.sub256(vars.queryAmountConvert.number,
                                                                          vars.rewardAmt.number)
                }

                // Passive: the pointer is followed over the whole row, the
                // switch's own click areas keep their clicks.
                HoverHandler {
                    id: rewardsHover
                    objectName: "rewardsHover"
                }

                TSTooltip {
                    objectName: "rewardsTip"
                    anchorTo: useRewards
                    direction: topDirection
                    showCondition: rewardsHover.hovered && useRewards.enabled
                    context: qsTr("Include staking rewards in transaction.")
                }

                TSTooltip {
                    objectName: "governanceTip"
                    anchorTo: useRewards
                    direction: topDirection
                    showCondition: rewardsHover.hovered && !useRewards.voted
                    context: qsTr("You must engage in on-chain governance.")
                }
            }

            // The Cardano transaction's time to live, in minutes: 10 to
            // 9999, 120 unless the user sets it.
            Item {
                id: ttlRow
                objectName: "ttlRow"
                readonly property bool deployed: Globals.selectedWallletBaseType === TSInfo.BT_cardano
                visible: deployed
                width: mainGrid.width
                height: 13

                CustomCheckbox {
                    id: setTTLCheckBox
                    objectName: "setTTLCheckBox"
                    property var ttlVal
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    hasInput: true
                    rightPadding: 0
                    labelSize: 13 * Globals.pixelScaleFactor
                    labelColor: Colors.white
                    height: visible ? 13 : 0
                    enabled: Globals.selectedWallletBaseType === TSInfo.BT_cardano && AppSettings.advancedMode

                    onCheckedChanged: {
                        if (checked)
                            return
                        ttlInput.text = "120"
                        if (root.init)
                            root.init.ttl = 120
                    }
                }

                MonteText {
                    id: ttlText
                    objectName: "ttlText"
                    anchors.left: setTTLCheckBox.right
                    anchors.leftMargin: 2.5
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 13
                    color: Colors.white
                    textFormat: Text.PlainText
                    text: qsTr("Set TTL to")
                }

                TSQuickTextInput {
                    id: ttlInput
                    objectName: "ttlInput"
                    z: 10000
                    anchors.left: ttlText.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    text: "120"
                    maximumLength: 4
                    inputMethodHints: Qt.ImhDigitsOnly
                    color: Colors.white
                    font.family: Style.monte.font.family
                    font.pixelSize: Globals.textPixelSize(13)
                    readOnly: !setTTLCheckBox.checked

                    onTextChanged: {
                        setTTLCheckBox.ttlVal = text
                        ttlDebouncer.input()
                    }
                }

                MonteText {
                    id: ttlTextMin
                    objectName: "ttlTextMin"
                    anchors.left: ttlInput.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 13
                    color: Colors.white
                    textFormat: Text.PlainText
                    text: qsTr("minutes")
                }

                Debounce {
                    id: ttlDebouncer
                    objectName: "ttlDebouncer"
                    interval: 500

                    // The minutes of `number` (a text) when it is 10 or more;
                    // anything else puts the default back.
                    function checkTTL(number) {
                        if (isNaN(number)) {
                            Globals.logIfDebug("Enter valid number for TTL!")
                            ttlInput.text = "120"
                            root.init.ttl = 120
                            return -1
                        }
                        if (parseInt(number) < 10 || number === "" || number === undefined) {
                            Globals.logIfDebug("Enter TTL 10 or more!")
                            ttlInput.text = "120"
                            root.init.ttl = 120
                            return parseInt(number)
                        }
                        if (setTTLCheckBox.checked) {
                            root.init.ttl = parseInt(number)
                            ttlInput.text = number
                            return parseInt(number)
                        }
                        return undefined
                    }

                    onOutput: {
                        if (checkTTL(setTTLCheckBox.ttlVal) < 10)
                            ttlInput.text = "120"
                    }
                }
            }

            CustomCheckbox {
                id: changeReturnAddress
                objectName: "changeReturnAddress"
                readonly property bool deployed: Globals.isBitcoin || Globals.isCardano
                visible: deployed
                enabled: AppSettings.advancedMode
                padding: 9
                labelSize: 13 * Globals.pixelScaleFactor
                labelColor: Colors.white
                width: mainGrid.width
                maxWidth: mainGrid.width
                height: 13
                label: qsTr("Use different return address")

                AdvancedModeHint {}
            }
        }
    }

    // Over a switch that advanced mode turns on: while the mode is off the
    // pointer over it tells how to use it.
    component AdvancedModeHint: Item {
        id: hint
        anchors.fill: parent
        // Above the switch's own areas, which would keep the pointer from
        // it; it takes no click, so the switch keeps them.
        z: 600

        HoverHandler {
            id: hintHover
        }

        TSTooltip {
            objectName: "advancedModeTip"
            anchorTo: hint.parent
            direction: topDirection
            showCondition: hintHover.hovered && !AppSettings.advancedMode
            context: qsTr("Turn on advanced mode to use this feature.")
        }
    }

    // A click on "Advanced options" or its arrow: the drawer opens or
    // closes in advanced mode; outside it the form steps aside, keeping
    // what was typed, for a note on where the mode is turned on.
    function toggleAdvancedOptions() {
        if (AppSettings.advancedMode) {
            advancedStuff.deployed = !advancedStuff.deployed
            return
        }
        root.forceVisible = false
        root.hide(function () {
            Globals.popupConfirm({
                titleText: qsTr("Info"),
                bodyText: qsTr("You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!"),
                okButtonText: qsTr("Open settings"),
                timedConfirm: false,
                confirmCallback: function () {
                    root.forceVisible = true
                    root.visible = false
                    Globals.switchView("settings")
                    Globals.showSettings(Settings.DialogType.Preferences)
                },
                closeCallback: function () {
                    root.show(false, function () {
                        Globals.allowAnyTSButtons = true
                        root.forceVisible = true
                    })
                }
            })
        }, true)
    }

    // --- Footer -------------------------------------------------------------

    PopupFooter {
        id: formButtons
        objectName: "formButtons"

        // The popup that stands in the form's place while the device signs
        // or the transaction goes out; the send steps set and clear it.
        property var unclosablePopup: null

        popupRoot: root
        anchors.top: fieldsArea.bottom
        topOffset: speText.visible ? 0 : 25

        PopupStandardButtonWithCancel {
            id: sendButton
            objectName: "sendButton"

            // What one step of the send hands to a later one.
            property bool checkingTX: false
            property bool preparingTransaction: false
            property bool updateBiometryStoredPass: false
            property bool skipAutoParameters: !!(root.init && root.init.skipAutoParameters)
            property string trx_a8_password: ""
            property var trx_5_exchangeTXID
            property var trx_5_exchangeDestinationAddr
            property var trx_5_exchangeDestinationId
            property var trx_5_exchangeKYCRequired
            property var trx_5_exchangeKYCAddress
            property var trx_5_exchangeValidUntil
            property var trx_5_xDstId
            property var trx_5_exchangefromTypeExchange
            property var trx_5_exchangetoTypeExchange
            property string trx_5_exchangeTxIdString: ""
            property string queryAddress: root.queryAddress
            // What the exchange delivers, in the target currency's units.
            property TSValueCrypto trx_5_exchangeToAmountTSValue: TSValueCrypto {
                multiplier: {
                    const given = TSCurrencies.dataFromRow(vars.currencyIndex, "multiplier")
                    return Functions.present(given) && !Functions.isZero(given) ? given : Globals.one.number
                }
            }

            popupRoot: root
            // A caller naming no text gets the popup's default ("Confirm");
            // one that passes an empty text gets "Send".
            btnText: checkingTX ? qsTr("Checking transaction...")
                                : root.okButtonText !== "" ? root.okButtonText : qsTr("Send")
            busy: checkingTX
            // Until a check or a step sets it directly, from when on it
            // holds what was set last.
            btnDisabled: totalAmountContainerExchange.fetchingTxDetails || checkingTX || preparingTransaction
                         || vars.maxAmountTSValue.string === "0"
            // Many steps give Send back (an edited address, fee or gas
            // limit, a step that failed); none of them over a number field
            // that refuses its text or says what is wrong with it.
            onBtnDisabledChanged: {
                if (btnDisabled || !root.isWindowInitialized)
                    return
                const refused = Functions.refusedField()
                if (refused === "")
                    return
                btnDisabled = true
                if (refused.trim() !== "")
                    btnDisabledTooltip = refused
            }

            Component.onCompleted: root.onReturn = function () { sendButton.forceClick() }

            onClicked: {
                // A run under way, also one whose checks enabled the button
                // again: this press starts no second one.
                if (checkingTX || Send.attemptHeld())
                    return
                // A failure ended its own run; this press is a new one.
                root.stop = false
                try {
                    vars.sendAmountSubtract.number = Globals.zero.number
                    root.willCreateAccount = false
                    vars.willCreateAccount = false
                    checkingTX = true
                    preparingTransaction = true
                    Functions.clearTxParams()
                    Send.trx_0_verifyInputs()
                } catch (error) {
                    Globals.logIfDebug("ERROR #30: " + error)
                    root.stop = true
                }
                if (root.stop) {
                    Functions.abortTransaction()
                    throw new Error("ERROR: sendButton.onClicked failed!")
                }
            }
            onCancelled: {
                Functions.clearTxParams()
                Functions.abortTransaction()
                Send.stopCheckingTX()
                amtField.checkboxValue = false
            }
        }
    }

    // A name lookup's answer, taken only while this form waits for it: an
    // answer that comes after the form closed or the check was cancelled
    // would go on with a send nobody is looking at.
    Connections {
        target: TSWallets
        function onNameResolved(err, walletType, domainName, address) {
            if (!root.visible || !sendButton.checkingTX)
                return
            scriptAccess.send().trx_0_nameAnswered(err, walletType, domainName, address)
        }
    }

    // The answer for `field`'s text (the send steps ask):
    // "ignored" (not this field's text), "refused" or "accepted".
    function takeResolvedName(field, recipient, err, domainName, address) {
        if (domainName !== field.value)
            return "ignored"
        const query = root.query || ({})
        const currency = root.exchanging ? TSCurrencies.dataFromRow(vars.currencyIndex, "shortName")
                                         : Globals.selectedWalletName
        const errorText = qsTr("That is not a valid %1 address.").arg(String(currency))
        const transfer = !!root.init && root.init.transfering === "TRANSFER"
        const transferText = qsTr("That is not a valid %1 address.").arg(String(query.sendToNwtworkName))
        const name = recipient ? "toField" : "returnField"
        if (err !== TSInfo.EC_NO_ERROR) {
            field.showBadInput(errorText)
            Globals.logIfDebug(name + " RESOLVED ADDRESS: That is not a valid address")
            sendButton.btnDisabledTooltip = errorText
            sendButton.btnDisabled = true
            if (transfer) {
                field.showBadInput(transferText)
                sendButton.btnDisabledTooltip = transferText
            }
            Send.stopCheckingTX()
            return "refused"
        }
        sendButton.btnDisabled = false
        const type = Globals.isSolana && root.init.isNFT ? TSInfo.WT_solanaSplCustom : vars.destinationWalletType
        if (!TSApplication.isInputValid(type, TSInfo.IT_address, address)) {
            field.showBadInput(recipient && transfer ? transferText : errorText)
            Globals.logIfDebug(name + " That is not a valid address.")
            Send.stopCheckingTX()
            return "refused"
        }
        // Where the build reads it, until the field's text changes.
        if (recipient) {
            root.destinationAddress = address
            root.init.destinationAddressUnresolved = domainName
        } else {
            root.returnAddress = address
        }
        return "accepted"
    }

    function openWarningLink(link) {
        const text = String(link)
        const site = MakerConfig.makerSite
        const own = site !== "" && text.indexOf(site + "/") === 0
        Globals.openLink(text, !own)
    }

    // The recipient's grey example text.
    function recipientHint() {
        const query = root.query || ({})
        if (root.exchanging)
            return ""
        if (root.init && root.init.delegating)
            return qsTr("%1 (%2)").arg(String(query.poolName)).arg(String(query.poolID))
        if (root.init && root.init.transfering === "TRANSFER") {
            if (vars.egWalletName === "")
                return qsTr("Please use valid %1 address here!").arg(String(query.sendToNwtworkName))
            return qsTr("eg. %1").arg(vars.egWalletName)
        }
        return qsTr("eg. %1").arg(Globals.decorateAddress(root.queryDisplayAddress))
    }
}

import QtQuick
import com.quennic.tessaro 1.0
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/Init.class.js" as TSSendPrepareTransaction
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/Functions.js" as Functions
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/SendFunctions.js" as Send
import "qrc:/com/quennic/tessaro/gui/Common/Components/SendScreen2/Processors.js" as Cproc

// The send form as the send scripts know it: its window types, properties,
// item ids and the handlers that set a window up, on the popup base. The
// send scripts run here until the send form stands, and this form stays the
// test of what they ask of it.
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

    property int dialogType: SendTestForm.DialogType.None
    readonly property int selectedWalletType: Globals.selectedWalletType
    property string destinationAddress: toField.value
    property string returnAddress: returnField.value
    property string checkAddress: destinationAddress
    property bool isWindowInitialized: false
    property bool isFullyShown: false
    property bool inTheMidleOfTransaction: false
    property bool stop: false
    property bool willCreateAccount: false
    property bool hideAsSoonAsVisible: false
    property var hideFunction: function () {}
    property var init
    // What the set-up's diagnostic text said last.
    property string lastInfo: ""

    readonly property alias vars: vars
    readonly property alias scripts: scriptAccess
    readonly property alias fees: feeMapCalculator
    // The form's items by their ids, for the tests.
    readonly property var parts: ({
        toField: toField, fromField: fromField, returnField: returnField, amtField: amtField,
        destinationTagField: destinationTagField, feeCountField: feeCountField,
        transactionCostField: transactionCostField, depositField: depositField,
        transactionFeeSliderElement: transactionFeeSliderElement, sendButton: sendButton, warning: warning,
        addressFrom: addressFrom, addressPool: addressPool, titleNew: titleNew, manualMode: manualMode,
        changeAmt: changeAmt, changeReturnAddress: changeReturnAddress, useRewards: useRewards,
        setTTLCheckBox: setTTLCheckBox, tokenIDValue: tokenIDValue, tokenIDValueWC: tokenIDValueWC,
        exchangeAmount: exchangeAmount, exchangeCrypto: exchangeCrypto, minExchangeValue: minExchangeValue,
        maxExchangeValue: maxExchangeValue, debounceTimer: debounceTimer,
        totalAmountContainer: totalAmountContainer, totalAmountContainerExchange: totalAmountContainerExchange,
        formButtons: formButtons, body: body
    })

    popupWidth: 740
    popupHeight: 1000
    // Return and Enter press Send, as the button does.
    onReturn: function () { root.pressSend() }

    // A press of Send (button, Enter, Return): a disabled button ignores it.
    function pressSend() {
        if (sendButton.btnDisabled)
            return
        sendButton.clicked()
    }

    onInTheMidleOfTransactionChanged: {
        if (!inTheMidleOfTransaction)
            sendButton.checkingTX = false
    }

    function setUpWindow() {
        init = new TSSendPrepareTransaction.Init(selectedWalletType)
        vars.resetAll()
        // Kept for the tests to read rather than printed at every set-up.
        lastInfo = init.displayInfo()
    }

    function initPopup() {
        inTheMidleOfTransaction = false
        vars.initialInit = true
        setUpWindow()
        root.visible = true
        toField.forceFocus()
    }

    onVisibleChanged: {
        isWindowInitialized = false
        if (!visible) {
            isFullyShown = false
            return
        }
        if (inTheMidleOfTransaction)
            return
        try {
            setUpWindow()
        } catch (error) {
            Globals.logIfDebug("STOP INIT: " + error)
            stop = true
            const wc = init && init.walletConnect
            root.hide(function () {
                root.hideFunction()
                if (wc)
                    Globals.showWalletConnectWindow(true)
            }, true)
        }
    }

    onFullyShown: {
        isFullyShown = true
        Functions.setDefaultGasLimit()
        if (hideAsSoonAsVisible) {
            const wc = init && init.walletConnect
            root.hide(function () {
                root.hideFunction()
                if (wc)
                    Globals.showWalletConnectWindow(true)
            }, true)
        }
        hideAsSoonAsVisible = false
        Functions.refreshBadAmtInput()
        toField.forceFocus()
    }

    Component.onCompleted: init = new TSSendPrepareTransaction.Init(Globals.selectedWallletBaseType)

    // The scripts as the tests reach them.
    QtObject {
        id: scriptAccess
        function functions() { return Functions }
        function send() { return Send }
        function processors() { return Cproc }
        function setUp() { return TSSendPrepareTransaction }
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
        jsFunctions: Functions
        jsSend: Send
    }

    FeeTSValue {
        id: feeMapCalculator
        property bool hasUnspent: false
        feeMap: Functions.getFeeForAmount(Globals.selectedDevice, root.selectedWalletType, root.queryAddress,
                                          amtField.checkboxValue ? vars.maxAmountTSValue.number
                                                                 : vars.sendAmtTSValue.number,
                                          vars.refreshParam, root.init ? root.init.walletConnect : false)
    }

    Connections {
        target: TSTransactions
        function onUnspentTransactionsFilled(err, walletType, address, count, sourceInfo) {
            if (err !== TSInfo.EC_NO_ERROR || walletType !== root.selectedWalletType || address !== root.queryAddress)
                return
            feeMapCalculator.hasUnspent = true
            vars.refreshParam += 1
        }
    }

    Connections {
        target: TSCurrencies
        function onMinMaxFeesFilled(err, walletTypes) {
            if (err !== TSInfo.EC_NO_ERROR)
                return
            for (let i = 0; i < walletTypes.length; ++i) {
                if (Number(walletTypes[i]) === root.selectedWalletType) {
                    vars.refreshParam += 1
                    return
                }
            }
        }
    }

    TSValueCrypto { id: tokenIDValue }
    TSValueCrypto { id: tokenIDValueWC }
    TSValueCrypto { id: exchangeAmount }
    TSValueCrypto { id: minExchangeValue }
    TSValueCrypto { id: maxExchangeValue }
    TSValueCrypto {
        id: exchangeCrypto
        stringMultiplied: root.query && root.query.exchangeRateStringMultiplied
                          ? root.query.exchangeRateStringMultiplied : "0"
    }
    Timer {
        id: debounceTimer
        interval: 500
    }
    Debounce {
        id: useRewarsTimer
        interval: 1
        onOutput: useRewards.checked = true
    }

    Column {
        id: body
        x: 30
        y: 30
        width: 680
        spacing: 10

        Item {
            id: title
            property string imageSource: ""
            width: parent.width
            height: titleNew.height
            PopupTitleModern {
                id: titleNew
                width: parent.width
                titleText: root.isWindowInitialized && root.init && !root.init.isExchange
                           ? root.init.showTitle() || "" : root.titleText
                titleUpperText: root.init ? Globals.unfilterHTMLUserInput(root.init.ticker) : ""
                titleBottomText: root.init ? root.init.networkName : ""
            }
        }
        MonteText {
            id: warning
            objectName: "warning"
            width: parent.width
            visible: false
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Colors.yellow
            pixelSize: 14
            // What the set-up writes, as into the form's warning line.
            property string message: ""
            property string address: ""
            text: message
            onLinkActivated: link => Globals.openLink(link)
        }
        MonteText {
            id: addressFrom
            objectName: "addressFrom"
            width: parent.width
            pixelSize: 14
            text: root.isWindowInitialized && root.init ? root.init.handleAddressFromText() : ""
        }
        MonteText {
            id: addressPool
            objectName: "addressPool"
            width: parent.width
            pixelSize: 14
            visible: !!(root.init && root.init.delegating)
            onVisibleChanged: {
                if (root.isWindowInitialized && root.init)
                    root.init.handleStakePoolDisplay()
            }
        }
        MobileInput {
            id: fromField
            width: parent.width
            visible: root.dialogType === SendTestForm.DialogType.Exchange
        }
        MobileInput {
            id: toField
            width: parent.width
            readOnly: sendButton.checkingTX
            onValueChanged: sendButton.btnDisabled = false
        }
        MobileInput {
            id: returnField
            width: parent.width
            visible: changeReturnAddress.checked
            onValueChanged: sendButton.btnDisabled = false
        }
        MobileInput {
            id: amtField
            readonly property string amountValue: value
            width: parent.width
            inputPrompt: qsTr("Amount")
            checkboxActive: true
            checkboxLabel: root.init ? Functions.sendAllText() : ""
            onCheckBoxChanged: what => {
                if (!what)
                    return
                Functions.refreshBadAmtInput()
                vars.sendAmtTSValue.unBind()
                Functions.refreshSendAllAmt()
                vars.sendAmtTSValue.reBind()
            }
        }
        MobileInput {
            id: destinationTagField
            readonly property bool isMemo: !!(root.init && root.init.hasMemo)
            readonly property WholeNumber tag: WholeNumber {}
            width: parent.width
            visible: !!(root.init && (root.init.hasMemo || root.init.hasDestinationTag))
            validator: isMemo ? null : tag.validator
            onValueChanged: Functions.refreshBadAmtInput()
        }
        MobileInput {
            id: feeCountField
            readonly property WholeNumber gasLimit: WholeNumber {
                room: 40
            }
            width: parent.width
            inputPrompt: qsTr("Gas limit")
            visible: !!(root.init && root.init.hasGas)
            validator: gasLimit.validator
            onValueChanged: Functions.gasLimitCheck()
        }
        MobileInput {
            id: transactionCostField
            width: parent.width
            visible: manualMode.checked
        }
        MobileInput {
            id: depositField
            width: parent.width
            visible: false
            value: vars.selectedWalletKeyDeposit.string
        }
        TestFeeSlider {
            id: transactionFeeSliderElement
            fees: feeMapCalculator
            visible: !manualMode.checked
            Connections {
                target: transactionFeeSliderElement.value
                function onNumberChanged() {
                    if (!manualMode.checked)
                        vars.transactionCost.number = transactionFeeSliderElement.value.number
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 20
            CustomCheckbox { id: manualMode; label: qsTr("Manual mode") }
            CustomCheckbox { id: changeAmt; label: qsTr("Change amount") }
            CustomCheckbox { id: changeReturnAddress; label: qsTr("Return address") }
            CustomCheckbox { id: useRewards; label: qsTr("Use rewards") }
            CustomCheckbox { id: setTTLCheckBox; label: "120" }
        }
        Item {
            id: totalAmountContainer
            property string totalAmountFiat: ""
            width: parent.width
            height: 20
        }
        Item {
            id: totalAmountContainerExchange
            property bool fetchingTxDetails: false
            width: parent.width
            height: 0
        }
        Item {
            id: formButtons
            property var unclosablePopup: null
            width: parent.width
            height: sendButton.height
            PopupStandardButtonWithCancel {
                id: sendButton
                property bool checkingTX: false
                property bool preparingTransaction: false
                property bool updateBiometryStoredPass: false
                property bool skipAutoParameters: root.init ? root.init.skipAutoParameters : false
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
                popupRoot: root
                btnText: checkingTX ? qsTr("Checking transaction...") : Titles.sendTitle
                busy: checkingTX
                property TSValueCrypto trx_5_exchangeToAmountTSValue: TSValueCrypto {}
                onClicked: {
                    // An attempt under way: this press must not start a second one.
                    if (Send.attemptHeld())
                        return
                    vars.sendAmountSubtract.number = Globals.zero.number
                    root.willCreateAccount = false
                    vars.willCreateAccount = false
                    root.stop = false
                    checkingTX = true
                    preparingTransaction = true
                    Functions.clearTxParams()
                    try {
                        Send.trx_0_verifyInputs()
                    } catch (error) {
                        Globals.logIfDebug("ERROR #30: " + error)
                        root.stop = true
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
    }
}

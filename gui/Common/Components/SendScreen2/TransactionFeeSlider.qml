import QtQuick
import com.quennic.tessaro 1.0

// The send form's fee chooser: three positions carrying the estimate's low,
// recommended and high fees, the chosen fee beside it in the chain's units
// (Gwei on EVM chains) with its fiat value, and the way to manual fees.
// `manualMode`, `init` and `vars` are the embedding form's own objects.
Item {
    id: root

    property var feeMap: null
    readonly property bool isAvailable: !!feeMap && !feeMap.feeHasError && !manualMode.checked
                                        && Globals.selectedWalletHasFee
    readonly property alias transactionCostGwei: transactionCostGwei
    readonly property alias trxSliderValue: trxSliderValue
    property alias feeTooHigh: trxCostSlider.feeTooHigh
    property alias feeTooLow: trxCostSlider.feeTooLow
    property bool readOnly: false
    property int sliderPosition: 1
    property bool hasGas: false
    property bool isToken: !!init && !!init.isToken
    property string badInputString: ""
    property bool touched: false
    property bool badInput: false
    property bool sendScreen3: false
    // The fee's rates never came: the fee reads as not known, not as 0.
    property bool feeUnknown: false
    // What a screen reader reads the chooser as: the label beside it.
    property string accessibleName: descItem.text

    readonly property bool fixedFee: Globals.selectedWalletFeeType === TSInfo.FT_Fixed
    // Tickers of custom tokens come from outside: they reach the rich texts escaped.
    readonly property string parentTicker: Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)

    signal valueChanged()
    signal manualModeDeploy()
    // How far the error line under the slider reaches below the slider's
    // own height: the form keeps that room free under it.
    readonly property real errorOverhang: errorField.visible ? errorField.y + errorField.height - height : 0

    signal badInputShown()
    signal badInputHidden()

    function isInputBad() {
        return badInput
    }

    function showBadInput(badInputDescription) {
        badInputString = badInputDescription
        badInput = true
        badInputShown()
    }

    function showTooltip(description) {
        badInputString = description
    }

    function hideTooltip() {
        badInputString = ""
    }

    function hideBadInput() {
        badInput = false
        badInputString = ""
        badInputHidden()
    }

    width: parent ? parent.width : 0
    visible: isAvailable

    TSTooltip {
        objectName: "fixedFeeTooltip"
        anchorTo: root
        direction: topDirection
        context: root.fixedFee && root.feeMap
                 ? qsTr("This currency has a fixed fee %1 %2 per transaction.")
                   .arg(root.feeMap.recommended.stringMinFormatted).arg(root.parentTicker)
                 : ""
        showCondition: trxCostSliderDisabledMouseArea.containsMouse && trxCostSlider.visible && !root.readOnly
                       && root.visible
    }

    MouseArea {
        id: trxCostSliderDisabledMouseArea
        objectName: "trxCostSliderDisabledMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        enabled: trxCostSlider.frozen
        z: trxCostSlider.frozen ? 15 : -15
    }

    MonteText {
        id: descItem
        objectName: "descItem"
        pixelSize: 12
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.sendScreen3
        // The lists' fee grey, as the fee beside it.
        color: Colors.transactionFeeText
        text: root.hasGas ? qsTr("Gas price")
                          : Globals.selectedWallletBaseType === TSInfo.BT_polkadot ? qsTr("Transaction tip")
                                                                                   : qsTr("Transaction fee")

        TSTooltip {
            id: badInputTooltip
            anchorTo: descItem
            direction: topDirection
            context: root.badInputString
            showCondition: root.badInputString !== "" && descItem.visible
        }
    }

    PopupSliderNew {
        id: trxCostSlider
        objectName: "trxCostSlider"

        property bool feeTooHigh: thresholdTriggered > 0
        property bool feeTooLow: thresholdTriggered < 0

        // A cell is as wide as its speed's name needs, which the text zoom
        // and a long language's name outgrow ("Normal" and "Niedrig" at 1.5
        // in a third of 200), but the slider stays 10 clear of the fee
        // beside it, and so of the way to manual fees over it, and is never
        // narrower than 200. (25 clear, Slovenian's "Običajna" at 1.5 ran
        // into its neighbours.)
        width: Math.max(200, Math.min(div * (widestLabel + 10),
                                      root.width - rightLabel.anchors.rightMargin - valueTitle.width - 10 - x))
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: descItem.visible ? descItem.right : parent.left
        anchors.leftMargin: descItem.visible ? 20 : 10
        from: 0
        to: 2
        // The orange that reads on the handle in every theme (the lit
        // star's yellow does not on the light one's).
        leftTextColor: Colors.yellow
        rightTextColor: Colors.red
        centerTextColor: Colors.green
        handleColor: Colors.graphLine
        lowest: root.feeMap ? root.feeMap.low : null
        recommended: root.feeMap ? root.feeMap.recommended : null
        highest: root.feeMap ? root.feeMap.high : null
        frozen: root.fixedFee || root.readOnly
        instanceName: "sendScreen"
        accessibleName: root.accessibleName
        sliderPos: root.sliderPosition
        value: trxSliderValue

        TSValueFiat {
            id: sliderFiatValue
            // Follows the prices as they come (Globals.fiatRevision).
            number: {
                Globals.fiatRevision
                return TSFiatCurrencies.fiatValue(root.isToken ? Globals.selectedWalletParentWalletType
                                                               : Globals.selectedWalletType,
                                                  vars.totalTransactionFee.number)
            }
        }

        TSValueCrypto {
            id: transactionCostGwei
            decimals: 9
            multiplier: Globals.isEthereumLike ? Globals.gweiMultiplier.number
                                               : root.isToken ? Globals.selectedWalletParentMultiplier
                                                              : Globals.selectedWalletMultiplier
        }

        Connections {
            target: root.feeMap ? root.feeMap.recommended : null
            function onStringChanged() {
                if (root.fixedFee)
                    trxSliderValue.number = root.feeMap.recommended.number
            }
        }

        TSValueCrypto {
            id: trxSliderValue
            multiplier: Globals.isEthereumLike ? Globals.ethereumMultiplier.number
                                               : root.isToken ? Globals.selectedWalletParentMultiplier
                                                              : Globals.selectedWalletMultiplier
            onStringChanged: {
                if (!Globals.selectedWalletHasFee || manualMode.checked)
                    return
                if (root.fixedFee && root.feeMap)
                    trxSliderValue.number = root.feeMap.recommended.number
                root.valueChanged()
            }
        }

        onVisibleChanged: {
            if (!visible)
                return
            rebindValue()
            root.valueChanged()
        }
    }

    Item {
        id: rightLabel
        objectName: "rightLabel"
        anchors.right: parent.right
        anchors.rightMargin: 15
        height: root.parent ? root.height : 0
        // The way to manual fees takes the fee's place under the pointer,
        // within the room the slider leaves, wrapped where it needs more:
        // over the slider its hover area would take the slider's clicks.
        width: Math.max(valueTitle.width, Math.min(manualTextTitile.implicitWidth,
                                                   root.width - anchors.rightMargin - trxCostSlider.x
                                                   - trxCostSlider.width - 20)) + 10

        TSTooltip {
            objectName: "advancedModeTooltip"
            anchorTo: rightLabel
            direction: topDirection
            context: qsTr("Turn on advanced mode to use this feature.")
            showCondition: manualModeMouse.containsMouse && !AppSettings.advancedMode
        }

        MouseArea {
            id: manualModeMouse
            objectName: "manualModeMouse"
            anchors.fill: parent
            z: 10
            hoverEnabled: true
            cursorShape: AppSettings.advancedMode ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (AppSettings.advancedMode)
                    root.manualModeDeploy()
            }
        }

        Item {
            id: manualModeOverlay
            objectName: "manualModeOverlay"
            height: rightLabel.height
            width: manualTextTitile.width
            anchors.right: parent.right
            opacity: manualModeMouse.containsMouse ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Math.trunc(200 * AppSettings.animationSpeedMultiplier)
                    easing.type: Easing.Linear
                }
            }

            MonteText {
                id: manualTextTitile
                objectName: "manualTextTitile"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, rightLabel.width - 10)
                horizontalAlignment: Text.AlignHCenter
                // 14 pixels, as the fee it takes the place of, in the lists'
                // fee grey: 10 were drawn 7 high by the smallest window, in
                // the network grey at 4.2 to 1 on the dark form.
                color: Colors.transactionFeeText
                pixelSize: 14
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("Switch to manual fees")
            }
        }

        Item {
            id: valueTitle
            objectName: "valueTitle"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            opacity: manualModeMouse.containsMouse ? 0 : 1
            width: Math.max(lower.width, higher.width)
            height: Globals.isEthereumLike ? higher.contentHeight : higher.contentHeight + lower.contentHeight
            Behavior on opacity {
                NumberAnimation {
                    duration: Math.trunc(200 * AppSettings.animationSpeedMultiplier)
                    easing.type: Easing.Linear
                }
            }

            TSValueFiat {
                id: totalPolkadotTipValueFiat
                number: {
                    Globals.fiatRevision
                    return TSFiatCurrencies.fiatValue(Globals.selectedWalletType, trxSliderValue.number)
                }
            }

            MonteText {
                id: higher
                objectName: "higher"
                anchors.top: parent.top
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                // The lists' fee grey, as the form's other fee lines: the
                // network grey was 4.2 to 1 on the dark form.
                color: Colors.transactionFeeText
                textFormat: Text.RichText
                // 14 pixels, as the summary's fee lines under it: the
                // window's smallest scale drew 11 pixels 8 high, where the
                // point of "2.2 Gwei" was lost, and 13 in this grey left
                // "0.191109 ADA" reading "0.19T1103 ADA".
                pixelSize: 14
                text: root.feeUnknown ? qsTr("N/A")
                      : Globals.isEthereumLike
                      ? "%1 %2".arg(transactionCostGwei.string.split(Globals.localizedGroupSeperator).join(""))
                        .arg("Gwei")
                      : "%1 %2".arg(transactionCostGwei.string)
                        .arg(root.isToken ? root.parentTicker : Globals.selectedWalletTicker)
            }

            MonteText {
                id: lower
                objectName: "lower"
                anchors.top: higher.bottom
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                color: Colors.transactionFeeText
                textFormat: Text.RichText
                pixelSize: 14
                // The fee's fiat value as the summary under the slider
                // writes it: the locale's currency text, rounded, or "N/A"
                // while no price is known (no price is no zero).
                readonly property TSValueFiat shownFiat: Globals.selectedWallletBaseType === TSInfo.BT_polkadot
                                                         ? totalPolkadotTipValueFiat : sliderFiatValue
                text: Globals.isEthereumLike || root.feeUnknown ? "" : "(%1)".arg(shownFiat.stringNullFiatFormatted)
            }
        }
    }

    MonteText {
        id: errorField
        objectName: "errorField"
        visible: root.badInput
        width: root.width
        anchors.left: parent.left
        anchors.top: trxCostSlider.bottom
        anchors.topMargin: 10
        color: Colors.red
        pixelSize: 14
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTr("Error: %1").arg(root.badInputString)
    }
}

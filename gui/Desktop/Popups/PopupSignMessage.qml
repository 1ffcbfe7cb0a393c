import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// Asks what to sign with a wallet: the signature or address type (where the
// chain offers a choice), text or hexadecimal data, and the message. It
// signs nothing: the message goes, exactly as typed, to the opener's
// confirm callback, which asks for the password and talks to the device.
TSPopup {
    id: popup

    property int sigType: TSInfo.SDT_Default
    property string sigDataInput: messageField.text
    property bool isHex: false

    readonly property bool _withAddresses: Globals.isBitcoin || Globals.isCardano
    readonly property bool _withTypes: Globals.isBitcoin || Globals.isCardano || Globals.isEthereumLike

    function updateSignatureTypes() {
        signatureTypes.clear()
        const address = popup.queryAddress
        const form = function (addressType) {
            return String(TSWallets.addressToType(Globals.selectedWalletType, address, addressType))
        }
        if (Globals.isBitcoin) {
            signatureTypes.append({name: Globals.translateAddressType(TSInfo.AT_PKH), addr: form(TSInfo.AT_PKH),
                                   type: TSInfo.SDT_BtcPKH})
            signatureTypes.append({name: Globals.translateAddressType(TSInfo.AT_PSH), addr: form(TSInfo.AT_PSH),
                                   type: TSInfo.SDT_BtcPSH})
            signatureTypes.append({name: Globals.translateAddressType(TSInfo.AT_P2WPKH),
                                   addr: form(TSInfo.AT_P2WPKH), type: TSInfo.SDT_BtcWPKH})
        } else if (Globals.isCardano) {
            signatureTypes.append({name: "Cardano Shelly", addr: form(TSInfo.AT_CardanoShelley),
                                   type: TSInfo.SDT_CardanoShelley})
            signatureTypes.append({name: "Cardano Staking", addr: form(TSInfo.AT_CardanoShelleyJustStake),
                                   type: TSInfo.SDT_CardanoStaking})
        } else if (Globals.isEthereumLike) {
            signatureTypes.append({name: "Default", addr: "", type: TSInfo.SDT_Default})
            signatureTypes.append({name: "EIP712", addr: "", type: TSInfo.SDT_Eip712})
        } else {
            signatureTypes.append({name: "Default", addr: "", type: TSInfo.SDT_Default})
        }
    }

    function isValidHex(input) {
        if (input === null || input === undefined)
            return false
        const text = String(input).replace(/^\s+|\s+$/g, "")
        return /^(?:0x)?([0-9A-Fa-f]{2}\s*)+$/.test(text)
    }

    function setView(s) {
        popup.isHex = s === 1
        signButton.btnDisabled = false
        messageField.forceActiveFocus()
    }

    function _reset() {
        popup.isHex = false
        signButton.btnDisabled = false
        Globals.moveSliderToPosition(0, "stringInputSelector")
        messageField.text = ""
    }

    function _sign() {
        const message = popup.sigDataInput
        const type = popup.sigType
        const hex = popup.isHex
        if (hex && !popup.isValidHex(message)) {
            signButton.btnDisabled = true
            signButton.btnDisabledTooltip = qsTr("This is not valid hex data!")
            return
        }
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        const callback = popup.confirmCallback
        popup.hide(function () {
            if (typeof callback === "function")
                callback("", message, type, hex)
        })
    }

    onVisibleChanged: {
        popup._reset()
        if (!popup.visible)
            return
        typeSelector.resetHint()
        popup.updateSignatureTypes()
        typeSelector.setIndex(0)
        popup.sigType = signatureTypes.count > 0 ? signatureTypes.get(0).type : TSInfo.SDT_Default
        messageField.forceActiveFocus()
    }

    Component.onCompleted: {
        signButton.btnDisabled = false
        Globals.moveSliderToPosition(0, "stringInputSelector")
    }

    ListModel {
        id: signatureTypes
        objectName: "signatureTypes"
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Sign message")
        inverted: popup.inverted
    }

    Column {
        id: column
        objectName: "column"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 5

        MonteText {
            id: typeLabel
            objectName: "typeLabel"
            width: parent.width
            pixelSize: 15
            color: Colors.textlowkey
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            leftPadding: 10
            visible: typeSelector.visible
            text: qsTr("Select %1 type:").arg(popup._withAddresses ? qsTr("address") : qsTr("signature"))
        }

        TSComboBoxNew {
            id: typeSelector
            objectName: "typeSelector"
            // Read by its label, the entry shown being its value.
            accessibleName: Globals.readerText(typeLabel.text)
            width: parent.width
            height: 33
            setting: "type"
            inputModel: signatureTypes
            useExistingModel: false
            showString: "name"
            showString2: popup._withAddresses ? "addr" : ""
            decoratedString2: function (value) { return Globals.limitLength(value, 64, "middle") }
            darker: true
            visible: popup._withTypes

            onSettingApplied: function (setting, value, index) {
                if (index >= 0 && index < signatureTypes.count)
                    popup.sigType = signatureTypes.get(index).type
            }
        }

        Item {
            width: 1
            height: 10
            visible: typeSelector.visible
        }

        Item {
            id: switchHolder
            width: parent.width
            height: 1
            z: 1

            PopupSliderNew {
                id: modeSwitch
                objectName: "modeSwitch"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.rightMargin: 10
                height: 33 * Globals.pixelScaleFactor
                from: 0
                to: 1
                frozen: false
                lowText: qsTr("Text")
                normalText: qsTr("Hex data")
                leftTextColor: Colors.yellow
                centerTextColor: Colors.yellow
                handleColor: Colors.darkInputBG
                instanceName: "stringInputSelector"
                radius: 5
                fontSize: 14

                onUpdate: function (pos) {
                    if (modeSwitch.visible && popup.visible)
                        popup.setView(pos)
                }
            }
        }

        Item {
            width: 1
            height: 0
        }

        MonteText {
            id: messageLabel
            objectName: "messageLabel"
            width: parent.width
            pixelSize: 15
            color: Colors.textlowkey
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            leftPadding: 10
            // The Text / Hex data switch hangs over this line's right end:
            // the prompt goes on over lines before it, where at a large zoom
            // German's ran on under it.
            rightPadding: modeSwitch.visible ? modeSwitch.width + modeSwitch.anchors.rightMargin + 10 : 0
            text: qsTr("Enter message to be signed:")
        }

        Rectangle {
            id: messageBox
            objectName: "messageBox"
            width: parent.width
            height: 270
            radius: 10
            border.width: 1
            border.color: Colors.searchBarBorder
            color: Colors.darkInputBG

            Flickable {
                id: messageArea
                objectName: "messageArea"
                anchors.top: parent.top
                width: parent.width
                height: 260
                clip: true
                z: 10000
                contentWidth: width
                contentHeight: messageField.contentHeight + 10

                ScrollBar.vertical: TSScrollBar { id: messageScroll }
                ScrollBar.horizontal: TSScrollBarHorizontal { active: false; policy: ScrollBar.AlwaysOff }
                Keys.onUpPressed: messageScroll.decrease()
                Keys.onDownPressed: messageScroll.increase()

                TextEdit {
                    id: messageField
                    objectName: "messageField"
                    anchors.fill: parent
                    anchors.margins: 10
                    bottomPadding: 25
                    readOnly: false
                    selectByMouse: true
                    cursorVisible: true
                    focus: true
                    z: 10000
                    textFormat: TextEdit.PlainText
                    font.family: Style.monte.name
                    font.pixelSize: Globals.textPixelSize(14)
                    color: Colors.white
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    onTextChanged: signButton.btnDisabled = false
                    // Read as the multi-line field it is, named by the prompt
                    // above it.
                    Accessible.role: Accessible.EditableText
                    Accessible.multiLine: true
                    Accessible.name: messageLabel.text
                    // Tab and Shift+Tab go on round the popup, as in every
                    // other field: typed into the message, they kept the
                    // keyboard from ever reaching Sign. (A pasted message
                    // keeps its tabs.)
                    activeFocusOnTab: true
                    Keys.onTabPressed: function (event) {
                        event.accepted = true
                        popup._moveFocus(true)
                    }
                    Keys.onBacktabPressed: function (event) {
                        event.accepted = true
                        popup._moveFocus(false)
                    }

                    Image {
                        id: pasteIcon
                        objectName: "pasteIcon"
                        anchors.top: parent.top
                        anchors.topMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        width: 22 * Globals.pixelScaleFactor
                        height: width
                        sourceSize.width: Math.trunc(22 * Globals.pixelScaleFactor)
                        sourceSize.height: Math.trunc(22 * Globals.pixelScaleFactor)
                        source: "image://icons/paste#" + String(Colors.searchBarText)
                        visible: TSApplication.clipboard !== "" && messageField.text === ""

                        MakeClickable {
                            id: pasteClick
                            objectName: "pasteClick"
                            z: 1
                            keyName: qsTr("Paste")
                            // The icon goes once the field holds a text: the
                            // keyboard that pasted goes on in the field.
                            onClicked: {
                                const byKeys = pasteClick.activeFocus
                                messageField.paste()
                                if (byKeys)
                                    messageField.forceActiveFocus(Qt.OtherFocusReason)
                            }
                        }

                        TSTooltip {
                            objectName: "pasteTooltip"
                            anchorTo: pasteIcon
                            direction: topDirection
                            showCondition: pasteClick.containsMouse
                            context: qsTr("Paste")
                        }
                    }
                }
            }
        }
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: popup
        anchors.top: column.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: signButton
            objectName: "signButton"
            popupRoot: popup
            btnText: qsTr("Sign")
            onClicked: popup._sign()
        }
    }
}

import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// Shows the signature the device made for a message and, for Cardano, the
// public key that made it, each with a copy icon. Both come already
// written out (Base64 or hexadecimal) from the signing handler; the popup
// hands nothing back.
TSPopup {
    id: popup

    readonly property string _pubKey: popup.query && popup.query.pubKey ? String(popup.query.pubKey) : ""
    readonly property string _signature: popup.query && popup.query.signature ? String(popup.query.signature) : ""
    readonly property bool _hasKey: popup._pubKey !== ""

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Message signature")
        inverted: popup.inverted
    }

    Column {
        id: column
        objectName: "column"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 0

        Item {
            id: keyCopyRow
            objectName: "keyCopyRow"
            width: parent.width
            height: 20
            z: 1
            visible: keyField.visible

            Image {
                id: keyCopyIcon
                objectName: "keyCopyIcon"
                anchors.top: parent.top
                anchors.topMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 10
                width: 18 * Globals.pixelScaleFactor
                height: width
                sourceSize.width: Math.trunc(18 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(18 * Globals.pixelScaleFactor)
                source: "image://icons/copy#" + String(Colors.searchBarText)

                MakeClickable {
                    id: keyCopyClick
                    objectName: "keyCopyClick"
                    onContainsMouseChanged: keyTooltip.context = qsTr("Copy public key")
                    onClicked: {
                        TSApplication.clipboard = popup._pubKey
                        keyTooltip.context = qsTr("Copied!")
                    }
                }

                TSTooltip {
                    id: keyTooltip
                    objectName: "keyTooltip"
                    anchorTo: keyCopyIcon
                    direction: topDirection
                    showCondition: keyCopyClick.containsMouse
                    context: qsTr("Copy public key")
                }
            }
        }

        MobileInput {
            id: keyField
            objectName: "keyField"
            width: parent.width
            height: 55
            inputPrompt: qsTr("Public key:")
            value: popup._pubKey
            hint: popup._pubKey
            readOnly: true
            showPasteIcon: false
            showCopyIcon: false
            visible: popup._hasKey

            // The field empties itself each time it is shown, which would
            // leave the key to its hint, drawn in the hint's grey: the key
            // is a value the user copies, shown as the field's text from
            // its start.
            onVisibleChanged: {
                if (visible)
                    changeValueTo(popup._pubKey)
            }
        }

        Item {
            width: 1
            height: 10
            visible: keyField.visible
        }

        Item {
            id: signatureCopyRow
            objectName: "signatureCopyRow"
            width: parent.width
            height: 20
            z: 1

            Image {
                id: signatureCopyIcon
                objectName: "signatureCopyIcon"
                anchors.top: parent.top
                anchors.topMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 10
                width: 18 * Globals.pixelScaleFactor
                height: width
                sourceSize.width: Math.trunc(18 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(18 * Globals.pixelScaleFactor)
                source: "image://icons/copy#" + String(Colors.searchBarText)

                MakeClickable {
                    id: signatureCopyClick
                    objectName: "signatureCopyClick"
                    onContainsMouseChanged: signatureTooltip.context = qsTr("Copy signature")
                    onClicked: {
                        TSApplication.clipboard = popup._signature
                        signatureTooltip.context = qsTr("Copied!")
                    }
                }

                TSTooltip {
                    id: signatureTooltip
                    objectName: "signatureTooltip"
                    anchorTo: signatureCopyIcon
                    direction: topDirection
                    showCondition: signatureCopyClick.containsMouse
                    context: qsTr("Copy signature")
                }
            }
        }

        MonteText {
            objectName: "signatureLabel"
            width: parent.width
            pixelSize: 15
            color: Colors.textlowkey
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            leftPadding: 10
            text: qsTr("Signature:")
        }

        Rectangle {
            objectName: "signatureBox"
            width: parent.width
            height: 150
            radius: 10
            border.width: 1
            border.color: Colors.searchBarBorder
            color: Qt.rgba(Colors.inputBG.r, Colors.inputBG.g, Colors.inputBG.b, 0.3)

            Flickable {
                id: signatureArea
                objectName: "signatureArea"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: signatureText.contentHeight + 10

                ScrollBar.vertical: TSScrollBar { id: signatureScroll }
                ScrollBar.horizontal: TSScrollBarHorizontal { active: false; policy: ScrollBar.AlwaysOff }
                Keys.onUpPressed: signatureScroll.decrease()
                Keys.onDownPressed: signatureScroll.increase()

                TextEdit {
                    id: signatureText
                    objectName: "signatureText"
                    anchors.fill: parent
                    anchors.margins: 10
                    bottomPadding: 25
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    font.family: Style.monte.name
                    font.pixelSize: Globals.textPixelSize(14)
                    // A value the user copies reads as a value: the
                    // disabled grey fell under 4.5:1 on the dimmed box.
                    color: Colors.amount
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    text: popup._signature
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
            id: okButton
            objectName: "okButton"
            popupRoot: popup
            btnText: qsTr("OK")
            onClicked: popup.hide(function () {})
        }
    }
}

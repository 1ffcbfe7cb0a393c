import QtQuick
import com.quennic.tessaro 1.0

// One blockchain transaction id of an exchange under a caption naming whose
// it is: the pay-in the sender sent to the exchange, or the pay-out the
// exchange sent to the receiver. The two flags pick the side: equal flags
// stand for the receiver. The id is copied whole through the icon or by a
// click on the id itself, however much of it the line has room to draw.
Column {
    id: root

    property var exchangeInfo
    readonly property bool isExchange: !!exchangeInfo
    property bool isTrxSent: false
    property bool isRight: false

    readonly property bool _receiverSide: isTrxSent === isRight
    readonly property string _prompt: qsTr("Click here to copy the Transaction ID")

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 10

    MonteMedium {
        id: label
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        pixelSize: 12
        color: Colors.white
        horizontalAlignment: Text.AlignHCenter
        text: root._receiverSide ? qsTr("Receiver transaction ID") : qsTr("Sender transaction ID")
    }

    Row {
        id: line2
        objectName: "line2"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        Image {
            id: addressCopyToClipboard
            objectName: "addressCopyToClipboard"
            source: "image://icons/copy#" + String(Colors.white)
            sourceSize.width: 20
            sourceSize.height: 20
            width: 20
            visible: hashValue.text !== ""

            // The mouse's alone: the id beside it is the keyboard's stop
            // for the same copy.
            MakeClickable {
                id: addressCopyToClipboardMouseArea
                objectName: "addressCopyToClipboardMouseArea"
                onClicked: {
                    TSApplication.clipboard = hashValue.text
                    addressCopyTooltip.context = qsTr("Copied!")
                }
                onContainsMouseChanged: addressCopyTooltip.context = root._prompt
            }

            TSTooltip {
                id: addressCopyTooltip
                objectName: "addressCopyTooltip"
                anchorTo: addressCopyToClipboard
                direction: topDirection
                showCondition: addressCopyToClipboardMouseArea.containsMouse
                context: root._prompt
                onVisibleChanged: context = root._prompt
                onShowConditionChanged: {
                    if (showCondition)
                        context = root._prompt
                }
            }
        }

        MonteText {
            id: hashValue
            objectName: "hashValue"
            // As the addresses above it: the popup's value colour at the
            // size of its status line.
            pixelSize: 15
            color: Colors.white
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            // The cap leaves room for the icon even while it is hidden.
            width: Math.min(implicitWidth, root.width - 20 - line2.spacing)
            text: !root.isExchange ? ""
                                   : String((root._receiverSide ? root.exchangeInfo.payoutTxId
                                                                : root.exchangeInfo.payinTxId) || "")

            // A Tab stop read as the id it copies; Space or Return copy it
            // as a click does.
            MakeClickable {
                id: hashValueMouse
                objectName: "hashValueMouse"

                property bool copiedIsLastAction: false

                keyName: hashValue.text
                Accessible.description: root._prompt
                // Clear of the id's first glyph, short of the icon.
                ringMargin: -4
                enabled: hashValue.text !== ""
                onClicked: {
                    copiedIsLastAction = true
                    TSApplication.clipboard = hashValue.text
                }
            }

            TSTooltip {
                id: hashValueTooltip
                objectName: "hashValueTooltip"
                anchorTo: hashValue
                direction: topDirection
                showCondition: hashValueMouse.containsMouse || hashValueMouse.activeFocus
                context: hashValueMouse.copiedIsLastAction ? qsTr("Copied!") : root._prompt
                onShowConditionChanged: {
                    if (showCondition)
                        hashValueMouse.copiedIsLastAction = false
                }
            }
        }
    }
}

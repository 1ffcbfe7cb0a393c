import QtQuick
import com.quennic.tessaro 1.0

// The receive popup's printable sheet: a white page, 2190 pixels wide, with
// the address, its names, its address type and its QR code in black. It is
// laid out at 700 pixels and scaled by `scaleFactor`, so the QR code comes
// out at about 470 pixels, large enough for any printer and camera. The
// sheet's height is the contents' height plus a margin, times the same
// factor, so the contents fill its upper part. Everything on it is plain
// text.
Rectangle {
    id: sheet

    property string titleText: ""
    property string address: ""
    property string nameLines: ""
    property bool typeLabelShown: false
    property string typeName: ""
    property color ink: "#000000"
    readonly property real scaleFactor: (4380 / 2) / 700
    readonly property alias qrImage: qrcodePrintable

    width: 700 * scaleFactor
    height: (childrenRect.height + 50) * scaleFactor
    color: "#FFFFFF"

    PopupTitle {
        id: fakeTitle
        objectName: "fakeTitle"
        namesPopup: false
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        titleText: sheet.titleText
        normalColor: sheet.ink
        seperatorColor: sheet.ink
        seperator: true
    }

    MonteText {
        id: fakeAddressFromLabel
        objectName: "fakeAddressFromLabel"
        anchors.top: fakeTitle.bottom
        anchors.topMargin: 25 * sheet.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        pixelSize: 15 * sheet.scaleFactor
        color: sheet.ink
        text: qsTr("To this address:")
    }

    MonteText {
        id: fakeAddressFrom
        objectName: "fakeAddressFrom"
        anchors.top: fakeAddressFromLabel.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        pixelSize: 15 * sheet.scaleFactor
        color: sheet.ink
        text: sheet.address
    }

    MonteText {
        id: fakeAddressDomain
        objectName: "fakeAddressDomain"
        anchors.top: fakeAddressFrom.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        pixelSize: 15 * sheet.scaleFactor
        color: sheet.ink
        text: sheet.nameLines
    }

    // Hidden, the label keeps its room: the code stands at the same place
    // with and without it.
    MonteText {
        id: fakeAddressTypeLabel
        objectName: "fakeAddressTypeLabel"
        anchors.top: fakeAddressDomain.bottom
        anchors.topMargin: 25 * sheet.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        pixelSize: 15 * sheet.scaleFactor
        color: sheet.ink
        visible: sheet.typeLabelShown
        text: qsTr("Address type:")
    }

    // The type's name stands only under its label: alone above the code it
    // would name a type the user never chose.
    MonteText {
        id: hintText
        objectName: "hintText"
        z: 10
        anchors.top: fakeAddressTypeLabel.bottom
        anchors.topMargin: 5 * sheet.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        pixelSize: 12 * sheet.scaleFactor
        bold: true
        color: sheet.ink
        visible: sheet.typeLabelShown
        text: sheet.typeName
    }

    Image {
        id: qrcodePrintable
        objectName: "qrcodePrintable"
        anchors.top: fakeAddressTypeLabel.bottom
        anchors.topMargin: 25 * sheet.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150 * sheet.scaleFactor
        height: 150 * sheet.scaleFactor
        cache: false
        asynchronous: true
        smooth: false
        mipmap: false
        antialiasing: false
        onStatusChanged: {
            if (status === Image.Error)
                source = ""
        }
    }
}

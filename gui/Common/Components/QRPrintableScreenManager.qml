import QtQuick
import com.quennic.tessaro 1.0

// An A4 page of QR images, twelve to a page (three columns of four rows),
// that is never shown: its users render it into an image one page at a
// time and print or save that. On white: the text logo and the date, a
// black rule, the numbered codes of the page, a second rule and a footer
// with the support addresses and the page number. Every length is given in
// centimetres and drawn at `printRatio` pixels per centimetre.
//
// A user fills `model` (role `imgPath`), sets `allImagesLoaded`, calls
// setPage(n) and sets `printTime`; once every image of that page has
// loaded the page calls `allImagesLoaded`. An image that cannot be loaded
// is never counted: `imageLoadFailed` is called with its address instead,
// so that a user waiting for the page can give up rather than wait for
// ever.
Rectangle {
    id: root

    property alias model: repeaterLimiter.sourceModel
    property alias printTime: backupDate.text
    property real printRatio: 114
    property int pageCount: 0
    property int page: -1
    property var allImagesLoaded: function () {}
    property var imageLoadFailed: function (source) {}
    property int readyImages: 0
    property int totalElementCount: 1

    width: 21 * printRatio
    height: 29.7 * printRatio

    function _countPages() {
        const rows = root.model ? root.model.rowCount() : 0
        root.pageCount = Math.floor((rows - 1) / 12) + 1
    }

    function setPage(p) {
        root.page = p
        root.readyImages = 0
        repeaterLimiter.startPos = 12 * p
        repeaterLimiter.endPos = 12 * (p + 1) - 1
        root.totalElementCount = repeaterLimiter.sourceModel ? repeaterLimiter.sourceModel.rowCount() : 0
    }

    function anImageLoaded() {
        ++root.readyImages
        if (root.readyImages === repeaterLimiter.rowCount()) {
            root.allImagesLoaded()
            root.readyImages = 0
        }
    }

    Component.onCompleted: _countPages()

    // The model given at creation; the page does not follow a later one.
    Connections {
        id: rowListener
        target: root.model
        function onRowsInserted() { root._countPages() }
        function onRowsRemoved() { root._countPages() }
    }

    Item {
        id: logo
        objectName: "logo"
        anchors.top: parent.top
        anchors.left: parent.left
        height: 1 * root.printRatio

        Image {
            objectName: "logoImage"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: 0.5 * root.printRatio
            width: 7.8228 * height
            source: "qrc:/Common/Images/text-logo.png"
        }
    }

    MonteText {
        id: backupDate
        objectName: "backupDate"
        anchors.top: parent.top
        anchors.left: logo.right
        anchors.right: parent.right
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "#000000"
    }

    Rectangle {
        id: seperator
        objectName: "seperator"
        anchors.top: backupDate.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 0.1 * root.printRatio
        color: "#000000"
    }

    TSSortFilterLimitProxyModel {
        id: repeaterLimiter
        startPos: 0
        endPos: 11
    }

    Grid {
        id: grid
        objectName: "grid"
        anchors.top: seperator.bottom
        anchors.topMargin: 0.5 * root.printRatio
        anchors.bottom: bottomSeperator.top
        anchors.bottomMargin: 0.5 * root.printRatio
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3 * 5.8 * root.printRatio + 2 * columnSpacing
        columns: 3
        columnSpacing: 1.5 * root.printRatio
        rowSpacing: 1 * root.printRatio

        Repeater {
            id: repeaterGrid
            objectName: "repeaterGrid"
            model: repeaterLimiter

            Image {
                id: del
                required property string imgPath
                required property int index

                objectName: "qrImage" + index
                width: 5.8 * root.printRatio
                height: width
                source: imgPath
                mipmap: false
                smooth: false
                cache: false
                fillMode: Image.Stretch
                asynchronous: false

                onStatusChanged: {
                    if (status === Image.Ready)
                        root.anImageLoaded()
                    else if (status === Image.Error)
                        root.imageLoadFailed(String(source))
                }

                MonteText {
                    objectName: "caption"
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    pixelSize: 0.5 * root.printRatio
                    color: "#000000"
                    text: (repeaterLimiter.startPos + del.index + 1) + "/" + root.totalElementCount
                }
            }
        }
    }

    MonteText {
        id: bottomText
        objectName: "bottomText"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: parent.width / 2
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: "#000000"
        text: MakerConfig.supportWebAddress
    }

    MonteText {
        id: pageNumber
        objectName: "pageNumber"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        verticalAlignment: Text.AlignVCenter
        color: "#000000"
        text: qsTr("Page %1/%2").arg(root.page + 1).arg(root.pageCount)
    }

    MonteText {
        id: bottomTextRight
        objectName: "bottomTextRight"
        anchors.bottom: parent.bottom
        anchors.left: pageNumber.right
        anchors.right: parent.right
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "#000000"
        text: MakerConfig.supportMailbox
    }

    Rectangle {
        id: bottomSeperator
        objectName: "bottomSeperator"
        anchors.bottom: bottomText.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 0.1 * root.printRatio
        color: "#000000"
    }
}

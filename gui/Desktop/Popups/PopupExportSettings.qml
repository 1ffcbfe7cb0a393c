import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The chosen settings as a grid of QR codes ("exportSettingsQR"): every
// showing has the application encode the kinds in query.dataType afresh;
// the codes come from its "mobileQr" store, which the wallet export popup
// shares, so any completion rebuilds this grid, shown or not. Print lays
// the codes twelve to a page on a hidden printable page, renders the pages
// one after another and hands them to the print dialog.
TSPopup {
    id: root

    property int numItems: 0
    property var imagesModel: []

    readonly property alias grid: vrstica
    readonly property alias printScreen: printScreen
    readonly property alias modelSrc: modelSrc
    readonly property alias okButton: okButton
    readonly property alias printButton: printButton

    popupWidth: 1050

    function refreshImages() {
        vrstica.model = null
        const entries = []
        for (let i = 0; i < root.numItems; ++i)
            entries.push({povezava: "image://mobileQr/" + i})
        root.imagesModel = entries
        vrstica.model = root.imagesModel
    }

    function _now() {
        return new Date().toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    function printImages() {
        modelSrc.clear()
        for (let i = 0; i < root.numItems; ++i)
            modelSrc.append({imgPath: "image://mobileQr/" + i})
        printScreen.visible = false
        TSApplication.clearImageArray()
        root.capturePage(0, printScreen.pageCount, true, function () {
            Globals.logIfDebug("Saved all " + printScreen.pageCount + " pages, printing...")
            TSApplication.printImageArray()
            TSApplication.clearImageArray()
        })
    }

    // Renders page `pageNum` of the printable page onto the print list and,
    // with `toEnd`, every later one; doneCallback runs after the last page.
    // An image that never loads, or a grab refused, ends the chain quietly.
    function capturePage(pageNum, pageCount, toEnd, doneCallback) {
        printScreen.allImagesLoaded = function () {
            printScreen.allImagesLoaded = function () {}
            printScreen.grabToImage(function (result) {
                TSApplication.appendToImageArray(result.image)
                if (pageNum + 1 === printScreen.pageCount) {
                    doneCallback()
                    return
                }
                if (toEnd)
                    root.capturePage(pageNum + 1, pageCount, toEnd, doneCallback)
            })
        }
        Globals.logIfDebug("Grabbing page " + pageNum + "/" + (pageCount - 1))
        printScreen.setPage(pageNum)
        printScreen.printTime = root._now()
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        titleText: qsTr("Export settings")
        inverted: root.inverted

        onVisibleChanged: {
            if (visible)
                TSApplication.generateMobileQR(root.query && root.query.dataType !== undefined
                                               ? root.query.dataType : 0)
        }

        Connections {
            target: TSApplication
            function onMobileQrFinished(err, numImages) {
                if (err !== TSInfo.EC_NO_ERROR || numImages === 0) {
                    root.numItems = 0
                    return
                }
                root.numItems = numImages
                root.refreshImages()
            }
        }
    }

    GridView {
        id: vrstica
        objectName: "grid"
        width: 1000
        height: 600
        cellWidth: 245
        cellHeight: 260
        clip: true
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.leftMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        model: root.imagesModel

        delegate: Column {
            id: cell
            required property int index
            required property var modelData
            property bool fitImage: true
            spacing: 5

            Rectangle {
                objectName: "tile"
                width: 218
                height: 218
                color: Colors.black
                anchors.horizontalCenter: parent.horizontalCenter

                Image {
                    objectName: "qrImage"
                    anchors.fill: parent
                    anchors.margins: 10
                    source: cell.modelData && cell.modelData.povezava ? cell.modelData.povezava : ""
                    cache: false
                    smooth: false
                    fillMode: cell.fitImage ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                }
            }

            MonteText {
                objectName: "caption"
                anchors.horizontalCenter: parent.horizontalCenter
                pixelSize: 18
                color: Colors.white
                text: qsTr("%1 / %2").arg(cell.index + 1).arg(root.numItems)
            }
        }

        populate: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 1000 }
        }

        ScrollBar.vertical: TSScrollBar {}

        QRPrintableScreenManager {
            id: printScreen
            objectName: "printScreen"
            visible: false
            anchors.centerIn: parent
            z: 500
            model: modelSrc
            Component.onCompleted: printTime = root._now()
        }
    }

    ListModel {
        id: modelSrc
    }

    PopupFooter {
        id: formButtons
        objectName: "footer"
        popupRoot: root
        anchors.top: vrstica.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50

        // The footer's buttons, so that OK and Print are Tab stops with
        // rings, read by their labels, and Space or Return press them.
        PopupStandardButton {
            id: okButton
            objectName: "okButton"
            btnText: qsTr("OK")
            iconText: ""
            widthPadding: 80
            onClicked: root.actionConfirm()
        }

        PopupStandardButton {
            id: printButton
            objectName: "printButton"
            btnText: qsTr("Print")
            iconText: ""
            widthPadding: 80
            // Asked once: the system announces no printer coming or going.
            visible: TSApplication.printerAvailable()
            onClicked: root.printImages()
        }
    }
}

import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The unlocked device's wallets as numbered QR codes for the mobile
// application ("exportWalletsMobile", Alt+F8): every showing has the
// application encode the wallet data afresh; the popup only knows how many
// parts came and asks the shared "mobileQr" store for them by index. Any
// completion rebuilds the grid, shown or not, also those of the settings
// export popup; a failed or empty one leaves it empty, without a message.
TSPopup {
    id: root

    property int numItems: 0
    property var imagesModel: []

    readonly property alias grid: grid
    readonly property alias okButton: okButton

    popupWidth: 1005

    function refreshImages() {
        grid.model = null
        const entries = []
        for (let i = 0; i < root.numItems; ++i)
            entries.push({povezava: "image://mobileQr/" + i})
        root.imagesModel = entries
        grid.model = root.imagesModel
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        titleText: qsTr("Export all wallets")
        inverted: root.inverted

        onVisibleChanged: {
            if (visible)
                TSApplication.generateMobileQR(TSInfo.MDDT_WalletData)
        }

        Connections {
            target: TSApplication
            function onMobileQrFinished(err, numImages) {
                root.numItems = err !== TSInfo.EC_NO_ERROR || numImages === 0 ? 0 : numImages
                root.refreshImages()
            }
        }
    }

    GridView {
        id: grid
        objectName: "grid"
        width: 1000
        height: 600
        cellWidth: 245
        cellHeight: 260
        clip: true
        flow: GridView.FlowLeftToRight
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.leftMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        model: root.imagesModel

        delegate: Column {
            id: cell
            required property int index
            property bool fitImage: true

            Rectangle {
                objectName: "tile"
                width: 218
                height: 218
                color: "white"
                anchors.horizontalCenter: parent.horizontalCenter

                Image {
                    objectName: "qrImage"
                    anchors.fill: parent
                    anchors.margins: 10
                    source: {
                        const entry = root.imagesModel[cell.index]
                        return entry && entry.povezava ? entry.povezava : ""
                    }
                    smooth: false
                    fillMode: cell.fitImage ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                }
            }

            MonteText {
                objectName: "caption"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "black"
                text: qsTranslate("PopupExportWalletsMobile", "Part " + (cell.index + 1) + "/" + root.numItems)
            }
        }

        populate: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 1000 }
        }

        ScrollBar.vertical: TSScrollBar {}
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: root
        anchors.top: grid.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        bottomCancelButton: false

        // The footer's button, so that OK is a Tab stop with a ring, read
        // by its label, and Space or Return press it.
        PopupStandardButton {
            id: okButton
            objectName: "okButton"
            btnText: qsTr("OK")
            iconText: ""
            widthPadding: 80
            onClicked: root.actionConfirm()
        }
    }
}

import QtQuick
import com.quennic.tessaro 1.0

// The body of the DRep popup: captions over centred values, from the ID
// (a click copies it) to the deposit. It shows what the popup holds and
// reads no model.
Column {
    id: detailsColumn

    property var popupRoot: null
    property alias depo: depo
    property alias votePowerr: votePowerr
    property alias imageField: imageField

    readonly property var _q: popupRoot && popupRoot.query ? popupRoot.query : ({})

    spacing: 5

    // The picture of the opening: handed to the picture element only for
    // an https or http address, so no other scheme is ever asked for.
    function loadImage() {
        imageField.source = popupRoot && popupRoot._imageAllowed ? popupRoot.imageUrl : ""
    }

    component Caption: MonteText {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Colors.transactionFeeText
        elide: Text.ElideRight
    }

    component Value: MonteText {
        width: detailsColumn.width
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideRight
    }

    component Spacer: Item {
        width: 1
        height: 5
    }

    Caption { text: qsTr("ID") }

    Value {
        id: idTetxt
        objectName: "idTetxt"
        // In even lines where it does not fit one (Globals.inEvenLines); a
        // click copies the ID as it is.
        text: Globals.inEvenLines(idWidth.text, idWidth.text, idWidth.advanceWidth, idTetxt.width)

        TextMetrics {
            id: idWidth
            font: idTetxt.font
            text: detailsColumn.popupRoot ? detailsColumn.popupRoot.drepId : ""
        }

        Debounce {
            id: timer
            interval: 1000
            onOutput: tt.context = qsTr("Copy ID")
        }

        MakeClickable {
            id: ma
            objectName: "idClick"
            onClicked: {
                tt.context = qsTr("Copied!")
                timer.input()
                TSApplication.clipboard = detailsColumn.popupRoot.drepId
            }
        }

        TSTooltip {
            id: tt
            objectName: "idTooltip"
            anchorTo: idTetxt
            direction: topDirection
            context: qsTr("Copy ID")
            showCondition: ma.containsMouse
        }
    }

    Spacer {}

    TSImage {
        id: imageField
        objectName: "imageField"
        readonly property bool shown: detailsColumn.popupRoot !== null && detailsColumn.popupRoot._imageAllowed
                                      && !detailsColumn.popupRoot._imageFailed
        anchors.horizontalCenter: parent.horizontalCenter
        width: shown ? detailsColumn.width / 2 : 0
        height: width
        visible: shown
        fitImage: false
        borderWidth: 0
        borderRadius: 0
        // Decoded at one size whatever the column does meanwhile (its scroll
        // bar coming takes a few pixels): a size changed while the picture
        // loads would start the download again. Half the column at most.
        iconWidth: 300
        iconHeight: 300
        // The picture element puts its placeholder in place of a picture
        // that did not load; here the picture goes instead.
        onSourceChanged: {
            if (source.toString() === errorImagePlaceholder && detailsColumn.popupRoot
                    && detailsColumn.popupRoot.imageUrl !== "")
                detailsColumn.popupRoot._imageFailed = true
        }
    }

    Spacer {}

    Caption {
        objectName: "nameCaption"
        text: qsTr("Name")
        visible: detailsColumn.popupRoot !== null && detailsColumn.popupRoot.givenName !== ""
    }

    Value {
        objectName: "nameValue"
        text: detailsColumn.popupRoot ? detailsColumn.popupRoot.givenName : ""
    }

    Spacer {}

    Caption { text: qsTr("Active") }

    Value {
        objectName: "activeValue"
        text: detailsColumn._q.active === true ? qsTr("Yes") : qsTr("No")
        color: detailsColumn._q.active === true ? Colors.green : Colors.red
    }

    Spacer {}

    Caption {
        objectName: "powerCaption"
        text: qsTr("Power")
    }

    TSValueCrypto {
        id: votePowerr
    }

    Value {
        objectName: "powerValue"
        // The "less than" form comes as an entity.
        textFormat: Text.StyledText
        text: votePowerr.stringMinFormatted + " " + (Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker) || "")
    }

    Spacer {}

    Caption {
        objectName: "objectivesCaption"
        text: qsTr("Objectives")
        visible: detailsColumn.popupRoot !== null && detailsColumn.popupRoot.objectives !== ""
    }

    Value {
        objectName: "objectivesValue"
        text: detailsColumn.popupRoot ? detailsColumn.popupRoot.objectives : ""
    }

    Spacer {}

    Caption {
        objectName: "motivationsCaption"
        text: qsTr("Motivations")
        visible: detailsColumn.popupRoot !== null && detailsColumn.popupRoot.motivations !== ""
    }

    Value {
        objectName: "motivationsValue"
        text: detailsColumn.popupRoot ? detailsColumn.popupRoot.motivations : ""
    }

    Spacer {}

    Caption {
        objectName: "qualificationsCaption"
        text: qsTr("Qualifications")
        visible: detailsColumn.popupRoot !== null && detailsColumn.popupRoot.qualifications !== ""
    }

    Value {
        objectName: "qualificationsValue"
        text: detailsColumn.popupRoot ? detailsColumn.popupRoot.qualifications : ""
    }

    TSValueCrypto {
        id: depo
    }

    Spacer {}

    Caption { text: qsTr("Deposit") }

    Value {
        objectName: "depositValue"
        wrapMode: Text.NoWrap
        text: depo.string + " " + Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
    }
}

import QtQuick
import com.quennic.tessaro 1.0

// A row of the DRep list: ID over name, voting power and the active mark.
// The name comes from the DRep's own metadata: plain text, cut at the
// right; the ID, which a user compares by its start and its end, gives up
// its middle where the cell is too narrow. A click opens the DRep's details. ID, name and voting power are 13
// pixels, as the table's headers, the name in the lists' fee grey: the
// window's smallest scale drew its 10 grey pixels 7 high. The voting power
// is in that grey too: the darker one was 3.5 to 1 on the dark row, less
// when lit.
Rectangle {
    id: trxDelegateRoot

    property Item screen
    // The width of the ID and power cells, under the header's cells.
    property real cellWidth: 0

    // The DRep ID comes as model.id: "id" names no property in QML.
    required property var model
    required property string paymentAddress
    required property string givenName
    required property string objectives
    required property var motivations
    required property string qualifications
    required property string imageUrl
    required property var deposit
    required property var power
    required property bool active
    required property string delegatedRepresentative

    readonly property string repId: model.id !== undefined && model.id !== null ? model.id : ""

    function roleValues() {
        return {id: repId, paymentAddress: paymentAddress, givenName: givenName, objectives: objectives,
                motivations: motivations, qualifications: qualifications, imageUrl: imageUrl, deposit: deposit,
                power: power, active: active, delegatedRepresentative: delegatedRepresentative}
    }

    width: screen.width - 15
    // Two lines of 13-pixel text, which grow with the text above the
    // zoom of 1 (small texts grow faster than the zoom there).
    height: 45 * Math.max(1, Globals.textPixelSize(13) / 13)
    radius: 5
    color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.listViewBG

    TSValueCrypto {
        id: amtPower
        number64: trxDelegateRoot.power !== undefined && trxDelegateRoot.power !== null ? trxDelegateRoot.power : 0
    }

    // A Tab stop read by the representative's name (its address where it
    // gives none): Space or Return opens its details, from which the vote
    // is delegated.
    MakeClickable {
        id: ma
        objectName: "rowArea"
        z: 1
        keyName: trxDelegateRoot.givenName !== "" ? trxDelegateRoot.givenName : trxDelegateRoot.paymentAddress
        accessibleRole: Accessible.ListItem
        // Inside the row: the list clips what lies beyond its rows.
        ringMargin: 2
        onClicked: trxDelegateRoot.screen.showDetails(trxDelegateRoot.roleValues())
        // The row Tab reaches is brought into the list's view.
        onActiveFocusChanged: {
            const view = trxDelegateRoot.ListView.view
            if (activeFocus && view)
                view.positionViewAtIndex(trxDelegateRoot.model.index, ListView.Contain)
        }
    }

    Row {
        id: eArea
        anchors.fill: parent
        anchors.leftMargin: 25
        anchors.rightMargin: 25
        spacing: 10

        Item {
            width: trxDelegateRoot.cellWidth
            height: parent.height

            MonteText {
                id: t1
                objectName: "idText"
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                color: Colors.highlightText
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideMiddle
                text: trxDelegateRoot.repId
            }

            MonteText {
                objectName: "nameText"
                anchors.top: t1.bottom
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                color: Colors.transactionFeeText
                verticalAlignment: Text.AlignTop
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: trxDelegateRoot.givenName
            }
        }

        MonteText {
            objectName: "powerText"
            width: trxDelegateRoot.cellWidth
            height: parent.height
            pixelSize: 13
            color: Colors.transactionFeeText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            // The "less than" of a tiny amount comes as an entity; the
            // network's ticker is escaped to match.
            textFormat: Text.StyledText
            text: amtPower.stringMinFormatted + " "
                  + Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)
        }

        Image {
            id: itm1
            objectName: "activeMark"
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            sourceSize.width: 22
            sourceSize.height: 22
            opacity: 0.8
            source: trxDelegateRoot.active ? "image://icons/yes#" + String(Colors.green)
                                           : "image://icons/no#" + String(Colors.red)
        }
    }
}

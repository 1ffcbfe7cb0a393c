import QtQuick
import com.quennic.tessaro 1.0

// A row of the stake pool list: ID over hash, name over description, fixed
// cost, margin and saturation, in the screen's column widths. Names, hashes
// and descriptions come from the chain and the services: plain text, cut at
// the right, but for the ID and the hash, which a user compares by their
// start and their end: too long for the cell, they give up their middle
// (the details show them whole). A click opens the pool's details. The two-line cells are 13
// pixels, as the table's headers, but for the ID, and their lower line is in
// the lists' fee grey: the window's smallest scale drew their 10 grey pixels
// 7 high.
// The fixed cost, the margin and the saturation are 13 pixels too, and in
// that grey, but for a saturation's warning: the darker one was 3.5 to 1 on
// the dark row, less when lit.
Rectangle {
    id: trxDelegateRoot

    property Item screen
    // The colour of the saturation's warning, null below it; the list gives
    // it (BigStakePoolList.saturationWarning).
    property var saturationWarning: null

    // The pool ID comes as model.id: "id" names no property in QML.
    required property var model
    required property string name
    required property string hash
    required property string description
    required property string ticker
    required property var fixedCost
    required property var margin
    required property var pledge
    required property var retirementAnnounced
    required property var retirementEffective
    required property var activeStake
    required property var saturationLevel
    required property var retirementAnnouncedTime
    required property var retirementEffectiveTime

    readonly property string poolId: model.id !== undefined && model.id !== null ? model.id : ""

    function cellWidth(index) {
        return screen.sizes[index].size * screen.width
    }

    function roleValues() {
        return {name: name, hash: hash, id: poolId, description: description, ticker: ticker, fixedCost: fixedCost,
                margin: margin, pledge: pledge, retirementAnnounced: retirementAnnounced,
                retirementEffective: retirementEffective, activeStake: activeStake, saturationLevel: saturationLevel,
                retirementAnnouncedTime: retirementAnnouncedTime, retirementEffectiveTime: retirementEffectiveTime}
    }

    width: screen.width - 15
    // Two lines of 14-pixel text, which grow with the text above the
    // zoom of 1 (small texts grow faster than the zoom there).
    height: 45 * Math.max(1, Globals.textPixelSize(14) / 14)
    radius: 5
    color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.listViewBG

    TSValueCrypto {
        id: fixedCostTSValue
        number64: trxDelegateRoot.fixedCost !== undefined && trxDelegateRoot.fixedCost !== null
                  ? trxDelegateRoot.fixedCost : 0
        multiplier: Globals.selectedWalletMultiplier
    }

    // A Tab stop read by the pool's name (its ID where it has none):
    // Space or Return opens its details, from which it is delegated to.
    MakeClickable {
        id: ma
        objectName: "rowArea"
        z: 1
        keyName: trxDelegateRoot.name !== "" ? trxDelegateRoot.name : trxDelegateRoot.poolId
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
            width: trxDelegateRoot.cellWidth(0)
            height: parent.height

            // The ID a user picks a pool by: 14 pixels in the text colour,
            // where 13 of the accent blue were drawn 9 high by the smallest
            // window at 3 to 1 on the dark row.
            MonteText {
                id: t1
                objectName: "idText"
                width: parent.width
                height: parent.height / 2
                pixelSize: 14
                color: Colors.white
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideMiddle
                text: trxDelegateRoot.poolId
            }

            MonteText {
                objectName: "hashText"
                anchors.top: t1.bottom
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                color: Colors.transactionFeeText
                verticalAlignment: Text.AlignTop
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: trxDelegateRoot.hash
            }
        }

        Item {
            width: trxDelegateRoot.cellWidth(1)
            height: parent.height

            MonteText {
                id: dateTimeText
                objectName: "nameText"
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                // The text colour, as the ID's: the accent blue was 3 to 1.
                color: Colors.white
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: trxDelegateRoot.name
            }

            MonteText {
                id: timeText
                objectName: "descriptionText"
                anchors.top: dateTimeText.bottom
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                color: Colors.transactionFeeText
                verticalAlignment: Text.AlignTop
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: trxDelegateRoot.description
            }
        }

        MonteText {
            objectName: "fixedCostText"
            width: trxDelegateRoot.cellWidth(2)
            height: parent.height
            pixelSize: 13
            color: Colors.transactionFeeText
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            // The ticker is kept escaped for rich text; shown here as written.
            text: fixedCostTSValue.string + " " + Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
        }

        MonteText {
            objectName: "marginText"
            width: trxDelegateRoot.cellWidth(3)
            height: parent.height
            pixelSize: 13
            color: Colors.transactionFeeText
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            text: trxDelegateRoot.screen.percentText(trxDelegateRoot.margin)
        }

        // A saturation near or past its limit keeps its warning's colour as
        // a badge behind the percentage, in black, which reads on both
        // warning colours (9.1 and 5.3 to 1); as text on the row the yellow
        // was 2.1 to 1 on the light theme's and the red under 4 to 1 on
        // every theme's.
        Item {
            width: trxDelegateRoot.cellWidth(4)
            height: parent.height

            Rectangle {
                objectName: "saturationBadge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, saturationText.contentWidth + 2 * saturationText.anchors.rightMargin)
                height: saturationText.contentHeight + 4
                radius: 5
                visible: trxDelegateRoot.saturationWarning !== null
                color: trxDelegateRoot.saturationWarning !== null ? trxDelegateRoot.saturationWarning : "transparent"
            }

            MonteText {
                id: saturationText
                objectName: "saturationText"
                // Every row's percentage in the same place, badge or not.
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                pixelSize: 13
                color: trxDelegateRoot.saturationWarning !== null ? Colors.bg : Colors.transactionFeeText
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideMiddle
                text: trxDelegateRoot.screen.percentText(trxDelegateRoot.saturationLevel)
            }
        }
    }
}

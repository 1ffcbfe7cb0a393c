import QtQuick
import com.quennic.tessaro 1.0

// The mark of a wallet's figure that the services have not refreshed for
// longer than a refresh should take: a clock and the time of its last
// answer ("Updated 18:03" on the tile, the time alone in the list's status
// column, where room is short), the whole sentence in its tooltip. Shown
// only while the model gives that time (`since`, a date); it takes no room
// otherwise.
Row {
    id: mark

    property var since
    // The time alone, without the word.
    property bool compact: false

    readonly property string timeText: WalletTexts.balanceTimeText(since)

    visible: timeText !== ""
    spacing: 3 * Globals.pixelScaleFactor

    Text {
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.faSolid.name
        font.pixelSize: Globals.textPixelSize(11)
        color: Colors.yellow
        text: "\uf017"
    }

    MonteText {
        objectName: "balanceAgeText"
        anchors.verticalCenter: parent.verticalCenter
        pixelSize: 11
        color: Colors.yellow
        text: mark.compact ? mark.timeText : WalletTexts.balanceUpdatedText(mark.timeText)
    }

    HoverHandler {
        id: hover
    }

    TSTooltip {
        objectName: "balanceAgeTooltip"
        anchorTo: mark
        direction: topDirection
        showCondition: hover.hovered
        context: WalletTexts.balanceAgeTooltip(mark.since)
    }
}

import QtQuick
import com.quennic.tessaro 1.0

// The hint of the whole interface: one Markdown text in a small rounded box
// beside an anchor item (left, right, above, below) or just above the mouse
// pointer, shown at once while the caller's condition holds and the text is
// not empty, and never hidden by time. Text from outside (a token or wallet
// name) goes through Globals.filterMarkdownUserInput first, so that it shows
// as written and cannot become a link or a remote picture.
TSQuickToolTip {
    id: tip

    property string context: ""
    property Item anchorTo: null
    readonly property int leftDirection: 0
    readonly property int rightDirection: 1
    readonly property int topDirection: 2
    readonly property int bottomDirection: 3
    readonly property int onTheMouse: 4
    property int direction: rightDirection
    property int horizontalOffset: 10
    property int verticalOffset: 10
    property bool showCondition: false
    property MouseArea myMouse: null

    visible: showCondition && context !== ""
    delay: -1
    x: xPos()
    y: yPos()
    z: 1000
    margins: 6
    padding: 6
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Tips sit on every button, row and menu entry, each shown only under
    // the pointer: the text is Markdown, with a document of its own, only
    // from the moment the tip opens until it has closed; a tip that never
    // shows makes no document, and one that has shown keeps no text. The
    // format changes before the text: set the other way round, the text
    // would be read as HTML.
    property bool _showing: false
    onAboutToShow: {
        contentItem.textFormat = Text.MarkdownText
        _showing = true
    }
    onClosed: {
        _showing = false
        contentItem.textFormat = Text.PlainText
    }

    contentItem: MonteMedium {
        text: tip._showing ? tip.context : ""
        color: Colors.toolTipText
        pixelSize: 12
        textFormat: Text.PlainText
    }

    background: Rectangle {
        color: Colors.toolTipBG
        radius: 7
    }

    // Positions in the coordinates of the parent item, which is the anchor
    // once completed; halves round up as Math.round does. The tip is a
    // popup, drawn at its own size whatever the scale of the items it sits
    // beside, while its position is scaled with theirs (the window's root
    // is scaled down as a whole below 1920 x 900): its size is taken in the
    // anchor's coordinates, or a tip left of or above its anchor would
    // cover the anchor and take the clicks meant for it.
    function _anchorScale() {
        // Read so that the tip is placed again when the window's scale
        // changes; the anchor's own scale on the screen is what counts.
        const windowScale = Globals.scaleRatio
        const origin = anchorTo.mapToItem(null, 0, 0)
        const unit = anchorTo.mapToItem(null, 1, 1)
        const scale = Math.min(Math.abs(unit.x - origin.x), Math.abs(unit.y - origin.y))
        return scale > 0 ? scale : (windowScale > 0 ? windowScale : 1)
    }

    function xPos() {
        if (!anchorTo)
            return 0
        const w = width / _anchorScale()
        if (direction === leftDirection)
            return Math.round(-w - horizontalOffset)
        if (direction === rightDirection)
            return Math.round(anchorTo.width + horizontalOffset)
        if (direction === topDirection || direction === bottomDirection)
            return Math.round(anchorTo.width / 2 - w / 2)
        if (direction === onTheMouse) {
            // The area may be bound after the direction.
            if (!myMouse)
                return 0
            const pointer = mapToItem(anchorTo, myMouse.mouseX, myMouse.mouseY)
            return (pointer.x - Math.round(w / 2)) | 0
        }
        return 0
    }

    function yPos() {
        if (!anchorTo)
            return 0
        const h = height / _anchorScale()
        if (direction === leftDirection || direction === rightDirection)
            return Math.round(anchorTo.height / 2 - h / 2)
        if (direction === topDirection)
            return Math.round(-h - verticalOffset)
        if (direction === bottomDirection)
            return Math.round(anchorTo.height + verticalOffset)
        if (direction === onTheMouse) {
            if (!myMouse)
                return 0
            const pointer = mapToItem(anchorTo, myMouse.mouseX, myMouse.mouseY)
            return (pointer.y - h - verticalOffset) | 0
        }
        return 0
    }

    // Once: a later anchor changes the arithmetic, not the parent.
    Component.onCompleted: {
        if (anchorTo)
            parent = anchorTo
    }
}

import QtQuick
import com.quennic.tessaro 1.0

// A small tinted icon (three dots by default) that opens a context menu of
// the entries declared inside it. Each opening puts the menu below the icon,
// or above it when it would not fit between the pointer and the bottom of
// the main window. While the menu shows the icon takes no clicks, so the
// press that closes the menu on the icon cannot open it again at once.
Image {
    id: moreButton

    property string icon: "pikice"
    // Assigned by the component from the first opening on: the highlight
    // while a click's menu shows, white otherwise.
    property color iconColor: Colors.white
    property int iconHeight: 20
    property int iconWidth: 20
    // The pointer's last y over the icon, in the main window's content.
    property real curPos: 0
    // Accepted from callers; the menu does not use it.
    property real maxHeight: 0
    // Which edge of the popup the menu hangs from; the placement decides
    // the direction of opening.
    property bool opensUp: true
    // Right edge of the menu level with the icon's, taken at each opening.
    property bool opensLeft: false
    // For the entries: their indent, fill and hover fill.
    property int leftMargin: 18
    property color backColor: Colors.red
    property color backColorHover: Colors.menuMouseHover
    default property alias contents: columnLayout.children
    // Lines made at the first opening instead of with the icon, below any
    // declared inside: one item, its lines its children (a Column).
    property Component lazyContents: null
    property Item _lazyLines: null
    // Accepted from callers; the menu does not use it.
    property bool loadOwer: true
    // Given a name, the icon is a Tab stop of that name; Space or Return
    // opens the menu with the keyboard on its first entry.
    property alias keyName: backMa.keyName
    // The ring's margin inside the icon's click area, which reaches 10
    // pixels beyond the icon.
    property alias keyRingMargin: backMa.ringMargin

    // Opens the menu as a click does, without the highlight; the position
    // is not used.
    signal open(real x, real y)
    signal clicked()
    signal imIn()

    // Makes the lazy lines, laid out, so that the placement at this
    // opening reads the menu's full height.
    function _makeLines() {
        if (!lazyContents || _lazyLines)
            return
        _lazyLines = lazyContents.createObject(columnLayout)
        if (_lazyLines && _lazyLines.forceLayout)
            _lazyLines.forceLayout()
        columnLayout.forceLayout()
    }

    function closeMenu() {
        moreMenu.close()
        iconColor = Colors.white
    }

    onOpen: {
        _makeLines()
        moreMenu.open()
    }

    // Opens the menu for the keyboard, which goes to its first entry and,
    // when the menu closes, back to what had it. Placed as from a pointer
    // on the icon.
    function openByKeys() {
        if (moreMenu.visible)
            return
        _makeLines()
        const window = Globals.mainWindow
        if (window)
            curPos = moreButton.mapToItem(window.contentItem, 0, moreButton.height).y
        moreMenu.takeKeys = true
        moreMenu.open()
    }

    // The colour's text starts with "#" (eight digits, alpha first, when
    // translucent): the id holds "##".
    source: icon === "" ? "" : "image://icons/" + icon + "#" + String(iconColor)
    sourceSize.width: iconWidth
    sourceSize.height: iconHeight
    width: iconWidth
    height: iconHeight

    Debounce {
        id: dbcHide
        objectName: "dbcHide"
        interval: 100
        onOutput: {
            backMa.enabled = true
            moreButton.iconColor = Colors.white
        }
    }

    MakeClickable {
        id: backMa
        objectName: "backMa"
        anchors.margins: -10
        onPositionChanged: (mouse) => {
            const window = Globals.mainWindow
            if (window)
                moreButton.curPos = backMa.mapToItem(window.contentItem, mouse.x, mouse.y).y
        }
        onClicked: (mouse) => {
            // From the keyboard the click carries no mouse event.
            if (!mouse) {
                moreButton.openByKeys()
                return
            }
            moreButton._makeLines()
            moreMenu.open()
            moreButton.iconColor = Colors.menuMouseHover
        }
    }

    TSMenuPopup {
        id: moreMenu
        objectName: "moreMenu"
        parent: moreButton
        entryArrows: true

        panel.objectName: "rectangleMoreButtonBg"
        panel.radius: 5
        panel.color: moreButton.backColor
        panel.border.color: Colors.white
        panel.border.width: 0
        panel.opacity: 1
        panel.width: columnLayout.width + 2 * moreMenu.panel.border.width
        panel.height: columnLayout.height + 2 * moreMenu.panel.radius
        // opensUp: the bottom edge the icon's height above the content's
        // bottom; otherwise the top edge the icon's height + 4 below the
        // content's top. Placed by y: two anchors, swapped one binding
        // at a time while it shows, left the menu stretched between both
        // edges and no longer sized by its entries.
        panel.y: moreButton.opensUp ? moreMenu.contentItem.height - moreMenu.panel.height - moreButton.height
                                    : moreButton.height + 4

        // Placed once per opening, from the pointer's last position over the
        // icon; entries that come or go later resize the menu in place.
        onAboutToShow: {
            // Held enabled while it has the keyboard, which then comes back
            // to it: a disabled item takes no keyboard.
            backMa.enabled = backMa.activeFocus
            const totalHeight = moreButton.curPos + height
            if (moreButton.opensLeft)
                x = moreButton.width - width
            const window = Globals.mainWindow
            const windowHeight = window ? window.height : 0
            y = totalHeight > windowHeight ? -height - moreButton.height - 10 : 5
            if (!visible)
                moreButton.iconColor = Colors.white
        }
        onAboutToHide: dbcHide.input()

        Column {
            id: columnLayout
            objectName: "columnLayout"
            x: moreMenu.panel.border.width
            y: 5
            opacity: 1
            layer.enabled: visible
        }
    }
}

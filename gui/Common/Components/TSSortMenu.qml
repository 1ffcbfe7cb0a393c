import QtQuick
import com.quennic.tessaro 1.0

// A pill-shaped button (optional icon, label) that drops down a panel of the
// items declared inside it: below the button, or above it when asked or when
// the panel would run past the bottom of the main window, never above the
// window's top. It says when the panel opens and closes, and can be opened
// and closed from outside.
Item {
    id: moreButton

    property string icon: ""
    // Set to white at every opening from the closed state.
    property color iconColor: Colors.white
    // Accepted from callers; the button does not use them.
    property int iconHeight: 20
    property int iconWidth: 20
    property alias btnText: besedilo.text
    // From a click that opens the panel until the panel hides.
    property bool selected: false
    property real iconSize: 0
    property color buttonBgColor: enabled ? Colors.button : Colors.disabled
    property int textSize: 16
    property bool showBorder: false
    property color borderColor: Colors.white
    property alias spacing: columnLayout.spacing
    property bool opensUp: false
    // The direction the last placement chose: true above the button.
    property bool _opensUpUsed: false
    property bool opensLeft: false
    // Accepted from callers; the button does not use it.
    property int leftMargin: 18 * Globals.pixelScaleFactor
    property color backColor: moreMenu.panel.color
    property color backColorHover: Qt.lighter(buttonBgColor, 1.2)
    default property alias contents: columnLayout.children
    // Accepted from callers; the button does not use them.
    property bool loadOwer: true
    // The pointer's last y over the button, in the main window's content.
    property real curPos: 0
    property real maxHeight: 0
    property alias color: buttonBack.color

    signal imIn()
    // Opens the panel from code; the position is not used.
    signal open(real x, real y)
    signal menuOpened()
    signal menuClosed()
    signal clicked()

    function closeMenu() {
        moreMenu.close()
    }

    // The panel was already announced while it was about to show; users
    // that open it from code hear of it once more after it shows.
    onOpen: {
        moreMenu.open()
        menuOpened()
    }

    height: 33 * Globals.pixelScaleFactor
    width: line1.width + (height - line1.height)
    clip: false

    // In the round of Tab: Space or Return opens the panel as a click does,
    // the panel then holding the keyboard for its entries until Escape, Up
    // and Down going from one to the next.
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: moreButton.btnText
    Accessible.focusable: true
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event) && moreButton.enabled && !moreMenu.visible) {
            moreMenu.open()
            moreButton.selected = true
        }
    }

    FocusRing {
        anchors.fill: buttonBack
        anchors.margins: -4
        radius: buttonBack.radius + 4
        visible: moreButton.activeFocus
    }

    Rectangle {
        id: buttonBack
        objectName: "buttonBack"
        width: moreButton.width
        height: moreButton.height
        radius: 30
        color: backMa.containsMouse || moreButton.selected ? moreButton.backColorHover : moreButton.buttonBgColor

        Row {
            id: line1
            objectName: "line1"
            anchors.centerIn: parent
            spacing: 5 * Globals.pixelScaleFactor

            Image {
                id: ikona
                objectName: "ikona"
                anchors.verticalCenter: parent.verticalCenter
                visible: moreButton.icon !== ""
                // The colour's text starts with "#": the id holds "##".
                source: moreButton.icon === "" ? "" : "image://icons/" + moreButton.icon + "#" + String(moreButton.iconColor)
                sourceSize.width: Math.trunc(moreButton.iconSize)
                sourceSize.height: Math.trunc(moreButton.iconSize)
                width: moreButton.icon !== "" ? moreButton.iconSize : 0
            }

            MonteText {
                id: besedilo
                objectName: "besedilo"
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: moreButton.textSize
                color: moreButton.iconColor
            }
        }

        // Re-arms the button 100 ms after the panel starts to hide, so the
        // press that closed the panel on the button does not reopen it.
        Debounce {
            id: dbcHide
            objectName: "dbcHide"
            interval: 100
            onOutput: {
                backMa.enabled = true
                moreButton.selected = false
            }
        }

        MouseArea {
            id: backMa
            objectName: "backMa"
            anchors.fill: parent
            anchors.margins: -10
            hoverEnabled: !TSApplication.isMobile()
            enabled: moreButton.enabled
            onPositionChanged: (mouse) => {
                const window = Globals.mainWindow
                if (window)
                    moreButton.curPos = backMa.mapToItem(window.contentItem, mouse.x, mouse.y).y
            }
            onClicked: {
                moreMenu.open()
                moreButton.selected = true
            }
        }

        TSMenuPopup {
            id: moreMenu
            objectName: "moreMenu"
            parent: moreButton
            focus: true
            implicitWidth: 100 * Globals.pixelScaleFactor
            background: Rectangle {
                color: moreButton.backColor
                radius: 5
            }

            function fixHorizontalPosition() {
                if (moreButton.opensLeft)
                    x = moreButton.width - width
            }

            function fixVerticalPosition() {
                const window = Globals.mainWindow
                const total = moreButton.curPos + height
                const windowHeight = window ? window.height : 0
                moreButton._opensUpUsed = total > windowHeight && !moreButton.opensUp ? true : moreButton.opensUp
                if (!moreButton._opensUpUsed) {
                    y = moreButton.height + 2
                    return
                }
                let top = -height - 10
                // Opening upward near the top of the window: moved down just
                // enough to keep the panel's top inside the window. The popup
                // is scaled about its top-left corner, so its top is y.
                if (window) {
                    const windowTop = moreButton.mapFromItem(window.contentItem, 0, 0).y
                    if (top < windowTop)
                        top = windowTop
                }
                y = top
            }

            onAboutToShow: {
                backMa.enabled = false
                fixHorizontalPosition()
                fixVerticalPosition()
                if (!visible)
                    moreButton.iconColor = "white"
                moreButton.menuOpened()
            }
            onAboutToHide: {
                moreButton.selected = false
                dbcHide.input()
                moreButton.menuClosed()
            }
            // Entries that grow or shrink move the panel, with the pointer
            // position taken before the opening.
            onWidthChanged: fixHorizontalPosition()
            onHeightChanged: fixVerticalPosition()

            panel.objectName: "rectangleMoreButtonBg"
            panel.radius: 5
            panel.color: Colors.inputMobile
            panel.opacity: 1
            panel.border.color: moreButton.borderColor
            panel.border.width: moreButton.showBorder ? 1 : 0
            panel.width: columnLayout.width + 2 * moreMenu.panel.border.width
            panel.height: columnLayout.height + 2 * moreMenu.panel.radius + 20
            // Hung from the content's bottom edge when opening upward, else
            // from its top. Placed by y: two anchors, swapped one binding
            // at a time while it shows, left the panel stretched between both
            // edges and no longer sized by its entries.
            panel.y: moreButton._opensUpUsed ? moreMenu.contentItem.height - moreMenu.panel.height : 0

            Column {
                id: columnLayout
                objectName: "columnLayout"
                x: moreMenu.panel.border.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                opacity: 1
                layer.enabled: visible
                // Holds the open menu's keyboard, so that Up and Down go
                // through its entries from the opening on, as in any menu;
                // Tab goes round them too.
                focus: true

                function step(by) {
                    const entries = []
                    let at = -1
                    for (let i = 0; i < children.length; ++i) {
                        const entry = children[i]
                        if (!entry.visible || !entry.enabled || !entry.activeFocusOnTab)
                            continue
                        if (entry.activeFocus)
                            at = entries.length
                        entries.push(entry)
                    }
                    if (entries.length === 0)
                        return
                    const next = at < 0 ? (by > 0 ? 0 : entries.length - 1)
                                        : Math.max(0, Math.min(entries.length - 1, at + by))
                    entries[next].forceActiveFocus(Qt.TabFocusReason)
                }

                Keys.onPressed: function (event) {
                    if (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
                        return
                    event.accepted = true
                    step(event.key === Qt.Key_Down ? 1 : -1)
                }
            }
        }
    }

    TSDropShadow {
        id: mainButtonShadow
        anchors.fill: buttonBack
        source: buttonBack
        shadowColor: Colors.shadowColor10
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
    }
}

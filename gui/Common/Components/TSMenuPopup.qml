import QtQuick
import com.quennic.tessaro 1.0

// The frame every drop-down menu opens in: a popup without a backdrop of its
// own, scaled with the scene about its top-left corner (so x and y stay in
// the opener's unscaled coordinates), sized to one rounded panel, with the
// menus' drop shadow over that panel. Items declared inside go into the
// panel; each menu sets the panel's colour, radius, border and anchoring.
// What had the keyboard when the menu opened takes it back when it closes.
TSQuickPopup {
    id: popup

    // The rounded panel the entries sit on.
    property alias panel: panelRect
    // The shadow under the panel (enabled unless the menu turns it off).
    property alias shadow: panelShadow
    default property alias panelContents: panelRect.data

    padding: 0
    clip: false
    scale: Globals.scaleRatio
    transformOrigin: Item.TopLeft
    implicitWidth: 100
    width: panelRect.width
    height: panelRect.height
    background: Item {}

    // Unless something else took the keyboard while the menu was open: a
    // menu holding it when it closes would leave the keys going nowhere.
    property Item _focusBefore: null
    onAboutToShow: {
        const window = popup.parent ? popup.parent.Window.window : null
        popup._focusBefore = window ? window.activeFocusItem : null
    }
    onClosed: popup._giveFocusBack()

    function _giveFocusBack() {
        const window = popup.parent ? popup.parent.Window.window : null
        const back = popup._focusBefore
        popup._focusBefore = null
        const item = window ? window.activeFocusItem : null
        if (!window || (item && item !== window.contentItem && !popup._contains(item)))
            return
        // Let go first, as a popup does: each item hands the keyboard to
        // the scope around it until the window's own holds it.
        for (let n = 0; n < 100 && window.activeFocusItem && popup._contains(window.activeFocusItem); ++n)
            window.activeFocusItem.focus = false
        if (back && back.visible && back.enabled && !popup._contains(back))
            back.forceActiveFocus(Qt.PopupFocusReason)
    }

    // Opened from the keyboard (the opener sets takeKeys before each such
    // opening), the menu takes it on its first entry; a pointer's opening
    // leaves the keyboard where it is. With entryArrows, Up and Down go
    // from entry to entry, round from the last to the first (the entries
    // are its items that Tab would reach).
    property bool takeKeys: false
    property bool entryArrows: false
    onOpened: {
        if (popup.takeKeys)
            popup.stepEntry(0)
    }
    onAboutToHide: popup.takeKeys = false

    function _entries() {
        const out = []
        const walk = function (item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || !child.enabled)
                    continue
                if (child.activeFocusOnTab)
                    out.push(child)
                walk(child)
            }
        }
        walk(panelRect)
        return out
    }

    // Moves the keyboard `step` entries on from the one that has it (0:
    // to the first); true when an entry took it.
    function stepEntry(step) {
        const entries = popup._entries()
        if (entries.length === 0)
            return false
        const window = popup.parent ? popup.parent.Window.window : null
        const at = step === 0 || !window ? -1 : entries.indexOf(window.activeFocusItem)
        const next = at < 0 ? (step < 0 ? entries.length - 1 : 0)
                            : (at + step + entries.length) % entries.length
        entries[next].forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // The menu's own item holds its content and background.
    function _contains(item) {
        const own = popup.contentItem ? popup.contentItem.parent : null
        for (; item && own; item = item.parent) {
            if (item === own)
                return true
        }
        return false
    }

    Rectangle {
        id: panelRect
        radius: 5
        Keys.onUpPressed: function (event) { event.accepted = popup.entryArrows && popup.stepEntry(-1) }
        Keys.onDownPressed: function (event) { event.accepted = popup.entryArrows && popup.stepEntry(1) }
        // Scaled down with the window, the panel is drawn through a
        // smoothed texture: the system's text, scaled as it stands, is
        // sampled to the nearest pixel and loses thin strokes.
        layer.enabled: popup.scale < 1
        layer.smooth: true
    }

    TSDropShadow {
        id: panelShadow
        anchors.fill: panelRect
        source: panelRect
        shadowColor: Colors.shadowColor10
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
    }
}

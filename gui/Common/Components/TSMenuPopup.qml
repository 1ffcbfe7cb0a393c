import QtQuick
import com.quennic.tessaro 1.0

// The frame every drop-down menu opens in: a popup without a backdrop of its
// own, scaled with the scene about its top-left corner (so x and y stay in
// the opener's unscaled coordinates), sized to one rounded panel, with the
// menus' drop shadow over that panel. Items declared inside go into the
// panel; each menu sets the panel's colour, radius, border and anchoring.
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

    Rectangle {
        id: panelRect
        radius: 5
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

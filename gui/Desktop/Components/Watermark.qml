import QtQuick
import com.quennic.tessaro 1.0

// One tile of the faint diagonal marking over a view-only device's window.
// The screen lays the tiles out and shows them while the mode lasts; the tile
// itself knows nothing of the mode and draws nothing but its text, which may
// run past the tile into its neighbours.
Rectangle {
    width: 400
    height: 200
    color: Colors.transparent

    MonteText {
        objectName: "watermarkText"
        anchors.fill: parent
        text: qsTr("VIEW ONLY MODE")
        color: Colors.white
        pixelSize: 50
        rotation: -45
        opacity: 0.07
    }
}

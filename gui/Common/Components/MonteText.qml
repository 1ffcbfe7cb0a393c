import QtQuick
import com.quennic.tessaro 1.0

// The interface's common text: Montserrat Regular in the theme's text colour,
// sized by the user's text zoom, never read as markup unless a caller asks.
Text {
    property real pixelSize: 18
    property bool italic: false
    property bool bold: false

    font.family: Style.monte.font.family
    // One binding carries the weight, so that a text that names its own
    // weight (extra bold, light) keeps it: a separate font.bold, written
    // after it, would set the weight back to normal.
    font.weight: bold ? Font.Bold : Style.monte.font.weight
    font.styleName: Style.monte.font.styleName
    font.italic: italic
    // An int property drops the fraction, as every size of the interface does.
    font.pixelSize: Globals.textPixelSize(pixelSize)
    textFormat: Text.PlainText
    renderType: Text.NativeRendering
    renderTypeQuality: Text.VeryHighRenderTypeQuality
    color: Colors.white
}

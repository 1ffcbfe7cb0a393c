import QtQuick
import com.quennic.tessaro 1.0

// Text in Montserrat Thin, sized by the user's text zoom.
Text {
    property real pixelSize: 18
    property bool italic: false

    font.family: Style.monteThin.font.family
    font.weight: Style.monteThin.font.weight
    font.styleName: Style.monteThin.font.styleName
    font.italic: italic
    font.pixelSize: Globals.textPixelSize(pixelSize)
    textFormat: Text.PlainText
    renderType: Text.NativeRendering
    renderTypeQuality: Text.VeryHighRenderTypeQuality
    color: Colors.white
}

import QtQuick
import com.quennic.tessaro 1.0

// Text in Montserrat Medium, sized by the user's text zoom.
Text {
    property real pixelSize: 18

    font.family: Style.monteMedium.font.family
    font.weight: Style.monteMedium.font.weight
    font.styleName: Style.monteMedium.font.styleName
    font.pixelSize: Globals.textPixelSize(pixelSize)
    textFormat: Text.PlainText
    renderType: Text.NativeRendering
    renderTypeQuality: Text.VeryHighRenderTypeQuality
    color: Colors.white
}

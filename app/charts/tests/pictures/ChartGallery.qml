// A chart view as the price-history screen places it: antialiased, white
// page, the default 20-unit margins. The test draws into its scene.
import QtQuick
import com.quennic.tessaro.tscharts 1.0

Rectangle {
    width: 300
    height: 200
    color: "white"

    TSChartView {
        objectName: "chart"
        anchors.fill: parent
        antialiasing: true
        localizeNumbers: true
        animationOptions: TSChartInfo.AllAnimations
    }
}

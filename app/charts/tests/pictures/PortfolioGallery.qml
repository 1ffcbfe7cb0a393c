// The portfolio screen's chart: a ring of three slices (shares 1 : 1 : 2)
// with white borders, labels off and antialiasing off, on a tinted page so
// that the transparent centre shows the page. All animations on, as on the
// screen: the ring fans out from 12 o'clock when it first shows.
import QtQuick
import com.quennic.tessaro.tscharts 1.0

Rectangle {
    width: 400
    height: 300
    color: "#dde3ea"

    TSChartView {
        objectName: "chart"
        anchors.fill: parent
        antialiasing: false
        animationOptions: TSChartInfo.AllAnimations

        TSPieSeries {
            objectName: "portfolio"
            startAngle: 0
            endAngle: 360
            holeSize: 0.5
            size: 0.7

            TSPieSlice { label: "Bitcoin"; value: 1; color: "#f7931a"; borderColor: "white"; labelVisible: false }
            TSPieSlice { label: "Ether"; value: 1; color: "#627eea"; borderColor: "white"; labelVisible: false }
            TSPieSlice { label: "Tron"; value: 2; color: "#2e7d32"; borderColor: "white"; labelVisible: false }
        }
    }
}

// The price-history screen's chart: a spline of prices filled with set(),
// a value axis on the left with "%.2f USD" labels, grid lines and shade
// bands, an X axis whose labels and line are hidden, and the red hover line.
import QtQuick
import com.quennic.tessaro.tscharts 1.0

Rectangle {
    width: 480
    height: 300
    color: "white"

    TSChartView {
        objectName: "chart"
        anchors.fill: parent
        antialiasing: true
        localizeNumbers: true

        TSValueAxis {
            id: axisY
            labelFormat: "%.2f USD"
            min: 1000
            max: 1400
            tickCount: 5
            gridLineColor: "#999999"
            shadesVisible: true
            shadesColor: "#fff2cc"
            labelsColor: "#202020"
        }

        TSValueAxis {
            id: axisX
            min: 0
            max: 30
            labelsVisible: false
            lineVisible: false
            gridLineColor: "#999999"
        }

        TSSplineSeries {
            objectName: "prices"
            axisX: axisX
            axisY: axisY
            color: "#1f77b4"
            width: 3
            vLineWidth: 2
            vLineColor: "#d62728"
            Component.onCompleted: set([Qt.point(0, 1050), Qt.point(6, 1180), Qt.point(12, 1120),
                                        Qt.point(18, 1320), Qt.point(24, 1260), Qt.point(30, 1350)])
        }
    }
}

// A chart view with the price-history screen's axes: a value axis on the
// left with "%.2f USD" labels in the chart's locale, grid and shade bands,
// and an X axis with its labels and line hidden. The test gives the chart
// its data range and axes.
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
    }

    TSValueAxis {
        objectName: "axisY"
        labelFormat: "%.2f USD"
        tickCount: 5
        gridLineColor: "#999999"
        shadesVisible: true
        shadesColor: "#fff2cc"
        labelsColor: "#202020"
        titleText: "Price"
    }

    TSValueAxis {
        objectName: "axisX"
        labelsVisible: false
        lineVisible: false
        gridLineColor: "#999999"
    }
}

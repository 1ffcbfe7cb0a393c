// A line series and a spline series as the price-history screen draws its
// curve: antialiased, white page, the default margins, a coloured stroke
// of width 3; the spline is filled with set() and shows a red hover line.
import QtQuick
import com.quennic.tessaro.tscharts 1.0

Rectangle {
    width: 600
    height: 200
    color: "white"

    Row {
        TSChartView {
            objectName: "lineChart"
            width: 300
            height: 200
            antialiasing: true

            TSLineSeries {
                objectName: "line"
                color: "#1f77b4"
                width: 3
                TSXYPoint { x: 0; y: 0 }
                TSXYPoint { x: 10; y: 100 }
            }
        }

        TSChartView {
            objectName: "splineChart"
            width: 300
            height: 200
            antialiasing: true

            TSSplineSeries {
                objectName: "spline"
                color: "#2ca02c"
                width: 3
                vLineWidth: 2
                vLineColor: "#d62728"
                Component.onCompleted: set([Qt.point(0, 10), Qt.point(60, 30), Qt.point(120, 18),
                                            Qt.point(180, 40), Qt.point(240, 34), Qt.point(300, 45)])
            }
        }
    }
}

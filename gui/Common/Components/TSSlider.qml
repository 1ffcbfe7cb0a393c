import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// A numeric setting on one line: the lowest value, the slider, the highest
// value and the current value as text, plain or as a fiat amount. Every
// change shows through `value` at once; `valChanged` tells once, 300 ms
// after the value has come to rest, so a drag writes a setting once. A
// click on the value text runs lambda(), which an instance may declare for
// itself (the text zoom resets with it).
Rectangle {
    id: root

    enum SliderType {
        String = 0,
        Fiat = 1
    }

    property alias low: control.from
    property alias high: control.to
    property alias value: control.value
    property alias stepSize: control.stepSize
    property string rightText: ""
    // What a screen reader reads the slider as.
    property string accessibleName: ""
    property int sliderType: TSSlider.SliderType.String
    property int decimals: 2

    function lambda() {
    }

    signal valChanged(real value)

    // toFixed refuses digits outside 0 to 100.
    function __fixed(number, digits) {
        return Number(number).toFixed(Math.max(0, Math.min(100, digits)))
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Colors.inputBG
    radius: 9

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 5

        MonteText {
            objectName: "lowLabel"
            text: root.__fixed(control.from, root.decimals)
            // 13 pixels, as the tables' text, the ends in the lists' fee
            // grey: 10 pixels were drawn 7 high by the smallest window, and
            // the fiat grey was 3.8 to 1 on the dark theme's field.
            color: Colors.transactionFeeText
            pixelSize: 13
            Layout.alignment: Qt.AlignVCenter
        }

        TSQuickSlider {
            id: control
            objectName: "slider"
            Accessible.role: Accessible.Slider
            Accessible.name: root.accessibleName
            orientation: Qt.Horizontal
            from: 0
            value: 50
            to: 100
            Layout.preferredHeight: root.height
            Layout.fillWidth: true

            onValueChanged: replay.input()

            Debounce {
                id: replay
                interval: 300
                onOutput: root.valChanged(Number(root.__fixed(control.value, 2)))
            }

            handle: Rectangle {
                objectName: "handle"
                implicitWidth: 16
                implicitHeight: 16
                radius: width / 2
                color: Colors.sliderHandleColor
                border.width: 0
                x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
                y: control.topPadding + control.availableHeight / 2 - height / 2

                // Tab reaches the slider and the arrows step it: the ring
                // shows where the keys go.
                FocusRing {
                    anchors.fill: parent
                    anchors.margins: -4
                    radius: width / 2
                    visible: control.visualFocus
                }
            }

            background: Rectangle {
                id: track
                objectName: "track"
                x: control.leftPadding
                y: control.topPadding + control.availableHeight / 2 - height / 2
                implicitWidth: control.width
                implicitHeight: 1
                width: control.availableWidth
                height: implicitHeight
                radius: 2
                color: Colors.progressBarBG

                Rectangle {
                    objectName: "filled"
                    width: control.visualPosition * track.width
                    height: track.height
                    color: Colors.menuMouseHover
                    radius: 2
                }
            }
        }

        MonteText {
            id: rightBar
            objectName: "highLabel"
            text: root.__fixed(control.to, root.decimals)
            color: Colors.transactionFeeText
            pixelSize: 13
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            Layout.preferredWidth: 5
        }

        MonteText {
            id: debugData
            objectName: "valueText"
            text: root.sliderType === TSSlider.SliderType.String
                  ? root.rightText + root.__fixed(control.value, root.decimals)
                  : root.rightText + TSFiatCurrencies.valueWithSymbol(Number(root.__fixed(control.value, root.decimals)))
            color: Colors.amount
            pixelSize: 13
            Layout.alignment: Qt.AlignVCenter

            MakeClickable {
                objectName: "valueClick"
                // Looked up at the click: an instance's own lambda() wins.
                onClicked: root.lambda()
            }
        }
    }
}

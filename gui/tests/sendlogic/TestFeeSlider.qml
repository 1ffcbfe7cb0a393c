import QtQuick
import com.quennic.tessaro 1.0

// The send form's fee slider as the send scripts use it until the fee
// slider of the send form stands: the three-position slider under the
// instance name "sendScreen" over the form's fee map, and its error mark.
Item {
    id: feeSlider

    property alias slider: positions
    property var fees: null
    property string badInput: ""
    readonly property alias value: positions.value

    function showBadInput(text) {
        badInput = text
    }
    function hideBadInput() {
        badInput = ""
    }

    width: positions.width
    height: positions.height + 22

    PopupSliderNew {
        id: positions
        instanceName: "sendScreen"
        from: 0
        to: 2
        lowest: feeSlider.fees ? feeSlider.fees.low : null
        recommended: feeSlider.fees ? feeSlider.fees.recommended : null
        highest: feeSlider.fees ? feeSlider.fees.high : null
    }

    MonteText {
        objectName: "sliderError"
        y: positions.height + 4
        pixelSize: 13
        color: Colors.red
        text: feeSlider.badInput
        visible: text !== ""
    }
}

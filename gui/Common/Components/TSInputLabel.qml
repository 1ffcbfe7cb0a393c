import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The label cell of a form row whose field sits in another cell of a grid:
// the prompt, and under it the field's validation message in red. The form
// binds the field's error look to `badInput` and routes the field's
// badInputShown / badInputHidden here. Any change of visibility clears the
// error, so a message never outlives the form being hidden and shown again.
ColumnLayout {
    id: root

    property string inputPrompt: ""
    property string badInputString: ""
    property bool badInput: false

    function isInputBad(): bool {
        return badInput
    }

    function showBadInput(badInputDescription: string): void {
        badInput = true
        badInputString = badInputDescription
    }

    // Only the caption's text: the state stays as it is.
    function showTooltip(description: string): void {
        badInputString = description
    }

    function hideTooltip(): void {
        badInputString = ""
    }

    function hideBadInput(): void {
        badInput = false
        badInputString = ""
    }

    // In a form's grid as wide as its texts, or as the form's maximum
    // width where it sets one: the texts fill the cell and go on over lines
    // in a narrower one, and the layout, never stretched, leaves the row's
    // spare room to the field.
    Layout.fillWidth: false

    onVisibleChanged: hideBadInput()

    MonteText {
        objectName: "prompt"
        pixelSize: 16
        color: Colors.white
        text: root.inputPrompt
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: root.badInput ? Text.AlignTop : Text.AlignVCenter
        Layout.alignment: root.badInput ? Qt.AlignTop : Qt.AlignVCenter
    }

    MonteText {
        objectName: "caption"
        pixelSize: 13
        color: Colors.red
        text: root.badInputString
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        visible: root.badInput
        Layout.alignment: Qt.AlignBottom
    }
}

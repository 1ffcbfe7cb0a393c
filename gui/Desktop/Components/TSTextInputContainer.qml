import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One row of a settings form or a password prompt: the prompt on the left
// with the row's validation message in red under it, the field on the
// right. With `forceWidth` the prompt column takes no room and the field the
// whole row; bad input then shows only as the field's red border. Of the
// field's own bad-input state only its border (`err`) is driven from here.
Item {
    id: root

    property alias value: inputArea.value
    property string hint: ""
    property string inputPrompt: ""
    // What a screen reader names the field: its prompt, or where the row
    // shows none (a popup's label above it) that label.
    property string accessibleName: inputPrompt
    property alias maxLength: inputArea.maximumLength
    property alias validator: inputArea.validator
    property alias placeholderTextColor: inputArea.placeholderTextColor
    property alias disabledToolTip: inputArea.disabledToolTip
    // A long hint goes on over lines, the row as high as they are, where
    // it would be elided on one.
    property alias hintOverLines: inputArea.hintOverLines
    // An address is shown whole, over two lines where one does not hold
    // it (the field's minimumTextSize), the row as high as they are.
    property alias minimumTextSize: inputArea.minimumTextSize
    // The field's own height, for a row that sets its height itself.
    readonly property alias fieldHeight: inputArea.height
    property bool password: false
    // A read-only row is a disabled field.
    property bool readOnly: false
    property bool forceWidth: false
    property real reduceWidth: 0
    property bool badInput: false
    property string badInputString: ""
    // Kept for the forms, which store the following row, a text colour and
    // a focus flag here; the row itself reads none of them.
    property var next: null
    property color fgColorInput: Colors.white
    property bool hasFocus: false

    signal enterDown()

    function isInputBad(): bool {
        return badInput
    }

    function showBadInput(badInputDescription: string): void {
        badInput = true
        inputArea.err = true
        badInputString = badInputDescription
    }

    function hideBadInput(): void {
        badInput = false
        inputArea.err = false
        badInputString = ""
    }

    function showTooltip(description: string): void {
        badInputString = description
    }

    function hideTooltip(): void {
        badInputString = ""
    }

    // Taller only for a text, a hint or a prompt that goes on over lines,
    // and for the prompt and a message under it that one row's height does
    // not hold.
    height: Math.max(35, inputArea.height + 2,
                     root.forceWidth ? 0 : Math.ceil(prompt.implicitHeight
                                                     + (root.badInput ? stolpec.spacing + captionLines.implicitHeight : 0)) + 2)

    // The message's lines at the column's width, measured apart from the
    // column, which lays the message out again whenever the row's height
    // changes.
    MonteText {
        id: captionLines
        visible: false
        width: stolpec.width
        pixelSize: caption.pixelSize
        text: caption.text
        wrapMode: caption.wrapMode
    }

    Row {
        id: row
        objectName: "row"
        height: root.height
        width: root.width - root.reduceWidth
        spacing: root.forceWidth ? 0 : 10

        // A row narrowed for a button beside it gives its prompt the room
        // the field loses, and 7 more.
        ColumnLayout {
            id: stolpec
            objectName: "stolpec"
            height: row.height
            width: root.forceWidth ? 0 : row.width / 3 - row.spacing / 2
                                         + (root.reduceWidth > 0 ? root.reduceWidth + 7 : 0)
            // A bare field has no column: its prompt, drawn, lay under the
            // field, and the hint in the field says it.
            visible: !root.forceWidth

            MonteText {
                id: prompt
                objectName: "prompt"
                pixelSize: 16
                color: Colors.white
                text: root.inputPrompt
                // Within its column, over lines where one does not hold it:
                // run on, it went under the field beside it.
                Layout.fillWidth: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: root.badInput ? Text.AlignTop : Text.AlignVCenter
                Layout.alignment: root.badInput ? Qt.AlignTop : Qt.AlignVCenter
            }

            MonteText {
                id: caption
                objectName: "caption"
                pixelSize: 13
                color: Colors.red
                text: root.badInputString
                // Within its column, over lines where one does not hold it:
                // run on, it went under the field beside it.
                Layout.fillWidth: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignLeft
                visible: root.badInput
                Layout.preferredHeight: captionLines.implicitHeight
                Layout.alignment: Qt.AlignBottom
            }
        }

        TSSearch {
            id: inputArea
            objectName: "inputArea"
            height: overLines ? Math.max(33, Math.ceil(textHeight)) : 33
            width: root.forceWidth ? row.width - stolpec.width - row.spacing
                                   : 2 * row.width / 3 - row.spacing / 2 - root.reduceWidth
            showLupeIcon: false
            pass: root.password
            placeholder: root.hint
            errMessage: root.badInputString
            accessibleName: root.accessibleName
            enabled: !root.readOnly
            onEnterDown: root.enterDown()
        }
    }
}

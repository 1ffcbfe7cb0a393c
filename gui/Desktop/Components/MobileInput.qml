import QtQuick
import com.quennic.tessaro 1.0

// One labelled entry of a form such as the send form: the prompt (with an
// auxiliary text such as a ticker in parentheses), the field with an
// optional switch and its caption over the field's right end (at the prompt
// row's right end where they would take more than two fifths of the field,
// as a long caption at a large text zoom does), and a red
// "Error: ..." line under it while the entry holds bad input. The switch
// follows `defaultCheckboxValue` until the user flips it; every change of
// its state, however it came, is reported once through checkBoxChanged.
Column {
    id: root

    property alias placeholder: inputField.placeholder
    property alias hint: inputField.placeholder
    property alias inputPrompt: desc.text
    property alias value: inputField.value
    property bool showLupeIcon: true
    property bool pass: false
    property bool err: false
    property alias placeholderTextColor: inputField.placeholderTextColor
    property alias validator: inputField.validator
    property alias maximumLength: inputField.maximumLength
    property alias maxLength: inputField.maximumLength
    property bool badInput: false
    property string badInputString: ""
    property string errMessage: ""
    property real textSize: 15 * Globals.pixelScaleFactor
    property alias fgColorInput: desc.color
    property var next: null
    // A read-only entry is a disabled field; its switch stays usable.
    property bool readOnly: false
    property alias disabledToolTip: inputField.disabledToolTip
    property alias isRealySearch: inputField.isRealySearch
    property var parentItemsForCalculation
    property int pointSize: 0
    property bool hasFocus: false
    property alias textOnActivate: inputField.placeholder
    property string auxillaryString: ""
    property bool checkboxActive: false
    property string checkboxLabel: ""
    property alias checkboxValue: control.checked
    property bool defaultCheckboxValue: false
    property alias password: inputField.pass
    property alias showWarning: inputField.showWarning
    property alias warningToolTip: inputField.warningToolTip
    property alias showPasteIcon: inputField.showPasteIcon
    property alias showCopyIcon: inputField.showCopyIcon
    property alias minimumTextSize: inputField.minimumTextSize
    // An amount's or an address's entry: its text from the left in every
    // language.
    property alias leftToRight: inputField.leftToRight
    // The field's right end the switch and its caption take, from the
    // switch's left edge to the field's.
    readonly property real switchRoom: control.width + control.anchors.rightMargin + chkBoxLabel.width
                                       + chkBoxLabel.anchors.rightMargin
    // Over the field they take two fifths of it at most; else they stand
    // over it in the prompt's row, where a click into the field cannot land
    // on them (a long caption at a large zoom reached the field's middle).
    readonly property bool switchInField: switchRoom <= root.width * 0.4

    signal enteredText(string query)
    signal enterDownPressed()
    signal escapeDownPressed()
    signal warningSignShown()
    signal checkBoxChanged(bool what)
    signal badInputShown(string err)
    signal badInputHidden()

    function copyToClipboard(): void {
        TSApplication.clipboard = inputField.value
    }

    // Back to normal first, so a check run on the value's change may raise
    // the bad input again and it stays.
    function changeValueTo(w: string): void {
        hideBadInput()
        root.value = w
        inputField.showStart()
    }

    function getValue(): string {
        return inputField.value
    }

    function getLength(): int {
        return inputField.length()
    }

    function forceFocus(): void {
        inputField.forceFocus()
    }

    function showBadInput(badInputString: string): void {
        root.err = true
        root.badInput = true
        inputField.showBadInput(badInputString)
        errorField.text = qsTr("Error: %1").arg(badInputString)
        root.badInputShown(badInputString)
    }

    function hideBadInput(): void {
        root.err = false
        root.badInput = false
        errorField.text = ""
        inputField.hideBadInput()
        root.badInputHidden()
    }

    function isInputBad(): bool {
        return root.badInput
    }

    spacing: 1
    // A shown entry is as high as what it shows; a hidden one takes no
    // room. (Resetting the height with undefined would drop the binding at
    // its first reset, and the entry would stay full height once hidden.)
    height: visible ? implicitHeight : 0

    Component.onCompleted: hideBadInput()

    Row {
        id: promptRow
        objectName: "promptRow"
        spacing: 5
        width: root.width
        // As high as the switch where it stands here.
        height: root.checkboxActive && !root.switchInField ? Math.max(implicitHeight, control.height)
                                                           : implicitHeight

        MonteText {
            id: desc
            objectName: "desc"
            pixelSize: 14
            color: Colors.network
            leftPadding: inputField.radius
            text: ""
        }

        MonteText {
            id: aux
            objectName: "aux"
            pixelSize: 14
            color: Colors.network
            text: "(" + root.auxillaryString + ")"
            visible: root.auxillaryString !== ""
        }
    }

    // Hidden parts count too: the area keeps one height whether the switch
    // shows or not.
    Item {
        objectName: "fieldArea"
        width: root.width
        height: inputField.height * 1.2

        TSSearch {
            id: inputField
            objectName: "inputField"
            width: root.width
            reservedRight: root.checkboxActive && root.switchInField ? root.switchRoom + 5 : 0
            // Taller only for a text that goes on over a second line.
            height: Math.max(40, Math.ceil(inputField.textHeight))
            showLupeIcon: false
            showX: false
            enabled: !root.readOnly
            focus: root.hasFocus
            accessibleName: root.inputPrompt

            onSearchQuery: query => {
                if (root.isRealySearch)
                    root.enteredText(query)
            }
            onEnterDown: root.enterDownPressed()
            onEscDown: root.escapeDownPressed()
            onExlemationMarkClicked: root.warningSignShown()
        }

        CustomCheckbox {
            id: control
            objectName: "control"
            accessibleName: root.checkboxLabel
            visible: root.checkboxActive
            checked: root.defaultCheckboxValue
            padding: 0
            labelSize: 0
            borderColor: Colors.searchBarBorder
            labelColor: Colors.amount
            anchors.right: chkBoxLabel.left
            anchors.rightMargin: 5
            anchors.verticalCenter: chkBoxLabel.verticalCenter

            onCheckedChanged: root.checkBoxChanged(checked)
        }

        MonteText {
            id: chkBoxLabel
            objectName: "chkBoxLabel"
            pixelSize: 14
            color: Colors.network
            text: root.checkboxLabel
            visible: root.checkboxActive
            anchors.right: parent.right
            anchors.rightMargin: inputField.radius + 5
            // Centred on the field, or on the prompt's row above it.
            y: root.switchInField ? (inputField.height - height) / 2
                                  : -root.spacing - (promptRow.height + height) / 2

            MakeClickable {
                objectName: "labelClick"
                onClicked: control.checked = !control.checked
            }
        }
    }

    MonteText {
        id: errorField
        objectName: "errorField"
        pixelSize: 14
        color: Colors.red
        visible: root.err
        leftPadding: inputField.radius
        width: root.width - 2 * inputField.radius
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: ""
    }
}

import QtQuick
import com.quennic.tessaro 1.0

// The framed single-line input of the interface: search boxes, password and
// PIN fields, names and keys. Around the text it keeps the program's input
// conventions: a red border for bad input (the caption is the wrappers'),
// masking with a show/hide eye, Enter and Escape as signals, an empty text
// each time the field is shown, a disabled look with an optional hint, and
// one search query 200 ms after the text stops changing, and, where asked,
// a long text shown whole (smaller, then over lines). Trailing icons copy,
// paste or clear the text and mark caps lock or a caller's warning.
Rectangle {
    id: root

    property alias value: searchField.text
    // A second name of the text, whose change handler feeds the search, so
    // that a handler a user puts on value never replaces it.
    property alias filter_searchField: searchField.text
    property alias placeholder: searchField.placeholderText
    property alias placeholderTextColor: searchField.placeholderTextColor
    property alias validator: searchField.validator
    property alias maximumLength: searchField.maximumLength
    property alias maxLength: searchField.maximumLength
    property real textSize: 15 * Globals.pixelScaleFactor
    property bool err: false
    property bool badInput: false
    property string badInputString: ""
    property string errMessage: ""
    property string textOnActivate: ""
    property alias disabledToolTip: dTooltip.context
    property bool isRealySearch: true
    property bool pass: false
    // Tab and Shift+Tab stay in the field while what the chain reaches
    // next is not the user's.
    property bool keepsTab: false
    // What a screen reader reads the field as: its label, or where it has
    // none its hint.
    property string accessibleName: ""
    property bool showLupeIcon: true
    property bool showX: true
    property bool showPasteIcon: true
    property bool showCopyIcon: false
    property bool showWarning: false
    property string warningToolTip: ""
    // A size below textSize asks for a long text (an address) to be shown
    // whole, never scrolled, since a user compares it by its start and its
    // end: on one line at textSize where it fits, else in two even halves,
    // at textSize where they fit and else at this size, and only a text
    // wider still goes on over further lines at this size. The lines are
    // as high as textHeight, which the frame's holder may grow to.
    property real minimumTextSize: textSize
    // Amounts and addresses read from the left in every language: a field
    // that followed the input direction of Hebrew, Arabic or Persian put
    // them at its right end, under the switch and icons there.
    property bool leftToRight: false
    // Room at the field's right end that a holder's own control takes (a
    // form's switch drawn over the field): the text ends before it, as it
    // ends before the icons.
    property real reservedRight: 0
    // The trailing icons shown and the row's spacing between them, counted
    // here: a row whose children have all gone keeps its last width.
    readonly property real iconsWidth: {
        const icons = [xcopy, xpaste, xChar, showPasswordButton, capsLockIndicator, warningItem, lupa]
        let width = 0
        let shown = 0
        for (const icon of icons) {
            if (icon.visible) {
                width += icon.width
                ++shown
            }
        }
        return shown > 0 ? width + iconRow.spacing * (shown - 1) : 0
    }
    // The room the icons this field may show take, with the row's spacing
    // between them, at most the four's widths it always was: an icon the
    // field never shows takes none (a password field kept the magnifier's,
    // and at a large zoom its dots scrolled the first one half out of
    // sight).
    readonly property real iconsRoom: {
        const icons = [pass ? showPasswordButton : null, showPasteIcon ? xpaste : null, showX ? xChar : null,
                       showLupeIcon ? lupa : null]
        let width = 0
        let count = 0
        for (const icon of icons) {
            if (icon !== null) {
                width += icon.width
                ++count
            }
        }
        const spaced = count > 0 ? width + iconRow.spacing * (count - 1) : 0
        return Math.min(spaced, showPasswordButton.width + xpaste.width + xChar.width + lupa.width)
    }
    // The hint goes on over lines where it is wider than the field, for a
    // holder that grows the frame to textHeight while overLines.
    property bool hintOverLines: false
    readonly property bool overLines: !fitting.oneLine || (hintOverLines && hintLines.lineCount > 1)
    readonly property real textHeight: Math.max(searchField.contentHeight, hintOverLines ? hintLines.contentHeight : 0)
                                       + searchField.topPadding + searchField.bottomPadding

    signal searchQuery(string query)
    signal badInputShown(string err)
    signal badInputHidden()
    signal enterDown()
    signal escDown()
    signal exlemationMarkClicked()

    function changeValueTo(what: string): void {
        searchField.text = what
    }

    function getValue(): string {
        return searchField.text
    }

    function escapeDownFunc(): void {
        searchField.text = ""
        root.escDown()
    }

    // The signal goes out before the border turns red, so a caption shown
    // elsewhere and the border change together on screen.
    function showBadInput(badInputDescription: string): void {
        root.badInput = true
        root.badInputString = badInputDescription
        root.badInputShown(badInputDescription)
        root.err = true
    }

    function hideBadInput(): void {
        root.badInput = false
        root.badInputString = ""
        root.badInputHidden()
        root.err = false
    }

    function showTooltip(description: string): void {
        root.badInputString = description
    }

    function hideTooltip(): void {
        root.badInputString = ""
    }

    function forceFocus(): void {
        searchField.forceActiveFocus()
        searchField.focus = true
    }

    function deFocus(): void {
        searchField.focus = false
    }

    function length(): int {
        return searchField.length
    }

    implicitWidth: 50
    implicitHeight: 33
    radius: 10
    border.width: 1
    border.color: root.err ? Colors.red : Colors.searchBarBorder
    color: root.enabled ? Colors.darkInputBG : Qt.alpha(Colors.darkInputBG, 0.3)

    // Descendants hear of becoming visible before their holders do, so a
    // holder that fills in a text when it is shown keeps it.
    onVisibleChanged: {
        if (root.visible)
            searchField.text = ""
    }

    onFilter_searchFieldChanged: {
        if (!root.isRealySearch)
            return
        searchDebouncer.input()
    }

    // Over everything while the field is disabled, so that the hint can
    // follow the pointer there. The area's own enabled flag, not the
    // frame's, decides whether it is there at all.
    MakeClickable {
        id: disabledMA
        objectName: "disabledMA"
        enabled: !root.enabled
        visible: enabled
        z: 5000
    }

    TSTooltip {
        id: dTooltip
        objectName: "dTooltip"
        anchorTo: root
        showCondition: disabledMA.containsMouse
        direction: onTheMouse
        myMouse: disabledMA
        context: ""
    }

    // Around the frame while the text has the keyboard, as around every
    // other control: the caret alone, a thin line, was all that told a
    // user going by Tab where the keys went. An icon of the field that has
    // the keyboard draws its own.
    FocusRing {
        objectName: "fieldRing"
        anchors.fill: parent
        anchors.margins: -4
        radius: root.radius + 4
        visible: searchField.activeFocus
    }

    FocusScope {
        anchors.fill: parent

        TSTextInput {
            id: searchField
            objectName: "searchField"
            anchors.fill: parent
            anchors.leftMargin: 5 * Globals.pixelScaleFactor
            // Room for the eye, paste, clear and magnifier whether shown or
            // not, so the text does not jump as icons come and go; a text
            // shown whole has room for the icons shown and none for the
            // others (room for four left a whole address a third of the
            // field short), with the field's own padding before them.
            anchors.rightMargin: Math.max((fitting.enabled ? root.iconsWidth : root.iconsRoom)
                                          + 15 * Globals.pixelScaleFactor, root.reservedRight)
            // Wider than the style's own only to break a long text into its
            // halves.
            rightPadding: padding + fitting.slack
            text: ""
            placeholderText: ""
            // Clipped only once the text is wider than the field (the hint
            // elides itself): a clipped item is drawn by pipelines of its
            // own, which a software renderer compiles for the first frame.
            clip: contentWidth + leftPadding + rightPadding > width
            font.bold: false
            font.pixelSize: fitting.size
            // As the program draws every text: the field's line breaks are
            // measured in the metrics that drawing lays out with.
            renderType: Text.NativeRendering
            wrapMode: fitting.enabled ? TextInput.WrapAnywhere : TextInput.NoWrap
            // The frame gives the size: the text's width, which wrapping
            // makes follow the field's, would otherwise size the field.
            implicitWidth: 0
            // A field that takes no typing still shows a value to read (a
            // site's recipient, a deposit): its dimmed frame tells it is
            // fixed, the text keeps a value's contrast, where the disabled
            // grey fell under 4.5:1 on the dimmed frame.
            color: enabled ? Colors.white : Colors.amount
            placeholderTextColor: Colors.disabled
            placeholderWrapMode: root.hintOverLines ? Text.WordWrap : Text.NoWrap
            selectByMouse: true
            maximumLength: 512
            readOnly: false
            echoMode: root.pass && !showPasswordButton.isActive ? TextInput.Password : TextInput.Normal
            // Read by the program's accessible of a password field, whose
            // Accessible.name Qt empties.
            readonly property string readerName: root.accessibleName !== "" ? root.accessibleName
                                                                            : searchField.placeholderText
            Accessible.role: Accessible.EditableText
            Accessible.name: searchField.readerName
            Accessible.passwordEdit: root.pass && !showPasswordButton.isActive

            Keys.onEnterPressed: root.enterDown()
            Keys.onReturnPressed: root.enterDown()
            Keys.onTabPressed: function (event) { event.accepted = root.keepsTab }
            Keys.onBacktabPressed: function (event) { event.accepted = root.keepsTab }
            // An empty field has nothing to take back: the key goes on to
            // what holds the field, a popup that closes on it.
            Keys.onEscapePressed: function (event) {
                const wasEmpty = searchField.text === ""
                root.escapeDownFunc()
                event.accepted = !wasEmpty
            }

            // A text wider than the field shows from its start once the user
            // leaves it, where a link or a key checked by its start showed
            // its tail, the first character half cut. Dots are left alone: a
            // password is checked by nothing.
            // Tab back into it puts the caret at the text's end, where typing
            // goes on, not at the start it was shown from.
            onActiveFocusChanged: {
                if (!activeFocus && !root.pass)
                    cursorPosition = 0
                else if (activeFocus && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason))
                    cursorPosition = length
            }
        }

        // Set only where asked: an alignment given at all no longer follows
        // the text's own direction, which a name or a memo needs.
        Binding {
            target: searchField
            property: "horizontalAlignment"
            value: TextInput.AlignLeft
            when: root.leftToRight
        }
    }

    // The size and the line breaks of a text shown whole. Sizes are whole
    // pixels. Two lines break after the first half's characters (the odd
    // one on the first line): the lines are laid out in a width that holds
    // the wider half but not the first half and the character after it.
    QtObject {
        id: fitting

        readonly property bool enabled: root.minimumTextSize < root.textSize && !root.pass
        readonly property int full: root.textSize | 0
        readonly property int least: Math.ceil(root.minimumTextSize)
        readonly property string text: enabled ? searchField.text : ""
        // The style's room, less the caret's one pixel.
        readonly property real room: searchField.width - searchField.leftPadding - searchField.padding - 1
        readonly property int half: Math.ceil(text.length / 2)
        readonly property bool oneLine: !enabled || wholeText.advanceWidth <= room
        readonly property bool halvesAtFull: Math.max(fullHead.advanceWidth, fullTail.advanceWidth) <= room
        readonly property bool halves: !oneLine && text.length > 1
                                       && (halvesAtFull || Math.max(leastHead.advanceWidth, leastTail.advanceWidth) <= room)
        readonly property int size: oneLine || halvesAtFull ? full : least
        readonly property real halvesWidth: halvesAtFull ? Math.max(fullHead.advanceWidth, fullTail.advanceWidth)
                                                         : Math.max(leastHead.advanceWidth, leastTail.advanceWidth)
        readonly property real headPlusOne: halvesAtFull ? fullHeadPlusOne.advanceWidth : leastHeadPlusOne.advanceWidth
        // Half a pixel over the wider half for rounding, and short of the
        // first half with one more character where that is wider still (a
        // second half wider than that takes one more line's characters to
        // the first).
        readonly property real lineWidth: headPlusOne > halvesWidth
                                          ? Math.min(halvesWidth + 0.5, (halvesWidth + headPlusOne) / 2)
                                          : halvesWidth + 0.5
        readonly property real slack: halves ? Math.max(0, room + 1 - lineWidth) : 0
    }

    // The hint laid out over the field's lines, whether shown or not: the
    // frame keeps its height as the user starts typing.
    Text {
        id: hintLines
        visible: false
        width: searchField.width - searchField.leftPadding - searchField.rightPadding
        text: root.hintOverLines ? searchField.placeholderText : ""
        font: searchField.font
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        renderType: searchField.renderType
    }

    TextMetrics {
        id: wholeText
        font.family: searchField.font.family
        font.pixelSize: fitting.full
        text: fitting.text
    }

    // The halves at both sizes, and the first with the character after it.
    TextMetrics {
        id: fullHead
        font.family: searchField.font.family
        font.pixelSize: fitting.full
        text: fitting.oneLine ? "" : fitting.text.slice(0, fitting.half)
    }
    TextMetrics {
        id: fullTail
        font.family: searchField.font.family
        font.pixelSize: fitting.full
        text: fitting.oneLine ? "" : fitting.text.slice(fitting.half)
    }
    TextMetrics {
        id: fullHeadPlusOne
        font.family: searchField.font.family
        font.pixelSize: fitting.full
        text: fitting.oneLine ? "" : fitting.text.slice(0, fitting.half + 1)
    }
    TextMetrics {
        id: leastHead
        font.family: searchField.font.family
        font.pixelSize: fitting.least
        text: fitting.oneLine || fitting.halvesAtFull ? "" : fitting.text.slice(0, fitting.half)
    }
    TextMetrics {
        id: leastTail
        font.family: searchField.font.family
        font.pixelSize: fitting.least
        text: fitting.oneLine || fitting.halvesAtFull ? "" : fitting.text.slice(fitting.half)
    }
    TextMetrics {
        id: leastHeadPlusOne
        font.family: searchField.font.family
        font.pixelSize: fitting.least
        text: fitting.oneLine || fitting.halvesAtFull ? "" : fitting.text.slice(0, fitting.half + 1)
    }

    // The text from its first character on, where a user reads a text the
    // form filled in (an address is checked from its start); the cursor at
    // the end, where setting a text leaves it, scrolls the start away.
    function showStart() {
        searchField.cursorPosition = 0
    }

    Debounce {
        id: searchDebouncer
        interval: 200
        onOutput: root.searchQuery(searchField.text)
    }

    // Trailing icons, packed against the right margin in a fixed order;
    // last among the frame's children, so over the text where they meet.
    Row {
        id: iconRow
        objectName: "iconRow"
        anchors.right: parent.right
        anchors.rightMargin: 15 * Globals.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7

        Image {
            id: xcopy
            objectName: "xcopy"
            z: 5001
            width: 18 * Globals.pixelScaleFactor
            height: 18 * Globals.pixelScaleFactor
            sourceSize.width: 18 * Globals.pixelScaleFactor | 0
            sourceSize.height: 18 * Globals.pixelScaleFactor | 0
            source: "image://icons/copy#" + String(Colors.searchBarText)
            visible: root.showCopyIcon

            // The real text, also of a masked field.
            MakeClickable {
                id: copyMouse
                objectName: "copyMouse"
                anchors.fill: parent
                hoverEnabled: true
                keyName: qsTr("Copy")
                onClicked: TSApplication.clipboard = searchField.text
            }

            TSTooltip {
                objectName: "xcopyTip"
                anchorTo: copyMouse
                showCondition: copyMouse.containsMouse
                direction: topDirection
                context: qsTr("Copy")
            }
        }

        Image {
            id: xpaste
            objectName: "xpaste"
            width: 18 * Globals.pixelScaleFactor
            height: 18 * Globals.pixelScaleFactor
            sourceSize.width: 18 * Globals.pixelScaleFactor | 0
            sourceSize.height: 18 * Globals.pixelScaleFactor | 0
            source: "image://icons/paste#" + String(Colors.searchBarText)
            visible: root.enabled && TSApplication.clipboard !== "" && root.showPasteIcon

            // Replaces the whole text; the field's length limit cuts a
            // longer clipboard text.
            MakeClickable {
                id: pasteMouse
                objectName: "pasteMouse"
                anchors.fill: parent
                hoverEnabled: true
                z: 1
                keyName: qsTr("Paste")
                onClicked: searchField.text = TSApplication.clipboard
            }

            TSTooltip {
                objectName: "xpasteTip"
                anchorTo: pasteMouse
                showCondition: pasteMouse.containsMouse
                direction: topDirection
                context: qsTr("Paste")
            }
        }

        Image {
            id: xChar
            objectName: "xChar"
            width: 18 * Globals.pixelScaleFactor
            height: 18 * Globals.pixelScaleFactor
            sourceSize.width: 18 * Globals.pixelScaleFactor | 0
            sourceSize.height: 18 * Globals.pixelScaleFactor | 0
            source: "image://icons/x#" + String(Colors.searchBarText)
            visible: searchField.text.length >= 1 && root.enabled && root.showX

            MakeClickable {
                id: xCharMouse
                objectName: "xCharMouse"
                target: xChar
                keyName: qsTr("Clear")
                // The icon goes with the text: the keyboard that cleared it
                // goes on in the field, where it would be left on nothing.
                onClicked: {
                    const byKeys = xCharMouse.activeFocus
                    searchField.text = ""
                    if (byKeys)
                        searchField.forceActiveFocus(Qt.OtherFocusReason)
                }
            }

            TSTooltip {
                objectName: "xCharTip"
                anchorTo: xCharMouse
                showCondition: xCharMouse.containsMouse
                direction: topDirection
                context: qsTr("Clear")
            }
        }

        Image {
            id: showPasswordButton
            objectName: "showPasswordButton"

            // Chosen by the user and kept for the life of the field: neither
            // emptying the text nor a change of pass brings the mask back.
            property bool isActive: false

            width: 25 * Globals.pixelScaleFactor
            height: 18 * Globals.pixelScaleFactor
            sourceSize.width: 25 * Globals.pixelScaleFactor | 0
            sourceSize.height: 18 * Globals.pixelScaleFactor | 0
            source: "image://icons/" + (isActive ? "visible" : "hidden") + "#" + String(Colors.searchBarText)
            visible: root.pass

            MakeClickable {
                id: visMouse
                objectName: "visMouse"
                target: showPasswordButton
                keyName: showPasswordButton.isActive ? qsTr("Hide password") : qsTr("Show password")
                onClicked: showPasswordButton.isActive = !showPasswordButton.isActive
            }

            TSTooltip {
                objectName: "showPasswordButtonTip"
                anchorTo: visMouse
                showCondition: visMouse.containsMouse
                direction: topDirection
                context: showPasswordButton.isActive ? qsTr("Hide password") : qsTr("Show password")
            }
        }

        Text {
            id: capsLockIndicator
            objectName: "capsLockIndicator"
            width: 18 * Globals.pixelScaleFactor
            height: 18 * Globals.pixelScaleFactor
            text: "\uf071"
            textFormat: Text.PlainText
            font.family: Style.faSolid.name
            font.pixelSize: 18 * Globals.pixelScaleFactor | 0
            color: Colors.yellow
            // The application's caps lock, focused or not.
            visible: searchField.capsLock && root.pass

            MouseArea {
                id: capsLockIndicatorMouse
                objectName: "capsLockIndicatorMouse"
                anchors.fill: parent
                hoverEnabled: true
                z: 1
                onClicked: root.exlemationMarkClicked()
            }

            TSTooltip {
                objectName: "capsLockIndicatorTip"
                anchorTo: capsLockIndicator
                showCondition: capsLockIndicatorMouse.containsMouse
                direction: topDirection
                context: qsTr("Caps lock is on")
            }
        }

        Text {
            id: warningItem
            objectName: "warningItem"
            width: 18 * Globals.pixelScaleFactor
            height: 18 * Globals.pixelScaleFactor
            text: "\uf071"
            textFormat: Text.PlainText
            font.family: Style.faSolid.name
            font.pixelSize: 18 * Globals.pixelScaleFactor | 0
            color: Colors.yellow
            visible: root.showWarning

            MakeClickable {
                id: warningMouse
                objectName: "warningMouse"
                anchors.fill: parent
                hoverEnabled: true
                z: 1
                // Read by its hint, which says what a click does. A holder
                // that answers by taking the mark away (the whitespace gone)
                // has the keyboard go on in the field.
                keyName: root.warningToolTip
                onClicked: {
                    const byKeys = warningMouse.activeFocus
                    root.exlemationMarkClicked()
                    if (byKeys && !warningItem.visible)
                        searchField.forceActiveFocus(Qt.OtherFocusReason)
                }
            }

            TSTooltip {
                objectName: "warningItemTip"
                anchorTo: warningItem
                showCondition: warningMouse.containsMouse
                direction: topDirection
                context: root.warningToolTip
            }
        }

        // Sized by its picture alone.
        Image {
            id: lupa
            objectName: "lupa"
            sourceSize.width: 18 * Globals.pixelScaleFactor | 0
            sourceSize.height: 18 * Globals.pixelScaleFactor | 0
            source: "image://icons/search#" + String(Colors.searchBarText)
            visible: root.showLupeIcon
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The interface's drop-down selection box. It keeps its own copy of the
// input model's rows (languageDataObject), so that a sticky first entry can
// stand in front of them and typed text can filter them, and it reports a
// choice by the entry's row in the input model, not by its place in the
// list. The copy is rewritten in place, never cleared, so a refresh of the
// model keeps the current entry and the open list's rows.
TSQuickComboBox {
    id: control

    property var selectedValue: ({ name: "", path: "" })
    property var inputModel: null
    property string showString: ""
    property string showString2: ""
    property bool useExistingModel: true
    property string setting: ""
    property string hint: ""
    property bool showStickyElement: false
    property string stickyText: ""
    property string stickyIcon: "\uF0FE"
    property bool fullHeight: false
    property int maxHeight: 200
    property bool darker: false
    property bool lighter: false
    property string secondTextRole: showString2
    property var decoratedString: function (value, index) { return value }
    property var decoratedString2: function (value) { return value }
    property int itemCount: 0
    property bool searchEnabled: false
    property int originalIndex: -1
    // In the design's pixels: the texts take the text zoom themselves.
    property int fontSizze: 14
    // A shown choice wider than the box goes on over lines, where the
    // caller's box is displayHeight high and its row grows with it: a rich
    // text cannot elide.
    property bool displayOverLines: false
    readonly property real displayHeight: Math.max(33, Math.ceil(displayLabel.contentHeight) + 4)
    // Entry, second and display texts carry names from outside (devices,
    // wallets, networks, tokens), so they are plain text. A user that needs
    // markup sets this and passes every name through
    // Globals.filterHTMLUserInput.
    property bool richText: false
    // What a screen reader names the box: its label, the entry shown being
    // its value. Without a label it is read by the entry alone.
    property string accessibleName: ""
    Accessible.role: Accessible.ComboBox
    Accessible.name: control.accessibleName !== "" ? control.accessibleName : Globals.readerText(control.displayText)
    Accessible.description: control.accessibleName !== "" ? Globals.readerText(control.displayText) : ""

    signal settingApplied(string setting, var value, int idx)

    // Bumped on every rewrite of the copy: the texts read the copy by
    // position, which a ListModel does not announce to bindings.
    property int __revision: 0
    readonly property int __textFormat: control.richText ? Text.RichText : Text.PlainText
    readonly property real __entryHeight: 33 * Globals.pixelScaleFactor

    // Tab reaches the box, a click does not take the keyboard from a field.
    // Space or an arrow key opens the list, where the arrows go through the
    // entries and Return chooses; a closed box's arrows would otherwise
    // apply each entry they pass (a language, a currency) at once.
    focusPolicy: Qt.TabFocus
    Keys.onPressed: function (event) {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && control.popup.visible
                && control.__takeFiltered()) {
            event.accepted = true
            return
        }
        // The list opened by keys searches as it is typed into: the box
        // keeps the keyboard, which the search field taking it would close
        // the list on. Space still chooses, as in any list.
        if (control.popup.visible && control.searchEnabled && control.activeFocus) {
            const plain = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
            if (event.key === Qt.Key_Backspace) {
                event.accepted = true
                searchField.erase()
                return
            }
            if (plain && event.text.length > 0 && event.text > " " && event.text !== "\u007f") {
                event.accepted = true
                searchField.typeIn(event.text)
                return
            }
        }
        if (event.key === Qt.Key_Space && !event.isAutoRepeat)
            control.__spaceDown = true
        const arrow = event.key === Qt.Key_Up || event.key === Qt.Key_Down
        if (arrow || (event.key === Qt.Key_Space && !control.popup.visible))
            control.__byKeys = true
        if (control.popup.visible || !arrow)
            return
        event.accepted = true
        control.popup.open()
    }
    // The box opens its list when Space is let go. A Space pressed on
    // another control that brought this box up (a menu entry opening the
    // popup it sits in) is let go here: that release opens nothing.
    property bool __spaceDown: false
    Keys.onReleased: function (event) {
        if (event.key !== Qt.Key_Space)
            return
        if (!control.__spaceDown)
            event.accepted = true
        else if (!event.isAutoRepeat)
            control.__spaceDown = false
    }
    onActiveFocusChanged: if (!activeFocus) __spaceDown = false

    // The list is gone through by keys: the entry they highlight shows the
    // whole of a text cut short, as the one under the pointer does, which a
    // keyboard alone would never show. The pointer over an entry ends it.
    property bool __byKeys: false
    Connections {
        target: control.popup
        function onClosed() {
            control.__byKeys = false
            // The search field goes with the list: the keyboard comes back
            // to the box, never staying on the field no longer shown.
            const window = control.Window.window
            for (let item = window ? window.activeFocusItem : null; item; item = item.parent) {
                if (item === searchField) {
                    control.forceActiveFocus(Qt.ShortcutFocusReason)
                    break
                }
            }
        }
    }

    // The text typed into the list's search, as last applied to the list;
    // whether the highlight has moved since (an arrow after the search).
    property string __appliedFilter: ""
    property bool __highlightMoved: false
    onHighlightedIndexChanged: control.__highlightMoved = true

    // Return after a search takes the first entry the search left, unless
    // an arrow highlighted another since: the highlight from before the
    // search may stand on an entry it removed. A search still waiting for
    // its pause is applied first. False where there is no search to
    // answer, for the box's own Return.
    function __takeFiltered() {
        if (!control.searchEnabled)
            return false
        const filter = searchDebouncer.filter
        if (filter !== control.__appliedFilter) {
            control.filterModel(filter)
            control.__highlightMoved = false
        }
        if (filter === "" || control.__highlightMoved)
            return false
        const first = control.stickyText !== "" ? 1 : 0
        control.popup.close()
        if (languageDataObject.count > first)
            control.activated(first)
        return true
    }
    flat: true
    width: 200
    height: 33
    rightPadding: 7
    // Only the search field, wider than the box by its right padding, would
    // draw outside it. A clipped item is drawn by pipelines of its own (one
    // for each kind of thing inside it), which a software renderer compiles
    // for the first frame that shows it: the lock screen's device chooser
    // cost its first frame three.
    clip: searchField.visible
    currentIndex: -1
    model: languageDataObject
    textRole: control.showString

    displayText: {
        control.__revision
        if (control.currentIndex === -1 || control.currentIndex >= languageDataObject.count)
            return control.hint
        const element = languageDataObject.get(control.currentIndex)
        const text = control.__text(element[control.textRole])
        const decorated = control.decoratedString(text, element.originalIndex)
        return decorated === undefined || decorated === null ? text : control.__text(decorated)
    }

    // Texts of the copy are strings: a number or a boolean from a model
    // shows as its text form, a missing value as nothing.
    function __text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function __elementAt(position) {
        return position >= 0 && position < languageDataObject.count ? languageDataObject.get(position) : null
    }

    // The entry that came from an input-model row (-2: the sticky element),
    // found by its row: rows skipped for an empty text move the later ones
    // up, so a position computed from the row could name another entry.
    function __positionOfRow(row) {
        for (let position = 0; position < languageDataObject.count; ++position) {
            if (languageDataObject.get(position).originalIndex === row)
                return position
        }
        return -1
    }

    // The whole of a cut text for a tooltip, which draws Markdown: the
    // names come from outside and show as written.
    function __tooltipText(text) {
        return Globals.filterMarkdownUserInput(text) || ""
    }

    function __isSticky(position) {
        return control.showStickyElement && position === 0
    }

    function setOrAppend(idx, data) {
        if (languageDataObject.count > idx)
            languageDataObject.set(idx, data)
        else
            languageDataObject.append(data)
    }

    function updateModel() {
        let position = 0
        if (control.showStickyElement) {
            const sticky = { originalIndex: -2 }
            sticky[control.textRole] = control.stickyIcon + " " + control.stickyText
            setOrAppend(0, sticky)
            position = 1
        }
        const input = control.inputModel
        if (control.useExistingModel) {
            if (!input) {
                control.__revision++
                return
            }
            if (typeof input.rowCount !== "function" || typeof input.dataFromRow !== "function") {
                console.warn("TSComboBoxNew: the input model offers no rowCount() and dataFromRow(); the list is empty")
            } else {
                for (let row = 0; row < input.rowCount(); ++row) {
                    const text = input.dataFromRow(row, control.showString)
                    if (!text)
                        continue
                    const element = { originalIndex: row }
                    element[control.textRole] = control.__text(text)
                    if (control.secondTextRole !== "") {
                        let second = input.dataFromRow(row, control.showString2)
                        if (control.secondTextRole === "availableAmount")
                            second = TSApplication.amountToString(second, 10)
                        element[control.secondTextRole] = String(second)
                    }
                    setOrAppend(position, element)
                    ++position
                }
            }
        } else if (!input || typeof input.get !== "function") {
            console.warn("TSComboBoxNew: the input offers no get(i); the list is empty")
        } else {
            const count = input.count || input.length || 0
            for (let i = 0; i < count; ++i) {
                const item = input.get(i)
                const element = { originalIndex: i }
                element[control.textRole] = control.__text(item ? item[control.textRole] : undefined)
                if (control.secondTextRole !== "")
                    element[control.secondTextRole] = item ? item[control.secondTextRole] : undefined
                setOrAppend(position, element)
                ++position
            }
        }
        if (languageDataObject.count > position)
            languageDataObject.remove(position, languageDataObject.count - position)
        // Announced on every rebuild, also when the number stays: a user
        // acts on each one (the lock screen picks its only device).
        control.__announce("itemCount", languageDataObject.count)
        control.__revision++
    }

    function filterModel(filter) {
        control.__appliedFilter = filter
        const first = control.stickyText !== "" ? 1 : 0
        updateModel()
        // Letter case aside as the lists' searches read it, the Turkish
        // dotted and dotless i as i.
        const folded = function (value) {
            return TSApplication.searchFolded(control.__text(value)).toUpperCase()
        }
        const wanted = folded(filter)
        // By the text the entry shows too (a wallet's name for its address).
        for (let position = languageDataObject.count - 1; position >= first; --position) {
            const element = languageDataObject.get(position)
            const text = element[control.textRole]
            const shown = control.decoratedString(control.__text(text), element.originalIndex)
            if (!folded(text).includes(wanted) && !(shown !== undefined && shown !== null && folded(shown).includes(wanted)))
                languageDataObject.remove(position)
        }
        control.__revision++
    }

    function numberOfItems() {
        return languageDataObject.count
    }

    function getComponentAt(indexI) {
        const value = {}
        const input = control.inputModel
        if (control.useExistingModel) {
            value[control.textRole] = input && typeof input.dataFromRow === "function"
                    ? input.dataFromRow(indexI, control.showString) : undefined
        } else {
            const item = input && typeof input.get === "function" && indexI >= 0 ? input.get(indexI) : undefined
            value[control.textRole] = item ? item[control.textRole] : undefined
        }
        return value
    }

    // QML drops a write of an equal value silently; the box's users count
    // on every write being announced.
    function __announce(name, value) {
        if (control[name] === value)
            control[name + "Changed"]()
        else
            control[name] = value
    }

    function resetHint() {
        control.__announce("hint", "")
        control.currentIndex = -1
    }

    function setHint(h) {
        control.__announce("hint", h)
        control.currentIndex = control.find(h)
    }

    function setIndex(idx) {
        control.currentIndex = idx
    }

    function showBadInput() {
        backgroundRect.border.width = 1
    }

    function hideBadInput() {
        backgroundRect.border.width = 0
    }

    onActivated: index => {
        if (index === -1)
            return
        const element = control.__elementAt(index)
        if (!element)
            return
        const row = element.originalIndex
        control.currentIndex = index
        control.selectedValue = control.getComponentAt(row)
        const text = control.selectedValue[control.textRole]
        // Loosely different from "": no value counts, while an emptied row
        // (empty text, 0, false) is made current but not applied.
        if (text != "") {
            if (!control.visible)
                return
            control.hint = row >= 0 ? control.__text(control.decoratedString(control.__text(text), row)) : ""
            control.settingApplied(control.setting, text, row)
            control.originalIndex = row
        }
    }

    // Every model ever given stays followed while the box lives (a rebuild
    // reads the current one); the followers are the box's own children, so
    // they go with it and a long-lived model never calls into a box that
    // is gone.
    onInputModelChanged: {
        const input = control.inputModel
        if (input && typeof input.objectName === "string")
            followerComponent.createObject(control, { target: input })
    }

    Component {
        id: followerComponent
        Connections {
            ignoreUnknownSignals: true
            function onRowsInserted() { debouncerF.input() }
            function onRowsRemoved() { debouncerF.input() }
            function onModelReset() { debouncerF.input() }
            function onDataChanged() { debouncerF.input() }
        }
    }

    Component.onCompleted: {
        updateModel()
        control.currentIndex = control.find(control.hint)
    }

    ListModel {
        id: languageDataObject
    }

    Debounce {
        id: debouncerF
        objectName: "debouncerF"
        interval: 100
        // A refresh while the user searches keeps the search applied: the
        // list must match the text in the field, or a click on its first
        // row would choose an entry the user never searched for.
        onOutput: {
            if (searchDebouncer.filter !== "")
                control.filterModel(searchDebouncer.filter)
            else
                control.updateModel()
        }
    }

    Debounce {
        id: searchDebouncer
        objectName: "searchDebouncer"
        property string filter: ""
        interval: 100
        onOutput: {
            control.filterModel(filter)
            control.__highlightMoved = false
            if (filter === "" && control.originalIndex !== -1)
                control.currentIndex = control.__positionOfRow(control.originalIndex)
        }
    }

    background: Rectangle {
        id: backgroundRect
        radius: 10
        color: control.lighter ? Colors.pikiceMenuBG : (control.darker ? Colors.darkInputBG : Colors.inputBG)
        border.width: control.darker ? 1 : 0
        border.color: Colors.searchBarBorder

        FocusRing {
            anchors.fill: parent
            anchors.margins: -4
            radius: backgroundRect.radius + 4
            visible: control.visualFocus && !control.popup.visible
        }
    }

    contentItem: Item {
        width: control.width
        height: control.height

        TSComboBoxSearch {
            id: searchField
            objectName: "search"
            width: control.width + control.rightPadding
            height: control.height
            color: backgroundRect.color
            // With the list, not with the display text's effective
            // visibility: that is false while the box's screen is hidden
            // too, and the field, shown for that moment as the screen comes,
            // took the keyboard and kept it hidden.
            visible: control.popup.opened && control.searchEnabled
            // Opened by a click the field takes the keyboard; opened by keys
            // the box keeps it (see its keys).
            autoFocus: !control.activeFocus
            onSearchQuery: query => {
                searchDebouncer.filter = query
                searchDebouncer.input()
            }
        }

        MonteText {
            id: displayLabel
            objectName: "displayText"
            text: control.displayText
            pixelSize: control.fontSizze
            leftPadding: 14
            rightPadding: control.indicator.width + control.spacing
            width: control.width - control.indicator.width - control.padding - control.spacing - 30
            color: control.enabled ? Colors.white : Colors.disabled
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            wrapMode: control.displayOverLines ? Text.WordWrap : Text.NoWrap
            // A plain text elides itself; a rich one is cut, when it is wider.
            clip: contentWidth > width - leftPadding - rightPadding
            textFormat: control.__textFormat
            anchors.verticalCenter: parent.verticalCenter
            visible: !control.popup.opened

            // A choice too long for the box is cut; the whole of it shows
            // above the box while the pointer is over it.
            HoverHandler {
                id: displayHover
            }

            TSTooltip {
                objectName: "displayTooltip"
                anchorTo: displayLabel
                direction: topDirection
                showCondition: displayHover.hovered && displayLabel.visible && displayLabel.truncated
                context: control.__tooltipText(displayLabel.text)
            }
        }
    }

    indicator: Image {
        width: 22
        height: 22
        sourceSize.width: 22
        sourceSize.height: 22
        source: "image://icons/up#" + (control.enabled ? Colors.comboIndicator : Colors.disabled).toString()
        x: control.width - 22 - control.rightPadding
        y: control.topPadding + (control.availableHeight - 22) / 2
    }

    popup: TSQuickPopup {
        padding: 0
        scale: TSApplication.isMobile() ? 1 : (Globals.mainWindowScaler ? Globals.mainWindowScaler.scale : 1)
        transformOrigin: Item.TopLeft
        y: control.height - 1
        implicitWidth: control.width
        implicitHeight: Math.min(control.maxHeight, list.implicitHeight)

        onAboutToShow: {
            if (!control.fullHeight || !Globals.mainWindow)
                return
            const y = control.mapToItem(Globals.mainWindow.contentItem, 0, 0).y
            const room = Globals.mainWindow.height - y
            control.maxHeight = Math.trunc(room > 200 ? room - 82 : y - 82)
        }

        contentItem: ListView {
            id: list
            objectName: "list"
            clip: true
            implicitWidth: control.popup.width - 5
            implicitHeight: contentHeight
            // Whether the list scrolls, told by the box's number of entries,
            // which are all of one height. Not by the list's own count,
            // height or contentHeight: the list updates them when it lays
            // out, and a change of an entry's width lays it out at once, so
            // an entry's width read from them changed them within its own
            // binding (a binding loop, which kept the width of before)
            // whenever an entry had come since the last frame.
            readonly property bool scrolls: control.count * control.__entryHeight > control.maxHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            // For the entries, which reach the box through the list.
            readonly property bool keysLead: control.__byKeys
            function pointerCame() {
                control.__byKeys = false
            }
            boundsBehavior: Flickable.StopAtBounds
            // Scaled down with the window, the entries are drawn through a
            // smoothed texture: the system's text, scaled as it stands, is
            // sampled to the nearest pixel and loses thin strokes.
            layer.enabled: control.popup.scale < 1
            layer.smooth: true
            T.ScrollBar.vertical: TSScrollBar {
                objectName: "scrollBar"
            }
        }

        background: Item {
            Rectangle {
                id: popupRect
                anchors.fill: parent
                color: backgroundRect.color
                radius: 7
            }
            TSDropShadow {
                anchors.fill: popupRect
                source: popupRect
                visible: control.popup.opened
                shadowEnabled: true
                shadowColor: Colors.shadowColor10
                shadowHorizontalOffset: 0
                shadowVerticalOffset: 4
                shadowBlur: 0.5
            }
        }
    }

    delegate: T.ItemDelegate {
        id: entry
        required property int index
        readonly property ListView view: ListView.view
        // The same list, for what the box's list adds to a ListView.
        readonly property var boxList: ListView.view
        readonly property bool sticky: control.__isSticky(entry.index)
        readonly property var element: {
            control.__revision
            return entry.index !== -1 ? control.__elementAt(entry.index) : null
        }

        // The scroll bar's room, given to the entry when the list fits.
        implicitWidth: view ? view.implicitWidth + (view.scrolls ? 0 : 5) : 0
        width: implicitWidth
        implicitHeight: control.__entryHeight
        highlighted: control.highlightedIndex === entry.index

        contentItem: Item {
            anchors.fill: parent
            anchors.leftMargin: 14 * Globals.pixelScaleFactor
            anchors.rightMargin: 14 * Globals.pixelScaleFactor

            MonteText {
                id: mainText
                objectName: "entryText"
                text: {
                    if (!entry.element)
                        return ""
                    const text = control.__text(entry.element[control.textRole])
                    if (entry.sticky)
                        return text
                    const decorated = control.decoratedString(text, entry.element.originalIndex)
                    return control.__text(decorated)
                }
                color: entry.highlighted ? Colors.activeMenuColor : Colors.amount
                pixelSize: control.fontSizze
                elide: Text.ElideRight
                clip: true
                horizontalAlignment: Text.AlignLeft
                textFormat: control.__textFormat
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (secondText.visible ? secondText.width + 10 : 0)

                // An entry too long for its row is cut; the whole of it
                // shows above the entry while the pointer is over it.
                TSTooltip {
                    objectName: "entryTooltip"
                    anchorTo: mainText
                    direction: topDirection
                    showCondition: (entryPointer.containsMouse
                                    || (entry.highlighted && !!entry.boxList && entry.boxList.keysLead))
                                   && mainText.truncated
                    context: control.__tooltipText(mainText.text)
                }
            }

            MonteText {
                id: secondText
                objectName: "entryText2"
                // A hidden text takes no room by showing nothing: a width
                // bound to the implicit width is a loop Qt reports when the
                // layout changes.
                text: entry.element && control.showString2 !== "" && !entry.sticky
                      ? control.__text(control.decoratedString2(entry.element[control.secondTextRole])) : ""
                color: entry.highlighted ? Colors.activeMenuColor : Colors.amount
                // 13 pixels, beside the entry's 14: 11 were drawn 8 high by
                // the smallest window, where a wallet's amount is read; at
                // 14 a long second line, such as an address, cut the entry.
                pixelSize: 13
                horizontalAlignment: Text.AlignRight
                textFormat: control.__textFormat
                visible: control.showString2 !== "" && !entry.sticky
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        background: Rectangle {
            radius: 7
            color: entry.highlighted ? Colors.menuMouseHover : Colors.transparent
            implicitWidth: control.popup.implicitWidth * 2
            implicitHeight: entry.height

            // Points the hand only: the press goes on to the entry, which
            // chooses it.
            MakeClickable {
                id: entryPointer
                objectName: "entryPointer"
                propagateComposedEvents: true
                acceptedButtons: Qt.NoButton
                onContainsMouseChanged: {
                    if (containsMouse && entry.boxList)
                        entry.boxList.pointerCame()
                }
            }
        }
    }
}

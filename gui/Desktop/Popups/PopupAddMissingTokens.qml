import QtQuick
import com.quennic.tessaro 1.0

// The custom token definitions a token detection found, one switch each,
// all on at every showing. "Add selected" hands the chosen ones to
// TSCurrencies.addMissingTokens and reports in an alert what was added;
// confirming that alert empties the detected list. "Cancel" leaves both
// lists as they are.
//
// The selection belongs to the request on screen: it is built when a
// request is shown, also one that waited in the popup queue, never on the
// list of the request before. A chosen definition without an address cannot
// be added and counts as failed in the report, so the report never claims
// more than was added. Token names are outside text: plain in the rows,
// escaped in the report.
TSPopup {
    id: popup

    property var tokenModel: popup.query ? popup.query.tokenNames : undefined
    // Row indexes, in the order they were chosen.
    property var selectedTokens: []
    property var toBeEnabled: []
    property bool isInit: false
    // The query whose selection was built, so that a request queued while
    // this popup is up does not rebuild the selection on screen.
    property var _selectedFor: null

    function rowCount() {
        return popup.tokenModel && typeof popup.tokenModel.length === "number" ? popup.tokenModel.length : 0
    }

    function popupInit() {
        if (popup.isInit && popup._selectedFor === popup.query)
            return
        popup._selectedFor = popup.query
        popup.toBeEnabled = []
        const all = []
        for (let i = 0; i < rowCount(); ++i)
            all.push(i)
        popup.selectedTokens = all
        popup.isInit = true
        continueButton.btnDisabled = false
        // Rows made before, whose switch the user flipped, follow again.
        for (let row = 0; row < rowCount(); ++row) {
            const item = coinList.itemAtIndex(row)
            if (item)
                item.checked = true
        }
    }

    // Every showing, queued ones included, selects its own rows.
    function beforeShow() {
        popup.popupInit()
        return true
    }

    // Changed in place: the rows' switches read the list only when a
    // showing builds it, and must not be re-read by their own change.
    function rowSwitched(index, on) {
        const selected = popup.selectedTokens
        const at = selected.indexOf(index)
        if (on) {
            continueButton.btnDisabled = false
            if (at < 0)
                selected.push(index)
        } else if (at >= 0) {
            selected.splice(at, 1)
            if (selected.length === 0)
                continueButton.btnDisabled = true
        }
    }

    function addSelected() {
        if (popup.selectedTokens.length === 0) {
            popup.actionCancel()
            return
        }
        const chosen = []
        let unaddressed = 0
        for (let i = 0; i < popup.selectedTokens.length; ++i) {
            const record = popup.tokenModel[popup.selectedTokens[i]]
            if (!record)
                continue
            if (record.address === undefined || record.address === null || String(record.address) === "")
                ++unaddressed
            else
                chosen.push(record)
        }
        popup.toBeEnabled = chosen
        popup.addMissingTokens(chosen, unaddressed)
    }

    // The report of an adding; `unaddressed` chosen definitions could not
    // be handed over and count as failed.
    function resultMessage(status, unaddressed) {
        const added = status && status.added ? status.added : []
        let err = status ? Number(status.err) : TSInfo.EC_WRONG_DATA
        if (unaddressed > 0 && (err === TSInfo.EC_NO_ERROR || err === TSInfo.EC_RECORD_NOT_FOUND))
            err = added.length > 0 ? TSInfo.EC_RECORD_NOT_FOUND : TSInfo.EC_WRONG_DATA
        if (err === TSInfo.EC_WRONG_DATA)
            return qsTr("There was an error adding custom token definitions. No definitions were added.")
        if (err === TSInfo.EC_NO_ERROR)
            return qsTr("All selected custom token definitions were added.")
        if (err !== TSInfo.EC_RECORD_NOT_FOUND)
            return qsTr("Error while adding custom token definitions.")
        const names = []
        for (let i = 0; i < added.length; ++i)
            names.push(Globals.filterHTMLUserInput(String(added[i])))
        let list = names[names.length - 1]
        if (names.length >= 2)
            list = names.slice(0, names.length - 1).join(", ") + qsTr(" and ") + list
        return qsTr("Added custom token definitions for ") + list + "." + qsTr(" Other token definitions could not be added.")
    }

    function addMissingTokens(tokenList, unaddressed) {
        const status = TSCurrencies.addMissingTokens(tokenList)
        const message = resultMessage(status, unaddressed || 0)
        popup.hide(function () {
            Globals.popupAlert({
                titleText: qsTr("Custom token definitions"),
                bodyText: message,
                confirmCallback: function () { TSCurrencies.clearMissingTokens() }
            })
        }, true)
    }

    onFullyHidden: popup.isInit = false

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Auto detected tokens")
        inverted: popup.inverted
    }

    Column {
        id: listTokensFound
        objectName: "listTokensFound"
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth * 0.8
        spacing: 20

        MonteText {
            id: warn
            objectName: "warn"
            text: qsTr("The following supported custom token definitions were found:")
            pixelSize: 16
            color: Colors.white
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        ListView {
            id: coinList
            objectName: "coinList"
            width: listTokensFound.width
            height: visible ? Math.min(250, contentHeight) : 0
            model: popup.tokenModel
            interactive: true
            clip: true
            ScrollBar.vertical: TSScrollBar {
                objectName: "coinListBar"
            }

            delegate: Row {
                id: row
                objectName: "tokenRow" + index

                required property int index
                required property var modelData
                property alias checked: cb.checked

                width: coinList.width
                height: 33
                spacing: 10

                CustomCheckbox {
                    id: cb
                    objectName: "cb"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: popup.isInit ? popup.selectedTokens.indexOf(row.index) >= 0 : true
                    onCheckedChanged: popup.rowSwitched(row.index, checked)
                }

                MonteText {
                    objectName: "name"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData && row.modelData.name !== undefined ? String(row.modelData.name) : ""
                    textFormat: Text.PlainText

                    MakeClickable {
                        objectName: "nameArea"
                        onClicked: cb.checked = !cb.checked
                    }
                }
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: listTokensFound.bottom
        anchors.topMargin: 0

        Item {
            id: buttons
            objectName: "buttons"
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                btnText: qsTr("Add selected")
                iconText: ""
                btnDisabled: false
                z: 2
                onClicked: popup.addSelected()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                btnText: qsTr("Cancel")
                iconText: ""
                underlapTarget: continueButton
                z: 1
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: popup.actionCancel()
            }
        }
    }
}

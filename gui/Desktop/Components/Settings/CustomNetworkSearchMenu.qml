import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The EVM network search of the custom networks page: a small search
// button whose panel holds a title, the search field, the switch for test
// networks and the list of the chains the page's filter passes. While the
// page edits a network the field is disabled and follows the network's
// chain ID, and the switch is hidden. The page filters and fills its form;
// the panel reports what the user does. The list has rows only while the
// panel shows, so that it opens on the chains as they are then.
TSSortMenu {
    id: menu

    // The chains to list: the page's filtered chain list.
    property var chains: null
    property bool editing: false
    // What the field shows while the page edits a network, until the
    // first opening empties it.
    property string editingText: ""
    property alias includeTestnets: testNetCheckBox.checked
    property bool listShown: false

    // The search text, 200 ms after it stopped changing.
    signal searched()
    signal testnetsSwitched()
    // A chain picked, by its row in `chains`.
    signal chainChosen(int row)

    function searchText() {
        return srch.value
    }

    btnText: ""
    icon: "search"
    iconSize: 12 * Globals.pixelScaleFactor
    buttonBgColor: enabled ? Colors.menuMouseHover : Colors.disabled
    opensLeft: true
    spacing: 5
    z: 500
    width: 25
    height: 25
    backColor: Colors.searchBarBorder
    borderColor: Colors.searchBarBorder
    showBorder: true
    onMenuOpened: menu.listShown = true
    onMenuClosed: menu.listShown = false

    Item { width: 1; height: 1 }

    MonteText {
        objectName: "evmTitle"
        text: qsTr("Search EVM networks")
        pixelSize: 14
        color: Colors.white
        width: 400 * Globals.pixelScaleFactor
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        leftPadding: 15
    }

    Item { width: 1; height: 1 }

    TSSearch {
        id: srch
        objectName: "srch"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        width: 400 * Globals.pixelScaleFactor
        height: 40
        placeholder: qsTr("Enter Network name/Chain ID")
        value: menu.editing ? menu.editingText : ""
        enabled: !menu.editing
        onSearchQuery: function (query) { menu.searched() }
    }

    CustomCheckbox {
        id: testNetCheckBox
        objectName: "testNetCheckBox"
        x: 13
        z: 1
        label: qsTr("Include Testnets")
        labelSize: 12
        padding: 0
        r_implicitWidth: 24
        r_implicitHeight: 14
        checked: false
        visible: !menu.editing
        onCheckedChanged: menu.testnetsSwitched()
    }

    Item { width: 1; height: 4; visible: !menu.editing }

    ListView {
        id: evmList
        objectName: "evmList"
        x: 10
        width: 400 * Globals.pixelScaleFactor - 20
        height: Math.min(300, contentHeight)
        spacing: 1
        clip: true
        model: menu.listShown ? menu.chains : null
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: TSScrollBar {
            objectName: "evmScrollBar"
            policy: evmList.contentHeight > evmList.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }
        delegate: CustomNetworkChainRow {
            objectName: "del"
            onChosen: function (index) { menu.chainChosen(index) }
        }
    }

    Item { width: 1; height: 2; visible: !menu.editing }
}

import QtQuick
import com.quennic.tessaro 1.0

// The search field a combo box lays over its display text while its list is
// open. It empties itself on every show and hide, so each opening starts
// from the whole list, and it takes the focus when shown so the user can
// type at once.
Rectangle {
    id: root

    property bool err: false
    property bool autoFocus: true

    signal searchQuery(string query)

    // Keys typed where the field has not the keyboard (its box keeps it).
    function typeIn(text) {
        inText.text += text
    }

    function erase() {
        inText.text = inText.text.slice(0, -1)
    }

    radius: 10
    border.width: 1
    border.color: root.err ? Colors.red : Colors.searchBarBorder
    color: root.enabled ? Colors.inputBG : Qt.alpha(Colors.inputBG, 0.3)

    TSTextField {
        id: inText
        objectName: "searchText"
        anchors.fill: parent
        anchors.leftMargin: 10
        selectByMouse: true
        readOnly: false
        hoverEnabled: true
        color: Colors.white
        font.pixelSize: Globals.textPixelSize(14)
        font.family: Style.monte.name
        placeholderText: qsTr("Type here to search")
        placeholderTextColor: Colors.disabled
        background: Item {}

        onTextChanged: root.searchQuery(text)
        onVisibleChanged: {
            text = ""
            if (visible && root.autoFocus) {
                focus = true
                forceActiveFocus()
            }
        }
    }
}
